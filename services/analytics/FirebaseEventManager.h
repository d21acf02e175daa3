#pragma once

#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/LibraryEventManager.h"

#include <vector>

namespace rr::services {

// Firebase: ready once its own dependency check reports the SDK available; adds numbered plain
// events after some reports, and is the one library service that hears rewards and clicks.
class FirebaseEventManager final : public LibraryEventManager {
public:
    FirebaseEventManager();

    using LibraryEventManager::Purchase;
    bool IsReady() const override { return state->ready; }
    void LevelFinished(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void RewardedShown(const std::string& placement) override;
    void InterstitialShown(const std::string& placement) override;
    void CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                           std::int32_t level) override;
    void RewardedRewarded(const std::string& placement) override;
    void InterstitialClicked() override;
    void RewardedClicked() override;
    void Purchase(const game::StoreProduct& productData) override { SendCompletedPurchase(productData); }

    const std::vector<std::int32_t> levelsToSendNumWin{1, 2, 3, 4, 5, 10};

private:
    // Reached by the check's answer on the main thread, whatever became of the handler.
    struct State {
        bool ready = false;
    };

    void CheckFirebaseStatus();
    bool SendsNumbered(std::int32_t value) const;

    std::shared_ptr<State> state = std::make_shared<State>();
    std::shared_ptr<platform::IFirebaseSdk> sdk;
};

} // namespace rr::services
