/*
 * Gives zombie tests a published manager with vehicle data, a car to walk at, kinds built in code
 * and a way to place single zombies. A test usually makes a kind, places zombies from it, steps
 * frames and then reads their state or the recorded kill messages. Derived fixtures add their own
 * subscriptions to the shared list, which is disposed before the engine fixture is torn down.
 */
#pragma once

#include "framework/pools/ObjectPool.h"
#include "gameplay/explosions/ExplosionSettings.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/zombies/ExplodingZombie.h"
#include "gameplay/zombies/Zombie.h"
#include "gameplay/zombies/ZombieSpawn.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshAnimationPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/rx/MessageBroker.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::gameplay {

// A still vehicle to walk at, zombie kinds built from small templates, and the kill messages in
// the order they were published.
class ZombieFixture : public rr::test::EngineFixture {
protected:
    using GameObject = platform::GameObject;
    template <class T>
    using Ref = platform::Ref<T>;
    using Vector3 = platform::Vector3;

    void SetUp() override {
        // The engine fixture comes first, since everything below creates objects or uses the
        // message broker.
        EngineFixture::SetUp();
        manager = GameObject::Create("Manager")->AddComponent<fakes::FakeManager>();
        manager->Publish();
        auto vehicle = std::make_shared<game::VehicleItemData>();
        vehicle->parameters = std::make_shared<game::VehicleParameters>();
        manager->vehicles->map = std::make_shared<game::VehiclesMapConfiguration>();
        manager->vehicles->map->vehicles.push_back(vehicle);
        auto& bus = platform::rx::MessageBroker::Default();
        // Messages are stored as text so that a test can compare the whole sequence at once: a
        // zombieKill value of 1 becomes "ZombieKill 1". Explosive kills carry no number.
        subscriptions.push_back(bus.Receive<ZombieKill>().Subscribe([this](const ZombieKill& m) {
            heard.push_back("ZombieKill " + std::to_string(m.zombieKill));
        }));
        subscriptions.push_back(bus.Receive<ExplosiveZombieKill>().Subscribe(
            [this](const ExplosiveZombieKill&) { heard.push_back("ExplosiveZombieKill"); }));
    }

    void TearDown() override {
        // The callbacks capture this fixture, so they are detached before teardown; otherwise a
        // late message could reach a fixture that is going away.
        for (auto& s : subscriptions)
            s->Dispose();
        EngineFixture::TearDown();
    }

    // A vehicle without a body, so it stays where a test puts it; its target is 1 m above its root.
    Ref<PlayerCar> MakeVehicle(Vector3 at) {
        auto root = GameObject::Create("Car");
        // Inactive until targetForEnemies is set, so PlayerCar does not come alive without it.
        root->SetActive(false);
        root->SetTag("Player");
        root->SetLayer(9);
        root->transform().SetPosition(at);
        root->AddComponent<HealthSystemComponent>()->identificator = 1;
        auto target = GameObject::Create("Target");
        target->transform().SetParent(&root->transform(), false);
        // Tests often put the car at y = -1, which brings this target to y = 0: a car at (45, -1,
        // 0) has its target at (45, 0, 0), level with a spawner at the origin.
        target->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto car = root->AddComponent<PlayerCar>();
        car->targetForEnemies = Ref<platform::Transform>(&target->transform());
        root->SetActive(true);
        return car;
    }

    // Zombie roots, models and ragdolls use the default layer 20; blood is made on layer 0.
    static Ref<GameObject> Template(const std::string& name, int layer = 20) {
        auto t = GameObject::CreateTemplate(name);
        t->SetLayer(layer);
        return t;
    }

    // A kind whose root carries health and the zombie of type Z, with a model, blood and ragdoll.
    template <class Z, class Parameters = ZombieParameters>
    std::shared_ptr<Parameters> MakeKind(const std::string& name) {
        auto kind = std::make_shared<Parameters>();
        kind->SetName(name);
        auto root = Template(name);
        // The template stays inactive, so its health and zombie components do not run as if it
        // were a placed zombie.
        root->SetActive(false);
        root->AddComponent<HealthSystemComponent>()->minHealth = 0.0f;
        root->AddComponent<Z>();
        kind->zombie_Game = root;
        auto model = Template(name + "Model");
        auto player = model->AddComponent<platform::MeshAnimationPlayer>();
        player->clips = {{"Walk", 1.0f, true}, {"Attack", 0.5f, false}};
        // The event name comes from the zombie class's own constant, so that the player and the
        // handler keep agreeing on it.
        player->finishedEventMethod = AbstractVertexAnimatedZombie::kFinishedEvent;
        kind->zombie_Anim = model;
        auto blood = Template(name + "Blood", 0);
        blood->SetActive(false);
        blood->AddComponent<platform::ParticleSystem>();
        kind->bloodEffect = blood;
        auto ragdoll = Template(name + "Ragdoll");
        ragdoll->SetActive(false);
        ragdoll->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        ragdoll->AddComponent<platform::BoxCollider>();
        kind->zombie_Ragdoll = ragdoll;
        // Low enough for a single hit of 10 to kill.
        kind->health = 3.0f;
        kind->speed = 100.0f;
        return kind;
    }

    // Places one zombie of the kind through a spawner standing at the origin.
    template <class Z = Zombie>
    Ref<Z> Place(const std::shared_ptr<ZombieParameters>& kind, Vector3 at) {
        // The spawner is made on the first call and keeps that call's kind; later calls reuse it,
        // so a test places one kind through this helper.
        if (!spawner) {
            auto object = GameObject::Create("Spawner");
            // It is never activated here, so zombies come from the explicit SpawnZombie calls and
            // not from its own frame updates.
            object->SetActive(false);
            spawner = object->AddComponent<ZombieSpawn>();
            spawner->zombieSpawn.zombie = kind;
        }
        // The list size tells whether a zombie was added. If it has not grown, an empty reference
        // is returned, which callers should check; otherwise the newest zombie is the last entry.
        const auto before = AbstractZombie::Zombies().size();
        spawner->SpawnZombie(at);
        if (AbstractZombie::Zombies().size() == before) return {};
        return AbstractZombie::Zombies().back().template As<Z>();
    }

    Ref<fakes::FakeManager> manager;
    Ref<ZombieSpawn> spawner;
    std::vector<std::string> heard;
    std::vector<platform::rx::DisposablePtr> subscriptions;
};

} // namespace rr::gameplay
