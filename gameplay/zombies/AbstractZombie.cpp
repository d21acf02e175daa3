/*
 * Runs the life shared by the zombie kinds: listing while enabled, showing the model, walking
 * behind an obstacle ray, and dying. Start subscribes to the player's car for a target and to
 * health for the moment of death; Death then publishes the kill, spawns blood and a ragdoll and
 * despawns the object. Subclasses supply parameters through zp() and steer by calling
 * WalkInDirection. The registry, the static counters and the ray buffer are shared between
 * zombies, and an engine reset hook clears the registry and counters.
 */
#include "gameplay/zombies/AbstractZombie.h"

#include "framework/pools/BatchedPoolExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace rr::gameplay {
namespace {

using framework::BatchedPoolExtensions;
using framework::ObjectPool;
using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

// Room for a busy level without growing mid-level.
constexpr std::size_t kReservedZombies = 1024;
// The ray starts half a unit above the root and reaches one unit forward.
constexpr float kRayLift = 0.5f;
constexpr float kRayLength = 1.0f;
constexpr float kBloodLift = 1.0f;
constexpr float kBloodSeconds = 1.0f;
constexpr float kRagdollYaw = 20.0f;

// Slot i holds the zombie whose registryIndex_ is i. OnEnable and OnDisable keep the two in step,
// so removal needs no search.
struct Registry {
    std::vector<Ref<AbstractZombie>> zombies;
    Registry() { zombies.reserve(kReservedZombies); }
};

Registry& TheRegistry() {
    static Registry registry;
    // A local static is initialised once, so repeated calls do not install the hook again.
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] {
            TheRegistry().zombies.clear();
            AbstractZombie::zombieIds = 0;
            AbstractZombie::spawnCounter = 0;
            AbstractZombie::visibleZombies = 0;
        });
        return true;
    }();
    (void)hooked;
    return registry;
}

// The obstacle ray's one-hit buffer, shared by every zombie.
std::array<platform::RaycastHit, 1>& RayBuffer() {
    static std::array<platform::RaycastHit, 1> buffer;
    return buffer;
}

// The effect is taken by value so that the coroutine frame owns its Ref across the wait; a
// reference could dangle once SpawnBlood has returned.
framework::Routine DespawnBloodLater(Ref<GameObject> effect) {
    co_yield framework::RoutineExtension::WaitForSeconds(nullptr, kBloodSeconds);
    BatchedPoolExtensions::DespawnBatched(effect);
}

} // namespace

std::int32_t AbstractZombie::zombieIds = 0;
std::int32_t AbstractZombie::spawnCounter = 0;
std::int32_t AbstractZombie::visibleZombies = 0;

// This is the live list, not a copy: enabling or disabling a zombie while looping over it changes
// the vector under the loop.
const std::vector<Ref<AbstractZombie>>& AbstractZombie::Zombies() {
    return TheRegistry().zombies;
}

void AbstractZombie::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("deathDirection", deathDirection);
}

void AbstractZombie::Awake() {
    selfHealthSystem = GetComponent<HealthSystemComponent>();
    ++spawnCounter;
    // The post-increment hands out the old value, so the first zombie woken gets id 0.
    id = zombieIds++;
}

void AbstractZombie::OnEnable() {
    auto& zombies = TheRegistry().zombies;
    // The index doubles as the "is listed" flag, with -1 for unlisted, so a repeated enable adds
    // no second entry. With three zombies listed, the new one takes index 3 and its zombiesCounter
    // becomes 4.
    if (registryIndex_ < 0) {
        registryIndex_ = static_cast<std::int32_t>(zombies.size());
        zombies.emplace_back(this);
    }
    zombiesCounter = static_cast<std::int32_t>(zombies.size());
    ++visibleZombies;
}

void AbstractZombie::OnDisable() {
    --visibleZombies;
    auto& zombies = TheRegistry().zombies;
    if (registryIndex_ >= 0) {
        const auto i = static_cast<std::size_t>(registryIndex_);
        // The reset hook can empty the list while this zombie still holds its old index, so the
        // slot must be proved to be its own before anything is removed.
        if (i < zombies.size() && zombies[i] == this) {
            // The last entry fills the hole, which keeps removal constant-time but gives up order.
            // Removing index 1 of four moves entry 3 into slot 1 and sets that zombie's index to
            // 1; removing the last entry leaves nothing to renumber.
            zombies[i] = zombies.back();
            zombies.pop_back();
            if (i < zombies.size())
                if (auto* moved = zombies[i].get()) moved->registryIndex_ = static_cast<std::int32_t>(i);
        }
        registryIndex_ = -1;
    }
    zombiesCounter = static_cast<std::int32_t>(zombies.size());
    Reset();
}

