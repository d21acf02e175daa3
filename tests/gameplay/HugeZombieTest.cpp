/*
 * Covers the huge zombie's single predicted attack and the weapon that lands it. The first fixture
 * builds a pooled zombie kind with an animated model and drives a vehicle at it frame by frame, to
 * see when it attacks, when it may attack again and what a reused zombie forgets. The second
 * fixture drops the zombie's behaviour and wires a weapon by hand, with a fixed swing velocity, so
 * that damage, throw and spin can be checked as exact numbers. There contacts are mostly
 * dispatched directly, and the last test lets the physics produce them.
 */
#include "framework/pools/ObjectPool.h"
#include "gameplay/health/HealthDealers.h"
#include "gameplay/zombies/HugeZombie.h"
#include "gameplay/zombies/ZombieWeapon.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "tests/gameplay/ZombieFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace rr::gameplay {
namespace {

using platform::Quaternion;
using platform::Vector3;

constexpr int kVehicleLayer = 9;

class HugeZombieTest : public ZombieFixture {
protected:
    // A huge kind whose model's body carries the animator (its one-shot "Attack" clip ends with the
    // "AttackEnd" event) and the weapon.
    std::shared_ptr<HugeZombieParameters> MakeHuge() {
        auto kind = MakeKind<HugeZombie, HugeZombieParameters>("Huge");
        auto model = Template("HugeModel");
        auto body = Template("Body");
        body->transform().SetParent(&model->transform(), false);
        auto animator = body->AddComponent<platform::Animator>();
        platform::AnimatorState idle;
        idle.name = "Idle";
        platform::AnimatorState attack;
        attack.name = "Attack";
        // The clip's length and the event's time must agree: the event sits at the very end, and
        // without looping it fires once per attack. The zombie relies on it to learn that the
        // attack is over.
        attack.length = 0.5f;
        attack.loop = false;
        attack.trigger = "Attack";
        platform::AnimationEvent end;
        end.functionName = HugeZombie::kAttackEndEvent;
        end.time = 0.5f;
        attack.events.push_back(end);
        animator->states = {idle, attack};
        body->AddComponent<platform::BoxCollider>();
        body->AddComponent<ZombieWeapon>();
        kind->zombie_Anim = model;
        // A mask holds one bit per layer, so the layer number is shifted into place: layer 9
        // becomes 1 << 9 = 512.
        kind->weaponLayerMask = platform::LayerMask(1 << kVehicleLayer);
        // Spawn() takes zombies from this pool, so it has to exist before the first one is
        // requested.
        framework::ObjectPool::CreatePool(platform::Ref<platform::Object>(kind->zombie_Game.get()));
        return kind;
    }

    // Taken from its pool as a spawner takes a zombie, shown as a camera would see it.
    Ref<HugeZombie> Spawn(const std::shared_ptr<HugeZombieParameters>& kind, Vector3 at = Vector3::zero()) {
        auto root = framework::ObjectPool::Spawn(kind->zombie_Game, at, Quaternion::identity(), false);
        auto zombie = root->GetComponent<HugeZombie>();
        // The order matters: the kind is assigned while the zombie is still inactive, so that
        // activation and Initialize() find their parameters. The visibility hook is called by hand
        // because no camera renders here.
        zombie->SetZp(kind);
        root->SetActive(true);
        zombie->Initialize();
        platform::HookDispatch::BecameVisible(*root);
        return zombie;
    }

    // A vehicle facing -x whose target stands at the zombies' height.
    Ref<PlayerCar> Vehicle(float x) {
        auto car = MakeVehicle({x, -1.0f, 0.0f});
        car->transform().SetRotation(Quaternion::Euler(0.0f, -90.0f, 0.0f));
        return car;
    }

