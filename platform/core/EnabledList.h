#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace rr::platform {

// The enabled components of one type, for code that reads them every frame (the window) without
// walking the scenes. Each component keeps its place in the list in a member `enabledIndex_`
// (-1 when out of it; T befriends EnabledList<T>); removal swaps the last one in, so both are
// constant time. The list empties with the engine's reset.
template <class T>
class EnabledList {
public:
    void Add(T& item) {
        EnsureReset();
        if (item.enabledIndex_ >= 0) return;
        item.enabledIndex_ = static_cast<std::int32_t>(items_.size());
        items_.emplace_back(&item);
    }

    void Remove(T& item) {
        const std::int32_t index = item.enabledIndex_;
        item.enabledIndex_ = -1;
        if (index < 0) return;
        const auto i = static_cast<std::size_t>(index);
        if (i >= items_.size() || items_[i] != &item) return;
        items_[i] = items_.back();
        items_.pop_back();
        if (i < items_.size())
            if (T* moved = items_[i].get()) moved->enabledIndex_ = static_cast<std::int32_t>(i);
    }

    // May hold empty handles of components destroyed without being disabled.
    const std::vector<Ref<T>>& items() const { return items_; }

private:
    void EnsureReset() {
        if (resetHooked_) return;
        resetHooked_ = true;
        Engine::AddResetHook([this] { items_.clear(); });
    }

    std::vector<Ref<T>> items_;
    bool resetHooked_ = false;
};

} // namespace rr::platform
