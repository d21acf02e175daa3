/*
 * Tests the life of a pooled shot from launch through hit or miss to its return to the pool. Each
 * shot test builds a switched-off template and a settings object, fires a copy at a target, then
 * steps simulated time and checks health, child objects or pool state. Time moves only when a test
 * steps frames, so the step lengths are chosen to fall between the moment of impact and the moment
 * the shot goes home. The last test leaves ammo out and checks the pool with a particle effect
 * that returns itself.
 */
#include "gameplay/explosions/ExplosionSettings.h"
#include "gameplay/weapons/AnimationTaskBasedAmmo.h"
#include "gameplay/weapons/PoolableParticleSystem.h"
#include "platform/core/Time.h"
#include "tests/gameplay/WeaponsFixture.h"

#include <gtest/gtest.h>

namespace rr::gameplay {
namespace {

using framework::ObjectPool;
using platform::Transform;

// Adds launching, pool and timing helpers to the weapons fixture, templated on the ammo component
// so homing and arcing shots go through the same steps.
class AmmoTest : public WeaponsFixture {
protected:
    // A shot of kind A from its pool at `from`, launched at the target.
    template <class A>
    Ref<A> Fire(const Ref<GameObject>& shotTemplate, const std::shared_ptr<const IAmmoSettings>& settings,
                const Ref<Transform>& target, Vector3 from = Vector3::zero()) {
        auto copy = ObjectPool::Spawn(shotTemplate, from, platform::Quaternion::identity());
        // ShotTemplate leaves its template switched off, so the copy is switched on explicitly
        // before Initialize launches it.
        copy->SetActive(true);
        auto shot = copy->GetComponent<A>();
        shot->Initialize(target, settings, true);
        return shot;
    }
    template <class A>
    Ref<GameObject> ShotTemplate(const std::string& name = "Shot") {
        // The template stays inactive so that it never acts as a shot itself. The 0.2 s set here
        // is the linger that the homing tests add to the flight time when they choose how long to
        // step.
        auto shot = GameObject::CreateTemplate(name);
        shot->SetActive(false);
        shot->AddComponent<A>()->despawnAfter = 0.2f;
        return shot;
    }
    static bool InPool(const Ref<GameObject>& shot) {
        // Both halves are needed: a shot that is merely switched off while still on loan from its
        // pool does not count as returned.
        return !shot->activeSelf() && !ObjectPool::PoolOf(Ref<platform::Object>(shot));
    }
    // Seconds until the target first lost health, at most `limit`.
    double SecondsToHit(const Ref<HealthSystemComponent>& target, double limit) {
        const double start = platform::Time::time();
        const float before = HealthOf(target);
        // Health is looked at once per frame, so the answer can be late by a frame. If nothing
        // hits, the loop ends and the result is about the limit, which the caller has to tell
        // apart by its value.
        while (HealthOf(target) == before && platform::Time::time() - start < limit)
            StepFrames(1);
        return platform::Time::time() - start;
    }
};

// Fills in only the speed field that the flag selects, so value means units per second when
// perSecond is true and seconds of flight otherwise. Damage is 10 for every shot, which the health
// checks below rely on.
template <class Settings>
std::shared_ptr<Settings> Speed(bool perSecond, float value) {
    auto s = std::make_shared<Settings>();
    s->damage = 10.0f;
    s->calculateSpeedByPerSecondValue = perSecond;
    if (perSecond) {
        s->speedPerSec = value;
    } else {
        s->fixedFlyTime = value;
    }
    return s;
}

TEST_F(AmmoTest, FlightTimeIsFixedOrDistanceOverSpeed) {
    struct Case {
        bool homing;
        bool perSecond;
        float value;
        double seconds;
    };
    // The target stands 20 units away, so a speed of 40 gives 20 / 40 = 0.5 s, while a fixed time
    // of 0.3 s ignores the distance.
    const Case cases[] = {
        {true, false, 0.3f, 0.3}, {true, true, 40.0f, 0.5}, {false, false, 0.3f, 0.3}, {false, true, 40.0f, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.homing ? "homing " : "arcing ") << c.perSecond);
        auto target = Target({0.0f, 0.0f, 20.0f}, kZombieLayer, 100.0f, false);
        if (c.homing) {
            Fire<HomingAmmo>(ShotTemplate<HomingAmmo>(), Speed<HomingAmmoSettings>(c.perSecond, c.value),
                             Ref<Transform>(&target->transform()));
        } else {
            Fire<AnimationTaskBasedAmmo>(ShotTemplate<AnimationTaskBasedAmmo>(),
                                         Speed<AnimationTaskBasedAmmoSettings>(c.perSecond, c.value),
                                         Ref<Transform>(&target->transform()));
        }
        // Two frames of 1/60 s, about 0.033 s, are allowed for frame rounding, far less than the
        // 0.2 s between the two expected times.
        EXPECT_NEAR(SecondsToHit(target, 2.0), c.seconds, 2.0 / 60.0);
        EXPECT_FLOAT_EQ(HealthOf(target), 90.0f);
        // The next case puts its target at the same point, so this one is removed first.
        platform::DestroyImmediate(Ref<GameObject>(&target->gameObject()));
    }
}

TEST_F(AmmoTest, TheFirstMatchingHitEffectOnlyAndDamageWithoutOne) {
    auto effectA = GameObject::CreateTemplate("EffectA");
    effectA->SetActive(false);
    auto effectB = GameObject::CreateTemplate("EffectB");
    effectB->SetActive(false);
    auto settings = Speed<HomingAmmoSettings>(false, 0.1f);
    // The shift binds tighter than the or, so the second mask is the zombie bit plus the bit of
    // layer 3. A zombie matches both entries, and the list order has to decide.
    settings->hitEffects = {{"first", kZombieMask, effectA}, {"second", kZombieMask | 1 << 3, effectB}};
    auto shotTemplate = ShotTemplate<HomingAmmo>();
    auto zombie = Target({0.0f, 0.0f, 5.0f});
    Fire<HomingAmmo>(shotTemplate, settings, Ref<Transform>(&zombie->transform()));
    StepSeconds(0.15);
    auto poolA = ObjectPool::PoolOfTemplate(Ref<platform::Object>(effectA));
    ASSERT_TRUE(poolA);
    EXPECT_EQ(poolA->total(), 1);
    // A template gets a pool with its first spawn, so no pool means the second effect was never
    // shown.
    EXPECT_FALSE(ObjectPool::PoolOfTemplate(Ref<platform::Object>(effectB)));

    // Layer 4 is in neither mask: no further effect may appear, yet the damage must still land,
    // 100 - 10 = 90.
    auto other = Target({0.0f, 0.0f, 5.0f}, 4);
    Fire<HomingAmmo>(shotTemplate, settings, Ref<Transform>(&other->transform()));
    StepSeconds(0.15);
    EXPECT_EQ(poolA->total(), 1);
    EXPECT_FALSE(ObjectPool::PoolOfTemplate(Ref<platform::Object>(effectB)));
    EXPECT_FLOAT_EQ(HealthOf(other), 90.0f);
}

TEST_F(AmmoTest, ASecondFlightStartsWithThePartsAsFirstInitialised) {
    auto shotTemplate = ShotTemplate<HomingAmmo>();
    auto trail = GameObject::CreateTemplate("Trail");
    trail->transform().SetParent(&shotTemplate->transform(), false);
    auto spark = GameObject::CreateTemplate("Spark");
    spark->SetActive(false);
    spark->transform().SetParent(&shotTemplate->transform(), false);
    auto shotAmmo = shotTemplate->GetComponent<HomingAmmo>();
    // The lists name the template's own children, while a copy has to switch its own. That is why
    // the checks look the children up under the copy's root.
    shotAmmo->disableOnHit = {trail};
    shotAmmo->enableOnHit = {spark};
    auto settings = Speed<HomingAmmoSettings>(false, 0.1f);
    auto target = Target({0.0f, 0.0f, 5.0f});

    auto shot = Fire<HomingAmmo>(shotTemplate, settings, Ref<Transform>(&target->transform()));
    // 0.15 s lies after the hit at 0.1 s and before the return at about 0.1 + 0.2 = 0.3 s, so the
    // switched parts can be seen.
    StepSeconds(0.15);
    auto& root = shot->transform();
    EXPECT_FALSE(root.Find("Trail")->gameObject().activeSelf());
    EXPECT_TRUE(root.Find("Spark")->gameObject().activeSelf());
    StepSeconds(0.3);
    ASSERT_TRUE(InPool(Ref<GameObject>(&shot->gameObject())));

    auto again = Fire<HomingAmmo>(shotTemplate, settings, Ref<Transform>(&target->transform()));
    // Getting the same component back proves reuse. A fresh copy would have the right parts anyway
    // and the checks below would prove nothing.
    ASSERT_EQ(again, shot);
    EXPECT_TRUE(root.Find("Trail")->gameObject().activeSelf());
    EXPECT_FALSE(root.Find("Spark")->gameObject().activeSelf());
}

TEST_F(AmmoTest, AHomingShotWhoseTargetLeavesMidFlightMissesAndGoesHome) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "despawned");
        // A hit would show this effect (a deactivated actor's health drops by itself).
        auto effect = GameObject::CreateTemplate("HitEffect");
        effect->SetActive(false);
        auto settings = Speed<HomingAmmoSettings>(false, 0.3f);
        settings->hitEffects = {{"zombies", kZombieMask, effect}};
        auto target = Target({0.0f, 0.0f, 5.0f});
        auto shot = Fire<HomingAmmo>(ShotTemplate<HomingAmmo>(), settings, Ref<Transform>(&target->transform()));
        StepSeconds(0.1);
        if (destroy) {
            platform::DestroyImmediate(Ref<GameObject>(&target->gameObject()));
        } else {
            target->gameObject().SetActive(false);
        }
        // This makes 0.4 s since launch, less than a full flight plus linger, 0.3 + 0.2 = 0.5 s,
        // so the shot must give up when it loses the target.
        StepSeconds(0.3);
        EXPECT_TRUE(InPool(Ref<GameObject>(&shot->gameObject())));
        EXPECT_FALSE(ObjectPool::PoolOfTemplate(Ref<platform::Object>(effect)));
    }
}

