/*
 * Checks the quest controller from initialisation to regeneration: when quests are available, what
 * happens to saved records, and how quests are generated, announced and cleared. The fixture hands
 * over a controller that has its pools and draw source but is not initialised, so a test first
 * shapes the profile, the pools or the state machine and then calls InitController. Results are
 * read from the service's model list, the profile's quest records, the save counter and the log,
 * where each "Quest changed" line stands for one announcement.
 */
#include "game/persistence/SerializationUtils.h"
#include "game/quests/SetQuestWeightMessage.h"
#include "platform/core/Application.h"
#include "platform/fsm/MachineTemplate.h"
#include "platform/rx/MessageBroker.h"
#include "tests/game/quests/QuestFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace rr::game::test {
namespace {

using platform::Ref;

// Availability needs strictly more completed levels than the start level: 4 with start 4 is not
// enough, 5 is. A start level of -1 opens quests at 0 completed levels.
struct AvailabilityCase {
    int completed;
    int startLevel;
    bool available;
};

class QuestAvailability : public QuestFixture, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(QuestAvailability, FollowsCompletedLevelsAndTheStartLevel) {
    const auto c = GetParam();
    // Both values are set before initialisation, so the controller has to take up the current
    // values and not wait for a change.
    profile->levelsModel->completeLevelsCounter.SetValue(c.completed);
    profile->remoteModel->questsStartLevel.SetValue(c.startLevel);
    InitController();
    EXPECT_EQ(controller->IsQuestsAvailable(), c.available);
}

INSTANTIATE_TEST_SUITE_P(Table, QuestAvailability,
                         ::testing::Values(AvailabilityCase{0, 0, false}, AvailabilityCase{1, 0, true},
                                           AvailabilityCase{4, 4, false}, AvailabilityCase{5, 4, true},
                                           AvailabilityCase{0, -1, true}));

class QuestControllerTest : public QuestFixture {
protected:
    void AddQuestsMachine() {
        // The template is registered under a path first, because Load looks it up by that path.
        platform::fsm::MachineTemplate::Register("Test/QuestsFlow",
                                                 R"({"name": "Quests", "states": [{"name": "Idle"}]})");
        flow = root->AddComponent<platform::fsm::StateMachine>();
        flow->SetFsmName("Quests");
        flow->SetTemplate(platform::fsm::MachineTemplate::Load("Test/QuestsFlow"));
        // Off before the controller receives it, so finding it enabled later shows that the
        // controller switched it on.
        flow->SetEnabled(false);
        controller->SetFsm(flow);
    }
    Ref<platform::fsm::StateMachine> flow;
};

TEST_F(QuestControllerTest, TheQuestsMachineIsSwitchedOnOnceWhenAvailableAndActive) {
    AddQuestsMachine();
    InitController();
    EXPECT_FALSE(flow->enabled());

    // Available but not active: still off.
    profile->levelsModel->completeLevelsCounter.SetValue(5);
    EXPECT_TRUE(controller->IsQuestsAvailable());
    EXPECT_FALSE(flow->enabled());

    // The second condition arrives last here. Both must hold at once for the switch, and it
    // follows the change directly, with no frame stepped.
    profile->remoteModel->questsActive.SetValue(true);
    EXPECT_TRUE(flow->enabled());
    EXPECT_TRUE(controller->IsQuestsActive());

    // Falling back never switches it off.
    profile->remoteModel->questsActive.SetValue(false);
    profile->levelsModel->completeLevelsCounter.SetValue(0);
    EXPECT_TRUE(flow->enabled());
    EXPECT_FALSE(controller->IsQuestsActive());
    EXPECT_FALSE(controller->IsQuestsAvailable());
}

TEST_F(QuestControllerTest, InitOnceAndNothingBeforeIt) {
    try {
        controller->RegenerateQuests();
        // FAIL returns from the test, so reaching this line means the call did not raise. The try
        // block is used because the message text is checked as well as the type.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "QuestController not initialized!");
    }
    InitController();
    try {
        InitController();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Init already called");
    }
}

TEST_F(QuestControllerTest, ASavedQuestTheContentNoLongerHasIsDroppedAndKeptAside) {
    auto gone = std::make_shared<QuestData>();
    gone->Id = "RemovedQuest";
    auto kept = std::make_shared<QuestData>();
    kept->Id = "KillZombies";
    profile->questDataModel->quests.Set("gone-1", gone);
    profile->questDataModel->quests.Set("kept-1", kept);
    // Serialized before initialisation, because that removes "gone-1" from the model. The text set
    // aside must be the full earlier state, with both quests in it.
    const std::string original = SerializationUtils::Serialize(*profile->questDataModel);

    EXPECT_NO_THROW(InitController());
    // Only the record whose definition is missing goes; the other one still becomes a model, and
    // the load as a whole does not raise.
    EXPECT_FALSE(Record("gone-1"));
    EXPECT_TRUE(Record("kept-1"));
    ASSERT_EQ(controller->GetQuestService()->Models().Count(), 1);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, "\"RemovedQuest\", which the content no longer has"));
    ASSERT_EQ(data->keptAside.size(), 1u);
    EXPECT_EQ(data->keptAside[0], (std::pair<std::string, std::string>{"QUEST_DATA", original}));
}

