#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace rr::services {

// Bridge to the AppMetrica SDK. `parameters` is an object whose values are texts or nested objects
// of the same kind.
class IAppMetricaImpl {
public:
    virtual ~IAppMetricaImpl() = default;
    virtual void ReportEvent(const std::string& message, const nlohmann::ordered_json& parameters) = 0;
};

} // namespace rr::services