void AbstractZombie::OnDestroy() {
    StopWaitForFree();
    lifeSubscriptions_.Dispose();
}

void AbstractZombie::Start() {
    // The callbacks hold a Ref and test it on each call instead of using a bare this, because a
    // message may come when the zombie no longer exists.
    const Ref<AbstractZombie> self(this);
    lifeSubscriptions_.Add(PlayerCar::instance().Subscribe([self](const Ref<PlayerCar>& car) {
        auto* zombie = self.get();
        auto* vehicle = car.get();
        if (!zombie || !vehicle) return;
        zombie->playerVehicle = car;
        zombie->targetCar = vehicle->targetForEnemies;
    }));
    // Health is filled before Alive is subscribed to, so a value delivered on subscribing would
    // describe the fresh health.
    Initialize();
    if (auto* health = selfHealthSystem.get()) {
        lifeSubscriptions_.Add(health->Alive().Subscribe([self](bool alive) {
            auto* zombie = self.get();
            // A zombie that is disabled or already Dead must not die again, or a second kill would
            // be published.
            if (alive || !zombie || !zombie->isActiveAndEnabled() || zombie->state == ZombieState::Dead) return;
            zombie->Death();
        }));
    }
}

void AbstractZombie::Initialize() {
    // Reset runs while the previous state still stands. ExplodingZombie's Reset hands its model
    // back only when the state is not Null, so setting Null first would leave the model behind.
    Reset();
    const auto& parameters = zp();
    if (auto* health = selfHealthSystem.get(); health && parameters)
        health->InitializeHealth(parameters->health, parameters->health);
    state = ZombieState::Null;
}

void AbstractZombie::Reset() {
    SetMovement(false);
    SetAttack(false);
    StopWaitForFree();
}

void AbstractZombie::StopWaitForFree() {
    if (waitForFreeTask) waitForFreeTask->Dispose();
    // WalkInDirection takes an empty handle to mean that no wait is running, so disposing without
    // clearing it would block later waits.
    waitForFreeTask.reset();
}

void AbstractZombie::ShowModel(bool shown) {
    if (auto* model = zombieGO.get()) model->SetActive(shown);
}

void AbstractZombie::InstantiateAnimated() {
    if (state == ZombieState::Animated) return;
    const auto& parameters = zp();
    // A model already held is reused; the pool is asked only when there is none.
    if (!zombieGO && parameters && parameters->zombie_Anim) {
        zombieGO = ObjectPool::Spawn(parameters->zombie_Anim, Vector3::zero(), Quaternion::identity(),
                                     &transform(), false);
    }
    // A model spawned while no camera sees the root starts hidden, and OnBecameVisible shows it
    // later.
    ShowModel(isVisible);
    SetMovement(true);
    state = ZombieState::Animated;
    if (auto* health = selfHealthSystem.get()) health->SetEnabled(true);
}

void AbstractZombie::OnBecameVisible() {
    isVisible = true;
    ShowModel(true);
}

void AbstractZombie::OnBecameInvisible() {
    isVisible = false;
    ShowModel(false);
}

bool AbstractZombie::ShouldStop() {
    const auto& parameters = zp();
    // An interval below 1 is an authoring error; casting every step is the safe reading.
    const std::int32_t interval = parameters ? std::max(1, parameters->RaycastCheckInterval) : 1;
    // The counter starts at -1, so the first call casts. With an interval of 3 it runs 0, 1, 2, 0:
    // the first and fourth calls cast, and those between repeat the last answer.
    motionCounter = (motionCounter + 1) % interval;
    if (motionCounter != 0) return shouldStop;
    const std::int32_t mask = parameters ? parameters->stopMask.value : 0;
    // No layer can stop it: no ray can hit.
    if (mask == 0) {
        shouldStop = false;
        return shouldStop;
    }
    auto& self = transform();
    // Only the number of hits is used, so one shared slot is enough and its content is not read.
    shouldStop = platform::Physics::RaycastNonAlloc(self.position() + Vector3::up() * kRayLift, self.forward(),
                                                    RayBuffer(), kRayLength, mask) > 0;
    return shouldStop;
}

