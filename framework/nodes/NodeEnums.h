#pragma once

#include <cstdint>

namespace rr::framework {

enum class PortIO : std::uint8_t { Input = 0, Output = 1 };

// Multiple: a port keeps every link made to it. Override: a new link replaces the old ones.
enum class ConnectionType : std::int32_t { Multiple = 0, Override = 1 };

} // namespace rr::framework
