#include "engine/device/HeadlessTexturePlugin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/GpuTextures.h"
#include "engine/device/PngFile.h"
#include "engine/device/RenderThread.h"
#include "engine/scene/Debug.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using Fill = TextureStorage::Fill;

// A w x h image whose pixel (x, y) is (x, y, seed, 255).
PngImage Pattern(int32_t w, int32_t h, uint8_t seed) {
    PngImage image{w, h, {}};
    image.rgba.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            for (const uint8_t channel : {static_cast<uint8_t>(x), static_cast<uint8_t>(y), seed, uint8_t{255}}) {
                image.rgba.push_back(channel);
            }
        }
    }
    return image;
}

std::vector<uint8_t> PathBytes(const std::string& path) {
    std::vector<uint8_t> bytes(path.begin(), path.end());
    bytes.resize(bytes.size() + 10, 0);
    return bytes;
}

class HeadlessTexturePluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        GpuTextures::ResetForTests();
        RenderThread::ResetForTests();
    }
    void TearDown() override {
        RenderThread::ResetForTests();
        GpuTextures::ResetForTests();
    }

    std::string WritePng(const std::string& name, int32_t w, int32_t h, uint8_t seed = 7) {
        const std::string path = folder.PathOf(name);
        EXPECT_TRUE(PngFile::Write(path, Pattern(w, h, seed)));
        return path;
    }
    std::string WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = folder.PathOf(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // A PNG whose header is sound but whose image data is damaged.
    std::string WriteDamagedPng(const std::string& name, int32_t w, int32_t h) {
        const std::string whole = WritePng(name, w, h);
        std::ifstream in(whole, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string text(bytes.begin(), bytes.end());
        const size_t data = text.find("IDAT") + 4;
        for (size_t i = data; i < data + 6 && i < bytes.size(); ++i) {
            bytes[i] ^= 0x5A;
        }
        return WriteBytes(name, bytes);
    }
    int32_t Load(const std::string& path, const std::shared_ptr<Texture2D>& texture, int32_t sync,
                 int32_t length, int32_t width) {
        const auto bytes = PathBytes(path);
        const int32_t result = plugin.SetTextureData(bytes.data(), GpuTextures::GetNativeTexturePtr(texture),
                                                     length, width, sync);
        if (sync == 1) {
            GL::IssuePluginEvent(plugin.GetRenderEventFunc(), 2);
        }
        return result;
    }

    testing::TempFolder folder;
    HeadlessTexturePlugin plugin;
    LogCapture log;
};

TEST_F(HeadlessTexturePluginTest, RequestsAreCheckedAtOnceAndDecodedOnTheRenderThread) {
    struct Case {
        const char* name;
        int32_t result;
        Fill afterEvent;
    };
    const std::string good = WritePng("good.png", 8, 4);
    const std::string wrongSize = WritePng("wide.png", 16, 4);
    const std::string notImage = WriteBytes("text.png", {'h', 'e', 'l', 'l', 'o'});
    const std::string cut = WriteDamagedPng("cut.png", 8, 4);
    const struct {
        std::string path;
        Case expected;
    } cases[] = {
        {good, {"good", HeadlessTexturePlugin::Accepted, Fill::Filled}},
        {folder.PathOf("missing.png"), {"missing", HeadlessTexturePlugin::NoFile, Fill::Empty}},
        {folder.Path().string(), {"folder", HeadlessTexturePlugin::NoFile, Fill::Empty}},
        {wrongSize, {"wrong size", HeadlessTexturePlugin::WrongSize, Fill::Empty}},
        {notImage, {"not an image", HeadlessTexturePlugin::NotAnImage, Fill::Empty}},
        {cut, {"corrupt data", HeadlessTexturePlugin::Accepted, Fill::Failed}},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(expected.name);
        auto texture = GpuTextures::Create(8, 4, false);
        EXPECT_EQ(Load(path, texture, 1, 8, 4), expected.result);
        RenderThread::Run();
        const TextureStorage* storage = GpuTextures::Of(texture);
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->state, expected.afterEvent);
        EXPECT_EQ(storage->pixels.empty(), expected.afterEvent != Fill::Filled);
    }
}

