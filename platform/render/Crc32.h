#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rr::platform {

// The standard CRC-32 (reflected polynomial 0xEDB88320, initial value and final xor 0xFFFFFFFF) of
// the bytes of `text`. Animator parameters and the saved audio keys are addressed by it, so its
// values are part of the saved format: Crc32("123456789") == 0xCBF43926.
namespace detail {
constexpr std::array<std::uint32_t, 256> MakeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        table[i] = c;
    }
    return table;
}
inline constexpr std::array<std::uint32_t, 256> kCrc32Table = MakeCrc32Table();
} // namespace detail

constexpr std::uint32_t Crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : text)
        crc = detail::kCrc32Table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace rr::platform
