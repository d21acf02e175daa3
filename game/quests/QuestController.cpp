/*
 * Runs the quests feature from a scene component: it builds the quest storages and service,
 * replaces the quest set on request and tells state machines when quests change. Awake lists the
 * controller so that Find can return it, and Init must then run once before the generation and
 * lookup methods, which throw otherwise. Two conditions, enough completed levels and the remote
 * switch, together enable the component's state machine. Subscriptions are gathered in one list
 * and disposed on destruction.
 */
#include "game/quests/QuestController.h"

#include "game/IGameManager.h"
#include "game/persistence/GameDataController.h"
#include "game/persistence/SerializationUtils.h"
#include "game/quests/TimeUtils.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/WarningTally.h"
#include "platform/fsm/Fsm.h"
#include "platform/rx/MessageBroker.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace rr::game {

using platform::Ref;

// Shared by all controllers, so it survives the replacement of any one of them.
bool QuestController::WindowOpenedInSession = false;

namespace {

std::vector<Ref<QuestController>>& Controllers() {
    static std::vector<Ref<QuestController>> controllers;
    return controllers;
}

// Gives QuestsActive() something to return by reference when no profile exists; being static, it
// stays valid for the caller.
const platform::rx::ReactiveProperty<bool>& InactiveFlag() {
    static const platform::rx::ReactiveProperty<bool> flag{false};
    return flag;
}

} // namespace

QuestController::QuestController() = default;

void QuestController::Awake() {
    // Only scene objects wake, so templates in Resources are never found.
    auto& list = Controllers();
    // Entries whose object is gone are cleared before adding this one, so the list does not grow
    // as scenes come and go.
    std::erase_if(list, [](const Ref<QuestController>& c) { return !c; });
    list.push_back(Ref<QuestController>(this));
}

QuestController::~QuestController() {
    // Does nothing if OnDestroy has already run, since that empties the list. It covers a
    // controller destroyed without that call.
    for (auto& d : _disposables) {
        if (d) d->Dispose();
    }
    std::erase_if(Controllers(), [this](const Ref<QuestController>& c) { return !c || c.get() == this; });
}

void QuestController::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    // The quoted names are the keys that authored data binds to, so renaming one breaks the link
    // to its field.
    f("fsm", _fsm);
    f("pools", authoredPools_);
}

// The first enabled controller on an active object wins, in the order they woke; an empty
// reference means there is none.
Ref<QuestController> QuestController::Find() {
    for (const auto& c : Controllers()) {
        if (c && c->enabled() && c->gameObject().activeInHierarchy()) return c;
    }
    return {};
}

void QuestController::Init(std::shared_ptr<IUserProfileData> userProfile,
                           std::shared_ptr<IGameDataController> gameDataController) {
    if (QuestService_) throw std::logic_error("Init already called");
    if (!userProfile) throw std::invalid_argument("QuestController::Init: no user profile");
    // Pools already set take precedence over the authored ones. The assignment copies only the
    // pointers, so the pool objects are still shared with the authored asset.
    if (_pools.empty() && authoredPools_) _pools = authoredPools_->pools;
    auto service = std::make_shared<QuestService>(random_);
    if (platform::Application::isEditor()) {
        // Weights changed at run time must never reach the authored pools.
        for (auto& pool : _pools) {
            // Each pool is replaced by its own copy, and this has to happen before the definition
            // storage below receives the list.
            if (pool) pool = std::make_shared<SOQuestDef>(*pool);
        }
    }
    userProfile_ = userProfile;
    gameDataController_ = gameDataController;
    const Ref<platform::Transform> self(&transform());
    _questDefStorage = std::make_shared<QuestDefStorage>(_pools, self);
    _questDataStorage = std::make_shared<QuestDataStorage>(userProfile, gameDataController);
    QuestService_ = service;
    // Must come before the service starts, so that it never meets a record whose definition is
    // missing. It needs the definition storage created above.
    DropUnknownQuests();
    service->Init(_questDataStorage, _questDefStorage, self);

    auto& models = service->Models();
    // Takes any argument type because the five streams below deliver different events, and all
    // lead to the same broadcast.
    const auto changed = [this](const auto&) { OnQuestsChanged(); };
    _disposables.push_back(models.ObserveCountChanged().Subscribe(changed));
    _disposables.push_back(models.ObserveMove().Subscribe(changed));
    _disposables.push_back(models.ObserveRemove().Subscribe(changed));
    _disposables.push_back(models.ObserveReplace().Subscribe(changed));
    _disposables.push_back(models.ObserveReset().Subscribe(changed));

    _disposables.push_back(platform::rx::MessageBroker::Default().Receive<SetQuestWeightMessage>().Subscribe(
        [this](const SetQuestWeightMessage& m) {
            // A failed weight change is logged here, so the exception does not pass out of the
            // subscriber into the message bus.
            try {
                UpdateQuestWeight(m);
            } catch (const std::exception& e) {
                platform::Log::Error(std::string("SetQuestWeightMessage: ") + e.what());
            }
        }));

    // The root is not published yet: the remote settings come from the profile handed in.
    const auto remote = userProfile->RemoteData();
    // Availability depends on both the completed count and the remote start level, so a change in
    // either one recomputes it.
    _disposables.push_back(userProfile->LevelsData()->CompleteLevelsCount().Subscribe(
        [this](std::int32_t) { UpdateAvailability(); }));
    _disposables.push_back(
        remote->QuestsStartLevel().Subscribe([this](std::int32_t) { UpdateAvailability(); }));
    _disposables.push_back(_questsAvailable.Subscribe([this](bool) { TrySwitchMachineOn(); }));
    _disposables.push_back(remote->QuestsActive().Subscribe([this](bool) { TrySwitchMachineOn(); }));
}

