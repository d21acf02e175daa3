#include "platform/core/World.h"

#include "platform/core/ExceptionGuard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace rr::platform {

namespace {
std::vector<std::uint32_t>& FreeSlots() {
    return detail::gObjectSlots.freeSlots;
}
std::int64_t gNextInstanceId = 1;

// Keeps the graveyard closed while engine code walks objects and calls into components.
class DispatchScope {
public:
    explicit DispatchScope(World& w) : w_(w) { w_.EnterDispatch(); }
    ~DispatchScope() { w_.LeaveDispatch(); }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    World& w_;
};
} // namespace

namespace detail {
void LogComponentException(const Component& component, const char* what) {
    Log::Exception(what, fmt::format("{} ({})", component.gameObject().name(), component.TypeName()));
}
} // namespace detail

World& World::Get() {
    static World* world = [] {
        auto* w = new World();
        w->activeScene = w->NewScene("Untitled", -1, false).handle;
        w->ddolScene = w->NewScene("DontDestroyOnLoad", -1, true).handle;
        return w;
    }();
    return *world;
}

void World::Register(Object& object) {
    auto& slots = detail::gObjectSlots.slots;
    std::uint32_t slot;
    if (!FreeSlots().empty()) {
        slot = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].object = &object;
    ObjectAccess::SetSlot(object, slot, slots[slot].generation);
    ObjectAccess::SetInstanceId(object, gNextInstanceId++);
}

void World::Retire(Object& object) {
    auto& slots = detail::gObjectSlots.slots;
    const std::uint32_t slot = ObjectAccess::slot(object);
    if (slot >= slots.size() || slots[slot].object != &object) return;
    slots[slot].object = nullptr;
    if (++slots[slot].generation == 0) slots[slot].generation = 1;
    FreeSlots().push_back(slot);
}

std::vector<GameObject*>& World::Scratch() {
    if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
    auto& v = scratch_[scratchDepth_++];
    v.clear();
    return v;
}

void World::ReleaseScratch() {
    --scratchDepth_;
}

// Never releases memory: the code that called into the engine may be a method of the object just
// torn down (DestroyImmediate from a component's own method outside a frame), so the release waits
// for the next safe point (the end of the frame, Reset, Engine::CollectDestroyed).
void World::LeaveDispatch() {
    --dispatchDepth_;
}

void World::NoteCascadeLimit(std::string_view what, std::string_view rest) {
    Log::Warning(fmt::format("Engine: {} still had work after {} rounds (kCascadeRoundLimit); {}", what,
                             kCascadeRoundLimit, rest));
}

// ---- objects --------------------------------------------------------------------------------

GameObject& World::NewObject(std::string name, std::int32_t sceneHandle) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& go = *owned;
    go.worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = &go;
    go.transform_ = t.get();
    t->hooks_ = t->EngineHookMask();
    go.components_.push_back(std::move(t));
    AttachToScene(go, sceneHandle);
    go.activeInHierarchy_ = go.activeSelf_;
    return go;
}

void World::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
    if (owner.destroyed_) {
        Log::Error(fmt::format("AddComponent: '{}' has been destroyed", owner.name()));
        return;
    }
    Component& c = *component;
    c.gameObject_ = &owner;
    c.hooks_ = c.EngineHookMask();
    if (c.hooks_ & Component::kHasContactHooks) ++owner.contactComponents_;
    owner.components_.push_back(std::move(component));
    WakeComponent(c);
}

void World::AttachToScene(GameObject& object, std::int32_t sceneHandle) {
    object.sceneHandle_ = sceneHandle;
    if (sceneHandle == GameObject::kTemplateScene) {
        templateRoots.Add(&object);
    } else if (SceneData* s = FindScene(sceneHandle)) {
        s->roots.Add(&object);
    }
}

void World::DetachFromOwner(GameObject& object) {
    Transform& t = *object.transform_;
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        t.parent_ = nullptr;
        return;
    }
    if (object.sceneHandle_ == GameObject::kTemplateScene) {
        templateRoots.Remove(&object);
    } else if (SceneData* s = FindScene(object.sceneHandle_)) {
        s->roots.Remove(&object);
    }
}

void World::MoveToScene(GameObject& root, std::int32_t sceneHandle) {
    if (root.sceneHandle_ == sceneHandle) return;
    DetachFromOwner(root);
    root.transform_->ForEachInHierarchy([&](Transform& t) { t.gameObject_->sceneHandle_ = sceneHandle; });
    AttachToScene(root, sceneHandle);
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    root.transform_->ForEachInHierarchy([&](Transform& t) { out.push_back(t.gameObject_); });
}

