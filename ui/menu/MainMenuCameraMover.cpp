/*
 * Moves and turns the menu's camera rig to the anchor listed for a window. MoveTo looks the anchor
 * up, then replaces the running position and rotation tweens with new ones of equal length and
 * easing, so both finish together.
 */
#include "ui/menu/MainMenuCameraMover.h"

#include "platform/tween/Tweens.h"

namespace rr::ui {

void MainMenuCameraMover::MoveTo(MainMenuState state) {
    const MainMenuStateTransform* anchor = nullptr;
    // The first entry for a window wins; later duplicates are ignored.
    for (const auto& entry : transforms) {
        if (entry.state == state) {
            anchor = &entry;
            break;
        }
    }
    if (!anchor || !anchor->transform) return;
    // The anchor is read once, so moving it during a glide does not change the target.
    const platform::Vector3 position = anchor->transform->position();
    const platform::Vector3 angles = anchor->transform->eulerAngles();
    if (currentMoveTween_) currentMoveTween_->Kill(false);
    currentMoveTween_ = platform::DOMove(moveTransform, position, duration)->SetEase(platform::Ease::OutQuad);
    if (currentRotateTween_) currentRotateTween_->Kill(false);
    currentRotateTween_ =
        platform::DORotate(moveTransform, angles, duration)->SetEase(platform::Ease::OutQuad);
}

void MainMenuCameraMover::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("moveTransform", moveTransform);
    f("transforms", transforms);
    f("duration", duration);
}

} // namespace rr::ui
