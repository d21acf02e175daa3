/*
 * Binds the garage window's two child views to their models and turns arrow clicks into the screen
 * model's commands; the paging itself happens in whoever subscribes.
 */
#include "ui/garage/VehicleUpgradeScreenUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

void VehicleUpgradeScreenUiView::OnInitialize(const std::shared_ptr<IVehicleUpgradeScreenModel>& model) {
    if (!model) return;
    using framework::RxLifetimeExtension;
    // Children are bound here because they take their models from the screen model, not by
    // themselves.
    if (vehicleShop) vehicleShop->Initialize(model->ShopModel());
    if (upgradePanelView) upgradePanelView->Initialize(model->UpgradesModel());
    // Clicks arriving after the screen model is gone are ignored.
    std::weak_ptr<IVehicleUpgradeScreenModel> weak = model;
    if (next) {
        RxLifetimeExtension::AddTo(next->OnClickAsObservable().Subscribe([weak] {
            if (auto screen = weak.lock()) screen->Next().Execute();
        }),
                                   LifeTime());
    }
    if (previous) {
        RxLifetimeExtension::AddTo(previous->OnClickAsObservable().Subscribe([weak] {
            if (auto screen = weak.lock()) screen->Previous().Execute();
        }),
                                   LifeTime());
    }
}

} // namespace rr::ui
