#include "pages/levels/LevelSetViewModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "LevelsPageFixture.h"
#include "content/DownloadWindow.h"
#include "content/LevelDataUpdater.h"
#include "level/LoginDataModule.h"
#include "render/materials/MaterialManager.h"
#include "run/LevelLauncher.h"
#include "run/MenuViewOptions.h"
#include "ui/framework/DownLoadViewModule.h"
#include "engine/ui/UIPanel.h"
#include "ball/props/PropUtil.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIWidget.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UILabel.h"
#include "level/LevelSetDataModule.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "ui/framework/TweenTime.h"
#include "pages/home/LocalLumbrelPlayShakeMono.h"

namespace uitest {
namespace {

using game::ELevelInSetState;
using game::LevelSetDataModule;
using game::UnlockDataModule;
using Lock = UnlockDataModule::eLockState;

// The six set levels as plain locks; level 53 (the first) unlocked unless a test says otherwise.
class LevelSetViewModuleTest : public LevelsPageFixture {
protected:
    void SetUp() override {
        LevelsPageFixture::SetUp();
        std::string unlock = kUnlockHeader;
        for (int32_t level : kLevels) {
            unlock += std::to_string(level) + "\tL\tLock" + std::to_string(level) + "\t1\t3\t3\t-1\t0\t0\t-1\n";
        }
        sheets["Prop_unlock"] = unlock;
        // Level 53 alone gets a row here, with 20 gems and 3 crowns; these are the totals its card
        // shows once the level is finished.
        sheets["Levels_levelTable"] = "id:int\tlevel:int\tmusic:int\tlistKind:int\tgems:int\tcrowns:int\tkind:int\tboard:int\n"
                                      "53\t53\t53\t1\t20\t3\t1\t0\n";
        Tables();
        for (int32_t level : kLevels) {
            game::WorldNode node;
            node.m_levelNumber = level;
            // Each level gets a name text of its own, so a card's label shows which level it is
            // bound to: level 53 uses text 10053.
            node.m_skinFonts.m_levelNameLanguageID = 10000 + level;
            // The difficulty sets the number of stars on an open card: with 3, the third star is
            // shown and the fourth is not.
            node.m_LevelDifficulty = 3;
            pool->m_worlds.push_back(node);
        }
        RegisterLockData();
        setData = std::make_shared<LevelSetDataModule>();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(setData);
        game::Singleton<game::DiamondSpendManager>::GetInstance().Init();
        page = std::make_shared<game::LevelSetViewModule>();
        Register(page);
        StandIns({"BuyDiamondViewModule", "BuyDiamondSuccessViewModule", "GetRoleDialogViewModule"});
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        for (auto id : kRouteEvents) {
            events.AddListener(id, &routed);
        }
        UnlockDataModule::SetLockState(53, Lock::UNLOCK);
        // The open type is static and changes when the page opens, so it is set here to give each
        // test the same start.
        LevelSetDataModule::SetOpenType(game::ELevelSetOpenType::First);
    }
    void TearDown() override {
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        for (auto id : kRouteEvents) {
            events.RemoveListener(id, &routed);
        }
        // Both objects are still alive at this point; their listeners leave the shared dispatcher
        // before the page and the data are released.
        for (int32_t id : {87, 4}) {
            events.RemoveListener(id, setData.get());
        }
        for (int32_t id : {87, 19, 0}) {
            events.RemoveListener(id, page.get());
        }
        views->Remove(kView);
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("LevelSetDataModule");
        LevelsPageFixture::TearDown();
    }
    // The order counts from 0, so Card(0, "unlock") gives HalloWeen_0/unlock, the open part of
    // level 53's card.
    std::string Card(int32_t order, const std::string& path) const {
        return "HalloWeen_" + std::to_string(order) + "/" + path;
    }
    bool Visible(const std::string& path) const { return harness->IsShown(path); }
    // Expected amounts come from the page's own price function, so the tests check which products
    // are added up and charged, not what they cost.
    static int32_t Price(int32_t product) { return game::LevelSetViewModule::ProductPrice(product); }

