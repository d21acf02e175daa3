/*
 * Brings up the Facebook, Firebase, Tenjin and AppsFlyer SDKs from the lifecycle methods of scene
 * components. Facebook and Firebase finish through callbacks, while the other two are started
 * directly with keys from the configuration. Both AppsFlyer components share one start routine and
 * differ in the callback object name they pass.
 */
#include "services/analytics/SdkStartupComponents.h"

#include "framework/logging/GameLog.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "platform/core/Log.h"
#include "platform/rx/MainThreadDispatcher.h"

namespace rr::services {
namespace {

void TurnOnAppEvents(platform::IFacebookSdk& sdk) {
    sdk.ActivateApp();
    sdk.SetAutoLogAppEventsEnabled(true);
    sdk.SetAdvertiserIDCollectionEnabled(true);
}

// Without a configuration the key and app id are empty strings, and the SDK is still started. Both
// are set before StartSDK, which also receives the key.
void StartAppsFlyer(const std::shared_ptr<AnalyticsConfiguration>& configuration, const char* callbackObject) {
    const auto sdk = platform::AnalyticsSdks::AppsFlyer();
    const std::string key = configuration ? configuration->appsFlyerDevKey : std::string();
    sdk->SetDevKey(key);
    sdk->SetAppID(configuration ? configuration->appsFlyerAppId : std::string());
    sdk->StartSDK(key, callbackObject);
}

} // namespace

void FBComponent::Awake() {
    const auto sdk = platform::AnalyticsSdks::Facebook();
    // If something else has already initialised the SDK, Init is skipped and app events are
    // switched on at once.
    if (sdk->IsInitialized()) {
        TurnOnAppEvents(*sdk);
        return;
    }
    // The lambda holds its own shared reference, so the SDK object still exists when
    // initialisation completes.
    sdk->Init([sdk] { TurnOnAppEvents(*sdk); });
}

void FirebaseConnect::Start() {
    const auto sdk = platform::AnalyticsSdks::Firebase();
    // This event goes out before the dependency check has answered; a successful check logs it a
    // second time.
    sdk->LogEvent(platform::IFirebaseSdk::kEventLogin);
    // The answer comes on the SDK's own thread, which must never hold the last reference to it.
    std::weak_ptr<platform::IFirebaseSdk> weak = sdk;
    sdk->CheckAndFixDependenciesAsync([weak](const platform::DependencyCheckResult& result) {
        // An empty status never equals Available, so a check that failed outright also takes the
        // error branch, which then prints the error text in place of a status name.
        if (result.status == platform::DependencyStatus::Available) {
            // The weak reference is locked only on the main thread, so the strong reference it
            // yields is also released there. If the SDK object is gone by then, nothing is logged.
            platform::rx::MainThreadDispatcher::Post([weak] {
                if (const auto firebase = weak.lock()) firebase->LogEvent(platform::IFirebaseSdk::kEventLogin);
            });
        } else {
            platform::Log::Error("Could not resolve all Firebase dependencies: " +
                                 std::string(result.status ? platform::DependencyStatusName(*result.status)
                                                           : std::string_view(result.error)));
        }
    });
}

void TenjinController::Start() {
    platform::AnalyticsSdks::Tenjin()->Connect(ApiKey());
}

void TenjinController::OnApplicationPause(bool paused) {
    // Entering a pause does nothing; only the return from it connects again, with the key read
    // afresh from the configuration.
    if (!paused) platform::AnalyticsSdks::Tenjin()->Connect(ApiKey());
}

void AppsFlyerController::Start() {
    StartAppsFlyer(configuration, kCallbackObject);
}

void AppsFlyerConnect::Start() {
    StartAppsFlyer(configuration, kCallbackObject);
}

void AppsFlyerConnect::OnInited() {
    framework::GameLog::LogRuntime("Inited");
}

} // namespace rr::services
