/*
 * Pins down how an actor's health responds to dealers, broadcast messages, direct setters and
 * being switched off and on. Actor() builds the component under test, each test then changes
 * health by one or more of those routes and reads the observable health, alive flag or immortality
 * count. Dealers and messages differ in what immortality stops, so the route matters as much as
 * the amount. Where timers or the list of living actors are involved, the tests step time
 * themselves.
 */
#include "gameplay/health/HealthDealers.h"
#include "gameplay/health/HealthMessages.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace rr::gameplay {
namespace {

using platform::LogLevel;
using platform::Ref;

class HealthSystemTest : public test::EngineFixture {
protected:
    // An actor with `health` of `max`, woken at once.
    Ref<HealthSystemComponent> Actor(float health = 100.0f, float max = 100.0f, std::int32_t id = 0,
                                     bool resetOnEnable = false) {
        auto object = platform::GameObject::Create("Actor");
        // Fields and starting health are set while the object is inactive, so the component wakes
        // with its id, reset flag and health already known.
        object->SetActive(false);
        auto actor = object->AddComponent<HealthSystemComponent>();
        actor->identificator = id;
        actor->resetOnEnable = resetOnEnable;
        actor->InitializeHealth(health, max);
        object->SetActive(true);
        return actor;
    }
    static bool Listed(const Ref<HealthSystemComponent>& actor) {
        const auto& actors = HealthSystemComponent::Actors();
        // Demands exactly one entry, so a duplicate fails the check just as a missing actor does.
        return std::count(actors.begin(), actors.end(), actor) == 1;
    }
    static void Publish(const HealthInfluenceMessage& m) {
        platform::rx::MessageBroker::Default().Publish(m);
    }
    static void Publish(const ImmortalityMessage& m) { platform::rx::MessageBroker::Default().Publish(m); }

    DamageDealer damage;
    HealDealer heal;
};

TEST_F(HealthSystemTest, AliveOnlyStrictlyAboveTheFloor) {
    struct Case {
        float health;
        bool alive;
    };
    // Zero itself counts as dead, while 0.001 is enough to live.
    for (const Case c : {Case{0.0f, false}, Case{0.001f, true}, Case{-5.0f, false}, Case{100.0f, true}}) {
        auto actor = Actor();
        actor->SetHealth(c.health);
        EXPECT_EQ(actor->Alive().Value(), c.alive) << c.health;
    }
    auto floor10 = Actor();
    // The floor is a field of the actor, so 10 health with a floor of 10 is dead although it is
    // well above zero.
    floor10->minHealth = 10.0f;
    floor10->SetHealth(10.0f);
    EXPECT_FALSE(floor10->Alive().Value());
}

TEST_F(HealthSystemTest, DamageAndHealClampToFloorAndMaximum) {
    auto actor = Actor(50.0f, 100.0f);
    // 50 - 80 would be -30 and stops at the floor of 0; the later heal of 500 stops at the maximum
    // of 100. That heal also brings a dead actor back to life, with no revive flag involved.
    damage.DealDamage(*actor, 80.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 0.0f);
    damage.DealDamage(*actor, 10.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 0.0f);
    heal.Heal(*actor, 500.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 100.0f);
    EXPECT_TRUE(actor->Alive().Value());
}

TEST_F(HealthSystemTest, ImmortalityBlocksPacksButNotDirectSettings) {
    auto actor = Actor(50.0f, 100.0f, 7);
    Publish(ImmortalityMessage(7, 2.0f));
    ASSERT_EQ(actor->ImmortalityBuffsCount().Value(), 1);

    // Immortality holds back healing as well as damage: 50 stays 50 through both calls.
    damage.DealDamage(*actor, 20.0f);
    heal.Heal(*actor, 20.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 50.0f);

    // A health message gets through the same immortality, 50 - 10 = 40, as do the setters after
    // it.
    Publish(HealthInfluenceMessage(7, false, false, -10.0f));
    EXPECT_FLOAT_EQ(actor->Health().Value(), 40.0f);
    actor->SetHealth(30.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 30.0f);
    actor->InitializeHealth(60.0f, 100.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 60.0f);
    // Disabling drops health to 0 even while the grant is still running.
    actor->SetEnabled(false);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 0.0f);
}

