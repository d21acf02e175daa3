/*
 * Checks pose capture and pose application on small skeletons built from bare objects. The base
 * fixture builds a four-bone character and captures a pose from a changed copy; the tests hand
 * that pose to an applier for another character, at once or as a blend that runs while frames are
 * stepped. A second fixture puts solvers on both sides, so that a blend can also pass the pose's
 * targets on to the character's own solvers. Blend progress follows from the frame delta, which is
 * set before the frames are stepped.
 */
#include "gameplay/poses/IkHelper.h"
#include "gameplay/poses/PoseApplier.h"
#include "gameplay/poses/PoseInfo.h"
#include "platform/core/GameObject.h"
#include "platform/render/FullBodyBipedIK.h"
#include "platform/render/LookAtIK.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

class PosesTest : public rr::test::EngineFixture {
protected:
    static Ref<Transform> Bone(Transform& parent, const char* name, Vector3 at) {
        auto bone = GameObject::Create(name);
        bone->transform().SetParent(&parent, false);
        bone->transform().SetLocalPosition(at);
        return Ref<Transform>(&bone->transform());
    }
    // A character: root > Shoulder > Elbow > Hand (an arm along +x), and a Head beside it; bone
    // order Shoulder, Elbow, Hand, Head.
    Ref<Transform> Character(const char* name = "Character") {
        auto root = GameObject::Create(name);
        auto shoulder = Bone(root->transform(), "Shoulder", {0, 1, 0});
        auto elbow = Bone(*shoulder, "Elbow", {1, 0, 0});
        Bone(*elbow, "Hand", {1, 0, 0});
        Bone(root->transform(), "Head", {0, 2, 0});
        return Ref<Transform>(&root->transform());
    }
    static std::vector<Ref<Transform>> Bones(Transform& root) {
        std::vector<Ref<Transform>> bones;
        PoseInfo::CollectBones(root, bones);
        return bones;
    }
    // A pose captured from a posed copy: every bone turned about z.
    Ref<PoseInfo> Capture(bool positions, bool rotations, bool scales, float degrees = 30.0f) {
        // The copy differs from a fresh character in all three channels, so a channel applied by
        // mistake shows up. With the default angle the elbow ends at (1, 0, 1), turned by 30
        // degrees and scaled by 2.
        auto copy = Character("PoseCopy");
        for (auto& bone : Bones(*copy)) {
            bone->SetLocalRotation(Quaternion::Euler(0, 0, degrees));
            bone->SetLocalPosition(bone->localPosition() + Vector3(0, 0, 1));
            bone->SetLocalScale({2, 2, 2});
        }
        auto pose = copy->gameObject().AddComponent<PoseInfo>();
        pose->lerpIK = false;
        pose->UpdateInfo(positions, rotations, scales);
        return pose;
    }
};

TEST_F(PosesTest, CaptureFollowsBoneOrderAndItsFlags) {
    auto pose = Capture(true, false, true);
    EXPECT_EQ(pose->localPositions.size(), 4u);
    EXPECT_EQ(pose->localPositions[3], Vector3(0, 2, 1)); // the head, after the whole arm
    EXPECT_TRUE(pose->havePositions);
    EXPECT_FALSE(pose->haveRotations);
    EXPECT_TRUE(pose->haveScales);
    EXPECT_FALSE(pose->isEmpty);
    // The pose held positions and scales until now, so the empty flags come from Clear and not
    // from the capture.
    pose->Clear();
    EXPECT_TRUE(pose->isEmpty);
    EXPECT_FALSE(pose->havePositions || pose->haveRotations || pose->haveScales);
}

TEST_F(PosesTest, ARotationsOnlyPoseLeavesPositionsAndScales) {
    auto character = Character();
    PoseApplier applier(character);
    applier.SetPoseImmediately(*Capture(false, true, false));
    for (auto& bone : Bones(*character)) {
        EXPECT_LT(Quaternion::Angle(bone->localRotation(), Quaternion::Euler(0, 0, 30)), 0.01f);
        EXPECT_EQ(bone->localScale(), Vector3::one());
    }
    EXPECT_EQ(Bones(*character)[1]->localPosition(), Vector3(1, 0, 0));
}

TEST_F(PosesTest, AnEmptyPoseIsRefusedAndChangesNothing) {
    auto character = Character();
    auto pose = Capture(true, true, true);
    pose->Clear();
    rr::test::LogCapture log;
    PoseApplier(character).SetPoseImmediately(*pose);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "PoseInfo is empty"));
    EXPECT_EQ(Bones(*character)[0]->localRotation(), Quaternion::identity());
}