// ---- lifecycle ------------------------------------------------------------------------------

void World::Wake(GameObject& root) {
    if (root.destroyed_ || root.isTemplate() || !root.activeInHierarchy_) return;
    if (suspendDepth_ > 0) {
        QueueWake(root);
        return;
    }
    DispatchScope scope(*this);
    auto& list = Scratch();
    root.transform_->ForEachInHierarchy([&](Transform& t) {
        if (t.gameObject_->activeInHierarchy_) list.push_back(t.gameObject_);
    });
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject* go = list[i];
        for (std::size_t k = 0; k < go->components_.size(); ++k)
            WakeComponent(*go->components_[k]);
    }
    ReleaseScratch();
}

void World::WakeComponent(Component& c) {
    GameObject& go = *c.gameObject_;
    if (c.destroyed_ || go.destroyed_ || go.isTemplate() || !go.activeInHierarchy_) return;
    if (c.awoken_ && (c.live_ || !c.enabled_)) return;
    if (suspendDepth_ > 0) {
        QueueWake(go);
        return;
    }
    DispatchScope scope(*this);
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c, [&] { c.Awake(); });
    }
    if (!c.destroyed_ && c.enabled_ && go.activeInHierarchy_ && !c.live_) {
        c.live_ = true;
        AddToFrameList(c);
        Guarded(c, [&] { c.OnEnable(); });
        if (!c.destroyed_ && c.live_ && !c.started_ && !c.startQueued_) QueueStart(c);
    }
}

// An object waits once however many of its components ask while waking is suspended.
void World::QueueWake(GameObject& go) {
    if (go.wakeQueued_) return;
    go.wakeQueued_ = true;
    pendingWake_.emplace_back(&go);
}

void World::ResumeWaking() {
    if (--suspendDepth_ > 0) return;
    for (std::size_t i = 0; i < pendingWake_.size(); ++i) {
        if (GameObject* go = pendingWake_[i].get()) {
            go->wakeQueued_ = false;
            Wake(*go);
        }
    }
    pendingWake_.clear();
}

// Stops the routines of each component of `go` and disables the live ones; indexes, since a
// callback may add components.
void World::DisableComponentsOf(GameObject& go) {
    for (std::size_t k = 0; k < go.components_.size(); ++k) {
        Component& c = *go.components_[k];
        if (c.routineCount_ > 0) StopRoutinesOf(c);
        if (!c.live_ || c.destroyed_) continue;
        SetLive(c, false);
        Guarded(c, [&] { c.OnDisable(); });
    }
}

void World::Deactivate(std::vector<GameObject*>& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* go = objects[i];
        if (go->destroyed_ || go->activeInHierarchy_) continue;
        DisableComponentsOf(*go);
    }
}

void World::UpdateActiveState(GameObject& root) {
    DispatchScope scope(*this);
    auto& off = Scratch();
    auto& on = Scratch();
    const Transform* parent = root.transform_->parent_;
    const bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    struct Walk {
        std::vector<GameObject*>& off;
        std::vector<GameObject*>& on;
        void operator()(GameObject& go, bool parentActive) {
            const bool now = parentActive && go.activeSelf_;
            if (now != go.activeInHierarchy_) {
                go.activeInHierarchy_ = now;
                (now ? on : off).push_back(&go);
            }
            for (Transform* child : go.transform_->children_)
                (*this)(*child->gameObject_, now);
        }
    } walk{off, on};
    walk(root, parentActive);
    if (!root.isTemplate()) {
        Deactivate(off);
        for (std::size_t i = 0; i < on.size(); ++i) {
            GameObject* go = on[i];
            if (go->destroyed_ || !go->activeInHierarchy_) continue;
            for (std::size_t k = 0; k < go->components_.size(); ++k)
                WakeComponent(*go->components_[k]);
        }
    }
    ReleaseScratch();
    ReleaseScratch();
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (c.destroyed_ || c.gameObject_->isTemplate()) return;
    if (enabled) {
        WakeComponent(c);
    } else if (c.live_) {
        DispatchScope scope(*this);
        SetLive(c, false);
        Guarded(c, [&] { c.OnDisable(); });
    }
}

// ---- destruction ----------------------------------------------------------------------------

