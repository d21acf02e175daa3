/*
 * Builds random offsets in boxes and within radii from one shared random source, so each call
 * advances the sequence that other users of the source see.
 */
#include "gameplay/helpers/RandomVector.h"

#include "platform/math/Random.h"

namespace rr::gameplay {

using platform::Random;
using platform::Vector2;
using platform::Vector3;

namespace {
float Symmetric(float size) {
    return Random::Default().Range(-size, size);
}
} // namespace

Vector3 RandomVector::V3Box(Vector3 boxSize) {
    // Separate statements keep the draw order fixed (argument order is unspecified).
    const float x = Symmetric(boxSize.x);
    const float y = Symmetric(boxSize.y);
    const float z = Symmetric(boxSize.z);
    return {x, y, z};
}

Vector3 RandomVector::V3Radius(float radius) {
    // Only the direction of the box sample is kept; its length is discarded and drawn anew below.
    const Vector3 direction = V3Box({1.0f, 1.0f, 1.0f}).normalized();
    return direction * Random::Default().Range(0.0f, radius);
}

Vector2 RandomVector::V2Box(Vector2 boxSize) {
    const float x = Symmetric(boxSize.x);
    const float y = Symmetric(boxSize.y);
    return {x, y};
}

Vector2 RandomVector::V2Radius(float radius) {
    const Vector2 direction = V2Box({1.0f, 1.0f}).normalized();
    // Length is uniform, not area: with radius 2, about half the points fall within distance 1 of
    // the centre.
    return direction * Random::Default().Range(0.0f, radius);
}

} // namespace rr::gameplay