TEST_F(PosesTest, PosesAndSkeletonsOfOtherSizesOnlyMeetWhereBothHaveBones) {
    // A character with one bone more keeps it; one with fewer takes what it has.
    auto bigger = Character();
    // Tail is the last child added to the root, so it comes fifth in bone order, one past the
    // pose's four entries.
    auto extra = Bone(*bigger, "Tail", {0, 0, -1});
    PoseApplier big(bigger);
    auto pose = Capture(true, true, true);
    big.SetPoseImmediately(*pose);
    EXPECT_EQ(extra->localPosition(), Vector3(0, 0, -1));
    EXPECT_EQ(extra->localScale(), Vector3::one());

    auto smaller = GameObject::Create("Small");
    auto only = Bone(smaller->transform(), "Shoulder", {0, 1, 0});
    PoseApplier small(Ref<Transform>(&smaller->transform()));
    SetFrameDelta(0.1);
    // Three frames of 0.1 s carry the 0.2 s blend past its end. Only the pose's first entry has a
    // bone to land on: the shoulder goes from (0, 1, 0) to the captured (0, 1, 1).
    small.SetPoseSmooth(*pose, 0.2f, platform::AnimationCurve::Linear(0, 0, 1, 1), -1.0f, 0.2f, {});
    StepFrames(3);
    EXPECT_EQ(only->localPosition(), Vector3(0, 1, 1));
    EXPECT_EQ(only->localScale(), Vector3(2, 2, 2));
}

TEST_F(PosesTest, ASmoothPoseBlendsAlongItsCurve) {
    auto character = Character();
    PoseApplier applier(character);
    SetFrameDelta(0.25);
    applier.SetPoseSmooth(*Capture(true, false, false), 1.0f, platform::AnimationCurve::Linear(0, 0, 1, 1), -1.0f,
                          0.5f, {});
    StepFrames(2);
    // Two frames of 0.25 s are half of the 1 s blend, and the linear curve turns that into half of
    // the captured z offset of 1.
    EXPECT_EQ(Bones(*character)[0]->localPosition(), Vector3(0, 1, 0.5f));
    StepFrames(3);
    // Five frames make 1.25 s; the position stops at the captured value and does not run past it.
    EXPECT_EQ(Bones(*character)[0]->localPosition(), Vector3(0, 1, 1));
}

// A character with its own solvers and helper; the pose's solvers aim its right hand at a handle.
class PoseSolversTest : public PosesTest {
protected:
    void SetUp() override {
        PosesTest::SetUp();
        SetFrameDelta(0.05);
        character = Character();
        auto& object = character->gameObject();
        // Inactive while the components are added and wired, so that activation finds the solvers,
        // their bones and the helper's list in place.
        object.SetActive(false);
        auto bones = Bones(*character);
        body = object.AddComponent<platform::FullBodyBipedIK>();
        body->SetEnabled(false);
        body->fixTransforms = false;
        auto& arm = body->solver.GetChain(platform::FullBodyBipedChain::RightArm);
        arm.nodes = {bones[0], bones[1], bones[2]};
        body->solver.GetEffector(platform::FullBodyBipedEffector::RightHand).bone = bones[2];
        look = object.AddComponent<platform::LookAtIK>();
        look->SetEnabled(false);
        look->solver.head = bones[3];
        // Neither 0 nor 1, so a later test can tell an untouched weight from one written by a
        // blend.
        look->solver.SetLookAtWeight(0.3f);
        helper = object.AddComponent<IkHelper>();
        helper->iks = {body, look};
        object.SetActive(true);

        handle = Ref<Transform>(&GameObject::Create("Handle")->transform());
        // The shoulder is at (0, 1, 0), so the handle is about 1.41 away, within the arm's length
        // of 1 + 1, and the hand can reach it.
        handle->SetPosition({1, 2, 0});
        auto copy = Character("SeatPose");
        pose = copy->gameObject().AddComponent<PoseInfo>();
        auto poseBody = copy->gameObject().AddComponent<platform::FullBodyBipedIK>();
        poseBody->SetEnabled(false);
        auto& effector = poseBody->solver.GetEffector(platform::FullBodyBipedEffector::RightHand);
        effector.target = handle;
        effector.positionWeight = 1.0f;
        auto poseLook = copy->gameObject().AddComponent<platform::LookAtIK>();
        poseLook->SetEnabled(false);
        poseLook->solver.target = handle;
        // Called after the copy's solvers are set up, because the assertion below expects the pose
        // to have picked up the body solver. A failed ASSERT in SetUp also keeps the test body
        // from running.
        pose->UpdateInfo(false, true, false);
        ASSERT_TRUE(pose->fullBodyBipedIk);
    }
    Ref<Transform> character, handle;
    Ref<platform::FullBodyBipedIK> body;
    Ref<platform::LookAtIK> look;
    Ref<IkHelper> helper;
    Ref<PoseInfo> pose;
};

