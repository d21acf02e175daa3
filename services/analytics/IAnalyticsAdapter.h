#pragma once

#include "services/analytics/AnalyticsArg.h"

#include <string>
#include <vector>

namespace rr::services {

// Turns one event's parameter tree into what its outside service accepts.
class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;
    virtual void Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) = 0;
};

// The entry the game sends its events through.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) = 0;
};

} // namespace rr::services
