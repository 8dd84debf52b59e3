/*
 * Checks the level list page in a test scene, with level data made up by each test. Levels()
 * writes the sheets and the node list, then registers the data module and the page; Open() and
 * Close() go through the harness, and the helpers read the cards back from the scene as a player
 * would see them. Levels() has to come before a request message or Open(), since it creates the
 * page that receives them. The dispatcher, the managers and the stored settings are shared beyond
 * one test, so TearDown undoes the registrations.
 */
#include "pages/levels/LevelListViewModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelFixture.h"
#include "level/LevelListDataModule.h"
#include "persistence/EncodeConfig.h"
#include "run/MenuViewOptions.h"
#include "support/pages/PageHarness.h"
#include "pages/home/HomeFixture.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

// The level list page opened as the home screen's tab opens it: the scene's page object from
// its generated template under the harness's UI root, the level lists from the test's sheets.
class LevelListViewModuleTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        words = std::make_unique<ConfigTables>();
        LanguageManager::UseTablesForTests(words.get());
        // The scene and the resource cache are cleared before the harness builds its root, so the
        // page is instantiated into a scene without objects left by an earlier test.
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        harness = std::make_unique<pages::PageHarness>(pages::PageHarness::Options{720, 1280, 1.0f / 30.0f});
        pool = engine::GameObject::Create("ViewPool")->AddComponent<ViewPool>();
        const auto made = engine::Resources::Load<engine::GameObjectTemplate>("Prefabs/ViewPool/m_LevelListViewModule");
        ASSERT_NE(made, nullptr);
        engine::GameObject* page = made->Instantiate();
        page->SetName("m_LevelListViewModule");
        page->transform()->SetParent(harness->root()->transform(), false);
        page->transform()->SetLocalPosition(ViewModuleManager::m_hiddenPosition);
        pool->m_LevelListViewModule = page;
        views().SetViewPool(pool);
        // These are the messages the tests look for when a card is tapped or a hint is shown; the
        // recorder keeps them in the order they arrive.
        for (int32_t id : {1, 38, 43, 44}) {
            events().AddListener(id, &recorder);
        }
    }
    void TearDown() override {
        for (int32_t id : {1, 38, 43, 44}) {
            events().RemoveListener(id, &recorder);
        }
        // The list is still null when Levels() has not run, as in the first TearDown of a test
        // that restarts the fixture itself. There are no page or data listeners to remove then.
        if (list) {
            events().RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, list.get());
            events().RemoveListener(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, list.get());
            events().RemoveListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, data.get());
            events().RemoveListener(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL, data.get());
            Singleton<DataModuleManager>::GetInstance().Remove("LevelListDataModule");
        }
        RoutineSlots::StopAllRoutines();
        harness.reset();
        views().Remove("LevelListViewModule");
        views().SetViewPool(nullptr);
        list.reset();
        data.reset();
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        engine::UIPointer::ResetForTests();
        engine::Resources::ResetForTests();
        // The manager holds a raw pointer to tables this fixture owns, so it is cleared while they
        // still exist.
        LanguageManager::UseTablesForTests(nullptr);
        LevelFixture::TearDown();
    }
    static ViewModuleManager& views() { return Singleton<ViewModuleManager>::GetInstance(); }
    static EventDispatcher& events() { return Singleton<EventDispatcher>::GetInstance(); }

    // Levels 1..n in one list, the page registered and its list data ready.
    void Levels(int32_t n) {
        std::string levels = "id:int\tname:text\tlevels:text\n1\tall\t";
        std::string table = kLevelHeader;
        // The three inputs are built in step: for n = 3 the list row ends in 1-2-3, the table gets
        // three rows and infos three nodes numbered 1 to 3.
        infos.clear();
        for (int32_t level = 1; level <= n; ++level) {
            levels.append(level > 1 ? "-" : "").append(std::to_string(level));
            table += std::to_string(level) + "\t" + std::to_string(level) + "\t1\t1\t10\t0\t1\t0\n";
            WorldNodeInfo info;
            info.m_levelNumber = level;
            infos.push_back(info);
        }
        sheets["Levels_LevelList"] = levels + "\n";
        sheets["Levels_levelTable"] = table;
        Tables();
        // The data module is handed a pointer to infos, not a copy, so a test can change the
        // vector later and have the next load see the change.
        LevelExternals::GetWorldNodes = [this] { return &infos; };
        data = std::make_shared<LevelListDataModule>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(data);
        list = std::make_shared<LevelListViewModule>();
        views().RegisterView(list, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
    // Stores 3 as the number of hints already shown. Without it an open that has no requested
    // level goes to the newest level instead of the last entered one.
    void NoHint() { EncodeConfig::setConfig(LevelListDataModule::HintCountKey(), "3"); }
    void Open() {
        harness->Open("LevelListViewModule");
        recorderOpened = recorder.posts.size();
    }
    void Close() { harness->Close("LevelListViewModule"); }

    // The number names a pooled object, counted from 1 to kPoolSize, and not a level: the same
    // item can show another level after the list has moved.
    static std::string CardPath(int32_t n) {
        return "m_LevelListViewModule/Scroll View/LevelListGroup/item_" + std::to_string(n);
    }
    // A path that does not exist counts as off screen, so callers can try every pool name. The
    // edges of the 720 by 1280 screen belong to it.
    bool OnScreen(const std::string& path) const {
        if (harness->Find(path) == nullptr) {
            return false;
        }
        const engine::Vector2 at = harness->ScreenPoint(path);
        return at.x >= 0.0f && at.x <= 720.0f && at.y >= 0.0f && at.y <= 1280.0f;
    }
    // The cards the player sees: those inside the screen, as their index labels show them.
    std::vector<std::string> CardsOnScreen() const {
        std::vector<std::string> shown;
        for (int32_t n = 1; n <= LevelListViewModule::kPoolSize; ++n) {
            if (OnScreen(CardPath(n))) {
                shown.push_back(harness->Text(CardPath(n) + "/m_indexLabel"));
            }
        }
        // The labels are ordered by their leading number, since stoi stops at the slash. Compared
        // as plain text, 10/10 would come before 9/10.
        std::sort(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a) < std::stoi(b);
        });
        return shown;
    }
    // The card nearest the middle of the list's window, as its glow shows it.
    std::string GlowingCard() const {
        // The glow drops from 1 to 0 over 0.6 world units, so an alpha above 0.99 means a card
        // within about 0.006 of the middle. The result stays empty while the list rests between
        // two cards.
        std::string glowing;
        for (int32_t n = 1; n <= LevelListViewModule::kPoolSize; ++n) {
            if (OnScreen(CardPath(n)) && harness->Alpha(CardPath(n) + "/m_bgLight") > 0.99f) {
                glowing = harness->Text(CardPath(n) + "/m_indexLabel");
            }
        }
        return glowing;
    }
    std::vector<engine::GameObject*> CardObjects() const {
        std::vector<engine::GameObject*> cards;
        for (const auto& card : list->PooledItems()) {
            cards.push_back(card->gameObject());
        }
        for (const auto& card : list->ShownItems()) {
            cards.push_back(card->gameObject());
        }
        // Sorting by address makes the result independent of which cards are placed and which are
        // pooled, so the sets of two opens can be compared directly.
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    bool PostedSinceOpen(int32_t id) const {
        return std::any_of(recorder.posts.begin(), recorder.posts.end(), [id](const auto& p) { return p.id == id; });
    }

    std::unique_ptr<ConfigTables> words;
    std::unique_ptr<pages::PageHarness> harness;
    ViewPool* pool = nullptr;
    std::vector<WorldNodeInfo> infos;
    std::shared_ptr<LevelListDataModule> data;
    std::shared_ptr<LevelListViewModule> list;
    PostRecorder recorder;
    size_t recorderOpened = 0;
};

