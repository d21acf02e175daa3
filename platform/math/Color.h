/*
 * Holds a colour as four float channels with arithmetic, named constants and blending. Operators
 * treat alpha like the other channels, and Lerp limits the blend factor before handing over to
 * LerpUnclamped.
 */
#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace rr::platform {

// Linear RGBA in floats, nominally 0..1 per channel (values outside are kept, not clamped).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Three arguments give an opaque colour, whereas the default constructor leaves alpha at 0.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // A warm yellow rather than pure (1, 1, 0), which reads poorly on light backgrounds.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel by channel, as tinting does.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, const Color& c) { return c * s; }

    constexpr explicit operator Vector4() const { return {r, g, b, a}; }
    // Goes through Vector4, so colours compare with that type's equality rather than a test of
    // their own.
    constexpr bool operator==(const Color& o) const { return Vector4(*this) == Vector4(o); }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        // A factor outside 0..1 extrapolates: a channel going from 0.2 to 0.6 reaches 0.8 at t =
        // 1.5.
        return from + (to - from) * t;
    }
};

} // namespace rr::platform
