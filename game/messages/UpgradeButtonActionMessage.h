#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rr::game {

// What the menu's main upgrade button offers. UpgradeLevel is never offered; Purchase and
// NotEnoughPurchaseResources are about buying a vehicle with resources.
enum class UpgradeSource : std::int32_t {
    Ads = 0,
    UpgradePart = 1,
    UpgradeLevel = 2,
    Purchase = 3,
    NotEnoughResources = 4,
    NotEnoughPurchaseResources = 5,
    None = 6,
};

constexpr std::array<std::pair<UpgradeSource, std::string_view>, 7> EnumEntries(UpgradeSource) {
    return {{{UpgradeSource::Ads, "Ads"},
             {UpgradeSource::UpgradePart, "UpgradePart"},
             {UpgradeSource::UpgradeLevel, "UpgradeLevel"},
             {UpgradeSource::Purchase, "Purchase"},
             {UpgradeSource::NotEnoughResources, "NotEnoughResources"},
             {UpgradeSource::NotEnoughPurchaseResources, "NotEnoughPurchaseResources"},
             {UpgradeSource::None, "None"}}};
}

// The source's name, or its number for a value that names none.
std::string_view ToString(UpgradeSource source);

// Published on the message bus on every press of the main upgrade button, with what it offered,
// also for presses its throttle drops.
struct UpgradeButtonActionMessage {
    game::UpgradeSource UpgradeSource = game::UpgradeSource::None;
};

} // namespace rr::game
