/*
 * Drives the on-the-spot revive page by taps and dispatched events, then checks the outcome in
 * shared state: prop counts, stored config values, the run's revive counters and the pending
 * restart. Most tests set the props first, end a run with Die, open the page and tap one of its
 * buttons. Die takes the progress the page displays and the checkpoint reached, with -1 for none.
 * Counters and hooks are static, so the order of set-up, Die and Open matters, and loops put back
 * what an earlier pass changed.
 */
#include "pages/ingame/InSituResurrectionViewModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReviveFixture.h"
#include "engine/runtime/Format.h"
#include "engine/scene/ParticleSystem.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "run/RunClock.h"
#include "support/pages/TemplateVariant.h"

namespace {

using game::EncodeConfig;
using game::InSituResurrectionDataModule;
using game::PropUtil;

class InSituResurrectionViewModuleTest : public uitest::ReviveFixture {
protected:
    void TearDown() override {
        // The hook is static and outlives the test object, so a tower run left on would carry over
        // into the next test.
        game::LevelExternals::IsTowerRun = nullptr;
        ReviveFixture::TearDown();
    }
    // Stores the flag and a purchase time lying the given span before kNow. The time left is 14
    // days less that span: 12 days ago leaves 2 days.
    void GrantPrivilege(engine::TimeSpan ago) {
        PropUtil::Set_Revive_Privilege(1);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME,
                                       (kNow - ago).ToString(game::RunClock::kFormat));
    }
    std::string Showed() const { return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, ""); }
};

TEST_F(InSituResurrectionViewModuleTest, ARunningPrivilegeRevivesForFreeWhileItsRevivesLast) {
    PropUtil::Set_SuperHeart(5);
    GrantPrivilege(engine::TimeSpan::FromHours(1.5));  // 13 d 22 h 30 min left
    Die(45, -1.0f);
    harness->Open(kInSitu);
    EXPECT_TRUE(Visible(kInSitu, "privalege"));
    EXPECT_FALSE(Visible(kInSitu, "none_privilege"));
    // The hours shown are the whole hours left plus one: 22 h 30 min gives 23, and the exact 2
    // days at the end of this test give 1.
    EXPECT_EQ(Shown(kInSitu, "privalege/time"), engine::Format(Text(408), 13, 23));
    // The text carries the free revives left, 2 before the tap. The tap takes one and leaves the
    // super hearts and the paid revive count alone.
    EXPECT_EQ(Shown(kInSitu, "privalege/explain_privilege"), engine::Format(Text(407), 2));
    EXPECT_EQ(Shown(kInSitu, "progress"), engine::Format(Text(330), 45));
    TapOn(kInSitu, "privalege/btn_privilege");
    EXPECT_EQ(Restart(), game::EArchivingType::InSitu);
    EXPECT_EQ(PropUtil::Super_Heart(), 5);
    EXPECT_EQ(InSituResurrectionDataModule::m_reviveCount, 0);
    EXPECT_EQ(InSituResurrectionDataModule::m_privilegeRevivesLeft, 1);
    EXPECT_EQ(Showed(), "");  // only the paid revive marks the super hearts as used

    // The privilege still has days to run here, so the count of 0 alone must turn the page to its
    // super-heart offer.
    InSituResurrectionDataModule::m_privilegeRevivesLeft = 0;
    GrantPrivilege(engine::TimeSpan::FromDays(12));  // exactly 2 days left
    Die(46, -1.0f);
    harness->Open(kInSitu);
    EXPECT_TRUE(Visible(kInSitu, "none_privilege"));  // none left in this run
    EXPECT_EQ(Shown(kInSitu, "none_privilege/explain_1"), Text(397));
    EXPECT_EQ(Shown(kInSitu, "none_privilege/explain_2"), Text(335));
    harness->Close(kInSitu);
    // With the count back at 2 and the same purchase time, reopening brings the privilege part
    // back.
    InSituResurrectionDataModule::m_privilegeRevivesLeft = 2;
    harness->Open(kInSitu);
    EXPECT_EQ(Shown(kInSitu, "privalege/time"), engine::Format(Text(408), 2, 1));
}

// The purchase is stamped in UTC: west and east of UTC the privilege ends when its 14 days do.
// The page looks its heart effect up and leaves it be: the effect plays by itself and keeps on.
TEST_F(InSituResurrectionViewModuleTest, TheHeartEffectPlaysOnItsOwnWhileThePageIsOpen) {
    PropUtil::Set_SuperHeart(5);
    Die(45, -1.0f);
    harness->Open(kInSitu);
    // Waiting three seconds catches an effect that starts with the page but soon stops.
    harness->Seconds(3.0f);
    const auto* effect = harness->Get(PathOf(kInSitu, "Effect_fuhuo_xin")).GetComponent<engine::ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_GT(effect->particleCount(), 0);
}

