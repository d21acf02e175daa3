/*
 * Answers from World by handle at each lookup, so an old handle finds nothing rather than freed
 * data, while name and build index can still come from formerScenes after an unload.
 */
#include "platform/core/Scene.h"

#include "platform/core/World.h"

namespace rr::platform {

bool Scene::IsValid() const {
    return handle_ != 0 && World::Get().FindScene(handle_) != nullptr;
}

std::string Scene::name() const {
    World& w = World::Get();
    if (auto* s = w.FindScene(handle_)) return s->name;
    for (const auto& f : w.formerScenes) {
        if (f.handle == handle_) return f.name;
    }
    return {};
}

int Scene::buildIndex() const {
    World& w = World::Get();
    if (auto* s = w.FindScene(handle_)) return s->buildIndex;
    for (const auto& f : w.formerScenes) {
        if (f.handle == handle_) return f.buildIndex;
    }
    return -1;
}

std::size_t Scene::rootCount() const {
    auto* s = World::Get().FindScene(handle_);
    return s ? s->roots.size() : 0;
}

void Scene::GetRootGameObjects(std::vector<Ref<GameObject>>& out) const {
    // Cleared before the lookup, so a scene that is not loaded yields an empty list, not old
    // entries.
    out.clear();
    if (auto* s = World::Get().FindScene(handle_)) {
        for (GameObject* go : s->roots.Get())
            out.emplace_back(go);
    }
}

} // namespace rr::platform
