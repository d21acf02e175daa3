#include "gameplay/level/LevelMessages.h"
#include "gameplay/weapons/DisableOnCarDeath.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/rx/MessageBroker.h"
#include "tests/gameplay/WeaponsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::Ref;
using platform::Transform;

class TurretTest : public WeaponsFixture {};

TEST_F(TurretTest, TargetSelection) {
    struct Placed {
        Vector3 at;
        int layer = kZombieLayer;
        float health = 100.0f;
    };
    struct Case {
        const char* name;
        std::vector<Placed> targets;
        std::vector<std::int32_t> masks;
        float minRadius;
        bool closest;
        float allowedAngle;
        int expected; // index into targets, -1 for none
    };
    // Bit 21 matches the target on layer 21 in the mask-order row, where it wins at distance 9
    // over a zombie at 3 because its mask is listed first.
    const std::int32_t otherMask = 1 << 21;
    // With a minimum radius of 5, a target at 4.9 is refused and one at 5.0 accepted. In the angle
    // row, (6, 0, 0) is nearer but 90 degrees off the turret's forward, outside a window of 45, so
    // the one at 9 is taken.
    const Case cases[] = {
        {"inside the minimum radius", {{{0, 0, 4.9f}}}, {kZombieMask}, 5.0f, true, 180.0f, -1},
        {"on the minimum radius", {{{0, 0, 4.9f}}, {{0, 0, 5.0f}}}, {kZombieMask}, 5.0f, true, 180.0f, 1},
        {"nearest", {{{0, 0, 9.0f}}, {{0, 0, 6.0f}}}, {kZombieMask}, 0.0f, true, 180.0f, 1},
        {"farthest", {{{0, 0, 9.0f}}, {{0, 0, 6.0f}}}, {kZombieMask}, 0.0f, false, 180.0f, 0},
        {"first mask wins over a nearer one",
         {{{0, 0, 3.0f}}, {{0, 0, 9.0f}, 21}}, {otherMask, kZombieMask}, 0.0f, true, 180.0f, 1},
        {"beyond the maximum radius", {{{0, 0, 20.5f}}}, {kZombieMask}, 0.0f, true, 180.0f, -1},
        {"outside the angle window", {{{6.0f, 0, 0}}, {{0, 0, 9.0f}}}, {kZombieMask}, 0.0f, true, 45.0f, 1},
        {"a dead candidate is refused", {{{0, 0, 6.0f}, kZombieLayer, 0.0f}, {{0, 0, 9.0f}}}, {kZombieMask}, 0.0f,
         true, 180.0f, 1},
        {"a layer no mask covers", {{{0, 0, 6.0f}, 3}}, {kZombieMask}, 0.0f, true, 180.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = Settings();
        settings->targetFinderSettings.targetMasks.assign(c.masks.begin(), c.masks.end());
        settings->targetFinderSettings.minRadius = c.minRadius;
        settings->targetFinderSettings.closestTarget = c.closest;
        settings->targetFinderSettings.targetAllowedAngle = c.allowedAngle;
        auto turret = MakeTurret(settings);
        std::vector<Ref<HealthSystemComponent>> targets;
        for (const Placed& p : c.targets)
            targets.push_back(Target(p.at, p.layer, p.health));
        turret->targetFinder.Scan();
        const Ref<Transform> chosen = turret->targetFinder.currentTarget.Value();
        if (c.expected < 0) {
            EXPECT_FALSE(chosen);
        } else {
            EXPECT_EQ(chosen, Ref<Transform>(&targets[static_cast<std::size_t>(c.expected)]->transform()));
        }
        // Immediate destruction matters because no frame runs between the rows; leftover targets
        // could be found by the next turret.
        platform::DestroyImmediate(Ref<GameObject>(&turret->gameObject()));
        for (auto& t : targets)
            platform::DestroyImmediate(Ref<GameObject>(&t->gameObject()));
    }
}

TEST_F(TurretTest, WithoutCollidersTheZombieRegistryIsSearched) {
    MakeVehicle({100.0f, 0.0f, 0.0f});
    auto kind = MakeKind<Zombie>("Walker");
    // The fixture's zombie roots carry health and no collider, so no overlap query finds them.
    auto near = Place(kind, {0.0f, 0.0f, 6.0f});
    auto far = Place(kind, {0.0f, 0.0f, 12.0f});
    ASSERT_TRUE(near && far);
    auto turret = MakeTurret(Settings());
    turret->targetFinder.Scan();
    EXPECT_EQ(turret->targetFinder.currentTarget.Value(), Ref<Transform>(&near->transform()));
    // Deactivating the nearer one must drop it from the search, so the next scan moves on to the
    // one at 12.
    near->gameObject().SetActive(false);
    turret->targetFinder.Scan();
    EXPECT_EQ(turret->targetFinder.currentTarget.Value(), Ref<Transform>(&far->transform()));
}

// A fire part whose shots are only recorded: which point, at what time.
struct RecordingFire : TurretFire {
    std::vector<std::pair<double, int>> shots;
    Ref<Transform> AmmoSpawn(const Ref<Transform>& firePoint) override {
        for (std::size_t i = 0; i < firePoints.size(); ++i)
            if (firePoints[i] == firePoint) shots.emplace_back(platform::Time::time(), static_cast<int>(i));
        return {};
    }
    void AmmoInitialize(const Ref<Transform>&) override {}
};

// Holds the fire part without a turret around it, so the tests switch and tick it themselves.
class TurretFireTest : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        settings = Settings();
        settings->fireSettings.ammoCount = 10;
        settings->fireSettings.fireDelay = 0.5f;
        settings->fireSettings.reloadTime = 1.0f;
        // Points at the fire settings inside the turret settings while sharing ownership of the
        // whole object, so the memory stays valid as long as the fire part holds it.
        fire.settings = std::shared_ptr<const TurretFireSettings>(settings, &settings->fireSettings);
        auto holder = GameObject::Create("Points");
        for (int i = 0; i < 3; ++i)
            fire.firePoints.emplace_back(&Child(holder, "P" + std::to_string(i))->transform());
        fire.Initialize();
    }
    // Frames of 1/60 s, ticking the fire part after each like its turret does.
    void Run(double seconds) {
        // The small slack keeps rounding in the summed frame times from adding one frame too many.
        const double end = platform::Time::time() + seconds - 1e-9;
        while (platform::Time::time() < end) {
            StepFrames(1);
            fire.Tick(platform::Time::time());
        }
    }

    std::shared_ptr<TurretSettings> settings;
    RecordingFire fire;
};

