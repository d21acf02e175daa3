#include "platform/analytics/AnalyticsSdks.h"

#include "platform/core/Engine.h"

namespace rr::platform {
namespace {

// A null slot means that SDK has not been asked for since the start or the last Reset.
struct Installed {
    std::shared_ptr<IAppMetricaSdk> appMetrica;
    std::shared_ptr<IAppsFlyerSdk> appsFlyer;
    std::shared_ptr<IFacebookSdk> facebook;
    std::shared_ptr<IFirebaseSdk> firebase;
    std::shared_ptr<IGameAnalyticsSdk> gameAnalytics;
    std::shared_ptr<IMyTrackerSdk> myTracker;
    std::shared_ptr<ITenjinSdk> tenjin;
};

// The slots live in a function-local static, so they exist even if first used during another
// file's static initialisation. The second static registers the reset hook exactly once.
Installed& Sdks() {
    static Installed sdks;
    static const bool resetHook = [] {
        Engine::AddResetHook([] { AnalyticsSdks::Reset(); });
        return true;
    }();
    (void)resetHook;
    return sdks;
}

// Forces the first call to Sdks() during static initialisation, so the hook is registered without
// waiting for a getter.
[[maybe_unused]] const bool kHooksInstalled = (Sdks(), true);

template <class StandIn, class Interface>
std::shared_ptr<Interface> OrDefault(std::shared_ptr<Interface>& slot, const char* service) {
    if (!slot) slot = std::make_shared<StandIn>(std::make_shared<JsonLinesFileSink>(service));
    return slot;
}

template <class StandIn>
std::shared_ptr<StandIn> Over(std::shared_ptr<SdkCallRecorder>& recorder) {
    recorder = std::make_shared<SdkCallRecorder>();
    return std::make_shared<StandIn>(recorder);
}

} // namespace

std::shared_ptr<IAppMetricaSdk> AnalyticsSdks::AppMetrica() {
    return OrDefault<AppMetricaSdk>(Sdks().appMetrica, "appmetrica");
}
std::shared_ptr<IAppsFlyerSdk> AnalyticsSdks::AppsFlyer() {
    return OrDefault<AppsFlyerSdk>(Sdks().appsFlyer, "appsflyer");
}
std::shared_ptr<IFacebookSdk> AnalyticsSdks::Facebook() {
    return OrDefault<FacebookSdk>(Sdks().facebook, "facebook");
}
std::shared_ptr<IFirebaseSdk> AnalyticsSdks::Firebase() {
    return OrDefault<FirebaseSdk>(Sdks().firebase, "firebase");
}
std::shared_ptr<IGameAnalyticsSdk> AnalyticsSdks::GameAnalytics() {
    return OrDefault<GameAnalyticsSdk>(Sdks().gameAnalytics, "gameanalytics");
}
std::shared_ptr<IMyTrackerSdk> AnalyticsSdks::MyTracker() {
    return OrDefault<MyTrackerSdk>(Sdks().myTracker, "mytracker");
}
std::shared_ptr<ITenjinSdk> AnalyticsSdks::Tenjin() {
    return OrDefault<TenjinSdk>(Sdks().tenjin, "tenjin");
}

AnalyticsSdks::Recording AnalyticsSdks::Record() {
    Recording r;
    r.appMetrica = Over<AppMetricaSdk>(r.appMetricaCalls);
    r.appsFlyer = Over<AppsFlyerSdk>(r.appsFlyerCalls);
    r.facebook = Over<FacebookSdk>(r.facebookCalls);
    r.firebase = Over<FirebaseSdk>(r.firebaseCalls);
    r.gameAnalytics = Over<GameAnalyticsSdk>(r.gameAnalyticsCalls);
    r.myTracker = Over<MyTrackerSdk>(r.myTrackerCalls);
    r.tenjin = Over<TenjinSdk>(r.tenjinCalls);
    auto& s = Sdks();
    s.appMetrica = r.appMetrica;
    s.appsFlyer = r.appsFlyer;
    s.facebook = r.facebook;
    s.firebase = r.firebase;
    s.gameAnalytics = r.gameAnalytics;
    s.myTracker = r.myTracker;
    s.tenjin = r.tenjin;
    return r;
}

void AnalyticsSdks::Reset() {
    Sdks() = Installed{};
}

} // namespace rr::platform
