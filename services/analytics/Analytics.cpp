/*
 * Keeps a fixed list of adapters and forwards each event to them. The constructor rejects null
 * entries, which lets Send dereference every adapter without a check.
 */
#include "services/analytics/Analytics.h"

#include <stdexcept>
#include <utility>

namespace rr::services {

Analytics::Analytics(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters)
    : _adapters(std::move(adapters)) {
    for (const auto& adapter : _adapters) {
        if (!adapter) throw std::invalid_argument("adapters");
    }
}

void Analytics::Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) {
    for (const auto& adapter : _adapters)
        adapter->Send(eventName, args);
}

} // namespace rr::services
