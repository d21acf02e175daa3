/*
 * Works the level's end screens frame by frame, choosing the next tap from the time a screen has
 * been showing and the taps already made. Step passes a visible screen to its handler and resets
 * the state of a hidden one, so each showing starts afresh. A handler taps at most one button per
 * call.
 */
#include "app/ScreenPresser.h"

#include "platform/core/Time.h"
#include "platform/ui/PointerEvents.h"
#include "ui/level/LevelCompleteUiView.h"

namespace rr::app {

using platform::GameObject;
using platform::Time;

void ScreenPresser::Step() {
    if (!root_) root_ = GameObject::Find(kScreensRoot);
    auto* root = root_.get();
    if (!root) return;
    auto complete = root->transform().Find("Complete");
    auto failed = root->transform().Find("Failed");
    if (complete && complete->gameObject().activeInHierarchy()) {
        StepComplete(complete->gameObject());
    } else {
        // A negative time means not showing; the handler sets the real one on the first visible
        // frame.
        completeSince_ = -1.0;
        doubleTapped_ = false;
        nextTapped_ = false;
    }
    if (failed && failed->gameObject().activeInHierarchy()) {
        StepFailed(failed->gameObject());
    } else {
        failedSince_ = -1.0;
        reviveTappedAt_ = -1.0;
        menuTapped_ = false;
    }
}

bool ScreenPresser::Offered(GameObject& screen, const char* button) {
    auto found = screen.transform().Find(button);
    if (!found || !found->gameObject().activeInHierarchy()) return false;
    auto b = found->gameObject().GetComponent<platform::Button>();
    return b && b->IsInteractable();
}

// The count rises for a button that exists even when TapAt answers false. Callers keep the answer,
// so a tap that failed can be tried again on a later frame.
bool ScreenPresser::Tap(GameObject& screen, const char* button) {
    auto found = screen.transform().Find(button);
    if (!found) return false;
    const auto at = found->position();
    ++taps_;
    return platform::UiEvents::TapAt({at.x, at.y});
}

void ScreenPresser::StepComplete(GameObject& screen) {
    if (completeSince_ < 0.0) completeSince_ = Time::time();
    if (Time::time() - completeSince_ < kWatchRewardsSeconds) return;
    auto view = screen.GetComponent<ui::LevelCompleteUiView>();
    auto* v = view.get();
    // Next is held back while a doubled reward is pending, and no more taps follow once the reward
    // is doubled or the view has reported.
    if (!v || v->Reported() || v->DoubleRewardPending() || v->isRewardDoubled) return;
    if (doubleRewards_ && !doubleTapped_ && Offered(screen, "Double")) {
        doubleTapped_ = Tap(screen, "Double");
        return;
    }
    if (!nextTapped_) nextTapped_ = Tap(screen, "Next");
}

void ScreenPresser::StepFailed(GameObject& screen) {
    if (failedSince_ < 0.0) failedSince_ = Time::time();
    if (Time::time() - failedSince_ < kLookSeconds || menuTapped_) return;
    // A revival tapped at 100 s blocks the menu button until 115 s. Both readings come from the
    // unscaled clock, since a difference between two clocks would mean nothing.
    if (reviveTappedAt_ >= 0.0) {
        // The advertisement is on; the revival hides the screen.
        if (Time::unscaledTime() - reviveTappedAt_ < kReviveGiveUpSeconds) return;
    } else if (Offered(screen, "Revive")) {
        if (Tap(screen, "Revive")) reviveTappedAt_ = Time::unscaledTime();
        return;
    }
    // Reached when no revival is offered or the wait for one has run out.
    menuTapped_ = Tap(screen, "Menu");
}

} // namespace rr::app
