/*
 * Creates, converts, compares and blends rotations stored as quaternions. Euler and eulerAngles
 * share one order: z is applied first, then x, then y. LookRotation builds a basis and converts
 * it, falling back to FromToRotation when no roll is defined. The blends end in Normalize, which
 * brings the length back to 1. Since q and -q are the same rotation, comparison and blending take
 * the sign of the dot product into account.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace rr::platform {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees into [0, 360), without -0 and without 360 itself after rounding to float.
float WrapDegrees(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0.0) a += 360.0;
    auto result = static_cast<float>(a);
    // A tiny negative angle such as -1e-9 becomes just under 360 in double, then rounds to 360 as
    // a float.
    if (result >= 360.0f) result = 0.0f;
    return result + 0.0f;
}

// Rotation from an orthonormal basis given as the matrix's columns.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it takes from the diagonal, so the choice
    // keeps that component well away from 0. A half turn about y has diagonal (-1, 1, -1) and
    // trace -1, takes the m11 branch with s = 4, and gets y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * kDeg2Rad * 0.5;
    const double hy = yDegrees * kDeg2Rad * 0.5;
    const double hz = zDegrees * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix entries (row, column) of Ry * Rx * Rz.
    const double sinX = 2.0 * (qw * qx - qy * qz); // -m12
    double ex, ey, ez;
    // With x at 90 degrees either way, y and z turn about the same axis and cannot be told apart.
    // The whole turn goes into y: (90, 30, 10) reads back as (90, 20, 0). The threshold also keeps
    // the asin below within its domain.
    if (std::fabs(sinX) > 0.999999) {
        ex = std::copysign(90.0, sinX);
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        ey = std::atan2(-m20, m00) * kRad2Deg;
        ez = 0.0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        const double m02 = 2.0 * (qx * qz + qw * qy);
        const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        const double m10 = 2.0 * (qx * qy + qw * qz);
        const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        ey = std::atan2(m02, m22) * kRad2Deg;
        ez = std::atan2(m10, m11) * kRad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    // An axis that normalises to zero names no direction, so there is no turn.
    if (n.sqrMagnitude() == 0.0f) return identity();
    const double half = degrees * kDeg2Rad * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    // Up parallel to forward (or zero): no roll is defined, take the shortest turn from +z.
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    // Up is rebuilt from forward and right, so `upwards` need not be perpendicular to forward; it
    // only sets the roll.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // Opposite vectors have no unique axis and their cross product vanishes, so any perpendicular
    // serves for the half turn. x is tried first, and y takes over when the vector lies along x.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // This is twice the cosine of half the angle. The cross product's length is the sine of the
    // full angle, so dividing by s leaves the sine of the half angle. Perpendicular vectors give s
    // = 1.414 and w = 0.707.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n < 1e-30f) return identity();
    // Dividing by the squared length makes this the true inverse for non-unit input as well.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative rotation keeps small angles exact where acos of the dot would not.
    const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    const double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    const double rx = aw * bx - ax * bw - ay * bz + az * by;
    const double ry = aw * by - ay * bw - az * bx + ax * bz;
    const double rz = aw * bz - az * bw - ax * by + ay * bx;
    const double rw = aw * bw + ax * bx + ay * by + az * bz;
    const double s = std::sqrt(rx * rx + ry * ry + rz * rz);
    // The absolute value treats q and -q alike, so the result stays within 0 to 180 degrees.
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(rw)) * kRad2Deg);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double d = Dot(a, b);
    double sign = 1.0;
    // A negative dot means the long way round; negating b's weight takes the shorter arc to the
    // same rotation.
    if (d < 0.0) {
        d = -d;
        sign = -1.0;
    }
    double wa, wb;
    // This branch also avoids dividing by a sine near 0, and catches a dot rounded above 1, which
    // acos could not take.
    if (d > 0.9995) {
        // Nearly the same rotation: the arc is a line.
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(d);
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    wb *= sign;
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flips b for the shorter arc as in SlerpUnclamped, but blends in a straight line, so the
    // turning speed varies slightly along the way.
    const float wb = Dot(a, b) < 0.0f ? -t : t;
    const float wa = 1.0f - t;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returns early because the division below would have a zero divisor.
    if (angle == 0.0f) return to;
    // Capped at 1 so it cannot overshoot: 90 degrees apart with a limit of 30 gives t = 1/3.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float m = std::sqrt(Dot(q, q));
    if (m < 1e-6f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

bool Quaternion::operator==(const Quaternion& o) const {
    // For unit quaternions the dot is the cosine of half the angle between them, so rotations
    // within roughly 0.16 degrees compare equal, as do q and -q.
    return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f;
}

} // namespace rr::platform
