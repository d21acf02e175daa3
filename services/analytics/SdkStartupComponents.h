#pragma once

#include "platform/core/Behaviour.h"
#include "services/analytics/AnalyticsConfiguration.h"

#include <memory>
#include <string>

namespace rr::services {

// The scene components that bring the analytics SDKs up. Their keys come from the analytics
// configuration they are given, so no key is authored into a scene or template.

// Initialises the Facebook SDK (or finds it initialised) and switches its app events on.
class FBComponent final : public platform::Behaviour {
    RR_COMPONENT(FBComponent)

protected:
    void Awake() override;
};

// Logs the login event and checks Firebase's dependencies; the answer (on the SDK's thread) only
// logs.
class FirebaseConnect final : public platform::Behaviour {
    RR_COMPONENT(FirebaseConnect)

protected:
    void Start() override;
};

// Connects the Tenjin SDK when it starts and again each time the application returns from a pause.
class TenjinController final : public platform::Behaviour {
    RR_COMPONENT(TenjinController)

public:
    std::shared_ptr<AnalyticsConfiguration> configuration;

    // The Tenjin API key; empty without a configuration.
    std::string ApiKey() const { return configuration ? configuration->tenjinApiKey : std::string(); }

    void DeclareFields(platform::FieldVisitor& f) override { f("configuration", configuration); }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

// Starts AppsFlyer with the configured dev key and app id.
class AppsFlyerController final : public platform::Behaviour {
    RR_COMPONENT(AppsFlyerController)

public:
    static constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";
    std::shared_ptr<AnalyticsConfiguration> configuration;
    void DeclareFields(platform::FieldVisitor& f) override { f("configuration", configuration); }

protected:
    void Start() override;
};

// The other AppsFlyer start-up; its SDK callback only logs.
class AppsFlyerConnect final : public platform::Behaviour {
    RR_COMPONENT(AppsFlyerConnect)

public:
    static constexpr const char* kCallbackObject = "OnInited";
    std::shared_ptr<AnalyticsConfiguration> configuration;
    void DeclareFields(platform::FieldVisitor& f) override { f("configuration", configuration); }
    void OnInited();

protected:
    void Start() override;
};

} // namespace rr::services
