/*
 * Checks how the emergency bounds place their four points and trail a bone, and how a ragdoll's
 * follower drives them. The first fixture builds the bounds with the points at known rest places
 * and reads each point's offset after one direct calculation. The second builds on it with a
 * ragdoll wired to the same bounds, and detects the follower's updates by watching whether the
 * bounds' transform changes during a frame.
 */
#include "gameplay/ragdoll/EmergencyBounds.h"
#include "gameplay/ragdoll/FakeRigdollUpdater.h"
#include "gameplay/ragdoll/FollowBones.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

// Bounds on a root object of their own (so their local position is the one written), with the four
// points at their rest places and a bone to follow.
class RagdollBoundsTest : public rr::test::EngineFixture {
protected:
    static constexpr Vector3 kHeadRest{0.0f, 1.0f, 0.0f};
    static constexpr Vector3 kLegsRest{0.0f, -0.6f, 0.0f};
    static constexpr Vector3 kArmRRest{0.5f, 0.4f, 0.0f};
    static constexpr Vector3 kArmLRest{-0.5f, 0.4f, 0.0f};

    void SetUp() override {
        EngineFixture::SetUp();
        bone = GameObject::Create("Hips");
        bone->transform().SetPosition({0.0f, 1.0f, 0.0f});
        auto object = GameObject::Create("Bounds");
        // Activated only once the points and the target are set; the frame stepped at the end gets
        // the component through its first update before a test moves anything.
        object->SetActive(false);
        bounds = object->AddComponent<EmergencyBounds>();
        bounds->point_head = Point(object->transform(), "Head", kHeadRest);
        bounds->point_legs = Point(object->transform(), "Legs", kLegsRest);
        bounds->point_arm_R = Point(object->transform(), "ArmR", kArmRRest);
        bounds->point_arm_L = Point(object->transform(), "ArmL", kArmLRest);
        bounds->target = Ref<Transform>(&bone->transform());
        object->SetActive(true);
        StepFrames(1);
    }

    static Ref<Transform> Point(Transform& parent, const char* name, Vector3 at) {
        auto point = GameObject::Create(name);
        point->transform().SetParent(&parent, false);
        point->transform().SetLocalPosition(at);
        return Ref<Transform>(&point->transform());
    }

    // The points' offsets from rest after one update with the object at `p`.
    std::vector<float> Offsets(Vector3 p) {
        // Written right before the calculation, because stepped frames and earlier calculations
        // also move the object towards the bone. Head and legs are then compared by height, the
        // arms by their sideways position.
        bounds->transform().SetLocalPosition(p);
        bounds->Calculate();
        return {bounds->point_head->localPosition().y - kHeadRest.y,
                bounds->point_legs->localPosition().y - kLegsRest.y,
                bounds->point_arm_R->localPosition().x - kArmRRest.x,
                bounds->point_arm_L->localPosition().x - kArmLRest.x};
    }

    Ref<GameObject> bone;
    Ref<EmergencyBounds> bounds;
};

