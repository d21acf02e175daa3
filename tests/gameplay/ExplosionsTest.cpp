/*
 * Tests explosions from the damage calculation up to the objects that set them off.
 * ExplosionCreator hurts actors by layer and distance, at once or after a delay, and pushes bodies
 * with a growing pooled sphere. Barrels and boxes react to the death reported by their health
 * component, while the falling obstacle and the animation trigger react to colliders entering a
 * volume. Actors have to live through one stepped frame before an explosion can find them, and
 * trigger events are sent directly through HookDispatch instead of waiting for physics.
 */
#include "gameplay/explosions/AnimTrigger.h"
#include "gameplay/explosions/ExplosionBarrel.h"
#include "gameplay/explosions/ExplosionCreator.h"
#include "gameplay/explosions/ExplosionObstacles.h"
#include "gameplay/explosions/ObstacleFromSky.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/helpers/RXColliderCallbacksSender.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::HookDispatch;
using platform::LogLevel;
using platform::Ref;
using platform::Vector3;

// A layer number, not a mask. Masks are made from it by shifting, 1 << 20.
constexpr int kZombieLayer = 20;

class ExplosionsTest : public test::EngineFixture {
protected:
    // The maximum is fixed at 100 and `health` is the starting value, so a low number gives an
    // actor that a single hit kills.
    Ref<HealthSystemComponent> Actor(Vector3 position, int layer = kZombieLayer, float health = 100.0f) {
        auto object = GameObject::Create("Actor");
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        auto actor = object->AddComponent<HealthSystemComponent>();
        actor->InitializeHealth(health, 100.0f);
        return actor;
    }
    // With `after` left at zero the damage lands inside the Explosion call; a positive value
    // postpones it by that many seconds.
    static DamageExplosion Damage(float damage, float radius, float after = 0.0f,
                                  std::int32_t mask = 1 << kZombieLayer) {
        DamageExplosion d;
        d.layerMask = mask;
        d.damage = damage;
        d.radius = radius;
        d.activateAfter = after;
        return d;
    }
    static float HealthOf(const Ref<HealthSystemComponent>& actor) { return actor->Health().Value(); }
};

// The distance must be less than the radius: at 4.99 of 5 the actor drops from 100 to 70, while
// exactly 5.0 is out of reach. The third actor is close enough, but its layer 3 is not in the
// mask.
TEST_F(ExplosionsTest, DamagesActorsStrictlyInsideTheRadiusOfMatchingLayers) {
    auto inside = Actor({4.99f, 0, 0});
    auto edge = Actor({5.0f, 0, 0});
    auto otherLayer = Actor({1.0f, 0, 0}, 3);
    StepFrames(1); // the registry is rebuilt per frame
    ExplosionSettings settings;
    settings.damageExplosionsLayers = {Damage(30.0f, 5.0f)};
    ExplosionCreator::Explosion({0, 0, 0}, settings);
    EXPECT_FLOAT_EQ(HealthOf(inside), 70.0f); // inside the call
    EXPECT_FLOAT_EQ(HealthOf(edge), 100.0f);
    EXPECT_FLOAT_EQ(HealthOf(otherLayer), 100.0f);
}

// Damage entries are applied independently and add up. At distance 1 the actor is within both
// radii, so 100 - 10 - 15 = 75.
TEST_F(ExplosionsTest, TwoMatchingLayersDamageTwice) {
    auto actor = Actor({1.0f, 0, 0});
    StepFrames(1);
    ExplosionSettings settings;
    settings.damageExplosionsLayers = {Damage(10.0f, 5.0f), Damage(15.0f, 2.0f)};
    ExplosionCreator::Explosion({0, 0, 0}, settings);
    EXPECT_FLOAT_EQ(HealthOf(actor), 75.0f);
}

