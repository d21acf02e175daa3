/*
 * Applies the garage rules by joining two sources: the player's record, which says what is owned
 * and how far each part has come, and the vehicles map, which holds prices, locks and upgrade
 * tables. Queries combine the two on each call, while purchases and upgrade steps check first,
 * charge through the resource controller next, and write to the record last. Reactive properties
 * and a state-machine broadcast then tell the rest of the game. The active vehicle flows one way,
 * from the record into this class's mirror of it.
 */
#include "game/profile/PlayerProfileModel.h"
#include "game/vehicles/VehiclesController.h"

#include "game/utils/SaturatingInt.h"
#include "platform/core/Log.h"
#include "platform/fsm/Fsm.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace rr::game {
namespace {

// The parts that count towards a vehicle's unlock level; a type left out here adds no steps in
// GetVehicleUnlockLevel.
constexpr std::array<VehicleItemType, 4> kParts{VehicleItemType::Engine, VehicleItemType::Body,
                                                VehicleItemType::Weapon, VehicleItemType::Wheels};

} // namespace

VehiclesController::VehiclesController(std::shared_ptr<UserVehiclesModel> vehicleStatus_,
                                       std::shared_ptr<IVehiclesMapData> vehiclesMapData_,
                                       std::shared_ptr<IAdsUpgradeController> adsUpgradeController_,
                                       std::shared_ptr<IGameResourceController> resourceController_)
    : vehicleStatus(std::move(vehicleStatus_)), vehiclesMapData(std::move(vehiclesMapData_)),
      adsUpgradeController(std::move(adsUpgradeController_)),
      resourceController(std::move(resourceController_)) {
    // The ads controller is not checked because it may be null; GetUpgradeStatus then skips the
    // offer test.
    if (!vehicleStatus) throw std::invalid_argument("VehiclesController: no vehicles record");
    if (!vehiclesMapData) throw std::invalid_argument("VehiclesController: no vehicles map");
    if (!resourceController) throw std::invalid_argument("VehiclesController: no resource controller");

    const auto& owned = vehicleStatus->Vehicles();
    // The index counts empty slots too, so a stored position matches the record's own list. For a
    // repeated id, emplace keeps the first entry, which is also the one the record's scan finds.
    // Neither map is updated by a later purchase.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (!owned[i]) continue;
        vehiclesIndexes.emplace(owned[i]->id, i);
        vehiclesMap.emplace(owned[i]->id, owned[i]);
    }
    // The callback captures `this`, so the subscription must end before the object does; both
    // Dispose and the destructor see to that.
    disposables.Add(
        vehicleStatus->ActiveVehicle().Subscribe([this](std::int32_t id) { activeVehicleId.SetValue(id); }));
    // Copies the current value explicitly, so the mirror is right from the start whether or not
    // subscribing replays it.
    activeVehicleId.SetValue(vehicleStatus->ActiveVehicle().Value());
    for (const auto& vehicle : vehiclesMapData->Vehicles())
        if (vehicle) vehiclesIds.push_back(vehicle->Id());
}

// Repairs a record whose active vehicle has left the configuration. An empty map proves nothing
// about the saved id, so the record is then left alone.
void VehiclesController::FallBackToKnownVehicle(UserVehiclesModel& record, const IVehiclesMapData& map,
                                                std::int32_t configured) {
    const auto known = [&map](std::int32_t id) {
        return std::any_of(map.Vehicles().begin(), map.Vehicles().end(),
                           [id](const auto& vehicle) { return vehicle && vehicle->Id() == id; });
    };
    const std::int32_t active = record.activeVehicle.Value();
    if (map.Vehicles().empty() || known(active)) return;
    platform::Log::Warning(fmt::format(
        "The saved active vehicle {0} is not in the vehicles configuration; the configured vehicle {1} "
        "is active instead",
        active, configured));
    // Added before it is made active, so the active id refers to an owned vehicle. AddVehicle does
    // nothing if the vehicle is already owned.
    record.AddVehicle(configured);
    record.activeVehicle.SetValue(configured);
}

VehiclesController::~VehiclesController() {
    disposables.Dispose();
}

void VehiclesController::Dispose() {
    disposables.Dispose();
}