    // Drives the vehicle toward -x at `speed` for up to `seconds`; the target's x at the first
    // frame the zombie attacks, or NaN.
    float DriveUntilAttack(PlayerCar& car, HugeZombie& zombie, float speed, double seconds) {
        // Counts in frames of 1/60 s, so 3 seconds are 180 frames and a speed of 20 moves the
        // vehicle a third of a unit per frame.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            auto& t = car.transform();
            // The vehicle moves before the frame is stepped, so the zombie judges the new position
            // and the returned x is the one it reacted to.
            t.SetPosition(t.position() - Vector3(speed / 60.0f, 0.0f, 0.0f));
            StepFrames(1);
            if (zombie.attack()) return car.targetForEnemies->position().x;
        }
        // No ordinary number would do as "never attacked", since it could also be a position;
        // callers test with isnan.
        return std::nanf("");
    }
};

TEST_F(HugeZombieTest, ItAttacksWhenThePredictedVehicleComesWithinReach) {
    struct Case {
        float speed;
        float start;
        bool attacks;
        float atLeast, atMost; // where the target is when the attack starts
    };
    // The expected distances follow from a reach of 4 and a prediction of 1.2 s: at speed 20 the
    // vehicle counts as 24 units nearer, so the attack starts at about 28. The margin of 0.4
    // covers one frame of travel. A standing vehicle gains nothing from prediction, hence the
    // cases on either side of 4.
    const Case cases[] = {
        {0.0f, 3.9f, true, 3.8f, 4.0f},     // standing: the prediction is the vehicle itself
        {0.0f, 4.1f, false, 0.0f, 0.0f},
        {20.0f, 60.0f, true, 27.6f, 28.4f}, // 24 units of prediction plus the reach
        {20.0f, 40.0f, true, 27.6f, 28.4f},
    };
    auto kind = MakeHuge();
    auto car = Vehicle(100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.speed << " from " << c.start);
        // The vehicle is put at its start before the zombie spawns, so the jump from the previous
        // case is not measured as speed.
        car->transform().SetPosition({c.start, -1.0f, 0.0f});
        auto zombie = Spawn(kind);
        StepFrames(1);
        EXPECT_FALSE(zombie->movement()) << "no model yet: it waits";
        // The model comes separately from the spawn, and its arrival is what lets the zombie start
        // moving.
        zombie->InstantiateAnimated();
        ASSERT_TRUE(zombie->animator);
        EXPECT_TRUE(zombie->movement());
        const float at = DriveUntilAttack(*car, *zombie, c.speed, 3.0);
        EXPECT_EQ(!std::isnan(at), c.attacks);
        if (c.attacks) {
            EXPECT_GE(at, c.atLeast);
            EXPECT_LE(at, c.atMost);
            EXPECT_FALSE(zombie->movement());
            EXPECT_GT(zombie->transform().forward().x, 0.99f) << "it faces the vehicle";
        }
        // Returned to the pool so that the next case starts without this zombie still standing
        // there.
        framework::ObjectPool::Despawn(platform::Ref<platform::Object>(&zombie->gameObject()));
    }
}

TEST_F(HugeZombieTest, ItAttacksOnceAndAgainOnlyAfterBeingDisabledAndEnabled) {
    auto kind = MakeHuge();
    // Three units is inside the reach of 4, so the attack needs no driving.
    auto car = Vehicle(3.0f);
    auto zombie = Spawn(kind);
    StepFrames(1);
    zombie->InstantiateAnimated();
    EXPECT_TRUE(AbstractZombie::Zombies().empty()) << "never in the registry";
    EXPECT_EQ(AbstractZombie::visibleZombies, 0);
    StepFrames(3);
    auto& animator = *zombie->animator;
    ASSERT_TRUE(zombie->attack());
    EXPECT_EQ(animator.SetCount(HugeZombie::kAttackTrigger), 1);
    // Counting under the literal name too ties the constant to the text that the animator state
    // uses as its trigger.
    EXPECT_EQ(animator.SetCount("Attack"), 1);

    // The clip's event ends the attack; it neither turns nor attacks again.
    StepSeconds(0.7);
    EXPECT_FALSE(zombie->attack());
    EXPECT_FALSE(zombie->movement());
    const Quaternion facing = zombie->transform().rotation();
    // The new place is just as near but a quarter turn away, so a zombie that still tracked or
    // attacked would show it in its rotation or trigger count.
    car->transform().SetPosition({0.0f, -1.0f, 3.0f});
    StepSeconds(0.5);
    EXPECT_EQ(zombie->transform().rotation(), facing);
    EXPECT_EQ(animator.SetCount(HugeZombie::kAttackTrigger), 1);

    // Switching the object off and on is what re-arms the attack; the model and its trigger counts
    // are kept, so the count goes on to 2.
    zombie->gameObject().SetActive(false);
    zombie->gameObject().SetActive(true);
    EXPECT_TRUE(zombie->movement());
    StepFrames(3);
    EXPECT_TRUE(zombie->attack());
    EXPECT_EQ(animator.SetCount(HugeZombie::kAttackTrigger), 2);
    EXPECT_GT(zombie->transform().forward().z, 0.99f) << "it turned to the vehicle's new place";
}

