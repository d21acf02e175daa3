/*
 * Declares the game's analytics events as one interface, with a method for each event and its data
 * as arguments. Callers report through it without knowing which service receives the event. Every
 * event method returns void, so a caller learns nothing about delivery from the call.
 */
#pragma once

#include "platform/purchasing/StoreProduct.h"

#include <cstdint>
#include <string>

namespace rr::game {

// The in-app purchase module's description of one bought product.
using StoreProduct = platform::StoreProduct;

// The analytics sink: the analytics controller and every per-service handler. Calls are fire and
// forget; a missing text is passed as the empty string.
class IAnalyticsHandler {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IAnalyticsHandler() = default;
    // The only method that returns something; it is const, so asking is not meant to change the
    // handler.
    virtual bool IsReady() const = 0;
    virtual void BoardingPass(bool free) = 0;
    virtual void PurchaseTap(const std::string& placement) = 0;
    // Four texts in a row: swapping two of them still compiles, so check the order at each call.
    // The overload taking a StoreProduct is chosen by argument type alone.
    virtual void Purchase(const std::string& purchaseId, std::int32_t amount, const std::string& itemType,
                          const std::string& cartType, const std::string& currency) = 0;
    // The level events share the ending levelCounter, sceneName, isUnlimitedMode. Here count comes
    // before it, and both numbers have the same type, so the compiler will not catch a swap.
    virtual void PeopleSaved(std::int32_t count, std::int32_t levelCounter, const std::string& sceneName,
                             bool isUnlimitedMode) = 0;
    virtual void PlayerRevived(std::int32_t levelCounter, const std::string& sceneName,
                               bool isUnlimitedMode) = 0;
    virtual void PlayerDied(std::int32_t levelCounter, const std::string& sceneName,
                            bool isUnlimitedMode) = 0;
    virtual void Purchase(const StoreProduct& productData) = 0;
    virtual void ScreenView(const std::string& screen) = 0;
    virtual void LevelStarted(std::int32_t levelCounter, const std::string& sceneName,
                              bool isUnlimitedMode) = 0;
    virtual void LevelFinished(std::int32_t levelCounter, const std::string& sceneName,
                               bool isUnlimitedMode) = 0;
    virtual void LevelFailed(std::int32_t levelCounter, const std::string& sceneName,
                             bool isUnlimitedMode) = 0;
    // Texts arrive by reference and may be temporaries, so an implementation that sends later must
    // copy them first.
    virtual void RewardedShown(const std::string& placement) = 0;
    virtual void InterstitialShown(const std::string& placement) = 0;
    // The three numbers share one type; the element name separates carId from step and level, but
    // those two can be swapped unnoticed.
    virtual void CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                                   std::int32_t level) = 0;
    virtual void IdleLevelUp(std::int32_t level) = 0;
    // Covers both outcomes in one event, told apart by the flag.
    virtual void TryBuyCar(std::int32_t newCarId, bool success) = 0;
    virtual void UpgradeButtonClick(const std::string& upgradeSource) = 0;
    virtual void SendMarketEvent(const std::string& marketItemId) = 0;
    virtual void RewardedRewarded(const std::string& placement) = 0;
    virtual void InterstitialClicked() = 0;
    virtual void RewardedClicked() = 0;
};

} // namespace rr::game
