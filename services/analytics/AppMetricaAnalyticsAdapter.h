#pragma once

#include "services/analytics/IAnalyticsAdapter.h"
#include "services/analytics/IAppMetricaImpl.h"

#include <memory>

namespace rr::services {

// Turns the parameter tree into AppMetrica's nested dictionary: a leaf becomes its value text; a
// node with children becomes { value: child } for one child, { value: { key: child, ... } } for more.
class AppMetricaAnalyticsAdapter final : public IAnalyticsAdapter {
public:
    explicit AppMetricaAnalyticsAdapter(std::shared_ptr<IAppMetricaImpl> appMetricaImpl);

    // A repeated key at one level is an error; nothing is reported then.
    void Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) override;

    // Throws std::invalid_argument for a node with children and no value (it cannot be a key).
    static nlohmann::ordered_json BuildArg(const AnalyticsArg& node);

private:
    std::shared_ptr<IAppMetricaImpl> _appMetricaImpl;
};

} // namespace rr::services
