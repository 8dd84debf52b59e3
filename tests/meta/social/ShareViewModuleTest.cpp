/*
 * Checks the share card from opening to closing: the page fills itself from the chosen level and
 * the last recorded run, the drawn frame is captured and written as a picture, the share sheet
 * receives it, and the page closes. Level and run must be set before the opening, and the card has
 * to be read before the steps that let the capture finish. Much of this state is static, so the
 * fixture clears it around each test.
 */
#include "meta/social/ShareViewModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/device/HeadlessTexturePlugin.h"
#include "engine/device/PngFile.h"
#include "engine/device/ScreenCapture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/WorldNode.h"
#include "content/RepositoryPaths.h"
#include "foundation/FoundationHooks.h"
#include "level/LevelInfo.h"
#include "level/WorldProgressStore.h"
#include "meta/social/SocialFixture.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "run/GameManager.h"

namespace game {
namespace {

// Adds the share page to the social fixture and swaps the outside ends, share sheet and screen
// capture, back to a fresh state before and after each test.
class ShareViewModuleTest : public testing::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        engine::ShareSheet::ResetForTests();
        engine::ScreenCapture::ResetForTests();
        Register(std::make_shared<ShareViewModule>());
        // This link is the third item handed to the share sheet.
        ShareViewModule::RateLink = [] { return std::string("https://store.example/rate"); };
        // Forgets the last run of an earlier test, since the card shows whatever run was recorded
        // last.
        WorldProgressStore::ResetSessionForTests();
    }
    void TearDown() override {
        GameManager::chosenWorldNum.reset();
        ShareViewModule::RateLink = nullptr;
        MaterialManager::ResetForTests();
        NativeTextureLoader::ResetForTests();
        engine::NativePlugins::ResetForTests();
        engine::ShareSheet::ResetForTests();
        engine::ScreenCapture::ResetForTests();
        SocialFixture::TearDown();
    }
    // Drawn on the picture: active with every parent.
    bool Shown(const char* path) {
        // A missing object counts as not shown, the same as a hidden one.
        const engine::GameObject* go = Object("ShareViewModule", path);
        return go != nullptr && go->activeInHierarchy();
    }
    std::string Label(const char* path) { return Part<engine::UILabel>("ShareViewModule", path)->text; }
    // Searches the level data instead of naming a level, so the test holds when crowns move to
    // other levels. Returns 0 if levels 11 to 53 have no match, which the caller must check.
    static int32_t CrownLevelAbove10(bool crowns) {
        for (int32_t level = 11; level <= 53; ++level) {
            if (LevelInfo::HasCrowns(level) == crowns) {
                return level;
            }
        }
        return 0;
    }
};

TEST_F(ShareViewModuleTest, AnEarlyLevelShowsItsTitlePictureAndTheLastRun) {
    GameManager::chosenWorldNum = 7;
    // Runs are stored by index from 0 while the chosen level counts from 1, so level 7 is recorded
    // under 6.
    WorldProgressStore::RecordRun(6, 64, 7, 0, false);
    harness->Open("ShareViewModule");
    ASSERT_TRUE(views->IsViewOpen("ShareViewModule"));
    EXPECT_EQ(Part<engine::UISprite>("ShareViewModule", "levelname")->spriteName, "WorldTitle7");
    EXPECT_FALSE(Shown("name"));
    EXPECT_FALSE(Shown("CrownContainer"));
    for (const char* crown : {"CrownContainer/CrownFront1", "CrownContainer/CrownFront2", "CrownContainer/CrownFront3"}) {
        EXPECT_FALSE(Shown(crown)) << crown;
    }
    EXPECT_EQ(Label("currentscore"), "64%");
    // The count is padded to two characters: 7 shows as " 7", while 12 in the next test fills the
    // space by itself.
    EXPECT_EQ(Label("currentdiamond"), " 7");
    EXPECT_EQ(Label("currentdiamondmax"), std::string("/").append(std::to_string(LevelInfo::GetGemCount(7))));
}

