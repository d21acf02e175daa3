/*
 * Keeps an object across scene loads and, when only one is allowed, settles in Awake which of two
 * objects with the same id stays, using a registry shared by all instances.
 */
#include "game/utils/Immortal.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"

namespace rr::game {

std::unordered_map<std::int32_t, platform::Ref<Immortal>>& Immortal::uniqueImmortals() {
    static std::unordered_map<std::int32_t, platform::Ref<Immortal>> registry;
    // A static initializer runs once, so the reset hook is added a single time however often the
    // registry is asked for.
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] { registry.clear(); });
        return true;
    }();
    (void)hooked;
    return registry;
}

void Immortal::Awake() {
    if (onlyOneAtTime) {
        // The loaded id may not match the name, so it is recomputed before the lookup.
        uniqID.UpdateID();
        auto& registry = uniqueImmortals();
        auto found = registry.find(uniqID.ID());
        alreadyCreated = found != registry.end() ? found->second : platform::Ref<Immortal>();
        if (alreadyCreated && alreadyCreated.get() != this) {
            if (!destroyOld) {
                platform::Destroy(platform::Ref<platform::GameObject>(&gameObject()));
                // Leaves before the registry is written, so the entry still points to the older
                // instance.
                return;
            }
            platform::Destroy(platform::Ref<platform::GameObject>(&alreadyCreated->gameObject()));
        }
        registry[uniqID.ID()] = platform::Ref<Immortal>(this);
    }
    platform::DontDestroyOnLoad(platform::Ref<platform::GameObject>(&gameObject()));
}

} // namespace rr::game
