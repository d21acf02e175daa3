// The frame, the frame lists, engine routines and frame hooks.
#include "platform/core/Engine.h"
#include "platform/core/ExceptionGuard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <algorithm>
#include <fmt/format.h>

namespace rr::platform {

namespace {

struct Hook {
    HookId id = 0;
    FramePhase phase = FramePhase::Update;
    int order = 0;
    std::function<void()> fn;
    // Set on removal. The entry stays in its list, skipped, until CompactHooks can erase it.
    bool dead = false;
};

// Must equal the number of FramePhase enumerators, since a phase's value is used directly as the
// index into the table.
constexpr int kPhaseCount = 6;

struct HookTable {
    std::vector<std::shared_ptr<Hook>> phases[kPhaseCount];
    std::vector<std::pair<HookId, std::shared_ptr<std::function<void()>>>> resets;
    // Hooks added while a phase runs wait here, so the running walk never sees its list shift.
    std::vector<std::shared_ptr<Hook>> pending;
    HookId nextId = 1;
    // Depth of RunHooks calls in progress. While it is above zero the phase lists must not change.
    int running = 0;
    bool dirty = false;
};

// A function-local static is built on first use, so hooks can be registered from static
// initialisers of other source files, whatever order those run in.
HookTable& Hooks() {
    static HookTable table;
    return table;
}

std::shared_ptr<FrameClock>& ClockSlot() {
    static std::shared_ptr<FrameClock> clock = std::make_shared<VirtualClock>();
    return clock;
}

void InsertHook(HookTable& t, std::shared_ptr<Hook> h) {
    auto& list = t.phases[static_cast<int>(h->phase)];
    // upper_bound lands after entries of equal order, which keeps ties in registration order.
    // Adding order 10 to 0, 10, 20 gives 0, 10, new 10, 20.
    auto at = std::upper_bound(list.begin(), list.end(), h->order,
                               [](int o, const std::shared_ptr<Hook>& e) { return o < e->order; });
    list.insert(at, std::move(h));
}

// Folds in hooks added and drops hooks removed while phases were running.
void CompactHooks() {
    HookTable& t = Hooks();
    if (t.running > 0) return;
    for (auto& h : t.pending)
        if (!h->dead) InsertHook(t, std::move(h));
    t.pending.clear();
    if (!t.dirty) return;
    for (auto& list : t.phases)
        std::erase_if(list, [](const std::shared_ptr<Hook>& h) { return h->dead; });
    t.dirty = false;
}

} // namespace

// ---- frame lists ----------------------------------------------------------------------------

void World::AddToFrameList(Component& c) {
    // Calling this again for a listed component keeps its existing places and only refreshes the
    // ready flag.
    for (int k = 0; k < Component::kFrameHookCount; ++k) {
        std::int32_t& index = c.frameIndex_[k];
        if (index == Component::kNotListed) {
            if (!(c.hooks_ & Component::FrameHookBit(k))) continue;
            index = static_cast<std::int32_t>(frameLists_[k].size());
            frameLists_[k].push_back({&c, false});
        }
    }
    SyncReady(c);
}

void World::RemoveFromFrameList(Component& c) {
    // Entries are blanked, not erased: erasing would shift the others, making their stored
    // frameIndex_ wrong and upsetting a walk in progress. CompactLists closes the holes later.
    for (int k = 0; k < Component::kFrameHookCount; ++k) {
        std::int32_t& index = c.frameIndex_[k];
        if (index < 0) continue;
        frameLists_[k][static_cast<std::size_t>(index)] = {};
        index = Component::kNotListed;
        ++frameListHoles_[k];
    }
}

void World::SyncReady(Component& c) {
    // The three conditions are folded into one flag beside the pointer, so the frame walk can skip
    // an entry without loading the component. Code that changes one of them has to call this
    // again.
    const bool ready = c.live_ && c.started_ && !c.destroyed_;
    for (int k = 0; k < Component::kFrameHookCount; ++k) {
        if (c.frameIndex_[k] >= 0) frameLists_[k][static_cast<std::size_t>(c.frameIndex_[k])].ready = ready;
    }
}

void World::NoteHookless(Component& c, std::uint8_t bit) {
    // Clearing the bit also stops AddToFrameList from listing the component for this hook again.
    // Bit 2, for instance, matches list 1, the Update list.
    c.hooks_ &= static_cast<std::uint8_t>(~bit);
    for (int k = 0; k < Component::kFrameHookCount; ++k) {
        std::int32_t& index = c.frameIndex_[k];
        if (Component::FrameHookBit(k) != bit || index < 0) continue;
        frameLists_[k][static_cast<std::size_t>(index)] = {};
        index = Component::kNotListed;
        ++frameListHoles_[k];
    }
}

void World::QueueStart(Component& c) {
    c.startQueued_ = true;
    // The stored position lets UnqueueStart clear the slot without a search. Nothing here checks
    // for a second queueing, so the caller must not queue a component twice.
    c.startIndex_ = static_cast<std::int32_t>(startQueue_.size());
    startQueue_.push_back(&c);
}

void World::UnqueueStart(Component& c) {
    if (!c.startQueued_) return;
    startQueue_[static_cast<std::size_t>(c.startIndex_)] = nullptr;
    c.startQueued_ = false;
    c.startIndex_ = -1;
    // Outside a start pass, the emptied tail goes at once (objects made and destroyed in a row).
    if (runningStarts_) return;
    // Only empty slots at the end are popped, so the startIndex_ of the components still queued
    // stays right.
    while (!startQueue_.empty() && !startQueue_.back())
        startQueue_.pop_back();
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    runningStarts_ = true;
    // Components queued by a Start run in the same call, a bounded number of rounds deep.
    std::size_t begin = 0;
    // Each round covers the slots present when it began. If the only queued component adds another
    // in its Start, round 0 runs slot 0 and round 1 runs slot 1.
    for (int round = 0; begin < startQueue_.size(); ++round) {
        if (round == kCascadeRoundLimit) {
            NoteCascadeLimit("Start", "the components left start in the next start pass");
            break;
        }
        const std::size_t end = startQueue_.size();
        for (std::size_t i = begin; i < end; ++i) {
            // The queue is read by index each time, because a Start may append to it and move its
            // storage.
            Component* c = startQueue_[i];
            if (!c) continue;
            // The slot is cleared before the call, so a component destroyed or disabled by its own
            // Start is no longer in the queue and UnqueueStart has nothing to do.
            startQueue_[i] = nullptr;
            c->startQueued_ = false;
            c->startIndex_ = -1;
            // A component that is not live at this moment leaves the queue without being started.
            if (c->destroyed_ || c->started_ || !c->live_) continue;
            // Set before the call, so a Start that throws is not run again and the component still
            // takes part in the frame lists.
            c->started_ = true;
            SyncReady(*c);
            Guarded(*c, [&] { c->Start(); });
        }
        begin = end;
    }
    runningStarts_ = false;
    // What the limit left keeps its order and moves to the front.
    if (begin >= startQueue_.size()) {
        startQueue_.clear();
        return;
    }
    // The processed part goes first, then slots emptied meanwhile. Both shift the rest, hence the
    // renumbering of startIndex_.
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(begin));
    std::erase(startQueue_, nullptr);
    for (std::size_t i = 0; i < startQueue_.size(); ++i)
        startQueue_[i]->startIndex_ = static_cast<std::int32_t>(i);
}

