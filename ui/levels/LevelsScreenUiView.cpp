/*
 * Paints the play screen from its model and sends taps on the play button back to that model.
 * OnInitialize ties the model's ValueChanged to a view update and the button's clicks to
 * PlayCommand. OnUpdateView then rewrites each widget from the model's current values, so it does
 * not need to know which value changed. Widgets left unset in the scene are skipped.
 */
#include "ui/levels/LevelsScreenUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

using framework::RxLifetimeExtension;

void LevelsScreenUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("progressTemplate", progressTemplate);
    f("Title", Title);
    f("Description", Description);
    f("LevelName", LevelName);
    f("Progress", Progress);
    f("PlayButton", PlayButton);
    f("ButtonScaleAnimator", ButtonScaleAnimator);
    f("Locked", Locked);
}

void LevelsScreenUiView::OnInitialize(const std::shared_ptr<LevelsScreenUiModel>& model) {
    UiView::OnInitialize(model);
    if (!model) return;
    // The handler captures a raw `this`, so the subscription has to end with the view's lifetime.
    RxLifetimeExtension::AddTo(model->ValueChanged.Subscribe([this] { UpdateView(); }), LifeTime());
    if (PlayButton) {
        // The handler owns a share of the model, so the model exists for as long as the click
        // subscription does.
        RxLifetimeExtension::AddTo(PlayButton->OnClickAsObservable().Subscribe([model] { model->PlayCommand.Execute(); }),
                                   LifeTime());
    }
}

framework::Routine LevelsScreenUiView::OnUpdateView() {
    using framework::StringComparison;
    using framework::UiValueExtensions;
    const auto& model = *ModelValue();
    if (Title) Title->SetText(model.ChapterTitle.Value());
    if (Description) Description->SetText(model.Description.Value());
    const bool locked = model.IsLocked.Value();
    if (Locked) Locked->SetEnabled(locked);
    if (PlayButton) PlayButton->SetInteractable(!locked);
    if (ButtonScaleAnimator) ButtonScaleAnimator->SetEnabled(!locked);
    // With 4 completed levels the first argument is 5, so the default template gives "LEVEL:5".
    if (Progress)
        Progress->SetText(UiTextFormat::Format(progressTemplate, model.CompleteLevels.Value() + 1,
                                               model.TotalLevels.Value()));
    UiValueExtensions::SetValue(LevelName, model.LevelTitle.Value(), StringComparison::OrdinalIgnoreCase);
    co_return;
}

} // namespace rr::ui