// Without the more-games list the page shows the game's logo in its place.
TEST_F(LevelListViewModuleTest, ShowsTheGamesLogoWhereTheMoreGamesListWouldStand) {
    Levels(5);
    NoHint();
    Open();
    EXPECT_FALSE(harness->IsShown("m_LevelListViewModule/MoreGamesLevelList"));
    ASSERT_TRUE(harness->IsShown("m_LevelListViewModule/GamelogoContainer"));
    const pages::PageHarness::Shown logo = harness->Read("m_LevelListViewModule/GamelogoContainer");
    ASSERT_EQ(logo.children.size(), 1u);
    EXPECT_TRUE(logo.children[0].sprite.has_value() && !logo.children[0].sprite->empty());
}

// Which cards stand around the level the list opens at, at the ends and in the middle.
TEST_F(LevelListViewModuleTest, ShowsTheMiddleCardAndItsNeighboursOnly) {
    struct Case {
        int32_t levels;
        int32_t openAt;
        std::vector<std::string> shown;
    };
    // The window is the middle card and one neighbour on each side, cut off at the ends: at level
    // 1 of 10 there is no card before it, and a list of one level shows a single card.
    const Case cases[] = {
        {10, 1, {"1/10", "2/10"}},
        {10, 5, {"4/10", "5/10", "6/10"}},
        {10, 10, {"9/10", "10/10"}},
        {1, 1, {"1/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels at " + std::to_string(c.openAt));
        // Each case needs a page that has never been opened, so the fixture is restarted by hand.
        // The test framework's own TearDown then cleans up after the last case.
        TearDown();
        SetUp();
        Levels(c.levels);
        NoHint();
        events().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, c.openAt));
        Open();
        harness->Step(2);
        EXPECT_EQ(CardsOnScreen(), c.shown);
        EXPECT_EQ(GlowingCard(), std::to_string(c.openAt) + "/" + std::to_string(c.levels));
        EXPECT_LE(list->ShownItems().size(), 3u);
        // The four objects exist whatever the number of levels; with one level, the cards that are
        // not placed wait in the pool.
        EXPECT_EQ(CardObjects().size(), 4u);
    }
}

