#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/garage/UpgradeSourceUiModel.h"
#include "ui/resources/ResourcesUiView.h"

#include <memory>

namespace rr::ui {

// The look of the main upgrade button for one source: its button presses the model's command.
class UpgradeSourceUiView final : public framework::UiView<std::shared_ptr<IUpgradeSourceUiModel>> {
    RR_COMPONENT(UpgradeSourceUiView)

public:
    platform::Ref<platform::Button> UpgradeButton;
    platform::Ref<platform::Text> title;
    platform::Ref<ResourcesUiView> resourceViews;

    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("UpgradeButton", UpgradeButton);
        f("title", title);
        f("resourceViews", resourceViews);
    }

protected:
    void OnInitialize(const std::shared_ptr<IUpgradeSourceUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

// Which look serves which source.
struct UpgradeSourceItem {
    game::UpgradeSource Type = game::UpgradeSource::None;
    platform::Ref<UpgradeSourceUiView> View;

    void DeclareFields(platform::FieldVisitor& f) {
        f("Type", Type);
        f("View", View);
    }
};

} // namespace rr::ui