template <int List>
void World::RunFrameList() {
    auto& entries = frameLists_[List];
    // The length is fixed here, so a component listed during the walk waits for the next one.
    // Entries are reached by index because such an addition can move the storage.
    const std::size_t n = entries.size();
    // The components sit wherever they were allocated: ask for one far enough ahead that it has
    // arrived from memory by the time its turn comes, even in lists far larger than the caches.
    constexpr std::size_t kAhead = 24;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(entries[i + kAhead].component);
        // Read at the component's turn, so one disabled or destroyed by an earlier hook in this
        // same walk is skipped.
        if (!entries[i].ready) continue;
        Component* c = entries[i].component;
        Guarded(*c, [c] {
            if constexpr (List == Component::kFixedUpdateList)
                c->FixedUpdate();
            else if constexpr (List == Component::kUpdateList)
                c->Update();
            else
                c->LateUpdate();
        });
    }
}

void World::RunComponentHook(int list) {
    switch (list) {
    case Component::kFixedUpdateList:
        RunFrameList<Component::kFixedUpdateList>();
        break;
    case Component::kUpdateList:
        RunFrameList<Component::kUpdateList>();
        break;
    default:
        RunFrameList<Component::kLateUpdateList>();
        break;
    }
}

// Closes the holes in place and keeps the order: A, hole, C becomes A, C, and C's index goes from
// 2 to 1. It may run only when no walk is active, because walks and StepRoutine hold positions in
// these vectors.
void World::CompactLists() {
    for (int k = 0; k < Component::kFrameHookCount; ++k) {
        if (frameListHoles_[k] == 0) continue;
        auto& entries = frameLists_[k];
        std::size_t out = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].component) continue;
            entries[i].component->frameIndex_[k] = static_cast<std::int32_t>(out);
            entries[out++] = entries[i];
        }
        entries.resize(out);
        frameListHoles_[k] = 0;
    }
    if (deadRoutines_ > 0) {
        std::erase_if(routines_, [](const Routine& r) { return r.dead; });
        deadRoutines_ = 0;
    }
}

