#pragma once

#include "framework/pools/ClassPool.h"
#include "framework/pools/ObjectPool.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"

#include <memory>
#include <type_traits>

namespace rr::framework {

// The spawn and despawn shorthands the game calls. An empty template gives empty, without a log
// line. Despawn takes scene objects back to their pools and plain objects to their class pool.
class ObjectPoolExtension {
public:
    using Object = platform::Object;
    using GameObject = platform::GameObject;
    using Component = platform::Component;
    using Transform = platform::Transform;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;
    template <class T>
    using Ref = platform::Ref<T>;

    // The T component of a copy of the template scene object (the copy itself for T = GameObject).
    template <class T>
    static Ref<T> Spawn(const Ref<GameObject>& asset) {
        if (!asset) return {};
        return ObjectPool::Spawn<T>(asset);
    }

    // A copy of a template component, as that component of the copy.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static Ref<T> Spawn(const Ref<T>& asset) {
        return Spawn(asset, Vector3::zero(), Quaternion::identity(), nullptr, false);
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    static Ref<T> Spawn(const Ref<T>& asset, Transform* parent, bool worldPositionStays = false) {
        return Spawn(asset, Vector3::zero(), Quaternion::identity(), parent, worldPositionStays);
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    static Ref<T> Spawn(const Ref<T>& asset, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr, bool worldPositionStays = false) {
        if (!asset) return {};
        return ObjectPool::Spawn<T>(Ref<Object>(asset), position, rotation, parent, worldPositionStays);
    }

    static Ref<GameObject> Spawn(const Ref<GameObject>& asset, Transform* parent,
                                 bool worldPositionStays = false) {
        return Spawn(asset, Vector3::zero(), Quaternion::identity(), parent, worldPositionStays);
    }
    static Ref<GameObject> Spawn(const Ref<GameObject>& asset, const Vector3& position, Transform* parent,
                                 bool worldPositionStays = false) {
        return Spawn(asset, position, Quaternion::identity(), parent, worldPositionStays);
    }
    static Ref<GameObject> Spawn(const Ref<GameObject>& asset, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr,
                                 bool worldPositionStays = false) {
        if (!asset) return {};
        return ObjectPool::Spawn(asset, position, rotation, parent, worldPositionStays);
    }

    // A scene object (or a component's object) back to its pool, or destroyed at once with `destroy`.
    template <class T>
    static void Despawn(const Ref<T>& object, bool destroy = false) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Component, T>) {
            DespawnComponent(Ref<Component>(object), destroy);
        } else if constexpr (std::is_base_of_v<Object, T>) {
            DespawnAsset(Ref<Object>(object), destroy);
        } else if (auto component = object.template As<Component>()) {
            DespawnComponent(component, destroy);
        } else {
            DespawnAsset(object.template As<Object>(), destroy);
        }
    }
    // A plain object back to the class pool of T.
    template <class T>
    static void Despawn(std::shared_ptr<T> object, bool /*destroy*/ = false) {
        ClassPool::Despawn<T>(std::move(object));
    }

    static void DespawnComponent(const Ref<Component>& component, bool destroy = false) {
        Component* c = component.get();
        if (!c) return;
        Ref<GameObject> owner(&c->gameObject());
        if (destroy) {
            platform::DestroyImmediate(owner);
        } else {
            ObjectPool::Despawn(owner);
        }
    }

    static void DespawnAsset(const Ref<Object>& object, bool destroy = false) {
        if (!object) return;
        if (destroy) {
            if (auto go = object.As<GameObject>())
                platform::DestroyImmediate(go);
            else if (auto component = object.As<Component>())
                platform::DestroyImmediate(component);
            return;
        }
        ObjectPool::Despawn(object);
    }
};

} // namespace rr::framework
