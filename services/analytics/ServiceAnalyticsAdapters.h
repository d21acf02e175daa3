/*
 * Adapts the analytics library's events to the individual services: one template builds the JSON
 * parameters and calls the bridge, and a small class per service fixes the bridge type. Leaves
 * without text become null here.
 */
#pragma once

#include "services/analytics/AnalyticsBridges.h"
#include "services/analytics/IAnalyticsAdapter.h"
#include "services/analytics/ParameterDictionary.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace rr::services {

// Builds the service's parameter dictionary by the shared rule and hands it to the bridge. A
// repeated top-level key throws; the event is lost for that service only.
template <class Bridge>
class BridgeAnalyticsAdapter : public IAnalyticsAdapter {
public:
    explicit BridgeAnalyticsAdapter(std::shared_ptr<Bridge> bridge) : _bridge(std::move(bridge)) {
        // The member is checked, not the parameter, which is already empty after the move.
        if (!_bridge) throw std::invalid_argument("bridge");
    }

    void Send(const std::string& eventName, const std::vector<AnalyticsArg>& args) override {
        // The dictionary is complete before the bridge is called, so a tree that throws leaves
        // nothing half reported.
        _bridge->ReportEvent(eventName, ParameterDictionary::Build(args, ParameterDictionary::MissingText::Null));
    }

    static nlohmann::ordered_json BuildArg(const AnalyticsArg& node) {
        return ParameterDictionary::BuildArg(node, ParameterDictionary::MissingText::Null);
    }

private:
    std::shared_ptr<Bridge> _bridge;
};

// The inherited constructor keeps the public access it has in the base, although the using line
// stands in a private section, so make_shared can call it. The three classes below work the same
// way.
class AppsFlyerAnalyticsAdapter final : public BridgeAnalyticsAdapter<IAppsFlyerImpl> {
    using BridgeAnalyticsAdapter::BridgeAnalyticsAdapter;
};
class FacebookAnalyticsAdapter final : public BridgeAnalyticsAdapter<IFacebookImpl> {
    using BridgeAnalyticsAdapter::BridgeAnalyticsAdapter;
};
class FirebaseAnalyticsAdapter final : public BridgeAnalyticsAdapter<IFirebaseImpl> {
    using BridgeAnalyticsAdapter::BridgeAnalyticsAdapter;
};
class MyTrackerAnalyticsAdapter final : public BridgeAnalyticsAdapter<IMyTrackerImpl> {
    using BridgeAnalyticsAdapter::BridgeAnalyticsAdapter;
};

} // namespace rr::services
