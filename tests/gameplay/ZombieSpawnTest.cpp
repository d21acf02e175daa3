/*
 * Checks when the spawner starts, how many zombies it places per frame, how it generates points,
 * and how a kind's pool behaves across scene loads. Most tests give a spawner stored points, add a
 * car, step frames and count the zombies in the static list. The point tests need neither car nor
 * frames: they call the generator directly and inspect its result and the log.
 */
#include "platform/core/SceneManager.h"
#include "platform/math/Random.h"
#include "platform/render/SystemInfo.h"
#include "tests/gameplay/ZombieFixture.h"

#include <gtest/gtest.h>

namespace rr::gameplay {
namespace {

using platform::Vector3;

class ZombieSpawnTest : public ZombieFixture {
protected:
    // A spawner at `at` with `count` stored points a metre apart along x, largest x first.
    platform::Ref<ZombieSpawn> MakeSpawner(Vector3 at, int count, std::shared_ptr<ZombieParameters> kind) {
        auto object = GameObject::Create("Spawn");
        object->SetActive(false);
        object->transform().SetPosition(at);
        auto spawn = object->AddComponent<ZombieSpawn>();
        spawn->zombieSpawn = {count, std::move(kind)};
        // Makes as many points as zombies are asked for: a count of 30 gives x = 30, 29 and so on
        // down to 1.
        for (int i = 0; i < count; ++i)
            spawn->spawnPoints.emplace_back(static_cast<float>(count - i), 0.0f, 0.0f);
        object->SetActive(true);
        return spawn;
    }
    // Counts zombies from every spawner in the test, so two spawners of 6 add up to 12.
    static std::size_t Placed() { return AbstractZombie::Zombies().size(); }
};

TEST_F(ZombieSpawnTest, NothingBeforeTheVehicleIsInRangeThenTwentyAFrame) {
    auto kind = MakeKind<Zombie>("Walker");
    MakeSpawner({0.0f, 0.0f, 0.0f}, 30, kind);
    StepFrames(3);
    EXPECT_EQ(Placed(), 0u) << "no vehicle yet: the spawner waits for one";
    // The car's target is 1 above its root, so the height cancels out and only x counts: 45 * 45 =
    // 2025. At 39 it is 1521, which is below 1600.
    auto car = MakeVehicle({45.0f, -1.0f, 0.0f});
    StepFrames(3);
    EXPECT_EQ(Placed(), 0u) << "2025 is not below 1600";
    car->transform().SetPosition({39.0f, -1.0f, 0.0f});
    StepFrames(1);
    // The 30 points are spread over frames, 20 and then the remaining 10. The extra frames after
    // that show that the spawner does not start again.
    EXPECT_EQ(Placed(), 20u);
    StepFrames(1);
    EXPECT_EQ(Placed(), 30u);
    StepFrames(3);
    EXPECT_EQ(Placed(), 30u);
    for (const auto& zombie : AbstractZombie::Zombies()) {
        EXPECT_EQ(zombie->zp(), kind);
        // The car stands towards +x, which is a yaw of 90 degrees from +z.
        EXPECT_TRUE(zombie->transform().rotation().eulerAngles().y > 89.0f);
    }
}

TEST_F(ZombieSpawnTest, PointsThatDoNotFitAreLoggedWithTheNumberMissing) {
    auto object = GameObject::Create("Spawn");
    auto spawn = object->AddComponent<ZombieSpawn>();
    spawn->zombieSpawn.countZombie = 5;
    spawn->IterationQuality = ZombieSpawn::CalculatePower::Low;
    const auto& points = spawn->GenerateSpawnPoints(false);
    EXPECT_EQ(points.size(), 1u) << "a 3 x 3 box holds one point 10 apart";
    EXPECT_EQ(spawn->attempts, 10);
    // The diagonal of a 3 x 3 box is about 4.2, so no second point can be 10 away from the first.
    // Five wanted and one placed leaves the 4 in the message, logged once and not per point.
    ASSERT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(std::string(ZombieSpawn::kDoesNotFitError) + "4"));
    EXPECT_LE(std::abs(points[0].x), 1.5f);
    EXPECT_EQ(points[0].y, 0.0f);

