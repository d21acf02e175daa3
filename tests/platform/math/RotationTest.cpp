/*
 * Checks quaternions and 4x4 matrices against known directions, points and compositions. Together
 * the tests fix the conventions other code relies on: Euler angles in degrees applied z, x, y;
 * products applied right to left; matrices stored by column; and view space looking down -z.
 * Rotations are mostly compared through the tolerance helpers, because several trigonometric steps
 * leave small errors.
 */
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "tests/platform/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

using test::Near;
using test::SameRotation;

TEST(Quaternion, YawTurnsForwardAboutY) {
    struct Case {
        float yaw;
        Vector3 facing;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 1}},    {-90.0f, {-1, 0, 0}}, {90.0f, {1, 0, 0}},
        {180.0f, {0, 0, -1}}, {270.0f, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        EXPECT_TRUE(Near(Quaternion::Euler(0, c.yaw, 0) * Vector3::forward(), c.facing));
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    // The rightmost factor acts first, so this product rolls, then pitches, then yaws.
    const Quaternion composed =
        Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60);
    EXPECT_TRUE(SameRotation(q, composed));
    // Pitch 90 tips forward down (clockwise about +x), roll 90 turns up towards -x.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::up(), Vector3::left()));
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Inputs outside one turn come back reduced: 370 reads 10 and 725 reads 5, while -30 reads
    // 330.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        {{30, 45, 60}, {30, 45, 60}},
        {{0, -90, 0}, {0, 270, 0}},    {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 725}, {10, 10, 5}}, {{89, 200, 359}, {89, 200, 359}},
        {{100, 0, 0}, {80, 180, 180}}, // same rotation, x folded into [-90, 90]
        {{90, 30, 0}, {90, 30, 0}},    // gimbal lock: z reads 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // The angles are compared as plain numbers, so a zero read back as 359.999 fails here
        // although it is nearly the same rotation.
        EXPECT_TRUE(Near(e, c.out, 2e-3f));
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // Checks the rotation apart from the numbers, since a pitch of 100 legitimately reads back
        // as {80, 180, 180}.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
}

TEST(Quaternion, GimbalLockKeepsTheRotation) {
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so only their combination
    // can be recovered. It is reported as yaw with z = 0: {90, 30, 20} becomes yaw 30 - 20 = 10,
    // and {-90, 30, 20} becomes yaw 30 + 20 = 50.
    for (const Vector3 in : {Vector3{90, 30, 20}, Vector3{-90, 30, 20}, Vector3{270, 10, 50}}) {
        SCOPED_TRACE(::testing::PrintToString(in));
        const Vector3 e = Quaternion::Euler(in).eulerAngles();
        EXPECT_FLOAT_EQ(e.z, 0.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(in), 0.05f));
    }
}

TEST(Quaternion, InverseUndoesAndProductComposes) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 75, 5);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    // Rotating by the product must equal rotating by b first and then by a.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
    // q and -q are one rotation.
    EXPECT_EQ(a, (Quaternion{-a.x, -a.y, -a.z, -a.w}));
    EXPECT_NE(a, b);
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(Quaternion, LookRotation) {
    // A zero direction has no facing, so the identity comes back.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::left()), Quaternion::Euler(0, -90, 0)));
    // The last two directions are parallel to the default up, where up alone cannot fix the roll.
    // They still have to face the right way.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {3, 4, 5}, {-2, -7, 1}, {0, 1, 0}, {0, -3, 0}};
    for (const auto& d : dirs) {
        SCOPED_TRACE(::testing::PrintToString(d));
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized()));
        // Right stays level whenever up is not parallel to the view.
        if (Vector3::Cross(Vector3::up(), d).sqrMagnitude() > 0) {
            // The product's x axis must have no y part, which means the view is not rolled.
            EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
        }
    }
    // The second argument sets the roll: forward is unchanged and the local up now points along
    // +x.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));
}

TEST(Quaternion, SlerpHalfwayAndEnds) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 110, 0);
    // The ends are 100 degrees apart, so halfway is 10 + 50 = 60. Factors outside 0 to 1 are
    // clamped, except in the unclamped form, where 2 gives 10 + 200 = 210.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 210, 0)));
    // The shorter way round: from 350 to 10 passes 0, not 180.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                     Quaternion::identity()));
    // At the midpoint, a normalised linear blend lands on the same rotation as Slerp, so the two
    // can share an expected value here.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
}

TEST(Matrix4x4, TrsInverseAndMultiply) {
    const Vector3 pos{1, 2, 3};
    const Quaternion rot = Quaternion::Euler(0, -90, 0);
    const Vector3 scale{2, 2, 2};
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    // Scale, rotation and translation apply in that order: (0, 0, 1) becomes (0, 0, 2), the yaw of
    // -90 turns it to (-2, 0, 0), and adding the position gives (-1, 2, 3). MultiplyVector leaves
    // out the last step.
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), Vector3{-1, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), Vector3{-1, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3{-2, 0, 0}));
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(Vector3{-1, 2, 3}), Vector3::forward()));
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity());
    EXPECT_EQ(Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale), m);
}

TEST(Matrix4x4, SingularAndProjective) {
    // A scale of 0 on one axis makes the determinant 0. Such a matrix has no inverse, and the zero
    // matrix is returned in its place.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);

    // View space looks down -z: the near plane maps to depth -1, the far plane to +1.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 10);
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), Vector3{0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -10}), Vector3{0, 0, 1}));
    // A 90 degree vertical field of view is 1 unit high either side of the axis at distance 1, and
    // an aspect of 2 makes it 2 wide. So (2, 1, -1) is the near plane's top right corner and lands
    // on (1, 1).
    EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, -1}), Vector3{1, 1, -1}));
    // The inverse must also divide by w to bring the corner back.
    EXPECT_TRUE(Near(p.inverse().MultiplyPoint(Vector3{1, 1, -1}), Vector3{2, 1, -1}));

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0, 10);
    // The arguments are left, right, bottom, top, near, far, so this point is the far bottom right
    // corner.
    EXPECT_TRUE(Near(o.MultiplyPoint({4, -2, -10}), Vector3{1, -1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 0}), Vector3{0, 0, -1}));
}

TEST(Matrix4x4, LookAtColumnsAndTranspose) {
    // LookAt builds a pose, not a view matrix: it carries local forward to the viewing direction,
    // here -z, and the local origin to the first argument.
    const Matrix4x4 look = Matrix4x4::LookAt({1, 0, 0}, {1, 0, -5}, Vector3::up());
    EXPECT_TRUE(Near(look.MultiplyVector(Vector3::forward()), Vector3::back()));
    EXPECT_TRUE(Near(look.MultiplyPoint3x4(Vector3::zero()), Vector3{1, 0, 0}));

    Matrix4x4 m = Matrix4x4::identity();
    // Column 3 holds the translation. Stored by column, row 1 of column 3 sits at index 3 * 4 + 1
    // = 13.
    m.SetColumn(3, {7, 8, 9, 1});
    EXPECT_EQ(m, Matrix4x4::Translate({7, 8, 9}));
    EXPECT_EQ(m.GetColumn(3), (Vector4{7, 8, 9, 1}));
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m[13], 8.0f); // column-major
    EXPECT_EQ(m.transpose().GetRow(3), (Vector4{7, 8, 9, 1}));
    // Points move with the translation, directions do not.
    EXPECT_EQ(m.MultiplyVector({1, 0, 0}), (Vector3{1, 0, 0}));
}

} // namespace
} // namespace rr::platform
