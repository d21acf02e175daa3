#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <array>
#include <cstddef>

namespace rr::platform {

// A 4x4 matrix acting on column vectors (M * v), stored column by column: element (row, col)
// lives at m[col * 4 + row]. A default-constructed matrix is all zeros.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    float& operator()(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float operator()(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    // Column-major index 0..15.
    float& operator[](int index) { return m[static_cast<std::size_t>(index)]; }
    float operator[](int index) const { return m[static_cast<std::size_t>(index)]; }

    Vector4 GetColumn(int col) const;
    void SetColumn(int col, const Vector4& v);
    Vector4 GetRow(int row) const;
    void SetRow(int row, const Vector4& v);

    // Translation, then rotation, then scale as seen from the point: M = T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Camera projection, vertical field of view in degrees; view space looks down -z and depth maps
    // to [-1, 1] clip space.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The placement of an object at `from` facing `to` (not a view matrix: invert it for that).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    float determinant() const;
    // A singular matrix has no inverse and gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Full projective transform with the divide by w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: rotation, scale and translation, no projection.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;

    // Column by column, with the vectors' approximate equality.
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }
};

} // namespace rr::platform
