/*
 * Keeps a list of part-view components, fed by the created and destroyed messages, and repeats
 * each refresh or clear call on all of them. Calls go out in registration order and don't look at
 * the proxy's own vehicle id, so components of different vehicles are all reached.
 */
#include "gameplay/parts/ProxyCarModifier.h"

#include "gameplay/parts/CarModiferMessages.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/MessageBroker.h"

#include <algorithm>

namespace rr::gameplay {

using platform::Ref;

void ProxyCarModifier::Awake() {
    auto& broker = platform::rx::MessageBroker::Default();
    subscriptions_.Add(broker.Receive<CarCreatedMessage>().Subscribe(
        [this](const CarCreatedMessage& message) { OnCarCreated(message.Target); }));
    // Ties the list to the subscriptions: disposing them on destruction also empties it.
    subscriptions_.Add(platform::rx::Disposable::Create([this] { cars.clear(); }));
    subscriptions_.Add(broker.Receive<CarDestroyMessage>().Subscribe([this](const CarDestroyMessage& message) {
        std::erase(cars, message.Target);
    }));
}

void ProxyCarModifier::OnDestroy() {
    subscriptions_.Dispose();
}

void ProxyCarModifier::OnCarCreated(const Ref<ICarModiferPickup>& car) {
    // A component announced twice is kept once, so a forwarded call reaches it a single time.
    if (std::find(cars.begin(), cars.end(), car) != cars.end()) return;
    cars.push_back(car);
    auto* target = car.get();
    if (target && vehicleModels.contains(target->VehicleId())) target->RefreshAllUpgrades();
}

template <class Action>
void ProxyCarModifier::ForEachCar(Action action) {
    // A copy: a refresh may wake or destroy part-view components, which edits the set.
    const auto registered = cars;
    // The copy may hold handles whose component has been destroyed during the loop; those resolve
    // to null and are skipped.
    for (const auto& car : registered)
        if (auto* target = car.get()) action(*target);
}

void ProxyCarModifier::RefreshAllUpgrades() {
    ForEachCar([](ICarModiferPickup& car) { car.RefreshAllUpgrades(); });
}

void ProxyCarModifier::RefreshUpgrade(game::VehicleItemType upgradeType, bool) {
    ForEachCar([upgradeType](ICarModiferPickup& car) { car.RefreshUpgrade(upgradeType, false); });
}

void ProxyCarModifier::ClearAllUpgrades() {
    ForEachCar([](ICarModiferPickup& car) { car.ClearAllUpgrades(); });
}

void ProxyCarModifier::ClearUpgrade(game::VehicleItemType upgradeType) {
    ForEachCar([upgradeType](ICarModiferPickup& car) { car.ClearUpgrade(upgradeType); });
}

} // namespace rr::gameplay
