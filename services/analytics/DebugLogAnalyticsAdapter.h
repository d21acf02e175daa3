#pragma once

#include "services/analytics/IAnalyticsAdapter.h"

namespace rr::services {

// Writes each event, with every nested parameter, to the engine's log as one information entry.
class DebugLogAnalyticsAdapter final : public IAnalyticsAdapter {
public:
    void Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) override;
};

} // namespace rr::services
