/*
 * Maps each template to its pool and each spawned copy to the pool it came from. Spawn finds or
 * builds the pool through CreatePool, takes a copy from it and records a link; Despawn takes the
 * link out and hands the copy back, or merely deactivates or destroys an object that has no live
 * pool. Both maps and the root object sit in one Registry, which an engine reset empties.
 * AssetsPool calls ForgetPoolOfTemplate when disabled and ForgetLinksOf when destroyed, so that
 * the maps stop naming it.
 */
#include "framework/pools/ObjectPool.h"

#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::Object;
using platform::Ref;

// The key of a copy's link: its scene object, so that a copy is found whether it is handed back as
// the component it was spawned as or as its scene object.
Ref<Object> LinkKey(const Ref<Object>& object) {
    if (GameObject* go = SceneObjectOf(object)) return Ref<Object>(go);
    return object;
}

// Copy-to-pool links, with each copy as it was spawned. Spawning and despawning add and remove one
// entry each; map nodes are kept for reuse so that steady spawning does not allocate.
class LinkMap {
public:
    // The key is reduced to the scene object, so the link also carries the copy in its spawned
    // form, which is what the pool caches.
    struct Link {
        Ref<AssetsPool> pool;
        Ref<Object> copy;
    };

    void Set(const Ref<Object>& copy, const Ref<AssetsPool>& pool) {
        const Ref<Object> key = LinkKey(copy);
        // A scene object has at most one link; linking it again replaces the pool and the form.
        if (auto found = map_.find(key); found != map_.end()) {
            found->second = {pool, copy};
            return;
        }
        if (spare_.empty()) {
            map_.emplace(key, Link{pool, copy});
            return;
        }
        // A node outside the map has a writable key, so it can serve another copy. The lookup
        // above found no equal key, so the insert cannot be refused.
        auto node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        node.mapped() = {pool, copy};
        map_.insert(std::move(node));
    }

    // The link of the copy (which is removed), or an empty one.
    Link Take(const Ref<Object>& copy) {
        auto node = map_.extract(LinkKey(copy));
        if (node.empty()) return {};
        Link link = std::move(node.mapped());
        // The spare node must not go on holding the old pool and copy. Its key stays until Set
        // overwrites it.
        node.mapped() = {};
        spare_.push_back(std::move(node));
        return link;
    }

    Ref<AssetsPool> Find(const Ref<Object>& copy) const {
        auto found = map_.find(LinkKey(copy));
        return found == map_.end() ? Ref<AssetsPool>() : found->second.pool;
    }

    void RemovePool(const Ref<AssetsPool>& pool) {
        for (auto it = map_.begin(); it != map_.end();) {
            // Extracting a node invalidates the iterator to it, so the next position is taken
            // first.
            auto next = std::next(it);
            if (it->second.pool == pool) spare_.push_back(map_.extract(it));
            it = next;
        }
    }

    void Clear() {
        map_.clear();
        spare_.clear();
    }

private:
    using Map = std::unordered_map<Ref<Object>, Link>;
    Map map_;
    std::vector<Map::node_type> spare_;
};

struct Registry {
    Ref<GameObject> poolsRoot;
    LinkMap AllLinks;
    std::unordered_map<Ref<Object>, Ref<AssetsPool>> AllSourceLinks;
};

Registry& State() {
    static Registry registry;
    // A reset only drops the references held here; it destroys no pool or copy itself.
    static const platform::HookId resetHook = platform::Engine::AddResetHook([] {
        State().poolsRoot.Reset();
        State().AllLinks.Clear();
        State().AllSourceLinks.clear();
    });
    (void)resetHook;
    return registry;
}

} // namespace

Ref<AssetsPool> ObjectPool::CreatePool(const Ref<Object>& asset, std::int32_t preloadCount) {
    if (!asset) return {};
    auto& state = State();
    if (auto existing = state.AllSourceLinks.find(asset); existing != state.AllSourceLinks.end()) {
        if (AssetsPool* pool = existing->second.get()) {
            // Topped up against idle copies, not the total made: a preloadCount of 5 with 2 idle
            // makes 3 more. The signed 64-bit type lets the result go negative, as when Spawn
            // passes 0, and the loop then does nothing.
            const auto more = preloadCount - static_cast<std::int64_t>(pool->idleCount());
            for (std::int64_t i = 0; i < more; ++i)
                pool->PreloadAsset();
            return existing->second;
        }
        // The entry outlived its pool object, so it is removed and a new pool is built below.
        state.AllSourceLinks.erase(existing);
    }
    // Made on first need, and again if the earlier root is gone.
    if (!state.poolsRoot) state.poolsRoot = GameObject::Create("PoolsRootObject");
    GameObject* source = SceneObjectOf(asset);
    if (!source) return {};
    Ref<GameObject> poolObject = GameObject::Create(source->name());
    poolObject->transform().SetParent(&state.poolsRoot->transform(), false);
    Ref<AssetsPool> pool = poolObject->AddComponent<AssetsPool>();
    if (!pool) return {};
    pool->Initialize(asset, preloadCount);
    state.AllSourceLinks[asset] = pool;
    return pool;
}

