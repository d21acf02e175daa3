/*
 * Clones a template, hands the copies out and takes them back into a last-in, first-out cache.
 * Initialize, or Awake when Asset is already set, resolves the template through UseAsset and
 * preloads. FastSpawn takes from the cache and turns to MakeCopy only when no live copy is left
 * there and Capacity allows; FastDespawn resets a copy and caches it again.
 */
#include "framework/pools/AssetsPool.h"

#include "framework/logging/GameLog.h"
#include "framework/pools/IPoolable.h"
#include "framework/pools/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <string>

namespace rr::framework {

using platform::Component;
using platform::GameObject;
using platform::Object;
using platform::Ref;

GameObject* SceneObjectOf(const Ref<Object>& object) {
    Object* o = object.get();
    if (!o) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return nullptr;
}

void AssetsPool::DeclareFields(platform::FieldVisitor& f) {
    Component::DeclareFields(f);
    f("Asset", Asset);
    f("Preload", Preload);
    f("Capacity", Capacity);
}

void AssetsPool::UseAsset(const Ref<Object>& asset) {
    Asset = asset;
    // An empty componentAsset_ marks a scene-object template; MakeCopy then returns the whole copy
    // rather than one of its components.
    componentAsset_ = asset.As<Component>();
    if (auto* c = componentAsset_.get()) {
        sceneObjectAsset_ = Ref<GameObject>(&c->gameObject());
    } else {
        sceneObjectAsset_ = asset.As<GameObject>();
    }
}

void AssetsPool::Initialize(const Ref<Object>& asset, std::int32_t preload) {
    UseAsset(asset);
    Preload = preload;
    UpdatePreload();
}

void AssetsPool::Awake() {
    if (!Asset) return;
    UseAsset(Asset);
    UpdatePreload();
}

void AssetsPool::OnDisable() {
    // Only the template's entry goes here. Copies still out keep their links until OnDestroy, so
    // they can come back to this pool while it is disabled.
    ObjectPool::ForgetPoolOfTemplate(Ref<AssetsPool>(this));
}

void AssetsPool::OnDestroy() {
    ObjectPool::ForgetLinksOf(Ref<AssetsPool>(this));
}

Ref<Object> AssetsPool::MakeCopy(const platform::Vector3& position, const platform::Quaternion& rotation,
                                 platform::Transform* parent, bool worldPositionStays) {
    GameObject* source = sceneObjectAsset_.get();
    if (!source) return {};
    Ref<GameObject> copy = platform::Instantiate(sceneObjectAsset_, position, rotation, nullptr);
    GameObject* made = copy.get();
    if (!made) return {};
    // Counted only once cloning has succeeded; UpdatePreload relies on this to notice a failure.
    ++total_;
    if (made->transform().parentPtr() != parent) made->transform().SetParent(parent, worldPositionStays);
    if (Component* templateComponent = componentAsset_.get()) {
        // Callers get the same kind of object as the template: the component of the new copy that
        // matches the template's component.
        return Ref<Object>(platform::detail::CorrespondingComponent(*templateComponent, *made, *source));
    }
    return copy;
}

void AssetsPool::ResetCopy(GameObject& copy) {
    copy.SetActive(false);
    // A copy at the scene root stays there; one under some parent, or one made in another scene
    // (whose unloading would destroy it while idle), comes home under the pool.
    if (copy.transform().parentPtr() || copy.scene() != gameObject().scene())
        copy.transform().SetParent(&transform(), false);
}

void AssetsPool::PreloadAsset() {
    Ref<Object> copy = MakeCopy(platform::Vector3::zero(), platform::Quaternion::identity(), nullptr, false);
    GameObject* go = SceneObjectOf(copy);
    if (!go) return;
    ResetCopy(*go);
    cache_.push_back(copy);
}

void AssetsPool::UpdatePreload() {
    while (total_ < Preload && Asset) {
        const std::int32_t before = total_;
        PreloadAsset();
        // An unchanged total means that no copy could be made, and without this exit the loop
        // would never end.
        if (total_ == before) break;
    }
}

Ref<Object> AssetsPool::FastSpawn(const platform::Vector3& position, const platform::Quaternion& rotation,
                                  platform::Transform* parent, bool worldPositionStays) {
    if (!Asset || !sceneObjectAsset_) {
        platform::Log::Error("Attempting to spawn null");
        return {};
    }
    while (!cache_.empty()) {
        Ref<Object> copy = cache_.back();
        cache_.pop_back();
        GameObject* go = SceneObjectOf(copy);
        // A cached copy may have been destroyed from elsewhere while idle. Such entries are logged
        // and dropped until a live one turns up.
        if (!go) {
            GameLog::LogError("The " + name() + " pool contained a null cache entry");
            continue;
        }
        auto& t = go->transform();
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        if (t.parentPtr() != parent) t.SetParent(parent, worldPositionStays);
        return copy;
    }
    // The limit is on copies ever made, not on those in use: with Capacity 5 and all five out, the
    // result is empty until one is returned.
    if (Capacity <= 0 || total_ < Capacity) return MakeCopy(position, rotation, parent, worldPositionStays);
    return {};
}

void AssetsPool::FastDespawn(const Ref<Object>& copy, bool destroy) {
    Object* o = copy.get();
    if (!o) return;
    // This comes before the destroy check, so a poolable copy is released even when it is about to
    // be destroyed.
    if (auto* poolable = dynamic_cast<IPoolable*>(o)) poolable->Release();
    GameObject* go = SceneObjectOf(copy);
    if (!go) return;
    if (destroy) {
        platform::Destroy(Ref<GameObject>(go));
        return;
    }
    ResetCopy(*go);
    // Cached in the form it was passed in, so the caller must pass the form that FastSpawn
    // returned; ObjectPool keeps that form in its link.
    cache_.push_back(copy);
}

} // namespace rr::framework
