#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/menu/IStateCameraMover.h"
#include "ui/menu/MainMenuStateTransform.h"

#include <vector>

namespace rr::ui {

// Glides the menu's camera rig to the anchor of each window, from wherever it is: a new request
// kills the running glide without completing it.
//
// In a scene: {"type": "MainMenuCameraMover", "fields": {"moveTransform": {"ref": "..."},
// "transforms": [{"state": 3, "transform": {"ref": "..."}}], "duration": 1}}
class MainMenuCameraMover final : public platform::Behaviour, public IStateCameraMover {
    RR_COMPONENT(MainMenuCameraMover)

public:
    platform::Ref<platform::Transform> moveTransform;
    std::vector<MainMenuStateTransform> transforms;
    float duration = 1.0f;

    // A window without an anchor (or an anchor without a transform) leaves the rig where it is.
    void MoveTo(MainMenuState state) override;

    const platform::TweenPtr& currentMoveTween() const { return currentMoveTween_; }
    const platform::TweenPtr& currentRotateTween() const { return currentRotateTween_; }

    void DeclareFields(platform::FieldVisitor& f) override;

private:
    platform::TweenPtr currentMoveTween_;
    platform::TweenPtr currentRotateTween_;
};

} // namespace rr::ui
