/*
 * Groups what the garage window needs into one model: two child models and two paging commands.
 * The window's view hands each child model to its own child view and executes the commands, while
 * a binder subscribes to them and moves the vehicle selector.
 */
#pragma once

#include "platform/rx/ReactiveCommand.h"
#include "ui/garage/UpgradesUiModel.h"
#include "ui/garage/VehicleShopUiModel.h"

#include <memory>

namespace rr::ui {

// The garage window: the vehicle card above the part panel, and the arrows that page vehicles.
class IVehicleUpgradeScreenModel {
public:
    virtual ~IVehicleUpgradeScreenModel() = default;
    virtual std::shared_ptr<IVehicleShopUiModel> ShopModel() const = 0;
    virtual std::shared_ptr<IUpgradesUiModel> UpgradesModel() const = 0;
    virtual platform::rx::ReactiveCommand<>& Next() = 0;
    virtual platform::rx::ReactiveCommand<>& Previous() = 0;
};

class UpgradesScreenUiModel final : public IVehicleUpgradeScreenModel {
public:
    platform::rx::ReactiveCommand<> next;
    platform::rx::ReactiveCommand<> previous;
    // Created with the screen and held by concrete type so that writers reach the mutable fields;
    // ShopModel() shares the same object as a read interface.
    std::shared_ptr<VehicleShopUiModel> shopModel = std::make_shared<VehicleShopUiModel>();
    std::shared_ptr<UpgradesUiModel> upgradePanel = std::make_shared<UpgradesUiModel>();

    std::shared_ptr<IVehicleShopUiModel> ShopModel() const override { return shopModel; }
    std::shared_ptr<IUpgradesUiModel> UpgradesModel() const override { return upgradePanel; }
    platform::rx::ReactiveCommand<>& Next() override { return next; }
    platform::rx::ReactiveCommand<>& Previous() override { return previous; }
};

} // namespace rr::ui
