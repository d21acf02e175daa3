/*
 * Passes an event name and JSON parameters on to the analytics SDKs, one call per event. Two
 * bridges hand over the dictionary as it is, and the other three flatten it to text first through
 * ParameterDictionary::TextForm. The SDK pointers are used without a check, so the constructors
 * must be given non-null ones.
 */
#include "services/analytics/AnalyticsBridges.h"

#include "services/analytics/ParameterDictionary.h"

#include <utility>

namespace rr::services {
namespace {

// Entries keep the insertion order of the ordered JSON object. An empty object gives an empty
// list, and the event is still sent.
platform::TextParameters TextDictionary(const nlohmann::ordered_json& parameters) {
    platform::TextParameters texts;
    for (const auto& [key, value] : parameters.items())
        texts.emplace_back(key, ParameterDictionary::TextForm(value));
    return texts;
}

} // namespace

AppMetricaImpl::AppMetricaImpl(std::shared_ptr<platform::IAppMetricaSdk> sdk) : sdk_(std::move(sdk)) {}
void AppMetricaImpl::ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) {
    sdk_->ReportEvent(message, parameters);
}

AppsFlyerImpl::AppsFlyerImpl(std::shared_ptr<platform::IAppsFlyerSdk> sdk) : sdk_(std::move(sdk)) {}
void AppsFlyerImpl::ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) {
    sdk_->SendEvent(message, TextDictionary(parameters));
}

FacebookImpl::FacebookImpl(std::shared_ptr<platform::IFacebookSdk> sdk) : sdk_(std::move(sdk)) {}
void FacebookImpl::ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) {
    sdk_->LogAppEvent(message, std::nullopt, parameters);
}

FirebaseImpl::FirebaseImpl(std::shared_ptr<platform::IFirebaseSdk> sdk) : sdk_(std::move(sdk)) {}
void FirebaseImpl::ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) {
    // Firebase takes a list of its own parameter type, so this loop stands in for TextDictionary.
    std::vector<platform::FirebaseParameter> list;
    for (const auto& [key, value] : parameters.items())
        list.push_back({key, ParameterDictionary::TextForm(value)});
    sdk_->LogEvent(message, list);
}

MyTrackerImpl::MyTrackerImpl(std::shared_ptr<platform::IMyTrackerSdk> sdk) : sdk_(std::move(sdk)) {}
void MyTrackerImpl::ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) {
    sdk_->TrackEvent(message, TextDictionary(parameters));
}

} // namespace rr::services