TEST_F(HealthSystemTest, ReviveMessageNeedsCanRevive) {
    auto actor = Actor(25.0f, 25.0f, 1);
    damage.DealDamage(*actor, 25.0f);
    ASSERT_FALSE(actor->Alive().Value());

    // The second argument is the permission to revive and the third makes the amount a fraction of
    // the maximum. Without the permission a dead actor stays at 0; with it, 1.0 of 25 restores all
    // 25.
    Publish(HealthInfluenceMessage(1, false, true, 1.0f));
    EXPECT_FALSE(actor->Alive().Value());
    EXPECT_FLOAT_EQ(actor->Health().Value(), 0.0f);

    Publish(HealthInfluenceMessage(1, true, true, 1.0f));
    EXPECT_TRUE(actor->Alive().Value());
    EXPECT_FLOAT_EQ(actor->Health().Value(), 25.0f);
}

TEST_F(HealthSystemTest, InfluenceAsFractionAndUnmatchedIds) {
    auto actor = Actor(80.0f, 100.0f, 3);
    auto other = Actor(80.0f, 100.0f, 4);
    // The fraction is of the maximum, not of the current health: 80 - 0.5 * 100 = 30, where half
    // of the current 80 would leave 40. The second message would reach -20 and stops at 0.
    Publish(HealthInfluenceMessage(3, false, true, -0.5f));
    EXPECT_FLOAT_EQ(actor->Health().Value(), 30.0f);
    Publish(HealthInfluenceMessage(3, false, true, -0.5f));
    EXPECT_FLOAT_EQ(actor->Health().Value(), 0.0f);
    EXPECT_FLOAT_EQ(other->Health().Value(), 80.0f);

    // No actor has id 99, so neither message may touch the others.
    Publish(HealthInfluenceMessage(99, true, false, -50.0f));
    Publish(ImmortalityMessage(99, 5.0f));
    EXPECT_FLOAT_EQ(other->Health().Value(), 80.0f);
    EXPECT_EQ(other->ImmortalityBuffsCount().Value(), 0);
}

TEST_F(HealthSystemTest, OverlappingGrantsCountDown) {
    auto actor = Actor(10.0f, 10.0f, 2);
    // Each grant runs its own timer and the count is how many are still running. After 1.05 s the
    // one-second grant has ended, and after 3.05 s both have; a new grant neither replaces nor
    // extends an earlier one.
    Publish(ImmortalityMessage(2, 3.0f));
    Publish(ImmortalityMessage(2, 1.0f));
    EXPECT_EQ(actor->ImmortalityBuffsCount().Value(), 2);
    StepSeconds(1.05);
    EXPECT_EQ(actor->ImmortalityBuffsCount().Value(), 1);
    StepSeconds(2.0);
    EXPECT_EQ(actor->ImmortalityBuffsCount().Value(), 0);
}

