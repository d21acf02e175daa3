/*
 * Prepares the volume sliders on start and forwards clicks on the close button to the model's
 * Close command, for as long as the view's lifetime lasts.
 */
#include "ui/settings/SettingsScreenUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

void SettingsScreenUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("sliders", sliders);
    f("close", close);
}

void SettingsScreenUiView::Start() {
    // A slider may already have run its own Start; Initialize then returns at once.
    for (const auto& slider : sliders)
        if (auto* s = slider.get()) s->Initialize();
}

void SettingsScreenUiView::OnInitialize(const std::shared_ptr<ISettingsUiModel>& model) {
    UiView::OnInitialize(model);
    if (!model || !close) return;
    framework::RxLifetimeExtension::AddTo(close->OnClickAsObservable().Subscribe([model] { model->Close().Execute(); }),
                                          LifeTime());
}

} // namespace rr::ui