// ---- routines -------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, RoutineStep step) {
    GameObject& go = *owner.gameObject_;
    if (!step) return {};
    if (owner.destroyed_ || go.destroyed_ || go.isTemplate() || !go.activeInHierarchy_) {
        Log::Error(fmt::format("StartRoutine: '{}' ({}) is not active; the routine was not started",
                               go.name(), owner.TypeName()));
        return {};
    }
    // The first step may destroy its own component. Marking the call as dispatch keeps that memory
    // in place until the step has returned.
    EnterDispatch();
    Routine r;
    r.id = nextRoutineId_++;
    r.owner = &owner;
    r.step = std::move(step);
    const std::uint64_t id = r.id;
    routines_.push_back(std::move(r));
    ++owner.routineCount_;
    StepRoutine(routines_.size() - 1);
    LeaveDispatch();
    // The handle is returned even if the first step already ended the routine; stopping it then
    // matches nothing, since a dead entry has no owner.
    return RoutineHandle(id);
}

void World::KillRoutine(Routine& r) {
    if (r.dead) return;
    // The early return above keeps the owner's count from dropping twice. The entry stays until
    // CompactLists, but the step and whatever it captured are released at once.
    r.dead = true;
    if (r.owner) --r.owner->routineCount_;
    r.owner = nullptr;
    r.step = nullptr;
    ++deadRoutines_;
}

void World::StopRoutine(Component& owner, RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : routines_) {
        // The owner must match too, so a component cannot stop another's routine through its
        // handle.
        if (r.id == handle.id() && r.owner == &owner) {
            KillRoutine(r);
            return;
        }
    }
}

void World::StopRoutinesOf(Component& owner) {
    for (auto& r : routines_) {
        if (!r.dead && r.owner == &owner) KillRoutine(r);
        // The count allows an early exit once the owner's last routine is dead.
        if (owner.routineCount_ == 0) return;
    }
}

