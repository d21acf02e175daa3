/*
 * Owns the generator shared by the list helpers, created on first use together with one hook that
 * restores its default seed.
 */
#include "game/utils/ListExtension.h"

#include "platform/core/Engine.h"

namespace rr::game {

platform::Random& ListExtension::Random() {
    static platform::Random random;
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] { random.Seed(platform::Random::kDefaultSeed); });
        return true;
    }();
    (void)hooked;
    return random;
}

} // namespace rr::game
