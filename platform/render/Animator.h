#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/Crc32.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// One state of a skeletal animator: a clip of `length` seconds, entered when the trigger named
// `trigger` is set (empty: only the default state 0 is entered that way, at start and when a
// one-shot state ends), with the events it calls and the root motion it makes.
struct AnimatorState {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::string trigger;
    std::vector<AnimationEvent> events;
    // Root motion per second, in the animator object's local space.
    Vector3 rootVelocity;
    // Degrees per second about the local axes.
    Vector3 rootAngularVelocity;

    void DeclareFields(FieldVisitor& f) {
        f("name", name);
        f("length", length);
        f("loop", loop);
        f("trigger", trigger);
        f("events", events);
        f("rootVelocity", rootVelocity);
        f("rootAngularVelocity", rootAngularVelocity);
    }
};

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A skeletal animator reduced to its parameters and a small state list. Parameters are addressed
// by the CRC-32 of their name (`StringToHash`); by name and by hash are the same parameter. A
// trigger stays set until the next animator update, which consumes it (entering the state that
// names it, if any) or until ResetTrigger.
//
// Once a frame (after the components' Update) the enabled animators advance their state by the
// scaled delta time × `speed`, call the events whose time was passed, and produce the root motion
// of the frame (`deltaPosition`, `deltaRotation`): with `applyRootMotion` the animator moves its own
// transform by it, and in any case OnAnimatorMove runs on the object's components. A one-shot
// state returns to state 0 at its end. Updating allocates nothing.
class Animator final : public Behaviour {
    RR_COMPONENT(Animator)

public:
    std::vector<AnimatorState> states;
    float speed = 1.0f;
    bool applyRootMotion = false;

    // CRC-32 of the name's bytes. Unsigned: the hashes of names such as "OnTriggerExit" are above
    // the largest int32.
    static constexpr std::uint32_t StringToHash(std::string_view name) { return Crc32(name); }

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::uint32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::uint32_t hash);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(std::uint32_t hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(std::uint32_t hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(std::uint32_t hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(std::uint32_t hash) const;
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::uint32_t hash, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    std::int32_t GetInteger(std::uint32_t hash) const;

    // Root motion of the last update.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    // Extra root motion for the next update (added to the state's own).
    void AddRootMotion(const Vector3& deltaPosition, const Quaternion& deltaRotation);

    // Enters a state by name at its start; false (and nothing changes) for an unknown name.
    bool Play(std::string_view stateName);
    int currentStateIndex() const { return current_; }
    // Empty when the animator has no states.
    std::string_view currentStateName() const;
    float stateTime() const { return stateTime_; }

    // Advances this animator by `seconds` of animation time (the frame does it by itself).
    void Tick(float seconds);

    // Records.
    // Whether the trigger is set and not consumed yet.
    bool IsTriggerSet(std::uint32_t hash) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    // How many times the parameter was set (any type).
    std::int64_t SetCount(std::uint32_t hash) const;
    std::int64_t SetCount(std::string_view name) const { return SetCount(StringToHash(name)); }
    std::int64_t eventCount() const { return eventCount_; }
    std::int64_t updateCount() const { return updateCount_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct Parameter {
        std::uint32_t hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        std::int32_t i = 0;
        bool b = false;
        std::int64_t setCount = 0;
    };

    Parameter& Param(std::uint32_t hash, AnimatorParameterType type);
    const Parameter* FindParam(std::uint32_t hash) const;
    void Enter(int index);
    void FireEvents(float from, float to, bool includeFrom);

    std::vector<Parameter> parameters_;
    int current_ = 0;
    float stateTime_ = 0.0f;
    bool entered_ = true;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    Vector3 pendingPosition_;
    Quaternion pendingRotation_;
    std::int32_t registryIndex_ = -1;
    std::int64_t eventCount_ = 0;
    std::int64_t updateCount_ = 0;
};

} // namespace rr::platform
