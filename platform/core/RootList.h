#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rr::platform {

class GameObject;

// The root objects of a scene (or the templates) in order. Each root knows its index, so a root
// leaves in constant time: its place is emptied, and the holes are closed, keeping the order, the
// next time the list is read. Engine-internal.
class RootList {
public:
    void Add(GameObject* root);
    void Remove(GameObject* root);
    // The roots in order, holes closed.
    const std::vector<GameObject*>& Get();
    // For reordering: after changing the vector, call Reindex.
    std::vector<GameObject*>& Mutable();
    void Reindex();
    std::size_t size() const { return items_.size() - holes_; }
    bool empty() const { return size() == 0; }
    // The last root, or null.
    GameObject* Last();
    void Clear();

private:
    std::vector<GameObject*> items_;
    std::size_t holes_ = 0;
};

} // namespace rr::platform
