/*
 * Binds the bar to its model: a change to any of the three values asks for a redraw, and the
 * redraw reads all of them afresh, so it doesn't matter which one changed.
 */
#include "ui/level/ProgressUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"

namespace rr::ui {

using framework::RxLifetimeExtension;

void ProgressUiView::OnInitialize(const ProgressionUiModelPtr& model) {
    if (!model) return;
    // The callbacks capture `this`, so each subscription is tied to the view's lifetime.
    RxLifetimeExtension::AddTo(model->Progress.Subscribe([this](float) { UpdateView(); }), LifeTime());
    RxLifetimeExtension::AddTo(model->EndTitle.Subscribe([this](const std::string&) { UpdateView(); }), LifeTime());
    RxLifetimeExtension::AddTo(model->StartTitle.Subscribe([this](const std::string&) { UpdateView(); }), LifeTime());
}

framework::Routine ProgressUiView::OnUpdateView() {
    if (const auto& model = ModelValue()) {
        framework::UiValueExtensions::SetValue(startTitleText, model->StartTitle.Value(), framework::StringComparison::Ordinal);
        framework::UiValueExtensions::SetValue(finishTitleText, model->EndTitle.Value(), framework::StringComparison::Ordinal);
        if (auto* line = progressLine.get()) line->SetFillAmount(model->Progress.Value());
    }
    // Makes the function a coroutine, as its return type needs, though it never suspends.
    co_return;
}

} // namespace rr::ui
