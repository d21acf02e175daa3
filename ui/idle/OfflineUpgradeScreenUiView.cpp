/*
 * Connects the idle upgrade views to their models, for the whole screen, the cost widget and the
 * reward block. Changes in the model come down as subscriptions that ask for a redraw, and the
 * screen's redraw then reads the current values from the model. Clicks go up as the model's
 * commands, with no test here of whether the upgrade can be paid. The redraw handlers hold a bare
 * pointer to the view, so their subscriptions are tied to its lifetime.
 */
#include "ui/idle/OfflineUpgradeScreenUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

using framework::RxLifetimeExtension;

namespace {

// The model's Upgrade command on every click of `button`, for as long as `lifeTime` lasts.
void PressUpgrade(const platform::Ref<platform::Button>& button, const std::shared_ptr<IOfflineUpgradeUiModel>& model,
                  const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    if (!button) return;
    // Held weakly, so the click handler does not keep the model alive; a click after the model is
    // gone does nothing.
    std::weak_ptr<IOfflineUpgradeUiModel> weak = model;
    RxLifetimeExtension::AddTo(button->OnClickAsObservable().Subscribe([weak] {
        if (auto screen = weak.lock()) screen->Upgrade().Execute();
    }),
                               lifeTime);
}

} // namespace

void OfflineUpgradeScreenUiView::OnInitialize(const std::shared_ptr<IOfflineUpgradeUiModel>& model) {
    if (!model) return;
    const auto redraw = [this] { UpdateView(); };
    RxLifetimeExtension::AddTo(model->IsUpgradeActive().Subscribe(redraw), LifeTime());
    RxLifetimeExtension::AddTo(model->IsInfoActive().Subscribe(redraw), LifeTime());
    RxLifetimeExtension::AddTo(model->Level().Subscribe(redraw), LifeTime());
    RxLifetimeExtension::AddTo(model->Force().Subscribe(redraw), LifeTime());
    // Both widgets get the same model; OnUpdateView shows the one that fits and hides the other.
    if (upgradeActiveCost) upgradeActiveCost->Initialize(model);
    if (upgradeDisabledCost) upgradeDisabledCost->Initialize(model);
    RxLifetimeExtension::AddTo(model->RewardInfo().Subscribe([this](const std::shared_ptr<IOfflineRewardInfoUiModel>& info) {
        UpdateView();
        if (rewardInfoView) rewardInfoView->Initialize(info);
    }),
                               LifeTime());
    // The two cost widgets wire their own buttons to the same command, so a press there ends in
    // the same Upgrade as one here.
    PressUpgrade(upgradeButton, model, LifeTime());
}

// Needs a non-null model. At level 7 with force 35 and the default templates the labels read MONEY
// (7) and FORCE (35).
framework::Routine OfflineUpgradeScreenUiView::OnUpdateView() {
    const auto& model = *ModelValue();
    using framework::StringComparison;
    using framework::UiValueExtensions;
    UiValueExtensions::SetValue(levelText, UiTextFormat::Format(levelTemplate, model.Level().Value()),
                                StringComparison::OrdinalIgnoreCase);
    UiValueExtensions::SetValue(forceText, UiTextFormat::Format(forceTemplate, model.Force().Value()),
                                StringComparison::OrdinalIgnoreCase);
    const bool affordable = model.IsUpgradeActive().Value();
    if (upgradeActiveCost) upgradeActiveCost->gameObject().SetActive(affordable);
    if (upgradeDisabledCost) upgradeDisabledCost->gameObject().SetActive(!affordable);
    if (rewardInfoView) rewardInfoView->gameObject().SetActive(model.IsInfoActive().Value());
    // The one coroutine keyword in the body; without it this would be a plain function that has to
    // return a Routine.
    co_return;
}

void OfflineUpgradeScreenUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("levelTemplate", levelTemplate);
    f("forceTemplate", forceTemplate);
    f("upgradeButton", upgradeButton);
    f("upgradeActiveCost", upgradeActiveCost);
    f("upgradeDisabledCost", upgradeDisabledCost);
    f("rewardInfoView", rewardInfoView);
    f("levelText", levelText);
    f("forceText", forceText);
}

void OfflineUpgradeUiView::OnInitialize(const std::shared_ptr<IOfflineUpgradeUiModel>& model) {
    if (!model) return;
    PressUpgrade(upgradeButton, model, LifeTime());
    // Passed once: the controller empties and refills this same collection instead of replacing
    // it.
    if (upgradeActiveCost) upgradeActiveCost->Initialize(model->UpgradeCost());
    const auto redraw = [this] { UpdateView(); };
    RxLifetimeExtension::AddTo(model->IsUpgradeActive().Subscribe(redraw), LifeTime());
    RxLifetimeExtension::AddTo(model->Level().Subscribe(redraw), LifeTime());
}

void OfflineRewardInfoUiView::OnInitialize(const std::shared_ptr<IOfflineRewardInfoUiModel>& model) {
    if (!model) return;
    // A null reward is ignored, so the widget keeps the one it had.
    RxLifetimeExtension::AddTo(model->Reward().Subscribe([this](const std::shared_ptr<IResourceUiModel>& reward) {
        if (reward && rewardView) rewardView->Initialize(reward);
    }),
                               LifeTime());
    std::weak_ptr<IOfflineRewardInfoUiModel> weak = model;
    if (getReward) {
        RxLifetimeExtension::AddTo(getReward->OnClickAsObservable().Subscribe([weak] {
            if (auto info = weak.lock()) info->GetReward().Execute();
        }),
                                   LifeTime());
    }
    if (doubleReward) {
        RxLifetimeExtension::AddTo(doubleReward->OnClickAsObservable().Subscribe([weak] {
            if (auto info = weak.lock()) info->DoubleReward().Execute();
        }),
                                   LifeTime());
    }
}

} // namespace rr::ui
