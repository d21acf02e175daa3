/*
 * Shows a part line's upgrade button in the look that matches its status and turns clicks into the
 * model's command. OnInitialize subscribes to the status, and OnUpdateView reads the current
 * status again whenever the view is redrawn. The view decides nothing about buying: a press only
 * executes Upgrade() on the model.
 */
#include "ui/garage/UpgradeButtonUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

using game::UpgradeStatus;

void UpgradeButtonUiView::OnInitialize(const std::shared_ptr<IUpgradeStatusUiModel>& model) {
    if (!model) return;
    using framework::RxLifetimeExtension;
    RxLifetimeExtension::AddTo(model->UpgradeStatus().Subscribe([this](UpgradeStatus) { UpdateView(); }),
                               LifeTime());
    // A weak pointer keeps the click handlers from holding the model alive; a press after the
    // model is gone does nothing.
    std::weak_ptr<IUpgradeStatusUiModel> weak = model;
    const auto press = [weak] {
        if (auto target = weak.lock()) target->Upgrade().Execute();
    };
    // buttonUpgradeOff gets no handler, so pressing it has no effect.
    for (const auto& button : {buttonUpgradeOn, adsUpgradeButton})
        if (button) RxLifetimeExtension::AddTo(button->OnClickAsObservable().Subscribe(press), LifeTime());
    if (resourcesView) resourcesView->Initialize(model->Cost());
}

framework::Routine UpgradeButtonUiView::OnUpdateView() {
    const UpgradeStatus status = ModelValue()->UpgradeStatus().Value();
    const auto show = [](const platform::Ref<platform::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    };
    // The on and off buttons are complements: for UpgradeLocked the off button and fieldUpgrade
    // show, for UpgradeMax the off button and fielsMaximum.
    if (buttonUpgradeOn) buttonUpgradeOn->gameObject().SetActive(status == UpgradeStatus::UpgradeAvailable);
    if (buttonUpgradeOff) buttonUpgradeOff->gameObject().SetActive(status != UpgradeStatus::UpgradeAvailable);
    show(fieldUpgrade, status == UpgradeStatus::UpgradeLocked || status == UpgradeStatus::UpgradeAvailable);
    show(fielsProcess, status == UpgradeStatus::UpgradeProgress);
    show(fielsMaximum, status == UpgradeStatus::UpgradeMax);
    show(adsUpgrade, status == UpgradeStatus::UpgradeAds);
    co_return;
}

// Each key repeats its member's exact spelling, "fielsProcess" and "fielsMaximum" included.
void UpgradeButtonUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("resourcesView", resourcesView);
    f("buttonUpgradeOn", buttonUpgradeOn);
    f("fieldUpgrade", fieldUpgrade);
    f("fielsProcess", fielsProcess);
    f("fielsMaximum", fielsMaximum);
    f("adsUpgrade", adsUpgrade);
    f("buttonUpgradeOff", buttonUpgradeOff);
    f("adsUpgradeButton", adsUpgradeButton);
}

} // namespace rr::ui
