/*
 * Gives a state's stage as a one-byte code, numbered from 0.
 */
#pragma once

#include <cstdint>

namespace rr::framework {

enum class StateStatus : std::uint8_t { Initialization = 0, Execution = 1, Complete = 2, Disable = 3 };

} // namespace rr::framework
