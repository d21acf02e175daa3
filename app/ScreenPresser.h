#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace rr::app {

// The autopilot's finger on the level's end screens, tapping their buttons where they are on the
// screen, as a player would: on level complete it watches the rewards come in, then takes the
// double-reward offer when asked to and it is available, else next; on level failed it revives when
// the offer is there and otherwise goes back to the menu.
class ScreenPresser {
public:
    static constexpr const char* kScreensRoot = "LevelScreens";
    // The rewards are all credited 4.2 s after the screen starts.
    static constexpr double kWatchRewardsSeconds = 4.6;
    static constexpr double kLookSeconds = 1.0;
    // A revival whose advertisement never ends gives way to the menu button.
    static constexpr double kReviveGiveUpSeconds = 15.0;

    explicit ScreenPresser(bool doubleRewards) : doubleRewards_(doubleRewards) {}

    // One frame's look at the screens.
    void Step();

    int Taps() const { return taps_; }

private:
    void StepComplete(platform::GameObject& screen);
    void StepFailed(platform::GameObject& screen);
    bool Tap(platform::GameObject& screen, const char* button);
    static bool Offered(platform::GameObject& screen, const char* button);

    bool doubleRewards_ = false;
    platform::Ref<platform::GameObject> root_;
    double completeSince_ = -1.0;
    double failedSince_ = -1.0;
    double reviveTappedAt_ = -1.0;
    bool doubleTapped_ = false;
    bool nextTapped_ = false;
    bool menuTapped_ = false;
    int taps_ = 0;
};

} // namespace rr::app
