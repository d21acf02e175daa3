/*
 * Keeps an ordered list in which removal leaves a null hole and reading closes the holes. Each
 * root's stored index must match its place, so every step that moves roots rewrites it.
 */
#include "platform/core/RootList.h"

#include "platform/core/GameObject.h"

namespace rr::platform {

void RootList::Add(GameObject* root) {
    root->rootIndex_ = static_cast<std::uint32_t>(items_.size());
    items_.push_back(root);
}

void RootList::Remove(GameObject* root) {
    const std::size_t i = root->rootIndex_;
    // An index that is stale or belongs to another list fails this check, and the call does
    // nothing.
    if (i >= items_.size() || items_[i] != root) return;
    items_[i] = nullptr;
    ++holes_;
    // Roots torn down from the last one (unloads, Reset) leave no holes behind.
    while (!items_.empty() && !items_.back()) {
        items_.pop_back();
        --holes_;
    }
}

const std::vector<GameObject*>& RootList::Get() {
    if (holes_ > 0) {
        std::size_t out = 0;
        for (GameObject* go : items_) {
            if (!go) continue;
            go->rootIndex_ = static_cast<std::uint32_t>(out);
            items_[out++] = go;
        }
        items_.resize(out);
        holes_ = 0;
    }
    return items_;
}

std::vector<GameObject*>& RootList::Mutable() {
    // Closes the holes first, so Reindex can dereference every item.
    Get();
    return items_;
}

void RootList::Reindex() {
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->rootIndex_ = static_cast<std::uint32_t>(i);
}

GameObject* RootList::Last() {
    // Never a hole, because Remove trims trailing ones.
    return items_.empty() ? nullptr : items_.back();
}

void RootList::Clear() {
    items_.clear();
    holes_ = 0;
}

} // namespace rr::platform