void World::StepRoutine(std::size_t index) {
    // The step is moved to a local for the call. It may stop its own routine, which clears the
    // stored function, or start another, which can move the whole vector. For the same reason the
    // entry is looked up again afterwards.
    RoutineStep fn = std::move(routines_[index].step);
    Component* owner = routines_[index].owner;
    RoutineYield y = RoutineYield::Done();
    const bool ok = Guarded(*owner, [&] { y = fn(); });
    Routine& r = routines_[index];
    // The routine was stopped during its own step, so what it yielded no longer matters.
    if (r.dead) return;
    if (!ok || y.kind == RoutineYield::Kind::Done) {
        KillRoutine(r);
        return;
    }
    r.step = std::move(fn);
    r.wait = y.kind;
    const std::int64_t frame = Time::frameCount();
    switch (y.kind) {
    case RoutineYield::Kind::EndOfFrame:
        // Yielded during Update of frame 10, it resumes at the end of frame 10. Yielded in the
        // end-of-frame pass or outside a frame, it waits for frame 11, which keeps a routine that
        // yields EndOfFrame repeatedly to one step per frame.
        r.notBeforeFrame = (inFrame && !inEndOfFramePass_) ? frame : frame + 1;
        break;
    case RoutineYield::Kind::FixedUpdate:
        // Yielded in fixed step 5, it is due from step 6, even when both steps fall in the same
        // frame.
        r.notBeforeFixedStep = fixedStepIndex_ + 1;
        break;
    case RoutineYield::Kind::Seconds:
        r.notBeforeFrame = frame + 1;
        // A wait of 0.5 begun at time 2.0 ends in the first frame whose scaled time reaches 2.5.
        // The frame bound makes even a zero wait last until the next frame.
        r.resumeAt = Time::time() + static_cast<double>(y.seconds);
        break;
    default:
        r.notBeforeFrame = frame + 1;
        break;
    }
}

void World::RunRoutines(RoutineYield::Kind kind) {
    // Routines started during this pass have already run their first step inside StartRoutine, so
    // they are left out.
    const std::size_t n = routines_.size();
    const std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < n; ++i) {
        const Routine& r = routines_[i];
        if (r.dead) continue;
        bool due = false;
        switch (kind) {
        case RoutineYield::Kind::NextFrame:
            // Timed waits have no pass of their own: they are tested here, along with the
            // next-frame ones.
            due = (r.wait == RoutineYield::Kind::NextFrame && frame >= r.notBeforeFrame) ||
                  (r.wait == RoutineYield::Kind::Seconds && frame >= r.notBeforeFrame &&
                   Time::time() >= r.resumeAt);
            break;
        case RoutineYield::Kind::EndOfFrame:
            due = r.wait == RoutineYield::Kind::EndOfFrame && frame >= r.notBeforeFrame;
            break;
        case RoutineYield::Kind::FixedUpdate:
            due = r.wait == RoutineYield::Kind::FixedUpdate && fixedStepIndex_ >= r.notBeforeFixedStep;
            break;
        default:
            break;
        }
        if (due) StepRoutine(i);
    }
}

// ---- hooks ----------------------------------------------------------------------------------

void World::RunHooks(FramePhase phase) {
    HookTable& t = Hooks();
    auto& list = t.phases[static_cast<int>(phase)];
    // A counter, not a flag, so a nested call cannot compact lists that an outer call is still
    // walking.
    ++t.running;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // No copy of the handle: while a phase runs, hooks are only marked dead and the list is not
        // touched, so the entry outlives its call.
        const Hook* h = list[i].get();
        if (h->dead) continue;
        Guarded("frame hook", [&] { h->fn(); });
    }
    --t.running;
    CompactHooks();
}

HookId Engine::AddFrameHook(FramePhase phase, int order, std::function<void()> fn) {
    HookTable& t = Hooks();
    auto h = std::make_shared<Hook>();
    // Frame and reset hooks draw from one counter that starts at 1, so no two share an id and 0 is
    // never issued.
    h->id = t.nextId++;
    h->phase = phase;
    h->order = order;
    h->fn = std::move(fn);
    const HookId id = h->id;
    if (t.running > 0) {
        t.pending.push_back(std::move(h));
    } else {
        InsertHook(t, std::move(h));
    }
    return id;
}

void Engine::RemoveFrameHook(HookId id) {
    HookTable& t = Hooks();
    // Only marked here: the hook may be the one running; compaction frees it afterwards.
    auto mark = [&](std::vector<std::shared_ptr<Hook>>& list) {
        for (auto& h : list) {
            if (h->id == id && !h->dead) {
                h->dead = true;
                t.dirty = true;
            }
        }
    };
    for (auto& list : t.phases)
        mark(list);
    mark(t.pending);
    // Takes effect at once when no phase is running; otherwise it returns early and the outermost
    // RunHooks compacts when it ends.
    CompactHooks();
}

