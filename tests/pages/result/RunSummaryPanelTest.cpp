/*
 * Ends runs with a chosen percent, opens the result page and checks its summary: crowns, progress
 * bar, gem count, collection mark and where the next button leads. The route taken by next is read
 * from the posted events, 61 for the level result page and 10 for home, together with the level
 * handed to SetHomeLevelToShow. Level, pass marks and hooks are set before the page opens, because
 * the page is judged on the state it finds then. Much of that state is shared through singletons
 * and static hooks, so TearDown and several tests take their own changes back.
 */
#include "ResultFixture.h"

#include "engine/scene/AudioSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIWidget.h"
#include "framework/EventDispatcher.h"
#include "level/LevelInfo.h"
#include "level/LevelSetDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "persistence/UserSettings.h"
#include "render/materials/MaterialManager.h"
#include "run/LevelLauncher.h"
#include "pages/home/HomeFixture.h"
#include "pages/home/LoginViewModule.h"
#include "support/pages/StandInPage.h"

namespace resulttest {
namespace {

class RunSummaryPanelTest : public ResultFixture {
protected:
    // Runs after each test, including those that added no listener or login module. The recorder
    // is a member of the fixture and is registered by address, so it has to leave the dispatcher
    // before the fixture is destroyed. SetHomeLevelToShow may still hold a lambda that refers to a
    // local of the finished test, so it is cleared before the base teardown runs.
    void TearDown() override {
        game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(10, &posts);
        game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(61, &posts);
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("LoginDataModule");
        game::LevelLauncher::services.SetHomeLevelToShow = nullptr;
        ResultFixture::TearDown();
    }
    engine::GameObject* Part(const std::string& path) const { return Object("ResultNormalViewModule", path); }
    std::string P(const std::string& path) const { return PathOf("ResultNormalViewModule", path); }
    // Returns the lowest level from 1 to 53 whose crown setting matches, or 0 when there is none;
    // 0 is no level, so callers must check for it.
    static int32_t LevelWithCrowns(bool crowns) {
        for (int32_t level = 1; level <= 53; ++level) {
            if (game::LevelInfo::HasCrowns(level) == crowns) {
                return level;
            }
        }
        return 0;
    }
    game::PostRecorder posts;
};

TEST_F(RunSummaryPanelTest, FiveCrownsReportedAnimateThreeWithASoundEachAfterThePause) {
    const int32_t level = LevelWithCrowns(true);
    ASSERT_NE(level, 0);
    SetLevel(level);
    game::UserSettings::SetSoundTo(true);
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    auto& summary = page->summary();
    // Five is more than the three crown sprites of the panel, so this also covers a count that
    // exceeds them.
    summary.ShowCrowns(5);
    EXPECT_TRUE(Part("crown")->activeSelf());
    EXPECT_EQ(Part("crown")->transform()->localPosition().y, 460.0f);  // the list is shown
    std::vector<engine::AudioSource*> sounds;
    for (int32_t k = 1; k <= 3; ++k) {
        // The sprites are numbered from 1, while the vector counts from 0: sounds[0] belongs to
        // the first crown.
        sounds.push_back(Part("crown/sprite_crown_front_" + std::to_string(k))->GetComponent<engine::AudioSource>());
    }
    Seconds(0.3f);
    EXPECT_EQ(sounds[0]->playCount(), 0);  // the first comes after 0.4 s
    // After 1.3 s in all the three crowns have landed, and a count of exactly 1 rules out both a
    // missing and a repeated sound.
    Seconds(1.0f);
    for (engine::AudioSource* sound : sounds) {
        EXPECT_EQ(sound->playCount(), 1);
    }
    // The crowns share the panel with these parts, so their places and the percent label's height
    // are checked on the same crown level.
    EXPECT_EQ(Part("sprite_diamond")->transform()->localPosition().y, -75.0f);
    EXPECT_EQ(Part("container_progress/container_percent/label_percent")->GetComponent<engine::UIWidget>()->height(), 120);
    EXPECT_EQ(Part("container_progress")->transform()->localPosition().y, 255.0f);
}

TEST_F(RunSummaryPanelTest, ARunEqualToTheBestShowsNoMarkAndAZeroRunLeavesTheBarEmpty) {
    // The first run sets the best to 50 and the second only equals it, so it is not a new score.
    EndRun(50);
    EndRun(50);
    ASSERT_EQ(data->GetSavedPercent(), 50);
    harness->Open("ResultNormalViewModule");
    EXPECT_FALSE(Part("container_progress/sprite_new_score")->activeSelf());
    EXPECT_FLOAT_EQ(harness->Fill(PathOf("ResultNormalViewModule", "container_progress/fore_history")), 0.5f);
    harness->Close("ResultNormalViewModule");
    Seconds(1.2f);  // the closed page's bar fills on to its end first
    EndRun(0);
    harness->Open("ResultNormalViewModule");
    // The wait gives a bar that wrongly moves the time to do so; without it an empty bar would
    // prove nothing.
    Seconds(1.2f);
    EXPECT_EQ(harness->Fill(PathOf("ResultNormalViewModule", "container_progress/fore_current")), 0.0f);
    EXPECT_EQ(LabelText("ResultNormalViewModule", "container_progress/container_percent/label_percent_num"), "0");
    // The percent label travels with the bar's end, so a run of zero leaves it at the start.
    EXPECT_EQ(Part("container_progress/container_percent")->transform()->localPosition().x, 0.0f);
    EXPECT_FALSE(Part("container_progress/sprite_new_score")->activeSelf());
}

TEST_F(RunSummaryPanelTest, TheGemCountIsWhiteOnlyWhenEveryGemWasTaken) {
    const int32_t total = game::LevelInfo::GetGemCount(1);
    // With at least one gem in the level, total - 1 is still a valid count for the second pass.
    ASSERT_GT(total, 0);
    for (const int32_t gems : {total, total - 1}) {
        EndRun(40);
        // The gem hook is set after EndRun, and progress is saved again so that the result carries
        // this count. With a total of 10, the passes would show "10" in white and "9" in red, each
        // beside "/10".
        game::FinishManager::GemsThisGame = [gems] { return gems; };
        game::FinishManager::SaveProgress(false);
        harness->Open("ResultNormalViewModule");
        EXPECT_EQ(LabelText("ResultNormalViewModule", "label_diamond"), std::to_string(gems));
        EXPECT_EQ(LabelText("ResultNormalViewModule", "label_diamond_max"), std::string("/").append(std::to_string(total)));
        EXPECT_EQ(Part("label_diamond")->GetComponent<engine::UIWidget>()->color(),
                  gems == total ? engine::Color::white() : engine::Color::red());
        harness->Close("ResultNormalViewModule");
    }
    // The hook is static and would otherwise supply its gem count to later tests.
    game::FinishManager::GemsThisGame = nullptr;
}

TEST_F(RunSummaryPanelTest, APlayableNextLevelSlidesToTheLevelResultPageWhichClosesThisOne) {
    game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(std::make_shared<game::LoginDataModule>());
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(10, &posts);
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(61, &posts);
    const int32_t next = game::GameManager::GetNextWorldNum();
    // The route to the level result page needs an unlocked next level, so a change in the level
    // data stops the test here and not at a confusing event number.
    ASSERT_EQ(game::UnlockDataModule::GetLockState(next), game::UnlockDataModule::eLockState::UNLOCK) << next;
    engine::PlayerPrefs::SetInt("Pass_Level1", 1);
    // Each hand-over slides the page from where it stands: the second as far as the first.
    std::vector<float> moves;
    for (int run = 0; run < 3; ++run) {
        // Posts are cleared for each run, so the size check below means exactly one event per tap.
        posts.posts.clear();
        EndRun(100);
        harness->Open("ResultNormalViewModule");
        // The start is read before the tap, so each move is a distance from where the page stood
        // in that run.
        const float x = views->GetViewObject("ResultNormalViewModule")->transform()->localPosition().x;
        TapOn("ResultNormalViewModule", "container_bottom_btn/btn_next");
        ASSERT_EQ(posts.posts.size(), 1u);
        EXPECT_EQ(posts.posts[0].id, 61);
        // At 0.25 s the page is still sliding and its move can be measured; by 0.6 s the slide is
        // over and the page must be closed.
        Seconds(0.25f);
        moves.push_back(views->GetViewObject("ResultNormalViewModule")->transform()->localPosition().x - x);
        Seconds(0.35f);
        EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
        views->CloseAllViews();
    }
    // Within a frame's travel (a tween's first play starts a frame later); an end carried over
    // from the last slide would double the distance.
    EXPECT_LT(moves[0], -100.0f);
    // moves[0] is negative, so the factor of -0.1 gives a positive tolerance: a first move of -300
    // would allow a difference of 30.
    EXPECT_NEAR(moves[1], moves[0], -0.1f * moves[0]);
    // Neither of these slides is a first play, so they have to agree much more closely.
    EXPECT_NEAR(moves[2], moves[1], 0.5f);
}

// Next is playable unless the next level is locked by keys, tickets or a video, or by
// accumulated plays while fewer than six levels were entered today; else home shows that level.
TEST_F(RunSummaryPanelTest, TheNextLevelsLockDecidesBetweenTheLevelResultPageAndHome) {
    auto login = std::make_shared<game::LoginDataModule>();
    game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(login);
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(10, &posts);
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(61, &posts);
    int32_t shown = -1;
    game::LevelLauncher::services.SetHomeLevelToShow = [&shown](int32_t level) { shown = level; };
    // Slot level - 1 holds the level, so the entry after level 46 is level 47.
    std::vector<game::WorldNodeInfo> worlds(53);  // the main worlds in their order, levels 1 to 53
    for (int32_t level = 1; level <= 53; ++level) {
        worlds[level - 1].m_levelNumber = level;
    }
    game::LevelExternals::GetWorldNodes = [&worlds] { return &worlds; };
    struct Case {
        int32_t level;  // its next: 3 keys, 47 tickets, 49 accumulated plays, 50 video or diamonds
        int32_t enteredToday;
        bool playable;
    };
    // The two rows for level 48 sit on the limit: with five levels entered today the plays lock on
    // 49 still holds, with six it no longer does.
    const Case cases[] = {{2, 0, false}, {46, 0, false}, {48, 5, false}, {48, 6, true}, {49, 0, false}};
    for (const Case& c : cases) {
        SetLevel(c.level);
        const int32_t next = game::GameManager::GetNextWorldNum();
        // Confirms that the table's notes on the next level fit the world order set up above.
        ASSERT_EQ(next, c.level + 1);
        login->SetLevelFlag(next, 1);
        engine::PlayerPrefs::SetInt("Pass_Level" + std::to_string(c.level), 1);
        game::GameManager::SetEnterLevelNum(c.enteredToday);
        posts.posts.clear();
        // -1 stands for no level handed to home, which is what a playable next level must leave
        // behind.
        shown = -1;
        EndRun(100);
        harness->Open("ResultNormalViewModule");
        TapOn("ResultNormalViewModule", "container_bottom_btn/btn_next");
        ASSERT_EQ(posts.posts.size(), 1u) << c.level;
        // For example, level 48 with 6 entered posts 61 and leaves shown at -1, while with 5
        // entered it posts 10 and home is given 49.
        EXPECT_EQ(posts.posts[0].id, c.playable ? 61 : 10) << c.level << " next " << next;
        EXPECT_EQ(shown, c.playable ? -1 : next) << c.level;
        Seconds(0.6f);  // a slide ends
        views->CloseAllViews();
    }
    // The entered count outlives the loop, so it is put back to zero.
    game::GameManager::SetEnterLevelNum(0);
}

// With the world pictures read from downloaded files, next checks the next level's files first:
// intact, the level result page takes the level; missing or changed, home shows it.
TEST_F(RunSummaryPanelTest, InFilesModeNextPlaysTheNextLevelOnlyWithItsFilesIntact) {
    auto login = std::make_shared<game::LoginDataModule>();
    game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(login);
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(10, &posts);
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(61, &posts);
    game::MaterialManager::isSetup = true;  // no scene settings: only the missing pictures matter
    engine::GameObject* materials = engine::GameObject::Create("MaterialManager");
    materials->AddComponent<game::MaterialManager>();
    // If the manager were not reading from files, the file check would not be exercised, so the
    // test stops here.
    ASSERT_TRUE(game::MaterialManager::m_materialManager()->IsReadQtx());
    int32_t shown = -1;
    std::vector<int32_t> checked;
    bool intact = false;
    game::LevelLauncher::services.SetHomeLevelToShow = [&shown](int32_t level) { shown = level; };
    game::LevelLauncher::services.CheckLevelFiles = [&](int32_t level, std::function<void(bool)> done) {
        checked.push_back(level);
        done(intact);
    };
    const int32_t next = game::GameManager::GetNextWorldNum();
    login->SetLevelFlag(next, 1);
    engine::PlayerPrefs::SetInt("Pass_Level1", 1);
    // The failed check comes first, so the second pass also shows that an earlier refusal is not
    // remembered.
    for (const bool filesIntact : {false, true}) {
        SCOPED_TRACE(filesIntact);
        intact = filesIntact;
        posts.posts.clear();
        shown = -1;
        EndRun(100);
        harness->Open("ResultNormalViewModule");
        TapOn("ResultNormalViewModule", "container_bottom_btn/btn_next");
        ASSERT_EQ(posts.posts.size(), 1u);
        EXPECT_EQ(posts.posts[0].id, filesIntact ? 61 : 10);
        EXPECT_EQ(shown, filesIntact ? -1 : next);
        Seconds(0.6f);
        views->CloseAllViews();
    }
    // Each tap checks the files once, for the next level and not for the one just played.
    EXPECT_EQ(checked, (std::vector<int32_t>{next, next}));
    // The lambda refers to locals of this test, so the hook is cleared before they go out of
    // scope.
    game::LevelLauncher::services.CheckLevelFiles = nullptr;
    engine::DestroyImmediate(materials);
    game::MaterialManager::ResetForTests();
}

TEST_F(RunSummaryPanelTest, NextAfterALevelSetEntryGoesBackToTheLevelSet) {
    auto home = std::make_shared<game::LoginViewModule>();
    Register(home);
    // Undoes the registration in its destructor, so it also runs when a failed ASSERT leaves the
    // test early. It is declared after home and therefore destroyed first, while the page it
    // points to still exists.
    struct Unregister {
        game::LoginViewModule* home;
        ~Unregister() {
            for (int32_t id : game::LoginViewModule::kEvents) {
                game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(id, home);
            }
            game::Singleton<game::ViewModuleManager>::GetInstance().Remove("LoginViewModule");
            game::LevelSetDataModule::SetOpenRequested(false);
            game::LevelSetDataModule::SetOpenType(game::ELevelSetOpenType::First);
        }
    } unregister{home.get()};
    // Puts the home page into the state of having been entered from the level set, which is what
    // next has to recognise; the check below makes sure the event arrived.
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, game::SelectType::LevelSetIn));
    ASSERT_EQ(home->GetSelectType(), game::SelectType::LevelSetIn);
    // Both settings are put to values other than the expected ones, so the request and the type
    // Next found later can only come from what follows.
    game::LevelSetDataModule::SetOpenRequested(false);
    game::LevelSetDataModule::SetOpenType(game::ELevelSetOpenType::First);
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(10, &posts);
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(61, &posts);
    engine::PlayerPrefs::SetInt("Pass_Level1", 1);
    EndRun(100);
    harness->Open("ResultNormalViewModule");
    TapOn("ResultNormalViewModule", "container_bottom_btn/btn_next");
    // The home page is told it is entered the usual way, then the run is left for the menu.
    EXPECT_EQ(home->GetSelectType(), game::SelectType::DefaultIn);
    ASSERT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(posts.posts[0].id, 10);
    // Event 10 alone would mean plain home; the open request and its type make home go on to the
    // level set.
    EXPECT_TRUE(game::LevelSetDataModule::GetOpenRequested());
    EXPECT_EQ(game::LevelSetDataModule::GetOpenType(), game::ELevelSetOpenType::Next);
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
}

