/*
 * Checks keyframe curves by sampling them at, between and beyond their keys and comparing against
 * values worked out by hand. The three tests share no state: one covers sampling, one the
 * degenerate and stepped curves, one the rule that keys stay sorted with one key per time.
 */
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>
#include <limits>

namespace rr::platform {
namespace {

TEST(AnimationCurve, EvaluatesAtBetweenAndBeyondKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
    // Hand-set tangents: rises with slope 4 out of the first key, flat into the second.
    const AnimationCurve custom({{0, 0, 0, 4}, {1, 1, 0, 0}, {3, -1, 0, 0}});
    // Holds the curve by reference, so the curves above must outlive the table.
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time, value;
    };
    const Case cases[] = {
        {"linear at first key", linear, 0, 0},
        {"linear between", linear, 0.5f, 2.5f},
        {"linear at last key", linear, 2, 10},
        {"linear before", linear, -5, 0},
        {"linear after", linear, 7, 10},
        {"ease midpoint", ease, 0.5f, 0.5f},
        {"ease quarter", ease, 0.25f, 0.15625f},
        {"constant", constant, 0.3f, 3},
        {"constant after", constant, 9, 3},
        {"custom at middle key", custom, 1, 1},
        // Hermite: h10 * dt * 4 + h01 * 1 at s = 0.5 is 0.125 * 4 + 0.5.
        {"custom first segment", custom, 0.5f, 1.0f},
        {"custom second segment", custom, 2, 0},
        {"custom after", custom, 4, -1},
    };
    // Times outside the keys clamp to the nearest end value. The ease curve is 3s^2 - 2s^3, so s =
    // 0.25 gives 0.1875 - 0.03125 = 0.15625.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f);
    }
}

TEST(AnimationCurve, EmptySingleAndStepped) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve().length(), 0);
    const AnimationCurve single({{2, 7}});
    EXPECT_EQ(single.Evaluate(-1), 7.0f);
    EXPECT_EQ(single.Evaluate(9), 7.0f);
    // Equal start and end times collapse to one key, and the first value, 4, wins.
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 8).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 8).Evaluate(3), 4.0f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent makes the segment a step: it holds 1 until the next key's time, then
    // jumps to 5. A NaN time reads the first key.
    const AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1), 5.0f);
    EXPECT_EQ(stepped.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(AnimationCurve, KeysStaySortedOnePerTime) {
    AnimationCurve curve;
    // AddKey returns the index after sorting, so time 0 added second also gets index 0. A time
    // already present returns -1 and leaves the old value, 5, in place.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 99), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 5.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 5.0f);

    // Authored keys out of order, with a repeated time: sorted, first of the repeats kept.
    const AnimationCurve authored({{2, 20}, {0, 0}, {2, 30}, {1, 10}});
    ASSERT_EQ(authored.length(), 3);
    EXPECT_EQ(authored.keys()[0].time, 0.0f);
    EXPECT_EQ(authored.keys()[2].value, 20.0f);
    // A linear curve given end first is still a straight line.
    EXPECT_NEAR(AnimationCurve::Linear(1, 1, 0, 0).Evaluate(0.25f), 0.25f, 1e-6f);
}

} // namespace
} // namespace rr::platform
