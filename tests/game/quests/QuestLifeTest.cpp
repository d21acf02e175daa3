/*
 * Follows single quests through their life: creation, progress, reward, restoring from a save, and
 * removal. Each quest is a model object, a state machine on an object of its own and a record in
 * the profile, tied together by one data id. Broadcast events drive the machines, the machines
 * report changes through messages carrying that id, and the controller's service answers by
 * updating the record or removing the quest. Tests step a frame where a machine has to start or a
 * destroyed object has to disappear.
 */
#include "game/quests/QuestMessages.h"
#include "platform/core/Instantiate.h"
#include "platform/fsm/Fsm.h"
#include "platform/rx/MessageBroker.h"
#include "tests/game/quests/QuestFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace rr::game::test {
namespace {

using platform::Ref;

// Accepts 36 characters: dashes at 8, 13, 18 and 23, and lowercase hex digits in the other 32
// places. Uppercase digits are refused.
bool IsGuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

class QuestLife : public QuestFixture {
protected:
    Ref<QuestModel> NewQuest(const std::string& defId) {
        auto model = controller->GetQuestService()->GenerateNewQuest(defId);
        StepFrames(1); // the machine starts on its first update
        return model;
    }
    // A broadcast is not addressed to one quest: each running KillZombies machine counts it.
    // Quests must have had their first frame before, or they miss the event.
    static void Kill(int n) {
        for (int i = 0; i < n; ++i)
            platform::fsm::Broadcast("QD_LEVEL/ZOMBIE_KILLED");
    }
};

TEST_F(QuestLife, ANewQuestStoresItsRecordAndNamesItsMachine) {
    InitController();
    const int savesBefore = data->saves;
    // Calls the service directly instead of NewQuest, so no frame is stepped and the checks below
    // hold as soon as the call returns.
    auto model = controller->GetQuestService()->GenerateNewQuest(std::string("KillZombies"));
    ASSERT_TRUE(model);
    const std::string id = model->QuestDataId();
    EXPECT_TRUE(IsGuidText(id)) << id;
    auto record = Record(id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Id, "KillZombies");
    EXPECT_EQ(record->State, 10);
    // Progress is stored when the machine reports it, so a new record holds none yet.
    EXPECT_TRUE(record->ProgressStorage.begin() == record->ProgressStorage.end());
    EXPECT_GT(data->saves, savesBefore);

    auto machineObject = model->GetFsmSceneObject();
    ASSERT_TRUE(machineObject);
    EXPECT_EQ(machineObject->name(), "Quest :: KillZombies :: " + id);
    // The machine carries the data id as a variable, which ties it to one quest when several share
    // a definition.
    EXPECT_EQ(model->CorrespondingFsm()->Variables().GetString("QuestDataID"), id);
    EXPECT_EQ(model->gameObject().name(), "QuestModel :: " + id);
    EXPECT_EQ(model->State(), QuestState::InProgress);
    EXPECT_EQ(model->MaxProgress(), 20.0f);
    EXPECT_EQ(model->Description(), "Kill 20 zombies");
}

TEST_F(QuestLife, MachineProgressIsSavedAndTheRewardIsTakenOnce) {
    InitController();
    auto kills = NewQuest("KillZombies");
    auto other = NewQuest("KillZombies");
    const std::string id = kills->QuestDataId();
    // Two quests of one definition must differ in id, since records and messages are matched by
    // it.
    ASSERT_NE(id, other->QuestDataId());

    // Not yet rewardable: TryAddReward refuses, AddReward raises.
    EXPECT_FALSE(kills->TryAddReward());
    try {
        kills->AddReward();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "For quest = " + id + " DefId = KillZombies :: Reward not available or already taken");
    }

    Kill(3);
    EXPECT_EQ(kills->Progress(), 3.0f);
    std::string stored;
    ASSERT_TRUE(Record(id)->ProgressStorage.TryGetValue("Progress", stored));
    // Progress is a float but is stored as text, and a whole number has no decimals: 3.0 becomes
    // "3".
    EXPECT_EQ(stored, "3");

    // 3 + 17 reaches the maximum of 20, which makes the reward available. The quest stays listed
    // until that reward is taken.
    Kill(17);
    EXPECT_EQ(kills->State(), QuestState::RewardAvailable);
    EXPECT_EQ(Record(id)->State, static_cast<int>(QuestState::RewardAvailable));
    EXPECT_EQ(controller->GetQuestService()->Models().Count(), 2);

    // The whole chain from reward to removal runs inside this call, so the record and the list
    // entry are gone before a frame passes; the model's object follows with the next frame.
    ASSERT_TRUE(kills->TryAddReward());
    // The machine answered "AddReward", reported Done and then ReadyToRemove: the quest is gone.
    EXPECT_FALSE(Record(id));
    ASSERT_EQ(controller->GetQuestService()->Models().Count(), 1);
    EXPECT_EQ(controller->GetQuestService()->Models()[0], other);
    StepFrames(1);
    EXPECT_FALSE(kills);

    // The other quest of the same definition kept its own count and record.
    EXPECT_EQ(other->Progress(), 20.0f);
    EXPECT_EQ(other->State(), QuestState::RewardAvailable);
    EXPECT_TRUE(Record(other->QuestDataId()));
}