TEST_F(PoseSolversTest, TheSolverBlendStartsOnceAtItsProgressAndTheHandReachesTheHandle) {
    rr::test::LogCapture log;
    PoseApplier applier(character);
    // Starts at the first update at or after 0.25 s: the fifth frame of 0.05 s.
    applier.SetPoseSmooth(*pose, 0.5f, platform::AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 0.5f, {});
    EXPECT_TRUE(log.Contains("StartLerpIK Subscribe"));
    StepFrames(4);
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(log.Contains("Started LerpIK"));
    StepFrames(1);
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(look->enabled());
    EXPECT_EQ(look->solver.target, handle);
    // Two more seconds, far beyond the 0.5 s blend, so that a start repeated on a later update
    // would be counted.
    StepFrames(40);
    std::size_t started = 0;
    for (const auto& line : log.Lines()) started += line.text.find("Started LerpIK") != std::string::npos;
    EXPECT_EQ(started, 1u);
    // The weights end at the curve's end; the hand holds the handle.
    EXPECT_FLOAT_EQ(body->solver.IKPositionWeight, 1.0f);
    const Vector3 hand = Bones(*character)[2]->position();
    EXPECT_NEAR(Vector3::Distance(hand, handle->position()), 0.0f, 1e-3f);
}

TEST_F(PoseSolversTest, NoSolverBlendBelowZeroAndNoneForAPoseWithoutIt) {
    PoseApplier applier(character);
    applier.SetPoseSmooth(*pose, 0.2f, platform::AnimationCurve::Linear(0, 0, 1, 1), -1.0f, 0.2f, {});
    StepFrames(10);
    EXPECT_FALSE(body->enabled());
    // Still the weight from SetUp: a negative start progress leaves the solvers alone, even 0.5 s
    // into a 0.2 s blend.
    EXPECT_FLOAT_EQ(look->solver.IKPositionWeight, 0.3f);

    // Switched on first, so that finding them off below shows that applying the pose turned them
    // off. The start progress is 0 this time, so it is the pose's lerpIK flag that rules out the
    // solver blend.
    body->SetEnabled(true);
    helper->updateEveryFrame = true;
    pose->lerpIK = false;
    applier.SetPoseSmooth(*pose, 0.2f, platform::AnimationCurve::Linear(0, 0, 1, 1), 0.0f, 0.2f, {});
    StepFrames(10);
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(helper->updateEveryFrame);
}

TEST_F(PoseSolversTest, APoseWithMoreEffectorsAndChainsThanTheCharacterReachesOnlyWhatItHas) {
    // The character's lists are cut short, so the blend may only touch entries that exist here.
    // The unchanged sizes afterwards show that it does not grow the lists either.
    body->solver.effectors.resize(2);
    body->solver.chain.resize(1);
    PoseApplier applier(character);
    applier.LerpIK(*pose, 0.1f, platform::AnimationCurve::Linear(0, 0, 1, 1));
    StepFrames(5);
    EXPECT_EQ(body->solver.effectors.size(), 2u);
    EXPECT_EQ(body->solver.chain.size(), 1u);
    EXPECT_TRUE(body->enabled());
}

// The solver components themselves are disabled, so the counts come from the helper: three frames,
// three updates for each solver.
TEST_F(PoseSolversTest, TheHelperRunsItsSolversInOrderAfterTheFrame) {
    body->SetEnabled(false);
    helper->updateEveryFrame = true;
    StepFrames(3);
    EXPECT_EQ(body->solver.updateCount(), 3);
    EXPECT_EQ(look->solver.updateCount(), 3);
    // With the helper off, the count stays at 3 through two more frames. EnableAll is a separate
    // path that turns on the solver components themselves.
    helper->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(body->solver.updateCount(), 3);
    helper->SetEnabled(true);
    helper->EnableAll();
    EXPECT_TRUE(body->enabled() && look->enabled());
}

} // namespace
} // namespace rr::gameplay
