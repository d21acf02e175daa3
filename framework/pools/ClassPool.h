#pragma once

#include "framework/pools/ClassPoolContainer.h"
#include "framework/pools/DummyPoolContainer.h"
#include "framework/pools/IPoolContainer.h"
#include "framework/pools/IPoolable.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace rr::framework {

// Process-wide reuse of plain objects, one stack per type. The pool is the static type named at the
// call: an instance despawned as Base is found only by spawning Base.
class ClassPool {
public:
    // An idle instance of T, or a new one (made without calling `onSpawn`).
    template <class T>
    static std::shared_ptr<T> Spawn(const std::function<void(T&)>& onSpawn = {}) {
        if (auto existing = SpawnExists<T>(onSpawn)) return existing;
        return std::make_shared<T>();
    }

    // An idle instance of T handed to `onSpawn` first, or empty when the pool has none.
    template <class T>
    static std::shared_ptr<T> SpawnExists(const std::function<void(T&)>& onSpawn = {}) {
        auto& container = Container();
        if (!container.template Contains<T>()) return nullptr;
        auto item = container.template Pop<T>();
        if (item && onSpawn) onSpawn(*item);
        return item;
    }

    // Resets a poolable instance and keeps it for the next spawn of T. Despawning an instance that is
    // idle in T's pool already does nothing, so it is never handed out twice.
    template <class T>
    static void Despawn(std::shared_ptr<T> instance) {
        if (!instance) return;
        auto& container = Container();
        if (container.template Holds<T>(instance.get())) return;
        if constexpr (std::is_base_of_v<IPoolable, T>) {
            static_cast<IPoolable&>(*instance).Release();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* poolable = dynamic_cast<IPoolable*>(instance.get())) poolable->Release();
        }
        container.template Push<T>(std::move(instance));
    }

    // The container chosen on first use: the keeping one in play mode (always, in this engine),
    // otherwise the dummy that keeps nothing.
    static IPoolContainer& Container();
    static DummyPoolContainer& DummyContainer();
};

} // namespace rr::framework
