/*
 * Builds weapon test scenes from game objects on top of the zombie fixture. A test takes the
 * ready-made settings, adjusts them and passes them to the turret builder, which fills in a shot
 * template if none is set and leaves the turret holding the same shared object. The turret is
 * assembled while inactive and switched on last, so its references are in place before it runs.
 * Targets are made separately and their health is read back after frames have been stepped.
 */
#pragma once

#include "framework/pools/ObjectPool.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/weapons/HomingAmmo.h"
#include "gameplay/weapons/TurretController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "tests/gameplay/ZombieFixture.h"

#include <memory>
#include <string>

namespace rr::gameplay {

// Targets with health on the zombie layer, a turret at the origin facing +z, and a homing shot
// template that reaches its target in 0.1 s.
class WeaponsFixture : public ZombieFixture {
protected:
    static constexpr int kZombieLayer = 20;
    // A mask has one bit per layer, so layer 20 becomes 1 << 20 = 1048576. SetLayer takes the
    // number, targetMasks takes the bit.
    static constexpr std::int32_t kZombieMask = 1 << kZombieLayer;

    Ref<HealthSystemComponent> Target(Vector3 at, int layer = kZombieLayer, float health = 100.0f,
                                      bool withCollider = true) {
        auto object = GameObject::Create("Target");
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        if (withCollider) object->AddComponent<platform::SphereCollider>()->SetRadius(0.5f);
        auto actor = object->AddComponent<HealthSystemComponent>();
        // The second argument stays 100 whatever health is asked for, so Target(at, kZombieLayer,
        // 40.0f) passes 40 and 100.
        actor->InitializeHealth(health, 100.0f);
        return actor;
    }

    static std::shared_ptr<TurretSettings> Settings() {
        auto s = std::make_shared<TurretSettings>();
        auto& finder = s->targetFinderSettings;
        // Holds the bit of Target's default layer; a target made on another layer falls outside
        // this mask.
        finder.targetMasks = {kZombieMask};
        finder.targetAllowedAngle = 180.0f;
        finder.minRadius = 0.0f;
        finder.maxRadius = 20.0f;
        auto& rotator = s->rotatorSettings;
        rotator.horizontalRotateSpeed = 1000.0f;
        rotator.verticalRotateSpeed = 1000.0f;
        rotator.isRotatedAngle = 5.0f;
        rotator.maxRotateAngle = 90.0f;
        auto& fire = s->fireSettings;
        fire.homingAmmoSettings.fixedFlyTime = 0.1f;
        fire.homingAmmoSettings.damage = 10.0f;
        return s;
    }

    Ref<GameObject> HomingShotTemplate(const std::string& name = "Shot") {
        auto shot = GameObject::CreateTemplate(name);
        shot->SetActive(false);
        // Twice the 0.1 fixedFlyTime in Settings. Keep it above that value, or the shot's time
        // runs out before its flight does.
        shot->AddComponent<HomingAmmo>()->despawnAfter = 0.2f;
        return shot;
    }

    // Root (scan centre and rest direction) > Horizontal > Vertical > Barrel (look point) and the
    // fire points under the barrel. Enabled when `enable`.
    Ref<TurretController> MakeTurret(std::shared_ptr<TurretSettings> settings, int firePoints = 1, bool enable = true) {
        // The template is written into the caller's shared settings: a second turret made from the
        // same object reuses it, and one the test has set beforehand is kept.
        if (!settings->fireSettings.ammoTemplate) settings->fireSettings.ammoTemplate = HomingShotTemplate();
        auto root = GameObject::Create("Turret");
        // Inactive until the end, so the controller added below is not live while its settings and
        // transforms are still empty. With `enable` false the caller has to activate the root.
        root->SetActive(false);
        auto horizontal = Child(root, "Horizontal");
        auto vertical = Child(horizontal, "Vertical");
        auto barrel = Child(vertical, "Barrel");
        auto turret = root->AddComponent<TurretController>();
        turret->settings = std::move(settings);
        turret->targetFinder.scanCenter = Ref<platform::Transform>(&root->transform());
        turret->rotator.turretForward = Ref<platform::Transform>(&root->transform());
        turret->rotator.horizontalRotator = Ref<platform::Transform>(&horizontal->transform());
        turret->rotator.verticalRotator = Ref<platform::Transform>(&vertical->transform());
        turret->rotator.lookPoint = Ref<platform::Transform>(&barrel->transform());
        // Names run FirePoint0, FirePoint1 and so on; a count of 0 leaves the list empty.
        for (int i = 0; i < firePoints; ++i)
            turret->fire.firePoints.emplace_back(&Child(barrel, "FirePoint" + std::to_string(i))->transform());
        if (enable) root->SetActive(true);
        return turret;
    }

    static Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&parent->transform(), false);
        return child;
    }

    static float HealthOf(const Ref<HealthSystemComponent>& actor) { return actor->Health().Value(); }
};

} // namespace rr::gameplay
