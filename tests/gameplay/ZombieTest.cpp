/*
 * Places pooled zombies at chosen distances from a vehicle, steps frames, and checks when they
 * show, walk, leave, die or explode. The fixture builds the vehicle and the parameter kinds,
 * `Place` puts a zombie of a kind into the world, and `heard` collects the kill events as strings
 * in the order they arrive. Distances are compared squared, so a gap of 25 counts as 625. Leaving
 * the level and being killed both end with an inactive zombie, so the tests tell them apart by
 * whether `heard` received anything.
 */
#include "framework/pools/BatchedPoolExtensions.h"
#include "gameplay/health/HealthDealers.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "tests/gameplay/ZombieFixture.h"

#include <gtest/gtest.h>

namespace rr::gameplay {
namespace {

using platform::Vector3;

class ZombieTest : public ZombieFixture {};

TEST_F(ZombieTest, DistanceToTheVehicleDecidesShowingWalkingAndLeaving) {
    struct Case {
        float dx; // + is behind the vehicle
        bool leaves;
        bool shown;
        bool walks;
    };
    // The vehicle stands at x = 100, so dx = 25 puts the zombie at x = 125. The cases sit on both
    // sides of the squared limits 400 (leave, behind the vehicle), 500 (walk) and 1600 (show); -25
    // is shown but still, while -20 also walks.
    const Case cases[] = {
        {25.0f, true, false, false},   // 625 > 400 behind: out of the level, no kill
        {15.0f, false, true, true},    // behind but near: stays and walks
        {-25.0f, false, true, false},  // ahead, shown (625 < 1600) but not walking (625 > 500)
        {-30.0f, false, true, false},  // 900: shown, still
        {-20.0f, false, true, true},   // 400 < 500: walks
    };
    MakeVehicle({100.0f, 0.0f, 0.0f});
    auto kind = MakeKind<Zombie>("Walker");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        const Vector3 at(100.0f + c.dx, 0.0f, 0.0f);
        auto zombie = Place(kind, at);
        ASSERT_TRUE(zombie);
        // A few frames give the zombie time to get its model and, where the case expects it, to
        // cover a measurable distance.
        StepFrames(5);
        EXPECT_EQ(!zombie->gameObject().activeInHierarchy(), c.leaves);
        // A zombie that left is already inactive and has no shown model to look at, so the
        // remaining checks and the despawn below are skipped for it.
        if (c.leaves) continue;
        ASSERT_TRUE(zombie->zombieGO);
        EXPECT_EQ(zombie->state, ZombieState::Animated);
        EXPECT_EQ(zombie->zombieGO->activeSelf(), c.shown);
        // Compares squared lengths: 1e-4 is a move of 0.01 units, enough to ignore float noise but
        // far less than five frames of walking.
        EXPECT_EQ((zombie->transform().position() - at).sqrMagnitude() > 1e-4f, c.walks);
        // Returned by hand so that this zombie doesn't stand in the level during the next case.
        // The check after the loop relies on this path too: despawning a living zombie must report
        // no kill.
        framework::ObjectPool::Despawn(platform::Ref<platform::Object>(&zombie->gameObject()));
    }
    EXPECT_TRUE(heard.empty()) << "a zombie back in its pool alive is no kill";
}

TEST_F(ZombieTest, AnUnloadedLevelKillsNoZombie) {
    // The callback builds the level's content when the scene is loaded, so the vehicle and the
    // zombie belong to "Level" and go with it when "Other" replaces it.
    platform::SceneManager::RegisterScene("Level", [this](platform::Scene) {
        MakeVehicle({100.0f, 0.0f, 0.0f});
        Place(MakeKind<Zombie>("Walker"), {90.0f, 0.0f, 0.0f});
    });
    platform::SceneManager::RegisterScene("Other", [](platform::Scene) {});
    platform::SceneManager::LoadScene("Level");
    StepFrames(3);
    // Makes sure a zombie was registered at all; without this the empty list after the second load
    // would prove nothing.
    ASSERT_EQ(AbstractZombie::Zombies().size(), 1u);
    platform::SceneManager::LoadScene("Other");
    EXPECT_TRUE(AbstractZombie::Zombies().empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ZombieTest, KillsAreCountedEvenWhenBloodAndRagdollAreRefused) {
    MakeVehicle({100.0f, 0.0f, 0.0f});
    auto kind = MakeKind<Zombie>("Walker");
    // The pool's cap lets one of each through per window.
    kind->spawnEffectAmountLimit = 0;
    kind->spawnRagdollAmountLimit = 0;
    std::vector<platform::Ref<Zombie>> zombies;
    // The three differ only in z, so they are separate instances of one kind and share its effect
    // and ragdoll limits.
    for (int i = 0; i < 3; ++i)
        zombies.push_back(Place(kind, {60.0f, 0.0f, static_cast<float>(i)}));
    StepFrames(2);
    // All three die with no frame stepped in between, so they fall into the same pool window and
    // compete for the single ragdoll let through.
    for (auto& zombie : zombies)
        DamageDealer().DealDamage(*zombie->selfHealthSystem, 10.0f);
    // Each death reports its own "ZombieKill 1"; the kills are not merged into one event with a
    // count of 3, nor dropped when the effects are refused.
    EXPECT_EQ(heard, (std::vector<std::string>{"ZombieKill 1", "ZombieKill 1", "ZombieKill 1"}));
    for (auto& zombie : zombies) {
        ASSERT_TRUE(zombie) << "pooled, not destroyed";
        EXPECT_EQ(zombie->state, ZombieState::Dead);
        EXPECT_FALSE(zombie->gameObject().activeInHierarchy());
        // After the return, `PoolOf` gives an empty reference although the object still exists, so
        // it can't be used to find the pool of a zombie that was already handed back.
        EXPECT_EQ(framework::ObjectPool::PoolOf(platform::Ref<platform::Object>(&zombie->gameObject())),
                  platform::Ref<framework::AssetsPool>());
    }
    const auto ragdolls = framework::BatchedPoolExtensions::CounterOf(kind->zombie_Ragdoll);
    // Three deaths, one ragdoll: the other two were refused, yet their kills were counted above.
    EXPECT_EQ(ragdolls.Count, 1);
    // Taken again, it comes back alive.
    auto again = Place(kind, {60.0f, 0.0f, 5.0f});
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->selfHealthSystem->Alive().Value());
    // Reuse must undo the death: health is alive again and the state goes from `Dead` back to
    // `Null`, the state of a zombie that has no model yet.
    EXPECT_EQ(again->state, ZombieState::Null);
}

TEST_F(ZombieTest, AZombieKilledBeforeItsModelLeavesAnUnpushedRagdoll) {
    MakeVehicle({100.0f, 0.0f, 0.0f});
    auto kind = MakeKind<Zombie>("Walker");
    kind->massZombie = 70;
    // 100 units from the vehicle is 10000 squared, far beyond the show limit of 1600, so the
    // zombie still has no model when it is killed.
    auto zombie = Place(kind, {0.0f, 0.0f, 0.0f});
    StepFrames(2);
    ASSERT_EQ(zombie->state, ZombieState::Null);
    DamageDealer().DealDamage(*zombie->selfHealthSystem, 10.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"ZombieKill 1"}));
    auto ragdoll = platform::GameObject::Find("WalkerRagdoll(Clone)");
    ASSERT_TRUE(ragdoll);
    auto body = ragdoll->GetComponent<platform::Rigidbody>();
    // The ragdoll's body takes its mass from the kind's `massZombie`, here 70.
    EXPECT_FLOAT_EQ(body->mass(), 70.0f);
    StepSeconds(0.1);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_TRUE(platform::GameObject::Find("WalkerBlood(Clone)")) << "blood for a second";
    // Together with the 0.1 s already stepped this makes 1.3 s, past the one second the blood
    // stays.
    StepSeconds(1.2);
    EXPECT_FALSE(platform::GameObject::Find("WalkerBlood(Clone)"));
}