// A map lookup that logs a miss under the caller's name; GetVehicle is the silent counterpart.
// Callers still have to handle null.
std::shared_ptr<IVehicleItemData> VehiclesController::KnownVehicle(std::int32_t vehicleId,
                                                                   std::string_view operation) {
    auto vehicle = vehiclesMapData->GetVehicle(vehicleId);
    if (!vehicle) platform::Log::Error(fmt::format("{0}: no vehicle with id {1}", operation, vehicleId));
    return vehicle;
}

// Ownership

bool VehiclesController::IsVehicleUnlocked(std::int32_t vehicleId) {
    return vehicleStatus->Contains(vehicleId);
}

bool VehiclesController::IsVehicleAvailable(std::int32_t vehicleId) {
    return vehiclesMap.contains(vehicleId);
}

bool VehiclesController::IsVehicleLocked(std::int32_t vehicleId) {
    // The lookup runs before the active test, so an active id missing from the map is still logged
    // even though the answer is false.
    const auto vehicle = KnownVehicle(vehicleId, "IsVehicleLocked");
    if (vehicleId == activeVehicleId.Value()) return false;
    // An id the map does not know cannot be bought, so it reads as locked.
    return !vehicle || vehicle->IsLocked();
}

VehicleState VehiclesController::GetVehicleState(std::int32_t vehicleId) {
    // Ownership is asked first, so an owned vehicle reads as Owned even when its map entry is
    // locked.
    if (IsVehicleUnlocked(vehicleId)) return VehicleState::Owned;
    if (IsVehicleLocked(vehicleId)) return VehicleState::Locked;
    return VehicleState::Available;
}

std::int32_t VehiclesController::GetNextUnlockedVehicle() {
    for (const auto id : vehiclesIds)
        if (GetVehicleState(id) == VehicleState::Available) return id;
    return -1;
}

