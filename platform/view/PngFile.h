#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rr::platform::view {

// An RGB picture, top row first.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // The pixel at (x, y) from the top left; black outside the picture.
    std::uint32_t At(int x, int y) const;
};

// Screenshots as PNG files: 8-bit RGB, compressed with zlib. Reading takes back what Write makes
// (and any 8-bit RGB or RGBA PNG without interlacing).
class PngFile {
public:
    // False, with the reason in `error`, when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const RgbImage& image, std::string& error);
    static bool Read(const std::filesystem::path& path, RgbImage& image, std::string& error);
};

} // namespace rr::platform::view
