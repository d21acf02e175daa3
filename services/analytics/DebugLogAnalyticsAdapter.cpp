/*
 * Builds one text per event, a heading with the event name and then a line such as " - level = 3"
 * for each node visited; a node without a value shows nothing after the equals sign.
 */
#include "services/analytics/DebugLogAnalyticsAdapter.h"

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsArgTraverse.h"

namespace rr::services {

void DebugLogAnalyticsAdapter::Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) {
    std::string text = "Analytics: " + eventName + "\n";
    AnalyticsArgTraverse::Linear(
        args, [](const AnalyticsArg& node) -> const AnalyticsArg& { return node; },
        [&text](const AnalyticsArg& node) {
            text += " - " + node.Key + " = " + node.Value().value_or("") + "\n";
        });
    platform::Log::Info(text);
}

} // namespace rr::services
