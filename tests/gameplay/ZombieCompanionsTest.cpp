/*
 * Checks the helpers around zombies: a moving trigger zone that gives them models on entry and
 * returns what it leaves behind, a group that lists its children, and a component that spreads
 * mass over a ragdoll. One zone test moves it through the physics step, so that the sender's
 * trigger callbacks drive it; another calls its handlers directly with chosen offsets. Trigger
 * exits are recorded beside the kill messages of the base fixture, which tells a returned zombie
 * from a killed one.
 */
#include "framework/pools/ObjectPool.h"
#include "gameplay/health/HealthDealers.h"
#include "gameplay/helpers/RXColliderCallbacksSender.h"
#include "gameplay/zombies/ZombieGroup.h"
#include "gameplay/zombies/ZombieRagdollMass.h"
#include "gameplay/zombies/ZombieShower.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "tests/gameplay/ZombieFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rr::gameplay {
namespace {

using platform::Collider;
using platform::Vector3;

class ZombieCompanionsTest : public ZombieFixture {
protected:
    // A zone 6 m long along x on a kinematic body, as a vehicle carries it, counting the exits it
    // hears per collider.
    Ref<ZombieShower> Zone(Vector3 at) {
        auto object = GameObject::Create("Zone");
        object->SetActive(false);
        object->SetLayer(21);
        object->transform().SetPosition(at);
        auto body = object->AddComponent<platform::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto box = object->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({6.0f, 4.0f, 6.0f});
        auto sender = object->AddComponent<RXColliderCallbacksSender>();
        sender->useLayerMaskCheck = true;
        // Bit 20 is the default layer of the fixture's zombie templates, while the zone itself
        // sits on layer 21.
        sender->layerMask = platform::LayerMask(1 << 20);
        auto zone = object->AddComponent<ZombieShower>();
        zone->zombieShowerColl = sender;
        object->SetActive(true);
        // Kept in the base fixture's list so that TearDown disposes it; the callback captures this
        // test object.
        subscriptions.push_back(sender->OnTriggerExitCallback.Subscribe(
            [this](const Ref<Collider>& c) { exits.push_back(c->gameObject().name()); }));
        return zone;
    }

    // A walker kind whose root the zone can touch.
    std::shared_ptr<ZombieParameters> Walker() {
        auto kind = MakeKind<Zombie>("Walker");
        // MakeKind gives the root no collider. This one goes on the template, before the first
        // Place, so that the placed zombies have it.
        kind->zombie_Game->AddComponent<platform::CapsuleCollider>()->SetIsTrigger(true);
        return kind;
    }

    // Moves the zone towards negative x in steps small against its 6 m length, with one frame
    // after each, so that physics sees every entry and exit. At speed 12 a step is 0.2 m, about
    // 190 frames from 40 to 2. The last position lies above toX by at most about a step; if fromX
    // is not greater than toX, the zone is only placed at fromX and no frame runs.
    void Sweep(ZombieShower& zone, float fromX, float toX, float speed = 12.0f) {
        auto& t = zone.transform();
        t.SetPosition({fromX, 0.0f, 0.0f});
        const float step = speed / 60.0f;
        for (float x = fromX; x > toX; x -= step) {
            t.SetPosition({x, 0.0f, 0.0f});
            StepFrames(1);
        }
    }