TEST_F(LevelListViewModuleTest, OpensAtTheRequestOnceThenAtTheHintOrTheLastEnteredLevel) {
    // NoHint() is left out here on purpose of the second open: the hint has to be still available
    // then, and the request for level 7 has to win over it without using it up.
    Levels(53);
    events().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 7));
    Open();
    EXPECT_EQ(GlowingCard(), "7/53");
    EXPECT_FALSE(PostedSinceOpen(44));
    Close();

    Open();  // the hint is allowed: the newest level, counted as shown
    EXPECT_EQ(GlowingCard(), "53/53");
    EXPECT_TRUE(PostedSinceOpen(44));
    Close();

    recorder.posts.clear();
    Open();  // the hint was shown since launch; no level was ever entered
    EXPECT_EQ(GlowingCard(), "1/53");
    EXPECT_FALSE(PostedSinceOpen(44));
    Close();

    // The stored value is a level number, not an index. Levels run from 1 without gaps here, so
    // level 12 is also the twelfth card and its label reads 12/53.
    engine::PlayerPrefs::SetInt("Last_Come_In_Level", 12);
    Open();
    EXPECT_EQ(GlowingCard(), "12/53");
    Close();

    engine::PlayerPrefs::SetInt("Last_Come_In_Level", 99);  // not in the list
    Open();
    EXPECT_EQ(GlowingCard(), "1/53");
}

TEST_F(LevelListViewModuleTest, TappingACardSendsTheHomePageToItsLevelAndTheNextOpenCentresOnIt) {
    Levels(20);
    NoHint();
    engine::PlayerPrefs::SetInt("Last_Come_In_Level", 4);
    Open();
    harness->Step(2);
    // Which pooled object stands in the middle is decided by the page, so its name is asked for
    // instead of being assumed.
    const std::string centre = "m_LevelListViewModule/Scroll View/LevelListGroup/" +
                               list->NearestItem()->gameObject()->name;
    recorder.posts.clear();
    harness->Tap(centre);
    std::vector<int32_t> ids;
    for (const auto& p : recorder.posts) {
        ids.push_back(p.id);
    }
    // The order matters to the receivers as well as the contents: first the select type, then the
    // home page's opening message, and last the level number.
    EXPECT_EQ(ids, (std::vector<int32_t>{38, 1, 43}));
    EXPECT_EQ(recorder.posts[0].value, static_cast<int32_t>(SelectType::ListIn));
    EXPECT_EQ(recorder.posts[2].value, 4);
    EXPECT_EQ(list->RequestedLevel(), 4);
    Close();
    // The tap left a request for level 4, and the stored level is now 9. The first open uses the
    // request up, so the second falls back to the stored level.
    engine::PlayerPrefs::SetInt("Last_Come_In_Level", 9);
    Open();
    EXPECT_EQ(GlowingCard(), "4/20");
    Close();
    Open();
    EXPECT_EQ(GlowingCard(), "9/20");
}

