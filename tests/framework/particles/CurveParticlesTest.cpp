/*
 * Checks particles that fly along curves, from the curve arithmetic up to the manager that hands
 * out particle systems. A curve maps time to a point between a begin and an end; a randomized
 * curve blends two such curves with one weight per axis. The manager's Emit picks a free
 * container, fills it with one task per particle and plays it, and each frame the tasks' points
 * are passed on to the particles. The timing checks rest on the fixture's frame step of 0.25
 * seconds, so frame counts can be read as quarter seconds.
 */
#include "framework/particles/CurveParticleSystemTasksManager.h"
#include "framework/particles/CurveVector3.h"
#include "framework/particles/Vector3Curve.h"
#include "framework/particles/Vector3CurveRandomized.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::ParticleSystem;
using platform::Ref;
using platform::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector3CurveTest, StraightLinesMoveLinearlyAndBentCurvesOvershoot) {
    Vector3Curve curve;
    const Vector3 b(0, 0, 0), e(4, -2, 8);
    // The default curves are straight lines, so half the time is half the way on each axis: 4, -2
    // and 8 become 2, -1 and 4.
    ExpectNear(curve.Evaluate(b, e, 0.5f), Vector3(2, -1, 4));
    ExpectNear(curve.Evaluate(b, e, 1.0f), e);

    // The curve's value is used as the share of the way and is not clamped to 1: a final value of
    // 2 takes y to 2 * -2 = -4, beyond the end point.
    curve.YCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    ExpectNear(curve.Evaluate(b, e, 1.0f), Vector3(4, -4, 8));
    // The time warp is read first: a flat warp holds every axis at its start.
    curve.globalCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    // The warp turns time 0.9 into 0, and the axis curves are then read at 0.
    ExpectNear(curve.Evaluate(b, e, 0.9f), b);
}

TEST(Vector3CurveTest, RandomizedBlendsAndCopiesShareTheirCurves) {
    Vector3CurveRandomized blend;
    // At time 1 the first curve gives x = 1 and this one gives 3, so x shows the blend directly:
    // weight 0.5 gives 1 + 0.5 * 2 = 2. The weight 7 is clamped to 1 and gives 3.
    blend.curve2->XCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 3.0f);
    const Vector3 b(0, 0, 0), e(1, 1, 1);
    struct Case {
        float weight;
        float x;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 3.0f}, Case{0.5f, 2.0f}, Case{7.0f, 3.0f}}) {
        blend.xCurveRValue = c.weight;
        EXPECT_NEAR(blend.Evaluate(b, e, 1.0f).x, c.x, 1e-4f) << "weight " << c.weight;
    }

    auto first = blend.GetRandomizedCopy();
    auto second = blend.GetRandomizedCopy();
    for (float w :
         {first->globalCurveRValue, first->xCurveRValue, first->yCurveRValue, first->zCurveRValue}) {
        EXPECT_GE(w, 0.0f);
        EXPECT_LE(w, 1.0f);
    }
    // The copies draw random weights. Zero makes y depend on curve1 alone, so the value expected
    // below is exact.
    first->yCurveRValue = second->yCurveRValue = 0.0f;
    const float before = second->Evaluate(b, e, 0.5f).y;
    // Changed through the first copy and seen through the second: copies own their weights but
    // share the curve objects, so an edit during a flight reaches the other copies too.
    first->curve1->YCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 5.0f);
    EXPECT_NEAR(second->Evaluate(b, e, 0.5f).y, 5.0f, 1e-4f);
    EXPECT_NE(before, 5.0f);
}

class CurveParticlesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A quarter second is exact in binary, so adding up frames brings no rounding error. The
        // default flight takes 12 frames and a particle's life of 4 seconds takes 16.
        SetFrameDelta(0.25);
        auto object = GameObject::CreateTemplate("FlyingCoin");
        particleTemplate = object->AddComponent<ParticleSystem>();
        // With no emission rate and no start speed, particles come from the manager alone and move
        // only where their tasks put them.
        particleTemplate->rateOverTime = 0.0f;
        particleTemplate->startSpeed = 0.0f;
        particleTemplate->startLifetime = 4.0f;
        particleTemplate->looping = false;
        particleTemplate->playOnAwake = false;
        settings = std::make_shared<CurveParticleSystemManagerSettings>();
        settings->particleSystemTemplate = particleTemplate;
        settings->sharedInfo = std::make_shared<Vector3Curve>();
    }

    static std::vector<platform::Particle> Particles(const CurveParticleSystemContainerTask& container) {
        return container.particleSystem()->particles();
    }
    static std::shared_ptr<CurveVector3> TaskOf(const CurveParticleSystemContainerTask& container,
                                                std::size_t i) {
        // The cast gives null if the task is of another kind, and at() throws for an index beyond
        // the group.
        return std::dynamic_pointer_cast<CurveVector3>(container.Tasks().at(i));
    }

    Ref<ParticleSystem> particleTemplate;
    std::shared_ptr<CurveParticleSystemManagerSettings> settings;
    const Vector3 start{0, 0, 0};
    const Vector3 end{6, 3, 0};
};

