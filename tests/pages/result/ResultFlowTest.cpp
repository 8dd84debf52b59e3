/*
 * Checks which pages the result flow opens after a run ends, and in what order. A test puts the
 * run into its ended state through the fixture (percent, checkpoint, hearts, tower flag), calls
 * ResultFlow::ShowResult and compares what the fixture's open hook recorded in `opened`. The run
 * state must be set before ShowResult, because the choice of page is made from it. Much of that
 * state is static, so tests that loop over several runs clear or rebuild it between passes.
 */
#include "ResultFixture.h"

#include <algorithm>
#include <functional>

#include "engine/scene/Debug.h"
#include "level/LevelSetDataModule.h"
#include "level/UnlockDataModule.h"
#include "run/BackKey.h"
#include "persistence/EncodeConfig.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunClock.h"

namespace resulttest {
namespace {

using game::GameManager;
using game::ResultFlow;

// One row of the table test. `afterFlow` may be null when the player does nothing, and `pages` can
// also hold "closed ..." entries where a row installs its own close hook.
struct RunEnd {
    const char* name;
    std::function<void(ResultFixture&)> arrange;  // the run as it ended
    std::function<void()> afterFlow;              // what the player does on the first page
    std::vector<std::string> pages;               // in the order they open
};

class ResultFlowTest : public ResultFixture {};

// A death at 30 % with a snapshot to revive in place and the given super hearts.
void DieWithAnInPlaceSnapshot(ResultFixture& f, int32_t superHearts) {
    // The snapshot comes from CreateInSituData on a new controller, without the Reach call that
    // ReachCheckpoint makes, so these rows exercise the in-place revive and not the checkpoint
    // offer.
    f.EndRun(30);
    game::GameManager::m_archivingController = std::make_unique<game::ArchivingController>(1);
    game::GameManager::m_archivingController->CreateInSituData();
    game::PropUtil::Set_SuperHeart(superHearts);
}

// A revive privilege bought now, with its revives left.
void HoldTheRevivePrivilege(int32_t revivesLeft) {
    game::PropUtil::addProp(game::PropUtil::ID_REVIVE_PRIVILEGE, 1);
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME,
                                         game::RunClock::NowText());
    // This static is not restored by the fixture's TearDown; the table test sets it back after
    // each row.
    game::InSituResurrectionDataModule::m_privilegeRevivesLeft = revivesLeft;
}

// Runs each row against a fresh fixture and compares the whole list of pages, so an extra page or
// a wrong order fails as well as a missing one.
TEST_F(ResultFlowTest, EachKindOfRunEndOpensItsPagesInOrder) {
    const std::vector<RunEnd> cases = {
        {"finished, passed before",
         [](ResultFixture& f) {
             engine::PlayerPrefs::SetInt("Pass_Level1", 1);
             f.EndRun(100);
         },
         nullptr,
         {"ResultNormalViewModule"}},
        {"first play to the end",
         [](ResultFixture& f) { f.EndRun(100); },
         nullptr,
         {"ResultDoubleRewardViewModule"}},
        {"replay after the double reward page marked the level",
         [](ResultFixture& f) {
             // This first run stands for the earlier completion. Its pages are cleared from
             // `opened` below, so only those of the second run are compared.
             f.EndRun(100);
             ResultFlow::ShowResult();
             engine::PlayerPrefs::SetInt("Pass_Level1", 1);  // what the double reward page stores
             f.opened.clear();
             f.EndRun(100);
         },
         nullptr,
         {"ResultNormalViewModule"}},
        {"died without revives",
         [](ResultFixture& f) { f.EndRun(40); },
         nullptr,
         {"ResultNormalViewModule"}},
        {"died close after a checkpoint",
         [](ResultFixture& f) {
             // The checkpoint at 0.5 counts as 50 %, so this death is 9 points past it, just
             // inside the range for the offer.
             f.EndRun(59);
             f.ReachCheckpoint(0.5f);
             game::PropUtil::Set_Fuhuo(1);
         },
         nullptr,
         {"ArchivePointResurrectionViewModule"}},
        {"left the checkpoint offer by the back key",
         [](ResultFixture& f) {
             f.EndRun(55);
             f.ReachCheckpoint(0.5f);
             game::PropUtil::Set_Fuhuo(1);
             // The offer page is not built here: the run's page calls stand in for it.
             game::RunExternals::IsViewOpenHook = [&f](std::string_view name) {
                 // A page counts as open while it was opened more often than closed: 1 > 0 after
                 // the offer appears, 1 > 1 is false once the back key has closed it.
                 return std::count(f.opened.begin(), f.opened.end(), std::string(name)) >
                        std::count(f.opened.begin(), f.opened.end(), "closed " + std::string(name));
             };
             game::RunExternals::CloseViewHook = [&f](std::string_view name) {
                 f.opened.push_back("closed " + std::string(name));
             };
         },
         [] { game::BackKey::Apply(); },
         {"ArchivePointResurrectionViewModule", "closed ArchivePointResurrectionViewModule", "ResultNormalViewModule"}},
        {"died with an in-place snapshot and hearts to pay",
         [](ResultFixture& f) {
             DieWithAnInPlaceSnapshot(f, game::InSituResurrectionDataModule::GetPriceMultiplier());
         },
         nullptr,
         {"InSituResurrectionViewModule"}},
        {"died with an in-place snapshot and no hearts",
         [](ResultFixture& f) { DieWithAnInPlaceSnapshot(f, 0); },
         nullptr,
         {"PurchaseSuperHeartViewModule"}},
        {"died with an in-place snapshot, no hearts and a running revive privilege",
         [](ResultFixture& f) {
             DieWithAnInPlaceSnapshot(f, 0);
             HoldTheRevivePrivilege(1);
         },
         nullptr,
         {"InSituResurrectionViewModule"}},
        {"died with an in-place snapshot, no hearts and the privilege's revives used",
         [](ResultFixture& f) {
             DieWithAnInPlaceSnapshot(f, 0);
             HoldTheRevivePrivilege(0);
         },
         nullptr,
         {"PurchaseSuperHeartViewModule"}},
        {"tower run died with no health left, close after a checkpoint",
         [](ResultFixture& f) {
             // With the checkpoint offer otherwise due (55 - 50 = 5 points, a revive in hand),
             // this row shows that a tower run with no health skips it and goes on to the tower
             // page.
             game::LevelExternals::IsTowerRun = [] { return true; };
             f.EndRun(55);
             f.ReachCheckpoint(0.5f);
             game::PropUtil::Set_Fuhuo(1);
             game::PropUtil::Set_health(0);
         },
         nullptr,
         {"ResultNormalViewModule", "ClimbingTowerViewModule"}},
        {"tower run finished",
         [](ResultFixture& f) {
             game::LevelExternals::IsTowerRun = [] { return true; };
             f.EndRun(100);
         },
         nullptr,
         {"ResultNormalViewModule"}},
    };
    // The test framework has already run SetUp once, so each pass tears down first and then sets
    // up. That leaves one set-up fixture for the framework's own final TearDown, and drops the
    // hooks and stored values of the row before.
    for (const RunEnd& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(*this);
        ResultFlow::ShowResult();
        if (c.afterFlow) {
            c.afterFlow();
        }
        EXPECT_EQ(opened, c.pages);
        // Reached even when the comparison above fails, since EXPECT does not leave the loop, so a
        // row that used up the revives cannot affect the next.
        game::InSituResurrectionDataModule::m_privilegeRevivesLeft = 2;
    }
}

// A level of a level set, finished (through its free entry or not), is open from then on; a
// finished level outside the sets keeps its lock.
TEST_F(ResultFlowTest, AFinishedLevelSetLevelStaysUnlocked) {
    using State = game::UnlockDataModule::eLockState;
    auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
    modules.Set("LevelSetDataModule", std::make_shared<game::LevelSetDataModule>());  // its events play no part
    for (const auto& [level, inSet] : {std::pair{52, true}, std::pair{2, false}}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        game::UnlockDataModule::SetLockState(level, State::LOCK);
        // Read back instead of assumed to be LOCK, because the level's reported state may differ
        // from the one just set; the level outside the sets must end with this same value.
        const State before = game::UnlockDataModule::GetLockState(level);  // as its unlock row has it
        // Without this the final check could pass on a level that was open from the start.
        ASSERT_NE(before, State::UNLOCK);
        EndRun(100);
        ResultFlow::ShowResult();
        EXPECT_EQ(game::UnlockDataModule::GetLockState(level), inSet ? State::UNLOCK : before);
    }
    modules.Remove("LevelSetDataModule");
}

// Both tower states are tried in one fixture: the dialog's text differs (377 when idle, 381
// otherwise), while its button leads to the same page.
TEST_F(ResultFlowTest, ATowerRunsFinishShowsTheTowerDialogWhoseButtonOpensTheTowerPage) {
    game::LevelExternals::IsTowerRun = [] { return true; };
    for (const bool idle : {true, false}) {
        game::ResultNeighbours::IsTowerIdle = [idle] { return idle; };
        opened.clear();
        EndRun(100);
        ResultFlow::ShowResult();
        ASSERT_TRUE(views->IsViewOpen("DialogYesViewModule"));
        EXPECT_EQ(LabelText("DialogYesViewModule", "getfreeleabel"), Text(idle ? 377 : 381));
        TapOn("DialogYesViewModule", "yesButton");
        EXPECT_EQ(opened.back(), "ClimbingTowerViewModule");
    }
}

TEST_F(ResultFlowTest, TheCheckpointOfferNeedsLessThanTenPointsPastItAndRevivesLeftUnderTheLimit) {
    struct Case {
        int32_t percent;
        int32_t used;
        std::string cloud;
        bool offered;
    };
    // With the checkpoint at 50, 59 gives 9 points and is offered, 60 gives 10 and is not. Against
    // a limit of 6, 5 used revives pass and 6 do not. The unreadable "x" gives the same two
    // answers as "6", but logs one error.
    const Case cases[] = {{59, 0, "6", true},  {60, 0, "6", false}, {59, 5, "6", true},
                          {59, 6, "6", false}, {59, 6, "x", false}, {59, 5, "x", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent * 100 + c.used);
        opened.clear();
        EndRun(c.percent);
        ReachCheckpoint(0.5f);
        game::PropUtil::Set_Fuhuo(1);
        GameManager::m_Archiving_Time = c.used;
        ResultFlow::CloudValue = [&c](std::string_view, std::string_view) { return c.cloud; };
        // Starts capturing only now, so errors logged while the run was being arranged are not
        // counted.
        engine::LogCapture log;
        ResultFlow::ShowResult();
        // Stops here on an empty list, as front() below needs at least one entry.
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.front() == "ArchivePointResurrectionViewModule", c.offered);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.cloud == "x" ? 1 : 0);
        views->CloseAllViews();
    }
}

// Odd calls die at 40 % without a checkpoint and even ones at 59 % with one, so both counters are
// checked on either path.
TEST_F(ResultFlowTest, ResultsAreCountedUpToSixteenAndEveryCallPassesTheInterstitialGateOnce) {
    engine::PlayerPrefs::SetString("KEY_DEATH_NUM", "0");
    for (int32_t call = 1; call <= 18; ++call) {
        EndRun(call % 2 == 0 ? 59 : 40);
        if (call % 2 == 0) {
            ReachCheckpoint(0.5f);
            game::PropUtil::Set_Fuhuo(1);
        }
        ResultFlow::ShowResult();
        // The count stops at 16, so calls 17 and 18 still read 16.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("result_play_times", 0), std::min(call, 16));
        // The death number wraps at ten: call 9 stores "9", call 10 "0" and call 18 "8". A call
        // that passed the gate twice or not at all would break the sequence.
        EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_DEATH_NUM", ""), std::to_string(call % 10));
        views->CloseAllViews();
        // Drops the checkpoint, so that the next odd call really ends without one.
        GameManager::m_archivingController.reset();
    }
}

}  // namespace
}  // namespace resulttest
