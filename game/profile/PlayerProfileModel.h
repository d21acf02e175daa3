/*
 * Holds the player record as plain models with public fields, each also offered through an
 * interface with getters. The nested models are reached as read-only views, while the float
 * dictionary is handed out by mutable reference, so callers change the record directly. A change
 * reaches the disk only when a save is requested.
 */
#pragma once

#include "game/profile/OrderedDictionary.h"
#include "game/profile/RecordJson.h"
#include "game/profile/VehicleUpgradeModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rr::game {

class IAdsUpgradeData {
public:
    virtual ~IAdsUpgradeData() = default;
    virtual std::int32_t VehicleId() const = 0;
    virtual std::int32_t Level() const = 0;
    virtual bool IsActive() const = 0;
};

class IGameInfo {
public:
    virtual ~IGameInfo() = default;
    virtual bool IsFirstSession() const = 0;
};

// The state of the rewarded free-upgrade offer.
class AdsUpgradeModel final : public IAdsUpgradeData {
public:
    // The initial values here are also what a missing or null member reads as, so changing one
    // changes how records without that member load.
    std::int32_t vehicleId = -1;
    std::int32_t level = 0;
    // Saved as the enumerator's number, so renumbering VehicleItemType would change the meaning of
    // existing records.
    VehicleItemType type = VehicleItemType::Engine;
    bool isActive = false;
    bool isComplete = false;

    std::int32_t VehicleId() const override { return vehicleId; }
    std::int32_t Level() const override { return level; }
    bool IsActive() const override { return isActive; }
    VehicleItemType Type() const { return type; }

    // "ADS UPGRADE : <type> : <level> ID : <vehicleId>"
    std::string ToString() const;

    void Write(RecordWriter& w) const;
    // Updates only the members it can read, so defaults are certain only when it is called on a
    // new object.
    void Read(const OrderedJson& json, const RecordReader& reader);
};

class GameInfoModel final : public IGameInfo {
public:
    // A record without this member therefore counts as a first session.
    bool isFirstSession = true;

    bool IsFirstSession() const override { return isFirstSession; }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

using CustomFloatParameters = OrderedDictionary<std::int32_t, float>;

class IPlayerProfileData {
public:
    virtual ~IPlayerProfileData() = default;
    virtual std::shared_ptr<IAdsUpgradeData> AdsUpgradeLevel() const = 0;
    virtual std::shared_ptr<IGameInfo> GameInfo() const = 0;
    // Named float settings (audio volumes in decibels, keyed by the hash of the mixer parameter).
    virtual game::CustomFloatParameters& CustomFloatParameters() = 0;
};

// Saved as "PLAYER_DATA".
class PlayerProfileModel final : public IPlayerProfileData {
public:
    // Read puts a new object here when the member is present as an object, so a pointer taken
    // earlier keeps showing the old state.
    std::shared_ptr<AdsUpgradeModel> adsUpgradeLevel = std::make_shared<AdsUpgradeModel>();
    std::shared_ptr<GameInfoModel> gameInfo = std::make_shared<GameInfoModel>();
    // The game:: prefix is needed because the method of the same name hides the alias inside the
    // class.
    game::CustomFloatParameters customFloatParameters;

    std::shared_ptr<IAdsUpgradeData> AdsUpgradeLevel() const override { return adsUpgradeLevel; }
    std::shared_ptr<IGameInfo> GameInfo() const override { return gameInfo; }
    game::CustomFloatParameters& CustomFloatParameters() override { return customFloatParameters; }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
