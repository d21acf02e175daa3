#pragma once

#include "platform/analytics/AppMetricaSdk.h"
#include "platform/analytics/AppsFlyerSdk.h"
#include "platform/analytics/FacebookSdk.h"
#include "platform/analytics/FirebaseSdk.h"
#include "platform/analytics/GameAnalyticsSdk.h"
#include "platform/analytics/MyTrackerSdk.h"
#include "platform/analytics/TenjinSdk.h"

#include <memory>

namespace rr::platform {

// Where the game finds the seven analytics SDKs. By default each is the headless stand-in writing
// "analytics/<service>.jsonl" in the data folder, made on first use; Record() puts stand-ins over
// in-memory recorders in their place. Engine::Reset goes back to the defaults. Main thread.
class AnalyticsSdks {
public:
    static std::shared_ptr<IAppMetricaSdk> AppMetrica();
    static std::shared_ptr<IAppsFlyerSdk> AppsFlyer();
    static std::shared_ptr<IFacebookSdk> Facebook();
    static std::shared_ptr<IFirebaseSdk> Firebase();
    static std::shared_ptr<IGameAnalyticsSdk> GameAnalytics();
    static std::shared_ptr<IMyTrackerSdk> MyTracker();
    static std::shared_ptr<ITenjinSdk> Tenjin();

    // The recording fakes: the stand-ins (for scripting) and what each was sent.
    struct Recording {
        std::shared_ptr<AppMetricaSdk> appMetrica;
        std::shared_ptr<AppsFlyerSdk> appsFlyer;
        std::shared_ptr<FacebookSdk> facebook;
        std::shared_ptr<FirebaseSdk> firebase;
        std::shared_ptr<GameAnalyticsSdk> gameAnalytics;
        std::shared_ptr<MyTrackerSdk> myTracker;
        std::shared_ptr<TenjinSdk> tenjin;
        std::shared_ptr<SdkCallRecorder> appMetricaCalls, appsFlyerCalls, facebookCalls, firebaseCalls,
            gameAnalyticsCalls, myTrackerCalls, tenjinCalls;
    };
    static Recording Record();
    static void Reset();
};

} // namespace rr::platform
