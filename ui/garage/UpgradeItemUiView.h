/*
 * Declares the view of one part line, which passes the button model on to a nested button view and
 * draws the step bar itself from a growing list of segments.
 */
#pragma once

#include "framework/views/UiView.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/garage/PanelUpgradePartUiView.h"
#include "ui/garage/UpgradeButtonUiView.h"
#include "ui/garage/UpgradeItemUiModel.h"

#include <memory>
#include <vector>

namespace rr::ui {

// One part line: title, level text, the step bar (segments from the pool, reused) and the button.
class UpgradeItemUiView final : public framework::UiView<std::shared_ptr<IUpgradeUiModel>> {
    RR_COMPONENT(UpgradeItemUiView)

public:
    // Parent of spawned segments; when empty, they go under this view's own transform.
    platform::Ref<platform::Transform> progressBarParent;
    platform::Ref<platform::Text> elementLevel;
    platform::Ref<PanelUpgradePartUiView> partUiViewTemplate;
    platform::Ref<UpgradeButtonUiView> upgradeButton;
    platform::Ref<platform::Text> namePanel;
    platform::Ref<platform::Image> imagePanel;
    platform::Ref<platform::Image> currency;
    // Segment i sits at index i. Entries set beforehand are used first, and an empty one is
    // skipped.
    std::vector<platform::Ref<PanelUpgradePartUiView>> stepUpgrade;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IUpgradeUiModel>& model) override;
    framework::Routine OnUpdateView() override;

private:
    void UpdatesSteps(const IUpgradeUiModel& model);
    // Makes the segment at index visible, spawning missing ones up to it.
    void ShowStep(std::size_t index, bool filled);
};

} // namespace rr::ui
