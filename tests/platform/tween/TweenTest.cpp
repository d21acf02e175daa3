/*
 * Drives tweens frame by frame and checks where the value stands, when completion is reported and
 * what ends a tween early. The usual path is to build a tween from a getter, a setter, an end
 * value and a duration, or from a DO function on a transform, then chain its settings, step frames
 * and compare. The getter supplies the start value when playing begins, so the state at that
 * moment matters as much as the settings. The last test does the same through a component that
 * holds its settings as fields.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace rr::platform {
namespace {

// Adds a 0.1 s frame and one object to move, so ten frames make one second unless a test changes
// the step.
class TweenTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetFrameDelta(0.1);
        object = GameObject::Create("mover");
        target = Ref<Transform>(&object->transform());
    }
    Ref<GameObject> object;
    Ref<Transform> target;
};

// Every ease: exactly the end value on the frame the duration is reached, never before, completion
// once; eases that stay within [0, 1] never leave the segment on the way.
TEST_F(TweenTest, EveryEaseReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    // Relies on the eases being consecutive, with Unset first and InOutBounce last; an ease added
    // after that would not be tested here.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        // The previous ease left the object at the end point. Without this reset the next tween
        // would have no distance to cover and the early arrival check would fail.
        object->transform().SetPosition({0, 0, 0});
        int completions = 0;
        int updates = 0;
        auto tween = DOMove(target, {10.0f, -3.0f, 0.7f}, 1.0f)
                         ->SetEase(ease)
                         ->OnUpdate([&] { ++updates; })
                         ->OnComplete([&] { ++completions; });
        // Nine frames are 0.9 s of the 1 s duration, so the tween must still be running.
        StepFrames(9);
        EXPECT_TRUE(tween->IsActive()) << ToString(ease);
        EXPECT_EQ(completions, 0) << ToString(ease);
        EXPECT_NE(object->transform().position().x, 10.0f) << ToString(ease) << " arrived early";
        StepFrames(1);
        const Vector3 p = object->transform().position();
        // Compared exactly, not within a tolerance, so the last frame may leave no rounding error
        // behind.
        EXPECT_EQ(p.x, 10.0f) << ToString(ease);
        EXPECT_EQ(p.y, -3.0f) << ToString(ease);
        EXPECT_EQ(p.z, 0.7f) << ToString(ease);
        EXPECT_EQ(completions, 1) << ToString(ease);
        // The frame that completes the tween also counts as an update.
        EXPECT_EQ(updates, 10) << ToString(ease);
        EXPECT_TRUE(tween->IsComplete());
        // Frames after the end must neither repeat the completion nor move the object.
        StepFrames(3);
        EXPECT_EQ(completions, 1) << ToString(ease);
        EXPECT_EQ(object->transform().position().x, 10.0f);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(EasingTest, FormulasAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc at 0.6
    // is 1 - sqrt(1 - 0.36) = 0.2. Unset gives the same as OutQuad. Back and elastic eases leave
    // the range 0 to 1 on purpose, as in 1.25 for OutElastic.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutQuint, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << ToString(c.ease) << " at " << c.t;
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        // The ends have to be exact even where the formula misses them: InExpo as 2^(10 * (t - 1))
        // would give about 0.001 at 0.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << ToString(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << ToString(ease);
        // A NaN time counts as the start, so it cannot spread into the animated value.
        EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << ToString(ease);
        EXPECT_EQ(EaseFromName(ToString(ease)), ease);
    }
    // An unknown name gives an empty result instead of falling back to some ease.
    EXPECT_FALSE(EaseFromName("Wobbly"));
}

TEST_F(TweenTest, EndIsReachedWhenFloatFrameTimesFallJustShort) {
    SetFrameDelta(0.02); // fifty float steps sum to a hair under one second
    float value = 0.0f;
    int completions = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->OnComplete([&] { ++completions; });
    // At 0.98 s the tween is a whole frame short and must not finish. The fiftieth frame has to
    // count as the end although the summed time is slightly under 1, so the end check needs a
    // small tolerance.
    StepFrames(49);
    EXPECT_EQ(completions, 0);
    StepFrames(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                     ->SetEase(Ease::Linear)
                     ->SetDelay(0.5f);
    StepFrames(3);
    value = 5.0f; // changed during the delay: the tween starts from here
    // Frames four and five use up the 0.5 s delay exactly; the start value is read only then.
    StepFrames(2);
    EXPECT_FLOAT_EQ(value, 5.0f) << "delay just ended, nothing played yet";
    StepFrames(5);
    // Halfway from 5 to 10. Had the start been read at creation, this would be 5.0.
    EXPECT_FLOAT_EQ(value, 7.5f);
    StepFrames(5);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> values; // after each frame, 0.5 s tween of 0 -> 1, linear
    };
    // Entries are 0.1 s apart, so five of them make one loop. Restart ends on 1 and not on the
    // start of a third loop, Yoyo is back at 0 after two loops, and Incremental adds 1 per loop to
    // reach 2. The repeated last entry shows that a finished tween holds still.
    const Case cases[] = {
        // at a loop boundary a restarting tween already shows the next loop's start
        {LoopType::Restart, 2, {0.2f, 0.4f, 0.6f, 0.8f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f}},
        {LoopType::Yoyo, 2, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f}},
        {LoopType::Incremental, 2, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.0f}},
    };
    for (const auto& c : cases) {
        float value = 0.0f;
        int completions = 0;
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoops(c.loops, c.type)
            ->OnComplete([&] { ++completions; });
        SetFrameDelta(0.05);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Two frames of 0.05 s for each table entry.
            StepFrames(2);
            EXPECT_NEAR(value, c.values[i], 1e-5f) << static_cast<int>(c.type) << " frame pair " << i;
        }
        EXPECT_EQ(completions, 1) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
    float value = 0.0f;
    int completions = 0;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.3f)
                     ->SetLoops(-1, LoopType::Yoyo)
                     ->OnComplete([&] { ++completions; });
    StepFrames(100);
    EXPECT_TRUE(tween->IsActive());
    // Ten seconds hold about 33 loops of 0.3 s, so 20 leaves ample room for rounding at loop
    // boundaries.
    EXPECT_GT(tween->CompletedLoops(), 20);
    // Kill without an argument stops the tween where it is and does not call OnComplete.
    tween->Kill();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithOrWithoutCompletingAndComplete) {
    struct Case {
        const char* label;
        std::function<void(Tween&)> act;
        float value;
        int completions;
    };
    // After three frames of a linear run from 0 to 10 the value is 3, which is where a plain kill
    // leaves it. The other ways of ending write 10 and report completion once.
    const Case cases[] = {
        {"kill stays where it is", [](Tween& t) { t.Kill(); }, 3.0f, 0},
        {"kill completing jumps to the end", [](Tween& t) { t.Kill(true); }, 10.0f, 1},
        {"complete jumps to the end", [](Tween& t) { t.Complete(); }, 10.0f, 1},
        {"complete twice completes once",
         [](Tween& t) {
             t.Complete();
             t.Complete();
             // The tween has already finished, so even a completing kill adds no second callback.
             t.Kill(true);
         },
         10.0f, 1},
    };
    for (const auto& c : cases) {
        float value = 0.0f;
        int completions = 0;
        auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                         ->SetEase(Ease::Linear)
                         ->OnComplete([&] { ++completions; });
        StepFrames(3);
        c.act(*tween);
        // Two seconds, well past the duration, would reveal a tween that still writes after it has
        // ended.
        StepFrames(20);
        EXPECT_NEAR(value, c.value, 1e-5f) << c.label;
        EXPECT_EQ(completions, c.completions) << c.label;
        EXPECT_FALSE(tween->IsActive()) << c.label;
    }
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameJumpsToTheEndOfTheLastLoop) {
    object->transform().SetLocalScale({1, 1, 1});
    auto scale = DOScale(target, 0.6f, 0.5f)->SetLoops(3, LoopType::Incremental);
    // No frame has run, so Complete has to read the start value itself. Each loop then adds 0.6 -
    // 1 = -0.4, giving 1 - 3 * 0.4 = -0.2.
    scale->Complete();
    EXPECT_NEAR(object->transform().localScale().x, -0.2f, 1e-5f); // 1 -> 0.6 three times over
    // Starts from the -0.2 left by the first tween, goes to 2 and returns.
    auto yoyo = DOScale(target, 2.0f, 0.5f)->SetLoops(2, LoopType::Yoyo);
    yoyo->Complete();
    EXPECT_NEAR(object->transform().localScale().x, -0.2f, 1e-5f) << "an even yoyo ends where it began";
}

TEST_F(TweenTest, RelativeAndLocalTweensOfAChild) {
    auto parent = GameObject::Create("parent");
    parent->transform().SetPosition({100, 0, 0});
    object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition({1, 2, 3});

    // With SetRelative the vector is an offset from the start, so y goes from 2 to 12 while x and
    // z stay. The world position adds the parent's 100 on x.
    DOLocalMove(target, {0, 10, 0}, 0.5f)->SetRelative()->SetEase(Ease::Linear);
    StepFrames(5);
    EXPECT_EQ(object->transform().localPosition(), Vector3(1, 12, 3));
    EXPECT_EQ(object->transform().position(), Vector3(101, 12, 3));

    // DOMove works in world space: to stand at the world origin under a parent at x = 100, the
    // child needs a local x of -100.
    DOMove(object->transform(), {0, 0, 0}, 0.5f);
    StepFrames(5);
    EXPECT_EQ(object->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(object->transform().localPosition(), Vector3(-100, 0, 0));
}

TEST_F(TweenTest, RotationTakesTheShortestPathToItsEulerAngles) {
    // From 350 to 10 degrees is 20 degrees forward through 360, so the halfway point is 0.
    // Interpolating the plain numbers would pass 180 instead.
    object->transform().SetEulerAngles({0, 350, 0});
    DORotate(target, {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
    StepFrames(5);
    // Compares the angle between rotations, since different Euler angles can describe the same
    // one.
    EXPECT_NEAR(Quaternion::Angle(object->transform().rotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f)
        << "halfway across 360, not back through 180";
    StepFrames(5);
    EXPECT_NEAR(Quaternion::Angle(object->transform().rotation(), Quaternion::Euler(0, 10, 0)), 0.0f, 0.01f);

    // The relative 90 degrees on z are added to the y rotation of 10 that the first tween left.
    DOLocalRotate(target, {0, 0, 90}, 0.2f)->SetRelative();
    StepFrames(2);
    EXPECT_NEAR(Quaternion::Angle(object->transform().localRotation(), Quaternion::Euler(0, 10, 90)), 0.0f,
                0.05f);
}

TEST_F(TweenTest, CurveEasing) {
    float value = 0.0f;
    // Up to 2 at the middle and back to 0 at the end: the curve, not the end value, decides.
    AnimationCurve curve({Keyframe(0, 0), Keyframe(0.5f, 2), Keyframe(1, 0)});
    int completions = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        ->SetEase(curve)
        ->OnComplete([&] { ++completions; });
    StepFrames(5);
    // The curve's 2 is not clamped: 0 + 2 * 10 = 20, twice the end value.
    EXPECT_NEAR(value, 20.0f, 1e-4f);
    StepFrames(5);
    // The curve ends at 0, so the value returns to its start, and the tween still counts as
    // complete.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ScaledUnscaledAndPhysicsStepClocks) {
    Time::SetTimeScale(0.5f);
    float scaled = 0.0f, unscaled = 0.0f, fixed = 0.0f;
    int fixedSteps = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it finishes while the scaled one is
    // only halfway.
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    auto physics = Tweens::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 0.2f)
                       ->SetEase(Ease::Linear)
                       ->SetUpdate(UpdateType::Fixed)
                       ->OnUpdate([&] {
                           ++fixedSteps;
                           // The Fixed update type must run its callbacks inside the physics step,
                           // not in the frame update.
                           EXPECT_TRUE(Time::inFixedTimeStep());
                       });
    StepFrames(10); // 1 s of frames, 0.5 s of game time: 25 fixed steps of 0.02
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(fixed, 1.0f);
    // 0.2 s at 0.02 s per step is 10 steps; the remaining 15 of the 25 must not reach the finished
    // tween.
    EXPECT_EQ(fixedSteps, 10) << "0.2 s of physics steps";
    EXPECT_TRUE(physics->IsComplete());
}

TEST_F(TweenTest, TweenMadeDuringAFrameWaitsForTheNextAndCallbacksMayChain) {
    float first = 0.0f, second = 0.0f;
    TweenPtr chained;
    Tweens::To([&] { return first; }, [&](float v) { first = v; }, 1.0f, 0.1f)->OnComplete([&] {
        // Added while the tweens are being updated. If it were advanced in the same pass, its 0.1
        // s would be over at once and second would already be 1.
        chained = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.1f);
    });
    StepFrames(1);
    EXPECT_EQ(first, 1.0f);
    ASSERT_TRUE(chained);
    EXPECT_EQ(second, 0.0f) << "made in this frame's completion: starts next frame";
    StepFrames(1);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
    int completions = 0;
    auto tween = DOScale(target, 3.0f, 1.0f)->OnComplete([&] { ++completions; });
    StepFrames(2);
    // The tween finds its target gone and ends without writing or calling OnComplete, so it is
    // inactive but not complete.
    DestroyImmediate(object);
    StepFrames(20);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(completions, 0);
    tween->Complete(); // harmless on a dead target
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndResetKillsEverything) {
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f)
                     ->OnUpdate([] { throw std::runtime_error("update failed"); })
                     ->OnComplete([] { throw std::runtime_error("complete failed"); });
    // Two frames cover the 0.2 s. The exception thrown on update must not keep the tween from
    // reaching its end, nor the one on completion keep it from being marked complete.
    StepFrames(2);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "update failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "complete failed"));

    auto pending = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 5.0f, 10.0f);
    // Only the pending tween counts; the finished one has left the active list.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Engine::Reset();
    // The handle held here outlives the reset, so it can still be asked and reports an inactive
    // tween.
    EXPECT_FALSE(pending->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrame) {
    float value = 0.0f;
    int completions = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 0.0f)->OnComplete([&] {
        ++completions;
    });
    // Creating a tween writes nothing, not even with a zero duration; the jump to 4 waits for the
    // first frame.
    EXPECT_EQ(value, 0.0f);
    StepFrames(1);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace rr::platform

namespace rr::platform {
namespace {

TEST_F(TweenTest, AuthoredAnimationPlaysOnceAtATimeAndRestartsFromItsFirstStart) {
    auto animation = object->AddComponent<TweenAnimation>();
    animation->kind = TweenAnimation::Kind::Scale;
    animation->endValue = {2, 2, 2};
    animation->duration = 0.5f;
    animation->ease = Ease::Linear;

    animation->Play();
    StepFrames(3);
    // The first run has 0.2 s left. If this call began a new tween, two more frames could not
    // bring the scale to 2.
    animation->Play(); // already running: no new tween
    StepFrames(2);
    EXPECT_EQ(object->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(animation->IsPlaying());

    animation->Restart();
    // Restart puts the start value back at once, before any frame runs. It uses the scale of 1
    // remembered from the first Play; starting from the current 2 would leave nothing to animate.
    EXPECT_EQ(object->transform().localScale(), Vector3(1, 1, 1)) << "back to where the first play began";
    StepFrames(1);
    // One frame is a fifth of the 0.5 s duration, so the scale is 1 + 0.2.
    EXPECT_NEAR(object->transform().localScale().x, 1.2f, 1e-5f);

    animation->SetEnabled(false);
    EXPECT_FALSE(animation->IsPlaying()) << "disabling kills it";
    // The component's tween is removed from the active list as well, not merely paused.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace
} // namespace rr::platform
