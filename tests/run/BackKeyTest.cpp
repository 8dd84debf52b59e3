/*
 * Drives BackKey::Apply against a fake set of open pages and compares what is left open and which
 * messages went out. The fixture hands Apply its view of the world through hooks: opening, closing
 * and querying a page all work on one set of names, while posted messages come back through the
 * event dispatcher into a list. Run state lives in static GameManager flags, so a test sets the
 * flags, calls Apply once per key press and then reads the set and the list. Because flags and
 * hooks are static, the fixture resets them around each test, and hooks that a test installs
 * itself are cleared in that test.
 */
#include "run/BackKey.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "ball/props/PropUtil.h"
#include "level/LevelExternals.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/GameManager.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"

namespace {

using game::BackKey;
using game::GameManager;
using game::LocalMessageType;

// Pages by name in a set, the events the rules post in a list.
class BackKeyTest : public StoreFixture, public game::IEventHandler {
protected:
    // The resets come before the hooks and flags are set, so that a reset cannot undo them. The
    // three view hooks share the set, so a page that Apply opens is seen as open by its next
    // query.
    void SetUp() override {
        StoreFixture::SetUp();
        GameManager::ResetForTests();
        game::RunExternals::ResetForTests();
        game::ArchivePointResurrectionDataModule::ResetForTests();
        game::InSituResurrectionDataModule::ResetForTests();
        game::RunExternals::OpenViewHook = [this](std::string_view name) { open.insert(std::string(name)); };
        game::RunExternals::CloseViewHook = [this](std::string_view name) { open.erase(std::string(name)); };
        game::RunExternals::IsViewOpenHook = [this](std::string_view name) { return open.contains(std::string(name)); };
        for (auto id : kWatched) {
            events().AddListener(id, this);
        }
        GameManager::backKeyEnabled = true;
        // The result data's answer, over the pages this test opens.
        BackKey::ResultViewOpen = [this] {
            // Just these two pages count as the result here. ResultLevelViewModule does not,
            // despite its similar name, so a case that opens it gets false from this hook.
            return open.contains("ResultNormalViewModule") || open.contains("ResultDoubleRewardViewModule");
        };
    }
    // The dispatcher is a singleton that outlives the fixture and was given its address, so each
    // listener added in SetUp has to be removed here. ResultViewOpen captures the fixture too and
    // is dropped for the same reason.
    void TearDown() override {
        for (auto id : kWatched) {
            events().RemoveListener(id, this);
        }
        BackKey::ResultViewOpen = nullptr;
        game::RunExternals::ResetForTests();
        GameManager::ResetForTests();
        StoreFixture::TearDown();
    }
    // Records ids in the order of delivery, which lets a test check that one message precedes
    // another. The tests read the list right after Apply, so they rely on delivery being finished
    // when Apply returns.
    void HandleEvent(const game::EventMessage& message) override {
        posted.push_back(message.id);
        // The payload is read as ClimbTowerOpenType for this id alone; the other watched ids are
        // recorded without touching theirs.
        if (message.id == id(LocalMessageType::CC_OPEN_RETAIN_VIEW)) {
            openTypes.push_back(message.PayloadAs<BackKey::ClimbTowerOpenType>());
        }
    }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    // Adding and removing listeners both walk this list, so they stay in step. A message outside
    // it goes unnoticed: an empty posted list means that none of these four came, and a test
    // expecting another id must add it here first.
    static constexpr std::array kWatched{LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, LocalMessageType::CC_GAME_ESC,
                                         LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN,
                                         LocalMessageType::CC_OPEN_RETAIN_VIEW};
    static constexpr int32_t id(LocalMessageType type) { return static_cast<int32_t>(type); }

