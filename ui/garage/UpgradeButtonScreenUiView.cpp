/*
 * Puts the upgrade source model on screen through subscriptions that last as long as the view's
 * lifetime. Level and force go into text templates, the source picks which of upgradeViews is
 * shown, and the progress line drives the step bar. The nested views are initialized from inside
 * these subscriptions, so they are bound again on each notification.
 */
#include "ui/garage/UpgradeButtonScreenUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

using framework::RxLifetimeExtension;
using framework::StringComparison;
using framework::UiValueExtensions;

void UpgradeButtonScreenUiView::OnInitialize(const std::shared_ptr<IUpgradeSourceUiModel>& model) {
    // Without a model nothing is subscribed and the scene objects stay as they are.
    if (!model) return;
    std::weak_ptr<IUpgradeSourceUiModel> weak = model;
    if (force) {
        // A missing label costs only its own subscription. With the default templates, a force of
        // 14 reads "FORCE 14".
        RxLifetimeExtension::AddTo(model->Force().Subscribe([this](std::int32_t value) {
            UiValueExtensions::SetValue(force, UiTextFormat::Format(forcelTemplate, value),
                                        StringComparison::OrdinalIgnoreCase);
        }),
                                   LifeTime());
    }
    if (level) {
        RxLifetimeExtension::AddTo(model->Level().Subscribe([this](std::int32_t value) {
            UiValueExtensions::SetValue(level, UiTextFormat::Format(levelTemplate, value),
                                        StringComparison::OrdinalIgnoreCase);
        }),
                                   LifeTime());
    }
    // The model is captured weakly because its own observable holds this handler.
    RxLifetimeExtension::AddTo(model->Source().Subscribe([this, weak](game::UpgradeSource source) {
        auto current = weak.lock();
        for (const auto& item : upgradeViews) {
            if (!item.View) continue;
            const bool shown = item.Type == source;
            // Each entry is switched, so the look of the previous source goes away; a source
            // without an entry hides them all. Only the matching view is initialized, after its
            // object has been activated.
            item.View->gameObject().SetActive(shown);
            if (shown && current) item.View->Initialize(current);
        }
    }),
                               LifeTime());
    RxLifetimeExtension::AddTo(model->UpgradeProgress().Subscribe([this](const std::shared_ptr<IUpgradeUiModel>& line) {
        if (!upgradeProgressView) return;
        // A null line means that no part is on offer, as with a vehicle purchase, and hides the
        // bar.
        upgradeProgressView->gameObject().SetActive(line != nullptr);
        if (line) upgradeProgressView->Initialize(line);
    }),
                               LifeTime());
}

void UpgradeButtonScreenUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("levelTemplate", levelTemplate);
    f("forcelTemplate", forcelTemplate);
    f("upgradeViews", upgradeViews);
    f("upgradeProgressView", upgradeProgressView);
    f("level", level);
    f("force", force);
}

} // namespace rr::ui
