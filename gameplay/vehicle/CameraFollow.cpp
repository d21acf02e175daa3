/*
 * Keeps a global reference to the latest camera that woke and moves that object with its target.
 * The offset is added in world axes, so the target's rotation has no effect on it.
 */
#include "gameplay/vehicle/CameraFollow.h"

#include "platform/core/Engine.h"
#include "platform/math/Vector3.h"

namespace rr::gameplay {
namespace {

// The first call creates the reference and registers the reset hook; the static flag keeps later
// calls from registering it again.
platform::Ref<CameraFollow>& Instance() {
    static platform::Ref<CameraFollow> instance;
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] { Instance().Reset(); });
        return true;
    }();
    (void)hooked;
    return instance;
}

} // namespace

platform::Ref<CameraFollow> CameraFollow::instance() {
    return Instance();
}

void CameraFollow::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("offsetX", offsetX);
    f("offsetY", offsetY);
    f("offsetZ", offsetZ);
    f("camera", camera);
    f("target", target);
}

void CameraFollow::Awake() {
    Instance() = platform::Ref<CameraFollow>(this);
}

void CameraFollow::Update() {
    if (auto* followed = target.get())
        transform().SetPosition(followed->position() + platform::Vector3(offsetX, offsetY, offsetZ));
}

} // namespace rr::gameplay