TEST_F(HugeZombieTest, AFrameOfNoTimeKeepsTheSpeedAndAReusedZombieMeasuresAfresh) {
    auto kind = MakeHuge();
    auto car = Vehicle(80.0f);
    auto zombie = Spawn(kind);
    StepFrames(1);
    zombie->InstantiateAnimated();
    // Half a second at speed 10 takes the vehicle from 80 to 75, far outside the distance at which
    // it would be attacked, so just the speed estimate is exercised.
    DriveUntilAttack(*car, *zombie, 10.0f, 0.5);
    EXPECT_NEAR(zombie->speedEstimate(), 10.0f, 0.01f);
    // With a time scale of 0 the frame has no duration while the vehicle still moves by 1.
    // Distance divided by time would be infinite and would set off an attack, so the estimate must
    // stay at 10.
    platform::Time::SetTimeScale(0.0f);
    car->transform().SetPosition(car->transform().position() - Vector3(1.0f, 0.0f, 0.0f));
    StepFrames(1);
    platform::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(zombie->speedEstimate(), 10.0f, 0.01f);
    EXPECT_FALSE(zombie->attack());

    framework::ObjectPool::Despawn(platform::Ref<platform::Object>(&zombie->gameObject()));
    auto again = Spawn(kind);
    ASSERT_EQ(again, zombie) << "the pool hands the same zombie back";
    // The remembered position and speed belong to the earlier life. Kept, they would turn the
    // distance between two spawns into a false speed.
    EXPECT_EQ(again->targetCarLastPos, Vector3::zero());
    EXPECT_EQ(again->speedEstimate(), 0.0f);
    EXPECT_FALSE(again->movement());
}

TEST_F(HugeZombieTest, ParametersOfAnotherKindAreRefused) {
    auto kind = MakeHuge();
    auto zombie = Spawn(kind);
    // The base parameters lack the huge kind's settings, so they are refused with an exception,
    // and the parameters already set must survive it.
    EXPECT_THROW(zombie->SetZp(std::make_shared<ZombieParameters>()), std::invalid_argument);
    EXPECT_EQ(zombie->hugeParameters(), kind);
}

// Wires one weapon to a bare zombie root. The parameters object is shared with the weapon, so a
// test can change a multiplier through zp at a later point and the next hit uses it.
class ZombieWeaponTest : public rr::test::EngineFixture {
protected:
    using GameObject = platform::GameObject;
    template <class T>
    using Ref = platform::Ref<T>;

