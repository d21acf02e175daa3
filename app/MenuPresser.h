#pragma once

#include "app/LevelRewardsReport.h"
#include "platform/core/GameObject.h"

#include <optional>

namespace rr::app {

// The autopilot's finger in the menu, as a player's: on the main window it buys whatever the main
// upgrade button offers for resources (a part step, the next vehicle) while it can pay, then, once
// the window has been open a moment, presses play.
class MenuPresser {
public:
    static constexpr const char* kPlayButton = "Canvas/Windows/MainWindow/PlayButton";
    // The main upgrade button's offers that cost resources.
    static constexpr const char* kPartStep = "Canvas/Windows/MainWindow/UpgradeButton/Part";
    static constexpr const char* kNextVehicle = "Canvas/Windows/MainWindow/UpgradeButton/Purchase";
    // A player looks at the menu before pressing play.
    static constexpr double kLookSeconds = 1.0;
    static constexpr double kLookForMenuSeconds = 0.25;
    // Longer than the button's refresh after a purchase.
    static constexpr double kBetweenPurchasesSeconds = 0.5;

    // One frame's look at the menu.
    void Step();

    int PlayPresses() const { return playPresses_; }
    // Presses on an offer that took resources.
    int UpgradesBought() const { return upgradesBought_; }

private:
    // An offer on show that accepts a press, or none.
    static platform::Ref<platform::GameObject> Offer(const char* path);
    bool Buy();
    static std::int64_t HeldTotal();

    platform::Ref<platform::GameObject> play_;
    double lastLookAt_ = -1e9;
    double shownSince_ = -1.0;
    double lastPurchaseAt_ = -1.0;
    std::optional<std::int64_t> heldBeforePurchase_;
    bool pressed_ = false;
    bool shoppingDone_ = false;
    int playPresses_ = 0;
    int upgradesBought_ = 0;
};

} // namespace rr::app