TEST_F(HeadlessTexturePluginTest, DecodedPixelsAreTheFilesRowsFromTheTop) {
    auto texture = GpuTextures::Create(3, 2, false);
    ASSERT_EQ(Load(WritePng("p.png", 3, 2, 9), texture, 1, 3, 2), HeadlessTexturePlugin::Accepted);
    EXPECT_EQ(GpuTextures::Of(texture)->state, Fill::Pending);
    EXPECT_EQ(RenderThread::Run(), 1);
    EXPECT_EQ(GpuTextures::Of(texture)->pixels, Pattern(3, 2, 9).rgba);
}

TEST_F(HeadlessTexturePluginTest, SizeMustMatchInTheOrderWidthThenHeight) {
    auto texture = GpuTextures::Create(8, 4, false);
    const std::string path = WritePng("p.png", 8, 4);
    EXPECT_EQ(Load(path, texture, 1, 4, 8), HeadlessTexturePlugin::WrongSize);
    auto square = GpuTextures::Create(4, 4, false);
    EXPECT_EQ(Load(path, square, 1, 8, 4),
              HeadlessTexturePlugin::WrongSize);  // the file fits, the texture not
}

TEST_F(HeadlessTexturePluginTest, LoadsAheadWaitForEventOneAndTexClearDropsThem) {
    auto ahead = GpuTextures::Create(2, 2, false);
    ASSERT_EQ(Load(WritePng("a.png", 2, 2), ahead, 0, 2, 2), HeadlessTexturePlugin::Accepted);
    GL::IssuePluginEvent(plugin.GetRenderEventFunc(), 2);
    RenderThread::Run();
    EXPECT_EQ(GpuTextures::Of(ahead)->state, Fill::Pending);
    GL::IssuePluginEvent(plugin.GetRenderEventFunc(), 1);
    RenderThread::Run();
    EXPECT_EQ(GpuTextures::Of(ahead)->state, Fill::Filled);

    auto dropped = GpuTextures::Create(2, 2, false);
    ASSERT_EQ(Load(WritePng("b.png", 2, 2), dropped, 0, 2, 2), HeadlessTexturePlugin::Accepted);
    EXPECT_EQ(plugin.TexClear(), 1);
    GL::IssuePluginEvent(plugin.GetRenderEventFunc(), 1);
    RenderThread::Run();
    EXPECT_EQ(GpuTextures::Of(dropped)->state, Fill::Empty);
}

TEST_F(HeadlessTexturePluginTest, PathBytesAreOneCharacterEachAndEndAtTheFirstZero) {
    const std::string utf8Name = "f\xC3\xA9te.png";  // e-acute: 0xE9 in ISO-8859-1
    const std::string path = WritePng(utf8Name, 2, 2);
    const std::string folderPath = folder.Path().string();
    std::vector<uint8_t> bytes(folderPath.begin(), folderPath.end());
    bytes.insert(bytes.end(), {'/', 'f', 0xE9, 't', 'e', '.', 'p', 'n', 'g', 0, 'x', 0});
    auto texture = GpuTextures::Create(2, 2, false);
    EXPECT_EQ(plugin.SetTextureData(bytes.data(), GpuTextures::GetNativeTexturePtr(texture), 2, 2, 1),
              HeadlessTexturePlugin::Accepted);
    EXPECT_EQ(plugin.LastPath(), path);
}

TEST_F(HeadlessTexturePluginTest, AReleasedTextureIsNoLongerKnown) {
    auto texture = GpuTextures::Create(2, 2, false);
    const int32_t handle = GpuTextures::GetNativeTexturePtr(texture);
    EXPECT_EQ(GpuTextures::GetNativeTexturePtr(texture), handle);
    texture.reset();
    EXPECT_EQ(GpuTextures::Find(handle), nullptr);
    const auto bytes = PathBytes(WritePng("p.png", 2, 2));
    EXPECT_EQ(plugin.SetTextureData(bytes.data(), handle, 2, 2, 1), HeadlessTexturePlugin::UnknownTexture);
}

TEST(NativePluginsTest, AMissingLibraryRaisesThePlatformsError) {
    NativePlugins::ResetForTests();
    EXPECT_THROW(NativePlugins::TexturePlugin("nativeulmec"), DllNotFoundException);
    auto plugin = std::make_shared<HeadlessTexturePlugin>();
    NativePlugins::InstallTexturePlugin("nativeulmec", plugin);
    EXPECT_EQ(&NativePlugins::TexturePlugin("nativeulmec"), plugin.get());
    EXPECT_THROW(NativePlugins::TexturePlugin("other"), DllNotFoundException);
    NativePlugins::ResetForTests();
}

}  // namespace
}  // namespace engine