    static constexpr const char* kView = "LevelSetViewModule";
    // The order is that of the cards. A level's product is its position counted from 1: level 52
    // at index 1 is product 2, and level 30 at index 5 is product 6.
    static constexpr int32_t kLevels[] = {53, 52, 31, 12, 11, 30};
    static constexpr game::LocalMessageType kRouteEvents[] = {game::LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                                              game::LocalMessageType::CC_REFRESH_LOGINKEY,
                                                              game::LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER};
    std::shared_ptr<LevelSetDataModule> setData;
    std::shared_ptr<game::LevelSetViewModule> page;
    EventLog routed;
};

TEST_F(LevelSetViewModuleTest, TheNextLevelsConditionAndPricesShowOnThePanelAndTheCards) {
    harness->Open(kView);
    ASSERT_TRUE(harness->IsOpen(kView));
    // Product 1 is left out because its level, 53, is already unlocked; the price for everything
    // covers what is still locked.
    const int32_t all = Price(2) + Price(3) + Price(4) + Price(5) + Price(6);
    EXPECT_TRUE(Visible("LevelSetUI/lock"));
    EXPECT_FALSE(Visible("LevelSetUI/unlock"));
    EXPECT_EQ(harness->Text("LevelSetUI/lock/label_lock_explain1"), engine::Format(Text(412), 1, 2, 30));
    EXPECT_EQ(harness->Text("LevelSetUI/lock/btn_unlock/label_diamond_num"), engine::Format("x{0}", Price(2)));
    EXPECT_EQ(harness->Text("LevelSetUI/lock/btn_unlock/label_unlock_one"), engine::Format(Text(414), 2));
    EXPECT_EQ(harness->Text("LevelSetUI/lock/btn_unlock_all/label_diamond_all_num"), engine::Format("x{0}", all));

    // Card 0 open, card 1 waiting for its own rule, cards 2 to 5 behind it.
    EXPECT_TRUE(Visible(Card(0, "unlock")));
    EXPECT_EQ(harness->Text(Card(0, "level_name")), Text(10053));
    EXPECT_EQ(harness->Text(Card(0, "angle_label")), "1/6");
    EXPECT_TRUE(Visible(Card(0, "unlock/star3")));
    EXPECT_FALSE(Visible(Card(0, "unlock/star4")));
    EXPECT_TRUE(Visible(Card(1, "lock")));
    // A locked card hides which level it holds: it shows a common text where an open card has the
    // level's name.
    EXPECT_EQ(harness->Text(Card(1, "level_name")), Text(417));
    EXPECT_EQ(harness->Text(Card(1, "lock/label_level_unlock_condition")), engine::Format(Text(412), 1, 2, 30));
    EXPECT_EQ(harness->Text(Card(1, "lock/btn_unlock_level/label_diamond_level_num")), engine::Format("x{0}", Price(2)));
    // These cards cannot be bought singly while an earlier one is locked, so their button carries
    // the price of the whole rest, the same sum as on the panel.
    for (int32_t order = 2; order < 6; ++order) {
        EXPECT_EQ(harness->Text(Card(order, "lock/label_level_unlock_condition")), engine::Format(Text(418), 2));
        EXPECT_EQ(harness->Text(Card(order, "lock/btn_unlock_level/label_unlock_level")), Text(415));
        EXPECT_EQ(harness->Text(Card(order, "lock/btn_unlock_level/label_diamond_level_num")),
                  engine::Format("x{0}", all));
    }
}

TEST_F(LevelSetViewModuleTest, AFinishedLevelShowsItsBestInColourAndTheNextCardTurnsReadyToPlay) {
    // The first argument counts levels from 0, so 52 records a run of level 53. A run of 100
    // percent with 20 gems and 3 crowns is what card 0 shows below.
    game::WorldProgressStore::RecordRun(52, 100, 20, 3, false);
    setData->SetSelectedLevel(1);  // the row opens on the second card
    LevelSetDataModule::SetOpenType(game::ELevelSetOpenType::Special);
    harness->Open(kView);
    // Opening the page uses the open type up and puts it back to LastComeIn, so a special type
    // holds for one open.
    EXPECT_EQ(LevelSetDataModule::GetOpenType(), game::ELevelSetOpenType::LastComeIn);
    EXPECT_EQ(harness->Text(Card(0, "unlock/progress")), "100%");
    const auto* progress = harness->Get(Card(0, "unlock/progress")).GetComponent<engine::UILabel>();
    EXPECT_NEAR(progress->color().r, 127 / 255.0f, 1e-5f);
    EXPECT_EQ(harness->Get(Card(0, "unlock/progress")).transform()->localPosition().y, -112.0f);
    EXPECT_EQ(harness->Text(Card(0, "unlock/label_diamond_num")), "20/20");
    EXPECT_TRUE(Visible(Card(0, "unlock/crowns/crown3")));

    // Level 52 is ready: its card plays it; the panel now counts level 31's minute down.
    EXPECT_TRUE(Visible(Card(1, "can_unlock")));
    EXPECT_EQ(harness->Text(Card(1, "can_unlock/label_level_can_unlock")), engine::Format(Text(419), 2));
    EXPECT_NE(harness->Get(Card(1, "can_unlock/play_now_group/btn_play_now")).GetComponent<game::LocalLumbrelPlayShakeMono>(),
              nullptr);
    // The count-down is read after a frame has run; it still stands at the full minute, 01 and 00.
    harness->Step(1);
    EXPECT_EQ(harness->Text("LevelSetUI/lock/label_lock_explain1"), engine::Format(Text(411), "01", "00", 3));

    harness->Tap(Card(1, "can_unlock/play_now_group/btn_play_now"));
    // Playing the level moves it from ready to enabled, so it will be an open card from now on and
    // its successor becomes the one that waits.
    EXPECT_EQ(setData->GetLevelInSetState(52), ELevelInSetState::Enable);
    EXPECT_TRUE(LevelSetDataModule::GetOpenRequested());
    EXPECT_EQ(routed.ids, (std::vector<int32_t>{1, 43}));  // no 38 on the play-now path
    EXPECT_EQ(started.payloads, std::vector<int32_t>{52});
}

// An open card of a level with crowns shows the gem of its gem count and the crowns' backdrop.
TEST_F(LevelSetViewModuleTest, AnOpenCardShowsItsGemAndItsCrownsBackdrop) {
    harness->Open(kView);
    for (const char* part : {"unlock/diamond", "unlock/crowns_bg"}) {
        ASSERT_TRUE(Visible(Card(0, part))) << part;
        EXPECT_FALSE(harness->Sprite(Card(0, part)).empty()) << part;
    }
}

TEST_F(LevelSetViewModuleTest, AMinuteLevelTurnsReadyWhenItsCountdownEndsWithoutReopening) {
    // An open level has both the set's own state and the lock state changed. With 52 open in both,
    // level 31 on card 2 becomes the one whose minute runs.
    setData->SetLevelInSetState(52, ELevelInSetState::Enable);
    UnlockDataModule::SetLockState(52, Lock::UNLOCK);
    harness->Open(kView);
    harness->Step(1);
    const std::string condition = Card(2, "lock/label_level_unlock_condition");
    EXPECT_EQ(harness->Text(condition), engine::Format(Text(411), "01", "00", 3));
    Tick(30);
    EXPECT_EQ(harness->Text(condition), engine::Format(Text(411), "00", "30", 3));
    // Together with the 30 seconds before, 61 seconds have passed, one more than the minute. The
    // page is not reopened, so the count-down itself has to turn the card.
    Tick(31);
    EXPECT_TRUE(Visible(Card(2, "can_unlock")));
    EXPECT_EQ(setData->GetLevelInSetState(31), ELevelInSetState::Can_Enable);
    // One count-down per label, however often the cards were bound.
    EXPECT_EQ(harness->Get(condition).GetComponents<game::TweenTime>().size(), 1u);
}

TEST_F(LevelSetViewModuleTest, AnUnreadableWaitStartCountsAsOverAndThePageGoesOn) {
    setData->SetLevelInSetState(52, ELevelInSetState::Enable);
    UnlockDataModule::SetLockState(52, Lock::UNLOCK);
    harness->Open(kView);
    // The value is damaged after the page has read a good one; refreshing the panel makes it read
    // the stored text again.
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, "not a date");
    page->RefreshBottomPanel();
    harness->Step(2);
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_TRUE(log.Contains("unreadable wait start"));
}

// Stored by an earlier launch and damaged since: the minute counts as over.
TEST_F(LevelSetViewModuleTest, AnUnreadableStoredWaitStartOpensTheWaitingLevel) {
    setData->SetLevelInSetState(52, ELevelInSetState::Enable);
    UnlockDataModule::SetLockState(52, Lock::UNLOCK);
    // The first key names the level that waits and the second the start of its wait. Month 13, day
    // 45 and hour 99 look like a date but cannot be read as one.
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "31");
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, "2024-13-45 99:00:00");
    harness->Open(kView);
    harness->Step(1);
    EXPECT_TRUE(Visible(Card(2, "can_unlock")));
    EXPECT_EQ(setData->GetLevelInSetState(31), ELevelInSetState::Can_Enable);
    EXPECT_TRUE(log.Contains("LevelSetDataModule: unreadable wait start"));
}

