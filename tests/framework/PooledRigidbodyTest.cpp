/*
 * Checks that a pooled physics body loses its linear and angular velocity on despawn, so that a
 * reused copy does not start with the motion of its last use.
 */
#include "framework/pools/PooledRigidbody.h"

#include "framework/pools/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::framework {
namespace {

using platform::Vector3;

class PooledRigidbodyTest : public test::EngineFixture {};

TEST_F(PooledRigidbodyTest, OnDespawnPutsTheBodyAtRest) {
    auto t = platform::GameObject::CreateTemplate("Ragdoll");
    t->AddComponent<platform::BoxCollider>();
    // Without gravity, the speed checked below comes from the velocity set by hand.
    t->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    t->AddComponent<PooledRigidbody>();

    auto copy = ObjectPool::Spawn(t);
    auto body = copy->GetComponent<platform::Rigidbody>();
    body->SetVelocity(Vector3{0, 3, 4});
    body->SetAngularVelocity(Vector3{1, 0, 0});
    StepFrames(2);
    // Guards the test: the body must really be moving, at about 5 from (0, 3, 4), or the zeros
    // below would prove nothing.
    ASSERT_GT(body->velocity().magnitude(), 1.0f);

    copy->GetComponent<PooledRigidbody>()->OnDespawn();
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());

    // Without a body there is nothing to reset.
    platform::GameObject::Create("Bare")->AddComponent<PooledRigidbody>()->OnDespawn();
}

} // namespace
} // namespace rr::framework
