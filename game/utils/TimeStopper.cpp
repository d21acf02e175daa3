/*
 * Listens for advertisement status messages from Awake until destruction and sets the global time
 * scale to match.
 */
#include "game/utils/TimeStopper.h"

#include "game/ads/AdsMessages.h"
#include "platform/core/Application.h"
#include "platform/rx/MessageBroker.h"

namespace rr::game {

void TimeStopper::Awake() {
    subscription_ = platform::rx::MessageBroker::Default().Receive<AdsStatusMessage>().Subscribe(
        [](const AdsStatusMessage& m) {
            switch (m.Status) {
            case AdsStatus::Open:
                platform::Application::SetTimeScale(kStoppedTimeScale);
                break;
            // Any of these outcomes restores normal speed, and a second one in a row just sets 1
            // again.
            case AdsStatus::Rewarded:
            case AdsStatus::Failed:
            case AdsStatus::Closed:
                platform::Application::SetTimeScale(1.0f);
                break;
            // Availability news says nothing about an open advertisement, so time is left alone.
            case AdsStatus::Unavaiable:
            case AdsStatus::Avaiable:
                break;
            }
        });
}

void TimeStopper::OnDestroy() {
    // The broker is shared, so the subscription has to be ended here.
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

} // namespace rr::game
