#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RootList.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// Engine-internal state of the world: object slots, scenes, the lifecycle, frame lists, routines
// and deferred destruction. Only the engine's own sources include this header.
class World {
public:
    struct SceneData {
        std::int32_t handle = 0;
        std::string name;
        int buildIndex = -1;
        bool keepAcrossLoads = false;
        bool unloadPending = false;
        RootList roots;
    };

    static World& Get();

    // Slots and identity.
    static void Register(Object& object);
    static void Retire(Object& object);

    // Objects.
    GameObject& NewObject(std::string name, std::int32_t sceneHandle);
    void AttachComponent(GameObject& owner, std::unique_ptr<Component> component);

    // Lifecycle.
    void Wake(GameObject& root);
    void WakeComponent(Component& c);
    void UpdateActiveState(GameObject& root);
    void SetComponentEnabled(Component& c, bool enabled);
    // A component of a type that does not declare its hooks reached an empty base hook: it leaves
    // that hook's list.
    void NoteHookless(Component& c, std::uint8_t bit);
    void SuspendWaking() { ++suspendDepth_; }
    void ResumeWaking();
    bool wakingSuspended() const { return suspendDepth_ > 0; }

    // Destruction.
    // Teardown with hooks (OnDisable, OnDestroy) unless `runHooks` is false (the leftovers of a
    // teardown that reached the cascade limit).
    void DestroyObjectNow(GameObject& object, bool runHooks = true);
    void DestroyComponentNow(Component& c);
    void ScheduleDestroy(Object& object, float delay);
    // Releases the memory of torn-down objects and components; only when nothing is dispatching.
    void FlushGraveyard();
    std::size_t DestroyedAwaitingRelease() const;
    // Logs that cascading work of `what` reached kCascadeRoundLimit; `rest` says what happens to
    // what is left.
    static void NoteCascadeLimit(std::string_view what, std::string_view rest);
    void EnterDispatch() { ++dispatchDepth_; }
    void LeaveDispatch();

    // Hierarchy.
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    void DetachFromOwner(GameObject& object);
    void AttachToScene(GameObject& object, std::int32_t sceneHandle);
    void MoveToScene(GameObject& root, std::int32_t sceneHandle);

    // Deep copy (see Instantiate); null when the original is unusable.
    GameObject* Copy(GameObject& original, Transform* parent, bool worldPositionStays,
                     const Vector3* position, const Quaternion* rotation);

    // Scenes.
    SceneData* FindScene(std::int32_t handle);
    SceneData& NewScene(std::string name, int buildIndex, bool keepAcrossLoads);
    void RemoveScene(std::int32_t handle);
    std::vector<std::unique_ptr<SceneData>>& scenes() { return scenes_; }
    std::int32_t activeScene = 0;
    std::int32_t ddolScene = 0;
    RootList templateRoots;
    // Names and build indices of scenes already unloaded, so their handles still read them.
    struct FormerScene {
        std::int32_t handle;
        std::string name;
        int buildIndex;
    };
    std::vector<FormerScene> formerScenes;

    // Frame.
    void RunFrame(double dt);
    void Reset();
    std::int64_t fixedStepIndex() const { return fixedStepIndex_; }

    // Routines.
    RoutineHandle StartRoutine(Component& owner, RoutineStep step);
    void StopRoutine(Component& owner, RoutineHandle handle);
    void StopRoutinesOf(Component& owner);

    // Deferred scene work run at the end of the frame (SceneManager's queue).
    std::vector<std::function<void()>> endOfFrameSceneWork;

    bool inFrame = false;

private:
    struct Routine {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        RoutineStep step;
        RoutineYield::Kind wait = RoutineYield::Kind::NextFrame;
        std::int64_t notBeforeFrame = 0;
        std::int64_t notBeforeFixedStep = 0;
        double resumeAt = 0.0;
        bool dead = false;
    };
    struct Delayed {
        Ref<Object> target;
        double at = 0.0;
    };

    GameObject& CopyTree(GameObject& original, Transform* parent, void* plan);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void DisableComponentsOf(GameObject& go);
    void Deactivate(std::vector<GameObject*>& objects);
    void TearDown(std::vector<GameObject*>& objects);
    void TearDownComponent(Component& c);
    void StepRoutine(std::size_t index);
    void KillRoutine(Routine& r);
    void AddToFrameList(Component& c);
    void RemoveFromFrameList(Component& c);
    // The frame lists' copy of "live and started" for `c`; call whenever either changes.
    void SyncReady(Component& c);
    void SetLive(Component& c, bool live) {
        c.live_ = live;
        SyncReady(c);
    }
    void QueueStart(Component& c);
    void UnqueueStart(Component& c);
    void QueueWake(GameObject& go);
    void RunStarts();
    void RunComponentHook(int list);
    template <int List>
    void RunFrameList();
    void RunRoutines(RoutineYield::Kind kind);
    void Resume(std::size_t index, RoutineYield y);
    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    void CompactLists();
    std::vector<GameObject*>& Scratch();
    void ReleaseScratch();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::int32_t nextSceneHandle_ = 1;

    // One list per per-frame hook (FixedUpdate, Update, LateUpdate), holding only the components
    // whose type has it, in order of first enabling, with "live and started" inline so a walk
    // touches only the components it runs. Removals leave holes closed at the end of the frame.
    struct FrameEntry {
        Component* component = nullptr;
        bool ready = false;
    };
    std::vector<FrameEntry> frameLists_[Component::kFrameHookCount];
    std::size_t frameListHoles_[Component::kFrameHookCount] = {};
    // Components waiting for Start, in order; each knows its index. A start pass runs rounds over
    // it and then drops what it ran.
    std::vector<Component*> startQueue_;
    bool runningStarts_ = false;

    std::vector<Routine> routines_;
    std::size_t deadRoutines_ = 0;
    std::uint64_t nextRoutineId_ = 1;

    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Object>> destroyBatch_;
    std::vector<Delayed> delayed_;

    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<Ref<GameObject>> objectsWithDeadComponents_;
    std::vector<std::unique_ptr<GameObject>> deadObjectsSwap_;
    std::vector<std::unique_ptr<Component>> deadComponentsSwap_;

    std::vector<Ref<GameObject>> pendingWake_;
    int suspendDepth_ = 0;
    int dispatchDepth_ = 0;

    std::deque<std::vector<GameObject*>> scratch_;
    std::size_t scratchDepth_ = 0;

    std::int64_t fixedStepIndex_ = 0;
    bool inEndOfFramePass_ = false;

    friend class Engine;
};

// Access to engine-private members of objects for the engine's own sources.
class ObjectAccess {
public:
    static std::uint32_t slot(const Object& o) { return o.slot_; }
    static std::uint32_t generation(const Object& o) { return o.generation_; }
    static void SetSlot(Object& o, std::uint32_t slot, std::uint32_t gen) {
        o.slot_ = slot;
        o.generation_ = gen;
    }
    static void SetInstanceId(Object& o, std::int64_t id) { o.instanceId_ = id; }
    static void SetRawName(Object& o, std::string name) { o.name_ = std::move(name); }
    static void SetEnabledFlag(Component& c, bool enabled) { c.enabled_ = enabled; }
    static void Attach(GameObject& go, std::unique_ptr<Component> c) { go.Attach(std::move(c)); }
};

} // namespace rr::platform
