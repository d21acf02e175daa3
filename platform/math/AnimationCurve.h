#pragma once

#include <cstddef>
#include <vector>

namespace rr::platform {

// One key of a curve: a value at a time, with the slopes (value per unit of time) with which the curve
// arrives at the key and leaves it. An infinite slope makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    constexpr bool operator==(const Keyframe& o) const = default;
};

// A keyframed float curve: cubic Hermite between keys, held at the first and last values outside
// them. Keys are kept sorted by time, at most one key per time. Evaluate allocates nothing.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line; equal times give a single key holding v0.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // v over [t0, t1] (and beyond, being clamped).
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for an empty curve; the only key's value for a single key; NaN time reads the first key.
    float Evaluate(float time) const;

    // Returns the index of the new key, or -1 (and changes nothing) when a key already sits at that
    // time. AddKey(time, value) gives the key flat tangents.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    bool operator==(const AnimationCurve& o) const = default;

private:
    std::vector<Keyframe> keys_;
};

} // namespace rr::platform
