/*
 * Hands each event to the AppMetrica bridge once ParameterDictionary has turned the argument tree
 * into nested JSON, using its Empty mode for missing texts.
 */
#include "services/analytics/AppMetricaAnalyticsAdapter.h"

#include "services/analytics/ParameterDictionary.h"

#include <stdexcept>
#include <utility>

namespace rr::services {

AppMetricaAnalyticsAdapter::AppMetricaAnalyticsAdapter(std::shared_ptr<IAppMetricaImpl> appMetricaImpl)
    : _appMetricaImpl(std::move(appMetricaImpl)) {
    // Refused at construction, so Send can use the pointer without testing it each time.
    if (!_appMetricaImpl) throw std::invalid_argument("appMetricaImpl");
}

void AppMetricaAnalyticsAdapter::Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) {
    _appMetricaImpl->ReportEvent(eventName, ParameterDictionary::Build(args, ParameterDictionary::MissingText::Empty));
}

nlohmann::ordered_json AppMetricaAnalyticsAdapter::BuildArg(const AnalyticsArg& node) {
    return ParameterDictionary::BuildArg(node, ParameterDictionary::MissingText::Empty);
}

} // namespace rr::services
