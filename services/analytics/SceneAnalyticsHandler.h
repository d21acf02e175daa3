/*
 * Forwards analytics calls to a scene component through a handle, so that the list of handlers
 * need not own the component. Each event method wraps its arguments in a lambda and gives it to
 * one private helper, which resolves the handle at that moment. If the component is gone, the
 * event is dropped without an error. A separate interface without a template parameter exposes the
 * component's type.
 */
#pragma once

#include "game/analytics/IAnalyticsHandler.h"
#include "platform/core/Ref.h"

#include <typeinfo>

namespace rr::services {

// Lets a handler that is a scene component sit in the analytics controller's list: the list holds
// this forwarder, which reaches the component through its handle and reads as not ready once the
// component is gone.
class IForwardingAnalyticsHandler {
public:
    // The interface is not a template, so code that does not know T can still ask a forwarder for
    // its target's type.
    virtual ~IForwardingAnalyticsHandler() = default;
    // The component's type, for the controller's log.
    virtual const std::type_info& TargetType() const = 0;
};

// T need not derive from the handler interface, but it must offer every method called below, with
// matching arguments, that this class can access. A new operation in the interface needs its
// forwarding line here too, or it will not reach the component unless the interface itself handles
// it.
template <class T>
class SceneAnalyticsHandler final : public game::IAnalyticsHandler, public IForwardingAnalyticsHandler {
public:
    explicit SceneAnalyticsHandler(platform::Ref<T> target) : target(std::move(target)) {}

    // This names the static type T, not a class derived from it, and never touches the handle, so
    // it still answers after the component is destroyed.
    const std::type_info& TargetType() const override { return typeid(T); }

    // The handle is tested first, so a missing component reads as not ready and is never
    // dereferenced.
    bool IsReady() const override { return target && target->IsReady(); }
    // The lambdas here capture by reference, which is enough because Call runs them before it
    // returns. A version that queued the call would have to copy the arguments.
    void BoardingPass(bool free) override { Call([&](T& t) { t.BoardingPass(free); }); }
    void PurchaseTap(const std::string& placement) override { Call([&](T& t) { t.PurchaseTap(placement); }); }
    void Purchase(const std::string& purchaseId, std::int32_t amount, const std::string& itemType,
                  const std::string& cartType, const std::string& currency) override {
        Call([&](T& t) { t.Purchase(purchaseId, amount, itemType, cartType, currency); });
    }
    void PeopleSaved(std::int32_t count, std::int32_t levelCounter, const std::string& sceneName,
                     bool isUnlimitedMode) override {
        Call([&](T& t) { t.PeopleSaved(count, levelCounter, sceneName, isUnlimitedMode); });
    }
    void PlayerRevived(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override {
        Call([&](T& t) { t.PlayerRevived(levelCounter, sceneName, isUnlimitedMode); });
    }
    void PlayerDied(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override {
        Call([&](T& t) { t.PlayerDied(levelCounter, sceneName, isUnlimitedMode); });
    }
    // The two Purchase overloads are forwarded separately, so a product record reaches the
    // component's product overload and a scripted purchase reaches the one with five arguments.
    void Purchase(const game::StoreProduct& productData) override {
        Call([&](T& t) { t.Purchase(productData); });
    }
    void ScreenView(const std::string& screen) override { Call([&](T& t) { t.ScreenView(screen); }); }
    void LevelStarted(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override {
        Call([&](T& t) { t.LevelStarted(levelCounter, sceneName, isUnlimitedMode); });
    }
    void LevelFinished(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override {
        Call([&](T& t) { t.LevelFinished(levelCounter, sceneName, isUnlimitedMode); });
    }
    void LevelFailed(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override {
        Call([&](T& t) { t.LevelFailed(levelCounter, sceneName, isUnlimitedMode); });
    }
    void RewardedShown(const std::string& placement) override { Call([&](T& t) { t.RewardedShown(placement); }); }
    void InterstitialShown(const std::string& placement) override {
        Call([&](T& t) { t.InterstitialShown(placement); });
    }
    void CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                           std::int32_t level) override {
        Call([&](T& t) { t.CarElementUpgrade(carId, element, step, level); });
    }
    void IdleLevelUp(std::int32_t level) override { Call([&](T& t) { t.IdleLevelUp(level); }); }
    void TryBuyCar(std::int32_t newCarId, bool success) override {
        Call([&](T& t) { t.TryBuyCar(newCarId, success); });
    }
    void UpgradeButtonClick(const std::string& upgradeSource) override {
        Call([&](T& t) { t.UpgradeButtonClick(upgradeSource); });
    }
    void SendMarketEvent(const std::string& marketItemId) override {
        Call([&](T& t) { t.SendMarketEvent(marketItemId); });
    }
    void RewardedRewarded(const std::string& placement) override {
        Call([&](T& t) { t.RewardedRewarded(placement); });
    }
    void InterstitialClicked() override { Call([](T& t) { t.InterstitialClicked(); }); }
    void RewardedClicked() override { Call([](T& t) { t.RewardedClicked(); }); }

private:
    template <class F>
    void Call(F&& f) {
        // The pointer is fetched anew for each event and not kept, because the component can
        // disappear between two events. Readiness is not checked here: a component that exists but
        // is not ready still receives the call, so the caller has to ask IsReady first.
        if (auto* t = target.get()) f(*t);
    }

    platform::Ref<T> target;
};

} // namespace rr::services
