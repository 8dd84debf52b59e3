#include "pages/home/LoginViewModule.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include "HomeFixture.h"
#include "engine/device/AdMediation.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Parse.h"
#include "level/UnlockDataModule.h"
#include "platform/ADUtils.h"
#include "persistence/EncodeConfig.h"
#include "content/WWWScript.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Physics.h"
#include "engine/ui/UITweener.h"
#include "persistence/UserSettings.h"
#include "run/GameMusicPlayer.h"
#include "run/GameManager.h"
#include "pages/home/HomeScreenPanel.h"
#include "framework/DataModuleManager.h"
#include "level/LevelListDataModule.h"
#include "level/WorldProgressStore.h"
#include "pages/home/WorldNodeScript.h"

namespace game {
namespace {

using LMT = LocalMessageType;

class LoginViewModuleTest : public HomeFixture {};

TEST_F(LoginViewModuleTest, OpensOnTheStartPageWithThreeCardsForTheFirstWorldPages) {
    Open(10);
    EXPECT_TRUE(LoginViewModule::s_homeOpened);
    EXPECT_EQ(home->CurrentPage(), 0);
    EXPECT_EQ(home->PageCount(), 10);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(CardLevels(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_NE(home->Strip()->transform()->Find("Worlds")->Find("worldNode2"), nullptr);
}

// The scene-26 video's reward opens level 50 for a while (the unlock time and lock state 3) and
// starts it. A reward of any other scene changes nothing.
TEST_F(LoginViewModuleTest, TheStartPagesVideoRewardOpensLevelFiftyAndStartsIt) {
    const std::string timeKey = std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_)) + "50";
    sheets["Prop_unlock"] = std::string(kUnlockHeader) + "50\tL50\tLock50\t5\t3\t3\t-1\t0\t0\t-1\n";
    Tables();
    PostRecorder starts;
    events().AddListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
    engine::AdMediation::ResetForTests();
    engine::AdMediation::SetRewardedVideoReady(true);
    Open(5);
    const auto before = UnlockDataModule::GetLockState(50);
    ASSERT_NE(before, UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
    home->OnVideoRewarded(24);
    EXPECT_EQ(UnlockDataModule::GetLockState(50), before);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(timeKey, "none"), "none");
    EXPECT_TRUE(starts.posts.empty());

    // The start page's try button asks the ad policy for this video; its reward reaches the page
    // registered for the scene.
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    Seconds(1.0f);
    EXPECT_EQ(UnlockDataModule::GetLockState(50), UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
    int64_t stored = 0;
    ASSERT_TRUE(engine::TryParseLong(EncodeConfig::GetConfigUnecode(timeKey, "none"), stored));
    EXPECT_LE(stored, engine::Clock::UtcNow().Ticks());
    EXPECT_GT(stored, engine::Clock::UtcNow().Ticks() - 20'000'000);  // stored at the reward, within 2 s
    ASSERT_EQ(starts.posts.size(), 1u);
    EXPECT_EQ(starts.posts[0].value, 50);
    events().RemoveListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
    engine::AdMediation::ResetForTests();
}

TEST_F(LoginViewModuleTest, PageLookupsAnswerZeroOutsideThePages) {
    Open(10);
    EXPECT_EQ(home->GetNodeIndexOfLevel(4), 4);
    for (int32_t level : {0, -1, 11, 99}) {
        EXPECT_EQ(home->GetNodeIndexOfLevel(level), 0) << level;
    }
    EXPECT_EQ(home->GetLevelNumberAtPage(0), 0);
    EXPECT_EQ(home->GetLevelNumberAtPage(11), 0);
    EXPECT_EQ(home->GetLevelNumberAtPage(10), 10);
}

// The three cards follow the page in view: a window of three pages, clamped at both ends.
TEST_F(LoginViewModuleTest, CardWindowFollowsThePageInViewOverTenPages) {
    Open(10);
    const struct {
        int32_t page;
        std::vector<int32_t> cards;
        bool lastPage;
    } cases[] = {
        {5, {4, 5, 6}, false}, {6, {5, 6, 7}, false}, {1, {1, 2, 3}, false},
        {10, {8, 9, 10}, true}, {9, {8, 9, 10}, false}, {2, {1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        GoTo(c.page);
        EXPECT_EQ(home->CurrentPage(), c.page);
        EXPECT_FLOAT_EQ(StripX(), -1000.0f * static_cast<float>(c.page)) << c.page;
        EXPECT_EQ(CardLevels(), c.cards) << c.page;
        EXPECT_EQ(selector().m_isLastPage, c.lastPage) << c.page;
        // Each card sits on its own page of the strip.
        for (const auto& card : home->Cards()) {
            const int32_t level = card->GetComponent<WorldNodeScript>()->levelNumber;
            EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 1000.0f * static_cast<float>(level));
            EXPECT_EQ(card->name, "worldNode" + std::to_string(level));
        }
    }
    EXPECT_EQ(home->Cards().size(), 3u);
}

TEST_F(LoginViewModuleTest, AMoveToAPageWithoutASlotChangesNothing) {
    Open(10);
    GoTo(4);
    GoTo(11);
    GoTo(-1);
    EXPECT_EQ(home->CurrentPage(), 4);
    EXPECT_FLOAT_EQ(StripX(), -4000.0f);
}

TEST_F(LoginViewModuleTest, ASmoothMoveHoldsTheNewPageAtOnceAndSlidesTheStripThere) {
    Open(10);
    GoTo(3);
    home->MoveToNextPage(0.3f);
    EXPECT_EQ(home->CurrentPage(), 4);
    EXPECT_FLOAT_EQ(StripX(), -3000.0f);
    EXPECT_EQ(CardLevels(), (std::vector<int32_t>{2, 3, 4}));  // reassigned when the slide ends
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(StripX(), -4000.0f);
    EXPECT_EQ(CardLevels(), (std::vector<int32_t>{3, 4, 5}));
    home->MoveToPreviousPage(0.3f);
    Seconds(0.5f);
    EXPECT_EQ(home->CurrentPage(), 3);
    EXPECT_FLOAT_EQ(StripX(), -3000.0f);
}

// The back key's move to the start page puts the card in view beside the start page before the
// strip slides back: the strip shows page 1 at once, the shown card takes page 1's place and
// page 1's card the shown card's.
TEST_F(LoginViewModuleTest, AnEscapeMoveToTheStartPageSlidesBackFromBesideIt) {
    Open(10);
    GoTo(2);
    Seconds(0.5f);
    Post(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions{0, true, 0.3f, true});
    EXPECT_FLOAT_EQ(StripX(), -1000.0f);
    const auto x = [this](int32_t level) {
        engine::Transform* card = home->Strip()->transform()->Find("Worlds")->Find("worldNode" + std::to_string(level));
        return card == nullptr ? -1.0f : card->localPosition().x;
    };
    EXPECT_FLOAT_EQ(x(2), 1000.0f);
    EXPECT_FLOAT_EQ(x(1), 2000.0f);
    Seconds(0.5f);
    EXPECT_EQ(home->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
}

TEST_F(LoginViewModuleTest, CollidersAndTheBackKeyWaitWhileThePageOpens) {
    Worlds(5);
    home = std::make_shared<LoginViewModule>();
    views().RegisterView(home, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    views().OpenView("LoginViewModule");
    auto* level = pool->m_selectLevelForDontMove->transform()->Find("LevelButton")->gameObject();
    EXPECT_TRUE(Posted(17, -1) || !recorder.posts.empty());
    EXPECT_FALSE(level->GetComponent<engine::BoxCollider>()->enabled());
    Seconds(0.7f);
    // On the start page the selector's controls stay off.
    EXPECT_FALSE(level->GetComponent<engine::BoxCollider>()->enabled());
    GoTo(2);
    EXPECT_TRUE(level->GetComponent<engine::BoxCollider>()->enabled());
}

// What each event does, from a given page.
TEST_F(LoginViewModuleTest, EventsAsATable) {
    Open(10);
    HomeScreenPanel& panel = *home->homePanel();
    struct Case {
        const char* what;
        int32_t page;  // page in view before the event
        std::function<void()> post;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"45 Leaderboard does nothing", 3, [] { Post(LMT::CC_REFRESH_TABNAME, TabNames::Leaderboard); },
         [&] {
             EXPECT_EQ(home->CurrentPage(), 3);
             EXPECT_EQ(panel.m_currentTab, TabNames::Home);
         }},
        {"45 Shopping from a world page goes back to the start page first", 3,
         [] { Post(LMT::CC_REFRESH_TABNAME, TabNames::Shopping); },
         [&] {
             EXPECT_TRUE(Posted(1, 0));
             EXPECT_EQ(home->CurrentPage(), 0);
             EXPECT_EQ(panel.m_currentTab, TabNames::Shopping);
         }},
        {"45 Home selects the home tab where it is", 2, [] { Post(LMT::CC_REFRESH_TABNAME, TabNames::Home); },
         [&] {
             EXPECT_EQ(home->CurrentPage(), 2);
             EXPECT_EQ(panel.m_currentTab, TabNames::Home);
         }},
        {"19 with prop 2000 leaves the start page", 0, [] { Post(LMT::CC_PROP_REFRESH, 2000); },
         [&] { EXPECT_TRUE(Part(pool->m_logoForMove.Get(), "btn_try")->activeSelf()); }},
        {"19 without a payload is ignored", 0, [] { Post(LMT::CC_PROP_REFRESH); },
         [&] { EXPECT_TRUE(Part(pool->m_logoForMove.Get(), "btn_try")->activeSelf()); }},
        {"19 with prop 2001 shows the play button only", 0, [] { Post(LMT::CC_PROP_REFRESH, 2001); },
         [&] {
             EXPECT_FALSE(Part(pool->m_logoForMove.Get(), "btn_try")->activeSelf());
             EXPECT_TRUE(Part(pool->m_logoForMove.Get(), "btn_play")->activeSelf());
         }},
        {"39 is stored", 4, [] { Post(LMT::CC_LOGINVIEW_REFRESH_SELECTKEY, 7); },
         [&] { EXPECT_EQ(home->m_lastTabFlag, 7); }},
        {"36 puts the level-list red points off", 0, [] { Post(LMT::CC_LEVELLIST_FIRSTCLICK); },
         [&] { EXPECT_FALSE(Part(pool->m_tab.Get(), "LevelListButton_redpoint")->activeSelf()); }},
        {"46 with an empty name opens nothing", 0, [] { Post(LMT::CC_REFRESH_OPENTABFORVIEWMODULE, std::string()); },
         [&] { EXPECT_EQ(home->CurrentPage(), 0); }},
        {"1 moves to the page", 0, [] { Post(LMT::CC_REFRESH_LOGINKEY, ViewOpenOptions{6, false, 0.3f, false}); },
         [&] { EXPECT_EQ(home->CurrentPage(), 6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoTo(c.page);
        panel.m_currentTab = TabNames::Home;
        UIHelper::SetActive(Part(pool->m_logoForMove.Get(), "btn_try"), true);
        UIHelper::SetActive(Part(pool->m_tab.Get(), "LevelListButton_redpoint"), true);
        recorder.posts.clear();
        c.post();
        c.expect();
    }
}

// The card refresh after a rebuild draws every card in the PERFECT window state again.
TEST_F(LoginViewModuleTest, ListEntryRebuildsThePagesFromTheList) {
    Open(6);
    infos[2].m_levelType = WorldNodeInfo::LevelType::LEVEL_HIDE_LIST;  // level 3: listed in the level list only
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn);
    EXPECT_EQ(home->GetSelectType(), SelectType::ListIn);
    EXPECT_EQ(home->PageCount(), 6);
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn);
    EXPECT_EQ(home->PageCount(), 5);
    EXPECT_EQ(home->GetNodeIndexOfLevel(3), 0);
    EXPECT_EQ(home->GetNodeIndexOfLevel(4), 3);
    EXPECT_EQ(CardLevels(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(home->Cards().size(), 3u);
}

TEST_F(LoginViewModuleTest, ListEntryHidesPageLabelsAndArrowsAfterEveryMove) {
    Open(6);
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn);
    GoTo(2);
    for (const auto& card : home->Cards()) {
        EXPECT_FALSE(card->GetComponent<WorldNodeScript>()->m_levelPageLabel->gameObject()->activeSelf());
    }
    auto* fixed = pool->m_selectLevelForDontMove->transform();
    EXPECT_TRUE(fixed->Find("CloseButton")->gameObject()->activeSelf());
    EXPECT_FALSE(fixed->Find("LevelListPanel")->gameObject()->activeSelf());
    EXPECT_FALSE(fixed->Find("RightButton")->gameObject()->GetComponent<engine::UISprite>()->enabled());
}

// Entered by default, the world pages show the level list panel, and it draws: a picture of its atlas.
TEST_F(LoginViewModuleTest, DefaultEntryShowsTheLevelListPanelDrawn) {
    Open(6);
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn);
    GoTo(2);
    const engine::GameObject* panel = pool->m_selectLevelForDontMove->transform()->Find("LevelListPanel")->gameObject();
    ASSERT_TRUE(panel->activeInHierarchy());
    const auto* sprite = panel->GetComponent<engine::UISprite>();
    ASSERT_NE(sprite, nullptr);
    const auto atlas = engine::Resources::Load<engine::UIAtlas>(sprite->atlas.empty() ? "UI/Atlas/GameAtlas" : sprite->atlas);
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->GetSprite(sprite->spriteName), nullptr) << sprite->spriteName;
}

TEST_F(LoginViewModuleTest, OpeningShowsThePendingLevelOrTheLastWorld) {
    Open(10);
    views().CloseView("LoginViewModule");
    home->m_levelToShow = 7;
    views().OpenView("LoginViewModule");
    EXPECT_EQ(home->CurrentPage(), 7);
    EXPECT_EQ(home->m_levelToShow, -1);

    // After a run from a world page the world of the run is shown.
    views().CloseView("LoginViewModule");
    GameManager::chosenWorldNum = 4;
    views().OpenView("LoginViewModule");
    GameManager::chosenWorldNum.reset();
    EXPECT_EQ(home->CurrentPage(), 4);

    // A pending level on no page leads to the start page.
    views().CloseView("LoginViewModule");
    home->m_levelToShow = 42;
    views().OpenView("LoginViewModule");
    EXPECT_EQ(home->CurrentPage(), 0);

    // A level the native side shows itself: no page move.
    std::string jumped;
    LoginViewModule::services.LevelTableCol4 = [](int32_t level) { return level == 5 ? 2 : 0; };
    LoginViewModule::services.JumpToLevel = [&](const std::string& level) { jumped = level; };
    views().CloseView("LoginViewModule");
    home->m_levelToShow = 5;
    recorder.posts.clear();
    views().OpenView("LoginViewModule");
    EXPECT_EQ(jumped, "5");
    EXPECT_FALSE(Posted(1, 5));
    EXPECT_EQ(home->m_levelToShow, -1);
}

TEST_F(LoginViewModuleTest, ANewUserIsShownLevel36OncePerRun) {
    Worlds(40);
    LoginViewModule::services.IsNewUser = [] { return true; };
    home = std::make_shared<LoginViewModule>();
    views().RegisterView(home, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    LevelLauncher::services.GetNodeIndexOfLevel = [this](int32_t level) { return home->GetNodeIndexOfLevel(level); };
    views().OpenView("LoginViewModule");
    EXPECT_EQ(home->CurrentPage(), 36);
    GoTo(2);
    views().CloseView("LoginViewModule");
    views().OpenView("LoginViewModule");
    EXPECT_NE(home->CurrentPage(), 36);
    LevelLauncher::services.GetNodeIndexOfLevel = nullptr;
}

// Each card shows its own world's stored best: percent, gems of the level's total, crowns won.
TEST_F(LoginViewModuleTest, ACardShowsItsWorldsStoredBest) {
    sheets["Levels_levelTable"] = std::string(kLevelHeader) + "2\t2\t2\t1\t20\t3\t1\t0\n3\t3\t3\t1\t10\t3\t1\t0\n";
    Tables();
    WorldProgressStore::RecordRun(1, 80, 7, 2, false);
    WorldProgressStore::RecordRun(2, 30, 1, 0, false);
    Open(10);
    const struct {
        int32_t level;
        const char* score;
        const char* gems;
        const char* total;
        int crowns;
    } cases[] = {{2, "80%", "7", "/20", 2}, {3, "30%", "1", "/10", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const WorldNodeScript* card = LoginViewModule::CardOf(home->NodeAtPage(c.level));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_score->text, c.score);
        EXPECT_EQ(card->m_diamond->text, c.gems);
        EXPECT_EQ(card->m_diamondMax->text, c.total);
        int crowns = 0;
        for (const auto& crown : card->Clowns) {
            crowns += crown->gameObject()->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(crowns, c.crowns);
    }
}

TEST_F(LoginViewModuleTest, DestroyingTheCardsLeavesNoCardOnAnyPage) {
    Open(10);
    GoTo(5);
    home->DestroyWorldCards();
    engine::Engine::Step(0.0f);
    EXPECT_TRUE(home->Cards().empty());
    for (int32_t page = 1; page <= 10; ++page) {
        EXPECT_EQ(LoginViewModule::CardOf(home->NodeAtPage(page)), nullptr) << page;
    }
}

// A level-set run returns to the level-set tab; the first level-set entry lets it open next time.
TEST_F(LoginViewModuleTest, OpensOnTheLevelSetTabAfterALevelSetRun) {
    LevelSetDataModule::SetOpenType(ELevelSetOpenType::LastComeIn);
    Open(5);
    views().CloseView("LoginViewModule");
    recorder.posts.clear();
    views().OpenView("LoginViewModule");
    EXPECT_TRUE(Posted(45, static_cast<int32_t>(TabNames::LevelSet)));
    EXPECT_FALSE(Posted(1, 0));  // no page move of its own

    LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::LevelSetIn);
    views().CloseView("LoginViewModule");
    recorder.posts.clear();
    views().OpenView("LoginViewModule");
    EXPECT_EQ(LevelSetDataModule::GetOpenType(), ELevelSetOpenType::CanEnable);
    EXPECT_FALSE(Posted(45, static_cast<int32_t>(TabNames::LevelSet)));
}

// The loaders of the world pages' level files (one channel per level) end when the pages are
// rebuilt; closing the home screen ends the thumbnail loaders (-1, -2) as well. A rebuild asked
// before the page exists touches nothing.
TEST_F(LoginViewModuleTest, RebuildAndCloseStopTheLevelLoads) {
    WWWScriptPool::ResetForTests();
    Worlds(6);
    home = std::make_shared<LoginViewModule>();
    views().RegisterView(home, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    engine::Ref<WWWScript> level4 = WWWScriptPool::GetLoader(4);
    engine::Ref<WWWScript> thumbnails = WWWScriptPool::GetLoader(-1);
    Post(LMT::CC_REFRESH_LOADWORLDSBYLEVELNUMBER);
    engine::Engine::Step(0.02f);
    EXPECT_TRUE(level4);

    views().OpenView("LoginViewModule");
    Seconds(0.7f);
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn);
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(level4);
    EXPECT_TRUE(thumbnails);

    engine::Ref<WWWScript> level5 = WWWScriptPool::GetLoader(5);
    views().CloseView("LoginViewModule");
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(level5);
    EXPECT_FALSE(thumbnails);
    WWWScriptPool::ResetForTests();
}

// With the music off a page move mutes the menu music instead of playing it.
TEST_F(LoginViewModuleTest, APageMoveMutesTheMenuMusicWhileMusicIsOff) {
    GameMusicPlayer::ResetForTests();
    Open(6);
    engine::AudioSource& music = *GameMusicPlayer::init()->player.GetAudioSource();
    GoTo(2);
    EXPECT_FALSE(music.mute);
    UserSettings::SetMusicTo(false);
    GoTo(3);
    EXPECT_TRUE(music.mute);
    GoTo(0);
    EXPECT_TRUE(music.mute);
    UserSettings::SetMusicTo(true);
    GameMusicPlayer::ResetForTests();
}

// The banner as the home screen's template has it: at every refresh its logo slides in again
// from the start and its play button fades in again while it keeps pulsing.
TEST_F(LoginViewModuleTest, TheActivityBannerMovesAgainFromTheStartOnEveryRefresh) {
    engine::DestroyImmediate(pool->m_login.Get());
    pool->m_login = FromTemplate("Prefabs/ViewPool/m_login");
    engine::GameObject* logo = Part(pool->m_login.Get(), "ActivityLogoTexture");
    engine::GameObject* button = Part(pool->m_login.Get(), "ActivityPlayBtn");
    ASSERT_TRUE(logo != nullptr && button != nullptr);
    LoginViewModule::services.ActivityEnable = [] { return true; };
    Open(4);
    const auto y = [logo] { return logo->transform()->localPosition().y; };
    const auto alpha = [button] { return button->GetComponent<engine::UISprite>()->alpha(); };
    const auto scale = [button] { return button->transform()->localScale().x; };
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    Post(LMT::CC_REFRESH_SHOW_ACTIVITY_PAGE);
    const float top = y();
    EXPECT_GT(top, 0.0f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(button->GetComponent<engine::UISprite>()->depth(), 4);
    Seconds(0.25f);
    EXPECT_GT(y(), 0.0f);
    EXPECT_LT(y(), top);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 1.0f);
    EXPECT_GT(scale(), 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    const float pulse = scale();
    Seconds(0.3f);
    EXPECT_NE(scale(), pulse) << "the pulse goes on";
    // On the start page the banner's snow falls by itself.
    for (const char* name : {"Effect_snow", "Effect_snow1"}) {
        const auto* snow = Part(pool->m_login.Get(), name)->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(snow, nullptr) << name;
        EXPECT_TRUE(snow->isPlaying()) << name;
    }
}

// The home screen's more-games entry, as its template has it, shows only while the switch, the
// network and a player without the premium state allow it: off, a tap on it would do nothing.
TEST_F(LoginViewModuleTest, TheMoreGamesEntryShowsOnlyWhileItIsAllowed) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "switched off");
        TearDown();
        SetUp();
        LoginViewModule::services.MoreGamesAllowed = [allowed] { return allowed; };
        Open(4);
        engine::Transform* entry = pool->m_login->transform()->Find("MoreGames");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->gameObject()->activeInHierarchy(), allowed);
    }
}

// The menu's colours over the kinds of page move: F is the fallback level 13, levels 2 and 4
// stand on pages 2 and 4; "ok" is a level whose content is complete.
TEST(LoginViewModuleColours, BeginAndFinishOfEveryKindOfMove) {
    using Step = LoginViewModule::ColourStep;
    using K = Step::Kind;
    constexpr int32_t F = 13;
    const struct {
        const char* move;
        int32_t from, to, fromLevel, toLevel;
        bool fromOk, toOk;
        std::vector<Step> begin, finish;
    } cases[] = {
        {"start page from the start page", 0, 0, 1, 0, true, false,
         {{K::Background, 0}, {K::StartLerp, 0, 0}, {K::Background, 0}, {K::StartLerp, 1, 0}}, {{K::EndLerp, 0, 0}}},
        {"start page from page 1", 1, 0, 1, 0, true, false,
         {{K::Background, 0}, {K::StartLerp, 0, 0}, {K::Background, 0}, {K::StartLerp, 1, 0}}, {}},
        {"start page from page 4, ok", 4, 0, 4, 0, true, false,
         {{K::Background, 0}, {K::StartLerp, 4, 0}}, {{K::EndLerp, 4, 0}}},
        {"start page from page 4, not ok", 4, 0, 4, 0, false, false,
         {{K::Background, 0}, {K::StartLerp, F, 0}}, {{K::EndLerp, F, 0}}},
        {"page 1 from the start page", 0, 1, 1, 1, true, true, {{K::Background, 1}, {K::StartLerp, 1, 1}}, {}},
        {"page 4 from the start page, ok", 0, 4, 1, 4, true, true,
         {{K::Background, 4}, {K::StartLerp, 1, 4}}, {{K::EndLerp, 1, 4}}},
        {"page 4 from the start page, not ok", 0, 4, 1, 4, true, false,
         {{K::Background, 4}, {K::StartLerp, 1, F}}, {{K::EndLerp, 1, F}}},
        {"world to world, both ok", 2, 4, 2, 4, true, true,
         {{K::Background, 4}, {K::StartLerp, 2, 4}}, {{K::EndLerp, 2, 4}}},
        {"world to world, only the new one ok", 2, 4, 2, 4, false, true,
         {{K::Background, 4}, {K::StartLerp, F, 4}}, {{K::EndLerp, F, 4}}},
        {"world to world, only the old one ok", 2, 4, 2, 4, true, false,
         {{K::Background, F}, {K::StartLerp, 2, F}}, {{K::EndLerp, 2, F}}},
        {"same world page, neither ok", 4, 4, 4, 4, false, false,
         {{K::Background, F}, {K::StartLerp, 0, F}}, {{K::EndLerp, 4, F}}},
        {"other world pages, neither ok", 2, 4, 2, 4, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoginViewModule::BeginColourSteps(c.from, c.to, c.fromLevel, c.toLevel, c.fromOk, c.toOk, F), c.begin)
            << c.move;
        EXPECT_EQ(LoginViewModule::FinishColourSteps(c.from, c.to, c.fromLevel, c.toLevel, c.fromOk, c.toOk, F), c.finish)
            << c.move;
    }
}

}  // namespace
}  // namespace game
