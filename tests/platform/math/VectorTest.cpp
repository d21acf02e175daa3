/*
 * Checks the vector types: normalising, approximate equality, handedness, signed angles, clamped
 * movement and projection. The recurring theme is input that would otherwise divide by zero, such
 * as zero vectors, zero normals or a target already reached. Expected values use the types' own
 * tolerant equality unless a test needs an exact one.
 */
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "tests/platform/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

using test::Near;

TEST(Vector, ZeroAndTinyNormaliseToZero) {
    const Vector3 cases[] = {{0, 0, 0}, {1e-6f, 0, 0}, {0, -1e-7f, 1e-7f}};
    for (const auto& v : cases) {
        SCOPED_TRACE(::testing::PrintToString(v));
        const Vector3 n = v.normalized();
        // Compared component by component because the tolerant equality would also accept an
        // unnormalised {1e-6, 0, 0} as zero.
        EXPECT_EQ(n.x, 0.0f);
        EXPECT_EQ(n.y, 0.0f);
        EXPECT_EQ(n.z, 0.0f);
        Vector3 m = v;
        m.Normalize();
        EXPECT_EQ(m.sqrMagnitude(), 0.0f);
    }
    EXPECT_EQ(Vector2(1e-6f, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ((Vector3{3, 0, 4}).normalized().magnitude(), 1.0f);
    // Marks the other side of the cut-off: a length of 1e-4 is still normalised to 1, while 1e-6
    // gives zero.
    EXPECT_FLOAT_EQ((Vector3{1e-4f, 0, 0}).normalized().x, 1.0f);
}

TEST(Vector, EqualityIsApproximate) {
    struct Case {
        Vector3 a, b;
        bool equal;
    };
    // The tolerance is on the squared distance and does not scale with the operands, so 1000 and
    // 1000.001 are unequal. Two offsets of 5e-6 add up to 5e-11, which still passes.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {1 + 5e-6f, 2, 3}, true},  // squared distance 2.5e-11
        {{1, 2, 3}, {1 + 2e-5f, 2, 3}, false}, // squared distance 4e-10
        {{0, 0, 0}, {5e-6f, 5e-6f, 0}, true},
        {{1000, 0, 0}, {1000.001f, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    EXPECT_TRUE((Vector2{1, 1}) == (Vector2{1 + 5e-6f, 1}));
    EXPECT_FALSE((Vector2{1, 1}) == (Vector2{1 + 2e-5f, 1}));
}

TEST(Vector, CrossIsLeftHanded) {
    // The three pairs follow one cyclic order of the axes. Swapping the operands of any pair would
    // flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(Vector, Angles) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 instead of dividing by its length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // Turning from forward to right is clockwise seen from above, so positive about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // In 2D, counter-clockwise is positive, the opposite sense to the turn about up seen from
    // above.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    // Nearly parallel inputs must not step outside acos's domain.
    EXPECT_EQ(Vector3::Angle({1, 1, 1}, {1, 1, 1}), 0.0f);
}

TEST(Vector, MovementAndClamping) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0};
    EXPECT_EQ(Vector3::MoveTowards(a, b, 3), (Vector3{3, 0, 0}));
    // A step longer than the remaining distance stops on the target.
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30), b);
    // Start and target coincide, so there is no direction to normalise.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1), b);
    // A negative step moves away from the target.
    EXPECT_EQ(Vector3::MoveTowards(a, b, -2), (Vector3{-2, 0, 0}));
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), (Vector3{15, 0, 0}));
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    // The length is 5 and the limit 2.5, so each component is halved. A vector under the limit is
    // returned as it is.
    EXPECT_EQ(Vector3::ClampMagnitude({3, 0, 4}, 2.5f), (Vector3{1.5f, 0, 2}));
    EXPECT_EQ(Vector3::ClampMagnitude({3, 0, 4}, 10), (Vector3{3, 0, 4}));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1), (Vector2{0, 1}));
}

TEST(Vector, Projection) {
    const Vector3 v{2, 3, 4};
    // The axis need not be a unit vector: the dot product 15 over the squared length 25, times 5,
    // gives 3.
    EXPECT_EQ(Vector3::Project(v, {0, 5, 0}), (Vector3{0, 3, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), (Vector3{2, 0, 4}));
    // With a zero axis the projection is zero, and so removing it on the next line leaves the
    // vector untouched.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
}

TEST(Vector, ComponentWise) {
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));
    EXPECT_EQ(Vector3::Min({1, 5, -3}, {2, 4, -6}), (Vector3{1, 4, -6}));
    EXPECT_EQ(Vector3::Max({1, 5, -3}, {2, 4, -6}), (Vector3{2, 5, -3}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_EQ(Vector2(Vector3{1, 2, 3}), (Vector2{1, 2}));
    // The w component is dropped, not divided by: the result is {1, 2, 3}, not a quarter of that.
    EXPECT_EQ(Vector3(Vector4{1, 2, 3, 4}), (Vector3{1, 2, 3}));
}

} // namespace
} // namespace rr::platform