HookId Engine::AddResetHook(std::function<void()> fn) {
    HookTable& t = Hooks();
    const HookId id = t.nextId++;
    t.resets.emplace_back(id, std::make_shared<std::function<void()>>(std::move(fn)));
    return id;
}

void Engine::RemoveResetHook(HookId id) {
    std::erase_if(Hooks().resets, [&](const auto& e) { return e.first == id; });
}

void Engine::SetClock(std::shared_ptr<FrameClock> clock) {
    // A null clock restores the default one, so the slot is never empty and clock() can
    // dereference it.
    ClockSlot() = clock ? std::move(clock) : std::make_shared<VirtualClock>();
}

FrameClock& Engine::clock() {
    return *ClockSlot();
}

// Shares ownership, so a caller can hold the current clock and put it back after SetClock has
// replaced it.
std::shared_ptr<FrameClock> Engine::sharedClock() {
    return ClockSlot();
}

bool Engine::inFrame() {
    return World::Get().inFrame;
}

void Engine::CollectDestroyed() {
    World::Get().FlushGraveyard();
}

std::size_t Engine::DestroyedAwaitingRelease() {
    return World::Get().DestroyedAwaitingRelease();
}

// ---- the frame ------------------------------------------------------------------------------

void World::RunFrame(double dt) {
    if (inFrame) {
        Log::Error("Engine::Frame called from inside a frame; ignored");
        return;
    }
    // Written as a negation so that NaN, which fails every comparison, becomes zero along with
    // negative values.
    if (!(dt >= 0.0)) dt = 0.0;
    inFrame = true;
    ++dispatchDepth_;
    Time::Clock& clock = Time::State();
    clock.unscaledDeltaTime = static_cast<float>(dt);
    clock.unscaledTime += dt;
    // The limit applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 s hitch
    // advances scaled time by 0.2. The unscaled time above still takes the full 0.5.
    const float frameDelta = std::min(static_cast<float>(dt), clock.maximumDeltaTime) * clock.timeScale;
    clock.deltaTime = frameDelta;
    clock.time += frameDelta;
    ++clock.frameCount;

    // Runs ahead of the fixed steps so that new components have started before their first
    // FixedUpdate.
    RunStarts();
    const double fixedDelta = clock.fixedDeltaTime;
    // Steps until fixed time catches up; with 0.05 s to cover and steps of 0.02, two run and 0.01
    // carries over. The small tolerance keeps rounding from delaying a step that is due, and the
    // first test avoids an endless loop on a zero step.
    while (fixedDelta > 0.0 && clock.time - clock.fixedTime >= fixedDelta - 1e-6) {
        clock.fixedTime += fixedDelta;
        ++fixedStepIndex_;
        clock.inFixedTimeStep = true;
        // Code inside the step reads the fixed step as its delta time; the frame's own value
        // returns afterwards for Update.
        clock.deltaTime = clock.fixedDeltaTime;
        RunComponentHook(Component::kFixedUpdateList);
        RunRoutines(RoutineYield::Kind::FixedUpdate);
        RunHooks(FramePhase::FixedUpdate);
        RunHooks(FramePhase::Physics);
        clock.inFixedTimeStep = false;
        clock.deltaTime = frameDelta;
        // Components made during this step start before the next one.
        RunStarts();
    }

    RunHooks(FramePhase::Input);
    RunStarts();
    RunComponentHook(Component::kUpdateList);
    RunRoutines(RoutineYield::Kind::NextFrame);
    RunHooks(FramePhase::Update);
    RunComponentHook(Component::kLateUpdateList);
    RunHooks(FramePhase::LateUpdate);

    // Tells StepRoutine that this frame's end-of-frame pass is already under way.
    inEndOfFramePass_ = true;
    RunRoutines(RoutineYield::Kind::EndOfFrame);
    inEndOfFramePass_ = false;
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
    for (int round = 0; !endOfFrameSceneWork.empty(); ++round) {
        if (round == kCascadeRoundLimit) {
            NoteCascadeLimit("scene loading and unloading", "the rest runs at the end of the next frame");
            break;
        }
        std::vector<std::function<void()>> work;
        // The list is swapped out because work may queue more while it runs; the additions land in
        // the emptied member and form the next round.
        work.swap(endOfFrameSceneWork);
        for (auto& w : work)
            Guarded("scene manager", w);
        ProcessDestroyQueue();
    }
    // All walks of the frame are over, so entries may move again.
    CompactLists();
    CompactHooks();
    // The depth must drop before FlushGraveyard, since memory is not released while engine code is
    // dispatching.
    --dispatchDepth_;
    inFrame = false;
    FlushGraveyard();
}

