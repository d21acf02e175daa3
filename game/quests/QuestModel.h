#pragma once

#include "game/quests/IQuestModel.h"
#include "game/quests/IQuestStorages.h"
#include "platform/core/Behaviour.h"
#include "platform/fsm/StateMachine.h"
#include "platform/rx/ReactiveCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::game {

// One live quest, bound to its own copy of an authored quest machine. The machine keeps the state,
// progress and locals; the model reads them, mirrors them into the quest's record when the machine
// reports, and restores them into a new machine at start-up.
class QuestModel final : public platform::Behaviour, public IQuestModel {
    RR_COMPONENT(QuestModel)

public:
    void Init(platform::Ref<platform::fsm::StateMachine> correspondingFsm,
              std::shared_ptr<IQuestDataStorage> dataStorage, std::shared_ptr<IQuestDefsStorage> defStorage,
              std::string defId, std::string dataId);

    // After the machine is gone these read the record's state and no progress.
    QuestState State() const override;
    float Progress() const override;
    float MaxProgress() const override;
    const std::string& QuestDefId() const override { return _questDefId; }
    const std::string& QuestDataId() const override { return _questDataId; }
    std::string Description() const;
    std::string GetDescription() const { return Description(); }

    // Sends "AddReward" to the machine while the state is RewardAvailable; std::logic_error otherwise.
    void AddReward();
    bool TryAddReward();

    platform::Ref<platform::GameObject> GetFsmSceneObject() const;
    std::string GetFsmName() const;
    const platform::Ref<platform::fsm::StateMachine>& CorrespondingFsm() const { return _correspondingFSM; }

    // Emits the model whenever its machine reports a state change; completes on disposal.
    platform::rx::DisposablePtr Subscribe(std::function<void(const platform::Ref<QuestModel>&)> onNext);

    // Removes the record, then disposes the model; the model's own object goes too.
    void DeleteQuest() override;
    // Destroys the machine's object and ends every subscription.
    void Dispose() override;

protected:
    void OnDestroy() override;

private:
    void RestoreVariables();
    void OnLocalsUpdated(const std::vector<std::pair<std::string, std::string>>& values);
    void OnStateChanged();

    std::shared_ptr<IQuestDataStorage> _dataStorage;
    std::shared_ptr<IQuestDefsStorage> _defStorage;
    std::shared_ptr<platform::rx::ReactiveCommand<platform::Ref<QuestModel>>> _onChanged;
    std::string _questDefId;
    std::string _questDataId;
    platform::Ref<platform::fsm::StateMachine> _correspondingFSM;
    std::vector<platform::rx::DisposablePtr> _disposables;
};

} // namespace rr::game