// Range and life are judged when the delay runs out, not when the explosion is created. With a
// delay of 0.5 s the check after 0.3 s must find no damage, and the one after 0.6 s must find it
// only on the actor that stayed and lived.
TEST_F(ExplosionsTest, DelayedDamageHitsOnlyWhatIsInRangeAndAliveThen) {
    SetFrameDelta(0.02);
    auto staying = Actor({1.0f, 0, 0});
    auto leaving = Actor({1.0f, 0, 0});
    auto dying = Actor({1.0f, 0, 0});
    StepFrames(1);
    ExplosionSettings settings;
    settings.damageExplosionsLayers = {Damage(10.0f, 5.0f, 0.5f)};
    ExplosionCreator::Explosion({0, 0, 0}, settings);
    EXPECT_FLOAT_EQ(HealthOf(staying), 100.0f);
    // Moved and killed after the call, while the damage is still pending.
    leaving->transform().SetPosition({50.0f, 0, 0});
    dying->SetHealth(0.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(HealthOf(staying), 100.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(HealthOf(staying), 90.0f);
    EXPECT_FLOAT_EQ(HealthOf(leaving), 100.0f);
    EXPECT_FLOAT_EQ(HealthOf(dying), 0.0f);
}

// Each actor has 5 health against 10 damage, so one dies while the explosion is still going
// through the list. That death must not make the walk skip the other or stop early.
TEST_F(ExplosionsTest, KillingAnActorMidWalkStillReachesTheOthers) {
    auto first = Actor({1.0f, 0, 0}, kZombieLayer, 5.0f);
    auto second = Actor({1.0f, 0, 0}, kZombieLayer, 5.0f);
    StepFrames(1);
    ExplosionSettings settings;
    settings.damageExplosionsLayers = {Damage(10.0f, 5.0f)};
    ExplosionCreator::Explosion({0, 0, 0}, settings);
    EXPECT_FALSE(first->Alive().Value());
    EXPECT_FALSE(second->Alive().Value());
}

// The sphere starts with radius 0, grows towards 3 over 0.2 s and is then given back. Halfway, at
// 0.1 s, the radius must lie strictly between the two.
TEST_F(ExplosionsTest, PushingSphereGrowsAtThePointAndGoesBackToItsPool) {
    ExplosionSettings settings; // no effect: still pushes
    PhysicsExplosion push;
    push.radius = 3.0f;
    push.activateTime = 0.2f;
    push.sphereCollLayer = 9;
    settings.physicsExplosionsLayers = {push};
    ExplosionCreator::Explosion({2.0f, 0, 1.0f}, settings);
    auto sphereTemplate = ExplosionCreator::sphereCollider();
    ASSERT_TRUE(sphereTemplate);
    EXPECT_EQ(sphereTemplate->gameObject().name(), "Sphere Coll Explosion");
    EXPECT_FLOAT_EQ(sphereTemplate->gameObject().GetComponent<platform::Rigidbody>()->mass(), 10000.0f);

    std::vector<Ref<platform::SphereCollider>> spheres;
    // Gathers the active sphere colliders among the scene's root objects, leaving out the template
    // they are made from. The list is a snapshot, so it has to be taken again after time has
    // passed.
    auto findLive = [&] {
        spheres.clear();
        std::vector<Ref<GameObject>> roots;
        platform::SceneManager::GetActiveScene().GetRootGameObjects(roots);
        for (auto& root : roots)
            if (auto s = root->GetComponent<platform::SphereCollider>();
                s && s != sphereTemplate && root->activeInHierarchy())
                spheres.push_back(s);
    };
    findLive();
    ASSERT_EQ(spheres.size(), 1u);
    EXPECT_EQ(spheres[0]->gameObject().layer(), 9);
    EXPECT_FLOAT_EQ(spheres[0]->radius(), 0.0f);
    StepSeconds(0.1);
    EXPECT_GT(spheres[0]->radius(), 0.0f);
    EXPECT_LT(spheres[0]->radius(), 3.0f);
    // Each step moves it back to the point; only one step's fall under gravity is left.
    EXPECT_NEAR((spheres[0]->transform().position() - Vector3{2.0f, 0, 1.0f}).magnitude(), 0.0f, 0.05f);
    // By now 0.4 s have passed in total, twice the time the sphere is in use.
    StepSeconds(0.3);
    findLive();
    EXPECT_TRUE(spheres.empty());
}

class BarrelTest : public ExplosionsTest {
protected:
    Ref<GameObject> Barrel(float health) {
        auto object = GameObject::Create("Barrel");
        // Inactive while being built, so the barrel wakes with its health and settings in place.
        // The test of a barrel that starts dead depends on this.
        object->SetActive(false);
        auto own = object->AddComponent<HealthSystemComponent>();
        own->InitializeHealth(health, 100.0f);
        auto barrel = object->AddComponent<ExplosionBarrel>();
        barrel->settings = std::make_shared<ExplosionSettings>();
        barrel->settings->damageExplosionsLayers = {Damage(40.0f, 3.0f)};
        object->SetActive(true);
        return object;
    }
};

// The explosion runs inside SetHealth: the zombie at distance 1 falls from 100 to 60 and the
// barrel is inactive before the call returns.
TEST_F(BarrelTest, ExplodesOnDeathAndLeavesTheScene) {
    auto zombie = Actor({1.0f, 0, 0});
    auto barrel = Barrel(100.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(HealthOf(zombie), 100.0f);
    barrel->GetComponent<HealthSystemComponent>()->SetHealth(0.0f);
    EXPECT_FLOAT_EQ(HealthOf(zombie), 60.0f);
    EXPECT_FALSE(barrel->activeSelf());
}

TEST_F(BarrelTest, StartingDeadExplodesAtOnce) {
    auto zombie = Actor({1.0f, 0, 0});
    // Stepped before the barrel exists, so the zombie can already be found when the barrel goes
    // off.
    StepFrames(1);
    auto barrel = Barrel(0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(HealthOf(zombie), 60.0f);
    EXPECT_FALSE(barrel->activeSelf());
}

// The test hides the broken box itself; the component's part is the swap, done within the call
// that brings health to zero.
TEST_F(ExplosionsTest, BrokenBoxReplacesTheWholeOneOnDeath) {
    auto object = GameObject::Create("Box");
    auto health = object->AddComponent<HealthSystemComponent>();
    auto box = object->AddComponent<ExplosionObstacles>();
    box->wholeBox = GameObject::Create("Whole");
    box->brokenBox = GameObject::Create("Broken");
    box->brokenBox->SetActive(false);
    // The boxes are assigned after the component was added, so a frame is stepped before the death
    // to let it run with them set.
    StepFrames(1);
    EXPECT_TRUE(box->wholeBox->activeSelf());
    health->SetHealth(0.0f);
    EXPECT_FALSE(box->wholeBox->activeSelf());
    EXPECT_TRUE(box->brokenBox->activeSelf());
}

// Sets up a kinematic obstacle with two trigger volumes, one for the warning and one for the fall.
// The car is on layer 8, the layer the obstacle's mask 1 << 8 accepts.
class ObstacleFromSkyTest : public ExplosionsTest {
protected:
    void SetUp() override {
        ExplosionsTest::SetUp();
        car = GameObject::Create("Car");
        car->SetLayer(8);
        carCollider = car->AddComponent<platform::BoxCollider>();
    }
    // The sender passes the volume's trigger events on to the obstacle, which sits on a different
    // object.
    Ref<RXColliderCallbacksSender> Volume(const char* name) {
        auto object = GameObject::Create(name);
        auto collider = object->AddComponent<platform::BoxCollider>();
        collider->SetIsTrigger(true);
        return object->AddComponent<RXColliderCallbacksSender>();
    }
    Ref<ObstacleFromSky> Obstacle(bool withWarningAnimator) {
        auto object = GameObject::Create("Obstacle");
        // The obstacle looks for its senders when it wakes, so they are assigned while it is
        // inactive. They are also stored in the fixture, where the tests send events to them.
        object->SetActive(false);
        auto obstacle = object->AddComponent<ObstacleFromSky>();
        obstacle->canTriggerLayerMask = 1 << 8;
        obstacle->warningAppearColliderCallbacksSender = warning = Volume("Warning");
        obstacle->appearColliderCallbacksSender = appear = Volume("Appear");
        if (withWarningAnimator) obstacle->warningAnimator = object->AddComponent<platform::Animator>();
        obstacle->obstacleRigidbody = object->AddComponent<platform::Rigidbody>();
        // Kinematic means that gravity does not move the body. The tests read the fall from this
        // flag being cleared.
        obstacle->obstacleRigidbody->SetIsKinematic(true);
        object->SetActive(true);
        return obstacle;
    }
    static bool VolumeOn(const Ref<RXColliderCallbacksSender>& v) {
        return v->gameObject().GetComponent<platform::Collider>()->enabledSelf();
    }

    Ref<GameObject> car;
    Ref<platform::BoxCollider> carCollider;
    Ref<RXColliderCallbacksSender> warning, appear;
};

// Each volume works once and is switched off by its own collider's flag afterwards. A missing
// animator is logged but still uses up the warning volume, and the warning alone must not let the
// obstacle drop.
TEST_F(ObstacleFromSkyTest, WarnsOnceThenFallsWhenTheVehicleEntersTheAppearVolume) {
    auto obstacle = Obstacle(false);
    HookDispatch::TriggerEnter(warning->gameObject(), *carCollider);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Warning animator didn't set"));
    EXPECT_FALSE(VolumeOn(warning));
    EXPECT_TRUE(obstacle->obstacleRigidbody->isKinematic());

    auto stranger = GameObject::Create("Stranger")->AddComponent<platform::BoxCollider>();
    HookDispatch::TriggerEnter(appear->gameObject(), *stranger); // layer 0: not a trigger of it
    EXPECT_TRUE(obstacle->obstacleRigidbody->isKinematic());
    HookDispatch::TriggerEnter(appear->gameObject(), *carCollider);
    EXPECT_FALSE(obstacle->obstacleRigidbody->isKinematic());
    EXPECT_FALSE(VolumeOn(appear));
}

// The object is active, so the component wakes inside AddComponent and logs without a frame. A
// missing warning sender is a warning, a missing appear sender an error.
TEST_F(ObstacleFromSkyTest, MissingSendersAreLogged) {
    auto object = GameObject::Create("Obstacle");
    object->AddComponent<ObstacleFromSky>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "WarningAppearColliderCallbacksSender didn't set"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ObstacleAppearColliderCallbacksSender didn't set"));
}

// Enabling again does not bring the subscriptions back, so the car enters the appear volume and
// the obstacle stays kinematic.
TEST_F(ObstacleFromSkyTest, DisablingDisarmsForGood) {
    auto obstacle = Obstacle(true);
    obstacle->SetEnabled(false);
    obstacle->SetEnabled(true);
    obstacle->SetEnabled(false); // a re-enable would have added live subscriptions; they are disposed
    obstacle->SetEnabled(true);
    HookDispatch::TriggerEnter(appear->gameObject(), *carCollider);
    EXPECT_TRUE(obstacle->obstacleRigidbody->isKinematic());
}

// The same collider enters twice and just its tag changes in between, so the tag is what decides,
// not the layer or the object's name.
TEST_F(ExplosionsTest, AnimTriggerFiresOnlyForThePlayer) {
    auto object = GameObject::Create("Trigger");
    auto trigger = object->AddComponent<AnimTrigger>();
    trigger->ObjAnim = GameObject::Create("Door");
    auto animator = trigger->ObjAnim->AddComponent<platform::Animator>();
    trigger->NameTrigger = "Open";
    auto other = GameObject::Create("Zombie")->AddComponent<platform::BoxCollider>();
    HookDispatch::TriggerEnter(*object, *other);
    EXPECT_FALSE(animator->IsTriggerSet("Open"));
    other->gameObject().SetTag("Player");
    HookDispatch::TriggerEnter(*object, *other);
    EXPECT_TRUE(animator->IsTriggerSet("Open"));
}

} // namespace
} // namespace rr::gameplay
