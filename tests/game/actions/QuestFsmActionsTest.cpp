/*
 * Runs small state machines written as JSON against the quest fixture's controller and checks the
 * quest actions by what they leave behind: machine variables, the active state, log lines and a
 * published message. Tests set up the controller or remove it, load a machine, step frames so that
 * its actions execute, and then assert. Where a state has a FINISHED transition, reaching or
 * missing its target tells whether the state's actions completed. The last test needs no quests
 * and works on plain game objects instead.
 */
#include "game/quests/SetQuestWeightMessage.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"
#include "tests/game/actions/ActionFixture.h"
#include "tests/game/quests/QuestFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::game::test {
namespace {

using platform::LogLevel;
using platform::Ref;

// The quests component of the quest tests, with the game's actions registered.
class QuestFsmActionsTest : public QuestFixture {
protected:
    // The base set-up comes first, and the registration is done before a test body starts, because
    // the type names in the JSON machines are those of the registered actions.
    void SetUp() override {
        QuestFixture::SetUp();
        RegisterGameActions();
    }
    // Loads and steps in one go, so the actions have already run on return. A test that must set a
    // variable before they run calls LoadMachine and StepFrames itself.
    Ref<platform::fsm::StateMachine> Run(const std::string& json) {
        auto machine = LoadMachine(json);
        StepFrames(1);
        return machine;
    }
    // Hands out a reference to the service's own list, so size and indexes follow later
    // generation. Copy the Ref of a quest that has to be held across a change.
    const std::vector<Ref<QuestModel>>& Models() { return controller->GetQuestService()->Models().Items(); }
    // Keeps the order of the array, so comparing the result with a vector checks order as well as
    // content.
    static std::vector<std::string> Texts(const platform::fsm::FsmValue& array) {
        std::vector<std::string> texts;
        for (const auto& item : array.Items())
            texts.push_back(item.AsString());
        return texts;
    }
};

// Five lookups share one state, and FINISHED leads to Done only when all of them have completed.
// The variable dataId has no value here, so each test sets it before the first frame. GetPoolId
// fills two outputs from the same quest id.
constexpr const char* kLookups = R"({"name": "QuestsFlow",
    "variables": [{"name": "controller", "type": "object"}, {"name": "model", "type": "object"},
                  {"name": "dataId", "type": "string"}, {"name": "active", "type": "array", "elementType": "string"},
                  {"name": "defs", "type": "array", "elementType": "string"},
                  {"name": "defId", "type": "string"}, {"name": "poolId", "type": "string"}],
    "states": [{"name": "Look", "actions": [
        {"type": "FindQuestController", "storeTo": {"var": "controller"}},
        {"type": "GetActiveQuestIds", "storeTo": {"var": "active"}},
        {"type": "GetAllQuestDefIds", "defArray": {"var": "defs"}},
        {"type": "FindQuestModel", "questDataId": {"var": "dataId"}, "storeAt": {"var": "model"}},
        {"type": "GetPoolId", "QuestId": {"var": "dataId"}, "StoreQuestDefIdTo": {"var": "defId"},
         "StorePoolIdTo": {"var": "poolId"}}],
      "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})";

TEST_F(QuestFsmActionsTest, TheLiveQuestsAndTheirDefinitionsAreLookedUp) {
    InitController();
    controller->RegenerateQuests();
    // A fatal assertion, because index 1 is read on the next line.
    ASSERT_EQ(Models().size(), 2u);
    // Using the second quest means that an action which simply returned the first one would fail
    // the comparisons below.
    const auto second = Models()[1];

    auto machine = LoadMachine(kLookups);
    // Has to happen between loading and stepping, since the actions read dataId when the state
    // runs in that frame.
    machine->Variables().SetString("dataId", second->QuestDataId());
    StepFrames(1);

    EXPECT_EQ(machine->ActiveStateName(), "Done");
    auto& vars = machine->Variables();
    EXPECT_EQ(vars.Get("controller")->AsObject().As<QuestController>(), controller);
    EXPECT_EQ(vars.Get("model")->AsObject().As<QuestModel>(), second);
    // The ids are expected in the order of the live list.
    EXPECT_EQ(Texts(*vars.Get("active")),
              (std::vector<std::string>{Models()[0]->QuestDataId(), second->QuestDataId()}));
    EXPECT_EQ(Texts(*vars.Get("defs")), (std::vector<std::string>{"KillZombies", "SaveSurvivors"}));
    // Both values follow from the quest's data id: the second quest was made from the
    // SaveSurvivors definition, and that definition belongs to the pool Survivors.
    EXPECT_EQ(vars.GetString("defId"), "SaveSurvivors");
    EXPECT_EQ(vars.GetString("poolId"), "Survivors");
}

// The two lookups treat an unknown id differently. FindQuestModel stores an empty reference and
// lets the state go on, while GetPoolId logs its message and does not finish, so FINISHED is never
// sent and the machine stays in Look.
TEST_F(QuestFsmActionsTest, AnUnknownDataIdLeavesTheModelAndStopsAtThePoolLookup) {
    InitController();
    controller->RegenerateQuests();
    auto machine = LoadMachine(kLookups);
    machine->Variables().SetString("dataId", "no-such-quest");
    // The second frame would expose a late transition or a message repeated on each update, which
    // the exact count of one below rules out.
    StepFrames(2);

    EXPECT_EQ(machine->ActiveStateName(), "Look");
    // The variable still holds an object value; only the reference inside it is null.
    EXPECT_FALSE(machine->Variables().Get("model")->AsObject().ref);
    EXPECT_EQ(machine->Variables().GetString("poolId"), "");
    EXPECT_EQ(CountLines("Pool not found for :: no-such-quest"), 1u);
}

// The action has no storeAt here. It is the only action of its state, so as long as it does not
// finish there is no FINISHED event to leave on.
TEST_F(QuestFsmActionsTest, FindingAModelWithoutAnOutputNeverFinishes) {
    InitController();
    auto machine = Run(R"({"name": "Flow", "states": [
        {"name": "Find", "actions": [{"type": "FindQuestModel", "questDataId": "x"}],
         "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})");
    StepFrames(1);
    EXPECT_EQ(machine->ActiveStateName(), "Find");
}

// One quest in a state other than Done is enough for the OnTrue event. Failed and ReadyToRemove
// count as unfinished just as InProgress does.
TEST_F(QuestFsmActionsTest, UnfinishedMeansAnyStateButDone) {
    InitController();
    controller->RegenerateQuests();
    // Yes and No both lead back to Check on the same event, so a single machine can be asked again
    // for every pair of states.
    const std::string json = R"({"name": "Flow", "states": [
        {"name": "Idle", "transitions": [{"event": "CHECK", "to": "Check"}]},
        {"name": "Check", "actions": [{"type": "CheckUnFinishedQuestsExists", "OnTrue": "YES", "OnFalse": "NO"}],
         "transitions": [{"event": "YES", "to": "Yes"}, {"event": "NO", "to": "No"}]},
        {"name": "Yes", "transitions": [{"event": "CHECK", "to": "Check"}]},
        {"name": "No", "transitions": [{"event": "CHECK", "to": "Check"}]}]})";
    auto machine = Run(json);
    // Writes the State variable of each quest's own machine directly, without going through its
    // transitions, and then asks. SendEvent carries out the CHECK transition and the YES or NO
    // that follows before it returns, so the active state read next is already the answer and no
    // frame is stepped.
    const auto setStates = [&](QuestState first, QuestState second) {
        Models()[0]->CorrespondingFsm()->Variables().SetEnum("State", static_cast<std::int32_t>(first));
        Models()[1]->CorrespondingFsm()->Variables().SetEnum("State", static_cast<std::int32_t>(second));
        machine->SendEvent("CHECK");
        return machine->ActiveStateName();
    };

    EXPECT_EQ(setStates(QuestState::Done, QuestState::Done), "No");
    EXPECT_EQ(setStates(QuestState::Done, QuestState::Failed), "Yes");
    // Here the unfinished quest comes first and the finished one last, the reverse of the case
    // above, so an answer taken from only one position would fail.
    EXPECT_EQ(setStates(QuestState::ReadyToRemove, QuestState::Done), "Yes");
    EXPECT_EQ(setStates(QuestState::InProgress, QuestState::Done), "Yes");
}

// With the controller gone, the actions must give empty answers rather than fail: a null
// controller, an empty id array, a warning from RegenerateQuests and the OnFalse event.
TEST_F(QuestFsmActionsTest, WithoutAControllerTheLookupsAnswerNothing) {
    // Done before the machine is loaded, so its first lookup already finds no controller.
    platform::DestroyImmediate(root);
    auto machine = Run(R"({"name": "Flow",
        "variables": [{"name": "controller", "type": "object"},
                      {"name": "active", "type": "array", "elementType": "string", "value": ["stale"]}],
        "states": [{"name": "Look", "actions": [
            {"type": "FindQuestController", "storeTo": {"var": "controller"}},
            {"type": "GetActiveQuestIds", "storeTo": {"var": "active"}},
            {"type": "RegenerateQuests"},
            {"type": "CheckUnFinishedQuestsExists", "OnTrue": "YES", "OnFalse": "NO"}],
          "transitions": [{"event": "NO", "to": "No"}, {"event": "YES", "to": "Yes"}]},
          {"name": "No"}, {"name": "Yes"}]})");
    EXPECT_EQ(machine->ActiveStateName(), "No");
    EXPECT_FALSE(machine->Variables().Get("controller")->AsObject().ref);
    // The variable started with one stale entry, so an empty array proves that the action
    // overwrote it instead of leaving it alone.
    EXPECT_TRUE(machine->Variables().Get("active")->Items().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RegenerateQuests: no quest controller, nothing done"));
}

TEST_F(QuestFsmActionsTest, QuestsAreGeneratedAndReweightedFromAMachine) {
    InitController();
    std::vector<SetQuestWeightMessage> weights;
    // Subscribed before the machine runs, because the message is published while its only state
    // executes.
    auto token = platform::rx::MessageBroker::Default().Receive<SetQuestWeightMessage>().Subscribe(
        [&](const SetQuestWeightMessage& m) { weights.push_back(m); });
    // The weight change stands before the five generations, so that every draw already sees the
    // weight 0.
    Run(R"({"name": "Flow", "states": [{"name": "Go", "actions": [
        {"type": "UpdateQuestWeightAction", "QuestId": "KillZombies", "Weight": 0},
        {"type": "GenerateNewQuest"}, {"type": "GenerateNewQuest"}, {"type": "GenerateNewQuest"},
        {"type": "GenerateNewQuest"}, {"type": "GenerateNewQuest"}]}]})");

    // Exactly one message also shows that generating quests publishes none of this type.
    ASSERT_EQ(weights.size(), 1u);
    EXPECT_EQ(weights[0].QuestId, "KillZombies");
    EXPECT_EQ(weights[0].NewWeight, 0);
    // With its weight at 0 the zombie quest is never drawn.
    ASSERT_EQ(Models().size(), 5u);
    // Five quests from the one definition left to draw show that a definition may be live more
    // than once.
    for (const auto& model : Models())
        EXPECT_EQ(model->QuestDefId(), "SaveSurvivors");
    // The handler holds the local vector by reference, so the subscription must not outlast it.
    token->Dispose();
}

