#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::services {

// The analytics actions of the state machines. The reporting ones call the game manager's analytics
// controller with their variables as they stand; without a manager they log "GameManager is NULL".
// Each finishes at once.
class SendBoardingPassAnalyticsEvent final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::BoolParam free{false};
};

class SendPurchaseAnalytics final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::StringParam PurchaseId;
    platform::fsm::IntParam Amount;
    platform::fsm::StringParam ItemType;
    platform::fsm::StringParam CartType;
    platform::fsm::StringParam Currency;
};

class SendPurchaseTapAnalyticsEvent final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::StringParam purchaseWindowPlacement;
};

// Creates and initialises the MyTracker SDK with the configured key, and applies the tracker
// parameters when `setupParams` is on.
class MyTrackerInit final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::BoolParam setupParams;
    platform::fsm::BoolParam isTrackingLaunchEnabled{true};
    platform::fsm::IntParam launchTimeout{30};
    platform::fsm::IntParam bufferingPeriod{900};
    platform::fsm::IntParam forcingPeriod{900};
    platform::fsm::BoolParam isTrackingLocationEnabled{true};
    platform::fsm::BoolParam isEnabled{true};
    platform::fsm::BoolParam isDebugMode{false};
};

// Registers the four actions by their type names; safe to call again.
void RegisterAnalyticsActions();

} // namespace rr::services
