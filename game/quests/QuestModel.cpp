/*
 * Keeps one live quest's machine and its stored record in step. Init makes sure a record exists,
 * loads the stored variables into the machine and then listens on the default message broker,
 * where each handler reacts only to its own data id. While the machine exists it is the authority
 * on state and progress, and its reports are copied into the record. Once it is gone, the record
 * answers for the state. Init has to run before the model is used.
 */
#include "game/quests/QuestDef.h"
#include "game/quests/QuestModel.h"

#include "game/quests/QuestMessages.h"
#include "game/quests/StorageConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"

#include <stdexcept>

namespace rr::game {

using platform::Ref;
using platform::fsm::StateMachine;
using platform::fsm::VarType;
using platform::rx::MessageBroker;

void QuestModel::Init(Ref<StateMachine> correspondingFsm, std::shared_ptr<IQuestDataStorage> dataStorage,
                      std::shared_ptr<IQuestDefsStorage> defStorage, std::string defId, std::string dataId) {
    _questDefId = std::move(defId);
    _questDataId = std::move(dataId);
    _dataStorage = std::move(dataStorage);
    _defStorage = std::move(defStorage);
    // An existing record is left alone, so a quest resumed from the profile keeps its state and
    // progress.
    if (!_dataStorage->GetQuestData(_questDataId)) {
        auto record = std::make_shared<QuestData>();
        // The record's Id holds the definition id; the data id is the key it is stored under.
        // Mixing them up would lose the link to the definition.
        record->Id = _questDefId;
        record->State = static_cast<std::int32_t>(QuestState::InProgress);
        _dataStorage->UpdateQuestData(_questDataId, record);
    }
    // Created before the subscriptions below, because OnStateChanged uses it without a null check.
    _onChanged = std::make_shared<platform::rx::ReactiveCommand<Ref<QuestModel>>>();
    _correspondingFSM = std::move(correspondingFsm);
    RestoreVariables();

    auto& bus = MessageBroker::Default();
    // The handlers hold this reference and test it before touching the model.
    const Ref<QuestModel> self(this);
    _disposables.push_back(bus.Receive<QuestProcessingFinishedMessage>().Subscribe(
        [self](const QuestProcessingFinishedMessage& m) {
            if (self && m.QuestDataId == self->_questDataId) self->Dispose();
        }));
    _disposables.push_back(bus.Receive<QuestLocalsUpdated>().Subscribe([self](const QuestLocalsUpdated& m) {
        if (self && m.QuestDataId == self->_questDataId) self->OnLocalsUpdated(m.Values);
    }));
    _disposables.push_back(
        bus.Receive<QuestStateChangedAction>().Subscribe([self](const QuestStateChangedAction& m) {
            if (self && m.QuestId == self->_questDataId) self->OnStateChanged();
        }));
}

// Copies back only the variables in ProgressStorage; the record's State field is not written to
// the machine.
void QuestModel::RestoreVariables() {
    const auto record = _dataStorage->GetQuestData(_questDataId);
    if (!record || !_correspondingFSM) return;
    auto& variables = _correspondingFSM->Variables();
    for (const auto& [name, text] : record->ProgressStorage) {
        // A stored variable the machine no longer has is skipped silently, so old records still
        // load after a quest's machine has been changed.
        if (!variables.Has(name)) continue;
        if (!variables.SetFromText(name, text)) {
            platform::Log::Warning("Quest " + _questDataId + ": stored value \"" + text + "\" of " + name +
                                   " does not parse; the machine's value is kept");
        }
    }
}

QuestState QuestModel::State() const {
    if (!_correspondingFSM) {
        // With neither machine nor record, as after DeleteQuest, the quest counts as
        // ReadyToRemove.
        const auto record = _dataStorage ? _dataStorage->GetQuestData(_questDataId) : nullptr;
        return record ? static_cast<QuestState>(record->State) : QuestState::ReadyToRemove;
    }
    const auto* value = _correspondingFSM->Variables().Get(StorageConstants::FSM_QUEST_STATE_NAME);
    // The enum's name is checked as well as its kind, since a value of another enum would
    // otherwise be cast to an unrelated QuestState.
    if (!value || value->Type() != VarType::Enum || !value->EnumType() ||
        value->EnumType()->Name() != StorageConstants::QUEST_STATE_ENUM_NAME) {
        throw std::logic_error("Quest " + _questDataId + ": \"State\" does not hold a QuestState value");
    }
    return static_cast<QuestState>(value->AsEnum());
}

float QuestModel::Progress() const {
    return _correspondingFSM
               ? _correspondingFSM->Variables().GetFloat(StorageConstants::FSM_QUEST_PROGRESS_NAME)
               : 0.0f;
}

// Zero once the machine is gone, so a caller dividing Progress by this must handle zero.
float QuestModel::MaxProgress() const {
    return _correspondingFSM
               ? _correspondingFSM->Variables().GetFloat(StorageConstants::FSM_QUEST_MAX_PROGRESS_NAME)
               : 0.0f;
}

// Looked up on each call rather than copied, so a definition id the storage does not know throws
// here.
std::string QuestModel::Description() const {
    return _defStorage->GetQuestDef(_questDefId).Description;
}

void QuestModel::AddReward() {
    if (State() != QuestState::RewardAvailable) {
        throw std::logic_error("For quest = " + _questDataId + " DefId = " + _questDefId +
                               " :: Reward not available or already taken");
    }
    _correspondingFSM->SendEvent(StorageConstants::FSM_GIVE_REWARD_EVENT);
}

// Returns false where AddReward would throw for the wrong state. State() itself can still throw on
// a badly typed variable.
bool QuestModel::TryAddReward() {
    if (State() != QuestState::RewardAvailable) return false;
    AddReward();
    return true;
}

Ref<platform::GameObject> QuestModel::GetFsmSceneObject() const {
    if (!_correspondingFSM) return {};
    return Ref<platform::GameObject>(&_correspondingFSM->gameObject());
}

std::string QuestModel::GetFsmName() const {
    return _correspondingFSM ? _correspondingFSM->FsmName() : std::string();
}

platform::rx::DisposablePtr QuestModel::Subscribe(std::function<void(const Ref<QuestModel>&)> onNext) {
    if (!_onChanged) throw std::logic_error("QuestModel: Init has not run");
    return _onChanged->Subscribe(std::move(onNext));
}

void QuestModel::OnLocalsUpdated(const std::vector<std::pair<std::string, std::string>>& values) {
    auto record = _dataStorage->GetQuestData(_questDataId);
    if (!record) {
        // The record went with an earlier deletion; the machine's report makes it again.
        record = std::make_shared<QuestData>();
        record->Id = _questDefId;
        record->State = static_cast<std::int32_t>(State());
    }
    // The report replaces the whole set: if A and B were stored and only A is reported, B is gone.
    record->ProgressStorage.Clear();
    for (const auto& [name, text] : values)
        record->ProgressStorage.Set(name, text);
    _dataStorage->UpdateQuestData(_questDataId, record);
}

void QuestModel::OnStateChanged() {
    // The record is edited in place, before subscribers are told, so they find the new state in
    // it. A missing record is not recreated here, and subscribers are still notified.
    if (auto record = _dataStorage->GetQuestData(_questDataId)) {
        record->State = static_cast<std::int32_t>(State());
    }
    _onChanged->Execute(Ref<QuestModel>(this));
}

void QuestModel::DeleteQuest() {
    // Storage is null if Init never ran; there is then no record to remove.
    if (_dataStorage) _dataStorage->UpdateQuestData(_questDataId, nullptr);
    Dispose();
    // A deleted quest is gone for good; its own object would otherwise stay under the parent forever.
    platform::Destroy(Ref<platform::GameObject>(&gameObject()));
}

void QuestModel::Dispose() {
    if (_correspondingFSM) platform::Destroy(Ref<platform::GameObject>(&_correspondingFSM->gameObject()));
    // Clearing the reference switches State() to the record and makes Progress() return zero.
    _correspondingFSM = {};
    // The list is moved out first because Dispose can run inside one of these subscriptions' own
    // handlers; a nested or repeated call then finds an empty list.
    auto disposables = std::move(_disposables);
    _disposables.clear();
    for (auto& d : disposables) {
        if (d) d->Dispose();
    }
    if (_onChanged) _onChanged->Dispose();
}

// Ends the subscriptions when the component is destroyed without Dispose, so the broker keeps no
// handlers for it. The record stays, so the quest can be restored later.
void QuestModel::OnDestroy() {
    auto disposables = std::move(_disposables);
    _disposables.clear();
    for (auto& d : disposables) {
        if (d) d->Dispose();
    }
    if (_onChanged) _onChanged->Dispose();
}

} // namespace rr::game
