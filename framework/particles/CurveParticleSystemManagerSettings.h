#pragma once

#include "framework/particles/Vector3Curve.h"
#include "platform/core/Asset.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

#include <cstdint>
#include <memory>

namespace rr::framework {

// How a curve particle manager flies its groups.
class CurveParticleSystemManagerSettings final : public platform::Asset {
    RR_ASSET(CurveParticleSystemManagerSettings)

public:
    // The particle system each container instantiates; it should simulate in world space, since
    // positions are written as world points.
    platform::Ref<platform::ParticleSystem> particleSystemTemplate;
    // The path every particle of a group follows (a straight line when none is set).
    std::shared_ptr<Vector3Curve> sharedInfo;
    std::int32_t count = 1;
    float animationLength = 3.0f;
    // Each particle's flight time varies by up to this many seconds either way.
    float randomLengthOffset = 0.0f;
    // Radii of the random offsets of each particle's begin and end points.
    float randomStartPositionOffset = 0.0f;
    float randomEndPositionOffset = 0.0f;

    void DeclareFields(platform::FieldVisitor& f) override {
        Asset::DeclareFields(f);
        f("particleSystemTemplate", particleSystemTemplate);
        f("sharedInfo", sharedInfo);
        f("count", count);
        f("animationLength", animationLength);
        f("randomLengthOffset", randomLengthOffset);
        f("randomStartPositionOffset", randomStartPositionOffset);
        f("randomEndPositionOffset", randomEndPositionOffset);
    }
};

} // namespace rr::framework
