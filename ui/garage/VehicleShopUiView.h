#pragma once

#include "framework/views/UiView.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/garage/VehicleShopUiModel.h"

#include <memory>

namespace rr::ui {

// The garage's vehicle card: buy while for sale, activate while owned and not in use, a disabled
// lock button with the unlock level while the configuration locks it.
class VehicleShopUiView final : public framework::UiView<std::shared_ptr<IVehicleShopUiModel>> {
    RR_COMPONENT(VehicleShopUiView)

public:
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> price;
    platform::Ref<platform::Button> buy;
    platform::Ref<platform::Button> activate;
    platform::Ref<platform::Button> lockedButton;
    platform::Ref<platform::Text> lockedTitle;
    platform::Ref<platform::Text> buyTitle;
    platform::Ref<platform::Text> activateTitle;
    platform::Ref<platform::TweenAnimation> lockTween;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IVehicleShopUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