TEST_F(LevelSetViewModuleTest, EverythingUnlockedShowsTheDoneTextAndNoPrices) {
    for (int32_t level : kLevels) {
        UnlockDataModule::SetLockState(level, Lock::UNLOCK);
    }
    harness->Open(kView);
    EXPECT_TRUE(Visible("LevelSetUI/unlock"));
    EXPECT_FALSE(Visible("LevelSetUI/lock"));
    EXPECT_EQ(harness->Text("LevelSetUI/unlock/label_unlock_explain"), Text(416));
    // Nothing is left to buy: the buy buttons are gone, and a tap where they were buys nothing.
    game::PropUtil::Set_Diamond(10000);
    for (const char* button : {"LevelSetUI/lock/btn_unlock", "LevelSetUI/lock/btn_unlock_all"}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(Visible(button));
        // The tap goes to the place on the screen and not to the button, which is hidden, so it
        // reaches whatever is there now.
        harness->TapAt(harness->ScreenPoint(button));
        EXPECT_EQ(game::PropUtil::Get_Diamond(), 10000);
        EXPECT_EQ(standIns["BuyDiamondSuccessViewModule"]->opens, 0);
        EXPECT_EQ(standIns["BuyDiamondViewModule"]->opens, 0);
    }
}

TEST_F(LevelSetViewModuleTest, BuyingOneOrAllUnlocksAndClosingTheConfirmationPlaysTheLevel) {
    // Without diamonds the tap buys nothing and leads to the shop dialog instead.
    game::PropUtil::Set_Diamond(0);
    harness->Open(kView);
    harness->Tap("LevelSetUI/lock/btn_unlock");
    EXPECT_EQ(standIns["BuyDiamondViewModule"]->opens, 1);

    // Exactly the price is given, so a balance of 0 afterwards shows that the right product was
    // charged, and charged once.
    game::PropUtil::Set_Diamond(Price(2));
    harness->Tap("LevelSetUI/lock/btn_unlock");
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 0);
    EXPECT_EQ(UnlockDataModule::GetLockState(52), Lock::UNLOCK);
    EXPECT_EQ(standIns["BuyDiamondSuccessViewModule"]->opens, 1);
    EXPECT_TRUE(Visible(Card(1, "unlock")));
    // Calling an empty function would throw, so the test stops here if the purchase left no action
    // for the popup's closing.
    ASSERT_TRUE(buyData->onSuccessPopupClosed);
    buyData->onSuccessPopupClosed();
    EXPECT_EQ(routed.ids, (std::vector<int32_t>{38, 1, 43}));
    EXPECT_EQ(started.payloads, std::vector<int32_t>{52});

    // Level 52 was bought just above, so product 2 no longer belongs to the price of the rest.
    const int32_t rest = Price(3) + Price(4) + Price(5) + Price(6);
    game::PropUtil::Set_Diamond(rest);
    harness->Tap("LevelSetUI/lock/btn_unlock_all");
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 0);
    EXPECT_TRUE(setData->AreAllLevelsUnlocked());
    EXPECT_TRUE(Visible("LevelSetUI/unlock"));
    // Marks level 53 as finished, the argument again counting from 0. After buying everything, the
    // level to play is the first one in the set that is not finished.
    game::WorldProgressStore::RecordRun(52, 100, false);
    buyData->onSuccessPopupClosed();
    EXPECT_EQ(started.payloads, (std::vector<int32_t>{52, 52}));  // 53 done: 52 is the first unfinished
}