TEST_F(AmmoTest, AnArcingShotWhoseTargetIsDestroyedGoesHomeAfterItsLingerTime) {
    auto settings = Speed<AnimationTaskBasedAmmoSettings>(false, 0.5f);
    // The linger runs from the loss of the target at 0.2 s, so the shot is due home at about 1.2
    // s. The checks at 0.7 s and 1.3 s lie on either side of that.
    settings->disapearAfter = 1.0f;
    auto target = Target({0.0f, 0.0f, 5.0f});
    auto shot = Fire<AnimationTaskBasedAmmo>(ShotTemplate<AnimationTaskBasedAmmo>(), settings,
                                             Ref<Transform>(&target->transform()));
    StepSeconds(0.2);
    platform::DestroyImmediate(Ref<GameObject>(&target->gameObject()));
    StepSeconds(0.5);
    const auto shotObject = Ref<GameObject>(&shot->gameObject());
    EXPECT_TRUE(shotObject->activeSelf());
    EXPECT_FALSE(shot->flying());
    StepSeconds(0.6);
    EXPECT_TRUE(InPool(shotObject));
}

TEST_F(AmmoTest, AShotWithAnExplosionDamagesTwice) {
    auto settings = Speed<HomingAmmoSettings>(false, 0.1f);
    settings->explosionSettings = std::make_shared<ExplosionSettings>();
    DamageExplosion blast;
    blast.layerMask = kZombieMask;
    blast.damage = 25.0f;
    blast.radius = 3.0f;
    settings->explosionSettings->damageExplosionsLayers = {blast};
    auto target = Target({0.0f, 0.0f, 5.0f});
    // Stands 4 units from the point of impact, outside the blast radius of 3.
    auto outside = Target({0.0f, 0.0f, 9.0f});
    StepFrames(1); // the live-actor registry is rebuilt per frame
    Fire<HomingAmmo>(ShotTemplate<HomingAmmo>(), settings, Ref<Transform>(&target->transform()));
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(HealthOf(target), 100.0f - 10.0f - 25.0f);
    EXPECT_FLOAT_EQ(HealthOf(outside), 100.0f);
}

TEST_F(AmmoTest, APoolableEffectReturnedTwiceIsPooledOnce) {
    auto effect = GameObject::CreateTemplate("Puff");
    effect->SetActive(false);
    // With automatic play off, a playing system below shows that the poolable component started
    // it.
    effect->AddComponent<platform::ParticleSystem>()->playOnAwake = false;
    auto poolable = effect->AddComponent<PoolableParticleSystem>();
    poolable->despawn = true;
    poolable->disableAfter = 0.1f;
    auto copy = ObjectPool::Spawn(effect);
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<platform::ParticleSystem>()->isPlaying());
    StepSeconds(0.2); // switches itself off and goes home
    EXPECT_TRUE(InPool(copy));
    ObjectPool::Despawn(Ref<platform::Object>(copy)); // its spawner returns it too
    auto pool = ObjectPool::PoolOfTemplate(Ref<platform::Object>(effect));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->idleCount(), 1u);
    auto first = ObjectPool::Spawn(effect);
    auto second = ObjectPool::Spawn(effect);
    // One idle copy serves the first spawn and the second needs a new one. A copy pooled twice
    // would be handed out for both.
    EXPECT_NE(first, second);
}

} // namespace
} // namespace rr::gameplay
