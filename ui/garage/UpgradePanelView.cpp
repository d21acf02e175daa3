/*
 * Matches line views to the model's line models by index, taking new views from the pool only when
 * the list is too short. Initialization fills the lines, then subscribes to ownership; each
 * notification requests an update, which sets the canvas group's state.
 */
#include "ui/garage/UpgradePanelView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/pools/ObjectPool.h"

namespace rr::ui {

void UpgradePanelView::OnInitialize(const std::shared_ptr<IUpgradesUiModel>& model) {
    if (upgradeLineTemplate) upgradeLineTemplate->gameObject().SetActive(false);
    if (!model) return;
    const auto& lines = model->UpgradeModels();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Views from an earlier call are reused: with 3 held and 5 models, only indexes 3 and 4
        // are spawned.
        if (upgradeLines.size() <= i) {
            if (!upgradeLineTemplate) break;
            auto line = framework::ObjectPool::Spawn<UpgradeItemUiView>(
                upgradeLineTemplate, platform::Vector3::zero(), platform::Quaternion::identity(),
                linesParent ? linesParent.get() : &transform(), false);
            if (!line) break;
            upgradeLines.push_back(line);
        }
        const auto& line = upgradeLines[i];
        if (!line) continue;
        line->gameObject().SetActive(true);
        line->Initialize(lines[i]);
        line->UpdateView();
    }
    // Surplus views stay in the list for a longer model: with 5 held and 3 models, indexes 3 and 4
    // take the flag as their active state.
    for (std::size_t i = lines.size(); i < upgradeLines.size(); ++i)
        if (upgradeLines[i]) upgradeLines[i]->gameObject().SetActive(enableLinesByDefault);
    // The callback captures this, so the subscription must end with the view's lifetime.
    framework::RxLifetimeExtension::AddTo(model->IsUnlocked().Subscribe([this](bool) { UpdateView(); }), LifeTime());
}

framework::Routine UpgradePanelView::OnUpdateView() {
    const bool owned = ModelValue()->IsUnlocked().Value();
    if (canvasGroup) {
        canvasGroup->interactable = owned;
        canvasGroup->alpha = owned ? 1.0f : 0.5f;
    }
    co_return;
}

void UpgradePanelView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("enableLinesByDefault", enableLinesByDefault);
    f("canvasGroup", canvasGroup);
    f("upgradeLineTemplate", upgradeLineTemplate);
    f("linesParent", linesParent);
    f("upgradeLines", upgradeLines);
}

} // namespace rr::ui
