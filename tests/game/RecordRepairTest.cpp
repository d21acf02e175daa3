/*
 * Feeds saved records as JSON text through SerializationUtils and pins down what the reader mends,
 * drops or refuses. The table test reads a text, writes the result back and compares the two forms
 * exactly, so defaults and member order count as well as the mended value. Reread hides the model
 * type of each case behind one function signature, which lets different records share the table.
 * The remaining tests cover merged warnings, a very large dictionary, and float values that are
 * refused when they are set. LogCapture has to exist before the call whose messages are counted.
 */
#include "game/persistence/SerializationUtils.h"
#include "game/profile/UserProfileModel.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace rr::game {
namespace {

using platform::LogLevel;

// Reads `text` as the record and writes it again; `repaired` tells whether the reader mended it.
template <class T>
std::function<std::string(const std::string&, bool&)> Reread(const char* key) {
    // Captures the pointer, not a copy of the characters, so the key must outlive the returned
    // function; the cases pass string literals.
    return [key](const std::string& text, bool& repaired) {
        std::string error;
        auto record = SerializationUtils::Deserialize<T>(text, key, &error, &repaired);
        // An unreadable record becomes text too, so a failed read is compared with the expected
        // string like any other case.
        return record ? SerializationUtils::Serialize(*record) : "<unreadable: " + error + ">";
    };
}

// One row of the table: a text goes in, and both the rewritten text and the repair flag must
// match.
struct RepairCase {
    const char* what;
    std::function<std::string(const std::string&, bool&)> reread;
    std::string text;
    std::string expected; // the record as it is written after the read
    bool repaired;
};

// The written form of a value cell holding 0, spliced into the expected texts wherever a cell is
// defaulted or raised to 0.
const std::string kCell0 = R"({"Value":0,"HasValue":true})";
// The written form of a resource change that was absent from the input: the writer still emits it
// in full.
const std::string kNoChange = R"({"Value":{"Increase":false,"Type":0,"Count":0},"HasValue":true})";

TEST(RecordRepairTest, BadMembersAreMendedAndTheRecordSaysSo) {
    // Similar inputs differ on purpose. A missing upgradeLevel is written as 1, null as 15, and -3
    // as 0. The two counters are raised to 0, while activeEpisode keeps its -2. In the nesting
    // case the text before the brackets is 12 characters long and its object is level 1, so the
    // bracket at column 140 is the 128th and opens level 129, one past the limit.
    const RepairCase cases[] = {
        {"a resource of an unknown type is dropped, not taken as type 0",
         Reread<UserResourcesModel>("USER_RESOURCE"),
         R"({"resources":[{"type":0,"count":50},{"type":999,"count":7},{"type":-7,"count":1},{"type":"x","count":2}]})",
         R"({"resourceChanges":)" + kNoChange + R"(,"resources":[{"type":0,"count":50}]})", true},
        {"a part of an unknown type is dropped", Reread<UserVehiclesModel>("VEHICLE_DATA"),
         R"({"vehicles":[{"id":3,"upgrades":[{"Type":0,"Level":3,"Porgress":1},{"Type":-7,"Level":9,"Porgress":0}]},)"
         R"({"id":"zz","upgrades":[]}]})",
         R"({"vehicles":[{"id":3,"lastUpgradeValue":)" + kCell0 +
             R"(,"upgrades":[{"Type":0,"Level":3,"Porgress":1}]}],"activeVehicle":)" + kCell0 +
             R"(,"vehicleUpdate":)" + kCell0 + R"(,"upgradeLevel":{"Value":1,"HasValue":true}})",
         true},
        {"counters below 0 read as 0, a level of an unreadable id is dropped",
         Reread<UserLevelsModel>("LEVELS_HISTORY"),
         R"({"completeLevelsCounter":{"Value":-5},"endlessLevelsCounter":{"Value":-1},"activeEpisode":{"Value":-2},)"
         R"("episodesProgress":[{"id":1,"levels":[{"id":"x"},{"id":2,"zombieKilled":-3,"peoplesSaved":-1}]}]})",
         R"({"completeLevelsCounter":)" + kCell0 + R"(,"endlessLevelsCounter":)" + kCell0 +
             R"(,"activeEpisode":{"Value":-2,"HasValue":true},"episodesProgress":[{"id":1,"levels":[{"id":2,)"
             R"("zombieKilled":0,"peoplesSaved":0,"isComplete":false,"isLocked":true}],"chapterStatus":)"
             R"({"isComplete":false,"isUnlocked":false}}]})",
         true},
        {"levels below 0 read as 0", Reread<UserVehiclesModel>("VEHICLE_DATA"),
         R"({"vehicles":[{"id":0,"upgrades":[{"Type":1,"Level":-1,"Porgress":-4}]}],"upgradeLevel":{"Value":-3}})",
         R"({"vehicles":[{"id":0,"lastUpgradeValue":)" + kCell0 +
             R"(,"upgrades":[{"Type":1,"Level":0,"Porgress":0}]}],"activeVehicle":)" + kCell0 +
             R"(,"vehicleUpdate":)" + kCell0 + R"(,"upgradeLevel":)" + kCell0 + "}",
         true},
        {"an idle level below 0 reads as 0", Reread<UserIdleUpgradeModel>("PLAYER_IDLE_UPGRADE_DATA"),
         R"({"lastActivationTime":{"Value":100},"level":{"Value":-2}})",
         R"({"lastActivationTime":{"Value":100,"HasValue":true},"level":)" + kCell0 + "}", true},
        {"an offer level below 0 reads as 0", Reread<PlayerProfileModel>("PLAYER_DATA"),
         R"({"adsUpgradeLevel":{"vehicleId":2,"level":-4}})",
         R"({"adsUpgradeLevel":{"vehicleId":2,"level":0,"type":0,"isActive":false,"isComplete":false},)"
         R"("gameInfo":{"isFirstSession":true},"customFloatParameters":{}})",
         true},
        {"a time no calendar holds reads as 0", Reread<QuestsDataModel>("QUEST_DATA"),
         R"({"lastGenerationTime":{"Value":9000000000000000000}})",
         R"({"quests":{},"lastGenerationTime":)" + kCell0 + R"(,"lastSeenProgress":{}})", true},
        {"a member of the wrong kind keeps its default", Reread<UserLevelsModel>("LEVELS_HISTORY"),
         R"({"completeLevelsCounter":"many","episodesProgress":[]})",
         R"({"completeLevelsCounter":)" + kCell0 + R"(,"endlessLevelsCounter":)" + kCell0 +
             R"(,"activeEpisode":)" + kCell0 + R"(,"episodesProgress":[]})",
         true},
        {"a record nested too deep is unreadable", Reread<PlayerProfileModel>("PLAYER_DATA"),
         R"({"gameInfo":)" + std::string(300, '[') + std::string(300, ']') + "}",
         "<unreadable: not valid JSON (nested deeper than 128 levels at line 1, column 140)>", false},
        {"a sound record is not repaired", Reread<UserResourcesModel>("USER_RESOURCE"),
         R"({"resourceChanges":)" + kNoChange + R"(,"resources":[{"type":5,"count":-0}]})",
         R"({"resourceChanges":)" + kNoChange + R"(,"resources":[{"type":5,"count":0}]})", false},
        {"an old record's null level is the format's own rule, not a repair",
         Reread<UserVehiclesModel>("VEHICLE_DATA"), R"({"upgradeLevel":null})",
         R"({"vehicles":[],"activeVehicle":)" + kCell0 + R"(,"vehicleUpdate":)" + kCell0 +
             R"(,"upgradeLevel":{"Value":15,"HasValue":true}})",
         false},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a warning from an earlier row cannot satisfy the count of a
        // later one.
        rr::test::LogCapture log;
        // Starts as the opposite of the expected answer, so a reader that leaves the flag
        // untouched fails the case, including the unreadable one, where it must be set to false.
        bool repaired = !c.repaired;
        EXPECT_EQ(c.reread(c.text, repaired), c.expected) << c.what;
        EXPECT_EQ(repaired, c.repaired) << c.what;
        // A repair must leave at least one warning. Rows without a repair make no claim about the
        // log.
        if (c.repaired) {
            EXPECT_GE(log.Count(LogLevel::Warning), 1u) << c.what;
        }
    }
}

TEST(RecordRepairTest, AWarningRepeatedPerElementIsLoggedOnceWithACount) {
    rr::test::LogCapture log;
    std::string text = R"({"resources":[)";
    // Each null brings its own comma, so the real element appended after the loop closes the array
    // without a trailing one.
    for (int i = 0; i < 1000; ++i)
        text += "null,";
    text += R"({"type":1,"count":2}]})";
    bool repaired = false;
    const auto record =
        SerializationUtils::Deserialize<UserResourcesModel>(text, "USER_RESOURCE", nullptr, &repaired);
    ASSERT_TRUE(record);
    // The 1000 nulls leave no empty entries behind; only the element of type 1 is kept.
    EXPECT_EQ(record->resources.size(), 1u);
    EXPECT_TRUE(repaired);
    // An exact count: one line for the whole array, with the number of repeats in its text.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds a null element; skipped (1000 times)"));
}

TEST(RecordRepairTest, ADictionaryOfManyEntriesReadsWhole) {
    // Each entry searched every earlier one: a large settings dictionary took minutes to load.
    constexpr int kEntries = 100000;
    std::string text = R"({"customFloatParameters":{)";
    // Only entry 0 goes without a leading comma. For i = 7 the loop appends ,"7":7.5 to the text.
    for (int i = 0; i < kEntries; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i) + ".5";
    text += "}}";
    const auto record = SerializationUtils::Deserialize<PlayerProfileModel>(text, "PLAYER_DATA", nullptr);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->customFloatParameters.Count(), kEntries);
    // The last key is 99999 and its value 99999.5, which a float holds exactly, so comparing with
    // 100000 - 0.5 needs no tolerance.
    EXPECT_EQ(*record->customFloatParameters.Find(kEntries - 1), kEntries - 0.5f);
    EXPECT_EQ(record->customFloatParameters.begin()->first, 0);
}

