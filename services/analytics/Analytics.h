#pragma once

#include "services/analytics/IAnalyticsAdapter.h"

#include <memory>
#include <vector>

namespace rr::services {

// Hands every event to each adapter in the order given. An adapter that throws stops the event:
// later adapters do not get it and the error reaches the caller.
class Analytics final : public IAnalytics {
public:
    // A null adapter is rejected here rather than failing on the first event.
    explicit Analytics(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters);

    void Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) override;

private:
    std::vector<std::shared_ptr<IAnalyticsAdapter>> _adapters;
};

} // namespace rr::services