    // A stored list of another length is kept; forcing makes a new one.
    spawn->spawnPoints = {{1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(spawn->GenerateSpawnPoints(false).size(), 2u);
    // With one zombie wanted and two points stored, only a forced call replaces the list, and its
    // size drops to 1.
    spawn->zombieSpawn.countZombie = 1;
    spawn->radius = 0.1f;
    EXPECT_EQ(spawn->GenerateSpawnPoints(true).size(), 1u);
}

TEST_F(ZombieSpawnTest, EllipsesAndBoxesHoldTheirPointsSortedNearestFirst) {
    // The same sizes mean different extents: the box is 8 by 4 in full, so x stays within 4 and z
    // within 2, while the ellipse uses 8 and 4 as half axes. A point at (7, 1) is outside the box
    // but inside the ellipse, at about 0.83.
    for (auto volume : {VolumeMode::Box, VolumeMode::Circle}) {
        auto spawn = GameObject::Create("Spawn")->AddComponent<ZombieSpawn>();
        spawn->Volume = volume;
        spawn->width = 8.0f;
        spawn->height = 4.0f;
        spawn->radius = 1.0f;
        spawn->zombieSpawn.countZombie = 12;
        const auto& points = spawn->GenerateSpawnPoints(false);
        ASSERT_EQ(points.size(), 12u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& p = points[i];
            if (volume == VolumeMode::Box) {
                EXPECT_LE(std::abs(p.x), 4.0f);
                EXPECT_LE(std::abs(p.z), 2.0f);
            } else {
                EXPECT_LE((p.x / 8.0f) * (p.x / 8.0f) + (p.z / 4.0f) * (p.z / 4.0f), 1.0001f);
            }
            // The order is by falling x, the same order in which MakeSpawner stores its points.
            if (i > 0) {
                EXPECT_GE(points[i - 1].x, p.x);
            }
            // Each point is compared with all earlier ones, so every pair is covered; the radius
            // of 1 is squared to match sqrMagnitude.
            for (std::size_t k = 0; k < i; ++k)
                EXPECT_GE((points[k] - p).sqrMagnitude(), 1.0f);
        }
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(ZombieSpawnTest, WithoutGpuInstancingTenOfThirtyArePlacedTheNearestFirst) {
    platform::SystemInfo::SetSupportsInstancing(false);
    MakeVehicle({20.0f, -1.0f, 0.0f});
    MakeSpawner({0.0f, 0.0f, 0.0f}, 30, MakeKind<Zombie>("Walker"));
    StepFrames(3);
    // A third of the 30 points is used, from the front of the list, so x runs from 30 to 21. The
    // bound of 10.5 below leaves slack under that.
    ASSERT_EQ(Placed(), 10u);
    for (const auto& zombie : AbstractZombie::Zombies())
        EXPECT_GT(zombie->transform().position().x, 20.5f - 10.0f) << "points 30 .. 21";
    platform::SystemInfo::SetSupportsInstancing(true);
}

TEST_F(ZombieSpawnTest, AKindIsPreloadedOnceAndALaterLevelStillSpawns) {
    auto kind = MakeKind<Zombie>("Walker");
    kind->preloadCount = 20;
    int levels = 0;
    // The callback captures locals by reference and runs on each load, so both loads have to
    // happen inside this test.
    platform::SceneManager::RegisterScene("Level", [&](platform::Scene) {
        ++levels;
        MakeVehicle({10.0f, -1.0f, 0.0f});
        MakeSpawner({0.0f, 0.0f, 0.0f}, 6, kind);
        MakeSpawner({0.0f, 0.0f, 5.0f}, 6, kind);
    });
    platform::SceneManager::LoadScene("Level");
    EXPECT_TRUE(ZombieSpawn::IsPreloaded(*kind));
    auto pool = framework::ObjectPool::PoolOfTemplate(platform::Ref<platform::Object>(kind->zombie_Game));
    ASSERT_TRUE(pool);
    // Both spawners share the kind, and a preload by each would give 40. The 12 zombies placed
    // next fit into these 20.
    EXPECT_EQ(pool->total(), 20) << "the second spawner does not preload again";
    StepFrames(2);
    EXPECT_EQ(Placed(), 12u);

    platform::SceneManager::LoadScene("Level");
    EXPECT_EQ(levels, 2);
    StepFrames(2);
    // A count of 12 and not 24 also shows that the first level's zombies have left the static
    // list.
    EXPECT_EQ(Placed(), 12u) << "the pools went with the first level; new ones are made on demand";
    // Looked up again, because the earlier handle belongs to the first level's pool.
    pool = framework::ObjectPool::PoolOfTemplate(platform::Ref<platform::Object>(kind->zombie_Game));
    ASSERT_TRUE(pool);
    // The kind still counts as preloaded, so the new pool holds just the 12 made for the two
    // spawners and not 20.
    EXPECT_EQ(pool->total(), 12) << "and not preloaded again";
}

TEST_F(ZombieSpawnTest, ADisabledSpawnerStopsAndPlacesAllAgainWhenEnabled) {
    MakeVehicle({10.0f, -1.0f, 0.0f});
    auto spawn = MakeSpawner({0.0f, 0.0f, 0.0f}, 3, MakeKind<Zombie>("Walker"));
    StepFrames(2);
    EXPECT_EQ(Placed(), 3u);
    spawn->SetEnabled(false);
    spawn->SetEnabled(true);
    StepFrames(2);
    // The first three zombies stay in place, and enabling goes through all three points again: 3 +
    // 3 = 6.
    EXPECT_EQ(Placed(), 6u);
}

} // namespace
} // namespace rr::gameplay
