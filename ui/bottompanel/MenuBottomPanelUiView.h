/*
 * Declares the bottom panel's view over a shared IMenuBottomPanelUiModel. The badge and the three
 * buttons are references visited by DeclareFields(), while the map that pairs a menu state with
 * its button is not.
 */
#pragma once

#include "framework/views/UiView.h"
#include "ui/bottompanel/MenuBottomPanelUiModel.h"
#include "ui/bottompanel/MenuDownButton.h"
#include "ui/bottompanel/NotifyUIView.h"

#include <map>
#include <memory>

namespace rr::ui {

// The menu's window buttons (game, vehicle, shop) and the upgrade badge. A button missing from the
// scene is skipped.
class MenuBottomPanelUiView final : public framework::UiView<std::shared_ptr<IMenuBottomPanelUiModel>> {
    RR_COMPONENT(MenuBottomPanelUiView)

public:
    platform::Ref<NotifyUIView> notificationUiView;
    platform::Ref<MenuDownButton> buttonVehicle;
    platform::Ref<MenuDownButton> buttonGame;
    platform::Ref<MenuDownButton> buttonShop;
    // Holds at most one button per state. DeclareFields() does not visit it, so it has to be
    // filled in code, unlike the references above.
    std::map<MainMenuState, platform::Ref<MenuDownButton>> menuDownButtons;

    void ToMenu();
    void ToVehicleShop();

    void DeclareFields(platform::FieldVisitor& f) override {
        // Visits the base class's fields too; without this call they would be left out.
        UiView::DeclareFields(f);
        f("notificationUiView", notificationUiView);
        f("buttonVehicle", buttonVehicle);
        f("buttonGame", buttonGame);
        f("buttonShop", buttonShop);
    }

protected:
    void OnInitialize(const std::shared_ptr<IMenuBottomPanelUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
