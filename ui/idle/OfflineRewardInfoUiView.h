/*
 * Shows the waiting reward and turns clicks on the two buttons into the model's commands.
 */
#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "ui/idle/OfflineUpgradeUiModel.h"
#include "ui/resources/ResourceUiView.h"

#include <memory>

namespace rr::ui {

// The waiting offline reward with its take and double buttons.
class OfflineRewardInfoUiView final : public framework::UiView<std::shared_ptr<IOfflineRewardInfoUiModel>> {
    RR_COMPONENT(OfflineRewardInfoUiView)

public:
    // Each of these three may be left unset: OnInitialize tests a handle before using it.
    platform::Ref<platform::Button> getReward;
    platform::Ref<platform::Button> doubleReward;
    platform::Ref<ResourceUiView> rewardView;

    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("getReward", getReward);
        f("doubleReward", doubleReward);
        f("rewardView", rewardView);
    }

protected:
    // Defined in OfflineUpgradeScreenUiView.cpp; a null model leaves the view unwired.
    void OnInitialize(const std::shared_ptr<IOfflineRewardInfoUiModel>& model) override;
};

} // namespace rr::ui
