/*
 * Pins the generator's exact output for fixed seeds and checks the limits of its ranges and
 * shapes. Each draw advances the instance's state, so the order of calls matters wherever exact
 * values are compared. One test works on the shared default instance and puts its seed back at the
 * end.
 */
#include "platform/math/Random.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace rr::platform {
namespace {

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    // Pinned outputs: a change here changes every seeded run of the game.
    Random r(12345);
    for (std::uint32_t expected : {0x5421840fu, 0xbca9019bu, 0xc8519e77u, 0x9105380bu})
        EXPECT_EQ(r.NextUInt(), expected);
    // The three draws run on one stream, so reordering them or adding one between changes the
    // expected values. They are compared exactly on purpose.
    Random a(7);
    EXPECT_EQ(a.Value(), 0.296501637f);
    EXPECT_EQ(a.Range(-5.0f, 5.0f), -0.828722715f);
    EXPECT_EQ(a.Range(0, 100), 22);

    Random b(99), c(99), d(100);
    std::vector<float> fromB, fromC, fromD;
    for (int i = 0; i < 50; ++i) {
        fromB.push_back(b.Value());
        fromC.push_back(c.Value());
        fromD.push_back(d.Value());
    }
    EXPECT_EQ(fromB, fromC);
    EXPECT_NE(fromB, fromD);
    // Reseeding restarts the stream, so the next value equals the first one recorded.
    b.Seed(99);
    EXPECT_EQ(b.Value(), fromB[0]);
}

TEST(Random, DefaultInstanceReseeds) {
    Random::SetSeed(5);
    const float first = Random::Default().Value();
    // An extra draw moves the shared state on, so the match below can only come from reseeding.
    Random::Default().Value();
    Random::SetSeed(5);
    EXPECT_EQ(Random::Default().Value(), first);
    EXPECT_EQ(Random(5).Value(), first);
    // The default instance outlives this test, so its seed is restored for whatever runs next in
    // the process.
    Random::SetSeed(Random::kDefaultSeed);
}

TEST(Random, StaysWithinRanges) {
    Random r(1);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        const float f = r.Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        // Float bounds may come in either order.
        const float reversed = r.Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
        // The int upper bound is exclusive: the draws are -3 to 3, and both ends must turn up
        // within the 5000 rounds.
        const int n = r.Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        sawMin |= n == -3;
        sawMaxMinusOne |= n == 3;
        ASSERT_LE(r.InsideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(r.InsideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(r.OnUnitSphere().magnitude(), 1.0f, 1e-6f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
}

TEST(Random, DegenerateRanges) {
    Random r(3);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed int range returns its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
    // The widest int range does not overflow.
    const int wide = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
    // Both ends of a float range are reachable: a range of two representable values.
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    bool sawLo = false, sawHi = false;
    // With two possible results, 200 draws are plenty to see both.
    for (int i = 0; i < 200; ++i) {
        const float v = r.Range(lo, hi);
        sawLo |= v == lo;
        sawHi |= v == hi;
    }
    EXPECT_TRUE(sawLo);
    EXPECT_TRUE(sawHi);
}

} // namespace
} // namespace rr::platform