TEST_F(ZombieTest, TheObstacleRayIsCastEveryThirdStepAndTheWaitEndsWhenTheWayClears) {
    MakeVehicle({100.0f, 0.0f, 0.0f});
    auto kind = MakeKind<Zombie>("Walker");
    // The mask holds layer 23 alone, the layer the crate is put on below; on another layer the ray
    // would pass through it.
    kind->stopMask = platform::LayerMask(1 << 23);
    auto zombie = Place(kind, {0.0f, 0.0f, 0.0f});
    StepFrames(1);
    // Facing +x, a crate half a metre ahead at the ray's height.
    zombie->transform().SetRotation(platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto crate = GameObject::Create("Crate");
    crate->SetLayer(23);
    crate->transform().SetPosition({0.8f, 0.5f, 0.0f});
    // The crate is 0.5 deep around x = 0.8, so its near face is at 0.55, and it spans y from 0 to
    // 1 around the ray's height.
    crate->AddComponent<platform::BoxCollider>()->SetSize({0.5f, 1.0f, 1.0f});
    EXPECT_TRUE(zombie->ShouldStop()) << "the first call casts";
    crate->SetActive(false);
    EXPECT_TRUE(zombie->ShouldStop()) << "the second call repeats the last answer";
    EXPECT_TRUE(zombie->ShouldStop());
    EXPECT_FALSE(zombie->ShouldStop()) << "the fourth casts again";

    // Walking into the crate stops the zombie and waits on the physics steps.
    crate->SetActive(true);
    // A counter of -1 makes the next check cast. Without it the step could reuse the "clear"
    // answer of the fourth call above and walk on.
    zombie->motionCounter = -1;
    zombie->WalkInDirection({1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(zombie->movement());
    EXPECT_TRUE(zombie->waitForFreeTask);
    const Vector3 stopped = zombie->transform().position();
    StepSeconds(0.2);
    EXPECT_TRUE(zombie->waitForFreeTask) << "still blocked";
    crate->SetActive(false);
    StepSeconds(0.2);
    EXPECT_FALSE(zombie->waitForFreeTask);
    EXPECT_TRUE(zombie->movement());
    // Clearing the way only turns movement back on. The zombie stays where it stopped, as no
    // further walking step was requested.
    EXPECT_EQ(zombie->transform().position(), stopped);

    // Returned while waiting, it comes back with no wait running.
    crate->SetActive(true);
    zombie->motionCounter = -1;
    zombie->WalkInDirection({1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(zombie->waitForFreeTask);
    framework::ObjectPool::Despawn(platform::Ref<platform::Object>(&zombie->gameObject()));
    auto again = Place(kind, {0.0f, 0.0f, 0.0f});
    // The pool has to hand out the same instance, or the check for a leftover wait would look at a
    // fresh zombie and pass for the wrong reason.
    ASSERT_EQ(again, zombie);
    EXPECT_FALSE(again->waitForFreeTask);
}

// Sets up a vehicle at the origin and one exploding kind whose blast takes 5 health within a
// radius of 20. The tests place the zombie 10 units away, so it is inside both the countdown
// distance and the blast, and a health drop of exactly 5 means one explosion.
class ExplodingZombieTest : public ZombieFixture {
protected:
    void SetUp() override {
        ZombieFixture::SetUp();
        car = MakeVehicle({0.0f, 0.0f, 0.0f});
        kind = MakeKind<ExplodingZombie, ExplodingZombieParameters>("Exploder");
        kind->explosionSettings = std::make_shared<ExplosionSettings>();
        DamageExplosion blast;
        blast.layerMask = platform::LayerMask(1 << 9);
        blast.damage = 5.0f;
        blast.radius = 20.0f;
        // The blast only reaches layers in its mask, here layer 9; the 5 damage measured on the
        // vehicle depends on that match.
        kind->explosionSettings->damageExplosionsLayers.push_back(blast);
        // Within the countdown distance (100 < 160), too far to walk into the vehicle in time.
        kind->speed = 0.0f;
    }
    float VehicleHealth() const { return car->healthSystem->Health().Value(); }

    platform::Ref<PlayerCar> car;
    std::shared_ptr<ExplodingZombieParameters> kind;
};

TEST_F(ExplodingZombieTest, OneCountdownThenOneExplosionAndTheKillsInOrder) {
    auto zombie = Place<ExplodingZombie>(kind, {10.0f, 1.0f, 0.0f});
    ASSERT_TRUE(zombie);
    StepFrames(1);
    const float before = VehicleHealth();
    // The explosion is due between 1.3 s and 1.6 s after the first frame: nothing may be heard at
    // the first mark, everything at the second.
    StepSeconds(1.3);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(zombie->startedExploding);
    StepSeconds(0.3);
    // Order matters: the explosive kill is reported before the general one.
    EXPECT_EQ(heard, (std::vector<std::string>{"ExplosiveZombieKill", "ZombieKill 1"}));
    EXPECT_TRUE(zombie->explode);
    EXPECT_FLOAT_EQ(VehicleHealth(), before - 5.0f);
    StepSeconds(3.0);
    EXPECT_EQ(heard.size(), 2u) << "exactly once";
}

TEST_F(ExplodingZombieTest, KilledDuringTheCountdownItExplodesAtOnceAndTheCountdownIsDropped) {
    auto zombie = Place<ExplodingZombie>(kind, {10.0f, 1.0f, 0.0f});
    StepFrames(1);
    const float before = VehicleHealth();
    StepSeconds(0.5);
    DamageDealer().DealDamage(*zombie->selfHealthSystem, 100.0f);
    // No frame is stepped after the damage, so the explosion and both events must happen inside
    // `DealDamage` itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"ExplosiveZombieKill", "ZombieKill 1"}));
    EXPECT_FALSE(zombie->explode) << "killed, not counted down";
    EXPECT_FLOAT_EQ(VehicleHealth(), before - 5.0f);
    // 0.5 s plus 2.0 s is well past the end of the countdown, so one still running would have
    // added events and a second 5 damage by now.
    StepSeconds(2.0);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(VehicleHealth(), before - 5.0f);
}

TEST_F(ExplodingZombieTest, ParametersOfAnotherKindAreRefused) {
    auto zombie = Place<ExplodingZombie>(kind, {10.0f, 1.0f, 0.0f});
    EXPECT_THROW(zombie->SetZp(std::make_shared<ZombieParameters>()), std::invalid_argument);
    // The refused call leaves the earlier parameters in place.
    EXPECT_EQ(zombie->zp(), kind);
}

} // namespace
} // namespace rr::gameplay
