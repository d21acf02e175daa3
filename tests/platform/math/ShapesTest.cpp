/*
 * Checks boxes, rectangles, planes, rays and colours, mainly at their edges, where the types
 * differ. Bounds include their faces, while a Rect leaves out its far edges. Planes and rays
 * normalise their directions, so distances come out in world units.
 */
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "tests/platform/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

TEST(Bounds, ContainsClosestPointAndDistance) {
    const Bounds box({0, 1, 0}, {2, 2, 2}); // from (-1, 0, -1) to (1, 2, 1)
    EXPECT_EQ(box.min(), (Vector3{-1, 0, -1}));
    EXPECT_EQ(box.max(), (Vector3{1, 2, 1}));
    EXPECT_EQ(box.size(), (Vector3{2, 2, 2}));
    struct Case {
        Vector3 point;
        bool inside;
        Vector3 closest;
        float sqrDistance;
    };
    // The squared distance runs to the closest point: {2, -1, 3} clamps to {1, 0, 1}, and 1 + 1 +
    // 4 = 6.
    const Case cases[] = {
        {{0, 1, 0}, true, {0, 1, 0}, 0},
        {{1, 2, 1}, true, {1, 2, 1}, 0}, // a corner counts as inside
        {{3, 1, 0}, false, {1, 1, 0}, 4},
        {{2, -1, 3}, false, {1, 0, 1}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.point));
        EXPECT_EQ(box.Contains(c.point), c.inside);
        EXPECT_EQ(box.ClosestPoint(c.point), c.closest);
        EXPECT_FLOAT_EQ(box.SqrDistance(c.point), c.sqrDistance);
    }
}

TEST(Bounds, EncapsulateAndIntersect) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    // Growing to x = 3 keeps the old minimum of -1, so the centre moves to 1 rather than staying
    // at 0.
    box.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(box.min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(box.max(), (Vector3{3, 1, 1}));
    EXPECT_EQ(box.center, (Vector3{1, 0, 0}));
    // The added box reaches 5 + 0.5 = 5.5 in y; the other axes already cover it.
    box.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(box.max(), (Vector3{3, 5.5f, 1}));

    const Bounds a({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(a.Intersects(Bounds({1.5f, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))); // touching faces
    // The second box starts at y = 1.5, half a unit above the first box's top.
    EXPECT_FALSE(a.Intersects(Bounds({2, 2.5f, 0}, {2, 2, 2})));
}

TEST(Rect, HalfOpenContainsAndOverlap) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
    // The far edges are outside, so rectangles laid side by side never both claim a point. For the
    // same reason the neighbour starting at x = 10 does not overlap.
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_FALSE(r.Contains({2, 5}));
    EXPECT_EQ(r.center(), (Vector2{5, 2.5f}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    // The last two arguments are the far corner, not a size: 4 - 1 = 3 wide and 6 - 2 = 4 high.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // A negative size still has sensible edges.
    const Rect flipped(10, 5, -10, -5);
    // The edges are sorted: starting at 10 with a width of -10 covers 0 to 10.
    EXPECT_EQ(flipped.xMin(), 0.0f);
    EXPECT_TRUE(flipped.Contains({5, 2}));
}

TEST(Plane, DistanceSideAndRaycast) {
    const Plane ground(Vector3{0, 2, 0}, Vector3{0, 1, 0}); // y = 1, normal up
    // The normal was given with length 2 and must be stored as a unit vector, or the distance of 3
    // below would be wrong.
    EXPECT_EQ(ground.normal, Vector3::up());
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 5}), 3.0f);
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({3, 7, 2}), (Vector3{3, 1, 2}));

    // The result is a distance, not a multiple of the given direction: from y = 5 down to y = 1 is
    // 4, although the direction has length 2.
    const auto hit = ground.Raycast(Ray({0, 5, 0}, {0, -2, 0}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_FLOAT_EQ(*hit, 4.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0})).has_value()); // parallel
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0})).has_value()); // plane behind
    EXPECT_EQ(Ray({1, 1, 1}, {0, 0, 3}).GetPoint(2), (Vector3{1, 1, 3}));

    // Clockwise seen from -z: the normal faces that viewer.
    const Plane wall(Vector3{0, 0, 0}, Vector3{0, 1, 0}, Vector3{1, 0, 0});
    EXPECT_EQ(wall.normal, Vector3::back());
}

TEST(Color, LerpAndOperators) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    // Neither the factor nor the channels are clamped, and alpha is extrapolated too.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::red(), 2), Color(2, 0, 0, 2));
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    EXPECT_EQ(Color(1, 1, 1), Color::white());
    // The two differ in alpha alone, so equality has to include it.
    EXPECT_NE(Color::clear(), Color::black());
}

} // namespace
} // namespace rr::platform
