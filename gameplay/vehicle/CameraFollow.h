#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace rr::gameplay {

// The level's camera: every frame it sits at the vehicle (`target`) plus the offset. The framework's
// `framework::CameraFollow` registers the name "CameraFollow", so authored JSON names this one
// "VehicleCameraFollow".
class CameraFollow : public platform::Behaviour {
    RR_COMPONENT_NAMED(CameraFollow, "VehicleCameraFollow")

public:
    // The last CameraFollow that woke; empty once it is destroyed and after Engine::Reset.
    static platform::Ref<CameraFollow> instance();

    float offsetX = 12.6f;
    float offsetY = 15.4f;
    float offsetZ = 0.0f;
    // Authored with the camera; not used.
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Transform> target;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    // Without a target it stays where it is.
    void Update() override;
};

} // namespace rr::gameplay
