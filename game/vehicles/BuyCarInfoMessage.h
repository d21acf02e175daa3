#pragma once

#include <cstdint>

namespace rr::game {

// The outcome of a purchase as a message record; nothing sends it yet.
struct BuyCarInfoMessage {
    BuyCarInfoMessage(bool success_, std::int32_t newCarId) : success(success_), newCarID(newCarId) {}

    bool success;
    std::int32_t newCarID;
};

} // namespace rr::game
