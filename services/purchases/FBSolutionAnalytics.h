#pragma once

#include "platform/purchasing/StoreProduct.h"

#include <string>

namespace rr::services::FBSolution {

// The purchase reports' entry: once the advertising identifier is known, each purchased product is
// turned into a record and queued for the report server, on iPhone (and in the editor) only.
// Main thread.
class Analytics {
public:
    static void Init();
    // Throws std::invalid_argument for a product that cannot become a record (no payout, receipt
    // not a JSON object); nothing is queued then.
    static void LogPurchase(const platform::StoreProduct& product);

    static const std::string& AdvertiserId();
    static void SetAdvertiserId(std::string id);
    static bool TrackingEnabled();
    static void SetTrackingEnabled(bool enabled);
    static bool AdvertiserIdRequested();

    static void LogDebugMessage(const std::string& message);
    static void PretendToLog(const std::string& name);

    static void Reset();
};

} // namespace rr::services::FBSolution
