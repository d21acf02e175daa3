#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Renderer.h"

namespace rr::gameplay {

// Feeds a jelly shader: a lagging inner mass follows this object and its matrix goes to the material.
class SetInsideMassMatrix : public platform::Behaviour {
    RR_COMPONENT(SetInsideMassMatrix)

public:
    platform::Ref<platform::Renderer> JellyRenderer;
    platform::Matrix4x4 InsideMassMatrix;
    platform::Ref<platform::Transform> InsideMassTransform;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("JellyRenderer", JellyRenderer);
        f("InsideMassTransform", InsideMassTransform);
    }

protected:
    void Update() override;
};

} // namespace rr::gameplay
