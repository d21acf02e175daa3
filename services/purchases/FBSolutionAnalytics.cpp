/*
 * Gates purchase reports on the advertising identifier and passes the finished records to the
 * client's queue. Init obtains the identifier, at once in the editor and through a callback
 * elsewhere, and Store then opens the gate. LogPurchase combines the stored values with the
 * product and the current time.
 */
#include "services/purchases/FBSolutionAnalytics.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/JsonUtil.h"
#include "services/purchases/Client.h"
#include "services/purchases/FacebookPurchaseData.h"

namespace rr::services::FBSolution {
namespace {

// advertiserIdRequested is the gate for LogPurchase and means that an answer was stored, not
// merely that Init ran. The public setters change the other two values but do not open it.
struct State {
    bool advertiserIdRequested = false;
    std::string advertiserId;
    bool trackingEnabled = false;
};

State& Current() {
    static State state;
    return state;
}

[[maybe_unused]] const bool kResetHook = (platform::Engine::AddResetHook([] { Analytics::Reset(); }), true);

void Store(const std::string& id, bool tracking) {
    auto& state = Current();
    state.advertiserId = id;
    state.trackingEnabled = tracking;
    state.advertiserIdRequested = true;
    // The identifier itself is never logged.
    Analytics::LogDebugMessage("Advertiser ID requested");
}

} // namespace

void Analytics::Init() {
    if (platform::Application::isEditor()) {
        Store("Editor", true);
        return;
    }
    platform::Application::RequestAdvertisingIdentifierAsync(
        [](const std::string& id, bool tracking, const std::string&) { Store(id, tracking); });
}

void Analytics::LogPurchase(const platform::StoreProduct& product) {
    using platform::Application;
    const bool reportingPlatform =
        Application::isEditor() || Application::platform() == platform::RuntimePlatform::IPhone;
    // A purchase made before the identifier is stored is dropped, not held back for later.
    if (!Current().advertiserIdRequested || !reportingPlatform) return;
    // The record is built completely before anything is scheduled, so an exception here leaves the
    // queue untouched.
    const auto record = FacebookPurchaseData::FromProduct(product, Current().advertiserId, Current().trackingEnabled,
                                                          Application::UtcNowUnixMilliseconds());
    Client::Schedule(platform::JsonUtil::Dump(record.ToJson()));
}

const std::string& Analytics::AdvertiserId() {
    return Current().advertiserId;
}
void Analytics::SetAdvertiserId(std::string id) {
    Current().advertiserId = std::move(id);
}
bool Analytics::TrackingEnabled() {
    return Current().trackingEnabled;
}
void Analytics::SetTrackingEnabled(bool enabled) {
    Current().trackingEnabled = enabled;
}
bool Analytics::AdvertiserIdRequested() {
    return Current().advertiserIdRequested;
}

void Analytics::LogDebugMessage(const std::string& message) {
    platform::Log::Info("Analytics: " + message);
}

void Analytics::PretendToLog(const std::string& name) {
    LogDebugMessage("Pretend to log event: " + name);
}

void Analytics::Reset() {
    // Closes the gate as well, so Init has to run again before purchases are reported.
    Current() = State{};
}

} // namespace rr::services::FBSolution