TEST_F(LevelListViewModuleTest, GlowFallsLinearlyWithTheDistanceFromTheMiddle) {
    Levels(5);
    NoHint();
    Open();
    harness->Step(1);
    auto* scroll = harness->Get("m_LevelListViewModule/Scroll View").GetComponent<engine::UIScrollView>();
    engine::Transform* t = scroll->transform();
    // The glow is measured in world units while the scroll view moves in its own local units.
    // Transforming two points one local unit apart gives the factor between them.
    const float worldPerUnit = std::fabs(t->TransformPoint({0.0f, 1.0f, 0.0f}).y - t->TransformPoint({0.0f, 0.0f, 0.0f}).y);
    // The expected alpha is 1 minus distance / 0.6, held at 0: a distance of 0.3 gives 0.5, while
    // 0.6 and 0.7 both give 0.
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {0.3f, 0.5f}, {0.6f, 0.0f}, {0.7f, 0.0f}};
    float moved = 0.0f;
    for (const auto& [distance, alpha] : cases) {
        const float local = distance / worldPerUnit;
        // The move is relative, so what earlier cases already moved is subtracted. Going from 0.3
        // to 0.6 moves the list by the remaining 0.3 only.
        scroll->MoveRelative({0.0f, local - moved, 0.0f});
        moved = local;
        // Called directly without a frame in between, so no scrolling or spring can shift the list
        // from the distance just set.
        list->UpdateCentring();
        EXPECT_NEAR(harness->Alpha("m_LevelListViewModule/Scroll View/LevelListGroup/item_1/m_bgLight"), alpha, 0.02f)
            << distance;
    }
    // Halfway between the first two cards the later one becomes the middle card.
    scroll->MoveRelative({0.0f, 250.0f - moved, 0.0f});
    list->UpdateCentring();
    ASSERT_NE(list->NearestItem(), nullptr);
    EXPECT_EQ(list->NearestItem()->m_index, 1);
    std::vector<int32_t> placed;
    for (const auto& card : list->ShownItems()) {
        placed.push_back(card->m_index);
    }
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int32_t>{0, 1, 2}));  // the window follows the new middle card
}

TEST_F(LevelListViewModuleTest, DraggingMovesTheWindowAndTheListSettlesOnTheNearestCard) {
    Levels(12);
    NoHint();
    Open();
    harness->Step(2);
    ASSERT_EQ(GlowingCard(), "1/12");
    harness->Drag("m_LevelListViewModule/Scroll View/LevelListGroup/item_1", {0.0f, 700.0f});
    // The time lets the drag's momentum run out and the list come to rest. Which card it settles
    // on is left open; the checks below are derived from the one that glows.
    harness->Seconds(3.0f);
    const std::string settled = GlowingCard();
    ASSERT_FALSE(settled.empty());
    const int32_t index = std::stoi(settled);
    EXPECT_GT(index, 1);  // the list moved up: a later card is in the middle
    std::vector<std::string> expected;
    // The neighbours are cut off at both ends of the list: settling on card 12 would expect 11/12
    // and 12/12.
    for (int32_t k = std::max(1, index - 1); k <= std::min(12, index + 1); ++k) {
        expected.push_back(std::to_string(k) + "/12");
    }
    EXPECT_EQ(CardsOnScreen(), expected);
}

TEST_F(LevelListViewModuleTest, BackgroundCoversEveryLevelAndTheFirstOpenIsRecorded) {
    Levels(53);
    NoHint();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_Show_Level_List, "0"), "0");
    Open();
    auto* panel = harness->Get("m_LevelListViewModule/Scroll View").GetComponent<engine::UIPanel>();
    const engine::Vector2 size = panel->GetViewSize();
    // The background spans one view height plus 500 for each gap between cards: 53 levels have 52
    // gaps, which adds 26000.
    EXPECT_EQ(list->BackgroundHeight(), static_cast<int32_t>(std::floor(size.y)) + 500 * 52);
    EXPECT_EQ(list->BackgroundWidth(), static_cast<int32_t>(std::floor(size.x)) - 20);
    auto* background = harness->Get("m_LevelListViewModule/Scroll View/ScrollViewBackground").GetComponent<engine::UISprite>();
    EXPECT_EQ(background->height(), list->BackgroundHeight());
    for (int32_t i : {0, 1, 52}) {
        // Index 0 is at the top and later cards go down, so index 52 lies at -26000.
        EXPECT_EQ(list->ItemPosition(i).y, -500.0f * static_cast<float>(i));
    }
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_Show_Level_List, "0"), "1");
}

