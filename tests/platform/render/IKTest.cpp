/*
 * Checks the full-body and look-at solvers by placing bones and targets at simple coordinates,
 * solving, and reading the bones' world poses. Most tests disable the component and call
 * solver.Update() themselves, so that exactly one solve happens at a known point; one test leaves
 * it enabled and steps frames. Bones and effectors are assigned first, then StoreDefaultLocalState
 * records the pose that FixTransforms later restores. Without that restore a new solve starts from
 * the result of the previous one.
 */
#include "platform/core/Transform.h"
#include "platform/render/FullBodyBipedIK.h"
#include "platform/render/LookAtIK.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

class IKTest : public test::EngineFixture {
protected:
    // The parent is set before the position, so "at" is a world position whether or not there is a
    // parent.
    Ref<Transform> Make(const std::string& name, const Vector3& at, Transform* parent = nullptr) {
        auto go = GameObject::Create(name);
        if (parent) go->transform().SetParent(parent);
        go->transform().SetPosition(at);
        return Ref<Transform>(&go->transform());
    }
};

TEST_F(IKTest, EffectorsMoveTheirBonesByTheirWeights) {
    auto body = Make("Body", {0, 0, 0});
    auto hand = Make("Hand", {1, 0, 0}, body.get());
    auto handle = Make("Handle", {1, 2, 0});
    handle->SetRotation(Quaternion::Euler(0, 90, 0));

    auto ik = body->gameObject().AddComponent<FullBodyBipedIK>();
    ik->SetEnabled(false);
    auto& e = ik->solver.GetEffector(FullBodyBipedEffector::RightHand);
    e.bone = hand;
    e.target = handle;
    e.positionWeight = 0.5f;
    e.rotationWeight = 1.0f;
    ik->solver.IKPositionWeight = 1.0f;
    // This has to come after the bone is assigned and while it is still at (1, 0, 0), since
    // FixTransforms will return it to the pose recorded here.
    ik->solver.StoreDefaultLocalState();

    ik->solver.Update();
    // The hand starts at (1, 0, 0) and the handle is at (1, 2, 0), so a weight of 0.5 covers half
    // of the 2 units in y. The rotation has weight 1 and is taken over fully.
    EXPECT_EQ(hand->position(), Vector3(1, 1, 0));
    EXPECT_EQ(hand->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(e.position, Vector3(1, 2, 0)); // the effector follows its target

    // The master weight scales every effector; 0 leaves the bones alone.
    ik->solver.FixTransforms();
    EXPECT_EQ(hand->position(), Vector3(1, 0, 0));
    ik->solver.IKPositionWeight = 0.0f;
    ik->solver.Update();
    EXPECT_EQ(hand->position(), Vector3(1, 0, 0));
    // The solve at master weight 0 is counted too, although it moved nothing.
    EXPECT_EQ(ik->solver.updateCount(), 2);
    EXPECT_EQ(ik->solver.fixCount(), 1);

    // Bend goals are data.
    auto& arm = ik->solver.GetChain(FullBodyBipedChain::RightArm);
    arm.bendConstraint.bendGoal = handle;
    arm.bendConstraint.weight = 0.7f;
    // The enum value RightArm corresponds to index 2 in chain, so reordering the chains would
    // break this access.
    EXPECT_EQ(ik->solver.chain[2].bendConstraint.weight, 0.7f);
}

TEST_F(IKTest, EnabledComponentSolvesEveryFrameFromTheDefaultPose) {
    auto body = Make("Body", {0, 0, 0});
    auto foot = Make("Foot", {0, 0, 0}, body.get());
    auto pedal = Make("Pedal", {0, 0, 4});
    auto ik = body->gameObject().AddComponent<FullBodyBipedIK>();
    auto& e = ik->solver.GetEffector(FullBodyBipedEffector::LeftFoot);
    e.bone = foot;
    e.target = pedal;
    e.positionWeight = 0.25f;
    ik->solver.StoreDefaultLocalState();
    StepFrames(3);
    // Restored before each solve, so the result does not creep.
    EXPECT_EQ(foot->position(), Vector3(0, 0, 1));
    ik->fixTransforms = false;
    StepFrames(1);
    // With no restore the foot starts from 1 and moves a quarter of the remaining 3, giving 1 +
    // 0.75.
    EXPECT_EQ(foot->position(), Vector3(0, 0, 1.75f));

    // A list of solver components updates each one on demand, also while disabled.
    ik->SetEnabled(false);
    IKComponent& asBase = *ik;
    asBase.fixTransforms = true;
    // Called through the base class, this restores the default pose and then solves, so the foot
    // goes from 1.75 back to 1.
    asBase.UpdateSolver();
    EXPECT_EQ(foot->position(), Vector3(0, 0, 1));
}

TEST_F(IKTest, LookAtTurnsTheHeadByItsWeight) {
    auto head = Make("Head", {0, 0, 0});
    auto target = Make("Target", {10, 0, 0});
    auto look = head->gameObject().AddComponent<LookAtIK>();
    look->SetEnabled(false);
    look->solver.head = head;
    look->solver.target = target;
    look->solver.SetLookAtWeight(1.0f);
    look->solver.Update();
    EXPECT_EQ(head->forward(), Vector3(1, 0, 0));

    // The first solve left the head facing the target, so it is reset to make the half weight act
    // on the full 90 degrees and give 45.
    head->SetRotation(Quaternion::identity());
    look->solver.SetLookAtWeight(0.5f);
    look->solver.Update();
    EXPECT_NEAR(Quaternion::Angle(head->rotation(), Quaternion::identity()), 45.0f, 1e-3f);

    // Without a target the solver looks at IKPosition.
    look->solver.target = {};
    look->solver.IKPosition = {0, 0, -5};
    look->solver.SetLookAtWeight(1.0f);
    look->solver.Update();
    EXPECT_EQ(head->forward(), Vector3(0, 0, -1));
}

// A right arm along +x: shoulder at the origin, elbow at 1, hand at 2.
class LimbSolveTest : public IKTest {
protected:
    void SetUp() override {
        IKTest::SetUp();
        shoulder = Make("Shoulder", {0, 0, 0});
        elbow = Make("Elbow", {1, 0, 0}, shoulder.get());
        hand = Make("Hand", {2, 0, 0}, elbow.get());
        goal = Make("Goal", {0, 0, 0});
        ik = shoulder->gameObject().AddComponent<FullBodyBipedIK>();
        // Keeps frames from solving on their own; the tests call Update after they have moved the
        // goal, which starts on the shoulder itself.
        ik->SetEnabled(false);
        auto& arm = ik->solver.GetChain(FullBodyBipedChain::RightArm);
        arm.nodes = {shoulder, elbow, hand};
        auto& e = ik->solver.GetEffector(FullBodyBipedEffector::RightHand);
        e.bone = hand;
        e.target = goal;
        e.positionWeight = 1.0f;
        // Recorded last, with the nodes and the effector bone in place and the arm still straight,
        // so FixTransforms can put back the elbow as well as the hand.
        ik->solver.StoreDefaultLocalState();
    }
    // A solver may only rotate the limb's bones, so both segments must keep their length of 1
    // wherever the goal is.
    void ExpectBoneLengthsKept() {
        EXPECT_NEAR(Vector3::Distance(shoulder->position(), elbow->position()), 1.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(elbow->position(), hand->position()), 1.0f, 1e-4f);
    }
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    Ref<Transform> shoulder, elbow, hand, goal;
    Ref<FullBodyBipedIK> ik;
};

TEST_F(LimbSolveTest, ReachesATargetWithinReachBendingTowardTheBendGoal) {
    // The goal is about 1.41 from the shoulder, within the reach of 2. With bones of length 1 the
    // elbow can be at (1, 0, 0) or (0, 0, 1) in this plane, and the bend goal decides which.
    goal->SetPosition({1, 0, 1});
    auto pole = Make("Pole", {0, 0, -3});
    auto& arm = ik->solver.GetChain(FullBodyBipedChain::RightArm);
    arm.bendConstraint.bendGoal = pole;
    arm.bendConstraint.weight = 1.0f;
    ik->solver.Update();
    ExpectNear(hand->position(), {1, 0, 1});
    ExpectBoneLengthsKept();
    // The elbow sits off the shoulder-hand line on the bend goal's side.
    ExpectNear(elbow->position(), {1, 0, 0});

    // The other bend goal folds the elbow the other way.
    ik->solver.FixTransforms();
    pole->SetPosition({0, 0, 3});
    ik->solver.Update();
    ExpectNear(hand->position(), {1, 0, 1});
    ExpectNear(elbow->position(), {0, 0, 1});
}

TEST_F(LimbSolveTest, StretchesStraightTowardATargetOutOfReach) {
    // The goal is 5 away but the two bones reach only 2, so the arm points straight along +y with
    // its joints at 1 and 2.
    goal->SetPosition({0, 5, 0});
    ik->solver.Update();
    ExpectNear(elbow->position(), {0, 1, 0});
    ExpectNear(hand->position(), {0, 2, 0});
    ExpectBoneLengthsKept();
}

TEST_F(LimbSolveTest, WeightsBlendTheGoalAndTheRotation) {
    goal->SetPosition({0, 2, 0});
    goal->SetRotation(Quaternion::Euler(0, 0, 90));
    ik->solver.IKPositionWeight = 0.5f;
    ik->solver.Update();
    // Half way from the hand at (2, 0, 0) to the goal.
    ExpectNear(hand->position(), {1, 1, 0});
    ExpectBoneLengthsKept();

    // With the rotation weight the hand also takes the goal's rotation, whatever the arm did to it.
    ik->solver.FixTransforms();
    ik->solver.GetEffector(FullBodyBipedEffector::RightHand).rotationWeight = 1.0f;
    ik->solver.IKPositionWeight = 1.0f;
    ik->solver.Update();
    ExpectNear(hand->position(), {0, 2, 0});
    // The hand is a child of the rotated arm bones, so its rotation must be set after the arm is
    // solved to match the goal.
    EXPECT_NEAR(Quaternion::Angle(hand->rotation(), goal->rotation()), 0.0f, 0.05f);

    // Nothing moves at weight 0; the chain's bones are put back by FixTransforms.
    ik->solver.FixTransforms();
    ExpectNear(elbow->position(), {1, 0, 0});
    ik->solver.IKPositionWeight = 0.0f;
    ik->solver.Update();
    ExpectNear(hand->position(), {2, 0, 0});
}

TEST_F(IKTest, LookAtTurnsTheSpineByTheBodyWeight) {
    auto spine = Make("Spine", {0, 0, 0});
    auto head = Make("Head", {0, 1, 0}, spine.get());
    auto target = Make("Target", {10, 1, 0});
    auto look = spine->gameObject().AddComponent<LookAtIK>();
    look->SetEnabled(false);
    look->solver.spine = {spine};
    look->solver.head = head;
    look->solver.target = target;
    look->solver.bodyWeight = 0.5f;
    look->solver.Update();
    // The spine starts facing +z, at right angles to the target direction, so a body weight of 0.5
    // leaves half of the 90 degrees.
    EXPECT_NEAR(Vector3::Angle(spine->forward(), target->position() - spine->position()), 45.0f, 0.5f);
    // The head faces the target fully from wherever the spine took it.
    EXPECT_NEAR(Vector3::Angle(head->forward(), target->position() - head->position()), 0.0f, 0.05f);
}

} // namespace
} // namespace rr::platform