    std::set<std::string> open;
    std::vector<int32_t> posted;
    std::vector<BackKey::ClimbTowerOpenType> openTypes;
};

// A HUD whose resume countdown runs.
class CountdownHud final : public game::IGameHud {
public:
    void Initialize(const game::HudParts&) override {}
    void HideHud() override {}
    void ShowHud() override {}
    void ActiveMainUI(bool) override {}
    void UpdateHud() override {}
    bool CheckButtons(std::string&) override { return false; }
    void OnGameplayStart() override {}
    void OnGameplayEnd() override {}
    void ShowPrompt() override {}
    void ShowGetLives() override {}
    void ShowTutorial() override {}
    void HidePause() override {}
    void DisplayProgress(int32_t) override {}
    void DisplayCrowns(int32_t) override {}
    void DisplayBalls(int32_t) override {}
    void DisplayShields(int32_t) override {}
    void RewardForVideo(bool) override {}
    // The one answer the tower test needs from this HUD; the other overrides are there to satisfy
    // the interface.
    bool isCountdown() const override { return true; }
    void SetSaves(float, int32_t) override {}
    void EnsureNotificationsAreSet() override {}
};

TEST_F(BackKeyTest, PopupsCloseTopmostFirstAndOverlaysBlock) {
    struct Case {
        std::vector<std::string> pages;
        std::set<std::string> after;
    };
    // The first page of each row is the one whose rule must win. With ShoppingViewModule over
    // DialogViewModule, one press removes the shopping page and leaves the dialog for the next
    // press. Rows whose set is unchanged show a page that swallows the press, and
    // ArchivingPopViewModule is replaced by another page instead of just closing.
    const std::vector<Case> cases = {
        {{"TopViewModule", "DialogViewModule"}, {"TopViewModule", "DialogViewModule"}},
        {{"ResultLevelViewModule", "ShoppingViewModule"}, {"ResultLevelViewModule", "ShoppingViewModule"}},
        {{"ShoppingViewModule", "DialogViewModule"}, {"DialogViewModule"}},
        {{"DialogYesViewModule", "DialogViewModule"}, {"DialogViewModule"}},
        {{"ArchivingPopViewModule"}, {"ArchivePointResurrectionViewModule"}},
        {{"StartWelfareViewModule"}, {}},
        {{"ShareViewModule", "StartWelfareViewModule"}, {"ShareViewModule", "StartWelfareViewModule"}},
    };
    for (const auto& c : cases) {
        // Copying into a set loses the order of the row, so the precedence seen here comes from
        // Apply and not from the order of opening.
        open = std::set<std::string>(c.pages.begin(), c.pages.end());
        BackKey::Apply();
        EXPECT_EQ(open, c.after) << c.pages.front();
    }
    // The list is not cleared between the rows, so this one check covers all seven presses.
    EXPECT_TRUE(posted.empty());
}

TEST_F(BackKeyTest, ReviveOffersActOnlyWhileInteractiveAndEndAtTheNormalResult) {
    open = {"InSituResurrectionViewModule"};
    game::InSituResurrectionDataModule::m_isInteractive = false;
    BackKey::Apply();
    EXPECT_EQ(open, std::set<std::string>{"InSituResurrectionViewModule"});
    game::InSituResurrectionDataModule::m_isInteractive = true;
    BackKey::Apply();  // no checkpoint reached: the normal result
    EXPECT_EQ(open, std::set<std::string>{"ResultNormalViewModule"});

    open = {"ArchivePointResurrectionViewModule"};
    // The in-place module's flag is still true from above, so the blocked press shows that this
    // page obeys its own module's flag.
    game::ArchivePointResurrectionDataModule::m_isInteractive = false;
    BackKey::Apply();
    EXPECT_EQ(open, std::set<std::string>{"ArchivePointResurrectionViewModule"});
    game::ArchivePointResurrectionDataModule::m_isInteractive = true;
    BackKey::Apply();
    EXPECT_EQ(open, std::set<std::string>{"ResultNormalViewModule"});
}

TEST_F(BackKeyTest, PlayPausesPausedLeavesAndTheGameOverDelayBlocks) {
    GameManager::GameStarted = true;
    BackKey::Apply();
    EXPECT_EQ(posted, std::vector<int32_t>{id(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE)});
    // Set by hand, because the pause message is merely recorded here and nothing in the fixture
    // reacts to it.
    GameManager::GamePaused = true;
    BackKey::Apply();
    EXPECT_EQ(posted.back(), id(LocalMessageType::CC_GAME_ESC));
    posted.clear();

    // GameStarted and GamePaused are still true, so the silence shows that the game-over check
    // comes before the pause and leave rules.
    GameManager::GameOver = true;  // the game-over delay: not yet handed over
    BackKey::Apply();
    EXPECT_TRUE(posted.empty());
    GameManager::endOfRunDone = true;
    open = {"ResultNormalViewModule"};
    BackKey::Apply();
    EXPECT_EQ(posted, (std::vector<int32_t>{id(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN),
                                            id(LocalMessageType::CC_GAME_ESC)}));
}

// The double reward is granted before the run is left, so leaving by the back key loses it not.
TEST_F(BackKeyTest, TheDoubleRewardIsGrantedBeforeTheRunIsLeft) {
    GameManager::GameOver = true;
    GameManager::endOfRunDone = true;
    open = {"ResultDoubleRewardViewModule"};
    std::vector<std::string> order;
    // Notes how many messages were out when the grant ran. A grant between the two messages would
    // read "grant at 1", one after both "grant at 2".
    BackKey::GrantDoubleReward = [&] { order.emplace_back("grant at " + std::to_string(posted.size())); };
    BackKey::Apply();
    // The hook refers to locals of this test, so it must be gone before they are.
    BackKey::GrantDoubleReward = nullptr;
    EXPECT_EQ(order, std::vector<std::string>{"grant at 0"});
    EXPECT_EQ(posted, (std::vector<int32_t>{id(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN),
                                            id(LocalMessageType::CC_GAME_ESC)}));
    open = {"ResultNormalViewModule"};  // on another result page nothing is granted
    BackKey::GrantDoubleReward = [&] { order.emplace_back("again"); };
    BackKey::Apply();
    BackKey::GrantDoubleReward = nullptr;
    EXPECT_EQ(order.size(), 1u);
}

// The package page reopens the climb-tower page as a package; the super-heart page closes and
// goes on by its own step; neither is closed here.
TEST_F(BackKeyTest, ThePackageAndSuperHeartPagesGoOnTheirOwnWay) {
    // The dialog is open as well, to show that the press ends at the package page and does not
    // fall through to close what lies below.
    open = {"PlayPackageViewModule", "DialogViewModule"};
    BackKey::Apply();
    EXPECT_EQ(posted, std::vector<int32_t>{id(LocalMessageType::CC_OPEN_RETAIN_VIEW)});
    EXPECT_EQ(openTypes, std::vector<BackKey::ClimbTowerOpenType>{BackKey::ClimbTowerOpenType::PlayPackage});
    EXPECT_EQ(open, (std::set<std::string>{"PlayPackageViewModule", "DialogViewModule"}));

    posted.clear();
    int steps = 0;
    BackKey::PurchaseSuperHeartCloseAndContinue = [&steps] { ++steps; };
    open = {"PurchaseSuperHeartViewModule", "DialogViewModule"};
    BackKey::Apply();
    BackKey::PurchaseSuperHeartCloseAndContinue = nullptr;
    EXPECT_EQ(steps, 1);
    // The hook merely counts, so the page still being open shows that Apply leaves the closing to
    // that step.
    EXPECT_EQ(open, (std::set<std::string>{"PurchaseSuperHeartViewModule", "DialogViewModule"}));
    EXPECT_TRUE(posted.empty());
}

// In a climbing-tower run the in-place offer gives way to the climb-tower page, and leaving a
// paused run costs a tower health; nothing leaves while the resume countdown runs.
TEST_F(BackKeyTest, ATowerRunSendsTheOfferToTheTowerAndLeavingCostsAHealth) {
    game::LevelExternals::IsTowerRun = [] { return true; };
    open = {"InSituResurrectionViewModule"};
    BackKey::Apply();
    EXPECT_EQ(posted, std::vector<int32_t>{id(LocalMessageType::CC_OPEN_RETAIN_VIEW)});
    EXPECT_EQ(openTypes, std::vector<BackKey::ClimbTowerOpenType>{BackKey::ClimbTowerOpenType::ClimbTower});
    // The tower page is added while the offer stays open, unlike the ordinary run, where the
    // normal result takes the offer's place.
    EXPECT_EQ(open, (std::set<std::string>{"InSituResurrectionViewModule", "ClimbTowerViewModule"}));

    open.clear();
    posted.clear();
    GameManager::GameStarted = true;
    GameManager::GamePaused = true;
    game::PropUtil::Set_health(3);
    CountdownHud countdown;
    game::RunExternals::SetHud(&countdown);
    BackKey::Apply();
    // The blocked press must cost nothing either: health stays at 3, and it drops to 2 with the
    // press that really leaves.
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(game::PropUtil::health(), 3);
    // Ends the countdown and also withdraws the pointer to a local object before it goes out of
    // scope.
    game::RunExternals::SetHud(nullptr);
    BackKey::Apply();
    EXPECT_EQ(posted, std::vector<int32_t>{id(LocalMessageType::CC_GAME_ESC)});
    EXPECT_EQ(game::PropUtil::health(), 2);
    // Put back by hand, so that later tests do not run as tower runs.
    game::LevelExternals::IsTowerRun = nullptr;
}

// Once the run is handed over (or before it starts), the menu-like pages close first; the
// tickets page and the tower page keep the player; the level is left only with none of them.
TEST_F(BackKeyTest, AfterTheRunThePagesOverTheResultCloseBeforeTheLevelIsLeft) {
    struct Case {
        std::vector<std::string> pages;
        std::set<std::string> after;
        bool towerEnd;
        bool leaves;
    };
    // Neighbouring rows share a page, which chains the precedence: the rule page goes before the
    // infinite-ball page, and that one before the tickets page. The tickets row leaves both pages
    // open, so it blocks the press instead of passing it on. The tower page stays open too but
    // calls its own hook, and the last row is the one that leaves.
    const std::vector<Case> cases = {
        {{"ExperienceRuleViewModule", "PurchaseInfiniteBallViewModule"}, {"PurchaseInfiniteBallViewModule"}, false, false},
        {{"PurchaseInfiniteBallViewModule", "TicketsUseUpViewModule"}, {"TicketsUseUpViewModule"}, false, false},
        {{"TicketsUseUpViewModule", "LevelInformationFlowViewModule"},
         {"TicketsUseUpViewModule", "LevelInformationFlowViewModule"}, false, false},
        {{"ReceiveUnlockLevelFragViewModule", "LevelInformationFlowViewModule"}, {"LevelInformationFlowViewModule"},
         false, false},
        {{"LevelInformationFlowViewModule", "ClimbingTowerViewModule"}, {"ClimbingTowerViewModule"}, false, false},
        {{"ClimbingTowerViewModule"}, {"ClimbingTowerViewModule"}, true, false},
        {{"ResultNormalViewModule"}, {"ResultNormalViewModule"}, false, true},
    };
    GameManager::GameOver = true;
    GameManager::endOfRunDone = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages.front());
        bool towerEnd = false;
        BackKey::ClimbingTowerOnGameEnd = [&towerEnd] { towerEnd = true; };
        open = std::set<std::string>(c.pages.begin(), c.pages.end());
        // Cleared for each row, so that a message from an earlier row cannot count as leaving in
        // this one.
        posted.clear();
        BackKey::Apply();
        EXPECT_EQ(open, c.after);
        EXPECT_EQ(towerEnd, c.towerEnd);
        // The emptiness test must come first, since back() on an empty vector is undefined.
        EXPECT_EQ(!posted.empty() && posted.back() == id(LocalMessageType::CC_GAME_ESC), c.leaves);
    }
    BackKey::ClimbingTowerOnGameEnd = nullptr;
}

}  // namespace
