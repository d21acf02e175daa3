#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rr::platform {

class Transform;

// A scene object: name, tag, layer, active flag, components (the first is always its Transform).
// Owned by its scene; everyone else holds Ref<GameObject>. Template objects (Resources, authored
// templates) live outside every scene and never receive hooks.
class GameObject final : public Object {
public:
    static constexpr std::string_view kTypeName = "GameObject";
    std::string_view TypeName() const override { return kTypeName; }

    // A new active object at the root of the active scene.
    static Ref<GameObject> Create(std::string name = "GameObject");
    // A new template object outside every scene; Instantiate copies it into a scene.
    static Ref<GameObject> CreateTemplate(std::string name);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    // 0 to 31; another value is logged and ignored.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // True from the moment its teardown starts (Destroy at the end of the frame, DestroyImmediate, its
    // scene unloading, Reset), so its own OnDisable and OnDestroy and whatever they trigger can tell a
    // teardown from a plain deactivation.
    bool beingDestroyed() const { return tearingDown_ || destroyed_; }
    void SetActive(bool active);

    Scene scene() const { return Scene(sceneHandle_); }
    bool isTemplate() const { return sceneHandle_ == kTemplateScene; }
    // Some component not yet destroyed overrides a trigger or collision hook (physics skips the
    // contact events of objects without).
    bool hasContactHooks() const { return contactComponents_ > 0; }

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw->alive() ? Ref<T>(raw) : Ref<T>();
    }
    // By registered type name; empty (and logged) for an unknown name.
    Ref<Component> AddComponent(std::string_view typeName);

    // By exact type, base class or interface; destroyed components are skipped.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* p = dynamic_cast<T*>(c.get())) return Ref<T>(p);
        }
        return {};
    }
    template <class T>
    bool TryGetComponent(Ref<T>& out) const {
        out = GetComponent<T>();
        return static_cast<bool>(out);
    }
    // Replaces `out` with every matching component in order.
    template <class T>
    void GetComponents(std::vector<Ref<T>>& out) const {
        out.clear();
        AppendComponents(out);
    }
    // This object first, then its descendants depth-first; inactive objects are skipped unless asked.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    std::size_t componentCount() const { return components_.size(); }
    // Includes components already torn down (check alive()); index 0 is the Transform.
    Component& componentAt(std::size_t index) const { return *components_[index]; }

    // The first active object in a loaded scene with this name (or "a/b/c" path from a root).
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<Ref<GameObject>>& out);

    static constexpr std::int32_t kTemplateScene = -1;

private:
    friend class World;
    friend class ObjectAccess;
    friend class Component;
    friend class RootList;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& out) const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* p = dynamic_cast<T*>(c.get())) out.emplace_back(p);
        }
    }
    template <class T>
    void AppendInChildren(std::vector<Ref<T>>& out, bool includeInactive) const;
    template <class T>
    Ref<T> FirstInChildren(bool includeInactive) const;
    std::size_t childObjectCount() const;
    GameObject& childObject(std::size_t index) const;
    GameObject* parentObject() const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool tearingDown_ = false;
    bool dontDestroyOnLoad_ = false;
    std::int32_t sceneHandle_ = 0;
    std::size_t worldIndex_ = 0;
    std::uint32_t rootIndex_ = 0;        // in its scene's root list while a root
    std::int32_t contactComponents_ = 0; // components with contact hooks
    bool wakeQueued_ = false;            // waiting in the wake queue
};

template <class T>
Ref<T> GameObject::FirstInChildren(bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return {};
    if (auto r = GetComponent<T>()) return r;
    for (std::size_t i = 0; i < childObjectCount(); ++i) {
        if (auto r = childObject(i).template FirstInChildren<T>(includeInactive)) return r;
    }
    return {};
}

template <class T>
void GameObject::AppendInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
    AppendComponents(out);
    for (std::size_t i = 0; i < childObjectCount(); ++i)
        childObject(i).AppendInChildren(out, includeInactive);
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    return FirstInChildren<T>(includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
    out.clear();
    AppendInChildren(out, includeInactive);
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->parentObject()) {
        if (go->destroyed_ || (!includeInactive && !go->activeInHierarchy_)) continue;
        if (auto r = go->GetComponent<T>()) return r;
    }
    return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(Ref<T>& out) const {
    return gameObject_->TryGetComponent(out);
}
template <class T>
void Component::GetComponents(std::vector<Ref<T>>& out) const {
    gameObject_->GetComponents(out);
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
    gameObject_->GetComponentsInChildren(out, includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace rr::platform

#include "platform/core/Transform.h"
