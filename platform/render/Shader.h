#pragma once

#include <cstdint>
#include <string_view>

namespace rr::platform {

// Shader property ids. An id is the CRC-32 of the property name as a signed 32-bit value, so it is
// the same in every run and needs no registry.
class Shader {
public:
    static std::int32_t PropertyToID(std::string_view name);
};

} // namespace rr::platform
