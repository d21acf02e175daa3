#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "ui/idle/OfflineUpgradeUiModel.h"
#include "ui/resources/ResourcesUiView.h"

#include <memory>

namespace rr::ui {

// The idle upgrade's cost widget: the next level's cost and a button that upgrades.
class OfflineUpgradeUiView final : public framework::UiView<std::shared_ptr<IOfflineUpgradeUiModel>> {
    RR_COMPONENT(OfflineUpgradeUiView)

public:
    platform::Ref<platform::Button> upgradeButton;
    platform::Ref<ResourcesUiView> upgradeActiveCost;

    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("upgradeButton", upgradeButton);
        f("upgradeActiveCost", upgradeActiveCost);
    }

protected:
    void OnInitialize(const std::shared_ptr<IOfflineUpgradeUiModel>& model) override;
};

} // namespace rr::ui
