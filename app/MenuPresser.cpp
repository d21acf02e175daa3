#include "app/MenuPresser.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

namespace rr::app {

void MenuPresser::Step() {
    if (!play_) {
        play_ = platform::GameObject::Find(kPlayButton);
        shownSince_ = -1.0;
        pressed_ = false;
    }
    auto* play = play_.get();
    const auto button = play ? play->GetComponent<platform::Button>() : platform::Ref<platform::Button>();
    if (!play || !play->activeInHierarchy() || !button || !button->IsInteractable()) {
        shownSince_ = -1.0;
        return;
    }
    if (shownSince_ < 0.0) shownSince_ = platform::Time::time();
    // One press per showing: the menu closes once the level loads.
    if (pressed_ || platform::Time::time() - shownSince_ < kLookSeconds) return;
    const auto at = play->transform().position();
    if (platform::UiEvents::TapAt({at.x, at.y})) {
        pressed_ = true;
        ++playPresses_;
    }
}

} // namespace rr::app
