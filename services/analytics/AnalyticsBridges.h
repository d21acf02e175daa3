#pragma once

#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/IAppMetricaImpl.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace rr::services {

// The bridges behind the service adapters: each makes one SDK call from an event name and a
// parameter dictionary (texts and nested dictionaries). They hold nothing but their SDK.
class IAppsFlyerImpl {
public:
    virtual ~IAppsFlyerImpl() = default;
    virtual void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) = 0;
};

class IFacebookImpl {
public:
    virtual ~IFacebookImpl() = default;
    virtual void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) = 0;
};

class IFirebaseImpl {
public:
    virtual ~IFirebaseImpl() = default;
    virtual void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) = 0;
};

class IMyTrackerImpl {
public:
    virtual ~IMyTrackerImpl() = default;
    virtual void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) = 0;
};

class AppMetricaImpl final : public IAppMetricaImpl {
public:
    explicit AppMetricaImpl(std::shared_ptr<platform::IAppMetricaSdk> sdk = platform::AnalyticsSdks::AppMetrica());
    void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) override;

private:
    std::shared_ptr<platform::IAppMetricaSdk> sdk_;
};

// Flat texts; a nested dictionary goes as its compact JSON.
class AppsFlyerImpl final : public IAppsFlyerImpl {
public:
    explicit AppsFlyerImpl(std::shared_ptr<platform::IAppsFlyerSdk> sdk = platform::AnalyticsSdks::AppsFlyer());
    void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) override;

private:
    std::shared_ptr<platform::IAppsFlyerSdk> sdk_;
};

// The dictionary unchanged, nesting included, with no value to sum.
class FacebookImpl final : public IFacebookImpl {
public:
    explicit FacebookImpl(std::shared_ptr<platform::IFacebookSdk> sdk = platform::AnalyticsSdks::Facebook());
    void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) override;

private:
    std::shared_ptr<platform::IFacebookSdk> sdk_;
};

// One parameter per entry, in order, with the value's text form.
class FirebaseImpl final : public IFirebaseImpl {
public:
    explicit FirebaseImpl(std::shared_ptr<platform::IFirebaseSdk> sdk = platform::AnalyticsSdks::Firebase());
    void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) override;

private:
    std::shared_ptr<platform::IFirebaseSdk> sdk_;
};

class MyTrackerImpl final : public IMyTrackerImpl {
public:
    explicit MyTrackerImpl(std::shared_ptr<platform::IMyTrackerSdk> sdk = platform::AnalyticsSdks::MyTracker());
    void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) override;

private:
    std::shared_ptr<platform::IMyTrackerSdk> sdk_;
};

} // namespace rr::services
