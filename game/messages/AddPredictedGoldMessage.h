#pragma once

#include <cstdint>

namespace rr::game {

// Adds `Count` to the running level's predicted gold.
struct AddPredictedGoldMessage {
    std::int32_t Count = 0;
};

} // namespace rr::game
