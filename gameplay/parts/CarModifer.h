#pragma once

#include "game/profile/VehicleUpgradeModel.h"
#include "gameplay/parts/CarModiferPickupBase.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

#include <cstdint>
#include <span>

namespace rr::gameplay {

// One part's view of the placeholder below; it carries nothing.
struct CarUpgradeInfo {};

// A placeholder the menu shows and hides: it listens to upgrade records and does nothing with them.
class CarModifer : public platform::Behaviour {
    RR_COMPONENT(CarModifer)

public:
    platform::Ref<CarModiferPickupBase> pickup;
    platform::rx::CompositeDisposable disposables;

    void Initialize(std::span<const CarUpgradeInfo> /*upgrades*/) {}
    void UpdateCarElement(std::int32_t /*carID*/, game::VehicleItemType /*type*/, std::int32_t /*levelElement*/) {}

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("pickup", pickup);
    }

protected:
    void Awake() override;
    void OnDestroy() override { disposables.Dispose(); }
};

} // namespace rr::gameplay