TEST_F(ShareViewModuleTest, ALaterCrownLevelShowsTheCrownsOfTheLastRun) {
    const int32_t level = CrownLevelAbove10(true);
    ASSERT_NE(level, 0);
    GameManager::chosenWorldNum = level;
    // Two crowns out of three, so that both lit and unlit crowns are checked.
    WorldProgressStore::RecordRun(level - 1, 90, 12, 2, false);
    // The level's name line in its world's own words, size and colours.
    WorldNode world;
    world.m_levelNumber = level;
    // The name is looked up by text number: level 11, for instance, would read text 10011.
    world.m_skinFonts.m_levelNameLanguageID = 10000 + level;
    world.m_skinFonts.m_levelNameFontSize = 54;
    world.m_skinColors.m_levelName = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    world.m_skinColors.m_levelNameEffect = engine::Color(0.9f, 0.1f, 0.0f, 1.0f);
    // The world goes into the pool with its fields already set, because the page takes the name's
    // text, size and colours from there when it opens.
    pool->m_worlds = {world};
    harness->Open("ShareViewModule");
    EXPECT_TRUE(Shown("name"));
    EXPECT_FALSE(Shown("levelname"));
    const auto* name = Part<engine::UILabel>("ShareViewModule", "name");
    EXPECT_EQ(name->text, Text(10000 + level));
    EXPECT_EQ(name->fontSize, 54);
    EXPECT_EQ(name->color(), world.m_skinColors.m_levelName);
    EXPECT_EQ(name->effectColor, world.m_skinColors.m_levelNameEffect);
    EXPECT_TRUE(Shown("CrownContainer"));
    EXPECT_TRUE(Shown("CrownContainer/CrownFront1"));
    EXPECT_TRUE(Shown("CrownContainer/CrownFront2"));
    EXPECT_FALSE(Shown("CrownContainer/CrownFront3"));
    // The level's picture is scaled down to 0.85 on this card with crowns.
    EXPECT_FLOAT_EQ(Object("ShareViewModule", "xuanguan")->transform()->localScale().x, 0.85f);
    EXPECT_EQ(Label("currentdiamond"), "12");
}

// The card's picture is the level's show picture even for a level not on the device: its
// downloaded show file, else the built-in default.
TEST_F(ShareViewModuleTest, TheCardShowsTheLevelsShowPicture) {
    engine::NativePlugins::InstallTexturePlugin(NativeTextureLoader::dllFileName,
                                                std::make_shared<engine::HeadlessTexturePlugin>());
    GameManager::chosenWorldNum = 3;
    // The list counts from 0, so index 2 belongs to level 3.
    MaterialManager::m_worldShowQtxPaths()[2] = QtxPathData("show3.png|4|4");
    const std::string file = RepositoryPaths::DataRoot() + "show3.png";
    // 64 bytes are 4 by 4 pixels of four bytes each.
    ASSERT_TRUE(engine::PngFile::Write(file, {4, 4, std::vector<uint8_t>(64, 7)}));
    // Looks the texture up anew at each call, since the page is opened twice.
    const auto picture = [this] {
        const auto& texture = Part<engine::UITexture>("ShareViewModule", "xuanguan")->mainTexture;
        return texture == nullptr ? std::string("none") : texture->name;
    };
    harness->Open("ShareViewModule");
    EXPECT_EQ(picture(), "show3.png");
    harness->Step(3);  // shared and closed

    std::filesystem::remove(file);
    // Without this reset the loader could still hand out the texture it has loaded, and the
    // missing file would go unnoticed.
    NativeTextureLoader::ResetForTests();
    harness->Open("ShareViewModule");
    EXPECT_EQ(picture(), "default_world");
    harness->Step(3);
}