TEST_F(HealthSystemTest, GrantOfADestroyedActorEndsQuietly) {
    auto actor = Actor(10.0f, 10.0f, 2);
    Publish(ImmortalityMessage(2, 0.5f));
    // The actor goes before its half-second grant runs out, so the timer's end falls inside the
    // following step with nothing left to update. It must not log an error.
    platform::DestroyImmediate(Ref<platform::GameObject>(&actor->gameObject()));
    StepSeconds(1.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(HealthSystemTest, InitializeAboveMaximumHoldsUntilTheNextPack) {
    auto actor = Actor();
    // InitializeHealth() does not clamp, so 150 of 100 stands. The next damage pack does: 150 - 10
    // = 140 is cut to 100, so the hit costs more than its 10 points.
    actor->InitializeHealth(150.0f, 100.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 150.0f);
    damage.DealDamage(*actor, 10.0f);
    EXPECT_FLOAT_EQ(actor->Health().Value(), 100.0f);
}

TEST_F(HealthSystemTest, NonFiniteDamageAndHealingAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const float value : {nan, inf, -inf}) {
        auto actor = Actor(40.0f, 100.0f);
        // Building the actor may log too, so the log is emptied first. The two expected errors are
        // then one from the damage and one from the heal.
        log.Clear();
        damage.DealDamage(*actor, value);
        heal.Heal(*actor, value);
        EXPECT_FLOAT_EQ(actor->Health().Value(), 40.0f) << value;
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << value;
    }
    // The developer console's kill is finite.
    auto actor = Actor(40.0f, 100.0f);
    // The largest float is still finite, so it is accepted and clamps to the floor instead of
    // being refused.
    damage.DealDamage(*actor, std::numeric_limits<float>::max());
    EXPECT_FALSE(actor->Alive().Value());
}

TEST_F(HealthSystemTest, DisableKillsAndReEnableDependsOnResetFlag) {
    auto plain = Actor(60.0f, 100.0f);
    auto pooled = Actor(60.0f, 100.0f, 0, true);
    // The list of living actors is looked at after a frame has passed, here and after each switch
    // below.
    StepFrames(1);
    ASSERT_TRUE(Listed(plain));
    ASSERT_TRUE(Listed(pooled));

    int deaths = 0;
    // Adds 1 for a change to dead and 0 for alive, so an initial "alive" notification would not
    // disturb the count.
    auto watch = plain->Alive().Subscribe([&](bool alive) { deaths += alive ? 0 : 1; });
    plain->gameObject().SetActive(false);
    pooled->gameObject().SetActive(false);
    EXPECT_EQ(deaths, 1);
    StepFrames(1);
    EXPECT_FALSE(Listed(plain));
    EXPECT_FALSE(Listed(pooled));

    plain->gameObject().SetActive(true);
    pooled->gameObject().SetActive(true);
    StepFrames(1);
    // Without the reset flag the actor stays dead after being enabled and does not return to the
    // list. With the flag it comes back with its starting 60, not with the maximum of 100.
    EXPECT_FALSE(plain->Alive().Value());
    EXPECT_FALSE(Listed(plain));
    EXPECT_FLOAT_EQ(pooled->Health().Value(), 60.0f);
    EXPECT_TRUE(Listed(pooled));
    watch->Dispose();
}

TEST_F(HealthSystemTest, DyingAndRevivingInOneFrameIsListedOnce) {
    auto actor = Actor(10.0f, 10.0f);
    StepFrames(1);
    // Two deaths and two revivals fall between frame steps. Listing on each revival without regard
    // to the earlier entry would leave duplicates, and acting late on a death would drop a living
    // actor, so the list is checked both before and after the step.
    damage.DealDamage(*actor, 10.0f);
    heal.Heal(*actor, 5.0f);
    damage.DealDamage(*actor, 10.0f);
    heal.Heal(*actor, 5.0f);
    EXPECT_TRUE(Listed(actor));
    StepFrames(1);
    EXPECT_TRUE(Listed(actor));
}

TEST_F(HealthSystemTest, RegistryObjectComesBackAfterItsSceneGoes) {
    Actor();
    auto first = HealthSystemComponent::DamageSystemObject();
    ASSERT_TRUE(first);
    // The shared object can vanish while the code still remembers it, so creating another actor
    // has to make a new one instead of relying on the old reference.
    platform::DestroyImmediate(first);
    Actor();
    EXPECT_TRUE(HealthSystemComponent::DamageSystemObject());
}

TEST_F(HealthSystemTest, ProxyPassesHitsToItsTarget) {
    auto target = Actor(50.0f, 100.0f);
    auto object = platform::GameObject::Create("Shield");
    auto proxy = object->AddComponent<HealthSystemComponentProxy>();
    proxy->target = target;
    damage.DealDamage(*proxy, 20.0f);
    heal.Heal(*proxy, 5.0f);
    // The target takes both calls, 50 - 20 + 5 = 35, while the proxy's own health stays at its
    // default of 100.
    EXPECT_FLOAT_EQ(target->Health().Value(), 35.0f);
    EXPECT_FLOAT_EQ(proxy->Health().Value(), 100.0f);
}

} // namespace
} // namespace rr::gameplay
