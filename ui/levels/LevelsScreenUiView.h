#pragma once

#include "framework/views/UiView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/effects/ButtonScaleAnimator.h"
#include "ui/levels/LevelsScreenUiModel.h"

#include <memory>
#include <string>

namespace rr::ui {

// The play screen: episode title and description, the next level's title, the progress line, the
// lock and the play button, which is dead while the episode is locked. `Progress` is optional.
class LevelsScreenUiView final : public framework::UiView<std::shared_ptr<LevelsScreenUiModel>> {
    RR_COMPONENT(LevelsScreenUiView)

public:
    // {0}: the completed count + 1, {1}: the episode's level count.
    std::string progressTemplate = "LEVEL:{0}";
    platform::Ref<platform::Text> Title;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::Text> LevelName;
    platform::Ref<platform::Text> Progress;
    platform::Ref<platform::Button> PlayButton;
    platform::Ref<rr::ui::ButtonScaleAnimator> ButtonScaleAnimator;
    platform::Ref<platform::Image> Locked;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<LevelsScreenUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
