#include "platform/analytics/AppMetricaSdk.h"
#include "platform/analytics/AppsFlyerSdk.h"
#include "platform/analytics/FacebookSdk.h"
#include "platform/analytics/FirebaseSdk.h"
#include "platform/analytics/GameAnalyticsSdk.h"
#include "platform/analytics/MyTrackerSdk.h"
#include "platform/analytics/TenjinSdk.h"

#include "platform/io/JsonUtil.h"

#include <utility>

// The headless stand-ins: each call becomes one trace line. Keys, receipts and signatures are
// written only as whether they were given and how long they are.
namespace rr::platform {
namespace {

// Flattens the pairs into one object, so a repeated key leaves a single entry with the last value:
// a=1, b=2, a=3 gives a=3 and b=2.
OrderedJson Text(const TextParameters& parameters) {
    auto object = OrderedJson::object();
    for (const auto& [key, value] : parameters)
        object[key] = value;
    return object;
}

// Null means no text was given, while an empty text gives 0, so the trace tells the two apart.
OrderedJson Length(const std::optional<std::string>& text) {
    return text ? OrderedJson(text->size()) : OrderedJson(nullptr);
}

// Null marks an absent value; a given 0 is still written as a number.
OrderedJson Value(std::optional<float> value) {
    return value ? JsonUtil::Float(*value) : OrderedJson(nullptr);
}

} // namespace

void AppMetricaSdk::ReportEvent(const std::string& message, const OrderedJson& parameters) {
    Record("ReportEvent", {{"message", message}, {"parameters", parameters}});
}

void AppMetricaSdk::ReportRevenue(const AppMetricaRevenue& revenue) {
    OrderedJson receipt = nullptr;
    // The receipt stays null without receipt data; otherwise a 120-byte Data and a 64-byte
    // Signature give dataLength 120 and signatureLength 64.
    if (revenue.ReceiptData)
        receipt = {{"dataLength", revenue.ReceiptData->Data.size()},
                   {"signatureLength", revenue.ReceiptData->Signature.size()}};
    Record("ReportRevenue", {{"price", revenue.Price},
                             {"currency", revenue.Currency},
                             {"productID", revenue.ProductID},
                             {"receipt", receipt}});
}

void AppsFlyerSdk::SetDevKey(const std::string& key) {
    Record("SetDevKey", {{"keySet", !key.empty()}});
}

// Unlike the key in SetDevKey, the app id is written in full.
void AppsFlyerSdk::SetAppID(const std::string& appId) {
    Record("SetAppID", {{"appId", appId}});
}

void AppsFlyerSdk::StartSDK(const std::string& key, const std::string& callbackObject) {
    Record("StartSDK", {{"keySet", !key.empty()}, {"callbackObject", callbackObject}});
}

void AppsFlyerSdk::SendEvent(const std::string& name, const TextParameters& parameters) {
    Record("SendEvent", {{"name", name}, {"parameters", Text(parameters)}});
}

// The call is traced before the hold is looked at, so a held Init shows up too. A second Init
// during a hold replaces the stored callback, and only the later one runs.
void FacebookSdk::Init(std::function<void()> onInitComplete) {
    Record("Init");
    pending_ = std::move(onInitComplete);
    if (!holdInit_) CompleteInit();
}

// Sets initialized_ first, so the callback already sees IsInitialized() as true. With nothing
// pending it only sets the flag.
void FacebookSdk::CompleteInit() {
    initialized_ = true;
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // Init again can store a new one without it being wiped, and none runs twice.
    auto done = std::move(pending_);
    pending_ = nullptr;
    if (done) done();
}

void FacebookSdk::ActivateApp() {
    Record("ActivateApp");
}

void FacebookSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    Record("SetAutoLogAppEventsEnabled", {{"enabled", enabled}});
}

void FacebookSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
    Record("SetAdvertiserIDCollectionEnabled", {{"enabled", enabled}});
}

void FacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const std::optional<OrderedJson>& parameters) {
    Record("LogAppEvent", {{"name", name},
                           {"valueToSum", Value(valueToSum)},
                           {"parameters", parameters ? *parameters : OrderedJson(nullptr)}});
}

// Traces the call at once, then either queues the callback or answers it. The lock covers both the
// hold flag and the queue, so a check cannot slip in between a change of the two.
void FirebaseSdk::CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> done) {
    Record("CheckAndFixDependenciesAsync");
    std::lock_guard lock(mutex_);
    if (hold_) {
        held_.push_back(std::move(done));
        return;
    }
    Answer(std::move(done));
}

// The caller must hold mutex_, because result_ is read here. The result is copied into the task,
// so a later SetCheckResult does not alter an answer already posted.
void FirebaseSdk::Answer(std::function<void(const DependencyCheckResult&)> done) {
    worker_.Post([done = std::move(done), result = result_] { done(result); });
}

void FirebaseSdk::SetCheckResult(DependencyCheckResult result) {
    std::lock_guard lock(mutex_);
    result_ = std::move(result);
}