void World::TearDownComponent(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    c.live_ = false;
    if (c.hooks_ & Component::kHasContactHooks) --c.gameObject_->contactComponents_;
    RemoveFromFrameList(c);
    UnqueueStart(c);
    if (c.routineCount_ > 0) StopRoutinesOf(c);
    Retire(c);
}

void World::DestroyObjectNow(GameObject& root, bool runHooks) {
    if (root.destroyed_) return;
    DispatchScope scope(*this);
    auto& list = Scratch();
    CollectSubtree(root, list);
    for (GameObject* go : list)
        go->tearingDown_ = true;
    if (!runHooks) {
        for (GameObject* go : list) {
            go->activeInHierarchy_ = false;
            for (auto& c : go->components_) {
                if (c->routineCount_ > 0) StopRoutinesOf(*c);
                SetLive(*c, false);
            }
        }
    } else if (!root.isTemplate()) {
        for (GameObject* go : list)
            go->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < list.size(); ++i)
            DisableComponentsOf(*list[i]);
        for (std::size_t i = 0; i < list.size(); ++i) {
            GameObject* go = list[i];
            for (std::size_t k = 0; k < go->components_.size(); ++k) {
                Component& c = *go->components_[k];
                if (!c.awoken_ || c.destroyed_) continue;
                Guarded(c, [&] { c.OnDestroy(); });
            }
        }
    }
    if (root.destroyed_) {
        ReleaseScratch();
        return;
    }
    // Callbacks may have moved objects in or out of the subtree: tear down what is there now, and
    // what moved out is no longer being destroyed.
    auto& now = Scratch();
    CollectSubtree(root, now);
    for (GameObject* go : list)
        go->tearingDown_ = false;
    list.swap(now);
    ReleaseScratch();
    DetachFromOwner(root);
    for (GameObject* go : list) {
        for (auto& c : go->components_)
            TearDownComponent(*c);
        go->destroyed_ = true;
        go->activeInHierarchy_ = false;
        Retire(*go);
        const std::size_t index = go->worldIndex_;
        deadObjects_.push_back(std::move(objects_[index]));
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();
    }
    ReleaseScratch();
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (&c == c.gameObject_->transform_) {
        Log::Error(fmt::format("Destroy: the Transform of '{}' cannot be destroyed; destroy the object",
                               c.gameObject_->name()));
        return;
    }
    DispatchScope scope(*this);
    if (!c.gameObject_->isTemplate()) {
        if (c.routineCount_ > 0) StopRoutinesOf(c);
        if (c.live_) {
            SetLive(c, false);
            Guarded(c, [&] { c.OnDisable(); });
        }
        if (c.awoken_ && !c.destroyed_) Guarded(c, [&] { c.OnDestroy(); });
    }
    if (c.destroyed_) return;
    TearDownComponent(c);
    objectsWithDeadComponents_.emplace_back(c.gameObject_);
}

