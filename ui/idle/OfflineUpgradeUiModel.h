/*
 * Carries the state of the idle upgrade screen between the controller that fills it and the views
 * that show it. Views work through the two interfaces, where the properties are read-only and the
 * commands can be run. The concrete classes expose the writable properties behind those getters,
 * and the controller sets them directly. Apart from the shared cost collection, a getter returns a
 * reference to the member itself, so the model must outlive its use.
 */
#pragma once

#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/garage/UpgradeItemUiModel.h"
#include "ui/resources/IResourceUiModel.h"

#include <cstdint>
#include <memory>

namespace rr::ui {

// The waiting offline reward and its two buttons.
class IOfflineRewardInfoUiModel {
public:
    virtual ~IOfflineRewardInfoUiModel() = default;
    virtual platform::rx::ReactiveCommand<>& GetReward() = 0;
    virtual platform::rx::ReactiveCommand<>& DoubleReward() = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IResourceUiModel>>& Reward() const = 0;
};

class OfflineRewardInfoUiModel final : public IOfflineRewardInfoUiModel {
public:
    platform::rx::ReactiveCommand<> getReward;
    platform::rx::ReactiveCommand<> doubleReward;
    // May be null; UpdateRewardInfo and the reward view both test for it.
    platform::rx::ReactiveProperty<std::shared_ptr<IResourceUiModel>> reward;

    platform::rx::ReactiveCommand<>& GetReward() override { return getReward; }
    platform::rx::ReactiveCommand<>& DoubleReward() override { return doubleReward; }
    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IResourceUiModel>>& Reward() const override {
        return reward;
    }
};

// The idle upgrade: its level, force, the next level's cost and the reward block.
class IOfflineUpgradeUiModel {
public:
    virtual ~IOfflineUpgradeUiModel() = default;
    virtual std::shared_ptr<ResourceUiModels> UpgradeCost() const = 0;
    // The next level is affordable.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeActive() const = 0;
    // An offline reward is waiting.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsInfoActive() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Force() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IOfflineRewardInfoUiModel>>& RewardInfo() const = 0;
    virtual platform::rx::ReactiveCommand<>& Upgrade() = 0;
};

class OfflineUpgradeUiModel final : public IOfflineUpgradeUiModel {
public:
    // Made with the model and dereferenced untested by the controller, so it must not be reset to
    // null.
    std::shared_ptr<ResourceUiModelCollection> upgradeCost = std::make_shared<ResourceUiModelCollection>();
    // False until the first refresh, so an upgrade press before that would count as not
    // affordable.
    platform::rx::ReactiveProperty<bool> isActive{false};
    platform::rx::ReactiveProperty<std::int32_t> level{0};
    platform::rx::ReactiveProperty<std::int32_t> force{0};
    platform::rx::ReactiveProperty<bool> isRewardInfoActive{false};
    platform::rx::ReactiveCommand<> upgrade;
    // OfflineRewardUiController takes the reward model as a separate argument and does not fill
    // this; the same object has to be set here for the screen to show its reward.
    platform::rx::ReactiveProperty<std::shared_ptr<IOfflineRewardInfoUiModel>> rewardInfo;

    std::shared_ptr<ResourceUiModels> UpgradeCost() const override { return upgradeCost; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeActive() const override { return isActive; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsInfoActive() const override { return isRewardInfoActive; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const override { return level; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Force() const override { return force; }
    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IOfflineRewardInfoUiModel>>& RewardInfo() const override {
        return rewardInfo;
    }
    platform::rx::ReactiveCommand<>& Upgrade() override { return upgrade; }
};

} // namespace rr::ui
