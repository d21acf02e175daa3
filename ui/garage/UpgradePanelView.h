#pragma once

#include "framework/views/UiView.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/garage/UpgradeItemUiView.h"
#include "ui/garage/UpgradesUiModel.h"

#include <memory>
#include <vector>

namespace rr::ui {

// The lines of the panel, one per line model, from the pool; half faded and locked while the
// vehicle shown is not the player's.
class UpgradePanelView final : public framework::UiView<std::shared_ptr<IUpgradesUiModel>> {
    RR_COMPONENT(UpgradePanelView)

public:
    bool enableLinesByDefault = true;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<UpgradeItemUiView> upgradeLineTemplate;
    platform::Ref<platform::Transform> linesParent;
    std::vector<platform::Ref<UpgradeItemUiView>> upgradeLines;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IUpgradesUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
