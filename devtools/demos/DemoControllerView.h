#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <cstdint>
#include <memory>

namespace rr::game {
class IAdsController;
}

namespace rr::devtools {

// A demo of the ads controller: two buttons show a rewarded video and an interstitial ("Demo"), a
// toggle shows and hides the banner.
class DemoControllerView final : public platform::Behaviour {
    RR_COMPONENT(DemoControllerView)

public:
    // The game's ads controller when none is given.
    std::shared_ptr<game::IAdsController> controller;
    platform::Ref<platform::Button> rewarded;
    platform::Ref<platform::Button> interstitial;
    platform::Ref<platform::Toggle> banner;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("rewarded", rewarded);
        f("interstitial", interstitial);
        f("banner", banner);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t rewardedId_ = 0;
    std::uint64_t interstitialId_ = 0;
    std::uint64_t bannerId_ = 0;
};

} // namespace rr::devtools
