/*
 * Forwards clicks to the model's command and redraws the title when the active flag notifies; the
 * resource views are bound once, at initialization.
 */
#include "ui/garage/UpgradeSourceUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"

namespace rr::ui {

void UpgradeSourceUiView::OnInitialize(const std::shared_ptr<IUpgradeSourceUiModel>& model) {
    if (!model) return;
    using framework::RxLifetimeExtension;
    // The click callback holds no ownership, so a click after the model is gone does nothing.
    std::weak_ptr<IUpgradeSourceUiModel> weak = model;
    if (UpgradeButton) {
        RxLifetimeExtension::AddTo(UpgradeButton->OnClickAsObservable().Subscribe([weak] {
            if (auto target = weak.lock()) target->Upgrade().Execute();
        }),
                                   LifeTime());
    }
    // The flag's value is ignored; the update reads the title itself.
    RxLifetimeExtension::AddTo(model->IsActive().Subscribe([this](bool) { UpdateView(); }), LifeTime());
    if (resourceViews) resourceViews->Initialize(model->Resources());
}

framework::Routine UpgradeSourceUiView::OnUpdateView() {
    framework::UiValueExtensions::SetValue(title, ModelValue()->Title().Value(), framework::StringComparison::Ordinal);
    co_return;
}

} // namespace rr::ui
