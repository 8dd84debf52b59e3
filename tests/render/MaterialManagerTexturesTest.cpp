/*
 * Drives the two texture buffers through run starts, theme changes, menu and gate loads and
 * missing files. One buffer is shown while the other takes the next theme, and texSwitch holds the
 * index of the shown one. Loads are recorded as calls on the fixture's plug-in, but pixels arrive
 * only when the render thread runs, so the tests call RenderThread::Run before they read a theme
 * back. InBuffer looks into a buffer, while Shown looks at what a material displays.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MaterialFixture.h"
#include "engine/assets/Resources.h"

namespace game {
namespace {

using M = MaterialName;

// World textures from files: themes are told apart by the blue channel of their files.
class MaterialManagerTexturesTest : public testing::MaterialFixture {
protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        manager = Enable(MakeManager(true));
        // The lambda reads the member at the time of the call, so a test chooses the coming theme
        // by assigning next before it starts a run or a recolour.
        MaterialExternals::NextWorldThemeIndex = [this] { return next; };
    }
    // The tests expect -1 for a texture that no file has filled yet.
    int32_t Shown(M name) { return ThemeIn(Mat(name)->mainTexture()); }
    int32_t InBuffer(int32_t pos, M name) { return ThemeIn(MaterialManager::WorldTextureSet(pos).Get(name)); }
    std::set<std::string> LoadedKinds(size_t fromCall = 0) {
        std::set<std::string> kinds;
        for (size_t i = fromCall; i < plugin->calls.size(); ++i) {
            const std::string path = plugin->PathOf(i);
            // The kind is the folder between the last two slashes: a path ending in
            // "/Background/5.png" gives "Background". Being a set, the result shows which kinds
            // were loaded, not how often.
            const size_t end = path.rfind('/');
            kinds.insert(path.substr(path.rfind('/', end - 1) + 1, end - path.rfind('/', end - 1) - 1));
        }
        return kinds;
    }

    MaterialManager* manager = nullptr;
    int32_t next = 0;
};

TEST_F(MaterialManagerTexturesTest, ARunStartsWithTheCurrentThemeShownAndTheNextOneLoaded) {
    WriteThemeFiles(7);
    WriteThemeFiles(9);
    next = 9;
    MaterialManager::Initialize(8);  // theme index 7
    engine::RenderThread::Run();
    EXPECT_EQ(plugin->clears, 1);
    // The current theme goes to buffer 1 and is shown; the next one waits in buffer 0.
    for (const M name : {M::General, M::Background, M::Enemy, M::Midground, M::BallQuad}) {
        EXPECT_EQ(InBuffer(0, name), 9) << engine::EnumToString(name);
        EXPECT_EQ(InBuffer(1, name), 7) << engine::EnumToString(name);
        EXPECT_EQ(Shown(name), 7) << engine::EnumToString(name);
    }
    EXPECT_EQ(MaterialManager::texSwitch, 1);
    EXPECT_EQ(MaterialManager::curText, 7);
    ASSERT_EQ(plugin->calls.size(), 16u);  // eight files per theme
    // At a run start both themes load with sync 1. A theme change later uses sync 0 for its
    // refill.
    for (const auto& call : plugin->calls) {
        EXPECT_EQ(call.sync, 1);
        EXPECT_EQ(call.result, 0);
        EXPECT_EQ(call.length, 4);
        EXPECT_EQ(call.width, 4);
    }
}

TEST_F(MaterialManagerTexturesTest, ThemeChangesShowTheOtherBufferAndRefillTheHiddenOne) {
    for (const int32_t theme : {7, 9, 11, 13}) {
        WriteThemeFiles(theme);
    }
    next = 9;
    MaterialManager::Initialize(8);
    engine::RenderThread::Run();
    // Buffers swap roles at each step. Theme 9 already waits in buffer 0, so step one shows it
    // there and loads 11 into buffer 1; step two shows 11 from buffer 1 and loads 13 into buffer
    // 0.
    const struct {
        int32_t nextAfter;
        int32_t shown;
        int32_t refilled;
        int32_t texSwitch;
    } steps[] = {{11, 9, 1, 0}, {13, 11, 0, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.shown);
        // Must be set before the recolour, which asks for the theme that is to go into the hidden
        // buffer.
        next = s.nextAfter;
        MaterialManager::StartRecolorTo(s.shown);
        MaterialManager::EndRecolor(false);
        EXPECT_EQ(Shown(M::General), s.shown);
        // The refill has only been handed over at this point. It stays pending until the event is
        // issued and the render thread runs, so reading its pixels now would be too early.
        EXPECT_EQ(
            engine::GpuTextures::Of(MaterialManager::WorldTextureSet(s.refilled).Get(M::General))->state,
            engine::TextureStorage::Fill::Pending);
        EXPECT_EQ(plugin->calls.back().sync, 0);
        engine::GL::IssuePluginEvent(plugin->GetRenderEventFunc(), 1);  // the frame loop's event
        engine::RenderThread::Run();
        EXPECT_EQ(InBuffer(s.refilled, M::General), s.nextAfter);
        EXPECT_EQ(MaterialManager::texSwitch, s.texSwitch);
        // The two indices differ after a change: curText names the theme loaded last, now hidden,
        // and currentBallIndex the one on show.
        EXPECT_EQ(MaterialManager::curText, s.nextAfter);
        EXPECT_EQ(MaterialManager::currentBallIndex, s.shown);
    }
}

TEST_F(MaterialManagerTexturesTest, AThemeChangeBeforeAnyLoadChangesNothing) {
    // With textures from files, ApplyTexture can only show what was loaded ahead. Nothing was, so
    // the index, the switch and the materials stay as they were.
    MaterialManager::ApplyTexture(4);
    EXPECT_TRUE(plugin->calls.empty());
    EXPECT_EQ(MaterialManager::currentBallIndex, 0);
    EXPECT_EQ(MaterialManager::texSwitch, 1);
    EXPECT_EQ(Mat(M::General)->mainTexture(), nullptr);
}

TEST_F(MaterialManagerTexturesTest, InTheMenuEveryThemeTakesBackgroundEntryFortyFive) {
    WriteThemeFiles(3);
    // Theme 3 has a background file of its own, so finding 45 in buffer 1 is the work of the menu
    // rule and not of a missing file.
    WriteThemeFile("Background", 45);
    MaterialExternals::IsMenu = [] { return true; };
    MaterialManager::LoadAndApplyTexture(3, 1, false);
    engine::RenderThread::Run();
    EXPECT_EQ(InBuffer(1, M::Background), 45);
    EXPECT_EQ(InBuffer(1, M::General), 3);
    MaterialManager::LoadTexturePre(3, 0);  // loads ahead know no menu rule
    engine::GL::IssuePluginEvent(plugin->GetRenderEventFunc(), 1);
    engine::RenderThread::Run();
    EXPECT_EQ(InBuffer(0, M::Background), 3);
}

TEST_F(MaterialManagerTexturesTest, ABackdropLoadReadsTwoFilesButShowsTheWholeBuffer) {
    WriteThemeFiles(5);
    // The last argument limits the load to the two kinds a backdrop needs.
    MaterialManager::LoadAndApplyTexture(5, 0, true);
    engine::RenderThread::Run();
    EXPECT_EQ(LoadedKinds(), (std::set<std::string>{"Background", "Fragile"}));
    auto& slots = MaterialManager::texturedMaterials();
    // All textured slots are pointed at buffer 0, including those whose file was not read. General
    // therefore shows an unfilled texture, while the pickup gets theme 5 through the fragile
    // texture it shares.
    for (int32_t k = 0; k < slots.Length(); ++k) {
        EXPECT_EQ(Mat(slots[k].Value())->mainTexture(),
                  MaterialManager::WorldTextureSet(0).Get(slots[k].Value()));
    }
    EXPECT_EQ(Shown(M::Pickup), 5);  // the fragile texture
    EXPECT_EQ(Shown(M::General), -1);
}

TEST_F(MaterialManagerTexturesTest, AMissingFileMakesTheWholeLoadTakeThemeZeroOnce) {
    WriteThemeFiles(12);
    WriteThemeFiles(0);
    // One missing file is enough to give up theme 12. The ball quad, general and background files
    // of 12 exist, yet their slots must hold theme 0, so that the buffer does not mix two themes.
    std::filesystem::remove(data.Path() / "Mover" / "12.png");
    MaterialManager::LoadAndApplyTexture(12, 1, false);
    engine::RenderThread::Run();
    for (const M name : {M::BallQuad, M::General, M::Mover, M::Background}) {
        EXPECT_EQ(InBuffer(1, name), 0) << engine::EnumToString(name);
    }

    // Theme 0 misses a file too: the other files still load, once each, and nothing repeats.
    std::filesystem::remove(data.Path() / "Mover" / "0.png");
    // Cleared so that the count below covers the second load alone. That load goes to buffer 0,
    // which nothing has filled, so a mover without a file reads -1.
    plugin->calls.clear();
    MaterialManager::LoadAndApplyTexture(12, 0, false);
    engine::RenderThread::Run();
    EXPECT_EQ(InBuffer(0, M::General), 0);
    EXPECT_EQ(InBuffer(0, M::Mover), -1);
    EXPECT_EQ(plugin->calls.size(), 4u + 7u);  // theme 12 up to its mover, then theme 0 without it
    EXPECT_TRUE(log.Contains("texture file of theme 0 is missing too"));
}

TEST_F(MaterialManagerTexturesTest, TheMenusFirstTexturesComeFromBuiltInResources) {
    const std::string folder = (data.Path() / "Resources" / "Base" / "Texture").string();
    std::filesystem::create_directories(folder);
    // Two by two pixels of four bytes each make the 16 bytes.
    const engine::PngImage image{2, 2, std::vector<uint8_t>(16, 9)};
    ASSERT_TRUE(engine::PngFile::Write(folder + "/Fragile1.png", image));
    ASSERT_TRUE(engine::PngFile::Write(folder + "/Background1.png", image));
    engine::Resources::AddRoot(data.Path() / "Resources");
    // Taken before the call, so that the comparison further down can tell a replaced slot from one
    // that was left alone.
    const auto pickupBefore = MaterialManager::WorldTextureSet(0).Get(M::Pickup);
    MaterialManager::SetinitialTextures(0);
    const TextureSet set = MaterialManager::WorldTextureSet(0);
    ASSERT_NE(set.Get(M::Fragile), nullptr);
    EXPECT_EQ(set.Get(M::Fragile)->name, "Fragile1");
    EXPECT_EQ(Mat(M::Fragile)->mainTexture(), set.Get(M::Fragile));
    // The background material receives the same picture in both of its texture properties.
    EXPECT_EQ(Mat(M::Background)->GetTexture("_MainTex")->name, "Background1");
    EXPECT_EQ(Mat(M::Background)->GetTexture("_AltTex")->name, "Background1");
    // The slots that share the fragile texture change with it.
    EXPECT_NE(pickupBefore, set.Get(M::Fragile));
    EXPECT_EQ(set.Get(M::Pickup), set.Get(M::Fragile));
    EXPECT_EQ(set.Get(M::Midground), set.Get(M::Fragile));
    // The added root is shared state and points into this fixture's data folder, so it is dropped
    // at the end.
    engine::Resources::ResetForTests();
}

TEST_F(MaterialManagerTexturesTest, ATextureByLevelNumberComesFromItsFileOrTheBuiltInSet) {
    // Under this rule a request for level number 1 ends at list entry 2, which is the record and
    // file prepared below.
    MaterialExternals::GetStartingThemeNumberFor = [](int32_t world) { return world + 2; };
    manager->strWorldBackgrounds[2] = "Background/2.png|4|4";
    WriteThemeFile("Background", 2);
    const auto texture = MaterialManager::GetTextureByLevelNumber(1, M::Background);
    engine::RenderThread::Run();
    EXPECT_EQ(ThemeIn(texture), 2);
    EXPECT_EQ(MaterialManager::GetTextureByLevelNumber(1, M::Background), texture);  // cached
    // The ball quad is refused by this lookup and logged, although the ball itself is served from
    // the ball quad files, as the next test shows.
    EXPECT_EQ(MaterialManager::GetTextureByLevelNumber(1, M::BallQuad), nullptr);
    EXPECT_TRUE(log.Contains("there are no texture files for BallQuad"));

    // The second half needs a manager without files. The static state is dropped first, since
    // otherwise the first manager would live on and the new one would be discarded.
    MaterialManager::ResetForTests();
    MakeManager(false)->gameObject()->SetActive(true);
    EXPECT_EQ(MaterialManager::GetTextureByLevelNumber(1, M::Background)->name, "Background2");
}

TEST_F(MaterialManagerTexturesTest, ATextureByLevelNumberTakesTheFileListOfItsMaterial) {
    MaterialExternals::GetStartingThemeNumberFor = [](int32_t world) { return world + 2; };
    WriteThemeFiles(2);
    // This mapping is not the one of the texture sets: a pickup takes the enemy file here but
    // shares the fragile texture in a set, and the ball, which has no slot in a set, gets the ball
    // quad file.
    const struct {
        M material;
        const char* kind;
    } cases[] = {
        {M::General, "General"},     {M::Fragile, "Fragile"},         {M::Midground, "Fragile"},
        {M::FragileActive, "FragileActive"}, {M::Finish, "FragileActive"}, {M::Mover, "Mover"},
        {M::MoverAuto, "MoverAuto"}, {M::Enemy, "Enemy"},             {M::Pickup, "Enemy"},
        {M::BallTrail, "Enemy"},     {M::Particle, "Enemy"},          {M::Ball, "BallQuad"},
        {M::Background, "Background"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.material));
        const auto texture = MaterialManager::GetTextureByLevelNumber(1, c.material);
        engine::RenderThread::Run();
        EXPECT_EQ(ThemeIn(texture), 2);
        // Each file of theme 2 carries the same theme mark, so the line above cannot tell kinds
        // apart. The cache is keyed by save path, so getting the same texture back proves that the
        // expected file was used.
        EXPECT_EQ(texture, NativeTextureLoader::LoadTexture(QtxPathData(std::string(c.kind) + "/2.png|4|4")));
    }
}

TEST_F(MaterialManagerTexturesTest, AGateStartShowsTheWorldsFirstThemeFromBufferOne) {
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) { return world * 2; };
    WriteThemeFiles(6);
    // Set to the other buffer by hand, so that the 1 expected at the end must come from the gate
    // start.
    MaterialManager::texSwitch = 0;
    // World 3 starts at theme index 3 * 2 = 6. Only buffer 1 is filled; no next theme is loaded
    // into buffer 0.
    MaterialManager::LoadGateStart(3);
    engine::RenderThread::Run();
    for (const M name : {M::General, M::Background, M::Midground}) {
        EXPECT_EQ(InBuffer(1, name), 6) << engine::EnumToString(name);
        EXPECT_EQ(Shown(name), 6) << engine::EnumToString(name);
    }
    EXPECT_EQ(InBuffer(0, M::General), -1);
    EXPECT_EQ(MaterialManager::texSwitch, 1);
    EXPECT_EQ(MaterialManager::curText, 6);
}

TEST_F(MaterialManagerTexturesTest, TheMenusReturnSkipsTheNextRunStartLoadOnce) {
    WriteThemeFiles(0);
    // The flag is used up by one Initialize. That call still sets curText but loads nothing, and
    // the second call loads both buffers, 8 + 8 files.
    MaterialManager::bIgnoreApplyTexture = true;
    MaterialManager::Initialize(1);
    EXPECT_TRUE(plugin->calls.empty());
    EXPECT_FALSE(MaterialManager::bIgnoreApplyTexture);
    EXPECT_EQ(MaterialManager::curText, 0);
    MaterialManager::Initialize(1);
    EXPECT_EQ(plugin->calls.size(), 16u);
}

}  // namespace
}  // namespace game
