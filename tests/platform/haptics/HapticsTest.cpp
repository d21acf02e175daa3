/*
 * Checks that haptic requests are kept in call order, that the kept record has an upper size while
 * the total goes on counting, and that Reset clears it all.
 */
#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

TEST(HapticsTest, RequestsAreRecordedInOrderAndTheRecordStaysBounded) {
    // The record is static and shared, so the test clears it first and again at the end.
    Haptics::Reset();
    EXPECT_FALSE(Haptics::IsInitialized());
    Haptics::Initialize();
    Haptics::Vibrate();
    Haptics::Haptic(HapticType::HeavyImpact);
    EXPECT_TRUE(Haptics::IsInitialized());
    const auto& events = Haptics::Recorded();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Haptics::Kind::Initialize);
    EXPECT_EQ(events[1].kind, Haptics::Kind::Vibrate);
    EXPECT_EQ(events[2].kind, Haptics::Kind::Haptic);
    EXPECT_EQ(events[2].type, HapticType::HeavyImpact);
    EXPECT_EQ(ToString(HapticType::LightImpact), "LightImpact");

    for (std::size_t i = 0; i < 3 * Haptics::kRecordLimit; ++i)
        Haptics::Haptic(HapticType::Selection);
    EXPECT_LE(Haptics::Recorded().size(), Haptics::kRecordLimit);
    // The total includes entries the record no longer holds.
    EXPECT_EQ(Haptics::TotalCount(), 3 + 3 * Haptics::kRecordLimit);
    Haptics::Reset();
    EXPECT_TRUE(Haptics::Recorded().empty());
    EXPECT_FALSE(Haptics::IsInitialized());
}

} // namespace
} // namespace rr::platform
