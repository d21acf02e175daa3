/*
 * Limits how fast a template is spawned and spreads despawning over several frames. SpawnTimed and
 * DespawnBatched both call Start, which registers Step as an update hook; Step drains the queue in
 * batches until it finds Enabled false or CleanUp stops it. The queue, the counters and the hook
 * id share one Batcher, reached through State(), which an engine reset empties.
 */
#include "framework/pools/BatchedPoolExtensions.h"

#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/ExceptionGuard.h"

#include <unordered_map>
#include <vector>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::Ref;

// A first-in first-out ring that keeps its storage, so steady queueing does not allocate.
class DespawnQueue {
public:
    void Push(const Ref<GameObject>& item) {
        if (count_ == items_.size()) Grow();
        // The slot after the youngest item, wrapping: with 64 slots, head_ 62 and count_ 3 it is
        // (62 + 3) % 64 = 1.
        items_[(head_ + count_) % items_.size()] = item;
        ++count_;
    }
    // The queue must not be empty: there would be no valid slot to read and count_ would wrap
    // below zero. Callers test empty() first.
    Ref<GameObject> Pop() {
        Ref<GameObject> item = items_[head_];
        items_[head_].Reset();
        head_ = (head_ + 1) % items_.size();
        --count_;
        return item;
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void Clear() {
        while (!empty())
            Pop();
    }

private:
    void Grow() {
        // Items are copied out in queue order and head_ restarts at 0. Resizing in place would
        // break a wrapped queue, because the modulus changes.
        std::vector<Ref<GameObject>> grown(items_.empty() ? 64 : items_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i)
            grown[i] = items_[(head_ + i) % items_.size()];
        items_.swap(grown);
        head_ = 0;
    }

    std::vector<Ref<GameObject>> items_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

struct Batcher {
    DespawnQueue items;
    std::unordered_map<Ref<GameObject>, TimedCounter> timedSpawnAssets;
    platform::HookId hook = 0;
    bool running = false;
    bool firstStep = true;
};

// Declared ahead because Stop needs State, while the reset hook inside State calls Stop.
Batcher& State();

void DespawnOne(const Ref<GameObject>& object) {
    // One object that fails to go back must not hold up the rest of the batch.
    platform::Guarded("BatchedPoolExtensions", [&] { ObjectPoolExtension::Despawn(object); });
}

void Stop() {
    auto& state = State();
    // A hook id of 0 means none is registered, so stopping twice does no harm. The queue and the
    // counters are left alone.
    if (state.hook != 0) platform::Engine::RemoveFrameHook(state.hook);
    state.hook = 0;
    state.running = false;
}

void Flush() {
    auto& state = State();
    // The queue is drained before Stop, so a DespawnBatched made during a despawn finds the
    // batcher running, adds no second hook, and has its object taken by this same loop.
    while (!state.items.empty())
        DespawnOne(state.items.Pop());
    Stop();
    state.timedSpawnAssets.clear();
}

void Step() {
    auto& state = State();
    // The first step after Start despawns no batch. With 100 objects queued, the following steps
    // take 40, 40 and 20.
    if (state.firstStep) {
        state.firstStep = false;
    } else {
        // Objects destroyed while queued are skipped but still count towards the batch.
        for (std::int32_t i = 0; i < BatchedPoolExtensions::BatchSize && !state.items.empty(); ++i) {
            DespawnOne(state.items.Pop());
        }
    }
    // Tested on the first step too, so switching Enabled off empties the whole queue at the next
    // step, whatever its length.
    if (!BatchedPoolExtensions::Enabled) Flush();
}

void Start() {
    auto& state = State();
    if (state.running) return;
    state.running = true;
    state.firstStep = true;
    state.hook = platform::Engine::AddFrameHook(platform::FramePhase::Update, 0, [] { Step(); });
}

Batcher& State() {
    static Batcher batcher;
    // Registered once, on the first use of State(). A reset drops the queued objects without
    // despawning them.
    static const platform::HookId resetHook = platform::Engine::AddResetHook([] {
        Stop();
        State().items.Clear();
        State().timedSpawnAssets.clear();
        BatchedPoolExtensions::Enabled = true;
    });
    (void)resetHook;
    return batcher;
}

} // namespace

bool BatchedPoolExtensions::Enabled = true;

Ref<GameObject> BatchedPoolExtensions::SpawnTimed(const Ref<GameObject>& asset, std::int32_t batchAmount,
                                                  float time) {
    return SpawnTimed(asset, platform::Vector3::zero(), platform::Quaternion::identity(), nullptr, false,
                      batchAmount, time);
}

Ref<GameObject> BatchedPoolExtensions::SpawnTimed(const Ref<GameObject>& asset,
                                                  const platform::Vector3& position,
                                                  const platform::Quaternion& rotation,
                                                  platform::Transform* parent, bool worldPositionStays,
                                                  std::int32_t batchAmount, float time) {
    Start();
    if (!asset) return {};
    auto& counters = State().timedSpawnAssets;
    TimedCounter& counter = counters[asset];
    const auto now = static_cast<float>(platform::Application::realtimeSinceStartup());
    // A window opens with the first call after the old one has run out, not at fixed intervals.
    // With time 0.1 and a window opened at 5.0, a call at 5.05 shares its count and one at 5.2
    // starts afresh.
    if (now > counter.Time + time) {
        counter.Time = now;
        counter.Count = 0;
    }
    // With batchAmount 20, counts 0 to 20 pass, which is 21 copies; the next call is refused.
    if (counter.Count > batchAmount) return {};
    // Counted before spawning, so a spawn that comes back empty uses up a place as well.
    ++counter.Count;
    return ObjectPoolExtension::Spawn(asset, position, rotation, parent, worldPositionStays);
}

void BatchedPoolExtensions::DespawnBatched(const Ref<GameObject>& object, bool disableImmediately) {
    Start();
    GameObject* go = object.get();
    if (!go) return;
    if (disableImmediately) go->SetActive(false);
    State().items.Push(object);
}

void BatchedPoolExtensions::CleanUp() {
    Flush();
}

std::size_t BatchedPoolExtensions::QueuedCount() {
    return State().items.size();
}

bool BatchedPoolExtensions::IsRunning() {
    return State().running;
}

TimedCounter BatchedPoolExtensions::CounterOf(const Ref<GameObject>& asset) {
    auto& counters = State().timedSpawnAssets;
    // Looked up with find, since operator[] would add a counter for a template that was merely
    // asked about.
    auto found = counters.find(asset);
    return found == counters.end() ? TimedCounter{} : found->second;
}

} // namespace rr::framework