void AbstractZombie::WalkInDirection(Vector3 direction) {
    if (ShouldStop()) {
        SetMovement(false);
        // One wait at a time. While blocked, the zombie neither turns nor moves, and WaitForFree
        // advances the same motionCounter as the walking calls.
        if (!waitForFreeTask) {
            const Ref<AbstractZombie> self(this);
            waitForFreeTask = platform::rx::Observable::EveryFixedUpdate().Subscribe([self](std::int64_t) {
                if (auto* zombie = self.get()) zombie->WaitForFree();
            });
        }
        return;
    }
    const auto& parameters = zp();
    auto& self = transform();
    self.SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
    // A speed of 50 is half a unit per second, so a frame of 0.02 s moves 0.01 units. The step
    // follows forward after the turn, so the length of direction does not matter.
    const float step = (parameters ? parameters->speed : 0.0f) / 100.0f * platform::Time::deltaTime();
    self.SetPosition(self.position() + self.forward() * step);
}

void AbstractZombie::WaitForFree() {
    if (ShouldStop()) return;
    SetMovement(true);
    // This disposes the subscription whose callback made the call, so it comes last.
    StopWaitForFree();
}

void AbstractZombie::ApplyDamage(platform::Rigidbody& target, Vector3 relativeForce) {
    if (state == ZombieState::Null) return;
    const auto& parameters = zp();
    if (!parameters) return;
    const float m = relativeForce.magnitude();
    // With the default curves and multipliers, a force of (10, 0, 0) has magnitude 10: x becomes
    // 10 * 10 * 15 = 1500, and y gains 5 * 15 = 75.
    Vector3 force = relativeForce * parameters->ragdollImpulseMult.Evaluate(m) * parameters->xForceMultilicator;
    force.y += parameters->ragdollImpulseYAdd.Evaluate(m) * parameters->yForceMultilicator;
    target.AddForce(force, platform::ForceMode::Impulse);
    target.AddTorque(force, platform::ForceMode::Force);
}

void AbstractZombie::Death() {
    platform::rx::MessageBroker::Default().Publish(ZombieKill{1});
    StopWaitForFree();
    SpawnBlood();
    SpawnRagdoll();
    // SpawnRagdoll may write Ragdoll, so Dead is set after it, and before the despawn so that the
    // health callback already ignores this zombie. Blood and ragdoll read this transform and
    // therefore come before the return to the pool.
    state = ZombieState::Dead;
    ObjectPool::Despawn(Ref<platform::Object>(&gameObject()));
}

void AbstractZombie::SpawnBlood() {
    const auto& parameters = zp();
    if (!parameters || !parameters->bloodEffect) return;
    auto effect = BatchedPoolExtensions::SpawnTimed(parameters->bloodEffect, parameters->spawnEffectAmountLimit,
                                                    parameters->spawnEffectTimeLimit);
    auto* blood = effect.get();
    // No effect came back from the limited spawn; the death goes on without blood.
    if (!blood) return;
    blood->SetActive(true);
    const auto& self = transform();
    blood->transform().SetPositionAndRotation(self.position() + Vector3::up() * kBloodLift,
                                              Quaternion::Euler(0.0f, -self.eulerAngles().y, 0.0f));
    // The routine holds only the effect, so it does not depend on this zombie, which Death
    // despawns right afterwards.
    framework::GameRoutineExtension::ExecuteRoutine(DespawnBloodLater(effect), framework::RoutineType::Update);
}

void AbstractZombie::SpawnRagdoll() {
    const auto& parameters = zp();
    if (parameters && parameters->zombie_Ragdoll) {
        const auto& source = parameters->zombie_Ragdoll->transform();
        auto spawned = BatchedPoolExtensions::SpawnTimed(parameters->zombie_Ragdoll,
                                                         parameters->spawnRagdollAmountLimit,
                                                         parameters->spawnRagdollTimeLimit);
        if (auto* ragdoll = spawned.get()) {
            const auto& self = transform();
            auto& placed = ragdoll->transform();
            // The template's local position is added as an unrotated offset, and the yaw is turned
            // a little: a zombie facing 90 degrees leaves a body facing 110.
            placed.SetPositionAndRotation(self.position() + source.localPosition(),
                                          Quaternion::Euler(self.eulerAngles() + Vector3(0.0f, kRagdollYaw, 0.0f)));
            placed.SetLocalScale(source.localScale());
            auto body = ragdoll->GetComponent<platform::Rigidbody>();
            if (auto* rb = body.get()) rb->SetMass(static_cast<float>(parameters->massZombie));
            // The mass is set before the body is activated and the push comes after.
            ragdoll->SetActive(true);
            if (auto* rb = body.get()) {
                ApplyDamage(*rb, -deathDirection);
            } else {
                platform::Log::Error(fmt::format("{}: the ragdoll template has no rigid body", name()));
            }
        } else {
            // Without a body the state stays as it was, whereas a kind with no ragdoll template
            // still reaches Ragdoll below.
            return;
        }
    }
    state = ZombieState::Ragdoll;
}

} // namespace rr::gameplay
