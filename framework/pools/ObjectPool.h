#pragma once

#include "framework/pools/AssetsPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace rr::framework {

// The registry of pools: one per template, made on demand under "PoolsRootObject", and the link from
// every spawned copy back to its pool. Spawned copies belong to their user until despawned.
class ObjectPool {
public:
    using Object = platform::Object;
    using GameObject = platform::GameObject;
    using Transform = platform::Transform;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;
    template <class T>
    using Ref = platform::Ref<T>;

    // The template's pool, made when it has none; an existing pool is topped up by the preload count
    // less its idle copies. Empty for an empty template.
    static Ref<AssetsPool> CreatePool(const Ref<Object>& asset, std::int32_t preloadCount = 0);

    // The core spawn: a copy from the template's pool, linked to it. An empty template is logged.
    static Ref<Object> Spawn(const Ref<Object>& asset, const Vector3& position, const Quaternion& rotation,
                             Transform* parent, bool worldPositionStays, std::int32_t preloadCount = 0);
    static Ref<GameObject> Spawn(const Ref<GameObject>& asset);
    static Ref<GameObject> Spawn(const Ref<GameObject>& asset, const Vector3& position,
                                 const Quaternion& rotation, bool worldPositionStays = false);
    static Ref<GameObject> Spawn(const Ref<GameObject>& asset, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent,
                                 bool worldPositionStays = false);

    // A component target spawns from the pool of its scene object and gives the copy's T component;
    // any other target gives the copy as T. A copy that is not (or has no) T goes straight back.
    template <class T>
    static Ref<T> Spawn(const Ref<Object>& target, const Vector3& position, const Quaternion& rotation,
                        Transform* parent, bool worldPositionStays) {
        Ref<Object> source = target;
        if (auto component = target.As<platform::Component>())
            source = Ref<GameObject>(&component->gameObject());
        Ref<Object> copy = Spawn(source, position, rotation, parent, worldPositionStays);
        if (!copy) return {};
        Ref<T> result;
        if (source == target) {
            result = copy.template As<T>();
        } else if (auto* go = SceneObjectOf(copy)) {
            result = go->template GetComponent<T>();
        }
        if (!result) Despawn(copy);
        return result;
    }
    template <class T>
    static Ref<T> Spawn(const Ref<Object>& target) {
        return Spawn<T>(target, Vector3::zero(), Quaternion::identity(), nullptr, false);
    }
    // The T component of a copy of a template scene object at the origin; a copy without one goes back.
    template <class T>
    static Ref<T> Spawn(const Ref<GameObject>& asset) {
        Ref<GameObject> copy = Spawn(asset);
        if constexpr (std::is_same_v<T, GameObject>) {
            return copy;
        } else {
            GameObject* go = copy.get();
            if (!go) return {};
            Ref<T> result = go->template GetComponent<T>();
            if (!result) Despawn(copy);
            return result;
        }
    }

    // A linked copy goes back to its pool (destroyed at the end of the frame with `destroy`); an
    // unlinked object is only deactivated (or destroyed). Never throws for an empty handle.
    static void Despawn(const Ref<Object>& object, bool destroy = false);
    // Forgets the link of a spawned copy; it is treated as unlinked from then on.
    static void RemoveFromPool(const Ref<Object>& object);

    // The pool that spawned `object`, or empty (also once the copy is destroyed).
    static Ref<AssetsPool> PoolOf(const Ref<Object>& object);
    // Links recorded, those of destroyed copies not yet swept included.
    static std::size_t LinkCount();
    static Ref<AssetsPool> PoolOfTemplate(const Ref<Object>& asset);
    static Ref<GameObject> PoolsRoot();

private:
    friend class AssetsPool;
    // A disabled pool stops being its template's pool.
    static void ForgetPoolOfTemplate(const Ref<AssetsPool>& pool);
    // A destroyed pool takes only its own copies' links with it.
    static void ForgetLinksOf(const Ref<AssetsPool>& pool);
};

} // namespace rr::framework
