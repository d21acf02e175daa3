/*
 * Holds the observable state of one upgrade line and of the button inside it. Views receive the
 * two interfaces, which expose read-only properties plus the Upgrade() command, while the panel
 * controller writes the public fields of the concrete classes. A refresh overwrites the fields of
 * an existing line, and the views follow through their subscriptions. A press travels the other
 * way, from the view through Upgrade() to whoever subscribed to apply.
 */
#pragma once

#include "framework/views/IObservableUpdateNotification.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "game/vehicles/VehicleState.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Sprite.h"
#include "ui/resources/IResourceUiModel.h"
#include "ui/resources/ResourcesUiView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rr::ui {

using ResourceUiModelCollection = platform::rx::ReactiveCollection<std::shared_ptr<IResourceUiModel>>;

// The upgrade button of one part line: its look follows the status, its cost is the next step's.
class IUpgradeStatusUiModel : public framework::IObservableUpdateNotification {
public:
    // Price of the next step; left empty at the last level, where there is nothing more to buy.
    virtual std::shared_ptr<ResourceUiModels> Cost() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<game::UpgradeStatus>& UpgradeStatus() const = 0;
    // Executing it only signals the press; the panel controller's subscription checks the status
    // and does the work.
    virtual platform::rx::ReactiveCommand<>& Upgrade() = 0;
};

// One part line of the upgrade panel.
class IUpgradeUiModel : public framework::IObservableUpdateNotification {
public:
    // Must not be null: the line view dereferences it without a check.
    virtual std::shared_ptr<IUpgradeStatusUiModel> UpgradeValue() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const = 0;
    // The level text.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& Description() const = 0;
    // 0-based.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const = 0;
    // The last filled segment of the step bar; -1 for none.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeStep() const = 0;
    // The steps of the current level; 0 at the last level.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradesCount() const = 0;
    // The number of levels, not the highest index: with 5 levels, Level() ends at 4.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& MaxLevel() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<platform::Sprite>>& Icon() const = 0;
    // Identifies the part; the panel controller finds a line again by this value.
    virtual const platform::rx::IReadOnlyReactiveProperty<game::VehicleItemType>& Type() const = 0;
};

// The writable side of the button. The panel controller sets status and cost on each refresh and
// subscribes to apply, while the button view sees only the interface.
class UpgradeCommandUiModel final : public IUpgradeStatusUiModel {
public:
    UpgradeCommandUiModel();
    ~UpgradeCommandUiModel() override;
    // Not copyable, because the subscriptions made in the constructor refer to this object's own
    // update subject.
    UpgradeCommandUiModel(const UpgradeCommandUiModel&) = delete;
    UpgradeCommandUiModel& operator=(const UpgradeCommandUiModel&) = delete;

    platform::rx::ReactiveCommand<> apply;
    // Starts locked, so no step is on offer before the first refresh has set the real status.
    platform::rx::ReactiveProperty<game::UpgradeStatus> status{game::UpgradeStatus::UpgradeLocked};
    // Entries come from a pool, so empty the list through ClearCost; a bare Clear would skip their
    // despawn.
    std::shared_ptr<ResourceUiModelCollection> cost = std::make_shared<ResourceUiModelCollection>();
    platform::rx::ReactiveProperty<std::shared_ptr<platform::Sprite>> icon;
    platform::rx::ReactiveProperty<std::string> title;
    // Raised on changes of icon, title and the cost list. Refilling a cost of two resources raises
    // it once for each added entry.
    platform::rx::Subject<platform::rx::Unit> update;

    std::shared_ptr<ResourceUiModels> Cost() const override { return cost; }
    const platform::rx::IReadOnlyReactiveProperty<game::UpgradeStatus>& UpgradeStatus() const override {
        return status;
    }
    platform::rx::ReactiveCommand<>& Upgrade() override { return apply; }
    const platform::rx::IObservable<platform::rx::Unit>& Update() const override { return update; }

    // Every cost entry back to its pool, then the list emptied.
    void ClearCost();

private:
    // Declared after the observed properties and update, so it is also destroyed before them.
    platform::rx::CompositeDisposable subscriptions_;
};

// The writable side of a part line. It is reused when the panel moves to another vehicle, so a
// refresh has to overwrite whatever the previous vehicle left in it.
class UpgradeItemUiModel final : public IUpgradeUiModel {
public:
    UpgradeItemUiModel();
    ~UpgradeItemUiModel() override;
    UpgradeItemUiModel(const UpgradeItemUiModel&) = delete;
    UpgradeItemUiModel& operator=(const UpgradeItemUiModel&) = delete;

    // Created with the line and kept for its lifetime, so the button view can stay subscribed
    // across refreshes.
    std::shared_ptr<UpgradeCommandUiModel> upgradeCommand = std::make_shared<UpgradeCommandUiModel>();
    platform::rx::ReactiveProperty<std::string> title;
    platform::rx::ReactiveProperty<std::string> description;
    platform::rx::ReactiveProperty<std::int32_t> level{0};
    // An index, not a count: 0 means one filled segment, which is why the empty bar is -1.
    platform::rx::ReactiveProperty<std::int32_t> progress{-1};
    // Segments to draw for the current level; the line view draws one full segment at the maximum,
    // although this is 0 there.
    platform::rx::ReactiveProperty<std::int32_t> maxProgress{0};
    platform::rx::ReactiveProperty<std::int32_t> maxLevel{0};
    platform::rx::ReactiveProperty<std::shared_ptr<platform::Sprite>> icon;
    platform::rx::ReactiveProperty<game::VehicleItemType> type{game::VehicleItemType::Engine};
    // Raised on changes of title, level, icon and progress; the other fields change silently.
    platform::rx::Subject<platform::rx::Unit> update;

    std::shared_ptr<IUpgradeStatusUiModel> UpgradeValue() const override { return upgradeCommand; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const override { return title; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& Description() const override { return description; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const override { return level; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeStep() const override { return progress; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradesCount() const override {
        return maxProgress;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& MaxLevel() const override { return maxLevel; }
    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<platform::Sprite>>& Icon() const override {
        return icon;
    }
    const platform::rx::IReadOnlyReactiveProperty<game::VehicleItemType>& Type() const override { return type; }
    const platform::rx::IObservable<platform::rx::Unit>& Update() const override { return update; }

    // Fills one more segment at once, up to the step count.
    void ActivateProgress();
    // Six lines for logs.
    std::string ToString() const;

private:
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::ui
