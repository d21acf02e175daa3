/*
 * Builds the same scene of falling capsules in two ways, so that a benchmark can time one against
 * the other. Both classes take a CapsuleDropLayout, create everything in the constructor and
 * finish with Restart, which puts the bodies back at their start poses, at rest and awake. A
 * caller then calls Step repeatedly, with Restart before a repeat run. The raw drop owns its
 * Bullet world, while the layered one lives in the engine's global state and resets it on
 * construction and destruction, so it must not overlap another user of the engine.
 */
#pragma once

// Capsule bodies dropped on a ground box, as a bare Bullet world and through the physics
// components, set up alike, for the physics benchmarks.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace rr::bench {

struct CapsuleDropLayout {
    int bodies = 500;
    float groundHalfExtent = 20.0f;
    // Gives a body's start position from its index. It is called without a null check, so it must
    // be set before a drop with bodies is built, and it must answer alike on each call for Restart
    // to repeat a run.
    platform::Vector3 (*start)(int index, int bodies) = nullptr;
};

constexpr float kDropStep = 0.02f;
constexpr float kDropRadius = 0.3f;
// Total height with both caps. Bullet's capsule takes only the distance between the cap centres,
// so the raw drop passes 1.2 - 2 * 0.3 = 0.6.
constexpr float kDropHeight = 1.2f;

class RawCapsuleDrop {
public:
    explicit RawCapsuleDrop(const CapsuleDropLayout& layout)
        : layout_(layout), dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_),
          ground_(btVector3(layout.groundHalfExtent, 0.5f, layout.groundHalfExtent)),
          capsule_(kDropRadius, kDropHeight - 2 * kDropRadius) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        // Mass 0 makes the body static, and a centre at -0.5 with half height 0.5 puts the top
        // face at y = 0.
        btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &ground_);
        groundInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        groundBody_ = std::make_unique<btRigidBody>(groundInfo);
        world_.addRigidBody(groundBody_.get());
        btVector3 inertia;
        capsule_.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < layout_.bodies; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &capsule_, inertia);
            info.m_friction = 0.6f;
            const platform::Vector3 p = layout_.start(i, layout_.bodies);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            bodies_.push_back(std::make_unique<btRigidBody>(info));
            bodies_.back()->setSleepingThresholds(0.1f, 0.1f);
            world_.addRigidBody(bodies_.back().get());
        }
        Restart();
    }
    ~RawCapsuleDrop() {
        // The world keeps bare pointers and bodies_ is destroyed before world_, so the bodies must
        // leave it here.
        for (auto& b : bodies_)
            world_.removeRigidBody(b.get());
        world_.removeRigidBody(groundBody_.get());
    }
    RawCapsuleDrop(const RawCapsuleDrop&) = delete;
    RawCapsuleDrop& operator=(const RawCapsuleDrop&) = delete;

    void Restart() {
        for (int i = 0; i < layout_.bodies; ++i) {
            btRigidBody& b = *bodies_[static_cast<std::size_t>(i)];
            const platform::Vector3 p = layout_.start(i, layout_.bodies);
            b.setWorldTransform(
                btTransform(btQuaternion(btVector3(1, 0, 0), 0.3f * static_cast<float>(i % 5)),
                            btVector3(p.x, p.y, p.z)));
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            // A body that fell asleep in the last run would stay put, and a leftover timer would
            // let it sleep early.
            b.forceActivationState(ACTIVE_TAG);
            b.setDeactivationTime(0);
        }
    }
    // With 0 substeps Bullet advances once by exactly the given time and carries no remainder
    // over.
    void Step() { world_.stepSimulation(kDropStep, 0, kDropStep); }

private:
    CapsuleDropLayout layout_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape ground_;
    btCapsuleShape capsule_;
    std::unique_ptr<btRigidBody> groundBody_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

class LayerCapsuleDrop {
public:
    explicit LayerCapsuleDrop(const CapsuleDropLayout& layout) : layout_(layout) {
        using namespace platform;
        Log::SetMinimumLevel(LogLevel::Error);
        Engine::Reset();
        Ref<GameObject> ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize(
            {2 * layout.groundHalfExtent, 1, 2 * layout.groundHalfExtent});
        for (int i = 0; i < layout_.bodies; ++i) {
            // Made inactive, body first, placed apart and switched on when complete, so each
            // collider enters Bullet's world once, as part of its body (a removal from Bullet's
            // world scans all of its pairs, which makes building 10 000 bodies any other way slow).
            Ref<GameObject> go = GameObject::Create("Capsule");
            go->SetActive(false);
            bodies_.push_back(go->AddComponent<Rigidbody>());
            auto capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(kDropRadius);
            capsule->SetHeight(kDropHeight);
            go->transform().SetPosition(layout_.start(i, layout_.bodies));
            go->SetActive(true);
        }
        Restart();
    }
    ~LayerCapsuleDrop() { platform::Engine::Reset(); }
    LayerCapsuleDrop(const LayerCapsuleDrop&) = delete;
    LayerCapsuleDrop& operator=(const LayerCapsuleDrop&) = delete;

    void Restart() {
        using namespace platform;
        for (int i = 0; i < layout_.bodies; ++i) {
            Rigidbody& b = *bodies_[static_cast<std::size_t>(i)];
            // 17.19 degrees is about 0.3 radians, the raw drop's tilt: body 7 gets 7 % 5 = 2
            // steps, 34.38 degrees or 0.6 radians.
            b.transform().SetPositionAndRotation(
                layout_.start(i, layout_.bodies),
                Quaternion::AngleAxis(17.19f * static_cast<float>(i % 5), {1, 0, 0}));
            b.SetVelocity(Vector3::zero());
            b.SetAngularVelocity(Vector3::zero());
            b.WakeUp();
        }
        Physics::SyncTransforms();
    }
    void Step() { platform::Physics::Simulate(kDropStep); }

private:
    CapsuleDropLayout layout_;
    std::vector<platform::Ref<platform::Rigidbody>> bodies_;
};

} // namespace rr::bench
