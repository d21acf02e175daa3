#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/idle/OfflineRewardInfoUiView.h"
#include "ui/idle/OfflineUpgradeUiView.h"

#include <memory>
#include <string>

namespace rr::ui {

// The idle upgrade screen: "MONEY ({0})" and "FORCE ({0})", the active or the short cost widget,
// and the reward block while a reward waits.
class OfflineUpgradeScreenUiView final : public framework::UiView<std::shared_ptr<IOfflineUpgradeUiModel>> {
    RR_COMPONENT(OfflineUpgradeScreenUiView)

public:
    std::string levelTemplate = "MONEY ({0})";
    std::string forceTemplate = "FORCE ({0})";
    platform::Ref<platform::Button> upgradeButton;
    platform::Ref<OfflineUpgradeUiView> upgradeActiveCost;
    platform::Ref<OfflineUpgradeUiView> upgradeDisabledCost;
    platform::Ref<OfflineRewardInfoUiView> rewardInfoView;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> forceText;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IOfflineUpgradeUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