    std::vector<std::string> exits;
};

TEST_F(ZombieCompanionsTest, AZoneGivesModelsOnEntryAndReturnsWhatItLeavesBehindOnce) {
    auto kind = Walker();
    auto zone = Zone({40.0f, 0.0f, 0.0f});
    auto zombie = Place(kind, {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(zombie);
    StepFrames(1);
    EXPECT_EQ(zombie->state, ZombieState::Null) << "no vehicle: nothing else gives it a model";
    // Stopping near 2 leaves the box spanning about -1 to 5, with the zombie at 0 still inside.
    // The next sweep ends near -10, where the box reaches only to about -7, so the zombie is left
    // behind on the +x side.
    Sweep(*zone, 40.0f, 2.0f);
    EXPECT_EQ(zombie->state, ZombieState::Animated);
    EXPECT_TRUE(zombie->zombieGO);
    EXPECT_TRUE(zombie->gameObject().activeSelf()) << "inside the zone";
    Sweep(*zone, 2.0f, -10.0f);
    EXPECT_FALSE(zombie->gameObject().activeSelf());
    // Exactly one entry: switching the zombie off on its way out must not be heard as a second
    // exit.
    EXPECT_EQ(exits, (std::vector<std::string>{zombie->name()}));
    EXPECT_TRUE(heard.empty()) << "returned, not killed";

    // Reused, it leaves once more; one killed inside the zone leaves without a word.
    auto again = Place(kind, {-20.0f, 0.0f, 0.0f});
    // The same object comes back from the pool, so the second exit below also shows that the zone
    // accepts a zombie it has returned before.
    ASSERT_EQ(again, zombie);
    Sweep(*zone, -10.0f, -40.0f);
    EXPECT_EQ(exits.size(), 2u);
    auto killed = Place(kind, {-60.0f, 0.0f, 0.0f});
    Sweep(*zone, -40.0f, -60.0f);
    ASSERT_TRUE(killed->gameObject().activeSelf());
    // The kind has 3 health, so 10 damage kills in one blow. The zone still surrounds the zombie
    // at this point.
    DamageDealer().DealDamage(*killed->selfHealthSystem, 10.0f);
    auto ragdoll = GameObject::Find("WalkerRagdoll(Clone)");
    ASSERT_TRUE(ragdoll);
    Sweep(*zone, -60.0f, -80.0f);
    // Still the two exits from before: the killed zombie has not added a third, though the zone
    // has moved on.
    EXPECT_EQ(std::count(exits.begin(), exits.end(), zombie->name()), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ZombieKill 1"}));
    EXPECT_FALSE(ragdoll->activeSelf()) << "the body it left is cleared too";
}

TEST_F(ZombieCompanionsTest, WhatLeavesAtOrBehindTheZoneGoesBackToItsPool) {
    struct Case {
        const char* what;
        float dx; // + is behind the zone
        bool zombie;
        bool ragdoll;
        bool returned;
    };
    // Offsets are along x from the zone at 10. An offset of 0 counts as left behind, so the
    // boundary itself has a case.
    const Case cases[] = {
        {"zombie ahead", -0.5f, true, false, false},
        {"zombie level with the zone", 0.0f, true, false, true},
        {"zombie behind", 0.5f, true, false, true},
        {"zombie lying as a ragdoll", 0.5f, true, true, true},
        {"box behind", 0.5f, false, false, true},
        {"box ahead", -0.5f, false, false, false},
    };
    auto kind = Walker();
    auto zone = Zone({10.0f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<GameObject> object;
        Ref<AbstractZombie> zombie;
        if (c.zombie) {
            zombie = Place(kind, {10.0f + c.dx, 0.0f, 3.0f});
            object = Ref<GameObject>(&zombie->gameObject());
            // The handlers are called directly and no frame is stepped in this loop, so the
            // results don't depend on physics callbacks. This call supplies the model that the
            // checks below follow.
            zone->ShowZombie(zombie->GetComponent<Collider>());
            // Only the state is set; no ragdoll object is made, so the model is still attached
            // when the zone handles the zombie.
            if (c.ragdoll) zombie->state = ZombieState::Ragdoll;
        } else {
            object = GameObject::Create("Box");
            object->transform().SetPosition({10.0f + c.dx, 0.0f, 3.0f});
            object->AddComponent<platform::BoxCollider>();
        }
        // Taken before the call, because for a ragdoll the zombie's own reference is expected to
        // be empty afterwards.
        const auto model = zombie ? zombie->zombieGO : Ref<GameObject>();
        zone->DespawnZombie(object->GetComponent<Collider>());
        EXPECT_EQ(!object->activeSelf(), c.returned);
        if (c.ragdoll) {
            EXPECT_FALSE(zombie->zombieGO) << "the model is forgotten";
            EXPECT_FALSE(model->activeSelf());
        } else if (zombie) {
            EXPECT_EQ(zombie->zombieGO, model);
        }
        // Objects the zone rightly left alone are put away here so that they don't stay active
        // into the next case.
        if (object->activeSelf()) framework::ObjectPool::Despawn(platform::Ref<platform::Object>(object.get()));
    }
}

TEST_F(ZombieCompanionsTest, AGroupListsItsChildrenAndTheRagdollMassIsSpreadOverItsParts) {
    auto group = GameObject::Create("Group");
    auto marker = group->AddComponent<ZombieGroup>();
    auto ragdoll = GameObject::Create("Ragdoll");
    std::vector<Ref<platform::Rigidbody>> parts;
    for (const char* name : {"Hips", "Chest", "ArmL", "ArmR"}) {
        auto part = GameObject::Create(name);
        part->transform().SetParent(&ragdoll->transform(), false);
        parts.push_back(part->AddComponent<platform::Rigidbody>());
        auto member = GameObject::Create(std::string("Zombie") + name);
        member->transform().SetParent(&group->transform(), false);
    }
    // The children were attached after the group component was added, so the list is read only
    // after a frame has run.
    StepFrames(1);
    ASSERT_EQ(marker->zombie.size(), 4u);
    EXPECT_EQ(marker->zombie[0]->name(), "ZombieHips");
    EXPECT_EQ(marker->zombie[3]->name(), "ZombieArmR");

    // 10 spread over four bodies is 2.5 each. The ragdoll's root has no body of its own and takes
    // no share.
    ragdoll->AddComponent<ZombieRagdollMass>()->SetMass(10);
    for (const auto& part : parts)
        EXPECT_FLOAT_EQ(part->mass(), 2.5f);
}

} // namespace
} // namespace rr::gameplay
