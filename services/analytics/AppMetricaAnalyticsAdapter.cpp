#include "services/analytics/AppMetricaAnalyticsAdapter.h"

#include <stdexcept>
#include <utility>

namespace rr::services {
namespace {

void AddUnique(nlohmann::ordered_json& dictionary, const std::string& key, nlohmann::ordered_json value) {
    if (dictionary.contains(key))
        throw std::invalid_argument("An item with the same key has already been added: " + key);
    dictionary[key] = std::move(value);
}

} // namespace

AppMetricaAnalyticsAdapter::AppMetricaAnalyticsAdapter(std::shared_ptr<IAppMetricaImpl> appMetricaImpl)
    : _appMetricaImpl(std::move(appMetricaImpl)) {
    if (!_appMetricaImpl) throw std::invalid_argument("appMetricaImpl");
}

void AppMetricaAnalyticsAdapter::Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) {
    auto parameters = nlohmann::ordered_json::object();
    for (const auto& node : args)
        AddUnique(parameters, node.Key, BuildArg(node));
    _appMetricaImpl->ReportEvent(eventName, parameters);
}

nlohmann::ordered_json AppMetricaAnalyticsAdapter::BuildArg(const AnalyticsArg& node) {
    const auto value = node.Value();
    if (!node.HasChildren()) return value.value_or("");
    if (!value) throw std::invalid_argument("key");
    const auto& children = *node.Nodes();
    auto result = nlohmann::ordered_json::object();
    if (children.size() == 1) {
        result[*value] = BuildArg(children.front());
        return result;
    }
    auto inner = nlohmann::ordered_json::object();
    for (const auto& child : children)
        AddUnique(inner, child.Key, BuildArg(child));
    result[*value] = std::move(inner);
    return result;
}

} // namespace rr::services
