/*
 * Steps each enabled animator once a frame through its current state, firing timed events and
 * producing root motion. Setters only record parameters; Tick then consumes the triggers, moves
 * the state clock, calls events through AnimationEvents, and publishes the frame's deltas before
 * the move hook runs. OnEnable and OnDisable put the animator in and out of a shared list, in
 * which it remembers its own slot. Event receivers run in the middle of Tick and may change states
 * or the list, so the loops work by index and on copies.
 */
#include "platform/render/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace rr::platform {

// The enabled animators, advanced once a frame after the components' Update.
class AnimatorSystem {
public:
    static constexpr int kOrder = 500;

    // The first call also installs the frame and reset hooks, so no ticking is set up until an
    // animator is first added or removed.
    static std::vector<Ref<Animator>>& List() {
        static std::vector<Ref<Animator>> list;
        static const bool installed = [] {
            Engine::AddFrameHook(FramePhase::Update, kOrder, [] { TickAll(); });
            Engine::AddResetHook([] { list.clear(); });
            return true;
        }();
        (void)installed;
        return list;
    }

    static void TickAll() {
        auto& list = List();
        const float dt = Time::deltaTime();
        // By index: a callback may enable or disable animators (removal swaps the last one in, which
        // then waits for the next frame).
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (Animator* a = list[i].get()) a->Tick(dt * a->speed);
        }
    }

    static void Add(Animator& a) {
        auto& list = List();
        if (a.registryIndex_ >= 0) return;
        a.registryIndex_ = static_cast<std::int32_t>(list.size());
        list.emplace_back(&a);
    }

    static void Remove(Animator& a) {
        auto& list = List();
        if (a.registryIndex_ < 0) return;
        auto i = static_cast<std::size_t>(a.registryIndex_);
        // The slot is checked against the animator itself, because a reset empties the list
        // without touching the indices stored in animators.
        if (i < list.size() && list[i] == &a) {
            list[i] = list.back();
            list.pop_back();
            // If the removed animator was the last one, nothing moved into its slot. Otherwise the
            // one swapped in must learn its new index, or its own removal would miss it.
            if (i < list.size())
                if (Animator* moved = list[i].get()) moved->registryIndex_ = static_cast<std::int32_t>(i);
        }
        a.registryIndex_ = -1;
    }
};

// Finds or creates the parameter and counts the set. A hash has one type at a time: setting a
// Float as a Bool retypes it, and GetFloat then returns 0. The reference holds only until another
// parameter is added.
Animator::Parameter& Animator::Param(std::uint32_t hash, AnimatorParameterType type) {
    for (auto& p : parameters_) {
        if (p.hash == hash) {
            p.type = type;
            ++p.setCount;
            return p;
        }
    }
    parameters_.push_back(Parameter{hash, type, 0.0f, 0, false, 1});
    return parameters_.back();
}

const Animator::Parameter* Animator::FindParam(std::uint32_t hash) const {
    for (const auto& p : parameters_)
        if (p.hash == hash) return &p;
    return nullptr;
}

