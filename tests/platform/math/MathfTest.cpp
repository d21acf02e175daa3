/*
 * Checks the scalar helpers against tables and single values: angle wrapping, interpolation,
 * damping, approximate equality and conversion to int. Most checks are stateless; the damping test
 * is the exception, since it feeds each result and the velocity back into the next call.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>
#include <limits>

namespace rr::platform {
namespace {

TEST(Mathf, Angles) {
    struct Case {
        float current, target, delta;
    };
    // The shortest signed turn lies in (-180, 180]. From 350 to 10 the raw difference is -340,
    // which wraps to 20; a half turn reads +180 whichever way it is given.
    const Case cases[] = {
        {0, 90, 90},    {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
        {0, -180, 180}, {720, 30, 30}, {-90, 270, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    }
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360. A factor of 2 is
    // clamped to 1 and gives 370.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2.0f), 370.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // When the step covers the remaining turn, the target itself comes back, so this is 10 and not
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(Mathf, InterpolationAndWrapping) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 10), 1.0f);
    // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25. An empty range gives 0 instead of
    // dividing 0 by 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 4), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 4), -4.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 4), 10.0f);
    // Negative input wraps upwards, so the result stays within the length: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1.0f);
    // The period is twice the length. With length 3, 4 is one past the turn and reads 2, while 7
    // has started the next period and reads 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5, 0, 3), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
    float value = 0, velocity = 0;
    float highest = 0;
    // 300 steps of 0.02 are 6 seconds, twenty smoothing times. The velocity is passed by reference
    // and must be carried from call to call.
    for (int i = 0; i < 300; ++i) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f);
    // The speed limit holds.
    value = 0, velocity = 0;
    // The six-argument form takes the speed limit before the time step: 5 units per second for 0.1
    // s allows 0.5.
    value = Mathf::SmoothDamp(value, 1000, velocity, 1.0f, 5.0f, 0.1f);
    EXPECT_LE(value, 0.5f + 1e-4f);
    // A paused frame changes nothing, and does not turn the velocity into NaN.
    velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, ApproximatelyAndIntegers) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance grows with the operands: 0.5 is accepted near a million, while 1e-6 is too far
    // from zero.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));

    struct Case {
        float in;
        int round, floor, ceil;
    };
    const float big = 3e9f;
    const int maxInt = std::numeric_limits<int>::max(), minInt = std::numeric_limits<int>::min();
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int
    // saturate and NaN gives 0, because a plain cast of either is undefined behaviour.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-0.4f, 0, -1, 0},
        {1.2f, 1, 1, 2},
        {big, maxInt, maxInt, maxInt},
        {-big, minInt, minInt, minInt},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

} // namespace
} // namespace rr::platform
