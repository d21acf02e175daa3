#pragma once

#include "platform/core/Asset.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/ParticleSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rr::gameplay {

// Area damage to the registered actors of some layers, after a delay.
struct DamageExplosion {
    std::string name;
    platform::LayerMask layerMask;
    float damage = 0.0f;
    float radius = 0.0f;
    float activateAfter = 0.0f;

    void DeclareFields(platform::FieldVisitor& f) {
        f("name", name);
        f("layerMask", layerMask);
        f("damage", damage);
        f("radius", radius);
        f("activateAfter", activateAfter);
    }
};

// A heavy sphere growing out of the point that shoves bodies away.
struct PhysicsExplosion {
    std::string name;
    float radius = 0.0f;
    float activateTime = 0.0f;
    std::int32_t sphereCollLayer = 0;

    void DeclareFields(platform::FieldVisitor& f) {
        f("name", name);
        f("radius", radius);
        f("activateTime", activateTime);
        f("sphereCollLayer", sphereCollLayer);
    }
};

// What one explosion does: its damage layers, its pushes and its optional effect.
class ExplosionSettings final : public platform::Asset {
    RR_ASSET(ExplosionSettings)

public:
    platform::Ref<platform::ParticleSystem> explPS;
    std::vector<DamageExplosion> damageExplosionsLayers;
    std::vector<PhysicsExplosion> physicsExplosionsLayers;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("explPS", explPS);
        f("damageExplosionsLayers", damageExplosionsLayers);
        f("physicsExplosionsLayers", physicsExplosionsLayers);
    }
};

} // namespace rr::gameplay
