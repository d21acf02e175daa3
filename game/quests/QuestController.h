#pragma once

#include "game/persistence/IGameDataController.h"
#include "game/profile/UserProfileModel.h"
#include "game/quests/IQuestController.h"
#include "game/quests/QuestDataStorage.h"
#include "game/quests/QuestDefStorage.h"
#include "game/quests/QuestPools.h"
#include "game/quests/QuestService.h"
#include "game/quests/SOQuestDef.h"
#include "game/quests/SetQuestWeightMessage.h"
#include "platform/core/Behaviour.h"
#include "platform/fsm/StateMachine.h"
#include "platform/math/Random.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::game {

// The game's side of quests: hands the service the definitions and the profile's quest records,
// decides when quests are available, switches the authored quests machine on once, regenerates the
// live quests and announces every change of that set to all machines.
//
// In a template: {"type": "QuestController", "fields": {"fsm": {"ref": "..."}, "pools": "Quests/Pools"}};
// pools set by code before Init take the place of the authored ones, and so does the draw source.
class QuestController final : public platform::Behaviour, public IQuestController {
    RR_COMPONENT(QuestController)

public:
    static constexpr const char* QuestsChangedEventName = "Quests/QuestsChanged";

    QuestController();
    ~QuestController() override;

    void DeclareFields(platform::FieldVisitor& f) override;

    void SetPools(std::vector<std::shared_ptr<SOQuestDef>> pools) { _pools = std::move(pools); }
    const std::vector<std::shared_ptr<SOQuestDef>>& Pools() const { return _pools; }
    // The source of every weighted draw; null means the process-wide one.
    void SetRandom(std::shared_ptr<platform::Random> random) { random_ = std::move(random); }
    void SetFsm(platform::Ref<platform::fsm::StateMachine> fsm) { _fsm = std::move(fsm); }

    // Once; std::logic_error "Init already called" on the second call.
    void Init(std::shared_ptr<IUserProfileData> userProfile,
              std::shared_ptr<IGameDataController> gameDataController);

    void RegenerateQuests() override;
    platform::Ref<QuestModel> GenerateNewQuest();
    std::vector<std::string> GetAllQuestDefIds();
    const QuestDef& GetQuestDef(const std::string& defId);
    std::string GetPoolId(const std::string& defId);
    void UpdateQuestWeight(const SetQuestWeightMessage& message);

    const platform::rx::IReadOnlyReactiveProperty<bool>& QuestsActive() const override;
    const platform::rx::IReadOnlyReactiveProperty<bool>& QuestsAvailable() const { return _questsAvailable; }
    bool IsQuestsActive() const { return QuestsActive().Value(); }
    bool IsQuestsAvailable() const { return _questsAvailable.Value(); }

    const std::shared_ptr<QuestService>& GetQuestService() const { return QuestService_; }

    static bool WindowOpenedInSession;
    // The first active controller, or empty.
    static platform::Ref<QuestController> Find();

    void OnQuestsChanged();
    void StartRegenerationTimer() {}
    void StartQuestReweight() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateAvailability();
    // Saved quests whose definition the content no longer has cannot be built: they are dropped
    // (logged), the record's original text kept aside first.
    void DropUnknownQuests();
    void TrySwitchMachineOn();
    void RequireInit(const char* what) const;

    platform::Ref<platform::fsm::StateMachine> _fsm;
    std::shared_ptr<QuestPools> authoredPools_;
    std::vector<std::shared_ptr<SOQuestDef>> _pools;
    std::shared_ptr<platform::Random> random_;
    std::shared_ptr<QuestService> QuestService_;
    std::shared_ptr<QuestDefStorage> _questDefStorage;
    std::shared_ptr<QuestDataStorage> _questDataStorage;
    std::shared_ptr<IUserProfileData> userProfile_;
    std::shared_ptr<IGameDataController> gameDataController_;
    std::vector<platform::rx::DisposablePtr> _disposables;
    platform::rx::ReactiveProperty<bool> _questsAvailable{false};
};

} // namespace rr::game
