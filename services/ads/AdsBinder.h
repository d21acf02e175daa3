#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/ads/IAdsController.h"

#include <memory>

namespace rr::services {

// Connects the ads controller to the message bus: requests arrive as messages, every status leaves
// as one, and a level completed without doubling asks for an interstitial. The controller's gate
// alone decides whether it is shown.
class AdsBinder final : public framework::IBinder {
public:
    explicit AdsBinder(std::shared_ptr<game::IAdsController> adsController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

    static constexpr const char* kCompleteScreenPlacement = "CompleteScreen";

private:
    std::shared_ptr<game::IAdsController> adsController;
};

} // namespace rr::services