TEST_F(InSituResurrectionViewModuleTest, ThePrivilegeEndingWhileOpenFallsBackToSuperHearts) {
    PropUtil::Set_SuperHeart(1);
    // Offsets on both sides of zero matter: a stamp mistaken for local time would shift the end by
    // 7 or 9 hours, too early on one side and too late on the other.
    for (const double offsetHours : {0.0, -7.0, 9.0}) {
        SCOPED_TRACE(offsetHours);
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(offsetHours));
        // The pass before left the clock 3 seconds past kNow, which would end the new privilege
        // before the page opens.
        engine::Clock::SetNowForTests(kNow);
        // Leaves exactly 2 seconds, so the jump to 3 seconds below lands one second past the end.
        GrantPrivilege(engine::TimeSpan::FromDays(14) - engine::TimeSpan::FromSeconds(2));
        Die(45, -1.0f);
        harness->Open(kInSitu);
        ASSERT_TRUE(Visible(kInSitu, "privalege"));
        harness->Step(2);
        EXPECT_EQ(PropUtil::Revive_Privilege(), 1) << "kept in its last seconds";
        engine::Clock::SetNowForTests(kNow + engine::TimeSpan::FromSeconds(3));
        // Nothing is tapped or reopened: the open page has to notice the end in its own frames,
        // clear the flag and change its display.
        harness->Step(2);
        EXPECT_EQ(PropUtil::Revive_Privilege(), 0);
        EXPECT_TRUE(Visible(kInSitu, "none_privilege"));
        harness->Close(kInSitu);
    }
}

TEST_F(InSituResurrectionViewModuleTest, TheUsedMarkIsWrittenByThePaidReviveOnlyInTheFirstFifteenResults) {
    struct Case {
        int32_t resultPages;
        std::string before, after;
    };
    // 15 is the last count that still writes the mark and 16 the first that does not. The third
    // case shows that an existing value, "7", is overwritten with "1".
    for (const Case& c : {Case{15, "", "1"}, Case{16, "", ""}, Case{3, "7", "1"}}) {
        SCOPED_TRACE(c.resultPages);
        game::InSituResurrectionViewModule::ResultPagesShown = [&] { return c.resultPages; };
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, c.before);
        PropUtil::Set_SuperHeart(1);
        // A paid revive raises this count and the price goes up with it, 4 at a count of 2. Back
        // at 0, the one super heart pays again.
        InSituResurrectionDataModule::m_reviveCount = 0;
        Die(45, -1.0f);
        harness->Open(kInSitu);
        TapOn(kInSitu, "none_privilege/btn");
        EXPECT_EQ(Showed(), c.after);
        harness->Seconds(1.5f);
    }
}

// In a tower run a revive gives back tower health, not a ball, and closing asks the tower's popup.
TEST_F(InSituResurrectionViewModuleTest, ATowerRunRevivesTowerHealthAndClosesToTheRetainPopup) {
    game::LevelExternals::IsTowerRun = [] { return true; };
    PropUtil::Set_health(2);
    PropUtil::Set_SuperHeart(1);
    Die(45, -1.0f);
    // Read after Die, so that the comparison covers the page's doing alone.
    const int32_t balls = PropUtil::Get_Ball();
    harness->Open(kInSitu);
    TapOn(kInSitu, "close");
    EXPECT_TRUE(Posted(game::LocalMessageType::CC_OPEN_RETAIN_VIEW));
    // Closing merely posts the request here. The page stays open, which is why the next tap can
    // still pay for a revive.
    EXPECT_TRUE(views->IsViewOpen(kInSitu));
    TapOn(kInSitu, "none_privilege/btn");
    EXPECT_EQ(PropUtil::health(), 3);
    EXPECT_EQ(PropUtil::Get_Ball(), balls);
}

