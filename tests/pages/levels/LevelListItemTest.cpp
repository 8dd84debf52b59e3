#include "pages/levels/LevelListItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/RepositoryPaths.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/HeadlessTexturePlugin.h"
#include "engine/device/NativeTexturePlugin.h"
#include "engine/device/PngFile.h"
#include "engine/scene/Application.h"
#include "engine/store/TempFolder.h"
#include "render/textures/NativeTextureLoader.h"
#include "framework/DataModuleManager.h"
#include "level/LoginDataModule.h"
#include "render/materials/MaterialManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "pages/home/HomeFixture.h"
#include "support/pages/StandInPage.h"

namespace game {
namespace {

// The level list tab as far as its cards go: the tab's page object, in whose list a test lays a
// card.
class CardList : public StandInPage {
public:
    // The name given to the base must match the one used with IsOpen and Remove, since the view is
    // looked up by it.
    explicit CardList(engine::GameObject* page) : StandInPage("LevelListViewModule"), page_(page) {}
    // Hands over the page that was already placed instead of building one, so the card laid in it
    // beforehand is there when the tab opens.
    engine::GameObject* OnCreate() override { return page_; }

private:
    engine::GameObject* page_;
};

// Level 5: 20 gems and crowns; level 6: 10 gems, no crowns; level 53: the newest.
class LevelListItemTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Tab-separated rows under the shared header, one per level. The sheet has to be filled
        // before Tables() is called, and after the base SetUp.
        sheets["Levels_levelTable"] = std::string(kLevelHeader) + "5\t5\t5\t1\t20\t3\t1\t0\n6\t6\t6\t1\t10\t0\t1\t0\n";
        Tables();
        item = FromTemplate("Prefab/UI/LevelListItem")->AddComponent<LevelListItem>();
        item->Bind();
    }
    // Sets just the two fields these tests vary; the rest of the node keeps its defaults.
    static WorldNode Node(int32_t level, int32_t difficulty) {
        WorldNode node;
        node.m_levelNumber = level;
        node.m_LevelDifficulty = difficulty;
        return node;
    }
    static engine::UILabel* Label(const engine::Ref<engine::GameObject>& go) { return go->GetComponent<engine::UILabel>(); }
    // Counts the star objects that are switched on, whatever their position in the row.
    int Stars() const {
        int n = 0;
        for (const auto& star : item->mStart) {
            n += star->activeSelf() ? 1 : 0;
        }
        return n;
    }

