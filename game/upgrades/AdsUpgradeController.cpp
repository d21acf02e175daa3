#include "game/upgrades/AdsUpgradeController.h"

#include "game/vehicles/VehicleItemTypeValue.h"

#include <algorithm>
#include <stdexcept>

namespace rr::game {

AdsUpgradeController::AdsUpgradeController(std::shared_ptr<AdsUpgradeModel> record_,
                                           std::shared_ptr<IAdsUpgradeConfiguration> configuration_)
    : record(std::move(record_)), configuration(std::move(configuration_)) {
    if (!record) throw std::invalid_argument("AdsUpgradeController: no offer record");
    if (!configuration) throw std::invalid_argument("AdsUpgradeController: no configuration");
    // The start level is read only here, so a remote start level leaves the running offer alone.
    record->level = std::max(record->level, configuration->StartLevel());
    adsUpgradeData.SetValue(record);
}

void AdsUpgradeController::SetUpgradeStatus(bool isActive) {
    record->isActive = isActive;
    isUpgradeActive.SetValue(isActive);
}

void AdsUpgradeController::UpdateAdsUpgrade(std::int32_t level, std::int32_t targetVehicle) {
    if (record->level < level) {
        // One period however far behind: the offer catches up one step at a time.
        const auto moved = static_cast<std::int64_t>(record->level) + configuration->UpgradePeriod();
        record->level = static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, INT32_MIN, INT32_MAX));
        record->isComplete = false;
        SetUpgradeStatus(false);
    }
    if (level == record->level && !record->isComplete) CreateAdsUpgrade(level, targetVehicle);
}

void AdsUpgradeController::CreateAdsUpgrade(std::int32_t level, std::int32_t targetVehicle) {
    // Any of the four parts, with equal chance; stored for the record's text, read by no rule.
    record->type = VehicleItemTypeValue::GetRandom();
    record->level = level;
    record->vehicleId = targetVehicle;
    record->isActive = true;
    record->isComplete = false;
    adsUpgradeData.SetValueAndForceNotify(record);
    SetUpgradeStatus(true);
    logger.Log(record->ToString());
}

void AdsUpgradeController::Complete() {
    record->isComplete = true;
    SetUpgradeStatus(false);
    adsUpgradeData.SetValueAndForceNotify(record);
}

} // namespace rr::game