// The last entry of the set is bought alone once the others are open; its level is the one played.
TEST_F(LevelSetViewModuleTest, BuyingTheLastEntryPlaysItsOwnLevel) {
    // Level 53 is already open from SetUp, so unlocking these four leaves level 30 as the one
    // entry the panel can offer.
    for (int32_t level : {52, 31, 12, 11}) {
        UnlockDataModule::SetLockState(level, Lock::UNLOCK);
    }
    game::PropUtil::Set_Diamond(Price(6));
    harness->Open(kView);
    harness->Tap("LevelSetUI/lock/btn_unlock");
    EXPECT_EQ(UnlockDataModule::GetLockState(30), Lock::UNLOCK);
    ASSERT_TRUE(buyData->onSuccessPopupClosed);
    buyData->onSuccessPopupClosed();
    EXPECT_EQ(started.payloads, std::vector<int32_t>{30});
}

TEST_F(LevelSetViewModuleTest, TappingAnOpenCardShowsItsLevelOnTheHomeScreenWithoutStartingIt) {
    harness->Open(kView);
    harness->Tap("HalloWeen_0");
    EXPECT_EQ(routed.ids, (std::vector<int32_t>{38, 1, 43}));
    // The last message carries the level number, which is how the home screen learns which level
    // to show.
    EXPECT_EQ(routed.payloads.back(), 53);
    EXPECT_TRUE(started.payloads.empty());
}

