/*
 * Draws one part line and keeps its step bar in line with the model. Changes of the button's
 * content, the step or the level ask for a redraw, which reads all values afresh from the model.
 * The button is a view of its own, initialized here with the line's button model. Bar segments are
 * spawned on demand and hidden when not needed, so the list grows to the longest bar shown.
 */
#include "ui/garage/UpgradeItemUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/pools/ObjectPool.h"
#include "framework/views/UiValueExtensions.h"

namespace rr::ui {

using framework::UiValueExtensions;

void UpgradeItemUiView::OnInitialize(const std::shared_ptr<IUpgradeUiModel>& model) {
    // The template only serves as the source for spawned segments, so it is hidden even when there
    // is no model.
    if (partUiViewTemplate) partUiViewTemplate->gameObject().SetActive(false);
    if (!model) return;
    using framework::RxLifetimeExtension;
    if (upgradeButton) upgradeButton->Initialize(model->UpgradeValue());
    const auto redraw = [this] { UpdateView(); };
    RxLifetimeExtension::AddTo(model->UpgradeValue()->Update().Subscribe(redraw), LifeTime());
    RxLifetimeExtension::AddTo(model->UpgradeStep().Subscribe(redraw), LifeTime());
    RxLifetimeExtension::AddTo(model->Level().Subscribe(redraw), LifeTime());
}

// Dereferences the model unchecked, so it needs a non-null one; the redraws wired in OnInitialize
// exist only in that case.
framework::Routine UpgradeItemUiView::OnUpdateView() {
    const auto& model = *ModelValue();
    UiValueExtensions::SetValue(imagePanel, model.Icon().Value());
    UiValueExtensions::SetValue(currency, model.Icon().Value());
    UiValueExtensions::SetValue(namePanel, model.Title().Value(), framework::StringComparison::OrdinalIgnoreCase);
    UiValueExtensions::SetValue(elementLevel, model.Description().Value(), framework::StringComparison::Ordinal);
    UpdatesSteps(model);
    co_return;
}

void UpgradeItemUiView::UpdatesSteps(const IUpgradeUiModel& model) {
    std::size_t shown = 0;
    // At the maximum the step count is 0, which would leave the bar empty, so a single full
    // segment stands for it.
    if (model.UpgradeValue()->UpgradeStatus().Value() == game::UpgradeStatus::UpgradeMax) {
        ShowStep(0, true);
        shown = 1;
    } else {
        const std::int32_t count = model.UpgradesCount().Value();
        const std::int32_t filled = model.UpgradeStep().Value();
        // With count 4 and filled 1, segments 0 and 1 are full and 2 and 3 empty; filled -1 leaves
        // all four empty.
        for (std::int32_t i = 0; i < count; ++i)
            ShowStep(static_cast<std::size_t>(i), i <= filled);
        shown = count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    // Surplus segments stay in the list for reuse: going from 5 steps to 3 hides indices 3 and 4.
    for (std::size_t i = shown; i < stepUpgrade.size(); ++i)
        if (stepUpgrade[i]) stepUpgrade[i]->gameObject().SetActive(false);
}

void UpgradeItemUiView::ShowStep(std::size_t index, bool filled) {
    // Spawns until the index exists. Without a template, or when a spawn yields nothing, the list
    // keeps its size and the segment is skipped.
    while (stepUpgrade.size() <= index) {
        if (!partUiViewTemplate) return;
        auto step = framework::ObjectPool::Spawn<PanelUpgradePartUiView>(
            partUiViewTemplate, platform::Vector3::zero(), platform::Quaternion::identity(),
            progressBarParent ? progressBarParent.get() : &transform(), false);
        if (!step) return;
        stepUpgrade.push_back(step);
    }
    // Taken after the loop, since push_back may move the elements and leave an earlier reference
    // dangling.
    auto& step = stepUpgrade[index];
    if (!step) return;
    step->gameObject().SetActive(true);
    step->Initialize(filled);
}

void UpgradeItemUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("progressBarParent", progressBarParent);
    f("elementLevel", elementLevel);
    f("partUiViewTemplate", partUiViewTemplate);
    f("upgradeButton", upgradeButton);
    f("namePanel", namePanel);
    f("imagePanel", imagePanel);
    f("currency", currency);
    f("stepUpgrade", stepUpgrade);
}

} // namespace rr::ui
