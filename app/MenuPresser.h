#pragma once

#include "platform/core/GameObject.h"

namespace rr::app {

// The autopilot's finger in the menu: once the main window has been open a moment, it presses play,
// as a player would.
class MenuPresser {
public:
    static constexpr const char* kPlayButton = "Canvas/Windows/MainWindow/PlayButton";
    // A player looks at the menu before pressing play.
    static constexpr double kLookSeconds = 1.0;

    // One frame's look at the menu.
    void Step();

    int PlayPresses() const { return playPresses_; }
    int UpgradesBought() const { return upgradesBought_; }

private:
    platform::Ref<platform::GameObject> play_;
    double shownSince_ = -1.0;
    bool pressed_ = false;
    int playPresses_ = 0;
    int upgradesBought_ = 0;
};

} // namespace rr::app
