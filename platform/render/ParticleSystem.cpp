/*
 * Simulates particles step by step: the living ones age and move, the expired are removed, and new
 * ones are emitted while the state is Playing. Update passes the frame time to Simulate, which
 * calls Emit and through it EmitOne; Emit itself does not look at the state. Play, Stop, Pause and
 * Clear reach one system or a hierarchy through ForEachSystem. Stopped ends emission but lets
 * living particles run out, while Paused freezes both. Enabled systems are also kept in one shared
 * list, which OnEnable and OnDisable maintain.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/EnabledList.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace rr::platform {

namespace {
// Acceleration along y, scaled by gravityModifier: 0.5 gives -4.905 and 0 turns gravity off.
constexpr float kGravity = -9.81f;
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    transform().ForEachInHierarchy([&](Transform& t) {
        if (auto ps = t.gameObject().GetComponent<ParticleSystem>()) f(*ps);
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) {
        ++ps.playCount_;
        // Only a stopped system starts afresh; a paused one goes on with its time and its emission
        // carry.
        if (ps.state_ == State::Stopped) {
            ps.time_ = 0.0f;
            ps.emissionCarry_ = 0.0f;
        }
        ps.state_ = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& ps) {
        ++ps.stopCount_;
        ps.state_ = State::Stopped;
        ps.time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) {
        // A stopped system is left as it is, so its remaining particles keep ageing and a later
        // Play still starts from 0.
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) {
        ++ps.clearCount_;
        ps.particles_.clear();
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    // ForEachSystem is not const because its other callers change the systems; this lambda only
    // reads them.
    const_cast<ParticleSystem*>(this)->ForEachSystem(withChildren, [&](ParticleSystem& ps) {
        alive = alive || ps.isEmitting() || !ps.particles_.empty();
    });
    return alive;
}

void ParticleSystem::EmitOne() {
    Particle p;
    // In world space the particle takes the transform's position and direction once, at birth, so
    // later moves of the emitter do not carry it along. Otherwise it keeps the default position
    // and flies along the local forward axis.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform().position();
        p.velocity = transform().forward() * startSpeed;
    } else {
        p.velocity = Vector3::forward() * startSpeed;
    }
    p.startLifetime = p.remainingLifetime = startLifetime;
    p.startSize = startSize;
    p.startColor = startColor;
    p.randomSeed = nextSeed_++;
    particles_.push_back(p);
    ++emittedCount_;
}

void ParticleSystem::Emit(int count) {
    // The limit is checked before each particle, so a request that does not fit is cut short and
    // the rest is dropped, not emitted later.
    for (int i = 0; i < count && static_cast<std::int32_t>(particles_.size()) < maxParticles; ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    if (state_ == State::Paused || seconds <= 0.0f) return;
    const float dt = seconds * simulationSpeed;

    // Age first, so a particle emitted in this step lives its whole lifetime from now.
    const Vector3 gravity{0.0f, kGravity * gravityModifier, 0.0f};
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so the new velocity already counts for this step.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (state_ != State::Playing) return;
    float emitTime = dt;
    bool ends = false;
    if (!looping && time_ + dt >= duration) {
        // A one-shot system emits only for what is left of its duration: at time 4.9 of 5, a step
        // of 0.25 emits for about 0.1.
        emitTime = std::max(duration - time_, 0.0f);
        ends = true;
    }
    // The carry keeps fractions of a particle between steps. At rate 10 and steps of 0.016 each
    // step adds 0.16, so the seventh reaches 1.12, emits one particle and leaves 0.12.
    emissionCarry_ += rateOverTime * emitTime;
    int n = static_cast<int>(std::floor(emissionCarry_));
    emissionCarry_ -= static_cast<float>(n);
    Emit(n);
    time_ += dt;
    if (ends) {
        state_ = State::Stopped;
        time_ = 0.0f;
    } else if (looping && duration > 0.0f && time_ >= duration) {
        // Wrapping keeps the overshoot: 4.9 plus 0.25 with duration 5 goes on from about 0.15. The
        // test for a positive duration keeps fmod from dividing by zero.
        time_ = std::fmod(time_, duration);
    }
}

namespace {
EnabledList<ParticleSystem>& Enabled() {
    // Built on first use, so the list exists whenever the first system is enabled.
    static EnabledList<ParticleSystem> list;
    return list;
}
} // namespace

const std::vector<Ref<ParticleSystem>>& ParticleSystem::enabledSystems() {
    return Enabled().items();
}

void ParticleSystem::OnDisable() {
    Enabled().Remove(*this);
}

void ParticleSystem::OnEnable() {
    Enabled().Add(*this);
    // A system that was playing or paused when disabled keeps that state, and children are not
    // started from here.
    if (playOnAwake && state_ == State::Stopped) Play(false);
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
    // The count is bounded by the limit and by the span: size 50 with maxParticles 100 and a span
    // of 30 gives 30.
    std::size_t n = static_cast<std::size_t>(std::clamp(size, 0, maxParticles));
    n = std::min(n, particles.size());
    // The span may view this system's own particles. Assigning a vector from its own elements is
    // not allowed, and they are already in place, so cutting the tail is enough.
    if (particles.data() == particles_.data()) {
        particles_.resize(n);
        return;
    }
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

// Only the settings are declared; living particles, state and playback time are run-time values.
void ParticleSystem::DeclareFields(FieldVisitor& f) {
    Component::DeclareFields(f);
    f("duration", duration);
    f("looping", looping);
    f("playOnAwake", playOnAwake);
    f("startLifetime", startLifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("startColor", startColor);
    f("gravityModifier", gravityModifier);
    f("maxParticles", maxParticles);
    f("rateOverTime", rateOverTime);
    f("simulationSpeed", simulationSpeed);
    f("useUnscaledTime", useUnscaledTime);
    f("simulationSpace", simulationSpace);
}

} // namespace rr::platform