void World::ScheduleDestroy(Object& object, float delay) {
    if (delay > 0.0f) {
        delayed_.push_back({Ref<Object>(&object), Time::time() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->destroyPending_ || go->destroyed_) return;
        go->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->destroyPending_ || c->destroyed_) return;
        c->destroyPending_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

void World::ProcessDestroyQueue() {
    if (!delayed_.empty()) {
        const double now = Time::time();
        for (std::size_t i = 0; i < delayed_.size(); ++i) {
            if (delayed_[i].at > now) continue;
            if (Object* o = delayed_[i].target.get()) ScheduleDestroy(*o, 0.0f);
            delayed_[i].target.Reset();
        }
        std::erase_if(delayed_, [](const Delayed& d) { return !d.target; });
    }
    // OnDestroy may destroy more; those go in the same frame, a bounded number of rounds deep.
    for (int round = 0; !destroyQueue_.empty(); ++round) {
        if (round == kCascadeRoundLimit) {
            NoteCascadeLimit("deferred destruction", "the rest is destroyed at the end of the next frame");
            break;
        }
        destroyBatch_.swap(destroyQueue_);
        for (std::size_t i = 0; i < destroyBatch_.size(); ++i) {
            Object* o = destroyBatch_[i].get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
        destroyBatch_.clear();
    }
}

void World::FlushGraveyard() {
    if (dispatchDepth_ > 0) return;
    ++dispatchDepth_;
    for (int round = 0; !objectsWithDeadComponents_.empty() || !deadObjects_.empty(); ++round) {
        if (round == kCascadeRoundLimit) {
            NoteCascadeLimit("memory release", "the rest is released at the next safe point");
            break;
        }
        for (std::size_t i = 0; i < objectsWithDeadComponents_.size(); ++i) {
            GameObject* go = objectsWithDeadComponents_[i].get();
            if (!go) continue;
            auto& comps = go->components_;
            for (auto& c : comps) {
                if (c->destroyed_) deadComponentsSwap_.push_back(std::move(c));
            }
            std::erase_if(comps, [](const std::unique_ptr<Component>& c) { return !c; });
        }
        objectsWithDeadComponents_.clear();
        deadComponentsSwap_.clear();
        deadObjectsSwap_.swap(deadObjects_);
        deadObjectsSwap_.clear();
    }
    --dispatchDepth_;
}

std::size_t World::DestroyedAwaitingRelease() const {
    std::size_t n = 0;
    for (const auto& go : deadObjects_)
        n += 1 + go->components_.size();
    for (const auto& ref : objectsWithDeadComponents_) {
        if (const GameObject* go = ref.get()) {
            for (const auto& c : go->components_)
                n += c && c->destroyed_ ? 1 : 0;
        }
    }
    return n;
}

// ---- hierarchy ------------------------------------------------------------------------------

void World::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    GameObject& go = *child.gameObject_;
    if (go.destroyed_ || child.parent_ == parent) return;
    if (parent) {
        if (parent->gameObject_->destroyed_) return;
        if (parent == &child || parent->IsChildOf(child)) {
            Log::Error(fmt::format("SetParent: '{}' cannot become a child of its own descendant", go.name()));
            return;
        }
        if (parent->gameObject_->isTemplate() != go.isTemplate()) {
            Log::Error(fmt::format("SetParent: '{}' and '{}' are not both templates or both scene objects",
                                   go.name(), parent->gameObject_->name()));
            return;
        }
    }
    const Vector3 worldPos = child.position();
    const Quaternion worldRot = child.rotation();
    const Vector3 worldScale = child.lossyScale();
    DetachFromOwner(go);
    if (parent) {
        parent->children_.push_back(&child);
        child.parent_ = parent;
        const std::int32_t scene = parent->gameObject_->sceneHandle_;
        child.ForEachInHierarchy([&](Transform& t) { t.gameObject_->sceneHandle_ = scene; });
    } else {
        AttachToScene(go, go.sceneHandle_);
    }
    if (worldPositionStays) {
        child.SetPosition(worldPos);
        child.SetRotation(worldRot);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        child.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    child.MarkChanged();
    UpdateActiveState(go);
}

// ---- scenes ---------------------------------------------------------------------------------

World::SceneData* World::FindScene(std::int32_t handle) {
    for (auto& s : scenes_) {
        if (s->handle == handle) return s.get();
    }
    return nullptr;
}

World::SceneData& World::NewScene(std::string name, int buildIndex, bool keepAcrossLoads) {
    auto s = std::make_unique<SceneData>();
    s->handle = nextSceneHandle_++;
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    s->keepAcrossLoads = keepAcrossLoads;
    scenes_.push_back(std::move(s));
    return *scenes_.back();
}

void World::RemoveScene(std::int32_t handle) {
    SceneData* s = FindScene(handle);
    if (!s) return;
    {
        DispatchScope scope(*this);
        // A round tears down the roots there at its start; their hooks may add roots for the next.
        auto& round = Scratch();
        for (int n = 0; !s->roots.empty(); ++n) {
            if (n == kCascadeRoundLimit) {
                NoteCascadeLimit(fmt::format("unloading scene '{}'", s->name),
                                 "the objects left are destroyed without their hooks");
                while (GameObject* last = s->roots.Last())
                    DestroyObjectNow(*last, false);
                break;
            }
            const auto& roots = s->roots.Get();
            round.assign(roots.begin(), roots.end());
            for (std::size_t i = round.size(); i-- > 0;) {
                GameObject* go = round[i];
                if (!go->destroyed_ && !go->transform_->parent_ && go->sceneHandle_ == handle)
                    DestroyObjectNow(*go);
            }
        }
        ReleaseScratch();
    }
    formerScenes.push_back({s->handle, s->name, s->buildIndex});
    std::erase_if(scenes_, [&](const std::unique_ptr<SceneData>& p) { return p->handle == handle; });
    if (activeScene == handle) {
        activeScene = 0;
        for (auto& other : scenes_) {
            if (!other->keepAcrossLoads) {
                activeScene = other->handle;
                break;
            }
        }
    }
}

} // namespace rr::platform
