/*
 * Plays the third level on autopilot while a per-frame hook watches the vehicle's health and the
 * huge zombie's state. The hook gathers every health drop and remembers whether the group and the
 * attack were ever seen; the checks after the run compare the drops with the damage from the
 * zombie's parameters.
 */
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/zombies/HugeZombie.h"
#include "gameplay/zombies/ZombieGroup.h"
#include "gameplay/zombies/ZombieShower.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/rx/IDisposable.h"
#include "tests/content/GameBootFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rr::content {
namespace {

using platform::GameObject;

class HugeZombieLevelTest : public GameBootFixture {};

TEST_F(HugeZombieLevelTest, TheHugeZombieOfTheThirdLevelLandsItsBlowAndTheAutopilotStillFinishes) {
    Boot();
    // The vehicle's health drops the weapon's damage at once when the blow lands.
    const float blow = platform::Resources::Load<gameplay::HugeZombieParameters>("Zombies/HugeParameters")->damage;
    std::vector<float> drops;
    platform::rx::DisposablePtr watch;
    platform::Ref<gameplay::PlayerCar> watched;
    bool grouped = false;
    bool attacked = false;
    // Runs inside Play(), because the zombie and its group can be observed only while the level is
    // running. It captures locals by reference, so it has to be removed before they go out of
    // scope.
    const auto hook = platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, 0, [&] {
        // The boot's first level has a vehicle of its own.
        auto* car = gameplay::PlayerCar::instance().Value().get();
        // A new level brings a new car, so the subscription moves to that car's health whenever
        // the current one changes.
        if (car && car != watched.get()) {
            watched = gameplay::PlayerCar::instance().Value();
            if (watch) watch->Dispose();
            ASSERT_TRUE(car->GetComponentInChildren<gameplay::ZombieShower>()) << "every vehicle carries the zone";
            float last = car->healthSystem->Health().Value();
            // `last` is copied into the lambda and kept there between calls. Health going 100, 70,
            // 75, 60 records drops of 30 and 15; the rise only moves the reference point.
            watch = car->healthSystem->Health().Subscribe([&drops, last](float health) mutable {
                if (health < last) drops.push_back(last - health);
                last = health;
            });
        }
        // Both flags stay true once set, as the objects may be gone by the end of the run.
        if (auto group = GameObject::Find("HugeGroup")) grouped = grouped || group->GetComponent<gameplay::ZombieGroup>();
        if (auto root = GameObject::Find("Huge(Clone)"))
            if (auto huge = root->GetComponent<gameplay::HugeZombie>()) attacked = attacked || huge->attack();
    });
    const auto line = Play(3);
    platform::Engine::RemoveFrameHook(hook);
    watch->Dispose();
    EXPECT_EQ(line["outcome"], "finish") << line.dump();
    EXPECT_TRUE(grouped);
    EXPECT_TRUE(attacked);
    int landed = 0;
    // Other damage may add drops of other sizes, so one match is enough. With a blow of 30, a drop
    // of 29.9995 counts and 29.9 does not.
    for (const float d : drops)
        if (std::fabs(d - blow) < 1e-3f) ++landed;
    EXPECT_GE(landed, 1) << "drops: " << ::testing::PrintToString(drops);
    for (const auto& l : log.Lines())
        if (l.level == platform::LogLevel::Error) ADD_FAILURE() << l.text;
}

} // namespace
} // namespace rr::content