    void SetUp() override {
        EngineFixture::SetUp();
        zp = std::make_shared<HugeZombieParameters>();
        zp->damage = 3.0f;
        zp->weaponLayerMask = platform::LayerMask(1 << kVehicleLayer);
        zp->collidersVelocityMult = 2.0f;
        zp->yVelocityFromMagnitudeMult = 0.5f;
        zombieRoot = GameObject::Create("Huge");
        // The zombie is put on the masked layer on purpose: the mask alone would let the weapon
        // hurt it, so a test can show that its own zombie is excluded by identity.
        zombieRoot->SetLayer(kVehicleLayer);
        zombieRoot->AddComponent<HealthSystemComponent>();
        auto object = GameObject::Create("Weapon");
        object->transform().SetParent(&zombieRoot->transform(), false);
        weaponCollider = object->AddComponent<platform::BoxCollider>();
        // A still watcher: the swing's velocity is set by hand.
        auto watcher = object->AddComponent<FakePhysicsWatcher>();
        // Disabled so that it does not measure anew and overwrite the velocity set next. That
        // velocity has length 5, which keeps the expected throw easy to work out.
        watcher->SetEnabled(false);
        watcher->velocity = {3.0f, -4.0f, 0.0f};
        weapon = object->AddComponent<ZombieWeapon>();
        weapon->zp = zp;
        weapon->selfZombie = zombieRoot;
        weapon->selfPhysicsWatcher = watcher;
    }

    // A free body with health on the layer, far from the weapon and from the other bodies.
    Ref<platform::Rigidbody> Body(const std::string& name, int layer, bool health = true) {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        // Each body gets a slot 10 units further along x and high above the weapon, so bodies
        // touch neither each other nor the weapon. Gravity and drag are off, which leaves the
        // weapon's push as the sole change in velocity.
        object->transform().SetPosition({10.0f * static_cast<float>(bodies++), 50.0f, 0.0f});
        auto body = object->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
        object->AddComponent<platform::BoxCollider>();
        if (health) object->AddComponent<HealthSystemComponent>()->InitializeHealth(10.0f, 10.0f);
        return body;
    }

    static float HealthOf(GameObject& object) {
        auto health = object.GetComponent<HealthSystemComponent>();
        // Health is not negative in these tests, so -1 marks an object without a health component.
        return health ? health->Health().Value() : -1.0f;
    }

    // Delivers a collision to the weapon without real contact: the body can stay at its far slot,
    // and the test decides exactly when the hit happens. The contact names both colliders, because
    // the weapon later ignores that pair.
    void Hit(platform::Rigidbody& body) {
        auto collider = body.GetComponent<platform::Collider>();
        platform::Collision collision(collider, Ref<platform::Rigidbody>(&body), Vector3::zero());
        collision.AddContact({body.transform().position(), Vector3::up(), -0.01f, collider, weaponCollider});
        platform::HookDispatch::CollisionEnter(weapon->gameObject(), collision);
    }

    std::shared_ptr<HugeZombieParameters> zp;
    Ref<GameObject> zombieRoot;
    Ref<platform::Collider> weaponCollider;
    Ref<ZombieWeapon> weapon;
    int bodies = 0;
};

TEST_F(ZombieWeaponTest, ATriggerContactHurtsOnlyAnActorOfTheMaskedLayersOtherThanItsZombie) {
    struct Case {
        const char* what;
        int layer;
        bool health;
        bool hurt;
    };
    // One case passes and each of the others breaks a single condition. With a damage of 3, a hurt
    // body goes from 10 to 7.
    const Case cases[] = {
        {"vehicle", kVehicleLayer, true, true},
        {"zombie layer", 20, true, false},
        {"no health", kVehicleLayer, false, false},
    };
    for (const Case& c : cases) {
        auto body = Body(c.what, c.layer, c.health);
        platform::HookDispatch::TriggerEnter(weapon->gameObject(), *body->GetComponent<platform::Collider>());
        if (c.health) {
            EXPECT_FLOAT_EQ(HealthOf(body->gameObject()), c.hurt ? 7.0f : 10.0f) << c.what;
        }
        EXPECT_EQ(body->velocity(), Vector3::zero()) << c.what << ": a trigger only hurts";
    }
    // A vehicle's collider sits on its model; the health is on the root with the body.
    auto vehicle = Body("Vehicle", kVehicleLayer);
    auto model = GameObject::Create("AliveCollider");
    model->SetLayer(kVehicleLayer);
    model->transform().SetParent(&vehicle->transform(), false);
    auto collider = model->AddComponent<platform::BoxCollider>();
    // The collider that is touched has no health of its own, so the weapon has to find the
    // component further up, on the body's root.
    platform::HookDispatch::TriggerEnter(weapon->gameObject(), *collider);
    EXPECT_FLOAT_EQ(HealthOf(vehicle->gameObject()), 7.0f);

    // This collider is on the masked layer and its root has health, so the comparison with the
    // weapon's own zombie is the sole reason it keeps its 100.
    auto own = zombieRoot->AddComponent<platform::BoxCollider>();
    platform::HookDispatch::TriggerEnter(weapon->gameObject(), *own);
    EXPECT_FLOAT_EQ(HealthOf(*zombieRoot), 100.0f) << "its own zombie is ignored";
}

