#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>

namespace rr::framework {

// Spawns of one template counted in the current window of real time.
struct TimedCounter {
    // Seconds of real time since start-up when the window opened.
    float Time = 0.0f;
    std::int32_t Count = 0;
};

// A per-template cap on spawns per window of real time, and a queue that despawns at most
// BatchSize objects a frame. The batcher runs in the update phase from its first use.
class BatchedPoolExtensions {
public:
    static constexpr std::int32_t BatchSize = 40;
    // While true the batcher keeps running; a frame that finds it false flushes and stops it.
    static bool Enabled;

    static platform::Ref<platform::GameObject> SpawnTimed(const platform::Ref<platform::GameObject>& asset,
                                                          std::int32_t batchAmount = 20, float time = 0.1f);
    // Refused (empty) once batchAmount + 1 copies of the template were spawned in the current window.
    static platform::Ref<platform::GameObject>
    SpawnTimed(const platform::Ref<platform::GameObject>& asset, const platform::Vector3& position,
               const platform::Quaternion& rotation, platform::Transform* parent, bool worldPositionStays,
               std::int32_t batchAmount = 20, float time = 0.1f);
    static void DespawnBatched(const platform::Ref<platform::GameObject>& object,
                               bool disableImmediately = false);
    // Despawns everything queued now, stops the batcher and forgets every template's counter.
    static void CleanUp();

    static std::size_t QueuedCount();
    static bool IsRunning();
    static TimedCounter CounterOf(const platform::Ref<platform::GameObject>& asset);
};

} // namespace rr::framework