// With the collection event on, the mark shows the run's pickups on level 35 (the gift box once
// 15 are collected), a bare mark on other levels for the first 20 result pages, and nothing
// once those are past or with the event off.
TEST_F(RunSummaryPanelTest, TheCollectionMarkFollowsTheEventTheLevelAndTheCount) {
    struct Case {
        bool on;
        int32_t level;
        int32_t opened;  // result pages opened before this one
        int32_t count;
        int32_t collected;
        bool mark;
        const char* number;  // "label_frag_num" when shown, nullptr when hidden
        bool box;
    };
    // On level 35 the count decides between number and box: 15 shows the box even after 30 opened
    // pages, and zero pickups give an empty label, not "x0". On level 1 the pages decide: 19
    // opened before makes this the 20th and shows the mark, 20 makes it the 21st and hides it.
    const Case cases[] = {
        {false, 35, 0, 3, 2, false, nullptr, false}, {true, 35, 0, 3, 2, true, "x2", false},
        {true, 35, 0, 3, 0, true, "", false},        {true, 35, 30, 15, 2, true, nullptr, true},
        {true, 1, 19, 3, 2, true, "", false},        {true, 1, 20, 3, 2, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.on << " level " << c.level << " opened " << c.opened);
        // The three hooks hold copies of the case's values, so they do not depend on the loop
        // variable.
        game::ResultNeighbours::CollectionActivityOn = [on = c.on] { return on; };
        game::ResultNeighbours::CollectCount = [count = c.count] { return count; };
        game::ResultNeighbours::RunCollected = [collected = c.collected] { return collected; };
        SetLevel(c.level);
        data->m_resultPagesOpened = c.opened;
        EndRun(40);
        harness->Open("ResultNormalViewModule");
        EXPECT_EQ(harness->IsShown(P("sprite_frag")), c.mark);
        // An empty text still counts as shown; only nullptr expects the label itself to be hidden.
        EXPECT_EQ(harness->IsShown(P("sprite_frag/label_frag_num")), c.mark && c.number != nullptr);
        if (c.mark && c.number != nullptr) {
            EXPECT_EQ(LabelText("ResultNormalViewModule", "sprite_frag/label_frag_num"), c.number);
        }
        EXPECT_EQ(harness->IsShown(P("sprite_frag/sprite_gift_box")), c.box);
        harness->Close("ResultNormalViewModule");
    }
}

