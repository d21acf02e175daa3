#pragma once

#include "game/profile/VehicleUpgradeModel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rx/ReactiveProperty.h"

#include <span>
#include <vector>

namespace rr::gameplay {

// The attachment points of a vehicle model, on the model's root.
class VehicleLinks : public platform::Behaviour {
    RR_COMPONENT(VehicleLinks)

public:
    platform::Ref<platform::Transform> body;
    platform::Ref<platform::Transform> suspension;
    // 0 front left, 1 front right.
    std::vector<platform::Ref<platform::Transform>> wheels;
    platform::Ref<platform::Transform> parentWeapon;
    platform::Ref<platform::Transform> parentEngine;
    platform::Ref<platform::Transform> parentNitro;
    platform::Ref<platform::Transform> parentBody;
    platform::Ref<platform::Collider> AliveCollider;
    platform::Ref<platform::Collider> OnDeathCollider;

    // None outside the array.
    platform::Ref<platform::Transform> GetWheelAtIndex(int index) const;
    const std::vector<platform::Ref<platform::Transform>>& GetWheels() const { return wheels; }
    // Where a part's views attach; std::out_of_range naming "upgradeType" for an unknown part.
    std::vector<platform::Ref<platform::Transform>> GetUpgradeParents(game::VehicleItemType type) const;
    // The same points without a copy, for the part views' refreshes.
    std::span<const platform::Ref<platform::Transform>> UpgradeParents(game::VehicleItemType type) const;
    void SetWheelsSpeed(float /*speed*/, float /*wheelRadius*/) {}

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("body", body);
        f("suspension", suspension);
        f("wheels", wheels);
        f("parentWeapon", parentWeapon);
        f("parentEngine", parentEngine);
        f("parentNitro", parentNitro);
        f("parentBody", parentBody);
        f("AliveCollider", AliveCollider);
        f("OnDeathCollider", OnDeathCollider);
    }
};

// A reactive cell of a model's links, authored through its current value.
struct VehicleLinksReactiveProperty {
    platform::rx::ReactiveProperty<platform::Ref<VehicleLinks>> property;

    const platform::Ref<VehicleLinks>& Value() const { return property.Value(); }
    void SetValue(const platform::Ref<VehicleLinks>& links) { property.SetValue(links); }

    void DeclareFields(platform::FieldVisitor& f) {
        auto value = property.Value();
        f("value", value);
        property.SetValue(value);
    }
};

} // namespace rr::gameplay
