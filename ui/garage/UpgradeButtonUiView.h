#pragma once

#include "framework/views/UiView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/garage/UpgradeItemUiModel.h"
#include "ui/resources/ResourcesUiView.h"

#include <memory>

namespace rr::ui {

// A part line's button: the on look while a step can be bought, the ads look during the offer, the
// maximum look at the last level; both the buy and the ads button press the line's command.
class UpgradeButtonUiView final : public framework::UiView<std::shared_ptr<IUpgradeStatusUiModel>> {
    RR_COMPONENT(UpgradeButtonUiView)

public:
    platform::Ref<ResourcesUiView> resourcesView;
    platform::Ref<platform::Button> buttonUpgradeOn;
    platform::Ref<platform::GameObject> fieldUpgrade;
    platform::Ref<platform::GameObject> fielsProcess;
    platform::Ref<platform::GameObject> fielsMaximum;
    platform::Ref<platform::GameObject> adsUpgrade;
    platform::Ref<platform::Button> buttonUpgradeOff;
    platform::Ref<platform::Button> adsUpgradeButton;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IUpgradeStatusUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