// A tap on the mark opens the present-gift page from a result page (open type 2), starting the
// activity first when its reward waits; on level 53 a pending reward with pickups opens the first
// collection popup at once.
TEST_F(RunSummaryPanelTest, TheCollectionMarkLeadsToThePresentGiftPage) {
    auto gifts = std::make_shared<game::StandInPage>("PresentGiftViewModule");
    auto first = std::make_shared<game::StandInPage>("FirstCollectFragUI");
    Register(gifts);
    Register(first);
    int32_t openType = -1;
    int32_t starts = 0;
    game::ResultNeighbours::CollectionActivityOn = [] { return true; };
    game::ResultNeighbours::CollectionRewardPending = [] { return true; };
    game::ResultNeighbours::RunCollected = [] { return 2; };
    game::ResultNeighbours::SetPresentGiftOpenType = [&openType](int32_t type) { openType = type; };
    game::ResultNeighbours::StartCollectionActivity = [&starts] { ++starts; };
    SetLevel(35);
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    // Level 35 has the same pending reward and pickups as level 53 below, but must wait for the
    // tap.
    EXPECT_EQ(first->opens, 0);
    TapOn("ResultNormalViewModule", "sprite_frag");
    EXPECT_EQ(gifts->opens, 1);
    EXPECT_EQ(openType, 2);
    EXPECT_EQ(starts, 1);
    // The gift page was opened from the result page, so it is closed first.
    harness->Close("PresentGiftViewModule");
    harness->Close("ResultNormalViewModule");
    SetLevel(53);
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    EXPECT_EQ(first->opens, 1);
    // No tap was made on level 53: opening the result page raised the count from 1 to 2, so the
    // popup's route starts the activity as well.
    EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace resulttest
