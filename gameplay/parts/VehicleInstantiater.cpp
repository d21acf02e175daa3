/*
 * Follows the active vehicle id and swaps the displayed model whenever a new id arrives. Each swap
 * removes the old model, looks up the new vehicle's view, spawns a copy under this transform and
 * passes the top speed and attachment points on. The subscription captures this component, so it
 * is disposed on destruction.
 */
#include "gameplay/parts/VehicleInstantiater.h"

#include "framework/pools/ObjectPool.h"
#include "game/IGameManager.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "gameplay/vehicle/VehicleLinks.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace rr::gameplay {

using platform::GameObject;
using platform::Ref;

namespace {
// The wheels' radius the model is told with its top speed.
constexpr float kWheelRadius = 0.5f;
} // namespace

void VehicleInstantiater::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("carController", carController);
    f("instantidatedVehicle", instantidatedVehicle);
}

void VehicleInstantiater::Awake() {
    auto manager = game::IGameManager::Instance();
    auto vehicles = manager ? manager->VehiclesController() : nullptr;
    if (!vehicles) {
        platform::Log::Error("VehicleInstantiater: no vehicles service; no model is shown");
        return;
    }
    subscriptions_.Add(vehicles->ActiveVehicle().Subscribe([this](std::int32_t id) { Instantiate(id); }));
}

void VehicleInstantiater::OnDestroy() {
    subscriptions_.Dispose();
}

void VehicleInstantiater::Instantiate(std::int32_t vehicleID) {
    // The old model goes before the lookup, so a failed lookup leaves an empty handle and nothing
    // on show.
    if (instantidatedVehicle) platform::Destroy(instantidatedVehicle);
    instantidatedVehicle.Reset();
    auto manager = game::IGameManager::Instance();
    auto vehicles = manager ? manager->VehiclesController() : nullptr;
    auto vehicle = vehicles ? vehicles->GetVehicle(vehicleID) : nullptr;
    auto view = vehicle ? vehicle->VehicleView() : Ref<GameObject>();
    // A missing service, an unknown vehicle and a vehicle without a view all end here.
    if (!view) {
        platform::Log::Error(fmt::format("VehicleInstantiater: vehicle {0} has no model", vehicleID));
        return;
    }
    auto spawned = framework::ObjectPool::Spawn(view, platform::Vector3::zero(), platform::Quaternion::identity(),
                                                &transform(), false);
    auto* model = spawned.get();
    if (!model) return;
    // Only the position is copied from the view; its rotation and scale are not set here.
    model->transform().SetLocalPosition(view->transform().localPosition());
    instantidatedVehicle = spawned;
    model->SetActive(true);
    auto links = model->GetComponentInChildren<VehicleLinks>(true);
    if (auto* l = links.get()) {
        const auto parameters = vehicle->Parameters();
        // Without parameters the model is told a top speed of 0.
        l->SetWheelsSpeed(parameters ? parameters->maxSpeed : 0.0f, kWheelRadius);
    }
    // The player's car gets two sets of links: those of the spawned copy, then those of the source
    // view it was made from. The copy's links are passed on even when none were found.
    if (auto* car = carController.get()) {
        car->vehicleLinksInstance.SetValue(links);
        car->vehicleLinks.SetValue(view->GetComponentInChildren<VehicleLinks>(true));
    }
}

} // namespace rr::gameplay
