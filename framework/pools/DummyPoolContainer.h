#pragma once

#include "framework/pools/IPoolContainer.h"

namespace rr::framework {

// A container that keeps nothing: every spawn creates, every despawn drops.
class DummyPoolContainer final : public IPoolContainer {
protected:
    bool ContainsIn(BasePoolItem&) override { return false; }
    std::shared_ptr<void> PopFrom(BasePoolItem&) override { return nullptr; }
    void PushTo(BasePoolItem&, std::shared_ptr<void>) override {}
    bool HoldsIn(BasePoolItem&, const void*) override { return false; }
};

} // namespace rr::framework
