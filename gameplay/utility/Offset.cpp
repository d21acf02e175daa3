/*
 * Places the object each frame in a fixed order: source position, then rotation, then the push
 * along the camera's axes. Start fills in missing references and records which ones exist.
 */
#include "gameplay/utility/Offset.h"

#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"

namespace rr::gameplay {

using platform::Quaternion;

void Offset::Start() {
    if (useCameraMain && !cameraTransform)
        if (auto camera = platform::Camera::main()) cameraTransform = &camera->transform();
    // Must follow the camera lookup, whose result it uses; an authored `rotateTo` wins.
    if (rotateToCamera && !rotateTo) rotateTo = cameraTransform;
    hasSource_ = static_cast<bool>(sourceTransform);
    hasCamera_ = static_cast<bool>(cameraTransform);
    hasRotateTo_ = static_cast<bool>(rotateTo);
}

void Offset::Update() {
    auto& own = transform();
    // A transform destroyed after start is skipped rather than dereferenced.
    const auto* source = hasSource_ ? sourceTransform.get() : nullptr;
    const auto* target = hasRotateTo_ ? rotateTo.get() : nullptr;
    const auto* camera = hasCamera_ ? cameraTransform.get() : nullptr;
    if (source) {
        own.SetPosition(source->position() + simpleOffset);
        // Tests the flag, not the pointer: if the look target is destroyed, the last rotation
        // stays.
        if (!hasRotateTo_) own.SetRotation(Quaternion::Euler(source->eulerAngles() + rotateOffset));
    }
    if (target) {
        own.LookAt(*target);
        own.SetRotation(Quaternion::Euler(own.eulerAngles() + rotateOffset));
    }
    // Comes after LookAt, so the facing is worked out from the position before this push.
    if (camera) own.SetPosition(own.position() + camera->rotation() * offsetFromCamera);
}

} // namespace rr::gameplay