std::int32_t VehiclesController::GetVehicleUnlockLevel(std::int32_t vehicleId) {
    // Negative ids, such as the -1 GetNextUnlockedVehicle gives for no vehicle, pass straight
    // through.
    if (vehicleId < 0) return vehicleId;
    // Summed in 64 bits and capped at the end. If the one earlier vehicle has four parts of 2
    // levels with 3 steps each, the result is 24. An id not in the map gets the sum over all
    // vehicles.
    std::int64_t steps = 0;
    for (const auto& vehicle : vehiclesMapData->Vehicles()) {
        if (!vehicle) continue;
        if (vehicle->Id() == vehicleId) break;
        const auto table = vehicle->UpgradesData();
        if (!table) continue;
        const auto upgrades = table->VehicleUpgrades();
        for (const auto part : kParts) {
            // The first entry of each part, as GetUpgrade reads it, without its warning for a gap.
            const auto it =
                std::find_if(upgrades.begin(), upgrades.end(),
                             [part](const VehicleUpgradableItem& item) { return item.Type() == part; });
            if (it == upgrades.end()) continue;
            for (const auto& level : it->Levels())
                steps += level.ProgressLimit();
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(steps, INT32_MAX));
}

bool VehiclesController::UnlockVehicle(std::int32_t vehicleId) {
    // An owned vehicle counts as success and is neither charged nor announced again.
    if (IsVehicleUnlocked(vehicleId)) return true;
    const auto vehicle = KnownVehicle(vehicleId, "UnlockVehicle");
    if (!vehicle) return false;
    const auto parameters = vehicle->Parameters();
    if (!parameters) {
        platform::Log::Error(
            fmt::format("UnlockVehicle: vehicle {0} has no parameters, so no price", vehicleId));
        return false;
    }
    // The last check that can refuse, so a failed payment leaves the record unchanged.
    if (!resourceController->TryApplyResources(parameters->Price)) return false;
    // The order matters: the record refuses to activate a vehicle it does not contain, and
    // listeners of vehicleUnlocked should find the new one already owned and active.
    vehicleStatus->AddVehicle(vehicle->Id());
    ActivateVehicle(vehicleId);
    vehicleUnlocked.SetValue(vehicleId);
    return true;
}

void VehiclesController::ActivateVehicle(std::int32_t id) {
    vehicleStatus->ActivateVehicle(id);
}

void VehiclesController::ActivateNextVehicle(std::int32_t delta) {
    const auto& owned = vehicleStatus->Vehicles();
    if (owned.empty()) return;
    const auto it = vehiclesIndexes.find(activeVehicleId.Value());
    if (it == vehiclesIndexes.end()) {
        // Bought after the controller was built: no recorded position to move from.
        platform::Log::Warning(fmt::format("ActivateNextVehicle: active vehicle {0} has no recorded position",
                                           activeVehicleId.Value()));
        return;
    }
    // Widened so that a large delta cannot overflow. There is no wrap-around: with 3 slots, moving
    // by 1 from position 2 gives 3 and is ignored.
    const auto position = static_cast<std::int64_t>(it->second) + delta;
    if (position < 0 || position >= static_cast<std::int64_t>(owned.size())) return;
    if (const auto& next = owned[static_cast<std::size_t>(position)]) ActivateVehicle(next->id);
}

std::shared_ptr<IVehicleItemData> VehiclesController::GetVehicle(std::int32_t id) {
    return vehiclesMapData->GetVehicle(id);
}

std::shared_ptr<IVehicleItemData> VehiclesController::GetActiveVehicle() {
    return GetVehicle(activeVehicleId.Value());
}

std::shared_ptr<IVehicleUpgradeData> VehiclesController::GetUpgrades(std::int32_t vehicleId) {
    const auto vehicle = GetVehicle(vehicleId);
    return vehicle ? vehicle->UpgradesData() : nullptr;
}

std::shared_ptr<IUserVehicleData> VehiclesController::GetUnlockedVehicle(std::int32_t id) {
    return vehicleStatus->GetVehicle(id);
}

// Part upgrades

VehicleUpgradeModel VehiclesController::GetVehicleUpgrades(std::int32_t vehicleId, VehicleItemType itemType) {
    const auto vehicle = vehicleStatus->GetVehicle(vehicleId);
    // A vehicle that is not owned reads as level 0, step 0, so its first upgrade cost can still be
    // shown.
    return vehicle ? vehicle->GetUpgradeStatus(itemType) : VehicleUpgradeModel{itemType, 0, 0};
}

// Gathers what the upgrade rules need: the saved state, the table and the level it points to.
// `level` points into the table, so the result holds the table as well.
VehiclesController::UpgradeInfo VehiclesController::GetUpgradeInfo(std::int32_t vehicleId,
                                                                   VehicleItemType part) {
    UpgradeInfo info;
    info.state = GetVehicleUpgrades(vehicleId, part);
    info.table = GetUpgrades(vehicleId);
    if (!info.table) return info;
    if (const auto* item = info.table->GetUpgrade(part)) {
        info.levelsOfPart = static_cast<std::int32_t>(item->Levels().size());
        // GetLevel clamps but `state.Level` stays as saved, so the limit checks elsewhere compare
        // the raw number.
        info.level = item->GetLevel(info.state.Level);
    }
    return info;
}

std::optional<std::span<const ResourceData>> VehiclesController::GetUpgradeCost(const UpgradeInfo& info) {
    if (!info.level) return std::nullopt;
    // `Porgress` counts the steps already done in this level, which makes it the index of the next
    // one: 0 done asks for the cost of step 0.
    return info.level->GetStepUpgradeCost(info.state.Porgress);
}

std::optional<std::span<const ResourceData>>
VehiclesController::GetVehicleUpgradeCost(std::int32_t vehicleId, VehicleItemType itemType) {
    const auto info = GetUpgradeInfo(vehicleId, itemType);
    // Levels count from 0, so a part with 3 levels takes steps at levels 0 and 1 and is finished
    // at 2.
    if (info.state.Level >= info.levelsOfPart - 1) return std::nullopt;
    return GetUpgradeCost(info);
}

bool VehiclesController::IsUpgradeAvailable(std::int32_t vehicleId, VehicleItemType upgrade,
                                            bool checkResources) {
    if (!vehicleStatus->Contains(vehicleId)) return false;
    const auto info = GetUpgradeInfo(vehicleId, upgrade);
    // The last level of the part takes no more steps.
    if (!info.level || info.state.Level >= info.levelsOfPart - 1) return false;
    if (!checkResources) return true;
    const auto cost = GetUpgradeCost(info);
    // A step with no authored cost is affordable, matching TryApplyUpgradeStep, which charges
    // nothing for it.
    return !cost || resourceController->IsEnoughResources(*cost);
}

UpgradeStatus VehiclesController::GetUpgradeStatus(std::int32_t vehicleId, VehicleItemType type) {
    if (!KnownVehicle(vehicleId, "GetUpgradeStatus")) return UpgradeStatus::UpgradeLocked;
    const auto info = GetUpgradeInfo(vehicleId, type);
    // Tested before the offer, so a finished part reads as UpgradeMax even while an ad offer is
    // active.
    if (info.state.Level >= info.levelsOfPart - 1) return UpgradeStatus::UpgradeMax;
    if (adsUpgradeController) {
        const auto& offer = adsUpgradeController->AdsUpgradeData().Value();
        // The offer is for the vehicle, not for one part: every part below its last level shows it.
        if (offer && offer->IsActive() && offer->VehicleId() == vehicleId &&
            offer->Level() == UpgradeLevel().Value())
            return UpgradeStatus::UpgradeAds;
    }
    // UpgradeLocked covers both a vehicle that is not owned and a step the player cannot afford.
    return IsUpgradeAvailable(vehicleId, type, true) ? UpgradeStatus::UpgradeAvailable
                                                     : UpgradeStatus::UpgradeLocked;
}

bool VehiclesController::TryApplyUpgradeStep(std::int32_t vehicleId, VehicleItemType upgrade, bool free) {
    if (!KnownVehicle(vehicleId, "TryApplyUpgradeStep")) return false;
    if (!vehicleStatus->Contains(vehicleId)) {
        platform::Log::Error(fmt::format("TryApplyUpgradeStep: vehicle {0} is not owned", vehicleId));
        return false;
    }
    // A free step skips only the resource check; the last level still refuses it.
    if (!IsUpgradeAvailable(vehicleId, upgrade, !free)) return false;
    if (!free) {
        // A step whose cost is not authored costs nothing.
        const auto cost = GetUpgradeCost(GetUpgradeInfo(vehicleId, upgrade));
        if (!resourceController->TryApplyResources(cost.value_or(std::span<const ResourceData>{})))
            return false;
    }
    // Reached only once any charge has succeeded, so a refused payment does not advance the part.
    ApplyUpgrade(vehicleId, upgrade, 1, 1);
    return true;
}

// Advances a part without charging or checking the cost; TryApplyUpgradeStep is the entry that
// does both.
void VehiclesController::ApplyUpgrade(std::int32_t vehicleId, VehicleItemType upgrade, std::int32_t progress,
                                      std::int32_t levelProgress) {
    if (!KnownVehicle(vehicleId, "ApplyUpgrade")) return;
    const auto vehicle = vehicleStatus->GetVehicle(vehicleId);
    if (!vehicle) {
        platform::Log::Error(fmt::format("ApplyUpgrade: vehicle {0} is not owned", vehicleId));
        return;
    }
    const auto info = GetUpgradeInfo(vehicleId, upgrade);
    if (!info.level) {
        platform::Log::Error(
            fmt::format("ApplyUpgrade: vehicle {0} has no levels of {1}", vehicleId, ToString(upgrade)));
        return;
    }
    const auto limit = info.level->ProgressLimit();
    // With a limit of 3 and 2 steps done, progress 1 gives 3, which moves the part up a level and
    // restarts at step 0. Progress 5 is clamped to 3 as well, so the surplus is not carried over.
    auto newProgress = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(info.state.Porgress) + progress, 0, limit));
    auto newLevel = info.state.Level;
    if (newProgress >= limit) {
        newLevel = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            static_cast<std::int64_t>(info.state.Level) + levelProgress, 0, info.levelsOfPart - 1));
        newProgress = 0;
    }
    const VehicleUpgradeModel state{upgrade, newLevel, newProgress};
    // The record is written before any notification, so listeners that read it back see the new
    // state.
    vehicle->UpdateUpgrade(state);
    // Counts calls, not steps of progress: a call with progress 2 still adds 1. The sum saturates
    // instead of overflowing.
    vehicleStatus->upgradeLevel.SetValue(SaturatingInt::Add(vehicleStatus->upgradeLevel.Value(), 1));
    vehicleUpgradeData.SetValueAndForceNotify(VehicleUpgradeData{vehicleId, state});
    // Sent last, when the record, the counter and the last-upgrade property already agree.
    platform::fsm::Fsm::Broadcast(VehicleUpgradeEvent);
}

} // namespace rr::game