TEST_F(ZombieWeaponTest, ACollisionHurtsThrowsWithTheWatchedSwingAndIgnoresThatColliderFromThenOn) {
    // u = (w.x, |w| × 0.5, w.z) = (3, 2.5, 0); the velocity change is u × 2.
    zp->collidersTorqueMult = 0.0f;
    auto body = Body("Vehicle", kVehicleLayer);
    // Starts with a spin so that a torque factor of 0 can be told apart from code that resets the
    // rotation.
    const Vector3 spin(0.0f, 2.0f, 0.0f);
    body->SetAngularVelocity(spin);
    Hit(*body);
    EXPECT_FLOAT_EQ(HealthOf(body->gameObject()), 7.0f);
    // The velocity change is applied at the next physics step.
    StepSeconds(0.02);
    const Vector3 v = body->velocity();
    // The throw goes up although the swing points down, because its height comes from the swing's
    // length: 5 * 0.5 * 2 = 5, and sideways 3 * 2 = 6.
    EXPECT_NEAR(v.x, 6.0f, 1e-4f);
    EXPECT_NEAR(v.y, 5.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    EXPECT_LT((body->angularVelocity() - spin).magnitude(), 1e-4f) << "a torque factor of 0 keeps the spin";
    EXPECT_TRUE(platform::Physics::GetIgnoreCollision(*body->GetComponent<platform::Collider>(), *weaponCollider));

    // The same hit with a torque factor of 1 must change the spin. A new body is needed, since the
    // first one's collider is now ignored by the weapon.
    zp->collidersTorqueMult = 1.0f;
    auto spun = Body("Spun", kVehicleLayer);
    spun->SetAngularVelocity(spin);
    Hit(*spun);
    StepSeconds(0.02);
    EXPECT_GT((spun->angularVelocity() - spin).magnitude(), 0.1f);

    auto other = Body("Ragdoll", 20);
    Hit(*other);
    StepSeconds(0.02);
    EXPECT_FLOAT_EQ(HealthOf(other->gameObject()), 10.0f);
    EXPECT_EQ(other->velocity(), Vector3::zero()) << "a layer outside the mask is left alone";
}

TEST_F(ZombieWeaponTest, ABodyDrivenIntoTheWeaponAgainAndAgainIsHitOnce) {
    // Without a throw from the weapon, the body moves just as the test and the physics contact
    // make it.
    zp->collidersVelocityMult = 0.0f;
    auto body = Body("Vehicle", kVehicleLayer);
    // Starts 3 units short of the weapon at the origin, on its height, so a speed of 6 reaches it
    // within the first second.
    body->transform().SetPosition({-3.0f, 0.0f, 0.0f});
    // The first contact stops it; from then on the pair is ignored and it passes back and forth.
    for (const float vx : {6.0f, 6.0f, -6.0f}) {
        // The velocity is set anew each round because the first contact takes it away. One second
        // at 6 is enough to cross the weapon once the pair is ignored.
        body->SetVelocity({vx, 0.0f, 0.0f});
        StepSeconds(1.0);
        EXPECT_FLOAT_EQ(HealthOf(body->gameObject()), 7.0f) << vx;
        // Stops once the body is through, as the round at -6 would carry it back and spoil the
        // final position check.
        if (vx > 0.0f && body->transform().position().x > 1.0f) break;
    }
    EXPECT_GT(body->transform().position().x, 1.0f) << "the ignored pair lets it through";
}

} // namespace
} // namespace rr::gameplay