TEST_F(LevelListViewModuleTest, CardsAndTexturesLastAcrossOpensUntilCleared) {
    Levels(8);
    NoHint();
    Open();
    const std::vector<engine::GameObject*> first = CardObjects();
    // A set drops duplicates, so four entries below prove that no two cards draw into the same
    // texture.
    std::set<engine::Texture2D*> textures;
    for (const auto& card : list->PooledItems()) {
        textures.insert(card->m_texture.get());
    }
    for (const auto& card : list->ShownItems()) {
        textures.insert(card->m_texture.get());
        EXPECT_EQ(card->m_texture->width(), 256);
        EXPECT_EQ(card->m_texture->height(), 512);
    }
    EXPECT_EQ(textures.size(), 4u);
    Close();
    EXPECT_TRUE(list->ShownItems().empty());
    Open();
    // Equal pointers show that the second open reused the cards of the first and created none.
    EXPECT_EQ(CardObjects(), first);

    // The raw pointers in first cannot tell whether their objects still exist; these references
    // can, and they have to be made before the clearing.
    std::vector<engine::Ref<engine::GameObject>> old(first.begin(), first.end());
    list->ClearItems();
    harness->Step(1);
    for (const auto& card : old) {
        EXPECT_FALSE(card) << "a card outlived the clearing";
    }
    EXPECT_TRUE(list->ShownItems().empty());
    EXPECT_TRUE(list->PooledItems().empty());
    Close();
    Open();
    EXPECT_EQ(CardObjects().size(), 4u);
    EXPECT_EQ(CardsOnScreen(), (std::vector<std::string>{"1/8", "2/8"}));
}

TEST_F(LevelListViewModuleTest, AListThatLostALevelIsLaidOutForTheNewCount) {
    Levels(6);
    NoHint();
    Open();
    infos.erase(infos.begin() + 2);  // level 3 hidden, as a language hides it
    // The order counts: the first message has the data module reload its levels from infos, and
    // the second has the page take them over.
    events().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
    events().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE));
    EXPECT_EQ(list->LevelIds(), (std::vector<int32_t>{1, 2, 4, 5, 6}));
    Close();
    Open();
    std::set<float> ys;
    for (int32_t i = 0; i < 5; ++i) {
        ys.insert(list->ItemPosition(i).y);
        // The index in the list sets the position, not the level number. With level 3 gone, level
        // 4 has index 2 and stands at -1000, without a hole before it.
        EXPECT_EQ(list->ItemPosition(i).y, -500.0f * static_cast<float>(i));
    }
    EXPECT_EQ(ys.size(), 5u);
    EXPECT_EQ(CardsOnScreen(), (std::vector<std::string>{"1/5", "2/5"}));
}

// A spring still pulling the list to where it stood must not undo the jump to the level asked for.
TEST_F(LevelListViewModuleTest, AJumpStopsASpringStillUnderWay) {
    Levels(10);
    NoHint();
    Open();
    harness->Step(1);
    engine::GameObject& scroll = harness->Get("m_LevelListViewModule/Scroll View");
    const engine::Vector3 atFirst = scroll.transform()->localPosition();
    Close();
    events().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 7));
    // The spring aims at the position where card 1 is centred. Were it still running after the
    // open, the second of frames below would drag the list away from level 7.
    engine::SpringPanel::Begin(&scroll, atFirst, 10.0f);
    Open();
    harness->Seconds(1.0f);
    EXPECT_EQ(GlowingCard(), "7/10");
    EXPECT_EQ(scroll.GetComponent<engine::SpringPanel>(), nullptr);
}

}  // namespace
}  // namespace game
