/*
 * Keeps the part views of a vehicle model in step with the upgrade levels held by the vehicles
 * service. An optional refresh at start or a matching upgrade record leads to RefreshUpgrade,
 * which reads the current level, finds its entry in the vehicles map, clears the part's attachment
 * points where needed and spawns the entry's views from the object pool. The list of spawned views
 * serves one refresh: it feeds the assembly animation and then goes back to its class pool. Waking
 * and destruction are published on the message broker, which is how the proxy registers and drops
 * the component.
 */
#include "gameplay/parts/CarModiferPickup.h"

#include "framework/pools/ClassPool.h"
#include "framework/pools/ClassPoolExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "game/IGameManager.h"
#include "game/state/IGameStateController.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehicleItemTypeValue.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "gameplay/parts/CarElementAssembleController.h"
#include "gameplay/parts/CarModiferMessages.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"

#include <fmt/format.h>

namespace rr::gameplay {
namespace {

using game::VehicleItemType;
using platform::GameObject;
using platform::Ref;

std::shared_ptr<game::IVehiclesController> Vehicles() {
    auto manager = game::IGameManager::Instance();
    return manager ? manager->VehiclesController() : nullptr;
}

// Each lookup may come back null, and the null is carried through to the result, so callers need a
// single check.
std::shared_ptr<game::IVehicleUpgradeData> UpgradeTable(std::int32_t id) {
    auto manager = game::IGameManager::Instance();
    auto map = manager ? manager->VehiclesMap() : nullptr;
    auto vehicle = map ? map->GetVehicle(id) : nullptr;
    return vehicle ? vehicle->UpgradesData() : nullptr;
}

// Decides whether a level 0 entry replaces the model's own views: one default view or one listed
// view is enough.
bool SpawnsAnything(const game::IUpgradeData& data) {
    if (data.DefaultView().Value()) return true;
    for (auto& view : data.Views())
        if (view.Value()) return true;
    return false;
}

} // namespace

void CarModiferPickup::DeclareFields(platform::FieldVisitor& f) {
    CarModiferPickupBase::DeclareFields(f);
    f("autoVehicleId", autoVehicleId);
    f("refreshOnStart", refreshOnStart);
    f("vehicleLinks", vehicleLinks);
    f("EnableOnUpgrade", EnableOnUpgrade);
}

// The message goes out before the service check, so the component is announced even when it ends
// up following no upgrades.
void CarModiferPickup::Awake() {
    platform::rx::MessageBroker::Default().Publish(CarCreatedMessage{Ref<ICarModiferPickup>(this)});
    auto vehicles = Vehicles();
    if (!vehicles) {
        platform::Log::Error("CarModiferPickup: no vehicles service; part views follow no upgrades");
        return;
    }
    auto& upgrades = vehicles->LastVehicleUpgrade();
    // For one record the views are refreshed before the effect plays.
    compositeDisposable.Add(
        upgrades.Skip(1)
            .Where([this](const game::VehicleUpgradeData& record) { return record.Id == vehicleId; })
            .Where([this](const game::VehicleUpgradeData& record) { return ValidateUpgrade(record); })
            .Subscribe([this](const game::VehicleUpgradeData& record) { RefreshUpgrade(record.Upgrade.Type, true); }));
    // This chain has no level check, so a record that repeats the known level restarts the effect
    // while the views stay as they are.
    compositeDisposable.Add(
        upgrades.Skip(1)
            .Where([this](const game::VehicleUpgradeData& record) { return record.Id == vehicleId; })
            .Subscribe([this](const game::VehicleUpgradeData&) { UpgradeFX(); }));
}

void CarModiferPickup::Start() {
    if (!refreshOnStart) return;
    // The active vehicle's id replaces the preset one; without the service the preset id stays in
    // use.
    if (autoVehicleId) {
        if (auto vehicles = Vehicles()) vehicleId = vehicles->ActiveVehicle().Value();
    }
    RefreshAllUpgrades();
}

void CarModiferPickup::OnDestroy() {
    platform::rx::MessageBroker::Default().Publish(CarDestroyMessage{Ref<ICarModiferPickup>(this)});
    compositeDisposable.Dispose();
}

// Stores the level as it compares, so asking twice about one record gives true, then false. Engine
// records with levels 1, 1, 2 answer true, false, true. The map is keyed by part alone, so records
// of other vehicles must be filtered out before this call.
bool CarModiferPickup::ValidateUpgrade(const game::VehicleUpgradeData& record) {
    const auto type = record.Upgrade.Type;
    const auto previous = upgradeLevels.find(type);
    const bool changed = previous == upgradeLevels.end() || previous->second != record.Upgrade.Level;
    upgradeLevels[type] = record.Upgrade.Level;
    return changed;
}

void CarModiferPickup::RefreshAllUpgrades() {
    platform::Log::Info(fmt::format("Upgrade Vehilce With id {0}", vehicleId));
    for (const auto type : game::VehicleItemTypeValue::Values())
        RefreshUpgrade(type, false);
}

// The result is a non-owning pointer, and the local handle on the table has ended by the time the
// caller gets it, so use it at once and don't store it.
const game::IUpgradeData* CarModiferPickup::GetUpgradeData(std::int32_t id, VehicleItemType type,
                                                           std::int32_t level) const {
    auto table = UpgradeTable(id);
    return table ? table->GetUpgradeLevel(type, level) : nullptr;
}

void CarModiferPickup::RefreshUpgrade(VehicleItemType type, bool animate) {
    auto vehicles = Vehicles();
    if (!vehicles || !vehicleLinks) {
        platform::Log::Error(fmt::format("CarModiferPickup {0}: no vehicles service or links; {1} not shown",
                                         gameObject().name(), game::ToString(type)));
        return;
    }
    // The level comes from the service, not from the record that triggered the refresh, so both
    // callers show the same state.
    const std::int32_t level = vehicles->GetVehicleUpgrades(vehicleId, type).Level;
    const auto* data = GetUpgradeData(vehicleId, type, level);
    // Leaving here, before anything is cleared, keeps the views already on show.
    if (!data) {
        platform::Log::Warning(fmt::format("CarModiferPickup: vehicle {0} has no {1} level {2}", vehicleId,
                                         game::ToString(type), level));
        return;
    }
    // The model's own views stand for level 0 only while the level spawns nothing over them.
    if (level > 0 || SpawnsAnything(*data)) ClearUpgrade(type);
    // Spawning must follow the clearing: both work on the same parents, and a later clear would
    // take the new views away too.
    auto spawned = ApplyUpgrade(*data, type, level);
    if (animate) AnimateUpgradePart(*spawned);
    // The list is moved away here, so the animation, which reads it, has to run first.
    framework::ClassPoolExtensions::DespawnCollection(std::move(spawned));
}

// Replaces only the local y of body and suspension; x and z stay. The level indexes the settings
// directly: with three entries, levels 0 to 2 apply and level 3 changes nothing. The caller must
// have checked vehicleLinks, which is used here unchecked.
void CarModiferPickup::ApplyWheelHeights(std::int32_t level) {
    auto table = UpgradeTable(vehicleId);
    if (!table) return;
    const auto settings = table->WheelsUpgradeSettings();
    if (level < 0 || static_cast<std::size_t>(level) >= settings.size()) return;
    const auto& entry = settings[static_cast<std::size_t>(level)];
    if (auto* body = vehicleLinks->body.get()) {
        auto p = body->localPosition();
        p.y = entry.bodyComYOffset;
        body->SetLocalPosition(p);
    }
    if (auto* suspension = vehicleLinks->suspension.get()) {
        auto p = suspension->localPosition();
        p.y = entry.suspensionYOffset;
        suspension->SetLocalPosition(p);
    }
}

std::shared_ptr<CarModiferPickup::SpawnedList>
CarModiferPickup::ApplyUpgrade(const game::IUpgradeData& data, VehicleItemType type, std::int32_t level) {
    auto spawned = framework::ClassPool::Spawn<SpawnedList>();
    if (!vehicleLinks) return spawned;
    const auto parents = vehicleLinks->UpgradeParents(type);
    // Heights are set outside the loop, so they apply even when the level spawns no wheel views.
    if (type == VehicleItemType::Wheels) ApplyWheelHeights(level);
    const auto views = data.Views();
    for (std::size_t i = 0; i < parents.size(); ++i) {
        auto* parent = parents[i].get();
        Ref<GameObject> view;
        // Views pair with parents by index, and a missing or empty slot falls back to the default
        // view. With four parents, views A and null and default D, the parents get A, D, D, D.
        // Views beyond the last parent are not used.
        if (i < views.size()) view = views[i].Value();
        if (!view) view = data.DefaultView().Value();
        if (!view || !parent) continue;
        auto copy = framework::ObjectPool::Spawn(view, platform::Vector3::zero(),
                                                 platform::Quaternion::identity(), parent, false);
        auto* made = copy.get();
        if (!made) continue;
        // The view keeps the placement it was authored with under its attachment point.
        const auto& authored = view->transform();
        made->transform().SetLocalPosition(authored.localPosition());
        made->transform().SetLocalRotation(authored.localRotation());
        made->transform().SetLocalScale(authored.localScale());
        made->SetActive(true);
        spawned->emplace_back(&made->transform());
    }
    return spawned;
}

// Skipped only when the state is known to be Gameplay; without a manager or state controller the
// animation still plays. A view with no assemble controller on its own object just appears in
// place.
void CarModiferPickup::AnimateUpgradePart(const SpawnedList& spawned) {
    auto manager = game::IGameManager::Instance();
    auto state = manager ? manager->GameStateController() : nullptr;
    if (state && state->State().Value() == game::GameState::Gameplay) return;
    for (const auto& view : spawned) {
        auto* t = view.get();
        if (!t) continue;
        if (auto controller = t->gameObject().GetComponent<CarElementAssembleController>()) controller->Assemble();
    }
}

// Takes every child of the part's attachment points, including views that belong to the model
// itself and not only those spawned here.
void CarModiferPickup::ClearUpgrade(VehicleItemType type) {
    if (!vehicleLinks) return;
    for (const auto& parent : vehicleLinks->UpgradeParents(type)) {
        auto* p = parent.get();
        if (!p) continue;
        // From the last child: a pooled view leaves the parent, an unpooled one stays, deactivated.
        for (std::size_t i = p->childCount(); i-- > 0;)
            DestroySmart(Ref<GameObject>(&p->ChildAt(i).gameObject()));
    }
}

void CarModiferPickup::ClearAllUpgrades() {
    for (const auto type : game::VehicleItemTypeValue::Values())
        ClearUpgrade(type);
}

void CarModiferPickup::UpgradeFX() {
    auto* effect = EnableOnUpgrade.get();
    if (!effect) return;
    // Switching on an effect that is already active would change nothing, so it is switched off
    // first.
    effect->SetActive(false);
    effect->SetActive(true);
}

void CarModiferPickup::DestroySmart(const Ref<GameObject>& object) {
    framework::ObjectPool::Despawn(object);
}

} // namespace rr::gameplay