TEST_F(TurretFireTest, FirePointsTakeTurnsAndTheMagazineReloads) {
    const double t0 = platform::Time::time();
    fire.SetEnabled(true);
    // The last checked shot, index 12, is due at 4.5 + 1.0 + 0.5 * 2 = 6.5 s, just inside this
    // run.
    Run(6.6);
    ASSERT_GE(fire.shots.size(), 13u);
    for (std::size_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        // The turn carries on over the reload: index 9 uses point 0 and index 10, the first of the
        // new magazine, point 1.
        EXPECT_EQ(fire.shots[i].second, static_cast<int>(i % 3));
        // Ten shots half a second apart, a second of reload, then the next magazine.
        const double expected = i < 10 ? 0.5 * static_cast<double>(i) : 4.5 + 1.0 + 0.5 * static_cast<double>(i - 10);
        // After the first shot, one can only leave on a tick, up to one frame late. The limit is
        // the same for each index, so delays must not add up along the chain.
        EXPECT_NEAR(fire.shots[i].first - t0, expected, 1.0 / 60.0 + 1e-6);
    }
}

TEST_F(TurretFireTest, LosingTheTargetDuringADelayStopsTheChainUntilTheNextAim) {
    fire.SetEnabled(true);
    // Switching on fires the first shot without a tick.
    ASSERT_EQ(fire.shots.size(), 1u);
    Run(0.2);
    fire.SetEnabled(false);
    Run(1.0); // the delay runs out and nothing fires
    EXPECT_EQ(fire.shots.size(), 1u);
    EXPECT_FALSE(fire.isBusy());
    fire.SetEnabled(true); // fires at once
    EXPECT_EQ(fire.shots.size(), 2u);
    // Aimed again while a delay is pending: the shot waits for the delay.
    fire.SetEnabled(false);
    Run(0.1);
    // 0.1 s into a 0.5 s delay the switch-on adds no shot. The next run reaches 0.1 + 0.45 = 0.55
    // s and passes the delay, while the shot after that is not due before 1.0 s.
    fire.SetEnabled(true);
    EXPECT_EQ(fire.shots.size(), 2u);
    Run(0.45);
    EXPECT_EQ(fire.shots.size(), 3u);
}

