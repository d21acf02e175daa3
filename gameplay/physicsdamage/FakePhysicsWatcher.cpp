/*
 * Derives a velocity and a rate of Euler angles by sampling the transform once per tick. Enabling
 * stores a baseline and starts a routine in the selected phase; the routine calls Sample until it
 * is disposed or finds the watcher gone or inactive. Readers take the public rates, which hold the
 * result of the last sample that had a positive time step.
 */
#include "gameplay/physicsdamage/FakePhysicsWatcher.h"

#include "framework/routines/GameRoutineExtension.h"
#include "platform/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace rr::gameplay {
namespace {

using framework::RoutineType;
using platform::Ref;

// The handle is resolved again on each tick, so the routine ends by itself once the watcher is
// destroyed or disabled. `fixed` is set for the routine's whole life, which is why a new phase
// needs a new routine.
framework::Routine Measure(Ref<FakePhysicsWatcher> self, bool fixed) {
    for (;;) {
        auto* watcher = self.get();
        if (!watcher || !watcher->isActiveAndEnabled()) co_return;
        watcher->Sample(fixed ? platform::Time::fixedDeltaTime() : platform::Time::deltaTime());
        co_yield nullptr;
    }
}

RoutineType PhaseOf(UpdateType type) {
    switch (type) {
    case UpdateType::Update: return RoutineType::Update;
    case UpdateType::LateUpdate: return RoutineType::LateUpdate;
    case UpdateType::FixedUpdate: return RoutineType::FixedUpdate;
    }
    // Reached only by a value outside the three enumerators, such as one cast from an unexpected
    // integer.
    throw std::logic_error("FakePhysicsWatcher: update type not implemented");
}

} // namespace

void FakePhysicsWatcher::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("updatePhysiscsType", updatePhysiscsType_);
}

void FakePhysicsWatcher::SetUpdatePhysiscsType(UpdateType type) {
    if (type == updatePhysiscsType_) return;
    updatePhysiscsType_ = type;
    // While inactive only the choice is stored; the next OnEnable starts the routine in it.
    if (isActiveAndEnabled()) StartMeasuring();
}

void FakePhysicsWatcher::OnEnable() {
    cachedTransform = Ref<platform::Transform>(&transform());
    // A fresh baseline on each enable keeps movement made while disabled from counting as speed.
    lastPos = transform().position();
    lastRotation = transform().eulerAngles();
    StartMeasuring();
}

void FakePhysicsWatcher::OnDisable() {
    StopMeasuring();
}

void FakePhysicsWatcher::OnDestroy() {
    StopMeasuring();
}

void FakePhysicsWatcher::StartMeasuring() {
    // At most one routine may sample: a second one would move the baseline between the first one's
    // ticks and distort both rates.
    StopMeasuring();
    const RoutineType phase = PhaseOf(updatePhysiscsType_);
    lifeTime = framework::GameRoutineExtension::ExecuteRoutine(
        Measure(Ref<FakePhysicsWatcher>(this), phase == RoutineType::FixedUpdate), phase);
}

void FakePhysicsWatcher::StopMeasuring() {
    if (lifeTime) lifeTime->Dispose();
    // Resetting makes a repeated stop harmless, as when a disable is followed by a destroy.
    lifeTime.reset();
}

void FakePhysicsWatcher::Sample(float dt) {
    auto* t = cachedTransform.get();
    if (!t) return;
    const platform::Vector3 position = t->position();
    const platform::Vector3 euler = t->eulerAngles();
    // A paused frame moves nothing in time: dividing by it would give an infinite velocity.
    if (dt > 0.0f && std::isfinite(dt)) {
        // Moving 0.5 units in 0.02 s gives 25 units per second.
        velocity = (position - lastPos) / dt;
        // Angles are subtracted as plain numbers: going from 350 to 10 in 0.02 s yields -17000,
        // not 1000.
        torque = (euler - lastRotation) / dt;
    }
    // The baseline advances even on a tick without time, so that displacement is left out of the
    // next rate.
    lastPos = position;
    lastRotation = euler;
}

} // namespace rr::gameplay
