// 500 capsule bodies dropped on a ground box, stepped through the physics components and through a
// bare Bullet world set up the same way. Each run restarts the drop every kEpisode steps (untimed),
// so the timed steps always include falling, landing and piling up.
#include "platform/physics/Physics.h"

#include "bench/support/AllocCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <array>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace rr::platform;

constexpr int kBodies = 500;
constexpr int kEpisode = 100;
constexpr float kDt = 0.02f;
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.2f;

Vector3 StartPosition(int i) {
    const int x = i % 25, z = (i / 25) % 20;
    return {static_cast<float>(x) * 0.8f - 10.0f, 1.0f + static_cast<float>(i % 7) * 0.35f,
            static_cast<float>(z) * 0.8f - 8.0f};
}

class RawScene {
public:
    RawScene()
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_),
          ground_(btVector3(20, 0.5f, 20)), capsule_(kRadius, kHeight - 2 * kRadius) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &ground_);
        groundInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        groundBody_ = std::make_unique<btRigidBody>(groundInfo);
        world_.addRigidBody(groundBody_.get());
        btVector3 inertia;
        capsule_.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < kBodies; ++i) {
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
        for (int i = 0; i < kBodies; ++i) {
            btRigidBody& b = *bodies_[static_cast<std::size_t>(i)];
            const Vector3 p = StartPosition(i);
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
    LayerScene() {
        Engine::Reset();
        Ref<GameObject> ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        for (int i = 0; i < kBodies; ++i) {
            Ref<GameObject> go = GameObject::Create("Capsule");
            auto capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(kRadius);
            capsule->SetHeight(kHeight);
            bodies_.push_back(go->AddComponent<Rigidbody>());
        }
        Restart();
    }
    ~LayerScene() { Engine::Reset(); }
    void Restart() {
        for (int i = 0; i < kBodies; ++i) {
            Rigidbody& b = *bodies_[static_cast<std::size_t>(i)];
            b.transform().SetPositionAndRotation(
                StartPosition(i), Quaternion::AngleAxis(17.19f * static_cast<float>(i % 5), {1, 0, 0}));
            b.SetVelocity(Vector3::zero());
            b.SetAngularVelocity(Vector3::zero());
            b.WakeUp();
        }
        Physics::SyncTransforms();
    }
    void Step() { Physics::Simulate(kDt); }

private:
    std::vector<Ref<Rigidbody>> bodies_;
};

template <class Scene>
void RunSteps(benchmark::State& state) {
    Scene scene;
    // One untimed episode first, so buffers have grown to their working size.
    for (int i = 0; i < kEpisode; ++i)
        scene.Step();
    scene.Restart();
    int step = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (step == kEpisode) {
            state.PauseTiming();
            scene.Restart();
            step = 0;
            state.ResumeTiming();
        }
        rr::bench::AllocationScope scope;
        scene.Step();
        allocations += scope.Count();
        ++step;
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_RawBullet500Capsules(benchmark::State& state) {
    RunSteps<RawScene>(state);
}
void BM_Layer500Capsules(benchmark::State& state) {
    RunSteps<LayerScene>(state);
}

// Both scenes in one run: whole episodes alternate, and the counter is the ratio of their step times.
void BM_LayerOverRawRatio(benchmark::State& state) {
    RawScene raw;
    LayerScene layer;
    double rawSeconds = 0.0, layerSeconds = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        raw.Restart();
        auto t0 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            raw.Step();
        auto t1 = Clock::now();
        layer.Restart();
        auto t2 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            layer.Step();
        auto t3 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        layerSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["ratio"] = rawSeconds > 0.0 ? layerSeconds / rawSeconds : 0.0;
    state.counters["raw_ms/step"] =
        rawSeconds * 1000.0 / (static_cast<double>(state.iterations()) * kEpisode);
    state.counters["layer_ms/step"] =
        layerSeconds * 1000.0 / (static_cast<double>(state.iterations()) * kEpisode);
}

// Ten queries into the settled pile, as turrets and zombies ask them every step: 0 nearest ray
// across the pile, 1 all hits of a ray down into it, 2 overlap spheres, 3 the sync alone.
void BM_QueriesIntoPile(benchmark::State& state) {
    LayerScene scene;
    for (int i = 0; i < 150; ++i)
        scene.Step();
    std::array<RaycastHit, 8> hits;
    std::array<Ref<Collider>, 200> found;
    std::uint64_t allocations = 0;
    int total = 0;
    for (auto _ : state) {
        rr::bench::AllocationScope scope;
        for (int i = 0; i < 10; ++i) {
            const float x = static_cast<float>(i) * 2.0f - 10.0f;
            switch (state.range(0)) {
            case 0:
                total += Physics::Raycast({x, 0.5f, -12.0f}, {0, 0, 1}, 30.0f) ? 1 : 0;
                break;
            case 1:
                total += Physics::RaycastNonAlloc({x, 5.0f, 0.0f}, {0, -1, 0}, hits, 10.0f);
                break;
            case 2:
                total += Physics::OverlapSphereNonAlloc({x, 0.5f, 0.0f}, 2.0f, found);
                break;
            default:
                Physics::SyncTransforms();
                break;
            }
        }
        allocations += scope.Count();
    }
    benchmark::DoNotOptimize(total);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_QueriesIntoPile)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBullet500Capsules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layer500Capsules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerOverRawRatio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
