#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <vector>

namespace rr::game {

class EngineExtensions {
public:
    // dictionary[key] = update(current value, or the default when the key is missing).
    template <class Map, class Key, class Update>
    static void ForceDo(Map& dictionary, const Key& key, Update&& update) {
        auto found = dictionary.find(key);
        typename Map::mapped_type current =
            found != dictionary.end() ? found->second : typename Map::mapped_type{};
        dictionary[key] = update(current);
    }

    // The action on the transform itself when `includeThis`, then on every descendant, depth-first,
    // parents before their children.
    template <class Action>
    static void DoForAllChilds(platform::Transform& transform, Action&& action, bool includeThis) {
        if (includeThis) {
            transform.ForEachInHierarchy(action);
            return;
        }
        for (std::size_t i = 0; i < transform.childCount(); ++i)
            transform.ChildAt(i).ForEachInHierarchy(action);
    }

    // The first component of the list that is a T.
    template <class T, class C>
    static platform::Ref<T> GetComponent(const std::vector<platform::Ref<C>>& components) {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return platform::Ref<T>(match);
        return {};
    }
};

} // namespace rr::game
