#pragma once

#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <type_traits>

namespace rr::platform {

// Deep copy of an object hierarchy (a template or a live object) through each component's field
// declaration. Every Ref in the copy that points inside the copied hierarchy points at the copy;
// one that points outside is kept. The copy lands in the active scene (or under `parent`), named
// "<name>(Clone)"; when it is active its components wake (Awake, OnEnable) before this returns.
// An empty original gives an empty result.
Ref<GameObject> Instantiate(const Ref<GameObject>& original);
// Under `parent`, keeping the original's local placement unless `worldPositionStays`.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, Transform* parent,
                            bool worldPositionStays = false);
// At a world placement, optionally under `parent`.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);

namespace detail {
Component* CorrespondingComponent(const Component& original, GameObject& copyRoot,
                                  const GameObject& originalRoot);
} // namespace detail

// Copies the component's whole object and returns the matching component of the copy.
template <class T, class... Args>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original, Args&&... args) {
    T* o = original.get();
    if (!o) return {};
    Ref<GameObject> copy = Instantiate(Ref<GameObject>(&o->gameObject()), std::forward<Args>(args)...);
    if (!copy) return {};
    return Ref<T>(static_cast<T*>(detail::CorrespondingComponent(*o, *copy, o->gameObject())));
}

// A copy of an asset of the same type with every declared field copied (shared assets it refers to
// stay shared). Empty for an empty original.
std::shared_ptr<Asset> CloneAsset(const Asset& original);
template <class T>
requires std::is_base_of_v<Asset, T> std::shared_ptr<T> Instantiate(const std::shared_ptr<T>& original) {
    if (!original) return {};
    return std::dynamic_pointer_cast<T>(CloneAsset(*original));
}

// Destruction at the end of the frame (after `delay` seconds of scaled time first, when given):
// OnDisable and OnDestroy run then, and handles read empty from then on. Destroying a component's
// Transform destroys nothing (logged).
void Destroy(const Ref<GameObject>& object, float delay = 0.0f);
void Destroy(const Ref<Component>& component, float delay = 0.0f);
// The same at once; memory is released at the next safe point, so destroying the object whose
// hook is running is safe.
void DestroyImmediate(const Ref<GameObject>& object);
void DestroyImmediate(const Ref<Component>& component);
// Moves the object's root into the scene that survives scene loads.
void DontDestroyOnLoad(const Ref<GameObject>& object);

} // namespace rr::platform
