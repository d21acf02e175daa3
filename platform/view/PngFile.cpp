/*
 * Turns RGB pictures into PNG bytes and back, with zlib doing the compression. Writing puts a
 * filter byte before each row, packs all rows into one stream and wraps it in length, type, data
 * and checksum chunks. Reading walks the chunks to gather the header and the packed data, unpacks
 * them, then undoes the row filters from top to bottom, since a row may be predicted from the one
 * above it.
 */
#include "platform/view/PngFile.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace rr::platform::view {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG numbers are big-endian, so the highest byte goes first: 540 (0x21C) becomes 00 00 02 1C.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The length counts the data alone, while the checksum covers type and data, hence the start taken
// after the length. The type's terminating zero is left out.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left (a), above (b) and above left (c) is nearest to a + b - c; ties go to a,
// then b. With a=10, b=20, c=15 the estimate is 15, the distances are 5, 5 and 0, and c wins. The
// estimate can leave the byte range, so it is computed in int.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

} // namespace

std::uint32_t RgbImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Rows are packed without padding, three bytes a pixel: in a picture 4 wide, (1, 2) starts at
    // byte 27.
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return (std::uint32_t{pixels[i]} << 16) | (std::uint32_t{pixels[i + 1]} << 8) | pixels[i + 2];
}

bool PngFile::Write(const std::filesystem::path& path, const RgbImage& image, std::string& error) {
    const auto w = static_cast<std::size_t>(image.width), h = static_cast<std::size_t>(image.height);
    if (w == 0 || h == 0 || image.pixels.size() != w * h * 3) {
        error = "the picture is empty or its size does not match its pixels";
        return false;
    }
    // Each row starts with its filter type: none.
    std::vector<std::uint8_t> raw;
    // One filter byte per row on top of the pixels: a 2 x 2 picture takes 14 bytes.
    raw.reserve((w * 3 + 1) * h);
    for (std::size_t y = 0; y < h; ++y) {
        raw.push_back(0);
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y * w * 3);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(w * 3));
    }
    // Room for the worst case; compress2 then replaces packedSize with the bytes it really used,
    // and the buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        error = "the picture could not be compressed";
        return false;
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(w));
    PutU32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter set, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the end.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool PngFile::Read(const std::filesystem::path& path, RgbImage& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        error = path.string() + " is not a PNG file";
        return false;
    }
    std::size_t at = kSignature.size();
    std::uint32_t w = 0, h = 0;
    int channels = 0;
    std::vector<std::uint8_t> packed;
    // Even an empty chunk takes 12 bytes: length, type and checksum at four each.
    while (at + 12 <= file.size()) {
        const std::uint32_t length = GetU32(&file[at]);
        // The loop condition keeps this subtraction from wrapping below zero. A chunk that claims
        // more than the file holds ends the walk, and what was gathered so far is judged below.
        if (length > file.size() - at - 12) break;
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const std::uint8_t* data = &file[at + 8];
        if (type == "IHDR" && length >= 13) {
            w = GetU32(data);
            h = GetU32(data + 4);
            if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0) {
                error = path.string() + ": only 8-bit RGB or RGBA pictures without interlacing are read";
                return false;
            }
            channels = data[9] == 2 ? 3 : 4;
        } else if (type == "IDAT") {
            // One compressed stream may be split over several IDAT chunks, so they are joined
            // before unpacking.
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    // Zero channels means that no header was found. The size limit also bounds the buffers
    // allocated from these numbers.
    if (channels == 0 || w == 0 || h == 0 || w > 16384 || h > 16384) {
        error = path.string() + " has no usable header";
        return false;
    }
    const std::size_t stride = w * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> raw((stride + 1) * h);
    // Holds the buffer's capacity going in and the unpacked length coming out; a stream that
    // yields fewer bytes than the header promises is refused.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = path.string() + ": the picture data is damaged";
        return false;
    }
    // The row above the first one counts as zeros.
    std::vector<std::uint8_t> prior(stride, 0), row(stride);
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.pixels.assign(static_cast<std::size_t>(w) * h * 3, 0);
    const auto bpp = static_cast<std::size_t>(channels);
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* src = &raw[y * (stride + 1) + 1];
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours are whole pixels away, so "left" is bpp bytes back in the decoded row;
            // for the first pixel a and c are zero.
            const int a = i >= bpp ? row[i - bpp] : 0, b = prior[i], c = i >= bpp ? prior[i - bpp] : 0;
            int predicted = 0;
            switch (filter) {
            case 0: break;
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = Paeth(a, b, c); break;
            default: error = path.string() + ": unknown row filter"; return false;
            }
            // Filters work modulo 256, so the cast must wrap: 200 + 100 is 300 and is stored as
            // 44.
            row[i] = static_cast<std::uint8_t>(src[i] + predicted);
        }
        // Copies three of each pixel's bytes, which drops the alpha of RGBA files.
        for (std::size_t x = 0; x < w; ++x)
            for (std::size_t k = 0; k < 3; ++k)
                image.pixels[(y * w + x) * 3 + k] = row[x * bpp + k];
        prior.swap(row);
    }
    return true;
}

} // namespace rr::platform::view
