/*
 * Writes small pictures to a temporary folder and reads them back to pin down the pixel layout,
 * and checks that failed writes and reads return false. Where the reason is checked, the error
 * text must not be empty.
 */
#include "platform/view/PngFile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace rr::view_test {
namespace {

using platform::view::PngFile;
using platform::view::RgbImage;

TEST(PngFile, WhatIsWrittenReadsBackPixelForPixel) {
    test::TempFolder folder{"rr-png"};
    RgbImage image;
    image.width = 3;
    image.height = 2;
    image.pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    std::string error;
    ASSERT_TRUE(PngFile::Write(folder.path() / "a.png", image, error)) << error;
    RgbImage back;
    ASSERT_TRUE(PngFile::Read(folder.path() / "a.png", back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    // Pixels run row by row from the top left, three bytes each, and At packs them as 0xRRGGBB. At
    // (0, 1) the index is 1 * 3 + 0 = 3, so bytes 9 to 11, which are 10, 20, 30, give 0x0a141e.
    EXPECT_EQ(back.At(2, 0), 0x0000ffu);
    EXPECT_EQ(back.At(0, 1), 0x0a141eu);
    EXPECT_EQ(back.At(5, 5), 0u) << "outside the picture";
}

TEST(PngFile, BadInputIsRefusedWithAReason) {
    test::TempFolder folder{"rr-png"};
    std::string error;
    RgbImage empty;
    EXPECT_FALSE(PngFile::Write(folder.path() / "empty.png", empty, error));
    EXPECT_FALSE(error.empty());

    RgbImage one{1, 1, {1, 2, 3}};
    EXPECT_FALSE(PngFile::Write(folder.path() / "no-such-folder" / "x.png", one, error));

    ASSERT_TRUE(PngFile::Write(folder.path() / "good.png", one, error));
    std::ifstream in(folder.path() / "good.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first 40 bytes hold the PNG signature (8) and the header chunk (25) and break off inside
    // the next chunk.
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"not a picture", "hello"}, {"cut short", bytes.substr(0, 40)}, {"missing", ""}}) {
        const auto path = folder.path() / "bad.png";
        // The cases share one path, so the last must delete what the one before left. The
        // temporary stream closes at the end of the statement, which flushes the bytes before Read
        // opens the file.
        if (!text.empty()) std::ofstream(path, std::ios::binary) << text;
        else std::filesystem::remove(path);
        RgbImage read;
        // Cleared so that a text left by an earlier case cannot pass for this one's reason.
        error.clear();
        EXPECT_FALSE(PngFile::Read(path, read, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

} // namespace
} // namespace rr::view_test
