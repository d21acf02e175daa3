/*
 * Drives the animation components frame by frame and checks state changes, events, root motion and
 * clip endings. The fixture fixes the frame at 0.1 s, so a clip's length converts directly into a
 * number of StepFrames calls. Most Animator tests build their object with MakeAnimator, set
 * parameters or triggers, step, and then read both the animator and the counters of the
 * AnimReceiver beside it. The receiver's methods are registered by name during static
 * initialisation, because events refer to them by string.
 */
#include "platform/render/Animator.h"

#include "platform/core/Transform.h"
#include "platform/render/Animation.h"
#include "platform/render/MeshAnimationPlayer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

// Receives animation events and root motion.
class AnimReceiver : public Behaviour {
    RR_COMPONENT(AnimReceiver)

public:
    int attackEnds = 0;
    int moves = 0;
    std::vector<std::string> finished;

    void AttackEnd() { ++attackEnds; }
    void OnAnimationFinished(const std::string& clip) { finished.push_back(clip); }

protected:
    void OnAnimatorMove() override { ++moves; }
};

// Ties each method name to a member function, so that the string in an AnimationEvent or in
// finishedEventMethod can reach it. The && stops at the first failure, and SetUp asserts the
// result, which ends a test before its body if registration failed.
const bool kRegistered =
    AnimationEvents::Register<AnimReceiver>("AttackEnd", &AnimReceiver::AttackEnd) &&
    AnimationEvents::Register<AnimReceiver>("OnAnimationFinished", &AnimReceiver::OnAnimationFinished);

class AnimatorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(kRegistered);
        SetFrameDelta(0.1);
    }

    // Idle is state 0, the one a finished one-shot returns to; Attack is a 0.5 s one-shot entered
    // by the trigger of the same name. Each call overwrites receiver, so after two calls it refers
    // to the second object's receiver.
    Ref<Animator> MakeAnimator() {
        auto go = GameObject::Create("Huge");
        receiver = go->AddComponent<AnimReceiver>();
        auto a = go->AddComponent<Animator>();
        AnimatorState idle;
        idle.name = "Idle";
        AnimatorState attack;
        attack.name = "Attack";
        attack.length = 0.5f;
        attack.loop = false;
        attack.trigger = "Attack";
        attack.events.push_back(AnimationEvent{"AttackEnd", 0.45f, {}, 0.0f, 0});
        a->states = {idle, attack};
        return a;
    }

    Ref<AnimReceiver> receiver;
};

TEST_F(AnimatorTest, TriggerByNameEqualsTriggerByHash) {
    auto byName = MakeAnimator();
    auto byHash = MakeAnimator();
    byName->SetTrigger("Attack");
    // 1080829965 is the CRC-32 of "Attack", so the name and the number address the same parameter.
    byHash->SetTrigger(1080829965);
    EXPECT_TRUE(byName->IsTriggerSet(1080829965));
    EXPECT_TRUE(byHash->IsTriggerSet("Attack"));
    EXPECT_EQ(byName->SetCount(Animator::StringToHash("Attack")), 1);

    byName->SetBool("OnCollisionStay", true);
    EXPECT_TRUE(byName->GetBool(161259540));
    // Hashes above 2^31 are the same bits as a signed value.
    byName->SetTrigger(static_cast<std::int32_t>(3281823622u));
    EXPECT_TRUE(byName->IsTriggerSet("OnCollisionExit"));
}

TEST_F(AnimatorTest, ParametersOfOtherTypesReadAsDefaults) {
    auto a = MakeAnimator();
    a->SetFloat("Speed", 2.5f);
    a->SetInteger("Lane", -3);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(a->GetInteger("Lane"), -3);
    // Speed exists but holds a float, so reading it as a bool gives false instead of converting
    // 2.5. The name in the next check was not set at all and reads as 0.
    EXPECT_FALSE(a->GetBool("Speed"));
    EXPECT_EQ(a->GetFloat("Never"), 0.0f);
    a->SetTrigger("Jump");
    a->ResetTrigger("Jump");
    EXPECT_FALSE(a->IsTriggerSet("Jump"));
    // ResetTrigger withdraws the pending trigger but does not take back the count of sets.
    EXPECT_EQ(a->SetCount("Jump"), 1);
}

