/*
 * Implements object creation, activation, component attachment by type name and the scene-wide
 * lookups. State changes that reach past the object itself go through the World singleton, which
 * makes new objects, wakes them, attaches components and updates active state. The lookups walk
 * the root lists of the loaded scenes and accept only objects active in the hierarchy, so
 * templates, which live outside every scene, are not found.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <fmt/format.h>

namespace rr::platform {

GameObject::GameObject(std::string name) {
    // transform_ is still null once this constructor ends, so the transform-based methods are
    // unusable until it has been set.
    ObjectAccess::SetRawName(*this, std::move(name));
}
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name) {
    World& w = World::Get();
    GameObject& go = w.NewObject(std::move(name), w.activeScene);
    Ref<GameObject> r(&go);
    w.Wake(go);
    return r;
}

Ref<GameObject> GameObject::CreateTemplate(std::string name) {
    // Unlike Create, there is no Wake call, since templates receive no hooks.
    return Ref<GameObject>(&World::Get().NewObject(std::move(name), kTemplateScene));
}

std::size_t GameObject::childObjectCount() const {
    return transform_->childCount();
}
GameObject& GameObject::childObject(std::size_t index) const {
    return transform_->ChildAt(index).gameObject();
}
GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parentPtr();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(fmt::format("SetLayer: layer {} of '{}' is outside 0 to 31", layer, name()));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    // Stored before the call because UpdateActiveState gets only the object, not the new value.
    activeSelf_ = active;
    World::Get().UpdateActiveState(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    World::Get().AttachComponent(*this, std::move(component));
}

Ref<Component> GameObject::AddComponent(std::string_view typeName) {
    if (typeName == Transform::kTypeName) {
        Log::Error(fmt::format("AddComponent: '{}' already has its Transform", name()));
        return {};
    }
    auto c = TypeRegistry::CreateComponent(typeName);
    if (!c) {
        Log::Error(fmt::format("AddComponent: unknown component type '{}'", typeName));
        return {};
    }
    // Taken before the move, which leaves c null.
    Ref<Component> r(c.get());
    Attach(std::move(c));
    return r;
}

namespace {
// Visits inactive objects too, so callers filter. There is no early exit: the single-result
// searches keep their first match by testing found, while the walk runs on to the end.
template <class F>
void ForEachLoadedObject(F&& f) {
    World& w = World::Get();
    for (auto& s : w.scenes()) {
        const auto& roots = s->roots.Get();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            roots[i]->transform().ForEachInHierarchy([&](Transform& t) { f(t.gameObject()); });
        }
    }
}
} // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    Ref<GameObject> found;
    // A slash selects path mode: "a/b/c" splits into root name "a" and remainder "b/c", which is
    // resolved from that root's transform. Roots may share a name, so one without an active match
    // does not end the search; the next "a" is tried.
    if (nameOrPath.find('/') != std::string_view::npos) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (auto& s : World::Get().scenes()) {
            for (GameObject* root : s->roots.Get()) {
                if (found || root->name() != rootName || !root->activeInHierarchy()) continue;
                auto t = root->transform().Find(nameOrPath.substr(slash + 1));
                if (t && t->gameObject().activeInHierarchy()) found = Ref<GameObject>(&t->gameObject());
            }
        }
        return found;
    }
    ForEachLoadedObject([&](GameObject& go) {
        if (!found && go.activeInHierarchy() && go.name() == nameOrPath) found = Ref<GameObject>(&go);
    });
    return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    Ref<GameObject> found;
    ForEachLoadedObject([&](GameObject& go) {
        if (!found && go.activeInHierarchy() && go.CompareTag(tag)) found = Ref<GameObject>(&go);
    });
    return found;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<Ref<GameObject>>& out) {
    out.clear();
    ForEachLoadedObject([&](GameObject& go) {
        if (go.activeInHierarchy() && go.CompareTag(tag)) out.emplace_back(&go);
    });
}

} // namespace rr::platform

namespace rr::platform::detail {
// The accepts callback stands in for a template type, so the loop needs no knowledge of the wanted
// type. Torn-down components can still sit in the list, hence the alive() test before the
// callback. Null means no match.
Object* FindComponentOn(GameObject& object, bool (*accepts)(const Object*)) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.componentAt(i);
        if (c.alive() && accepts(&c)) return &c;
    }
    return nullptr;
}
} // namespace rr::platform::detail
