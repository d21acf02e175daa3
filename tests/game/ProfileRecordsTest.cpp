/*
 * Pins down the saved text of the six profile records and how such text is read back. Records
 * builds a table with each record's expected text, new and filled, next to functions that write
 * it; one test compares these byte for byte and then reads and rewrites them. A second table feeds
 * incomplete or odd texts to Deserialize and checks which values are taken and which keep
 * defaults. The rest covers refused texts, string escaping and the start values of a fresh
 * profile. No store or file is involved: texts go straight through SerializationUtils.
 */
#include "game/persistence/SerializationUtils.h"
#include "game/profile/UserProfileModel.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace rr::game {
namespace {

// One saved record: its text when new, its text when filled, and a read-then-write of any text.
struct RecordCase {
    const char* key;
    std::string defaultText;
    std::function<std::string()> writeDefault;
    std::string populatedText;
    std::function<std::string()> writePopulated;
    // Hides the record type behind a string function, so one loop can run all six.
    std::function<std::string(const std::string&)> rewrite;
};

template <class T>
std::function<std::string(const std::string&)> Rewrite(const char* key) {
    // Copies only the pointer, so the key has to outlive the function; the string literals used
    // below do. A failed read yields a marker text, which then shows up in the comparison instead
    // of a null dereference.
    return [key](const std::string& text) {
        auto record = SerializationUtils::Deserialize<T>(text, key, nullptr);
        return record ? SerializationUtils::Serialize(*record) : std::string("<unreadable>");
    };
}

std::vector<RecordCase> Records() {
    // Member order, number form and the absence of spaces all count, since the texts are compared
    // as whole strings. A member added to a record needs its place in both of its texts.
    return {
        {"LEVELS_HISTORY",
         R"({"completeLevelsCounter":{"Value":0,"HasValue":true},"endlessLevelsCounter":{"Value":0,"HasValue":true},)"
         R"("activeEpisode":{"Value":0,"HasValue":true},"episodesProgress":[]})",
         [] { return SerializationUtils::Serialize(UserLevelsModel{}); },
         R"({"completeLevelsCounter":{"Value":3,"HasValue":true},"endlessLevelsCounter":{"Value":1,"HasValue":true},)"
         R"("activeEpisode":{"Value":2,"HasValue":true},"episodesProgress":[{"id":1,"levels":[{"id":101,)"
         R"("zombieKilled":40,"peoplesSaved":3,"isComplete":true,"isLocked":false}],"chapterStatus":)"
         R"({"isComplete":true,"isUnlocked":true}},{"id":2,"levels":[],"chapterStatus":{"isComplete":false,)"
         R"("isUnlocked":true}}]})",
         [] {
             UserLevelsModel levels;
             levels.completeLevelsCounter.SetValue(3);
             levels.endlessLevelsCounter.SetValue(1);
             // activeEpisode is not set directly: unlocking moves it, so after episodes 1 and 2 it
             // reads 2. The unlock also creates the progress entry and marks its chapter as
             // unlocked, which is why both entries carry isUnlocked true.
             auto first = levels.UnlockEpisode(1);
             auto status = std::make_shared<LevelStatusModel>();
             status->id = 101;
             status->zombieKilled = 40;
             status->peoplesSaved = 3;
             status->isComplete = true;
             status->isLocked = false;
             first->levels.push_back(status);
             first->chapterStatus->isComplete = true;
             levels.UnlockEpisode(2);
             return SerializationUtils::Serialize(levels);
         },
         Rewrite<UserLevelsModel>("LEVELS_HISTORY")},
        {"VEHICLE_DATA",
         R"({"vehicles":[],"activeVehicle":{"Value":0,"HasValue":true},"vehicleUpdate":{"Value":0,"HasValue":true},)"
         R"("upgradeLevel":{"Value":1,"HasValue":true}})",
         [] { return SerializationUtils::Serialize(UserVehiclesModel{}); },
         R"({"vehicles":[{"id":1,"lastUpgradeValue":{"Value":1,"HasValue":true},"upgrades":[{"Type":0,"Level":2,)"
         R"("Porgress":3},{"Type":3,"Level":0,"Porgress":1}]}],"activeVehicle":{"Value":1,"HasValue":true},)"
         R"("vehicleUpdate":{"Value":1,"HasValue":true},"upgradeLevel":{"Value":12,"HasValue":true}})",
         [] {
             UserVehiclesModel vehicles;
             auto vehicle = std::make_shared<UserVehicleModel>();
             vehicle->id = 1;
             vehicle->lastUpgradeValue.SetValue(1);
             // Enum values are saved as numbers, Engine as 0 and Wheels as 3, so reordering the
             // enum would change the meaning of stored data. Porgress is the spelling of the saved
             // key as well as of the field.
             vehicle->upgrades.push_back({VehicleItemType::Engine, 2, 3});
             vehicle->upgrades.push_back({VehicleItemType::Wheels, 0, 1});
             vehicles.vehicles.push_back(vehicle);
             vehicles.activeVehicle.SetValue(1);
             vehicles.vehicleUpdate.SetValue(1);
             vehicles.upgradeLevel.SetValue(12);
             return SerializationUtils::Serialize(vehicles);
         },
         Rewrite<UserVehiclesModel>("VEHICLE_DATA")},
        {"USER_RESOURCE",
         R"({"resourceChanges":{"Value":{"Increase":false,"Type":0,"Count":0},"HasValue":true},"resources":[]})",
         [] { return SerializationUtils::Serialize(UserResourcesModel{}); },
         R"({"resourceChanges":{"Value":{"Increase":false,"Type":5,"Count":250},"HasValue":true},"resources":)"
         R"([{"type":5,"count":250},{"type":1,"count":3}]})",
         [] {
             UserResourcesModel resources;
             resources.resourceChanges.SetValue({false, ResourceType::Gold, 250});
             auto gold = std::make_shared<GameResourceModel>();
             gold->type = ResourceType::Gold;
             gold->count = 250;
             auto body = std::make_shared<GameResourceModel>();
             body->type = ResourceType::Body;
             body->count = 3;
             resources.resources = {gold, body};
             return SerializationUtils::Serialize(resources);
         },
         Rewrite<UserResourcesModel>("USER_RESOURCE")},
        {"PLAYER_DATA",
         R"({"adsUpgradeLevel":{"vehicleId":-1,"level":0,"type":0,"isActive":false,"isComplete":false},)"
         R"("gameInfo":{"isFirstSession":true},"customFloatParameters":{}})",
         [] { return SerializationUtils::Serialize(PlayerProfileModel{}); },
         R"({"adsUpgradeLevel":{"vehicleId":1,"level":14,"type":2,"isActive":true,"isComplete":false},)"
         R"("gameInfo":{"isFirstSession":false},"customFloatParameters":{"1234":-80.0,"-5":0.1}})",
         [] {
             PlayerProfileModel player;
             player.adsUpgradeLevel->vehicleId = 1;
             player.adsUpgradeLevel->level = 14;
             player.adsUpgradeLevel->type = VehicleItemType::Weapon;
             player.adsUpgradeLevel->isActive = true;
             player.gameInfo->isFirstSession = false;
             // Integer keys become JSON strings, sign included. The values have to come out in
             // short float form: 0.1f widened to double would print as 0.10000000149011612.
             player.CustomFloatParameters().Set(1234, -80.0f);
             player.CustomFloatParameters().Set(-5, 0.1f);
             return SerializationUtils::Serialize(player);
         },
         Rewrite<PlayerProfileModel>("PLAYER_DATA")},
        {"QUEST_DATA",
         R"({"quests":{},"lastGenerationTime":{"Value":0,"HasValue":true},"lastSeenProgress":{}})",
         [] { return SerializationUtils::Serialize(QuestsDataModel{}); },
         R"({"quests":{"kill_zombies_1":{"Id":"kill_zombies","State":20,"ProgressStorage":{"Progress":"12"}}},)"
         R"("lastGenerationTime":{"Value":4102444800,"HasValue":true},"lastSeenProgress":{"kill_zombies_1":0.75}})",
         [] {
             QuestsDataModel quests;
             auto quest = std::make_shared<QuestData>();
             quest->Id = "kill_zombies";
             // State is a plain integer in the record, so the enum is cast; RewardAvailable is
             // saved as 20.
             quest->State = static_cast<std::int32_t>(QuestState::RewardAvailable);
             quest->ProgressStorage.Set("Progress", "12");
             quests.quests.Set("kill_zombies_1", quest);
             // Larger than 2147483647, the greatest signed 32-bit value, so it shows that the time
             // is kept in full.
             quests.lastGenerationTime.SetValue(4102444800);
             quests.lastSeenProgress.Set("kill_zombies_1", 0.75f);
             return SerializationUtils::Serialize(quests);
         },
         Rewrite<QuestsDataModel>("QUEST_DATA")},
        {"PLAYER_IDLE_UPGRADE_DATA",
         R"({"lastActivationTime":{"Value":0,"HasValue":true},"level":{"Value":1,"HasValue":true}})",
         [] { return SerializationUtils::Serialize(UserIdleUpgradeModel{}); },
         R"({"lastActivationTime":{"Value":1767225600,"HasValue":true},"level":{"Value":4,"HasValue":true}})",
         [] {
             UserIdleUpgradeModel idle;
             idle.lastActivationTime.SetValue(1767225600);
             idle.level.SetValue(4);
             return SerializationUtils::Serialize(idle);
         },
         Rewrite<UserIdleUpgradeModel>("PLAYER_IDLE_UPGRADE_DATA")},
    };
}

TEST(ProfileRecordsTest, SavedTextIsExactAndReadsBackToTheSameBytes) {
    for (const auto& record : Records()) {
        SCOPED_TRACE(record.key);
        // The first two lines check writing from objects, the last two reading followed by
        // writing. A member that is written but not read would still pass with the default text;
        // it takes a filled value to show the loss.
        EXPECT_EQ(record.writeDefault(), record.defaultText);
        EXPECT_EQ(record.writePopulated(), record.populatedText);
        EXPECT_EQ(record.rewrite(record.defaultText), record.defaultText);
        EXPECT_EQ(record.rewrite(record.populatedText), record.populatedText);
    }
}

// Stored text -> what the record holds after reading it.
struct ReadingCase {
    const char* name;
    std::string stored;
    // An ASSERT inside a check leaves only that function, so the cases after it still run.
    std::function<void(const std::string&)> check;
};

TEST(ProfileRecordsTest, ReadingTakesWhatIsThereAndDefaultsTheRest) {
    const std::vector<ReadingCase> cases = {
        {"missing member keeps the constructor's cell",
         R"({"completeLevelsCounter":{"Value":5,"HasValue":true}})",
         [](const std::string& text) {
             auto levels = SerializationUtils::Deserialize<UserLevelsModel>(text, "LEVELS_HISTORY", nullptr);
             ASSERT_TRUE(levels);
             EXPECT_EQ(levels->completeLevelsCounter.Value(), 5);
             EXPECT_EQ(levels->endlessLevelsCounter.Value(), 0);
             EXPECT_TRUE(levels->episodesProgress.empty());
         }},
        {"null counter reads as a cell of 0",
         R"({"completeLevelsCounter":{"Value":5,"HasValue":true},"endlessLevelsCounter":null})",
         [](const std::string& text) {
             auto levels = SerializationUtils::Deserialize<UserLevelsModel>(text, "LEVELS_HISTORY", nullptr);
             ASSERT_TRUE(levels);
             EXPECT_EQ(levels->endlessLevelsCounter.Value(), 0);
         }},
        {"HasValue false still takes the value", R"({"level":{"Value":3,"HasValue":false}})",
         [](const std::string& text) {
             auto idle = SerializationUtils::Deserialize<UserIdleUpgradeModel>(text, "IDLE", nullptr);
             ASSERT_TRUE(idle);
             // HasValue is not consulted on reading: the 3 is taken although the flag is false.
             EXPECT_EQ(idle->level.Value(), 3);
         }},
        {"unknown members are ignored", R"({"level":{"Value":2,"HasValue":true},"bonus":7,"extra":{"a":1}})",
         [](const std::string& text) {
             auto idle = SerializationUtils::Deserialize<UserIdleUpgradeModel>(text, "IDLE", nullptr);
             ASSERT_TRUE(idle);
             EXPECT_EQ(
                 SerializationUtils::Serialize(*idle),
                 R"({"lastActivationTime":{"Value":0,"HasValue":true},"level":{"Value":2,"HasValue":true}})");
         }},
        {"upgradeLevel null is 15, missing is 1", "",
         [](const std::string&) {
             // Ignores the stored text of the case because it needs two of its own: a null gives
             // 15, while a missing member leaves the 1 set by the constructor.
             auto nulled =
                 SerializationUtils::Deserialize<UserVehiclesModel>(R"({"upgradeLevel":null})", "V", nullptr);
             auto missing =
                 SerializationUtils::Deserialize<UserVehiclesModel>(R"({"vehicles":[]})", "V", nullptr);
             ASSERT_TRUE(nulled && missing);
             EXPECT_EQ(nulled->upgradeLevel.Value(), 15);
             EXPECT_EQ(missing->upgradeLevel.Value(), 1);
         }},
        {"null nested record takes a new one",
         R"({"adsUpgradeLevel":null,"gameInfo":null,"customFloatParameters":null})",
         [](const std::string& text) {
             auto player = SerializationUtils::Deserialize<PlayerProfileModel>(text, "PLAYER_DATA", nullptr);
             ASSERT_TRUE(player && player->adsUpgradeLevel && player->gameInfo);
             EXPECT_TRUE(player->gameInfo->isFirstSession);
             EXPECT_EQ(player->adsUpgradeLevel->vehicleId, -1);
             EXPECT_EQ(player->CustomFloatParameters().Count(), 0);
         }},
        {"wrong kinds keep defaults, the rest is read",
         R"({"id":"seven","levels":[null,{"id":4,"isComplete":"yes"},5],"chapterStatus":{"isUnlocked":true}})",
         [](const std::string& text) {
             auto episode =
                 SerializationUtils::Deserialize<EpisodeProgressModel>(text, "LEVELS_HISTORY", nullptr);
             ASSERT_TRUE(episode);
             // A string is no id, so the -1 of a new record stays. Of the three list entries, null
             // and 5 are dropped and the object is kept, with its id 4 read and its unusable
             // isComplete left false.
             EXPECT_EQ(episode->id, -1);
             ASSERT_EQ(episode->levels.size(), 1u);
             EXPECT_EQ(episode->levels[0]->id, 4);
             EXPECT_FALSE(episode->levels[0]->isComplete);
             EXPECT_TRUE(episode->chapterStatus->isUnlocked);
         }},
        {"integer keys and out-of-range numbers",
         R"({"customFloatParameters":{"1234":-80,"abc":1.0,"99999999999":2.0,"7":null},"adsUpgradeLevel":{"level":4294967296}})",
         [](const std::string& text) {
             auto player = SerializationUtils::Deserialize<PlayerProfileModel>(text, "PLAYER_DATA", nullptr);
             ASSERT_TRUE(player);
             // Of four keys one survives: 1234, whose integer -80 is accepted as a float. abc is
             // not a number, 99999999999 is beyond 32 bits, and 7 has a null value.
             ASSERT_EQ(player->CustomFloatParameters().Count(), 1);
             EXPECT_EQ(*player->CustomFloatParameters().Find(1234), -80.0f);
             // 4294967296 is 2 to the power of 32 and does not fit the field, so the level keeps
             // its default.
             EXPECT_EQ(player->adsUpgradeLevel->level, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        c.check(c.stored);
    }
}

TEST(ProfileRecordsTest, TextThatIsNotARecordObjectIsRefused) {
    // The empty text, the lone brace and the member without a value are not valid JSON; null, the
    // array and the string are valid but not objects. A null at the top is refused, although a
    // null nested record is replaced by a new one.
    for (const char* text : {"", "{", "null", "[1,2]", "\"text\"", "{\"level\":}"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(SerializationUtils::Deserialize<UserIdleUpgradeModel>(text, "IDLE", &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ProfileRecordsTest, StringsAreEscapedAsTheJsonLibraryWritesThem) {
    for (const std::string& text :
         {std::string("plain"), std::string("quote\" back\\ slash/"), std::string("tab\t line\n \x01\x1f"),
          std::string("caf\xc3\xa9"), std::string("bad \xff\xfe utf8")}) {
        SCOPED_TRACE(text);
        QuestData quest;
        quest.Id = text;
        // Used as key and as value, so the escaping of member names is checked too.
        quest.ProgressStorage.Set(text, text);
        OrderedJson expected = OrderedJson::object();
        expected["Id"] = text;
        expected["State"] = 10;
        expected["ProgressStorage"] = OrderedJson::object({{text, text}});
        const std::string written = SerializationUtils::Serialize(quest);
        // An indent of -1 gives compact text, false leaves non-ASCII characters as raw UTF-8
        // instead of numeric escapes, and replace turns invalid bytes into U+FFFD where the
        // default handler would throw.
        EXPECT_EQ(written, expected.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
        // Only readability is checked: the replaced bytes cannot come back as they were.
        EXPECT_TRUE(SerializationUtils::Deserialize<QuestData>(written, "QUEST_DATA", nullptr));
    }
}

TEST(ProfileRecordsTest, AProfileStartsWithFreshRecordsAndZeroAdCounts) {
    UserProfileModel profile;
    EXPECT_EQ(profile.AdData()->InterstitialWatched, 0);
    EXPECT_EQ(profile.AdData()->RewardedWatched, 0);
    EXPECT_EQ(profile.LevelsData(), profile.levelsModel);
    // The data controller swaps whole records in this way when it loads, so the getter has to
    // follow the field and not a record it saw earlier.
    profile.levelsModel = std::make_shared<UserLevelsModel>();
    EXPECT_EQ(profile.LevelsData(), profile.levelsModel);
    EXPECT_EQ(profile.RemoteData()->QuestsStartLevel().Value(), 4);
    EXPECT_EQ(profile.playerModel->adsUpgradeLevel->ToString(), "ADS UPGRADE : Engine : 0 ID : -1");
}

} // namespace
} // namespace rr::game
