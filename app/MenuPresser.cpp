#include "app/MenuPresser.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

namespace rr::app {

namespace {

bool Pressable(const platform::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    const auto button = object->GetComponent<platform::Button>();
    return button && button->IsInteractable();
}

bool TapOn(const platform::GameObject& object) {
    const auto at = object.transform().position();
    return platform::UiEvents::TapAt({at.x, at.y});
}

} // namespace

platform::Ref<platform::GameObject> MenuPresser::Offer(const char* path) {
    auto found = platform::GameObject::Find(path);
    return Pressable(found.get()) ? found : platform::Ref<platform::GameObject>();
}

std::int64_t MenuPresser::HeldTotal() {
    std::int64_t total = 0;
    if (const auto held = LevelRewardsReport::Held())
        for (const auto amount : *held)
            total += amount;
    return total;
}

bool MenuPresser::Buy() {
    const double now = platform::Time::time();
    if (heldBeforePurchase_) {
        if (now - lastPurchaseAt_ < kBetweenPurchasesSeconds) return true;
        // The offer is paid for when the resources went down; a press that bought nothing ends
        // the shopping of this showing.
        const bool paid = HeldTotal() < *heldBeforePurchase_;
        heldBeforePurchase_.reset();
        if (!paid) {
            shoppingDone_ = true;
            return false;
        }
        ++upgradesBought_;
    }
    if (shoppingDone_) return false;
    auto offer = Offer(kPartStep);
    if (!offer) offer = Offer(kNextVehicle);
    if (!offer) return false;
    const std::int64_t before = HeldTotal();
    if (!TapOn(*offer)) return false;
    heldBeforePurchase_ = before;
    lastPurchaseAt_ = now;
    return true;
}

void MenuPresser::Step() {
    if (!play_) {
        // Looked for a few times a second only: during a level there is no menu to find.
        const double now = platform::Time::unscaledTime();
        if (now - lastLookAt_ < kLookForMenuSeconds) return;
        lastLookAt_ = now;
        play_ = platform::GameObject::Find(kPlayButton);
        shownSince_ = -1.0;
        pressed_ = false;
        shoppingDone_ = false;
        heldBeforePurchase_.reset();
    }
    auto* play = play_.get();
    if (!Pressable(play)) {
        shownSince_ = -1.0;
        return;
    }
    if (shownSince_ < 0.0) shownSince_ = platform::Time::time();
    // One press per showing: the menu closes once the level loads.
    if (pressed_ || Buy() || platform::Time::time() - shownSince_ < kLookSeconds) return;
    if (TapOn(*play)) {
        pressed_ = true;
        ++playPresses_;
    }
}

} // namespace rr::app