TEST_F(InSituResurrectionViewModuleTest, ClosingGoesToTheCheckpointOfferWhileItMayBeMadeElseToTheResult) {
    // Each case sets the checkpoint, the checkpoint revives used and the switch that lifts their
    // limit, then names the page expected next. Six used revives reach the limit. Gems are saved
    // just where the result page follows.
    struct Case {
        const char* name;
        float checkpoint;
        int32_t checkpointRevivesUsed;
        bool notArchiving;
        const char* next;
        bool gemsSaved;
    };
    const std::vector<Case> cases = {
        {"no checkpoint", -1.0f, 0, false, "ResultNormalViewModule", true},
        {"a checkpoint", 0.4f, 0, false, kCheckpoint, false},
        {"six checkpoint revives used", 0.4f, 6, false, "ResultNormalViewModule", true},
        {"six used, no limit", 0.4f, 6, true, kCheckpoint, false},
    };
    PropUtil::Set_Fuhuo(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Die(45, c.checkpoint);
        game::GameManager::m_Archiving_Time = c.checkpointRevivesUsed;
        game::GameManager::Not_Archiving = c.notArchiving;
        // Where nothing may be saved the run has 8 gems, so a save made too early would read 8
        // instead of the expected 0.
        game::FinishManager::GemsThisGame = [&c] { return c.gemsSaved ? 7 : 8; };
        // Without this the 7 gems saved by one case would still be there when the next expects 0.
        game::WorldProgressStore::ResetSessionForTests();
        harness->Open(kInSitu);
        TapOn(kInSitu, "close");
        EXPECT_FALSE(views->IsViewOpen(kInSitu));
        EXPECT_TRUE(views->IsViewOpen(c.next));
        EXPECT_EQ(game::WorldProgressStore::GetLastGems(game::GameManager::WorldIndex()), c.gemsSaved ? 7 : 0);
        // Two cases expect the same result page, so one left open would let a later check pass by
        // itself.
        views->CloseView(c.next);
    }
}

// Super hearts granted on the offer page revive at once; a grant that still falls short of the
// price takes nothing and leaves the offer open, never a count below zero.
TEST_F(InSituResurrectionViewModuleTest, GrantedSuperHeartsReviveAtOnceOnlyWhenTheyPay) {
    Die(45, -1.0f);
    InSituResurrectionDataModule::m_reviveCount = 2;  // the price 4
    PropUtil::Set_SuperHeart(2);
    // The event opens the page by itself, with no call to Open. Its payload is the number granted,
    // shown later as "+2"; it is not added to the count, which stays 2.
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI, 2));
    ASSERT_TRUE(views->IsViewOpen(kInSitu));
    EXPECT_EQ(PropUtil::Super_Heart(), 2);
    EXPECT_TRUE(InSituResurrectionDataModule::m_isInteractive);
    TapOn(kInSitu, "none_privilege/btn");  // still short: nothing taken
    EXPECT_EQ(PropUtil::Super_Heart(), 2);
    // Gives a revive started by mistake the time to come through before the restart is checked.
    harness->Seconds(1.5f);
    EXPECT_EQ(Restart(), game::EArchivingType::None);
    harness->Close(kInSitu);

    PropUtil::Set_SuperHeart(4);
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI, 2));
    // The whole price of 4 goes at once, before the animations end. Were the payload added as
    // well, 2 would remain.
    EXPECT_EQ(PropUtil::Super_Heart(), 0);
    EXPECT_EQ(Shown(kInSitu, "label_add"), "+2");
    EXPECT_EQ(Shown(kInSitu, "label_sub"), "-4");
    // Locked through both animations: the close button and the back key do nothing.
    harness->Tap(PathOf(kInSitu, "close"));
    game::BackKey::Apply();
    EXPECT_TRUE(views->IsViewOpen(kInSitu));
    harness->Seconds(2.5f);
    EXPECT_FALSE(views->IsViewOpen(kInSitu));
    EXPECT_EQ(Restart(), game::EArchivingType::InSitu);
    // A paid revive moves the count from 2 to 3, unlike the free one in the first test, which
    // leaves it alone.
    EXPECT_EQ(InSituResurrectionDataModule::m_reviveCount, 3);
}

// A template without one of the page's parts: the registry reports the part, the page opens
// neither from the router nor for granted super hearts, and no half-made copy stays behind.
TEST_F(InSituResurrectionViewModuleTest, ATemplateWithoutAPartIsReportedAndLeavesNothingBehind) {
    // Has to be in place before the first attempt, since both reports are counted.
    engine::LogCapture log;
    const game::pages::TemplateVariant variant(game::InSituResurrectionViewModule::kTemplate, "Effect_fuhuo_xin");
    PropUtil::Set_SuperHeart(4);
    Die(45, -1.0f);
    harness->Open(kInSitu);
    // The second way in: 4 super hearts are there to pay, so the unchanged 4 at the end proves
    // that a page that fails to open costs nothing.
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI, 2));
    harness->Step();
    EXPECT_FALSE(views->IsViewOpen(kInSitu));
    // One report comes from the router's attempt and one from the event's.
    EXPECT_EQ(log.CountContaining("InSituResurrectionViewModule.OnCreate: The given key 'Effect_fuhuo_xin' was not present"),
              2);
    EXPECT_EQ(game::pages::TemplateVariant::Instances("InSituResurrectionUI"), 0);
    EXPECT_EQ(PropUtil::Super_Heart(), 4);
}

}  // namespace