TEST_F(QuestLife, SavedRecordsAreRestoredIntoNewMachines) {
    auto record = std::make_shared<QuestData>();
    record->Id = "SaveSurvivors";
    record->State = static_cast<int>(QuestState::InProgress);
    // Stored variables are text and are applied to the machine by name. "State" wins over the
    // record's own InProgress, an unknown name is passed over, and a text that is no number is
    // logged while the machine keeps its 5.
    record->ProgressStorage.Set("Progress", "4");
    record->ProgressStorage.Set("State", "RewardAvailable");
    record->ProgressStorage.Set("NoSuchVariable", "1");
    record->ProgressStorage.Set("MaxProgress", "not a number");
    profile->questDataModel->quests.Set("saved-1", record);

    InitController();
    auto& models = controller->GetQuestService()->Models();
    ASSERT_EQ(models.Count(), 1);
    // Held by value, because the list entry disappears when the reward is taken below.
    const auto model = models[0];
    EXPECT_EQ(model->QuestDataId(), "saved-1");
    EXPECT_EQ(model->QuestDefId(), "SaveSurvivors");
    EXPECT_EQ(model->Progress(), 4.0f);
    EXPECT_EQ(model->MaxProgress(), 5.0f) << "a text that does not parse keeps the machine's value";
    EXPECT_EQ(model->State(), QuestState::RewardAvailable);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "not a number"));
    // Restoring is not announced.
    EXPECT_EQ(CountLines("Quest changed"), 0u);

    // The restored machine needs its first update before it can answer the reward request.
    StepFrames(1);
    EXPECT_TRUE(model->TryAddReward());
    EXPECT_EQ(models.Count(), 0);
    EXPECT_FALSE(Record("saved-1"));
}

TEST_F(QuestLife, AFinishedMachineLeavesTheModelAndRecordUntilRegeneration) {
    InitController();
    auto model = NewQuest("SaveSurvivors");
    const std::string id = model->QuestDataId();
    // This message ends the machine alone. The model stays listed and the record stays stored, so
    // the quest is still known but can no longer hand out a reward.
    platform::rx::MessageBroker::Default().Publish(QuestProcessingFinishedMessage{id});
    StepFrames(1);
    EXPECT_FALSE(model->CorrespondingFsm());
    EXPECT_EQ(controller->GetQuestService()->Models().Count(), 1);
    ASSERT_TRUE(Record(id));
    EXPECT_EQ(model->State(), QuestState::InProgress) << "read from the record once the machine is gone";
    EXPECT_FALSE(model->TryAddReward());

    controller->RegenerateQuests();
    EXPECT_FALSE(Record(id));
}

TEST_F(QuestLife, StateReportsOtherThanRemovalOnlyUpdateTheRecord) {
    InitController();
    auto model = NewQuest("KillZombies");
    const std::string id = model->QuestDataId();
    for (auto state : {QuestState::Done, QuestState::Failed, QuestState::RewardAvailable}) {
        // The variable is set by hand and then announced, as two steps: the record takes the new
        // state when the message arrives. Done and Failed are stored like the others and do not
        // remove the quest.
        model->CorrespondingFsm()->Variables().SetEnum("State", static_cast<int>(state));
        platform::rx::MessageBroker::Default().Publish(QuestStateChangedAction{id});
        ASSERT_TRUE(Record(id));
        EXPECT_EQ(Record(id)->State, static_cast<int>(state));
        EXPECT_EQ(controller->GetQuestService()->Models().Count(), 1);
    }
    // A message for another quest changes nothing.
    model->CorrespondingFsm()->Variables().SetEnum("State", static_cast<int>(QuestState::ReadyToRemove));
    platform::rx::MessageBroker::Default().Publish(QuestStateChangedAction{"someone-else"});
    EXPECT_EQ(controller->GetQuestService()->Models().Count(), 1);
    platform::rx::MessageBroker::Default().Publish(QuestStateChangedAction{id});
    EXPECT_EQ(controller->GetQuestService()->Models().Count(), 0);
    EXPECT_FALSE(Record(id));
}

TEST_F(QuestLife, AQuestTakesItsSubscriptionWithItWhenItGoes) {
    InitController();
    auto service = controller->GetQuestService();
    const std::size_t before = service->FollowedModelCount();
    // One followed model per listed model is the balance that the rounds below must return to.
    EXPECT_EQ(before, static_cast<std::size_t>(service->Models().Count()));
    // Repeated rounds would show a subscription left behind as a count that grows by one each
    // time.
    for (int i = 0; i < 5; ++i) {
        auto model = NewQuest("KillZombies");
        EXPECT_EQ(service->FollowedModelCount(), before + 1);
        model->CorrespondingFsm()->Variables().SetEnum("State", static_cast<int>(QuestState::ReadyToRemove));
        platform::rx::MessageBroker::Default().Publish(QuestStateChangedAction{model->QuestDataId()});
        EXPECT_EQ(service->FollowedModelCount(), before) << "removed with its quest, round " << i;
        StepFrames(1);
    }
    // A quest whose object is destroyed while still listed is released when the next one comes.
    auto lost = NewQuest("KillZombies");
    // Destroyed behind the service's back: no message is sent and the model is not taken off the
    // list. Creating the next quest drops the stale subscription, so the count is one above the
    // start and not two.
    platform::DestroyImmediate(platform::Ref<platform::GameObject>(&lost->gameObject()));
    NewQuest("KillZombies");
    EXPECT_EQ(service->FollowedModelCount(), before + 1);
}

} // namespace
} // namespace rr::game::test
