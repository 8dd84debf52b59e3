#include "engine/device/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/ScreenCapture.h"
#include "engine/scene/Screen.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

PngImage Checker(int32_t width, int32_t height) {
    PngImage image{width, height, {}};
    for (int32_t i = 0; i < width * height; ++i) {
        const uint8_t v = i % 2 == 0 ? 0xFF : 0x10;
        image.rgba.insert(image.rgba.end(), {v, static_cast<uint8_t>(i), 0x20, 0xFF});
    }
    return image;
}

TEST(PngFileTest, AnImageWrittenOrEncodedReadsBackPixelForPixel) {
    TempFolder folder;
    const std::string path = (folder / "shot.png").string();
    const PngImage image = Checker(5, 3);
    ASSERT_TRUE(PngFile::Write(path, image));
    const auto header = PngFile::ReadHeader(path);
    ASSERT_TRUE(header);
    EXPECT_EQ(5, header->width);
    EXPECT_EQ(3, header->height);
    EXPECT_TRUE(header->rgba.empty());
    const auto back = PngFile::Read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(image.rgba, back->rgba);

    const auto bytes = PngFile::Encode(image);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 8u);
    EXPECT_EQ(0x89, (*bytes)[0]);
    EXPECT_EQ('P', (*bytes)[1]);
    std::ofstream(folder / "encoded.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    const auto decoded = PngFile::Read((folder / "encoded.png").string());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(image.rgba, decoded->rgba);
}

TEST(PngFileTest, ImagesThatDoNotMatchTheirSizeAndFilesThatAreNoImageAreRefused) {
    TempFolder folder;
    PngImage wrong = Checker(4, 4);
    wrong.rgba.pop_back();
    EXPECT_FALSE(PngFile::Write((folder / "a.png").string(), wrong));
    EXPECT_FALSE(PngFile::Encode(wrong));
    EXPECT_FALSE(PngFile::Encode(PngImage{0, 4, {}}));
    std::ofstream(folder / "junk.png") << "not an image";
    EXPECT_FALSE(PngFile::Read((folder / "junk.png").string()));
    EXPECT_FALSE(PngFile::ReadHeader((folder / "missing.png").string()));
}

TEST(ScreenCaptureTest, TheScreenIsReadAtItsSizeUnlessTheReadIsMadeToFail) {
    ScreenCapture::ResetForTests();
    Screen::SetResolution(6, 4);
    const auto shot = ScreenCapture::ReadScreen();
    ASSERT_TRUE(shot);
    EXPECT_EQ(6, shot->width);
    EXPECT_EQ(4, shot->height);
    ASSERT_EQ(6u * 4u * 4u, shot->rgba.size());
    EXPECT_EQ(0xFF, shot->rgba[3]);  // opaque
    EXPECT_TRUE(PngFile::Encode(*shot));
    ScreenCapture::failNext = true;
    EXPECT_FALSE(ScreenCapture::ReadScreen());
    EXPECT_TRUE(ScreenCapture::ReadScreen()) << "only the next read fails";
    EXPECT_EQ(3, ScreenCapture::captures());
    ScreenCapture::ResetForTests();
    Screen::ResetForTests();
}

}  // namespace
}  // namespace engine