TEST_F(AnimatorTest, TriggerEntersItsStateAndTheEventCallsTheMethod) {
    auto a = MakeAnimator();
    StepFrames(1);
    a->SetTrigger("Attack");
    StepFrames(1); // consumed by the update after Update
    EXPECT_FALSE(a->IsTriggerSet("Attack"));
    EXPECT_EQ(a->currentStateName(), "Attack");
    // The frame that enters the state already advances the clip to 0.1 s, short of the event at
    // 0.45 s. Four more frames bring it to 0.5 s.
    EXPECT_EQ(receiver->attackEnds, 0);
    StepFrames(4); // 0.5 s into the clip: the event at 0.45 s has run, once
    EXPECT_EQ(receiver->attackEnds, 1);
    EXPECT_EQ(a->currentStateName(), "Idle"); // a one-shot state returns to state 0
    StepFrames(5);
    EXPECT_EQ(receiver->attackEnds, 1);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    auto a = MakeAnimator();
    a->SetEnabled(false);
    a->SetTrigger("Attack");
    StepFrames(3);
    // With no update to consume it, the trigger stays pending instead of being dropped.
    EXPECT_TRUE(a->IsTriggerSet("Attack"));
    EXPECT_EQ(a->updateCount(), 0);
    EXPECT_EQ(receiver->moves, 0);
}

TEST_F(AnimatorTest, RootMotionIsReportedAndAppliedWhenAsked) {
    auto a = MakeAnimator();
    a->states[0].rootVelocity = {0, 0, 2};
    a->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    StepFrames(1);
    EXPECT_EQ(a->deltaPosition(), Vector3(0.2f, 0, 0)); // forward turned to +x
    // The 0.2 comes from 2 units per second over a 0.1 s frame. While applyRootMotion is off the
    // motion is only reported, so the position stays put although OnAnimatorMove has run.
    EXPECT_EQ(a->transform().position(), Vector3::zero());
    EXPECT_EQ(receiver->moves, 1);

    a->applyRootMotion = true;
    a->AddRootMotion({0, 1, 0}, Quaternion::identity());
    StepFrames(1);
    EXPECT_EQ(a->transform().position(), Vector3(0.2f, 1, 0));
    StepFrames(1); // the extra motion was for one update only
    EXPECT_EQ(a->transform().position(), Vector3(0.4f, 1, 0));
}

TEST_F(AnimatorTest, MeshPlayerReportsAFinishedClipByName) {
    auto root = GameObject::Create("Zombie");
    auto rootReceiver = root->AddComponent<AnimReceiver>();
    auto model = GameObject::Create("Model");
    // The receiver sits on the root and the player on its child, so the finished event must reach
    // a component further up the hierarchy.
    model->transform().SetParent(&root->transform());
    auto player = model->AddComponent<MeshAnimationPlayer>();
    player->clips = {{"Walk", 1.0f, true}, {"Attack", 0.3f, false}};
    player->finishedEventMethod = "OnAnimationFinished";
    std::vector<std::string> heard;
    player->onAnimationFinished.AddListener([&](const std::string& clip) { heard.push_back(clip); });
    StepFrames(1);

    player->CrossFade(1, 0.2f);
    EXPECT_EQ(player->currentClipName(), "Attack");
    EXPECT_FLOAT_EQ(player->fadeRemaining(), 0.2f);
    StepFrames(2);
    EXPECT_TRUE(heard.empty());
    StepFrames(1); // 0.3 s
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "Attack");
    EXPECT_EQ(rootReceiver->finished, std::vector<std::string>{"Attack"});
    StepFrames(5); // a one-shot clip reports once and holds
    EXPECT_EQ(heard.size(), 1u);

    player->Play(0);
    StepFrames(10);
    EXPECT_EQ(player->lastFinishedClip(), "Walk"); // looping clips report every cycle
    // One report is from Attack and one from Walk, whose 1 s cycle is completed once by ten frames
    // of 0.1 s.
    EXPECT_EQ(player->finishedCount(), 2);

    player->Play(7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no clip 7"));
    EXPECT_EQ(player->currentClipIndex(), 0);
}

TEST_F(AnimatorTest, LegacyAnimationPlaysAndStopsAtItsEnd) {
    auto anim = GameObject::Create("Effect")->AddComponent<Animation>();
    anim->clips = {{"Collect", 0.25f, false}};
    EXPECT_FALSE(anim->isPlaying()); // nothing to play when it was enabled
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("Collect"));
    EXPECT_FALSE(anim->Play("Missing"));
    StepFrames(3);
    EXPECT_FALSE(anim->isPlaying());
    // The clip ended within the third frame, since 0.3 s is past its 0.25 s. The failed request
    // for "Missing" neither raised the count nor replaced the last clip name.
    EXPECT_EQ(anim->playCount(), 1);
    EXPECT_EQ(anim->lastPlayedClip(), "Collect");
}

} // namespace
} // namespace rr::platform
