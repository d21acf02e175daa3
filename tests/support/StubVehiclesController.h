/*
 * Gives tests a complete vehicles controller in which queries return fixed defaults and commands
 * do nothing. The accessors hand out references to public members, so a test can set a value or
 * publish a change directly and the code under test sees it. Nothing links the members: changing
 * `active`, for example, does not touch `ids`.
 */
#pragma once

#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehicleUpgradeData.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace rr::test {

// A garage that owns nothing and answers every question with its default; fakes override what
// their test needs.
class StubVehiclesController : public game::IVehiclesController {
public:
    std::vector<std::int32_t> ids;
    // Zero here is just the starting value; `ids` starts empty, so it matches no listed vehicle.
    platform::rx::ReactiveProperty<std::int32_t> active{0};
    platform::rx::ReactiveProperty<std::int32_t> unlocked{0};
    platform::rx::ReactiveProperty<std::int32_t> upgradeLevel{0};
    platform::rx::ReactiveProperty<game::VehicleUpgradeData> last{game::VehicleUpgradeData{}};

    void Dispose() override {}
    const std::vector<std::int32_t>& VehiclesIds() const override { return ids; }
    platform::rx::ReactiveProperty<std::int32_t>& ActiveVehicle() override { return active; }
    platform::rx::ReactiveProperty<std::int32_t>& VehicleUnlocked() override { return unlocked; }
    // The interface exposes the level read-only, while a test raises it through the public
    // `upgradeLevel` member.
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeLevel() const override {
        return upgradeLevel;
    }
    platform::rx::ReactiveProperty<game::VehicleUpgradeData>& LastVehicleUpgrade() override { return last; }
    game::VehicleState GetVehicleState(std::int32_t) override { return {}; }
    void ActivateVehicle(std::int32_t) override {}
    // Both this and IsVehicleLocked answer false, so a fake that needs a consistent vehicle must
    // override them together.
    bool IsVehicleAvailable(std::int32_t) override { return false; }
    bool IsVehicleLocked(std::int32_t) override { return false; }
    bool IsUpgradeAvailable(std::int32_t, game::VehicleItemType, bool) override { return false; }
    bool TryApplyUpgradeStep(std::int32_t, game::VehicleItemType, bool) override { return false; }
    bool UnlockVehicle(std::int32_t) override { return false; }
    bool IsVehicleUnlocked(std::int32_t) override { return false; }
    void ApplyUpgrade(std::int32_t, game::VehicleItemType, std::int32_t, std::int32_t) override {}
    // Minus one, unlike the zero that `active` starts with, cannot be mistaken for a vehicle in a
    // list of non-negative ids.
    std::int32_t GetNextUnlockedVehicle() override { return -1; }
    std::int32_t GetVehicleUnlockLevel(std::int32_t) override { return 0; }
    // The pointer lookups return null whatever the id, so code that dereferences the result needs
    // a fake that overrides them.
    std::shared_ptr<game::IUserVehicleData> GetUnlockedVehicle(std::int32_t) override { return {}; }
    std::shared_ptr<game::IVehicleItemData> GetVehicle(std::int32_t) override { return {}; }
    std::shared_ptr<game::IVehicleItemData> GetActiveVehicle() override { return {}; }
    std::shared_ptr<game::IVehicleUpgradeData> GetUpgrades(std::int32_t) override { return {}; }
    game::VehicleUpgradeModel GetVehicleUpgrades(std::int32_t, game::VehicleItemType) override { return {}; }
    std::optional<std::span<const game::ResourceData>> GetVehicleUpgradeCost(std::int32_t,
                                                                             game::VehicleItemType) override {
        // No cost at all, which a caller can tell apart from an empty list of resources.
        return std::nullopt;
    }
    game::UpgradeStatus GetUpgradeStatus(std::int32_t, game::VehicleItemType) override { return {}; }
};

} // namespace rr::test
