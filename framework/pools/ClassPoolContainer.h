#pragma once

#include "framework/pools/IPoolContainer.h"

namespace rr::framework {

// The container in use while the game runs: it holds nothing itself and reaches the process-wide
// per-type stacks.
class ClassPoolContainer final : public IPoolContainer {
protected:
    bool ContainsIn(BasePoolItem& pool) override { return pool.count > 0; }
    std::shared_ptr<void> PopFrom(BasePoolItem& pool) override { return pool.PopErased(); }
    void PushTo(BasePoolItem& pool, std::shared_ptr<void> item) override { pool.PushErased(std::move(item)); }
    bool HoldsIn(BasePoolItem& pool, const void* item) override { return pool.HoldsErased(item); }
};

} // namespace rr::framework
