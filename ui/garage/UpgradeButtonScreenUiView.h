#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Text.h"
#include "ui/garage/UpgradeItemUiView.h"
#include "ui/garage/UpgradeSourceUiView.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::ui {

// The main upgrade button: the look of the source on offer, the total level and force, and the
// step bar of the part offered.
class UpgradeButtonScreenUiView final : public framework::UiView<std::shared_ptr<IUpgradeSourceUiModel>> {
    RR_COMPONENT(UpgradeButtonScreenUiView)

public:
    std::string levelTemplate = "LEVEL {0}";
    std::string forcelTemplate = "FORCE {0}";
    std::vector<UpgradeSourceItem> upgradeViews;
    platform::Ref<UpgradeItemUiView> upgradeProgressView;
    platform::Ref<platform::Text> level;
    platform::Ref<platform::Text> force;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IUpgradeSourceUiModel>& model) override;
};

} // namespace rr::ui
