#pragma once

#include "game/profile/UserVehiclesModel.h"
#include "gameplay/parts/CarModiferPickupBase.h"
#include "platform/rx/CompositeDisposable.h"

#include <map>
#include <memory>
#include <vector>

namespace rr::gameplay {

// Hands every operation on to the part-view components alive in the scene.
class ProxyCarModifier : public CarModiferPickupBase {
    RR_COMPONENT(ProxyCarModifier)

public:
    // Registered components in the order they woke.
    std::vector<platform::Ref<ICarModiferPickup>> cars;
    // Nothing fills it, so no component is refreshed when it registers.
    std::map<std::int32_t, std::shared_ptr<game::IUserVehicleData>> vehicleModels;

    void RefreshAllUpgrades() override;
    // Never animates.
    void RefreshUpgrade(game::VehicleItemType upgradeType, bool animate) override;
    void ClearAllUpgrades() override;
    void ClearUpgrade(game::VehicleItemType upgradeType) override;

    void OnCarCreated(const platform::Ref<ICarModiferPickup>& car);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class Action>
    void ForEachCar(Action action);

    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::gameplay
