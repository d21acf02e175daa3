/*
 * Implements the state-machine actions that let authored machines query and drive quests. Actions
 * that work on quests find the controller on entry, then either walk its live models or call it
 * directly; the weight change goes out as a message instead. Results go into the action's output
 * parameters, or out as an event. Where Finish comes after a controller call, an exception from
 * that call leaves the action unfinished, so the order of the two matters.
 */
#include "game/quests/QuestFsmActions.h"

#include "game/actions/ActionSupport.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestTimeActions.h"
#include "game/quests/SetQuestWeightMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmParamReader.h"
#include "platform/rx/MessageBroker.h"

#include <vector>

namespace rr::game {

using platform::Ref;
using platform::fsm::FsmParamReader;
using platform::fsm::FsmValue;
using platform::fsm::VarType;

namespace {

// The quests component, or empty with a warning naming the action.
Ref<QuestController> ControllerFor(std::string_view action) {
    // The result can be empty, so callers must test it before use.
    auto controller = QuestController::Find();
    if (!controller) LogNothingDone(action, "quest controller");
    return controller;
}

// The live quests of a controller; none before it was initialised.
const std::vector<Ref<QuestModel>>& LiveModels(const QuestController& controller) {
    // Static because the function returns a reference: the empty list has to outlive the call.
    static const std::vector<Ref<QuestModel>> none;
    const auto& service = controller.GetQuestService();
    return service ? service->Models().Items() : none;
}

// The element type is passed apart from the items, so an empty list still gives an array of
// strings.
FsmValue StringArray(const std::vector<std::string>& texts) {
    std::vector<FsmValue> items;
    items.reserve(texts.size());
    for (const auto& text : texts)
        items.push_back(FsmValue::String(text));
    return FsmValue::Array(VarType::String, std::move(items));
}

} // namespace

void FindQuestController::DeclareParams(FsmParamReader& p) {
    p.Param("storeTo", storeTo);
}

void FindQuestController::OnEnter() {
    Finish();
    storeTo.SetValue(QuestController::Find());
}

void FindQuestModel::DeclareParams(FsmParamReader& p) {
    p.Param("questDataId", questDataId);
    p.Param("storeAt", storeAt);
}

void FindQuestModel::OnEnter() {
    if (storeAt.IsNone()) return;
    Finish();
    const auto controller = ControllerFor(TypeName());
    if (!controller) return;
    // The loop does not stop at a match; if two models shared the data id, the later one would be
    // stored.
    for (const auto& model : LiveModels(*controller)) {
        if (model && model->QuestDataId() == questDataId.Value()) storeAt.SetValue(model);
    }
}

void CheckUnFinishedQuestsExists::DeclareParams(FsmParamReader& p) {
    p.Param("OnTrue", OnTrue);
    p.Param("OnFalse", OnFalse);
}

// States Done and InProgress send OnTrue; Done and Done, or no quests at all, send OnFalse. Null
// entries do not count as unfinished.
void CheckUnFinishedQuestsExists::OnEnter() {
    bool unfinished = false;
    // Looked up without ControllerFor because having no controller is a normal answer here and
    // needs no warning.
    if (const auto controller = QuestController::Find()) {
        for (const auto& model : LiveModels(*controller))
            unfinished = unfinished || (model && model->State() != QuestState::Done);
    }
    SendEvent(unfinished ? OnTrue : OnFalse);
    Finish();
}

void GetActiveQuestIds::DeclareParams(FsmParamReader& p) {
    p.Param("storeTo", storeTo);
}

void GetActiveQuestIds::OnEnter() {
    Finish();
    std::vector<std::string> ids;
    if (const auto controller = QuestController::Find()) {
        for (const auto& model : LiveModels(*controller))
            if (model) ids.push_back(model->QuestDataId());
    }
    // Written even when the list is empty, so ids from an earlier entry do not linger.
    storeTo.Set(StringArray(ids));
}

void GetAllQuestDefIds::DeclareParams(FsmParamReader& p) {
    p.Param("defArray", defArray);
}

void GetAllQuestDefIds::OnEnter() {
    // Without a controller defArray keeps its earlier content, unlike GetActiveQuestIds, which
    // stores an empty array.
    if (const auto controller = ControllerFor(TypeName()))
        defArray.Set(StringArray(controller->GetAllQuestDefIds()));
    Finish();
}

void GenerateNewQuest::OnEnter() {
    // The model returned by the controller is dropped; a machine that needs it has to look it up
    // with FindQuestModel.
    if (const auto controller = ControllerFor(TypeName())) controller->GenerateNewQuest();
    Finish();
}

void RegenerateQuests::OnEnter() {
    if (const auto controller = ControllerFor(TypeName())) controller->RegenerateQuests();
    Finish();
}

void UpdateQuestWeightAction::DeclareParams(FsmParamReader& p) {
    p.Param("QuestId", QuestId);
    p.Param("Weight", Weight);
}

void UpdateQuestWeightAction::OnEnter() {
    Finish();
    // No controller is looked up here, so a missing one is not logged: the message simply has
    // nobody to apply it.
    platform::rx::MessageBroker::Default().Publish(SetQuestWeightMessage{QuestId.Value(), Weight.Value()});
}

void GetPoolId::DeclareParams(FsmParamReader& p) {
    p.Param("QuestId", QuestId);
    p.Param("StoreQuestDefIdTo", StoreQuestDefIdTo);
    p.Param("StorePoolIdTo", StorePoolIdTo);
}

// Goes from data id to live model, from the model to its definition id, and from that to the pool.
// A quest that is defined but not live is therefore not found.
void GetPoolId::OnEnter() {
    const auto controller = ControllerFor(TypeName());
    if (!controller) {
        Finish();
        return;
    }
    for (const auto& model : LiveModels(*controller)) {
        if (!model || model->QuestDataId() != QuestId.Value()) continue;
        // Copied first: the pool lookup may throw, and the model may go meanwhile.
        const std::string defId = model->QuestDefId();
        // Stored before the pool lookup, so if that throws, the definition id is already set while
        // StorePoolIdTo keeps its old value.
        StoreQuestDefIdTo.SetValue(defId);
        StorePoolIdTo.SetValue(controller->GetPoolId(defId));
        Finish();
        return;
    }
    platform::Log::Warning("Pool not found for :: " + QuestId.Value());
}

void GetQuestDefFsm::DeclareParams(FsmParamReader& p) {
    p.Param("QuestId", QuestId);
    p.Param("storeFsmSceneObject", storeFsmSceneObject);
    p.Param("storeFsmName", storeFsmName);
    p.Param("storeFsmTemplateName", storeFsmTemplateName);
}

void GetQuestDefFsm::OnEnter() {
    const auto controller = ControllerFor(TypeName());
    if (!controller) {
        Finish();
        return;
    }
    // QuestId is a definition id here, whereas in GetPoolId it is the data id of a live quest. The
    // definition leads to the shared template machine, not to a quest's running copy.
    const auto& def = controller->GetQuestDef(QuestId.Value());
    const auto* fsm = def.QuestFsm.get();
    // A definition without a machine clears all three outputs, so values from an earlier entry
    // cannot be taken for this quest's.
    storeFsmSceneObject.SetValue(fsm ? Ref<platform::GameObject>(&fsm->gameObject())
                                     : Ref<platform::GameObject>());
    storeFsmName.SetValue(fsm ? fsm->FsmName() : std::string());
    // The name is empty in two cases: no machine, or a machine that has no template.
    storeFsmTemplateName.SetValue(fsm && fsm->Template() ? fsm->Template()->name() : std::string());
    Finish();
}

void DestroyAllChildren::DeclareParams(FsmParamReader& p) {
    p.Param("gameObject", gameObject);
    p.Param("onlyActive", onlyActive);
}

void DestroyAllChildren::OnEnter() {
    Finish();
    const auto target = gameObject.Resolve(Owner());
    if (!target) return;
    auto& transform = target->transform();
    // Counts down so that removing a child cannot shift the ones still to be visited. The test
    // runs before the decrement: three children give indices 2, 1, 0, and zero children skip the
    // body, so the unsigned index is never used after wrapping.
    for (std::size_t i = transform.childCount(); i-- > 0;) {
        const Ref<platform::GameObject> child(&transform.ChildAt(i).gameObject());
        if (!onlyActive.Value() || child->activeSelf()) platform::Destroy(child);
    }
}

void RegisterQuestFsmActions() {
    using platform::fsm::FsmActionRegistry;
    // The string is the name the type is registered under. It is independent of the C++ name, so
    // renaming a class does not rename its action.
    FsmActionRegistry::Register<FindQuestController>("FindQuestController");
    FsmActionRegistry::Register<FindQuestModel>("FindQuestModel");
    FsmActionRegistry::Register<CheckUnFinishedQuestsExists>("CheckUnFinishedQuestsExists");
    FsmActionRegistry::Register<GetActiveQuestIds>("GetActiveQuestIds");
    FsmActionRegistry::Register<GetAllQuestDefIds>("GetAllQuestDefIds");
    FsmActionRegistry::Register<GenerateNewQuest>("GenerateNewQuest");
    FsmActionRegistry::Register<RegenerateQuests>("RegenerateQuests");
    FsmActionRegistry::Register<UpdateQuestWeightAction>("UpdateQuestWeightAction");
    FsmActionRegistry::Register<GetPoolId>("GetPoolId");
    FsmActionRegistry::Register<GetQuestDefFsm>("GetQuestDefFsm");
    FsmActionRegistry::Register<DestroyAllChildren>("DestroyAllChildren");
    FsmActionRegistry::Register<GetQuestLastSeenProgress>("GetQuestLastSeenProgress");
    FsmActionRegistry::Register<SetQuestLastSeenProgress>("SetQuestLastSeenProgress");
    FsmActionRegistry::Register<GetNextQuestUpdateTime>("GetNextQuestUpdateTime");
    FsmActionRegistry::Register<GetNextQuestUpdateTimeDelay>("GetNextQuestUpdateTimeDelay");
    FsmActionRegistry::Register<FormatTimeLeft>("FormatTimeLeft");
}

} // namespace rr::game