// No quest is generated here: the three outputs describe the machine held by the definition
// itself, not that of a live quest.
TEST_F(QuestFsmActionsTest, TheDefinitionsTemplateMachineIsReported) {
    InitController();
    auto machine = Run(R"({"name": "Flow",
        "variables": [{"name": "object", "type": "sceneObject"}, {"name": "name", "type": "string"},
                      {"name": "template", "type": "string"}],
        "states": [{"name": "Go", "actions": [{"type": "GetQuestDefFsm", "QuestId": "KillZombies",
            "storeFsmSceneObject": {"var": "object"}, "storeFsmName": {"var": "name"},
            "storeFsmTemplateName": {"var": "template"}}]}]})");
    const auto& def = controller->GetQuestDef("KillZombies");
    // Fatal, because QuestFsm is dereferenced below.
    ASSERT_TRUE(def.QuestFsm);
    EXPECT_EQ(machine->Variables().Get("object")->AsObject().As<platform::GameObject>(),
              Ref<platform::GameObject>(&def.QuestFsm->gameObject()));
    EXPECT_EQ(machine->Variables().GetString("name"), def.QuestFsm->FsmName());
    EXPECT_EQ(machine->Variables().GetString("template"), "Fsm/Quests/KillZombies");
}

// The controller's lookup raises an error that ends up in the log as an exception. The action then
// neither finishes nor writes, so the machine stays in Go and the variable keeps its initial text.
TEST_F(QuestFsmActionsTest, AnUnknownDefinitionIsTheControllersLookupError) {
    InitController();
    auto machine = Run(R"({"name": "Flow", "variables": [{"name": "name", "type": "string", "value": "kept"}],
        "states": [{"name": "Go", "actions": [{"type": "GetQuestDefFsm", "QuestId": "NoSuchQuest",
            "storeFsmName": {"var": "name"}}], "transitions": [{"event": "FINISHED", "to": "Done"}]},
          {"name": "Done"}]})");
    EXPECT_EQ(machine->ActiveStateName(), "Go");
    EXPECT_EQ(machine->Variables().GetString("name"), "kept");
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Quest with id = \"NoSuchQuest\" not found!"));
}

