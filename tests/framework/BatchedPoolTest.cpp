/*
 * Checks the batched layer over the object pool: despawns wait in a queue that a per-frame batcher
 * empties, and timed spawns are limited per template and time window. The tests queue objects,
 * step frames and count how many are back in the pool. The queue, the counters and the Enabled
 * switch are static, and queuing a despawn also starts the batcher when it is enabled but not
 * running.
 */
#include "framework/pools/BatchedPoolExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::Ref;

class BatchedPoolTest : public test::EngineFixture {
protected:
    // Spawns `n` copies of one template, in order.
    static std::vector<Ref<GameObject>> Spawned(const Ref<GameObject>& t, int n) {
        std::vector<Ref<GameObject>> out;
        for (int i = 0; i < n; ++i)
            out.push_back(ObjectPool::Spawn(t));
        return out;
    }
    // An object counts as idle once no pool claims it as handed out.
    static int CountIdle(const std::vector<Ref<GameObject>>& objects) {
        int idle = 0;
        for (const auto& o : objects)
            idle += ObjectPool::PoolOf(o) ? 0 : 1;
        return idle;
    }
};

TEST_F(BatchedPoolTest, DespawnsAtMostFortyAFrameInQueueOrder) {
    auto t = GameObject::CreateTemplate("Body");
    BatchedPoolExtensions::DespawnBatched(Ref<GameObject>());
    StepFrames(1); // the batcher's first step only looks at Enabled
    ASSERT_TRUE(BatchedPoolExtensions::IsRunning());

    auto bodies = Spawned(t, 100);
    for (const auto& b : bodies)
        BatchedPoolExtensions::DespawnBatched(b);
    // Queuing alone leaves the object active; it goes back on a later frame.
    EXPECT_TRUE(bodies.front()->activeSelf());

    // 100 bodies at 40 a frame need three frames, the last for 20; the fourth finds nothing to do.
    for (int expected : {40, 80, 100, 100}) {
        StepFrames(1);
        EXPECT_EQ(CountIdle(bodies), expected);
    }
    // In queue order: the first forty went first, so the pool hands them out last.
    EXPECT_EQ(ObjectPool::PoolOfTemplate(t)->idleCount(), 100u);
    EXPECT_EQ(ObjectPool::Spawn(t), bodies[99]);
}

TEST_F(BatchedPoolTest, FirstUseWaitsOneFrameAndDestroyedEntriesStillCount) {
    auto t = GameObject::CreateTemplate("Effect");
    auto effects = Spawned(t, 45);
    for (const auto& e : effects)
        BatchedPoolExtensions::DespawnBatched(e, true);
    // With the flag set the object is switched off at once, ahead of its return to the pool.
    EXPECT_FALSE(effects.front()->activeSelf());
    platform::DestroyImmediate(effects[0]);

    StepFrames(1);
    EXPECT_EQ(BatchedPoolExtensions::QueuedCount(), 45u);
    StepFrames(1);
    EXPECT_EQ(BatchedPoolExtensions::QueuedCount(), 5u);
    // The destroyed effect used one of the 40 places: 45 - 40 leaves 5 queued, but 39 objects came
    // back.
    EXPECT_EQ(ObjectPool::PoolOfTemplate(t)->idleCount(), 39u);
}

TEST_F(BatchedPoolTest, DisablingFlushesAndStopsUntilTheNextUse) {
    auto t = GameObject::CreateTemplate("Gib");
    auto gibs = Spawned(t, 60);
    for (const auto& g : gibs)
        BatchedPoolExtensions::DespawnBatched(g);
    BatchedPoolExtensions::SpawnTimed(t, 0, 10.0f);

    BatchedPoolExtensions::Enabled = false;
    StepFrames(1);
    // All 60 return in one frame, so the flush ignores the limit of 40.
    EXPECT_EQ(CountIdle(gibs), 60);
    EXPECT_FALSE(BatchedPoolExtensions::IsRunning());
    EXPECT_EQ(BatchedPoolExtensions::CounterOf(t).Count, 0);

    BatchedPoolExtensions::Enabled = true;
    BatchedPoolExtensions::DespawnBatched(ObjectPool::Spawn(t));
    // Running again right after the call, with no frame stepped in between.
    EXPECT_TRUE(BatchedPoolExtensions::IsRunning());
    BatchedPoolExtensions::CleanUp();
    EXPECT_EQ(BatchedPoolExtensions::QueuedCount(), 0u);
    EXPECT_FALSE(BatchedPoolExtensions::IsRunning());
}

TEST_F(BatchedPoolTest, TimedSpawnsPassBatchAmountPlusOnePerWindow) {
    struct Case {
        const char* name;
        int batchAmount;
        float window;
        int passing;
    };
    for (const Case c : {Case{"Blood", 3, 1.0f, 4}, Case{"Sparks", 20, 0.1f, 21}}) {
        platform::Engine::Reset();
        StepSeconds(2.0); // past the first window
        auto t = GameObject::CreateTemplate(c.name);
        int passed = 0;
        // Three attempts more than may pass: with a batch amount of 3, 4 of 7 succeed.
        for (int i = 0; i < c.passing + 3; ++i) {
            passed += BatchedPoolExtensions::SpawnTimed(t, c.batchAmount, c.window) ? 1 : 0;
        }
        EXPECT_EQ(passed, c.passing) << c.name;

        // Still inside the window: refused.
        StepSeconds(c.window * 0.5);
        EXPECT_FALSE(BatchedPoolExtensions::SpawnTimed(t, c.batchAmount, c.window)) << c.name;
        // Past it: a new window opens.
        StepSeconds(c.window);
        EXPECT_TRUE(BatchedPoolExtensions::SpawnTimed(t, c.batchAmount, c.window)) << c.name;
        // The count starts over with the new window, so this spawn is its first.
        EXPECT_EQ(BatchedPoolExtensions::CounterOf(t).Count, 1) << c.name;
    }
    EXPECT_FALSE(BatchedPoolExtensions::SpawnTimed(Ref<GameObject>()));
}

} // namespace
} // namespace rr::framework
