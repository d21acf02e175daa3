#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rr::platform {

// One live particle. Positions and velocities are in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0.0f;
    // Seconds left; the particle dies when it reaches 0.
    float remainingLifetime = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    std::uint32_t randomSeed = 0;
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A particle system reduced to its arithmetic: emission over time while playing, Emit(n) at any
// time, ageing by the frame's delta time (scaled unless `useUnscaledTime`), gravity, and the live
// particles read and written by index. New particles start at the system's origin and move along
// its forward axis at `startSpeed`. A stopped system emits nothing, but its live particles age and
// die; `IsAlive` holds while a system emits or has live particles. Play, Stop, Pause and Clear reach
// the particle systems of the children too unless asked not to. Ageing allocates nothing once the
// particle buffer has grown to the largest live count.
class ParticleSystem final : public Component {
    RR_COMPONENT(ParticleSystem)

public:
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    std::int32_t maxParticles = 1000;
    // Particles per second while playing.
    float rateOverTime = 10.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now (stopped or not), up to `maxParticles` live ones.
    void Emit(int count);
    // Advances this system alone by `seconds` (the frame does it by itself).
    void Simulate(float seconds);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Copies up to out.size() live particles, in emission order; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // The live particles become the first `size` of `particles` (at most out.size() and
    // `maxParticles`); ones whose remaining lifetime is 0 or less die at the next step.
    void SetParticles(std::span<const Particle> particles, int size);
    void SetParticles(std::span<const Particle> particles) {
        SetParticles(particles, static_cast<int>(particles.size()));
    }
    const std::vector<Particle>& particles() const { return particles_; }

    // Records.
    std::int64_t playCount() const { return playCount_; }
    std::int64_t stopCount() const { return stopCount_; }
    std::int64_t clearCount() const { return clearCount_; }
    std::int64_t emittedCount() const { return emittedCount_; }

    // The enabled particle systems of every scene, in no particular order (may hold empty handles).
    static const std::vector<Ref<ParticleSystem>>& enabledSystems();

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class>
    friend class EnabledList;

    enum class State { Stopped, Playing, Paused };

    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    void EmitOne();

    std::int32_t enabledIndex_ = -1;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emissionCarry_ = 0.0f;
    std::uint32_t nextSeed_ = 1;
    std::vector<Particle> particles_;
    std::int64_t playCount_ = 0;
    std::int64_t stopCount_ = 0;
    std::int64_t clearCount_ = 0;
    std::int64_t emittedCount_ = 0;
};

} // namespace rr::platform
