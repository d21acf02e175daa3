/*
 * Declares the window's root view, which owns no display logic: it passes child models down and
 * sends arrow presses out. The references are filled through DeclareFields, and an empty one just
 * drops that part of the window.
 */
#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "ui/garage/UpgradePanelView.h"
#include "ui/garage/UpgradesScreenUiModel.h"
#include "ui/garage/VehicleShopUiView.h"

#include <memory>

namespace rr::ui {

// The garage window: binds the card and the part panel, and its arrows page the vehicles.
class VehicleUpgradeScreenUiView final : public framework::UiView<std::shared_ptr<IVehicleUpgradeScreenModel>> {
    RR_COMPONENT(VehicleUpgradeScreenUiView)

public:
    platform::Ref<VehicleShopUiView> vehicleShop;
    platform::Ref<UpgradePanelView> upgradePanelView;
    platform::Ref<platform::Button> previous;
    platform::Ref<platform::Button> next;

    // The base class declares its fields first, then this view adds its own.
    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("vehicleShop", vehicleShop);
        f("upgradePanelView", upgradePanelView);
        f("previous", previous);
        f("next", next);
    }

protected:
    // With a null model neither the children nor the arrows are bound.
    void OnInitialize(const std::shared_ptr<IVehicleUpgradeScreenModel>& model) override;
};

} // namespace rr::ui