TEST_F(ShareViewModuleTest, TheDrawnFrameIsSharedAndThePageClosesItself) {
    GameManager::chosenWorldNum = 3;
    harness->Open("ShareViewModule");
    // One step more than a bare capture gets below: the page also has to share and close.
    harness->Step(3);
    const std::string path = ShareViewModule::SharePath("Screenshot.png");
    const auto picture = engine::PngFile::Read(path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_GT(picture->width, 0);
    EXPECT_GT(picture->height, 0);
    ASSERT_EQ(engine::ShareSheet::Shared().size(), 1u);
    // The sheet gets three items in this order: picture path, product name, link.
    EXPECT_EQ(engine::ShareSheet::Shared()[0],
              (std::vector<std::string>{path, ShareViewModule::productName, "https://store.example/rate"}));
    EXPECT_FALSE(views->IsViewOpen("ShareViewModule"));

    // A failed capture shares nothing: the old picture is gone first.
    engine::ScreenCapture::failNext = true;
    harness->Open("ShareViewModule");
    harness->Step(3);
    // The first half left a picture at this path, so its absence proves that the old file is
    // deleted before the capture, and a stale picture cannot be shared.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(engine::ShareSheet::Shared().size(), 1u);
    EXPECT_FALSE(views->IsViewOpen("ShareViewModule"));
    // The spelling is that of the logged text and has to match it letter for letter.
    EXPECT_TRUE(log.Contains("ScreenCaptrueError:"));
}

// The picture is written as every file is: a failed write asks for the storage dialog once, is
// logged with the write's own message, and no share sheet opens; the page closes all the same.
TEST_F(ShareViewModuleTest, AWriteThatFailsAsksForTheStorageDialogAndSharesNothing) {
    int dialogs = 0;
    // The hook is static, so the former one is kept and put back before the checks; other tests
    // would otherwise call a lambda whose counter is gone.
    const auto storageDialog = FoundationHooks::ShowStorageDialog;
    FoundationHooks::ShowStorageDialog = [&] { ++dialogs; };
    // A folder in the picture's place, with a file inside, cannot be deleted nor written over.
    const std::filesystem::path blocker = ShareViewModule::SharePath("Screenshot.png");
    std::filesystem::create_directories(blocker);
    std::ofstream(blocker / "keep") << "x";
    GameManager::chosenWorldNum = 3;
    harness->Open("ShareViewModule");
    harness->Step(3);
    FoundationHooks::ShowStorageDialog = storageDialog;
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(engine::ShareSheet::Shared().empty());
    EXPECT_FALSE(views->IsViewOpen("ShareViewModule"));
    // The page's own prefix, followed directly by the message of the failed write.
    EXPECT_TRUE(log.Contains("ScreenCaptrueError:WriteAllBytes(string path, byte[] bytes) ------>"));
    // The folder has survived both the attempt to delete the old picture and the attempt to write
    // the new one.
    EXPECT_TRUE(std::filesystem::is_directory(blocker));

    // Once the place is free again, the next share writes and opens the sheet.
    std::filesystem::remove_all(blocker);
    harness->Open("ShareViewModule");
    harness->Step(3);
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
    // Exactly one share in the whole test: the failed round added none, and it does not block the
    // next.
    EXPECT_EQ(engine::ShareSheet::Shared().size(), 1u);
}

TEST_F(ShareViewModuleTest, ACaptureUnderAnotherNameOnlyWritesAndCallsBack) {
    int finished = 0;
    // Called without opening the page. Only the page's own picture goes to the share sheet; under
    // any other name the caller decides what happens next, through the callback.
    ShareViewModule::CaptureScreen("Leaderboard_Screenshot.png", [&] { ++finished; });
    EXPECT_EQ(finished, 0);  // after the frame is drawn
    harness->Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(std::filesystem::exists(ShareViewModule::SharePath("Leaderboard_Screenshot.png")));
    EXPECT_TRUE(engine::ShareSheet::Shared().empty());

    engine::ScreenCapture::failNext = true;
    ShareViewModule::CaptureScreen("Leaderboard_Screenshot.png", [&] { ++finished; });
    harness->Step(2);
    // The count rises from 1 to 2 although the capture failed, so a caller may rely on the
    // callback to undo what it did before the capture, but not as a sign that a picture exists.
    EXPECT_EQ(finished, 2);  // called back all the same
}

}  // namespace
}  // namespace game