TEST_F(TurretTest, AnAimedTurretFiresAndKills) {
    auto turret = MakeTurret(Settings());
    auto target = Target({0.0f, 0.0f, 10.0f});
    StepSeconds(1.0);
    EXPECT_TRUE(turret->rotator.isRotatedToTarget.Value());
    EXPECT_GT(TurretFire::ShotsFired(), 0);
    EXPECT_LT(HealthOf(target), 100.0f);
}

TEST_F(TurretTest, ATargetBeyondTheRotateAngleIsNotTurnedTo) {
    auto settings = Settings();
    settings->rotatorSettings.maxRotateAngle = 60.0f;
    auto turret = MakeTurret(settings);
    auto behind = Target({0.0f, 0.0f, -10.0f});
    StepSeconds(1.0);
    // The finder accepts the target at 180 degrees; it is the rotator's limit of 60 that holds the
    // turret back, and without aim there is no shot.
    EXPECT_EQ(turret->targetFinder.currentTarget.Value(), Ref<Transform>(&behind->transform()));
    EXPECT_FALSE(turret->rotator.isRotatedToTarget.Value());
    EXPECT_EQ(TurretFire::ShotsFired(), 0);
    EXPECT_FLOAT_EQ(HealthOf(behind), 100.0f);
}

TEST_F(TurretTest, OutsideGameplayATurretStaysIdleUntilEnabledAgain) {
    platform::Application::SetEditor(false);
    // Set before the turret is made, as the state counts at the moment of enabling. The later
    // change to Gameplay does not start the turret by itself; switching it off and on below does.
    manager->gameState->SetState(game::GameState::Menu);
    auto turret = MakeTurret(Settings());
    Target({0.0f, 0.0f, 10.0f});
    StepSeconds(0.5);
    manager->gameState->SetState(game::GameState::Gameplay);
    StepSeconds(0.5);
    EXPECT_FALSE(turret->running());
    EXPECT_EQ(TurretFire::ShotsFired(), 0);
    turret->SetEnabled(false);
    turret->SetEnabled(true);
    StepSeconds(0.5);
    EXPECT_TRUE(turret->running());
    EXPECT_GT(TurretFire::ShotsFired(), 0);
}

TEST_F(TurretTest, ADisabledTurretNeitherAimsNorFiresAndTheCarsRevivalRestartsIt) {
    auto turret = MakeTurret(Settings());
    auto onDeath = GameObject::Create("Vehicle")->AddComponent<DisableOnCarDeath>();
    onDeath->behaviours = {Ref<platform::Behaviour>(turret)};
    Target({0.0f, 0.0f, 10.0f});
    StepSeconds(0.3);
    ASSERT_TRUE(turret->targetFinder.currentTarget.Value());

    auto& bus = platform::rx::MessageBroker::Default();
    // The checks after this run with no frame between, so the whole stop has to happen inside the
    // publish call.
    bus.Publish(PlayerDiedMessage{});
    EXPECT_FALSE(turret->enabled());
    EXPECT_FALSE(turret->running());
    EXPECT_FALSE(turret->targetFinder.currentTarget.Value());
    EXPECT_FALSE(turret->fire.enabled());
    // The counter belongs to the class and already holds earlier shots, so the test compares with
    // a remembered value.
    const auto shots = TurretFire::ShotsFired();
    StepSeconds(2.0);
    EXPECT_EQ(TurretFire::ShotsFired(), shots);

    bus.Publish(PlayerRevivedMessage{});
    EXPECT_TRUE(turret->enabled());
    StepSeconds(0.5);
    EXPECT_TRUE(turret->running());
    EXPECT_GT(TurretFire::ShotsFired(), shots);

    // Switched off by any other means, it stops the same way.
    turret->SetEnabled(false);
    EXPECT_FALSE(turret->targetFinder.currentTarget.Value());
    EXPECT_FALSE(turret->fire.enabled());
}

TEST_F(TurretTest, TheAmmunitionPoolExistsWithoutAMachineContainer) {
    auto settings = Settings();
    MakeTurret(settings);
    auto pool = framework::ObjectPool::PoolOfTemplate(Ref<platform::Object>(settings->fireSettings.ammoTemplate));
    ASSERT_TRUE(pool);
    // No frame is stepped and no shot fired, so the pool must be filled while the turret is being
    // built.
    EXPECT_EQ(pool->total(), 10);
}

} // namespace
} // namespace rr::gameplay
