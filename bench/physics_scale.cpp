// Physics at 100, 1 000 and 10 000 bodies: capsules dropped on a ground box in a grid, stepped
// through the physics components and through a bare Bullet world set up the same way, in
// alternating episodes of the same benchmark ("ratio" = layer time / Bullet time). Each episode
// restarts the drop (untimed), so timed steps include falling, landing and resting.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace rr::platform;

constexpr int kEpisode = 40;
constexpr float kDt = 0.02f;
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.2f;
constexpr float kSpacing = 0.8f;

int Side(int bodies) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(bodies))));
}
Vector3 StartPosition(int i, int bodies) {
    const int side = Side(bodies);
    const float half = static_cast<float>(side) * kSpacing * 0.5f;
    return {static_cast<float>(i % side) * kSpacing - half, 1.0f + static_cast<float>(i % 7) * 0.35f,
            static_cast<float>(i / side) * kSpacing - half};
}
float GroundHalfExtent(int bodies) {
    return static_cast<float>(Side(bodies)) * kSpacing * 0.5f + 2.0f;
}

class RawScene {
public:
    explicit RawScene(int bodies)
        : n_(bodies), dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_),
          ground_(btVector3(GroundHalfExtent(bodies), 0.5f, GroundHalfExtent(bodies))),
          capsule_(kRadius, kHeight - 2 * kRadius) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &ground_);
        groundInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        groundBody_ = std::make_unique<btRigidBody>(groundInfo);
        world_.addRigidBody(groundBody_.get());
        btVector3 inertia;
        capsule_.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < n_; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &capsule_, inertia);
            info.m_friction = 0.6f;
            bodies_.push_back(std::make_unique<btRigidBody>(info));
            bodies_.back()->setSleepingThresholds(0.1f, 0.1f);
            world_.addRigidBody(bodies_.back().get());
        }
        Restart();
    }
    ~RawScene() {
        for (auto& b : bodies_)
            world_.removeRigidBody(b.get());
        world_.removeRigidBody(groundBody_.get());
    }
    void Restart() {
        for (int i = 0; i < n_; ++i) {
            btRigidBody& b = *bodies_[static_cast<std::size_t>(i)];
            const Vector3 p = StartPosition(i, n_);
            b.setWorldTransform(
                btTransform(btQuaternion(btVector3(1, 0, 0), 0.3f * static_cast<float>(i % 5)),
                            btVector3(p.x, p.y, p.z)));
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            b.forceActivationState(ACTIVE_TAG);
            b.setDeactivationTime(0);
        }
    }
    void Step() { world_.stepSimulation(kDt, 0, kDt); }

private:
    int n_;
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

class LayerScene {
public:
    explicit LayerScene(int bodies) : n_(bodies) {
        Log::SetMinimumLevel(LogLevel::Error);
        Engine::Reset();
        Ref<GameObject> ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        const float half = GroundHalfExtent(bodies);
        ground->AddComponent<BoxCollider>()->SetSize({2 * half, 1, 2 * half});
        for (int i = 0; i < n_; ++i) {
            // Made inactive, body first, and switched on when complete, so each collider enters
            // Bullet's world once, as part of its body (Bullet's removal of an object scans all
            // of its pairs, which makes building 10 000 bodies any other way slow).
            Ref<GameObject> go = GameObject::Create("Capsule");
            go->SetActive(false);
            bodies_.push_back(go->AddComponent<Rigidbody>());
            auto capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(kRadius);
            capsule->SetHeight(kHeight);
            go->transform().SetPosition(StartPosition(i, n_)); // apart, or all would pair up
            go->SetActive(true);
        }
        Restart();
    }
    ~LayerScene() { Engine::Reset(); }
    void Restart() {
        for (int i = 0; i < n_; ++i) {
            Rigidbody& b = *bodies_[static_cast<std::size_t>(i)];
            b.transform().SetPositionAndRotation(
                StartPosition(i, n_), Quaternion::AngleAxis(17.19f * static_cast<float>(i % 5), {1, 0, 0}));
            b.SetVelocity(Vector3::zero());
            b.SetAngularVelocity(Vector3::zero());
            b.WakeUp();
        }
        Physics::SyncTransforms();
    }
    void Step() { Physics::Simulate(kDt); }

private:
    int n_;
    std::vector<Ref<Rigidbody>> bodies_;
};

void BM_LayerOverBulletByBodies(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RawScene raw(n);
    LayerScene layer(n);
    // One untimed episode each, so buffers and pools have grown to their working size.
    for (int i = 0; i < kEpisode; ++i) {
        raw.Step();
        layer.Step();
    }
    double rawSeconds = 0.0, layerSeconds = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        raw.Restart();
        const auto t0 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            raw.Step();
        const auto t1 = Clock::now();
        layer.Restart();
        const auto t2 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            layer.Step();
        const auto t3 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        layerSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    const double steps = static_cast<double>(state.iterations()) * kEpisode;
    state.counters["ratio"] = rawSeconds > 0.0 ? layerSeconds / rawSeconds : 0.0;
    state.counters["raw_ms/step"] = rawSeconds * 1000.0 / steps;
    state.counters["layer_ms/step"] = layerSeconds * 1000.0 / steps;
}
BENCHMARK(BM_LayerOverBulletByBodies)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