TEST_F(LevelSetViewModuleTest, TheGetRoleButtonOpensTheRoleDialog) {
    harness->Open(kView);
    ASSERT_TRUE(Visible("LevelSetUI/anchor_btn/btn_GetRole"));
    harness->Tap("LevelSetUI/anchor_btn/btn_GetRole");
    EXPECT_EQ(standIns["GetRoleDialogViewModule"]->opens, 1);
}

// The row opens centred on the card its open type names; the last entered position is 5.
TEST_F(LevelSetViewModuleTest, TheOpenTypeChoosesTheCardTheRowOpensOn) {
    // The last entered card is stored by its object name, whose number is the position in the row.
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, "HalloWeen_5");
    const auto centred = [this] {
        const auto* scroll = harness->Get("scroll_view").GetComponent<engine::UIPanel>();
        const auto corners = scroll->worldCorners();
        // Corners 0 and 2 are opposite each other, so the mean of their x values is the middle of
        // the visible row.
        const float centre = (corners[0].x + corners[2].x) / 2.0f;
        int32_t nearest = -1;
        float best = 0.0f;
        for (int32_t order = 0; order < 6; ++order) {
            const float d = std::fabs(harness->Get("HalloWeen_" + std::to_string(order)).transform()->position().x - centre);
            // The first card is taken unconditionally, since best holds no distance yet; after
            // that a card has to be strictly nearer to replace it.
            if (nearest < 0 || d < best) {
                nearest = order;
                best = d;
            }
        }
        return nearest;
    };
    struct Case {
        game::ELevelSetOpenType type;
        bool oneReady;  // level 52 ready to open (card 1)
        int32_t card;
    };
    using Type = game::ELevelSetOpenType;
    // CanEnable looks for a card that is ready to open and falls back to the last entered one, 5,
    // when there is none. The case that makes card 1 ready comes last, because the recorded run
    // stays for the opens that follow.
    const Case cases[] = {
        {Type::LastComeIn, false, 5}, {Type::Next, false, 0}, {Type::CanEnable, false, 5}, {Type::CanEnable, true, 1},
    };
    for (const Case& c : cases) {
        if (c.oneReady) {
            game::WorldProgressStore::RecordRun(52, 100, 20, 3, false);
        }
        // The type has to be set again before each open, as the previous one has put it back to
        // LastComeIn.
        LevelSetDataModule::SetOpenType(c.type);
        harness->Open(kView);
        EXPECT_EQ(centred(), c.card) << engine::EnumToString(c.type) << " " << c.oneReady;
        EXPECT_EQ(LevelSetDataModule::GetOpenType(), Type::LastComeIn);
        harness->Close(kView);
    }
}

// The get-role button goes once the role's ball (prop 112) is owned: at once on event 19 while
// the page is open, and at every later open.
TEST_F(LevelSetViewModuleTest, OwningTheRolesBallHidesTheGetRoleButton) {
    harness->Open(kView);
    ASSERT_TRUE(Visible("LevelSetUI/anchor_btn"));
    game::PropUtil::AddBall(112);  // posts event 19
    // No frame runs between the event and this check, so the page has to hide the button while it
    // handles the event.
    EXPECT_FALSE(Visible("LevelSetUI/anchor_btn"));
    harness->Close(kView);
    harness->Open(kView);
    EXPECT_FALSE(Visible("LevelSetUI/anchor_btn"));
    EXPECT_EQ(standIns["GetRoleDialogViewModule"]->opens, 0);
}

