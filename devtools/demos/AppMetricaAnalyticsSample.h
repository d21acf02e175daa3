#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "framework/routines/Routine.h"
#include "platform/core/Behaviour.h"

#include <memory>

namespace rr::services {
class IAnalytics;
class IAppMetricaImpl;
} // namespace rr::services

namespace rr::devtools {

// A sample of the analytics library: two seconds after it wakes it sends the three sample events
// through the debug-log adapter and the AppMetrica adapter.
class AppMetricaAnalyticsSample final : public platform::Behaviour {
    RR_COMPONENT(AppMetricaAnalyticsSample)

public:
    // The AppMetrica SDK's bridge; without one the events go to the debug log only.
    std::shared_ptr<services::IAppMetricaImpl> appMetrica;
    std::shared_ptr<services::IAnalytics> _analytics;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    framework::Routine SendLater();
    void Send();

    std::shared_ptr<framework::IDisposableItem> routine_;
};

} // namespace rr::devtools