TEST(RecordRepairTest, AFloatThatCannotBeSavedIsRefusedAndTheOldValueKept) {
    // Written as null, it would be lost on the next read.
    rr::test::LogCapture log;
    PlayerProfileModel player;
    player.CustomFloatParameters().Set(1234, -80.0f);
    // The key already holds -80, so this shows that a refused value leaves the old one in place;
    // the infinity below goes to a new key, which must not appear at all.
    player.CustomFloatParameters().Set(1234, std::numeric_limits<float>::quiet_NaN());
    player.CustomFloatParameters().Set(99, std::numeric_limits<float>::infinity());
    EXPECT_EQ(*player.CustomFloatParameters().Find(1234), -80.0f);
    EXPECT_FALSE(player.CustomFloatParameters().ContainsKey(99));
    // One error for each refused value; the accepted -80 adds none.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NaN cannot be saved"));
    // The written text confirms it: only key 1234 is there, as a number and not as null.
    EXPECT_EQ(SerializationUtils::Serialize(player),
              R"({"adsUpgradeLevel":{"vehicleId":-1,"level":0,"type":0,"isActive":false,"isComplete":false},)"
              R"("gameInfo":{"isFirstSession":true},"customFloatParameters":{"1234":-80.0}})");
}

} // namespace
} // namespace rr::game
