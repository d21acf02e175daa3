/*
 * Runs a particle system on engine frames of a fixed length, so that each expected count, age and
 * position can be worked out by hand. Every test but the autoplay one builds its system through a
 * helper that turns emission over time off, which leaves Emit as the only source of particles
 * until a test sets a rate. Time passes only through StepFrames, and SetFrameDelta has to come
 * before the steps it is meant to size.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::platform {
namespace {

class ParticleSystemTest : public test::EngineFixture {
protected:
    // A quiet system: nothing emitted over time, particles live 2 s and fly at 1 unit/s.
    Ref<ParticleSystem> MakeSystem(const std::string& name = "Particles") {
        auto go = GameObject::Create(name);
        auto ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0.0f;
        ps->startLifetime = 2.0f;
        ps->startSpeed = 1.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitFiveAndMoveThem) {
    auto ps = MakeSystem();
    ps->Emit(5);
    ASSERT_EQ(ps->particleCount(), 5);

    std::vector<Particle> cache(5);
    ASSERT_EQ(ps->GetParticles(cache), 5);
    for (int i = 0; i < 5; ++i)
        cache[static_cast<std::size_t>(i)].position = Vector3(static_cast<float>(i), 10.0f, 0.0f);
    ps->SetParticles(cache, 5);

    // The buffer is larger than the live count on purpose: GetParticles returns how many entries
    // it filled, and only those first five are compared.
    std::vector<Particle> read(8);
    ASSERT_EQ(ps->GetParticles(read), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(read[static_cast<std::size_t>(i)].position, Vector3(static_cast<float>(i), 10.0f, 0.0f));

    // They keep flying from there along the system's forward axis.
    SetFrameDelta(0.25);
    // Two frames of 0.25 s make 0.5 s. At 1 unit/s that is 0.5 along z, and it leaves 1.5 s of the
    // 2 s lifetime.
    StepFrames(2);
    ps->GetParticles(read);
    EXPECT_NEAR(read[2].position.z, 0.5f, 1e-5f);
    EXPECT_NEAR(read[2].remainingLifetime, 1.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, ParticlesAgeAndDie) {
    auto ps = MakeSystem();
    ps->Stop();
    ps->Emit(3);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(ps->IsAlive()); // stopped, but particles remain
    SetFrameDelta(0.25);
    // Seven frames reach 1.75 s, so 0.25 s of life is left and nobody has died yet.
    StepFrames(7);
    EXPECT_EQ(ps->particleCount(), 3);
    StepFrames(1); // 2 s: lifetime reached
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, EmissionOverTimeAndTheCap) {
    auto ps = MakeSystem();
    // A new system is already playing, so it is stopped first and started again once the rate and
    // the cap are set.
    ps->Stop();
    ps->rateOverTime = 10.0f;
    ps->maxParticles = 4;
    ps->Play();
    SetFrameDelta(0.25);
    StepFrames(1); // 2.5 particles' worth: 2 now, the half carried over
    EXPECT_EQ(ps->particleCount(), 2);
    // The carried half and this frame's 2.5 make 3, but the cap of 4 leaves room for two.
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 4);
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 4); // capped
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, OneShotSystemStopsAfterItsDuration) {
    auto ps = MakeSystem();
    ps->Stop();
    ps->looping = false;
    ps->duration = 1.0f;
    ps->rateOverTime = 4.0f;
    ps->Play();
    SetFrameDelta(0.3);
    // Three frames reach 0.9 s, short of the 1 s duration; the fourth crosses it at 1.2 s.
    StepFrames(3);
    EXPECT_FALSE(ps->isStopped());
    StepFrames(1);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->emittedCount(), 4); // exactly the duration's worth
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildren) {
    auto parent = MakeSystem("Parent");
    auto child = MakeSystem("Child");
    child->transform().SetParent(&parent->transform());
    parent->Stop();
    EXPECT_TRUE(child->isStopped());

    // Passing false limits the call to the parent itself; the default also reaches the child.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());

    child->Emit(2);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(parent->IsAlive()); // the child still has particles
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());

    child->Emit(1);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndPausesAgeing) {
    auto go = GameObject::Create("Auto");
    auto ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    ps->Emit(1);
    ps->Pause();
    // Paused frames must not age the particle, so its remaining lifetime still equals the start
    // value.
    StepFrames(10);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_FLOAT_EQ(ps->particles()[0].remainingLifetime, ps->startLifetime);
}

TEST_F(ParticleSystemTest, WrittenParticlesWithoutLifeDieAtTheNextStep) {
    auto ps = MakeSystem();
    ps->Emit(2);
    std::vector<Particle> cache(2);
    ps->GetParticles(cache);
    cache[0].remainingLifetime = 0.0f;
    ps->SetParticles(cache, 2);
    ps->SetParticles(ps->particles(), 2); // writing its own buffer back is safe
    // The step removes the particle with zero life and keeps the other, which still had its 2 s.
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 1);
}

} // namespace
} // namespace rr::platform
