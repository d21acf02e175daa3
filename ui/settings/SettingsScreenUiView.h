/*
 * Declares the settings window's view, which takes its sliders and close button from the scene and
 * reports closing through the model it is initialised with.
 */
#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "ui/settings/AudioSlider.h"
#include "ui/settings/ISettingsUiModel.h"

#include <memory>
#include <vector>

namespace rr::ui {

// The settings window: the volume sliders and the close button.
class SettingsScreenUiView final : public framework::UiView<std::shared_ptr<ISettingsUiModel>> {
    RR_COMPONENT(SettingsScreenUiView)

public:
    // Empty entries are skipped when the sliders are initialised.
    std::vector<platform::Ref<AudioSlider>> sliders;
    platform::Ref<platform::Button> close;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnInitialize(const std::shared_ptr<ISettingsUiModel>& model) override;
};

} // namespace rr::ui
