#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace rr::gameplay {

// Follows a source at a fixed offset, optionally turned toward a transform (the camera) and pushed
// along the camera's axes. Which of the three transforms are set is read once, at start.
class Offset : public platform::Behaviour {
    RR_COMPONENT(Offset)

public:
    platform::Ref<platform::Transform> sourceTransform;
    platform::Vector3 simpleOffset;
    platform::Ref<platform::Transform> rotateTo;
    // Euler degrees.
    platform::Vector3 rotateOffset;
    platform::Ref<platform::Transform> cameraTransform;
    platform::Vector3 offsetFromCamera;
    bool useCameraMain = false;
    bool rotateToCamera = false;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("sourceTransform", sourceTransform);
        f("simpleOffset", simpleOffset);
        f("rotateTo", rotateTo);
        f("rotateOffset", rotateOffset);
        f("cameraTransform", cameraTransform);
        f("offsetFromCamera", offsetFromCamera);
        f("useCameraMain", useCameraMain);
        f("rotateToCamera", rotateToCamera);
    }

protected:
    void Start() override;
    void Update() override;

private:
    bool hasSource_ = false;
    bool hasCamera_ = false;
    bool hasRotateTo_ = false;
};

} // namespace rr::gameplay
