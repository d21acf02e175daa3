#include "platform/core/Transform.h"
#include "platform/render/FullBodyBipedIK.h"
#include "platform/render/LookAtIK.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

class IKTest : public test::EngineFixture {
protected:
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
    ik->solver.StoreDefaultLocalState();

    ik->solver.Update();
    EXPECT_EQ(hand->position(), Vector3(1, 1, 0));
    EXPECT_EQ(hand->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(e.position, Vector3(1, 2, 0)); // the effector follows its target

    // The master weight scales every effector; 0 leaves the bones alone.
    ik->solver.FixTransforms();
    EXPECT_EQ(hand->position(), Vector3(1, 0, 0));
    ik->solver.IKPositionWeight = 0.0f;
    ik->solver.Update();
    EXPECT_EQ(hand->position(), Vector3(1, 0, 0));
    EXPECT_EQ(ik->solver.updateCount(), 2);
    EXPECT_EQ(ik->solver.fixCount(), 1);

    // Bend goals are data.
    auto& arm = ik->solver.GetChain(FullBodyBipedChain::RightArm);
    arm.bendConstraint.bendGoal = handle;
    arm.bendConstraint.weight = 0.7f;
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
    EXPECT_EQ(foot->position(), Vector3(0, 0, 1.75f));

    // A list of solver components updates each one on demand, also while disabled.
    ik->SetEnabled(false);
    IKComponent& asBase = *ik;
    asBase.fixTransforms = true;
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

} // namespace
} // namespace rr::platform
