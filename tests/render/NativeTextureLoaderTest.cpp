/*
 * Checks how image files become textures: reading a record, finding its file, turning the path
 * into bytes, handing it to the plug-in and caching the result. LoadTexture returns a texture at
 * once, while the outcome of decoding is known only after the render thread has run. The cache is
 * keyed by save path, and textures whose load failed do not stay in it. The fixture's plug-in
 * records each call, so the number of calls shows whether a load was new or answered from the
 * cache.
 */
#include "render/textures/NativeTextureLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "MaterialFixture.h"

namespace game {
namespace {

using Fill = engine::TextureStorage::Fill;

class NativeTextureLoaderTest : public testing::MaterialFixture {
protected:
    // Four bytes per pixel. The size written here can differ from the size a record claims, which
    // is how the wrong-size case is made.
    void Write(const std::string& name, int32_t w, int32_t h) {
        ASSERT_TRUE(engine::PngFile::Write(data.PathOf(name),
                                           {w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 7)}));
    }
    static Fill StateOf(const NativeTextureLoader::TexturePtr& texture) {
        return engine::GpuTextures::Of(texture)->state;
    }
};

TEST_F(NativeTextureLoaderTest, GoodMissingWrongSizeAndCorruptFiles) {
    Write("good.png", 8, 4);
    Write("wide.png", 16, 4);
    std::ofstream(data.PathOf("text.png")) << "not an image";
    // The order matters: the fourth case relies on the first having put good.png into the cache.
    // It asks for 4 by 8 but gets the cached 8 by 4 texture, so the size checks in the loop hold
    // for it as well.
    const struct {
        const char* record;
        bool cached;
        Fill afterRender;
    } cases[] = {
        {"good.png|8|4", true, Fill::Filled},
        {"missing.png|8|4", false, Fill::Empty},
        {"wide.png|8|4", false, Fill::Empty},
        {"good.png|4|8", true, Fill::Filled},  // the same save path: the cached texture answers
        {"text.png|8|4", false, Fill::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const QtxPathData record(c.record);
        const auto texture = NativeTextureLoader::LoadTexture(record);
        // Failed loads also return a texture, of the size the record asked for but left empty.
        // Callers cannot take a non-null result as success.
        ASSERT_NE(texture, nullptr);
        engine::RenderThread::Run();
        EXPECT_EQ(NativeTextureLoader::textureCache().ContainsKey(record.m_savePath), c.cached);
        EXPECT_EQ(StateOf(texture), c.afterRender);
        EXPECT_EQ(texture->width(), 8);
        EXPECT_EQ(texture->height(), 4);
    }
    // Five loads make four calls, because the cached one never reaches the plug-in.
    EXPECT_EQ(plugin->calls.size(), 4u);
    EXPECT_TRUE(log.Contains("refused 'wide.png'"));
}

TEST_F(NativeTextureLoaderTest, ATextureThatFailedToDecodeLeavesTheCache) {
    Write("cut.png", 8, 4);
    std::fstream file(data.PathOf("cut.png"), std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Skips the four letters of the chunk type to reach the compressed data. Overwriting its first
    // bytes leaves the header with the right size readable, so the file is accepted at first and
    // fails only when it is decoded.
    const size_t at = bytes.find("IDAT") + 4;
    file.seekp(static_cast<std::streamoff>(at));
    file.write("\x5A\x5A\x5A\x5A", 4);
    file.close();
    const QtxPathData record("cut.png|8|4");
    const auto first = NativeTextureLoader::LoadTexture(record);
    engine::RenderThread::Run();
    EXPECT_EQ(StateOf(first), Fill::Failed);
    // The failed texture must be out of the cache by now, so this load makes a new texture and a
    // second call instead of returning the broken one.
    const auto second = NativeTextureLoader::LoadTexture(record);
    EXPECT_NE(second, first);
    EXPECT_EQ(plugin->calls.size(), 2u);
    EXPECT_TRUE(log.Contains("could not be filled"));
}

TEST_F(NativeTextureLoaderTest, ACachedTextureIsLoadedOnceUntilUnloaded) {
    Write("a.png", 2, 2);
    const QtxPathData record("a.png|2|2");
    const auto first = NativeTextureLoader::LoadTexture(record);
    EXPECT_EQ(NativeTextureLoader::LoadTexture(record), first);
    EXPECT_EQ(plugin->calls.size(), 1u);
    // The unknown name comes first on purpose: it must be passed over without keeping a.png from
    // being unloaded.
    NativeTextureLoader::UnloadTextures({"never.png", "a.png"});
    EXPECT_FALSE(NativeTextureLoader::textureCache().ContainsKey("a.png"));
    EXPECT_NE(NativeTextureLoader::LoadTexture(record), first);
    EXPECT_EQ(plugin->calls.size(), 2u);
}

TEST_F(NativeTextureLoaderTest, FillTextureHandsThePathOverAsOneBytePerCharacter) {
    Write("b.png", 2, 2);
    auto texture = engine::GpuTextures::Create(2, 2, false);
    const std::string path = data.PathOf("b.png");
    NativeTextureLoader::FillTexture(texture, path, 0);
    ASSERT_EQ(plugin->calls.size(), 1u);
    const auto& call = plugin->calls[0];
    // Ten zero bytes follow the path, so the receiver of the bare pointer finds an end to the
    // string.
    EXPECT_EQ(call.bytes.size(), path.size() + 10);
    EXPECT_EQ(std::string(call.bytes.begin(), call.bytes.end() - 10), path);
    EXPECT_EQ(call.bytes.back(), 0);
    // The plug-in sees a bare pointer, so the zero tail is checked on the bytes themselves.
    const auto handed = NativeTextureLoader::PathBytes(path);
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->size(), path.size() + 10);
    EXPECT_TRUE(std::all_of(handed->end() - 10, handed->end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(call.sync, 0);
    EXPECT_EQ(call.handle, engine::GpuTextures::GetNativeTexturePtr(texture));
    EXPECT_EQ(texture->name, "b.png");
    // With sync 0 no render event is queued and the caller has to issue it. The call with sync 1
    // further down queues one itself.
    EXPECT_EQ(engine::RenderThread::PendingEvents(), 0);

    NativeTextureLoader::FillTexture(texture, path, 1);
    EXPECT_EQ(engine::RenderThread::PendingEvents(), 1);
    // A name of its own shows that an empty path returns early: neither the plug-in call nor the
    // renaming to the file name may happen.
    texture->name = "kept";
    NativeTextureLoader::FillTexture(texture, "", 1);
    EXPECT_EQ(plugin->calls.size(), 2u);
    EXPECT_EQ(texture->name, "kept");
}

TEST_F(NativeTextureLoaderTest, PathsThePlugInCannotCarryAreRefused) {
    // Paths come in as UTF-8 and go out as one byte per character, so only characters up to 0xFF
    // can be carried. Broken sequences and an embedded zero, which would end the path early, are
    // refused too.
    const struct {
        const char* name;
        std::string path;
        bool carried;
    } cases[] = {
        {"ASCII", "/data/a.png", true},
        {"Latin-1", "/data/f\xC3\xA9te.png", true},
        {"beyond Latin-1", "/data/\xE4\xB8\x96.png", false},
        {"a zero inside", std::string("/data/a\0b.png", 13), false},
        {"malformed UTF-8", "/data/\xC3.png", false},
        {"four bytes", "/data/\xF0\x9F\x98\x80.png", false},
        {"a stray continuation byte", "/data/\x80.png", false},
        {"cut short at the end", "/data/a\xC3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NativeTextureLoader::PathBytes(c.path).has_value(), c.carried);
    }
    // The seven characters of "/data/f" fill indices 0 to 6. The two bytes C3 A9 then join into
    // one: 3 * 64 + 0x29 = 0xE9.
    EXPECT_EQ(NativeTextureLoader::PathBytes("/data/f\xC3\xA9te.png")->at(7), 0xE9);
    auto texture = engine::GpuTextures::Create(2, 2, false);
    // The refusal comes before the plug-in is called, and the false result tells the caller that
    // the texture was not filled.
    EXPECT_FALSE(NativeTextureLoader::FillTexture(texture, data.PathOf("\xE4\xB8\x96.png"), 1));
    EXPECT_TRUE(plugin->calls.empty());
    EXPECT_TRUE(log.Contains("cannot carry"));
}

TEST_F(NativeTextureLoaderTest, OnlyAFileCountsAsLocal) {
    Write("c.png", 2, 2);
    // A folder exists on disk as well, so a check for mere existence would accept it.
    std::filesystem::create_directories(data.Path() / "folder");
    EXPECT_TRUE(NativeTextureLoader::HasLocalFile(QtxPathData("c.png|2|2")));
    EXPECT_FALSE(NativeTextureLoader::HasLocalFile(QtxPathData("")));
    EXPECT_FALSE(NativeTextureLoader::HasLocalFile(QtxPathData("folder|2|2")));
    EXPECT_FALSE(NativeTextureLoader::HasLocalFile(QtxPathData("none.png|2|2")));
}

TEST(QtxPathDataTest, ARecordReadsPathWidthAndHeight) {
    // The whole text is kept in m_strPath, and the save path is taken even from a malformed
    // record, so a non-empty path does not prove the record usable. A bad width also zeroes a
    // readable height, as in "a.png|x|4", while fields after the third are ignored.
    const struct {
        const char* text;
        const char* savePath;
        int32_t width;
        int32_t height;
        bool wellFormed;
    } cases[] = {
        {"Worlds/a.png|256|128", "Worlds/a.png", 256, 128, true},
        {"", "", 0, 0, false},
        {"a.png", "a.png", 0, 0, false},
        {"a.png|x|4", "a.png", 0, 0, false},
        {"a.png|4|4|extra", "a.png", 4, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QtxPathData record(c.text);
        EXPECT_EQ(record.m_strPath, c.text);
        EXPECT_EQ(record.m_savePath, c.savePath);
        EXPECT_EQ(record.m_width, c.width);
        EXPECT_EQ(record.m_height, c.height);
        EXPECT_EQ(record.IsWellFormed(), c.wellFormed);
    }
}

}  // namespace
}  // namespace game