// A tall screen (twice as high as wide or more) lowers the top background's bottom edge by 370
// pixels and the lock and unlock groups by 70; reopening keeps the offsets as they are.
TEST_F(LevelSetViewModuleTest, ATallScreenLowersTheTopBackgroundsBottomAndTheBottomGroups) {
    struct Case {
        int32_t width, height;
        int32_t grow;
        float lower;
    };
    // The limit is a height of twice the width, and reaching it is enough: 1280 / 720 is about
    // 1.78 and changes nothing, while 1440 / 720 is exactly 2 and gets the same offsets as 1560.
    for (const Case& c : {Case{720, 1280, 0, 0.0f}, Case{720, 1560, 370, 70.0f}, Case{720, 1440, 370, 70.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        // The second open catches offsets added on top of the earlier ones: the background would
        // then be 840 high instead of 470.
        for (int open = 0; open < 2; ++open) {
            harness->Open(kView);
            auto* top = harness->Get("LevelSetUI/anchor_top/tex_top_bg").GetComponent<engine::UIWidget>();
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->height(), 100 + c.grow);
            // The top edge stays where the template puts it.
            const float topEdge = top->transform()->localPosition().y + static_cast<float>(top->height()) / 2.0f;
            EXPECT_FLOAT_EQ(topEdge, 50.0f);
            EXPECT_FLOAT_EQ(harness->Get("LevelSetUI/lock").transform()->localPosition().y, -280.0f - c.lower);
            EXPECT_FLOAT_EQ(harness->Get("LevelSetUI/unlock").transform()->localPosition().y, -280.0f - c.lower);
            harness->Close(kView);
        }
    }
    // The resolution is shared state outside the page, so it is put back to the size the other
    // cases are written for.
    engine::Screen::SetResolution(720, 1280);
}

// Where a level's content lives decides its route from the page: a level of the downloaded
// content whose files were completed once has them checked first; one never downloaded is
// downloaded on the home page showing it. Level 52 (card 1) is such a level, 53 is built in.
enum class Action { TapCard, PlayNow, Bought };
// What the download window is expected to show: nothing because it stays closed, the retry after a
// failed file check, or a download under way.
enum class Window { None, Damaged, Download };
struct RouteCase {
    const char* name;
    Action action;
    bool contentFromFiles;  // the built-in world pictures are absent
    bool filesCompleted;    // the level's files were completed once
    // Matters in the cases that reach the check; where checked is false, the answer is not asked
    // for.
    bool filesSound;        // the answer of the file check
    // From here on the fields are expectations: whether the check ran, the messages in order, the
    // window, whether the run started, and whether a free entry was stored for later.
    bool checked;
    std::vector<int32_t> events;
    Window window;
    bool started;
    bool freePlay;
};

class LevelSetRoutesTest : public LevelSetViewModuleTest, public testing::WithParamInterface<RouteCase> {
protected:
    // The home page as far as the routes reach it: the page that event 1 shows holds the level
    // at that index of the set.
    struct Home : game::IEventHandler {
        void HandleEvent(const game::EventMessage& message) override {
            // Messages with another kind of payload leave the page as it was.
            if (const auto* options = message.PayloadIf<game::ViewOpenOptions>()) {
                page = options->key;
            }
        }
        // Stays at -1 until a route has opened a page; the download window is then told that there
        // is no current level.
        int32_t page = -1;
    };

    void SetUp() override {
        LevelSetViewModuleTest::SetUp();
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        login = std::make_shared<game::LoginDataModule>();  // 53 is the table's one built-in level
        modules.RegisterModule(login);
        // Gives the position in the set as the page index: level 52 has index 1. A level outside
        // the set maps to 0.
        game::LevelExternals::GetNodeIndexOfLevel = [](int32_t level) {
            const auto found = std::find(std::begin(kLevels), std::end(kLevels), level);
            return found == std::end(kLevels) ? 0 : static_cast<int32_t>(found - std::begin(kLevels));
        };
        game::Singleton<game::EventDispatcher>::GetInstance().AddListener(game::LocalMessageType::CC_REFRESH_LOGINKEY,
                                                                          &home);
        // Answers at once with the case's result, so the whole route has run by the time the tap
        // returns. The list keeps each level that was asked about.
        game::LevelLauncher::services.CheckLevelFiles = [this](int32_t level, std::function<void(bool)> done) {
            checked.push_back(level);
            done(GetParam().filesSound);
        };
        download = std::make_shared<game::DownLoadViewModule>();
        Register(download);
        game::DownloadWindow::Get().ResetForTests();
        game::Singleton<game::LevelDataUpdater>::GetInstance().m_localData.reset();  // nothing to fetch from
        game::DownloadWindow::Get().home.CurrentPageIndex = [this] { return home.page; };
        game::DownloadWindow::Get().home.CurrentLevel = [this]() -> std::optional<int32_t> {
            if (home.page < 0) {
                return std::nullopt;
            }
            // Noting the level on each call lets the test see that the window asked for it once,
            // and that the home page already showed level 52 by then.
            downloading.push_back(kLevels[home.page]);
            return kLevels[home.page];
        };
        if (GetParam().contentFromFiles) {
            game::MaterialManager::isSetup = true;  // no scene settings: only the missing pictures matter
            materials = engine::GameObject::Create("MaterialManager");
            materials->AddComponent<game::MaterialManager>();
            // Confirms the premise of these cases, that the pictures are really absent, before a
            // route depends on it.
            ASSERT_TRUE(game::MaterialManager::m_materialManager()->IsReadQtx());
        }
        if (GetParam().filesCompleted) {
            // Marks level 52 as completed once, which is what separates a level to be checked from
            // one to be downloaded.
            login->SetLevelFlag(52, 1);
        }
    }
    void TearDown() override {
        // What this fixture added goes first, and the base class is torn down last, since the
        // window still needs the view manager and harness that the base set up.
        views->CloseView("DownLoadViewModule");
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        events.RemoveListener(40, download.get());
        events.RemoveListener(game::LocalMessageType::CC_REFRESH_LOGINKEY, &home);
        views->Remove("DownLoadViewModule");
        game::DownloadWindow::Get().ResetForTests();
        // The material manager object exists only in the cases whose content comes from files.
        if (materials) {
            engine::DestroyImmediate(materials.Get());
        }
        game::MaterialManager::ResetForTests();
        // The file check captured this fixture, so the static services must not keep it after the
        // fixture is gone.
        game::LevelLauncher::services = {};
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("LoginDataModule");
        LevelSetViewModuleTest::TearDown();
    }
    // The player's way to the level: a tap on its open card, its play-now button, or closing the
    // success popup after buying it.
    void Route(Action action) {
        switch (action) {
            case Action::TapCard:
                // Both states are set before the page opens, so card 1 is already an open card
                // when it is tapped.
                UnlockDataModule::SetLockState(52, Lock::UNLOCK);
                setData->SetLevelInSetState(52, ELevelInSetState::Enable);
                harness->Open(kView);
                harness->Tap("HalloWeen_1");
                break;
            case Action::PlayNow:
                // The level is left in its ready state, neither bought nor unlocked, because the
                // play-now button belongs to that state.
                game::WorldProgressStore::RecordRun(52, 100, 20, 3, false);  // level 53 done: 52 is ready
                harness->Open(kView);
                harness->Tap(Card(1, "can_unlock/play_now_group/btn_play_now"));
                break;
            case Action::Bought:
                // Enough for level 52 alone; closing the popup then takes the route on to the
                // level.
                game::PropUtil::Set_Diamond(Price(2));
                harness->Open(kView);
                harness->Tap("LevelSetUI/lock/btn_unlock");
                ASSERT_TRUE(buyData->onSuccessPopupClosed);
                buyData->onSuccessPopupClosed();
                break;
        }
    }
    bool WindowShows(const char* path) const { return harness->IsShown(PathOf("DownLoadViewModule", path)); }

    std::shared_ptr<game::LoginDataModule> login;
    std::shared_ptr<game::DownLoadViewModule> download;
    engine::Ref<engine::GameObject> materials;
    Home home;
    std::vector<int32_t> checked;
    std::vector<int32_t> downloading;  // the level the download window took from the home page
};

TEST_P(LevelSetRoutesTest, TheLevelIsShownCheckedDownloadedOrStartedAsItsContentAllows) {
    const RouteCase& c = GetParam();
    Route(c.action);
    // Comparing whole lists also rejects a second check, or a check of another level.
    EXPECT_EQ(checked, c.checked ? std::vector<int32_t>{52} : std::vector<int32_t>{});
    EXPECT_EQ(routed.ids, c.events);
    EXPECT_EQ(routed.payloads.back(), 52);  // event 43 names the level
    EXPECT_EQ(started.payloads, c.started ? std::vector<int32_t>{52} : std::vector<int32_t>{});
    EXPECT_EQ(harness->IsOpen("DownLoadViewModule"), c.window != Window::None);
    if (c.window == Window::Damaged) {
        EXPECT_TRUE(WindowShows("Retry/Warrning_icon"));
        EXPECT_EQ(LabelText("DownLoadViewModule", "Retry/RetryButton/RetryLabel"), Text(131));
        EXPECT_TRUE(downloading.empty());
    }
    if (c.window == Window::Download) {
        // Started on the home page that shows the level; the stand-in content has nothing to
        // fetch, so the window moves on to its retry.
        EXPECT_EQ(downloading, std::vector<int32_t>{52});
        EXPECT_EQ(game::DownloadWindow::Get().state(), game::WindowState::RETRY);
        EXPECT_TRUE(WindowShows("Retry/Network_icon"));
    }
    // When play-now ends in the download window the player has not had the run yet, so a free
    // entry is kept under a key that ends in the level number, and the lock allows one free play.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode("KEY_LEVEL_SET_FREE_ENTER_52", ""), c.freePlay ? "1" : "");
    if (c.freePlay) {
        EXPECT_EQ(UnlockDataModule::GetLockState(52), Lock::FREE_PLAY_ONCE);
    }
    if (c.action == Action::PlayNow) {
        EXPECT_EQ(setData->GetLevelInSetState(52), ELevelInSetState::Enable);  // whatever follows
        // The set page is to be opened again after a run, so the request is made when the run
        // starts and not when the window stops the route.
        EXPECT_EQ(LevelSetDataModule::GetOpenRequested(), c.started);
    }
}

const std::vector<int32_t> kAnnounced = {38, 1, 43};
// A run that starts straight from play-now does without 38. When the files are damaged or absent,
// the same button sends the full announced sequence, because the level is then shown on the home
// page first.
const std::vector<int32_t> kPlayNowLaunch = {1, 43};

// Read by action: a tap on a card shows the level and does not start it even when its files are
// sound, while play-now and a purchase start it unless a window opens. In PlayNowDamagedFiles, for
// example, the check of level 52 fails, so 38, 1 and 43 are sent, the damaged window opens,
// nothing starts and the free entry is stored. The function at the end makes each case's name part
// of its test name.
INSTANTIATE_TEST_SUITE_P(
    Routes, LevelSetRoutesTest,
    testing::Values(
        RouteCase{"TapSoundFiles", Action::TapCard, true, true, true, true, kAnnounced, Window::None, false, false},
        RouteCase{"TapDamagedFiles", Action::TapCard, true, true, false, true, kAnnounced, Window::Damaged, false, false},
        RouteCase{"TapNeverDownloaded", Action::TapCard, true, false, true, false, kAnnounced, Window::Download, false,
                  false},
        RouteCase{"TapBuiltInContent", Action::TapCard, false, false, true, false, kAnnounced, Window::None, false,
                  false},
        RouteCase{"PlayNowSoundFiles", Action::PlayNow, true, true, true, true, kPlayNowLaunch, Window::None, true,
                  false},
        RouteCase{"PlayNowDamagedFiles", Action::PlayNow, true, true, false, true, kAnnounced, Window::Damaged, false,
                  true},
        RouteCase{"PlayNowNeverDownloaded", Action::PlayNow, true, false, true, false, kAnnounced, Window::Download,
                  false, true},
        RouteCase{"PlayNowBuiltInContent", Action::PlayNow, false, false, true, false, kPlayNowLaunch, Window::None,
                  true, false},
        RouteCase{"BoughtSoundFiles", Action::Bought, true, true, true, true, kAnnounced, Window::None, true, false},
        RouteCase{"BoughtDamagedFiles", Action::Bought, true, true, false, true, kAnnounced, Window::Damaged, false,
                  false},
        RouteCase{"BoughtNeverDownloaded", Action::Bought, true, false, true, false, kAnnounced, Window::Download,
                  false, false}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