TEST_F(QuestControllerTest, RegenerationReplacesEveryQuestWithOnePerPool) {
    InitController();
    auto first = controller->GetQuestService()->GenerateNewQuest(std::string("KillZombies"));
    const std::string oldId = first->QuestDataId();
    const int savesBefore = data->saves;
    // The quest made above was announced too; clearing the log leaves just the lines of the
    // regeneration to count.
    log.Clear();
    // The clock is set in milliseconds and the stamp is stored in whole seconds: 1'700'000'000'500
    // becomes 1'700'000'000, with the half second cut off.
    platform::Application::SetClock(1'700'000'000'500, 0);

    controller->RegenerateQuests();

    EXPECT_FALSE(Record(oldId));
    auto& models = controller->GetQuestService()->Models();
    ASSERT_EQ(models.Count(), 2);
    // One quest per pool, in pool order. The old KillZombies quest is replaced by a new one of the
    // same definition under a new data id.
    EXPECT_EQ(models[0]->QuestDefId(), "KillZombies");
    EXPECT_EQ(models[1]->QuestDefId(), "SaveSurvivors");
    EXPECT_EQ(profile->questDataModel->quests.Count(), 2);
    EXPECT_EQ(profile->questDataModel->lastGenerationTime.Value(), 1'700'000'000);
    EXPECT_GT(data->saves, savesBefore);
    // Clearing one quest (reset, count), two additions, and the closing announcement.
    EXPECT_EQ(CountLines("Quest changed"), 5u);
    // The old model leaves the list at once, but its object is destroyed by the next frame, and
    // only then does the reference read as empty.
    StepFrames(1);
    EXPECT_FALSE(first);
}

TEST_F(QuestControllerTest, WithNoPoolsRegenerationOnlyClearsStampsAndAnnounces) {
    // Has to come before initialisation to replace the pools the fixture set.
    controller->SetPools({});
    InitController();
    platform::Application::SetClock(2'000'000'000'000, 0);
    controller->RegenerateQuests();
    EXPECT_EQ(controller->GetQuestService()->Models().Count(), 0);
    EXPECT_EQ(profile->questDataModel->lastGenerationTime.Value(), 2'000'000'000);
    // Clearing the empty list still resets it, then the closing announcement.
    EXPECT_EQ(CountLines("Quest changed"), 2u);
    // Without pools there is nothing to draw, so a direct request raises, while regeneration above
    // finishes normally.
    EXPECT_THROW(controller->GenerateNewQuest(), std::logic_error);
}

TEST_F(QuestControllerTest, GeneratedQuestsAreAnnouncedOnceAndRemovalsTwice) {
    InitController();
    auto model = controller->GenerateNewQuest();
    ASSERT_TRUE(model);
    EXPECT_EQ(CountLines("Quest changed"), 1u);
    controller->GetQuestService()->Models().Remove(model);
    // The count is cumulative: 1 for the addition plus 2 for the removal.
    EXPECT_EQ(CountLines("Quest changed"), 3u);
}

TEST_F(QuestControllerTest, WeightMessagesSteerLaterDraws) {
    auto pools = content::QuestContent::LoadPools();
    controller->SetPools(pools);
    InitController();
    auto& bus = platform::rx::MessageBroker::Default();
    // Weight 0 takes KillZombies out of the draw, so ten requests in a row must give the other
    // quest.
    bus.Publish(SetQuestWeightMessage{"KillZombies", 0});
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(controller->GenerateNewQuest()->QuestDefId(), "SaveSurvivors");
    // Weights changed at run time stay in this controller's copies.
    EXPECT_EQ(controller->GetQuestDef("KillZombies").Weight, 0);
    EXPECT_EQ(pools[0]->Quests[0].Weight, 1);

    // The storage raises for an unknown id. Through the message bus the same mistake ends as a
    // logged error and Publish returns normally.
    bus.Publish(SetQuestWeightMessage{"Nope", 3});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Quest with id = \"Nope\" not found!"));
}

TEST_F(QuestControllerTest, FindAnswersTheActiveController) {
    EXPECT_EQ(QuestController::Find(), controller);
    // Deactivating the owning object is enough to hide the controller from Find, even though it
    // still exists.
    root->SetActive(false);
    EXPECT_FALSE(QuestController::Find());
}

} // namespace
} // namespace rr::game::test
