#pragma once

#include <cstdint>

namespace rr::gameplay {

// The phase in which a watcher measures motion.
enum class UpdateType : std::int32_t { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

} // namespace rr::gameplay