void Engine::Frame() {
    World::Get().RunFrame(ClockSlot()->NextFrameDelta());
}

void Engine::Frame(double dt) {
    World::Get().RunFrame(dt);
}

// ---- reset ----------------------------------------------------------------------------------

void World::Reset() {
    if (inFrame) {
        Log::Error("Engine::Reset called from inside a frame; ignored");
        return;
    }
    // Holds back the release of memory during the teardown, so the pointers gathered in round stay
    // readable even when one root's hook destroys another root.
    ++dispatchDepth_;
    // A round tears down the roots there at its start; their hooks may make more for the next.
    auto& round = Scratch();
    for (int n = 0;; ++n) {
        round.clear();
        // Scene by scene, each from its last root, then the templates: the order of the teardown.
        for (const auto& scene : scenes_) {
            const auto& roots = scene->roots.Get();
            round.insert(round.end(), roots.rbegin(), roots.rend());
        }
        const auto& templates = templateRoots.Get();
        round.insert(round.end(), templates.rbegin(), templates.rend());
        if (round.empty()) break;
        if (n == kCascadeRoundLimit) {
            NoteCascadeLimit("Reset", "the objects left are destroyed without their hooks");
            break;
        }
        for (GameObject* go : round) {
            // A hook of an earlier root may already have destroyed this one.
            if (!go->destroyed_) DestroyObjectNow(*go);
        }
    }
    ReleaseScratch();
    --dispatchDepth_;
    FlushGraveyard();
    // Anything still alive (created during the teardown above) goes without hooks.
    for (auto& o : objects_) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            Retire(*c);
        }
        o->destroyed_ = true;
        Retire(*o);
    }
    objects_.clear();

    scenes_.clear();
    formerScenes.clear();
    templateRoots.Clear();
    for (int k = 0; k < Component::kFrameHookCount; ++k) {
        frameLists_[k].clear();
        frameListHoles_[k] = 0;
    }
    startQueue_.clear();
    runningStarts_ = false;
    routines_.clear();
    deadRoutines_ = 0;
    destroyQueue_.clear();
    destroyBatch_.clear();
    delayed_.clear();
    pendingWake_.clear();
    suspendDepth_ = 0;
    endOfFrameSceneWork.clear();
    fixedStepIndex_ = 0;
    // The clock state and both built-in scenes are recreated last, so the world is usable as soon
    // as Reset returns.
    Time::State() = Time::Clock{};
    activeScene = NewScene("Untitled", -1, false).handle;
    ddolScene = NewScene("DontDestroyOnLoad", -1, true).handle;
}

namespace detail {
void ResetSceneManagerState();
void ResetResourcesState();
void ResetApplicationState();
} // namespace detail

void Engine::Reset() {
    World& w = World::Get();
    // Checked here as well as in World::Reset; otherwise the scene, resource and application state
    // would be reset while the world stayed as it was.
    if (w.inFrame) {
        Log::Error("Engine::Reset called from inside a frame; ignored");
        return;
    }
    w.Reset();
    detail::ResetSceneManagerState();
    detail::ResetResourcesState();
    detail::ResetApplicationState();
    // A clock installed with SetClock does not survive a reset.
    ClockSlot() = std::make_shared<VirtualClock>();
    // Copies: a hook may register or remove hooks.
    auto resets = Hooks().resets;
    // Runs after the world and the engine's own modules are back to their defaults, so the hooks
    // see a clean state. Each is guarded, so one that throws does not keep the others from
    // running.
    for (auto& [id, fn] : resets)
        Guarded("reset hook", [&] { (*fn)(); });
}

} // namespace rr::platform