TEST_F(CurveParticlesTest, DefaultGroupIsOneParticleFlyingThreeSeconds) {
    CurveParticleSystemTasksManager manager(settings);
    auto container = manager.Emit(start, end);
    ASSERT_EQ(container->Tasks().size(), 1u);
    EXPECT_FLOAT_EQ(container->length(), 3.0f);
    ASSERT_EQ(Particles(*container).size(), 1u);

    // Each frame a particle takes its task's point of the frame before.
    StepFrames(7);
    ExpectNear(Particles(*container)[0].position, Vector3(3, 1.5f, 0));
    // Frame 13 shows the point of frame 12, which is the end of the flight.
    StepFrames(6);
    ExpectNear(Particles(*container)[0].position, end);
    EXPECT_FALSE(container->IsFree()); // the particle outlives the flight
    // Frame 17 is at 4.25 seconds, past the particle's life of 4, and that is what frees the
    // container.
    StepFrames(4);
    EXPECT_TRUE(container->IsFree());
}

TEST_F(CurveParticlesTest, OffsetsStayWithinTheirRadii) {
    // A fixed seed makes the 25 draws the same on each run.
    platform::Random::SetSeed(17);
    settings->count = 25;
    settings->randomStartPositionOffset = 2.0f;
    settings->randomEndPositionOffset = 0.5f;
    settings->randomLengthOffset = 0.5f;
    CurveParticleSystemTasksManager manager(settings);
    auto container = manager.Emit(start, end);
    ASSERT_EQ(container->Tasks().size(), 25u);
    float longest = 0.0f;
    for (std::size_t i = 0; i < 25; ++i) {
        auto task = TaskOf(*container, i);
        // The offset is bounded by its length, not per axis; the small extra allows for float
        // rounding.
        EXPECT_LE((task->beginPosition - start).magnitude(), 2.0f + 1e-4f);
        EXPECT_LE((task->endPosition - end).magnitude(), 0.5f + 1e-4f);
        EXPECT_GE(task->length(), 2.5f);
        EXPECT_LE(task->length(), 3.5f);
        longest = std::max(longest, task->length());
    }
    // The group lasts as long as its slowest particle, so the container takes the longest length
    // and not the configured 3 seconds.
    EXPECT_FLOAT_EQ(container->length(), longest);
}

TEST_F(CurveParticlesTest, WithoutAnEndOffsetEveryParticleLandsOnTheEndPoint) {
    settings->count = 5;
    settings->randomStartPositionOffset = 3.0f;
    // The start points are scattered, but a curve that ends at 1 covers the whole way from
    // wherever the particle began, so the five meet at the end.
    settings->sharedInfo->YCurve = platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    CurveParticleSystemTasksManager manager(settings);
    auto container = manager.Emit(start, end);
    StepFrames(13);
    const auto particles = Particles(*container);
    ASSERT_EQ(particles.size(), 5u);
    for (const auto& particle : particles)
        ExpectNear(particle.position, end);
}

TEST_F(CurveParticlesTest, BusyContainerRefusesASecondGroupAndTheManagerTakesAnother) {
    CurveParticleSystemTasksManager manager(settings);
    auto first = manager.Emit(start, end);
    try {
        // Calling Play directly skips the manager's search for a free container, which is how the
        // refusal can be reached at all.
        first->Play();
        FAIL() << "a busy container played a second group";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(
            error.what(),
            "One Animation Curve Particle System can process only one group of particles at the same time");
    }

    auto second = manager.Emit(start, end);
    EXPECT_NE(second, first);
    EXPECT_EQ(manager.psContainers().size(), 2u);

    // Twenty frames are 5 seconds against a life of 4. Both containers are free by then, and the
    // earlier one is taken again instead of a third being made.
    StepFrames(20); // every particle has died
    EXPECT_EQ(manager.Emit(start, end), first);
    EXPECT_EQ(manager.psContainers().size(), 2u);
}

TEST_F(CurveParticlesTest, GroupWithoutParticlesDoesNothing) {
    settings->count = 0;
    CurveParticleSystemTasksManager manager(settings);
    auto container = manager.Emit(start, end);
    EXPECT_TRUE(container->Tasks().empty());
    // An empty group has no particle whose death could free the container, so it must come free by
    // itself; otherwise the next Emit would create another one.
    StepFrames(2);
    EXPECT_TRUE(container->IsFree());
    EXPECT_EQ(manager.Emit(start, end), container);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(CurveParticlesTest, MissingTemplateFliesTheTasksWithoutParticles) {
    settings->particleSystemTemplate = {};
    CurveParticleSystemTasksManager manager(settings);
    auto container = manager.Emit(start, end);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no particle system template"));
    StepFrames(2);
    EXPECT_GT(TaskOf(*container, 0)->progress(), 0.0f);
    // This comes 0.5 seconds into a 3 second flight. With a template the container would be busy
    // and a second one would be made; without particles it counts as free and is used again.
    manager.Emit(start, end);
    EXPECT_EQ(manager.psContainers().size(), 1u);
}

} // namespace
} // namespace rr::framework