// Affects only checks made from now on: turning the hold off leaves the queued ones waiting for
// ReleaseChecks.
void FirebaseSdk::HoldChecks(bool hold) {
    std::lock_guard lock(mutex_);
    hold_ = hold;
}

// Held checks get the result set at release time, not the one in force when they were made. The
// hold flag stays as it was, so while it is on, later checks queue again.
void FirebaseSdk::ReleaseChecks() {
    std::lock_guard lock(mutex_);
    for (auto& done : held_)
        Answer(std::move(done));
    held_.clear();
}

void FirebaseSdk::LogEvent(const std::string& name) {
    Record("LogEvent", {{"name", name}});
}

// Parameters become an array of name and value objects, which keeps their order and any repeated
// names. An empty list is written as [], whereas the overload without parameters writes no such
// field.
void FirebaseSdk::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    auto list = OrderedJson::array();
    for (const auto& p : parameters)
        list.push_back({{"name", p.name}, {"value", p.value}});
    Record("LogEvent", {{"name", name}, {"parameters", list}});
}

void GameAnalyticsSdk::Initialize() {
    Record("Initialize");
}

void GameAnalyticsSdk::NewDesignEvent(const std::string& eventName, std::optional<float> eventValue) {
    Record("NewDesignEvent", {{"eventName", eventName}, {"eventValue", Value(eventValue)}});
}

void GameAnalyticsSdk::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                           const std::string& progression02,
                                           const std::string& progression03) {
    // Indexed by the enum's number: Start is 1 and picks "Start". The entry at 0 keeps the rest
    // aligned, so a new status needs its name at the matching index or the lookup runs past the
    // end.
    static constexpr const char* kNames[] = {"Undefined", "Start", "Complete", "Fail"};
    Record("NewProgressionEvent", {{"status", kNames[static_cast<int>(status)]},
                                   {"progression01", progression01},
                                   {"progression02", progression02},
                                   {"progression03", progression03}});
}

// Any flow type other than Source is written as "Sink", so a third enum value would need its own
// case here.
void GameAnalyticsSdk::NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                        const std::string& itemType, const std::string& itemId) {
    Record("NewResourceEvent", {{"flowType", flowType == GAResourceFlowType::Source ? "Source" : "Sink"},
                                {"currency", currency},
                                {"amount", JsonUtil::Float(amount)},
                                {"itemType", itemType},
                                {"itemId", itemId}});
}

void GameAnalyticsSdk::NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                        const std::string& itemId, const std::string& cartType) {
    Record("NewBusinessEvent", {{"currency", currency},
                                {"amount", amount},
                                {"itemType", itemType},
                                {"itemId", itemId},
                                {"cartType", cartType}});
}

void MyTrackerSdk::Create(const std::string& key) {
    Record("Create", {{"keySet", !key.empty()}});
}

// Any region other than RU is written as "NotSet".
void MyTrackerSdk::SetTrackerParams(const MyTrackerParams& p) {
    Record("SetTrackerParams", {{"isTrackingLaunchEnabled", p.IsTrackingLaunchEnabled},
                                {"launchTimeout", p.LaunchTimeout},
                                {"bufferingPeriod", p.BufferingPeriod},
                                {"forcingPeriod", p.ForcingPeriod},
                                {"isTrackingLocationEnabled", p.IsTrackingLocationEnabled},
                                {"region", p.Region == MyTrackerRegion::RU ? "RU" : "NotSet"}});
}

void MyTrackerSdk::Init() {
    Record("Init");
}

void MyTrackerSdk::TrackEvent(const std::string& name, const TextParameters& parameters) {
    Record("TrackEvent", {{"name", name}, {"parameters", Text(parameters)}});
}

void MyTrackerSdk::TrackPurchase(const StoreProduct& product) {
    Record("TrackPurchase", {{"productId", product.Id}, {"receiptLength", Length(product.Receipt)}});
}

void TenjinSdk::Connect(const std::string& apiKey) {
    Record("Connect", {{"keySet", !apiKey.empty()}});
}

void TenjinSdk::SendEvent(const std::string& apiKey, const std::string& name) {
    Record("SendEvent", {{"keySet", !apiKey.empty()}, {"name", name}});
}

// The receipt is a required text, so its length is always a number. The transaction id and
// signature are optional: a missing one is null, while an empty signature has length 0.
void TenjinSdk::Transaction(const std::string& apiKey, const std::string& productId,
                            const std::string& currencyCode, int quantity, double unitPrice,
                            const std::optional<std::string>& transactionId, const std::string& receipt,
                            const std::optional<std::string>& signature) {
    Record("Transaction", {{"keySet", !apiKey.empty()},
                           {"productId", productId},
                           {"currencyCode", currencyCode},
                           {"quantity", quantity},
                           {"unitPrice", unitPrice},
                           {"transactionId", transactionId ? OrderedJson(*transactionId) : OrderedJson(nullptr)},
                           {"receiptLength", receipt.size()},
                           {"signatureLength", Length(signature)}});
}

} // namespace rr::platform