// The first machine must spare the inactive child and the second must remove it, while the parent
// survives both.
TEST_F(QuestFsmActionsTest, ChildrenAreDestroyedAndOnlyActiveOnesWhenAsked) {
    auto list = platform::GameObject::Create("List");
    std::vector<Ref<platform::GameObject>> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(platform::GameObject::Create("Item" + std::to_string(i)));
        children.back()->transform().SetParent(&list->transform());
    }
    // The inactive child sits between active ones, so the action has to skip it and still reach
    // the children behind it.
    children[1]->SetActive(false);
    // The list is the machine's owner, which is what "owner" refers to. The second machine leaves
    // gameObject out and ends up at the same object.
    LoadMachine(R"({"name": "Clear", "states": [{"name": "Go", "actions": [
        {"type": "DestroyAllChildren", "gameObject": "owner", "onlyActive": true}]}]})",
                list);
    StepFrames(2);
    // A Ref tests false once its object is destroyed, even though the vector still holds it.
    EXPECT_FALSE(children[0]);
    EXPECT_TRUE(children[1]);
    EXPECT_FALSE(children[2]);
    EXPECT_FALSE(children[3]);

    LoadMachine(R"({"name": "ClearAll", "states": [{"name": "Go", "actions": [
        {"type": "DestroyAllChildren", "onlyActive": false}]}]})",
                list);
    StepFrames(2);
    EXPECT_FALSE(children[1]);
    EXPECT_TRUE(list);
}

} // namespace
} // namespace rr::game::test
