/*
 * Checks that plain and mapped subscribers get a pushed value, and that a disposed asset refuses
 * new subscribers.
 */
#include "framework/utils/AssetObservable.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace rr::framework {
namespace {

class LevelNumbers final : public AssetObservable<int> {
public:
    std::string_view TypeName() const override { return "LevelNumbers"; }
    std::shared_ptr<platform::Asset> NewOfSameType() const override {
        return std::make_shared<LevelNumbers>();
    }
    // Gives the test a way to send values through the inherited stream.
    void Push(int value) { valueStream->OnNext(value); }
};

TEST(AssetObservableTest, SubscribersFollowTheStreamUntilTheAssetIsDisposed) {
    auto asset = std::make_shared<LevelNumbers>();
    std::vector<int> seen;
    auto subscription = asset->Subscribe([&](int v) { seen.push_back(v); });
    auto doubled = asset->Select([](int v) { return v * 2; }).Subscribe([&](int v) { seen.push_back(v); });

    asset->Push(3);
    // Subscribers run in the order they joined: 3 arrives first, then 3 * 2 = 6.
    EXPECT_EQ(seen, (std::vector<int>{3, 6}));

    asset->Dispose();
    EXPECT_THROW(asset->Subscribe([](int) {}), std::logic_error);
    // Subscriptions may still be disposed after their asset.
    subscription->Dispose();
    doubled->Dispose();
}

} // namespace
} // namespace rr::framework