void Animator::SetTrigger(std::uint32_t hash) {
    Param(hash, AnimatorParameterType::Trigger).b = true;
}
void Animator::ResetTrigger(std::uint32_t hash) {
    // Goes past Param on purpose of effect: a reset neither creates a parameter nor raises its set
    // count.
    for (auto& p : parameters_)
        if (p.hash == hash && p.type == AnimatorParameterType::Trigger) p.b = false;
}
bool Animator::IsTriggerSet(std::uint32_t hash) const {
    const Parameter* p = FindParam(hash);
    return p && p->type == AnimatorParameterType::Trigger && p->b;
}
void Animator::SetBool(std::uint32_t hash, bool value) {
    Param(hash, AnimatorParameterType::Bool).b = value;
}
bool Animator::GetBool(std::uint32_t hash) const {
    const Parameter* p = FindParam(hash);
    return p && p->type == AnimatorParameterType::Bool && p->b;
}
void Animator::SetFloat(std::uint32_t hash, float value) {
    Param(hash, AnimatorParameterType::Float).f = value;
}
float Animator::GetFloat(std::uint32_t hash) const {
    const Parameter* p = FindParam(hash);
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(std::uint32_t hash, std::int32_t value) {
    Param(hash, AnimatorParameterType::Int).i = value;
}
std::int32_t Animator::GetInteger(std::uint32_t hash) const {
    const Parameter* p = FindParam(hash);
    return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
std::int64_t Animator::SetCount(std::uint32_t hash) const {
    const Parameter* p = FindParam(hash);
    return p ? p->setCount : 0;
}

// Calls accumulate until the next Tick takes them. The position is added unrotated to a
// world-space delta, so it must be given in world space.
void Animator::AddRootMotion(const Vector3& deltaPosition, const Quaternion& deltaRotation) {
    pendingPosition_ = pendingPosition_ + deltaPosition;
    pendingRotation_ = pendingRotation_ * deltaRotation;
}

std::string_view Animator::currentStateName() const {
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return {};
    return states[static_cast<std::size_t>(current_)].name;
}

void Animator::Enter(int index) {
    current_ = index;
    stateTime_ = 0.0f;
    // Makes the next Tick include events at time 0, which the usual open lower bound would skip.
    entered_ = true;
}

bool Animator::Play(std::string_view stateName) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            Enter(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Fires the events of the current state in list order whose time lies in (from, to], or [from, to]
// with `includeFrom`. The open start keeps an event that sat exactly at the end of one step from
// firing again in the next.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    // Copy of the index and a bounds check per event: a receiver may change the state list.
    const int state = current_;
    for (std::size_t k = 0; state >= 0 && state < static_cast<int>(states.size()) &&
                            k < states[static_cast<std::size_t>(state)].events.size();
         ++k) {
        const AnimationEvent& e = states[static_cast<std::size_t>(state)].events[k];
        bool after = includeFrom ? e.time >= from : e.time > from;
        if (after && e.time <= to) {
            ++eventCount_;
            // The receiver gets a copy, since changing the state list during the call could
            // destroy the element behind `e`.
            AnimationEvent copy = e;
            AnimationEvents::Send(gameObject(), copy);
        }
    }
}

void Animator::Tick(float seconds) {
    ++updateCount_;
    // Triggers: each one that names a state enters it; all are consumed.
    for (auto& p : parameters_) {
        if (p.type != AnimatorParameterType::Trigger || !p.b) continue;
        p.b = false;
        // There is no early exit, so when several set triggers or several states match, the last
        // match is the state that stays entered.
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (!states[i].trigger.empty() && StringToHash(states[i].trigger) == p.hash)
                Enter(static_cast<int>(i));
        }
    }

    Vector3 velocity, angular;
    if (current_ >= 0 && current_ < static_cast<int>(states.size())) {
        const AnimatorState& s = states[static_cast<std::size_t>(current_)];
        // Motion, length and loop are copied before any event fires, because a receiver may change
        // `states` and leave `s` dangling.
        velocity = s.rootVelocity;
        angular = s.rootAngularVelocity;
        const float length = s.length > 0.0f ? s.length : 0.0f;
        const bool loop = s.loop;
        const float from = stateTime_;
        const bool includeFrom = entered_;
        entered_ = false;
        stateTime_ += seconds;
        if (stateTime_ < length) {
            FireEvents(from, stateTime_, includeFrom);
        } else {
            // The step reaches the end, so the tail is fired first. With length 1, a clock at 0.9
            // and a step of 0.3, this covers (0.9, 1.0]; a looping state then wraps to 0.2 and
            // covers [0, 0.2].
            FireEvents(from, length, includeFrom);
            if (loop && length > 0.0f) {
                stateTime_ = std::fmod(stateTime_, length);
                FireEvents(0.0f, stateTime_, true);
            } else if (current_ != 0 && !states.empty()) {
                Enter(0);
            } else {
                // State 0 without a loop rests at its end. Later forward steps scan the empty
                // range (length, length], so its events do not repeat.
                stateTime_ = length;
            }
        }
    }

    // The state's velocity is local and is turned into world space here, while the rotation delta
    // stays local and is multiplied on the right below.
    deltaPosition_ = transform().rotation() * (velocity * seconds) + pendingPosition_;
    deltaRotation_ = Quaternion::Euler(angular * seconds) * pendingRotation_;
    pendingPosition_ = Vector3::zero();
    pendingRotation_ = Quaternion::identity();
    if (applyRootMotion) {
        Transform& t = transform();
        t.SetPositionAndRotation(t.position() + deltaPosition_, t.rotation() * deltaRotation_);
    }
    // Comes last so that components can read this frame's deltas, and so that they see the
    // transform already moved when `applyRootMotion` is set.
    HookDispatch::AnimatorMove(gameObject());
}

void Animator::OnEnable() {
    AnimatorSystem::Add(*this);
}
void Animator::OnDisable() {
    AnimatorSystem::Remove(*this);
}

void Animator::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("states", states);
    f("speed", speed);
    f("applyRootMotion", applyRootMotion);
}

} // namespace rr::platform
