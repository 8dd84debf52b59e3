/*
 * Tests Resources, which turns a path without extension into an asset by searching a list of root
 * folders. Each fixture test writes its files into a temporary root, loads them by type or untyped
 * and checks the object or the null answer. Loaded assets are shared and held by Resources until
 * they are unloaded, so roots and loaded assets outlast a test unless ResetForTests is called. The
 * last two tests work without the fixture: one uses the default roots, the other decodes an image
 * from memory.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Material.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::PngBytes;
using engine::testing::TempFolder;
using engine::testing::WavBytes;
using engine::testing::WriteBytes;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoots({folder_.Path()}); }
    void TearDown() override { Resources::ResetForTests(); }
    void Write(const std::string& relative, const std::string& bytes) {
        WriteBytes(folder_ / relative, bytes);
    }
    TempFolder folder_;
};

TEST_F(ResourcesTest, TextAssetsKeepTheirBytesAndDecodeTheText) {
    struct Case {
        std::string file;
        std::string bytes;
        std::string text;
    };
    // The byte order mark selects the encoding and is dropped from the text, while bytes() keeps
    // it. The explicit lengths preserve the zero bytes inside the literals. In WideBig.txt a
    // surrogate pair of UTF-16 turns into one four-byte UTF-8 character, and Data.bytes has no
    // mark and comes through unchanged.
    const Case cases[] = {
        {"Plain.txt", "rows\n1 2", "rows\n1 2"},
        {"Marked.txt", "\xEF\xBB\xBFh\xC3\xA9", "h\xC3\xA9"},
        {"Wide.txt", std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
        {"WideBig.txt", std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), "h\xF0\x9F\x98\x80"},
        {"Data.bytes", std::string("\0\x01\xFF", 3), std::string("\0\x01\xFF", 3)},
    };
    for (const Case& c : cases) {
        Write("Config/" + c.file, c.bytes);
        // The path is asked for without its extension: Config/Plain.txt is loaded as
        // "Config/Plain".
        const std::string path = "Config/" + c.file.substr(0, c.file.find('.'));
        auto asset = Resources::Load<TextAsset>(path);
        ASSERT_NE(asset, nullptr) << path;
        EXPECT_EQ(asset->name, c.file.substr(0, c.file.find('.')));
        EXPECT_EQ(std::string(asset->bytes().begin(), asset->bytes().end()), c.bytes) << path;
        EXPECT_EQ(asset->text(), c.text) << path;
    }
}

TEST_F(ResourcesTest, SoundsAndTexturesComeFromHeadersOrStubs) {
    // 22050 samples at 44100 per second last 0.5 s. The extra chunk that WavBytes writes before
    // the data must not upset the reading.
    Write("Sound/Click.wav", WavBytes(22050, 44100, 2));
    Write("Sound/Theme.json", R"({"type": "AudioClip", "length": 93.25, "frequency": 22050, "channels": 1})");
    // The file has a header and no pixels, so the size has to come from the header alone.
    Write("Tex/Logo.png", PngBytes(300, 120));
    Write("Tex/Sky.json", R"({"type": "Texture2D", "width": 64, "height": 32})");

    auto click = Resources::Load<AudioClip>("Sound/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
    EXPECT_EQ(click->channels(), 2);
    auto theme = Resources::Load<AudioClip>("Sound/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->name, "Theme");
    EXPECT_EQ(theme->length(), 93.25f);
    EXPECT_EQ(theme->frequency(), 22050);
    auto logo = Resources::Load<Texture2D>("Tex/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width(), 300);
    EXPECT_EQ(logo->height(), 120);
    auto sky = Resources::Load<Texture2D>("Tex/Sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->width(), 64);
    EXPECT_EQ(click->frequency(), 44100);
    EXPECT_EQ(click->samples(), 22050);
    EXPECT_EQ(theme->samples(), 2056162);  // 93.25 s at 22050 Hz, truncated
    EXPECT_EQ(theme->channels(), 1);

    // a data chunk before its format, or a file that is no RIFF wave, is no clip
    std::string early = WavBytes(100, 8000, 1);
    // The format chunk starts at 12, after RIFF, the size and WAVE, and the data chunk at 48. The
    // searches hit the chunk names, as the samples are all zeros.
    const size_t fmt = early.find("fmt ");
    const size_t data = early.find("data");
    // Puts the data chunk ahead of the format chunk and the extra one. The total length does not
    // change, so the size in the RIFF header still fits and the order is the one thing wrong.
    std::string reordered = early.substr(0, fmt) + early.substr(data) + early.substr(fmt, data - fmt);
    Write("Sound/Early.wav", reordered);
    Write("Sound/Noise.wav", "RIFX....WAVEfmt ");
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/Early"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/Noise"), nullptr);
}

TEST_F(ResourcesTest, MissingUnsafeOrMistypedPathsAnswerNone) {
    // The file names itself a RIFF wave, but no format or data chunk follows.
    Write("Sound/Broken.wav", "RIFF....WAVEjunk");
    // The type is right but the length is text and not a number, so no clip is made.
    Write("Sound/NoLength.json", R"({"type": "AudioClip", "length": "long"})");
    TempFolder outer;
    // This file really exists beside the root, so a null answer for "../outside" comes from the
    // form of the path and not from a missing file.
    WriteBytes(outer / "outside.txt", "secret");
    WriteBytes(outer / "Resources/Config/Levels.txt", "1 2 3");
    Resources::SetRoots({outer / "Resources"});
    // Several of these would reach the existing Levels.txt if they were handed to the file system
    // as they are. A path with an extension, a leading slash, a dot segment or a backslash is not
    // accepted.
    const char* paths[] = {"",
                           "Missing",
                           "Config/Levels.txt",
                           "../outside",
                           "/etc/hostname",
                           "Config/../Config/Levels",
                           "./Config/Levels",
                           "Config/..",
                           "Config\\Levels"};
    for (const char* path : paths) {
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    }
    EXPECT_EQ(Resources::Load<Texture2D>("Config/Levels"), nullptr);
    // The plain spelling of the same file loads, which shows that the root and the file were in
    // order for the refusals above.
    EXPECT_NE(Resources::Load<TextAsset>("Config/Levels"), nullptr);
    Resources::SetRoots({folder_.Path()});
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/NoLength"), nullptr);
}

TEST_F(ResourcesTest, EarlierRootsWinAndGeneratedRootsAreSearched) {
    TempFolder generated;
    WriteBytes(generated / "Config/Sheet.bytes", "generated");
    WriteBytes(generated / "Config/Both.txt", "generated");
    Write("Config/Both.txt", "source");
    // The order of the list is the order of the search: Sheet is found in the second root because
    // the first lacks it, while Both comes from the first.
    Resources::SetRoots({folder_.Path(), generated.Path()});
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Sheet")->text(), "generated");
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Both")->text(), "source");

    TempFolder patch;
    WriteBytes(patch / "Config/Other.txt", "patch");
    Write("Config/Other.txt", "source");
    // An added root goes ahead of those already set, so its file hides the one of the same name in
    // folder_.
    Resources::AddRoot(patch.Path());
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Other")->text(), "patch");
}

TEST_F(ResourcesTest, LoadsShareOneObjectUntilNothingHoldsIt) {
    Write("Config/A.txt", "a");
    Write("Config/B.txt", "b");
    auto a = Resources::Load<TextAsset>("Config/A");
    // The temporary shared pointer ends with this statement, so from here on Resources alone keeps
    // the asset alive.
    std::weak_ptr<TextAsset> b = Resources::Load<TextAsset>("Config/B");
    EXPECT_EQ(Resources::Load<TextAsset>("Config/A"), a);
    EXPECT_FALSE(b.expired()) << "loaded assets stay loaded until released";

    // One asset is released: B, which nothing else holds. The test's pointer keeps A.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(b.expired());
    EXPECT_TRUE(a->IsAlive());
    EXPECT_EQ(Resources::Load<TextAsset>("Config/A"), a);

    // Unloading by name of the object works even while a pointer to it is held: the asset is no
    // longer alive, and the next load makes a new one.
    Resources::UnloadAsset(a);
    EXPECT_FALSE(a->IsAlive());
    auto reloaded = Resources::Load<TextAsset>("Config/A");
    ASSERT_NE(reloaded, nullptr);
    // The old object is still held by a, so its address cannot be used again and the comparison is
    // sound.
    EXPECT_NE(reloaded, a);
}

TEST_F(ResourcesTest, UntypedLoadsAnswerWhatTheFileHolds) {
    Write("Any/Clip.json", R"({"type": "AudioClip", "length": 2})");
    Write("Any/Tree.json", R"({"type": "GameObject", "name": "Tree"})");
    // JSON without a type entry is taken as plain text, whereas the type decides for the two files
    // before it.
    Write("Any/Notes.json", R"({"level": 3})");
    Write("Any/Logo.png", PngBytes(4, 4));
    EXPECT_NE(std::dynamic_pointer_cast<AudioClip>(Resources::Load("Any/Clip")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameObjectTemplate>(Resources::Load("Any/Tree")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TextAsset>(Resources::Load("Any/Notes")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Texture2D>(Resources::Load("Any/Logo")), nullptr);
    EXPECT_EQ(Resources::Load("Any/Missing"), nullptr);
}

TEST_F(ResourcesTest, MaterialsReadTheirValuesAndSkipWhatIsMalformed) {
    // The material below names this texture by its resource path, so the file must be there before
    // the material is loaded.
    Write("Tex/Tile.json", R"({"type": "Texture2D", "width": 8, "height": 4})");
    Write("Mat/Tile.json", R"({"type": "Material", "shader": "Test/FromJson", "renderQueue": 3100,
        "color": [1, 0.5, 0.25],
        "floats": {"_Alpha": 0.5, "_Bad": "x"},
        "colors": {"_ColorD": [0, 0, 0, 0.5], "_Short": [1], "_Long": [1, 2, 3, 4, 5]},
        "vectors": {"_Dir": [0, 1, 0], "_Odd": [0, "y", 0, 0], "_Flat": 2},
        "textures": {"_MainTex": "Tex/Tile", "_Missing": "Tex/None", "_NotText": 3},
        "keywords": ["_ALPHAANIM_ON", 7]})");
    // The colour is a word where numbers are expected. That value is skipped and the material
    // loads all the same.
    Write("Mat/Plain.json", R"({"type": "Material", "color": "white"})");
    Write("Mat/Clip.json", R"({"type": "AudioClip", "length": 2})");
    LogCapture log;

    auto tile = Resources::Load<Material>("Mat/Tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->name, "Tile");
    ASSERT_NE(tile->shader, nullptr);
    EXPECT_EQ(tile->shader, Shader::Find("Test/FromJson"));  // registered by the material that names it
    EXPECT_EQ(tile->renderQueue(), 3100);
    EXPECT_EQ(tile->color(), Color(1, 0.5f, 0.25f, 1));  // alpha left out: opaque
    EXPECT_FLOAT_EQ(tile->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(tile->GetColor("_ColorD"), Color(0, 0, 0, 0.5f));
    // Three numbers are enough for a vector; the fourth component becomes 0.
    EXPECT_EQ(tile->GetVector("_Dir"), Vector4(0, 1, 0, 0));
    ASSERT_NE(tile->mainTexture(), nullptr);
    EXPECT_EQ(tile->mainTexture()->width(), 8);
    // One name for each kind of fault: text for a number, too few or too many colour components,
    // text inside a vector, a number for a vector, a texture that does not exist and a texture
    // path that is no text. A faulty value leaves the property unset and is logged by its name,
    // and the rest of the material is kept.
    for (const char* skipped : {"_Bad", "_Short", "_Long", "_Odd", "_Flat", "_Missing", "_NotText"}) {
        EXPECT_FALSE(tile->HasProperty(skipped)) << skipped;
        EXPECT_TRUE(log.Contains(std::string("\"") + skipped + "\" skipped")) << skipped;
    }
    // The number 7 in the keyword list is left out.
    EXPECT_EQ(tile->shaderKeywords(), std::vector<std::string>{"_ALPHAANIM_ON"});

    auto plain = Resources::Load<Material>("Mat/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->shader, nullptr);
    // The file gives no render queue and no shader, so the queue has its default of 2000 and the
    // shader stays null.
    EXPECT_EQ(plain->renderQueue(), 2000);
    EXPECT_TRUE(plain->isEmpty());
    EXPECT_TRUE(log.Contains("\"color\" skipped"));
    EXPECT_EQ(Resources::Load<Material>("Mat/Clip"), nullptr);
}

TEST(ResourcesDefaultRootsTest, TheShippedSamplesAreFound) {
    // Goes back to the default roots, so the test reads the sample files that come with the
    // project and depends on them being found from there.
    Resources::ResetForTests();
    auto track = Resources::Load<GameObjectTemplate>("Prefabs/SampleTrack");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->root().name, "SampleTrack");
    Resources::ResetForTests();
}

TEST(TextureTest, LoadImageTakesTheSizeOfAnEncodedImage) {
    Texture2D texture(2, 2);
    const std::string png = PngBytes(17, 9);
    EXPECT_TRUE(texture.LoadImage({reinterpret_cast<const uint8_t*>(png.data()), png.size()}));
    EXPECT_EQ(texture.width(), 17);
    EXPECT_EQ(texture.height(), 9);
    // The text is 35 bytes long and the PNG above is 33, so it cannot be turned down for its
    // length alone.
    const std::string junk = "not an image at all, not even close";
    EXPECT_FALSE(texture.LoadImage({reinterpret_cast<const uint8_t*>(junk.data()), junk.size()}));
    // A failed load leaves the texture with the size of the last good image.
    EXPECT_EQ(texture.width(), 17);
}

}  // namespace
}  // namespace engine