Ref<Object> ObjectPool::Spawn(const Ref<Object>& asset, const Vector3& position, const Quaternion& rotation,
                              Transform* parent, bool worldPositionStays, std::int32_t preloadCount) {
    if (!asset) {
        platform::Log::Error("Attempting to spawn a null prefab");
        return {};
    }
    // This runs on every spawn, so a preloadCount of 3 brings the idle copies up to 3 before one
    // of them is taken.
    Ref<AssetsPool> pool = CreatePool(asset, preloadCount);
    AssetsPool* p = pool.get();
    if (!p) return {};
    Ref<Object> copy = p->FastSpawn(position, rotation, parent, worldPositionStays);
    // The pool may be at its capacity or its template may be gone. No link is recorded, and
    // callers must expect an empty result.
    if (!copy) return {};
    State().AllLinks.Set(copy, pool);
    return copy;
}

Ref<GameObject> ObjectPool::Spawn(const Ref<GameObject>& asset) {
    return Spawn(asset, Vector3::zero(), Quaternion::identity(), nullptr, false);
}

Ref<GameObject> ObjectPool::Spawn(const Ref<GameObject>& asset, const Vector3& position,
                                  const Quaternion& rotation, bool worldPositionStays) {
    return Spawn(asset, position, rotation, nullptr, worldPositionStays);
}

Ref<GameObject> ObjectPool::Spawn(const Ref<GameObject>& asset, const Vector3& position,
                                  const Quaternion& rotation, Transform* parent, bool worldPositionStays) {
    // Wrapping the asset as Ref<Object> selects the general overload above; passing it unchanged
    // would not.
    return Spawn(Ref<Object>(asset), position, rotation, parent, worldPositionStays, 0).As<GameObject>();
}

// The link is removed before the copy goes back, so a second Despawn of the same copy finds none
// and cannot put it in the cache twice.
void ObjectPool::Despawn(const Ref<Object>& object, bool destroy) {
    if (!object) return;
    // The pool takes the copy back in the form it keeps, whichever form it is handed back in.
    if (auto link = State().AllLinks.Take(object); link.pool) {
        if (AssetsPool* p = link.pool.get()) {
            p->FastDespawn(link.copy, destroy);
            return;
        }
    }
    // Reached by objects that were never pooled, were detached with RemoveFromPool, or have lost
    // their pool.
    GameObject* go = SceneObjectOf(object);
    if (!go) return;
    if (destroy) {
        platform::Destroy(Ref<GameObject>(go));
    } else {
        go->SetActive(false);
    }
}

void ObjectPool::RemoveFromPool(const Ref<Object>& object) {
    // The returned link is dropped and the copy itself is not touched. A later Despawn treats it
    // as an ordinary object, and the pool still counts it in its total.
    State().AllLinks.Take(object);
}

Ref<AssetsPool> ObjectPool::PoolOf(const Ref<Object>& object) {
    return State().AllLinks.Find(object);
}

Ref<AssetsPool> ObjectPool::PoolOfTemplate(const Ref<Object>& asset) {
    auto& links = State().AllSourceLinks;
    auto found = links.find(asset);
    return found == links.end() ? Ref<AssetsPool>() : found->second;
}

Ref<GameObject> ObjectPool::PoolsRoot() {
    return State().poolsRoot;
}

void ObjectPool::ForgetPoolOfTemplate(const Ref<AssetsPool>& pool) {
    auto& links = State().AllSourceLinks;
    // The map is keyed by template, so finding a pool takes a full scan. The next CreatePool for
    // that template builds another pool, while links of copies already out still lead to this one.
    for (auto it = links.begin(); it != links.end();) {
        if (it->second == pool)
            it = links.erase(it);
        else
            ++it;
    }
}

void ObjectPool::ForgetLinksOf(const Ref<AssetsPool>& pool) {
    // Copies still out become ordinary objects: a later Despawn deactivates or destroys them
    // instead of looking for this pool.
    State().AllLinks.RemovePool(pool);
}

} // namespace rr::framework