void QuestController::UpdateAvailability() {
    const std::int64_t completed = userProfile_->LevelsData()->CompleteLevelsCount().Value();
    const std::int64_t startLevel = userProfile_->RemoteData()->QuestsStartLevel().Value();
    // With a start level of 5, five completed levels give 4 >= 5, false, and six give 5 >= 5,
    // true. The 64-bit values keep the subtraction from overflowing.
    _questsAvailable.SetValue(completed - 1 >= startLevel);
}

// Called when either condition changes, and acts only when both hold. It never switches the
// machine off: if the remote flag later turns false, an enabled machine keeps running.
void QuestController::TrySwitchMachineOn() {
    if (!_questsAvailable.Value() || !userProfile_->RemoteData()->QuestsActive().Value()) return;
    if (_fsm && !_fsm->enabled()) _fsm->SetEnabled(true);
}

void QuestController::DropUnknownQuests() {
    const auto record = userProfile_->QuestData();
    if (!record) return;
    const auto ids = _questDefStorage->GetAllQuestIds();
    const std::unordered_set<std::string> known(ids.begin(), ids.end());
    // Ids are collected first and removed later, because removing inside the loop would change the
    // collection being walked.
    std::vector<std::pair<std::string, std::string>> unknown;
    for (const auto& [dataId, quest] : record->Quests())
        if (quest && !known.contains(quest->Id)) unknown.emplace_back(dataId, quest->Id);
    if (unknown.empty()) return;

    const std::string key(GameDataController::QuestData);
    // The whole record is serialized before anything is removed, so the copy kept aside still
    // contains the dropped quests.
    const std::string backup =
        gameDataController_ ? gameDataController_->KeepAside(key, SerializationUtils::Serialize(*record))
                            : std::string("nowhere: no data controller");
    platform::WarningTally tally;
    for (const auto& [dataId, defId] : unknown) {
        tally.Add("unknown quest",
                  "Quest \"" + dataId + "\" is of the quest \"" + defId +
                      "\", which the content no longer has; dropped, the record is kept under \"" + backup +
                      "\"");
        record->Quests().Remove(dataId);
    }
}

void QuestController::RequireInit(const char* what) const {
    if (!QuestService_) throw std::logic_error(std::string(what));
}

void QuestController::RegenerateQuests() {
    RequireInit("QuestController not initialized!");
    auto& models = QuestService_->Models();
    // A copy of the list, since deleting a quest may change the collection while the loop runs.
    const std::vector<Ref<QuestModel>> live = models.Items();
    for (const auto& model : live) {
        if (model) model->DeleteQuest();
    }
    models.Clear();
    // One quest is drawn from each non-null pool, so three pools give three new quests.
    for (const auto& pool : _pools) {
        if (!pool) continue;
        QuestService_->GenerateNewQuest(pool->GetRandomQuestId(QuestService_->RandomSource()));
    }
    // The time is set before the save, so the new quests and their generation time are stored
    // together.
    userProfile_->QuestData()->LastGenerationTime().SetValue(TimeUtils::GetEpoch());
    if (gameDataController_) gameDataController_->SaveCommand().Execute();
    OnQuestsChanged();
}

Ref<QuestModel> QuestController::GenerateNewQuest() {
    RequireInit("QuestController not initialized!");
    return QuestService_->GenerateNewQuest();
}

std::vector<std::string> QuestController::GetAllQuestDefIds() {
    RequireInit("QuestController not initialized!");
    return _questDefStorage->GetAllQuestIds();
}

const QuestDef& QuestController::GetQuestDef(const std::string& defId) {
    RequireInit("QuestController not initialized!");
    return _questDefStorage->GetQuestDef(defId);
}

std::string QuestController::GetPoolId(const std::string& defId) {
    RequireInit("QuestController not initialized!");
    return _questDefStorage->GetPoolId(defId);
}

void QuestController::UpdateQuestWeight(const SetQuestWeightMessage& message) {
    RequireInit("QuestController not initialized!");
    _questDefStorage->UpdateQuestWeight(message.QuestId, message.NewWeight);
}

const platform::rx::IReadOnlyReactiveProperty<bool>& QuestController::QuestsActive() const {
    // The running game's profile is preferred, then the one given to Init, and finally a constant
    // false. This makes the call valid even before Init.
    if (const auto manager = IGameManager::Instance()) {
        if (const auto profile = manager->UserProfile()) return profile->RemoteData()->QuestsActive();
    }
    if (userProfile_) return userProfile_->RemoteData()->QuestsActive();
    return InactiveFlag();
}

void QuestController::OnQuestsChanged() {
    platform::Log::Info("Quest changed");
    // Sent to state machines by event name; it carries no details, so receivers must read the
    // quests again.
    platform::fsm::Broadcast(QuestsChangedEventName);
}

void QuestController::OnDestroy() {
    // The list is moved out first, so a disposal that reaches back into this controller finds it
    // empty and nothing is disposed twice.
    auto disposables = std::move(_disposables);
    _disposables.clear();
    for (auto& d : disposables) {
        if (d) d->Dispose();
    }
}

} // namespace rr::game
