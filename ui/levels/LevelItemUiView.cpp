/*
 * Redraws a list item from its model whenever the scale changes, and blanks the text on release so
 * that a reused view doesn't show the old name.
 */
#include "ui/levels/LevelItemUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

void LevelItemUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("canvasGroup", canvasGroup);
    f("targetTransform", targetTransform);
    f("text", text);
    f("image", image);
}

void LevelItemUiView::OnInitialize(const std::shared_ptr<LevelItemUiModel>& model) {
    UiView::OnInitialize(model);
    // A null model is accepted and gets no subscription.
    if (!model) return;
    framework::RxLifetimeExtension::AddTo(model->scale.Subscribe([this](float) { UpdateView(); }), LifeTime());
}

void LevelItemUiView::OnRelease() {
    UiView::OnRelease();
    if (text) text->SetText("");
}

framework::Routine LevelItemUiView::OnUpdateView() {
    const auto& model = *ModelValue();
    const float scale = model.scale.Value();
    // One value drives both effects: 0.5 gives half opacity and half width and height.
    if (canvasGroup) canvasGroup->alpha = scale;
    if (targetTransform) targetTransform->SetLocalScale({scale, scale, 1.0f});
    if (text) text->SetText(model.name.Value());
    co_return;
}

} // namespace rr::ui