TEST_F(RagdollBoundsTest, ThePointsArePushedOutByTheirLimitsAndOtherwiseRest) {
    struct Case {
        const char* what;
        Vector3 p;
        float head, legs, armR, armL;
    };
    // The first two rows differ only in height: at y -0.5 the head ends at local y 1.2, at y -0.3
    // it is back at its rest height of 1. The rows share one object, so a point whose limit is no
    // longer crossed has to return to rest.
    const Case cases[] = {
        // head limit -0.2 raises the head; arm limits 0 leave both arms at rest
        {"lying", {-0.45f, -0.5f, 0.0f}, 0.2f, 0.0f, 0.0f, 0.0f},
        {"head limit 0", {-0.45f, -0.3f, 0.0f}, 0.0f, 0.0f, 0.0f, 0.0f},
        // arm limits -0.3: the right arm moves out, the left stays
        {"tilted right", {-0.75f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.3f, 0.0f},
        // legs limit 0.278 lowers the legs; arm limits 1.05: the left arm moves in, the right stays
        {"raised", {-0.15f, 0.5f, 0.0f}, 0.0f, -0.278f, 0.0f, -1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto offsets = Offsets(c.p);
        EXPECT_NEAR(offsets[0], c.head, 1e-4f);
        EXPECT_NEAR(offsets[1], c.legs, 1e-4f);
        EXPECT_NEAR(offsets[2], c.armR, 1e-4f);
        EXPECT_NEAR(offsets[3], c.armL, 1e-4f);
    }
}

TEST_F(RagdollBoundsTest, AnArmOffsetOfZeroLeavesTheArmAtRest) {
    bounds->offsetArmRPosition_Z = 0.0f;
    bounds->offsetArmLPosition_Y = 0.0f;
    // With the default offsets this position moves the right arm by 0.3, as in the table above.
    // The finite checks catch a NaN or infinity that spreads to the other points or to the
    // object's own position.
    const auto offsets = Offsets({-0.75f, 0.0f, 0.0f});
    for (const float o : offsets)
        EXPECT_TRUE(std::isfinite(o));
    EXPECT_EQ(offsets[2], 0.0f);
    EXPECT_EQ(offsets[3], 0.0f);
    EXPECT_TRUE(std::isfinite(bounds->transform().position().x));
}

TEST_F(RagdollBoundsTest, WithoutCurrencyOnlyTheFollowAndTurnRun) {
    bounds->currency = false;
    bone->transform().SetPosition({4.0f, 1.0f, 0.0f});
    bone->transform().SetRotation(platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Read before Offsets puts the object at x -0.45. With currency on, that position would raise
    // the head by 0.2; here all four offsets must be exactly 0.
    const Vector3 start = bounds->transform().position();
    EXPECT_EQ(Offsets({-0.45f, -0.5f, 0.0f}), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    // Enough rounds for the follow to settle. The bone is at height 1, so 0.75 means hanging 0.25
    // below it, and a yaw of 90 degrees turns forward from +z to +x.
    for (int i = 0; i < 200; ++i) {
        StepFrames(1);
        bounds->Calculate();
    }
    const Vector3 at = bounds->transform().position();
    EXPECT_GT(at.x, start.x + 3.0f) << "it trails the bone";
    EXPECT_NEAR(at.y, 0.75f, 0.05f) << "hanging below it by the gravity";
    EXPECT_GT(bounds->transform().forward().x, 0.99f) << "and turns with it";
    EXPECT_EQ(bounds->point_head->localPosition(), kHeadRest);
}

// The follower's updates, counted through the bounds' moves.
class FakeRagdollTest : public RagdollBoundsTest {
protected:
    Ref<FakeRigdollUpdater> Ragdoll(std::int32_t period) {
        auto object = GameObject::Create("Ragdoll");
        object->SetActive(false);
        auto body = object->AddComponent<platform::Rigidbody>();
        // Keeps the body from falling while frames are stepped.
        body->SetUseGravity(false);
        object->AddComponent<platform::BoxCollider>();
        auto follow = object->AddComponent<FollowBones>();
        follow->emergencyBounds = bounds;
        for (auto* limb : {&follow->goAL, &follow->goAR, &follow->goFL, &follow->goFR, &follow->goH})
            *limb = Point(object->transform(), "Limb", Vector3::zero());
        auto updater = object->AddComponent<FakeRigdollUpdater>();
        updater->updatePeriod = period;
        object->SetActive(true);
        return updater;
    }

    std::vector<int> FramesWithUpdates(int frames) {
        std::vector<int> updated;
        for (int i = 0; i < frames; ++i) {
            // Moving the bone keeps the follow moving the bounds on every update.
            bone->transform().SetPosition(bone->transform().position() + Vector3(1.0f, 0.0f, 0.0f));
            // Read after the bone has moved and just before the frame, so only a move of the
            // bounds within this frame counts.
            const auto before = bounds->transform().changeCount();
            StepFrames(1);
            if (bounds->transform().changeCount() != before) updated.push_back(i);
        }
        return updated;
    }
};

TEST_F(FakeRagdollTest, TheFollowerRecomputesOnTheFirstFrameAndEveryPeriodAfter) {
    struct Case {
        std::int32_t period;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6}},
        {3, {0, 3, 6}},
        {0, {0, 1, 2, 3, 4, 5, 6}}, // a period of 0 is read as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        auto updater = Ragdoll(c.period);
        EXPECT_EQ(FramesWithUpdates(7), c.frames);
        // Destroyed at once, since the cases share one bounds object: the ragdoll with period 1
        // would otherwise move it on every frame of the period 3 case.
        platform::DestroyImmediate(Ref<GameObject>(&updater->gameObject()));
    }
}

TEST_F(FakeRagdollTest, ASleepingBodyIsNotRecomputedAndTheLimbsAimAtThePoints) {
    auto updater = Ragdoll(1);
    auto follow = updater->GetComponent<FollowBones>();
    StepFrames(1);
    const Vector3 head = bounds->point_head->position();
    // A dot product above 0.999 means the limb points to within about 2.6 degrees of the head
    // point.
    EXPECT_GT(Vector3::Dot(follow->goH->forward(), (head - follow->goH->position()).normalized()), 0.999f);
    EXPECT_NEAR(follow->footTargetR.x - follow->footTargetL.x, 0.4f, 1e-5f);

    follow->rb->Sleep();
    // An awake body with period 1 would give frames 0, 1 and 2 here, as the bone keeps moving.
    EXPECT_TRUE(FramesWithUpdates(3).empty());
}

} // namespace
} // namespace rr::gameplay
