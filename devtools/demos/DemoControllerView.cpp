/*
 * Connects two buttons and a toggle to the ads controller on start and disconnects them on
 * destruction, using the listener ids kept in between.
 */
#include "devtools/demos/DemoControllerView.h"

#include "game/IGameManager.h"
#include "game/ads/IAdsController.h"

namespace rr::devtools {

void DemoControllerView::Start() {
    // A controller set beforehand wins; otherwise the game manager's is used, if there is a
    // manager.
    if (!controller) {
        const auto manager = game::IGameManager::Instance();
        controller = manager ? manager->AdsController() : nullptr;
    }
    // The listeners hold the controller, not this component.
    const auto ads = controller;
    // Without a controller no listener is added and the ids stay 0.
    if (!ads) return;
    if (rewarded) rewardedId_ = rewarded->onClick.AddListener([ads] { ads->ShowRewardedCommand().Execute("Demo"); });
    if (interstitial)
        interstitialId_ =
            interstitial->onClick.AddListener([ads] { ads->ShowInterstitialCommand().Execute("Demo"); });
    if (banner)
        bannerId_ = banner->onValueChanged.AddListener([ads](bool on) {
            if (on) {
                ads->ShowBanner();
            } else {
                ads->HideBanner();
            }
        });
}

void DemoControllerView::OnDestroy() {
    // Each widget is optional, so it is tested again here.
    if (rewarded) rewarded->onClick.RemoveListener(rewardedId_);
    if (interstitial) interstitial->onClick.RemoveListener(interstitialId_);
    if (banner) banner->onValueChanged.RemoveListener(bannerId_);
}

} // namespace rr::devtools