    void TearDown() override {
        // Set only by ShowInTheListTab, so the other tests skip the removal. The view goes before
        // the base fixture is torn down.
        if (list) {
            views().Remove("LevelListViewModule");
        }
        HomeFixture::TearDown();
    }
    // The card laid in the level list tab's list, the tab opened from the home page's tab bar.
    void ShowInTheListTab() {
        engine::GameObject* page = Place("m_LevelListViewModule");
        // This name is the last part of kCard, by which Tap finds the card.
        item->gameObject()->SetName("item_1");
        item->transform()->SetParent(page->transform()->Find("Scroll View/LevelListGroup"), false);
        list = std::make_shared<CardList>(page);
        // Registration comes before the tap on the tab button, because the tap opens the view
        // registered under that name.
        views().RegisterView(list, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        Tap("m_tab/LevelListButton");
        ASSERT_TRUE(harness->IsOpen("LevelListViewModule"));
    }
    static constexpr const char* kCard = "m_LevelListViewModule/Scroll View/LevelListGroup/item_1";

    // Not owned here: the component belongs to the game object made in SetUp.
    LevelListItem* item = nullptr;
    std::shared_ptr<CardList> list;
};

TEST_F(LevelListItemTest, StarsFollowTheDifficulty) {
    // The last pair is the upper limit: a difficulty of 9 still lights six stars, the same as 6.
    const std::pair<int32_t, int> cases[] = {{0, 0}, {1, 1}, {3, 3}, {6, 6}, {9, 6}};
    for (const auto& [difficulty, stars] : cases) {
        item->SetData(Node(5, difficulty));
        EXPECT_EQ(Stars(), stars) << difficulty;
    }
}

TEST_F(LevelListItemTest, GemsPercentAndCrownsAsThePlayerReachedThem) {
    // Progress is stored by a number one below the level's: 4 here is what Node(5, ...) shows as
    // 100%.
    WorldProgressStore::RecordRun(4, 100, false);
    // The index counts from zero while the label counts from one, so index 2 of 40 reads "3/40".
    item->m_index = 2;
    item->m_allCount = 40;
    item->SetData(Node(5, 2));
    EXPECT_EQ(Label(item->mProgress)->text, "100%");
    EXPECT_FLOAT_EQ(Label(item->mProgress)->color().r, LevelListItem::kComplete.r);
    EXPECT_EQ(Label(item->mDiamond)->text, "0/20");
    EXPECT_FLOAT_EQ(Label(item->mDiamond)->color().a, LevelListItem::kPartial.a);
    EXPECT_TRUE(item->mCrownGroup->activeSelf());
    EXPECT_FLOAT_EQ(item->mProgress->transform()->localPosition().y, -89.0f);
    EXPECT_EQ(Label(item->m_indexLabel)->text, "3/40");

    item->SetData(Node(6, 2));  // no crowns: the row hides and the labels sit 15 units higher
    EXPECT_FALSE(item->mCrownGroup->activeSelf());
    // With crowns the label sat at -89; 15 units higher gives -74.
    EXPECT_FLOAT_EQ(item->mProgress->transform()->localPosition().y, -74.0f);
    EXPECT_FLOAT_EQ(item->mDiamondSprite->transform()->localPosition().y, -28.0f);
    EXPECT_FALSE(item->mNewLogo->activeSelf());

    item->SetData(Node(53, 2));  // no gems at all counts as all gems
    EXPECT_TRUE(item->mNewLogo->activeSelf());
    EXPECT_FLOAT_EQ(Label(item->mDiamond)->color().r, LevelListItem::kFull.r);
}

TEST_F(LevelListItemTest, ATapShowsTheLevelOnTheHomePageInListMode) {
    Open(10);
    // An ASSERT inside a helper only returns from the helper. This wrapper ends the test as well,
    // so no tap is tried on a tab that failed to open.
    ASSERT_NO_FATAL_FAILURE(ShowInTheListTab());
    // Drops whatever was posted while the home page and the tab opened, so the checks below see
    // only what the taps post.
    recorder.posts.clear();
    Tap(kCard);  // before SetData: nothing
    EXPECT_TRUE(recorder.posts.empty());
    events().AddListener(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, &recorder);
    item->SetData(Node(6, 1));
    Tap(kCard);
    // Taken off again within the test, as the listener is registered by the address of the
    // fixture's recorder.
    events().RemoveListener(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, &recorder);
    EXPECT_EQ(home->GetSelectType(), SelectType::ListIn);
    EXPECT_EQ(home->CurrentPage(), 6);
    EXPECT_TRUE(Posted(43, 6));
}

// Without a built-in picture and without a downloaded file the entry shows the default world.
TEST_F(LevelListItemTest, WithoutAPictureTheDefaultWorldShows) {
    item->m_texture = std::make_shared<engine::Texture2D>("item_1_texture", 256, 512);
    item->SetData(Node(5, 1));
    const auto& shown = item->mLevel_Icon->GetComponent<engine::UITexture>()->mainTexture;
    ASSERT_NE(shown, nullptr);
    // The card has a texture of its own, so the pointer comparison tells a fallback to the default
    // from the empty own texture being shown.
    EXPECT_NE(shown, item->m_texture);
    EXPECT_EQ(shown, item->m_defaultTexture);
    EXPECT_EQ(shown->name, "default_world");
}

// With the built-in pictures a level whose content is all there shows its show picture, any
// other its thumbnail.
TEST_F(LevelListItemTest, BuiltInPictureByTheLevelsContentFlag) {
    auto login = std::make_shared<LoginDataModule>();
    Singleton<DataModuleManager>::GetInstance().RegisterModule(login);
    MaterialManager::isSetup = true;  // no scene settings: only the pictures matter
    engine::GameObject* materials = engine::GameObject::Create("MaterialManager");
    MaterialManager* m = materials->AddComponent<MaterialManager>();
    // The lists are filled in level order from 1, so level 5 has its pictures at index 4. Show and
    // thumbnail names differ, which lets the name alone tell which list was used.
    for (int32_t level = 1; level <= 6; ++level) {
        m->WorldShowTextures.push_back(std::make_shared<engine::Texture2D>("Show" + std::to_string(level), 8, 8));
        m->WorldThumbnailTextures.push_back(std::make_shared<engine::Texture2D>("Thumb" + std::to_string(level), 8, 8));
    }
    login->SetLevelFlag(5, 1);
    login->SetLevelFlag(6, 0);  // a level still to download
    const std::pair<int32_t, const char*> cases[] = {{5, "Show5"}, {6, "Thumb6"}};
    for (const auto& [level, picture] : cases) {
        item->SetData(Node(level, 1));
        const auto& shown = item->mLevel_Icon->GetComponent<engine::UITexture>()->mainTexture;
        ASSERT_NE(shown, nullptr) << level;
        EXPECT_EQ(shown->name, picture);
    }
    // The manager, its static state and the login module outlive a single test, so all three are
    // cleared to keep these pictures and flags out of later tests.
    engine::DestroyImmediate(materials);
    MaterialManager::ResetForTests();
    Singleton<DataModuleManager>::GetInstance().Remove("LoginDataModule");
}

// Without built-in pictures the pictures come from the downloaded files, decoded into the card's
// own texture: a level whose content is all there its show file, else (or without that file) its
// thumbnail file, and without either the default world.
TEST_F(LevelListItemTest, DownloadedPicturesByTheLevelsContentFlag) {
    engine::testing::TempFolder data;
    engine::Application::SetPersistentDataPath(data.Path().string());
    // The reset follows each change of the data path, here and at the end, so that paths worked
    // out from the earlier folder are not kept.
    RepositoryPaths::ResetForTests();
    engine::NativePlugins::InstallTexturePlugin("nativeulmec", std::make_shared<engine::HeadlessTexturePlugin>());
    auto login = std::make_shared<LoginDataModule>();
    Singleton<DataModuleManager>::GetInstance().RegisterModule(login);
    MaterialManager::isSetup = true;
    engine::GameObject* materials = engine::GameObject::Create("MaterialManager");
    materials->AddComponent<MaterialManager>();
    ASSERT_TRUE(MaterialManager::m_materialManager()->IsReadQtx());
    // Index 4 is level 5. Each entry gives the file's path below the data folder, then 4 and 4,
    // matching the size of the PNGs written below and of the card's texture.
    MaterialManager::m_worldShowQtxPaths()[4] = QtxPathData("World/show5.png|4|4");
    MaterialManager::m_worldThumbnailQtxPaths()[4] = QtxPathData("World/thumb5.png|4|4");
    std::filesystem::create_directories(data.Path() / "World");
    item->m_texture = std::make_shared<engine::Texture2D>("item_1_texture", 4, 4);
    // Each row gives the content flag, which of the two files exist, and the picture expected. The
    // third row has the flag set but no show file, so the thumbnail steps in; the fourth has
    // neither file.
    const struct {
        bool perfect, showFile, thumbnailFile;
        const char* picture;
    } cases[] = {{true, true, true, "show5.png"},
                 {false, true, true, "thumb5.png"},
                 {true, false, true, "thumb5.png"},
                 {true, false, false, "default_world"}};
    for (const auto& c : cases) {
        // Two rows expect thumb5.png, so the suffix is needed to tell them apart in a failure
        // message.
        SCOPED_TRACE(std::string(c.picture) + (c.perfect ? ", all content there" : ""));
        // The loader starts afresh for each row, because the files under the same names come and
        // go between rows.
        NativeTextureLoader::ResetForTests();
        for (const auto& [name, present] : {std::pair{"show5.png", c.showFile}, std::pair{"thumb5.png", c.thumbnailFile}}) {
            // Removing a file that does not exist is no error, so the first row passes through
            // here too.
            std::filesystem::remove(data.Path() / "World" / name);
            if (present) {
                // A 4 by 4 picture at four bytes a pixel takes 4 * 4 * 4 = 64 bytes.
                ASSERT_TRUE(engine::PngFile::Write((data.Path() / "World" / name).string(),
                                                   {4, 4, std::vector<uint8_t>(64, 255)}));
            }
        }
        login->SetLevelFlag(5, c.perfect ? 1 : 0);
        item->SetData(Node(5, 1));
        const auto& shown = item->mLevel_Icon->GetComponent<engine::UITexture>()->mainTexture;
        ASSERT_NE(shown, nullptr);
        // The card's texture was created as "item_1_texture", so finding a file's name on it shows
        // that the file was loaded, and which one.
        EXPECT_EQ(shown->name, c.picture);
    }
    engine::DestroyImmediate(materials);
    MaterialManager::ResetForTests();
    NativeTextureLoader::ResetForTests();
    Singleton<DataModuleManager>::GetInstance().Remove("LoginDataModule");
    engine::Application::SetPersistentDataPath("");
    RepositoryPaths::ResetForTests();
}

}  // namespace
}  // namespace game
