/*
 * Checks when a revive is offered, what it costs and how long paid windows last, on a clock and a
 * store that the tests set by hand. A test writes a record or a prop count, moves the clock, then
 * calls a module's static methods or posts a message, and reads back the answer and the stored
 * text. The counters under test are static, so the two module objects serve to receive messages
 * while the assertions go through the class names. Several calls that look like plain questions
 * also write to the store or the log, so the order of the assertions matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/EncodeConfig.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunClock.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"

namespace {

using game::ArchivePointResurrectionDataModule;
using game::EncodeConfig;
using game::InSituResurrectionDataModule;
using game::PropUtil;

// Times in these tests are offsets from this moment, and expected records are built from its
// ticks, so no result depends on the real date.
const engine::DateTime kStart(2026, 3, 28, 12, 0, 0, engine::DateTimeKind::Utc);

// A simulated UTC clock (and a local offset that may jump) over a fresh store.
class ReviveOffersTest : public StoreFixture {
protected:
    // Static counters outlive a test within one process, so they are cleared here before the clock
    // is put at kStart and the revive props at 0.
    void SetUp() override {
        StoreFixture::SetUp();
        PropUtil::ResetForTests();
        game::RunExternals::ResetForTests();
        ArchivePointResurrectionDataModule::ResetForTests();
        InSituResurrectionDataModule::ResetForTests();
        At(engine::TimeSpan(0));
        PropUtil::Set_Fuhuo(0);
    }
    // Undoes the set-up in reverse, with the cloud values added: a limit of "2" left behind by one
    // test would otherwise change the counts in another.
    void TearDown() override {
        game::CloudConfig::ResetForTests();
        ArchivePointResurrectionDataModule::ResetForTests();
        InSituResurrectionDataModule::ResetForTests();
        game::RunExternals::ResetForTests();
        PropUtil::ResetForTests();
        StoreFixture::TearDown();
    }
    // Sets the time rather than adding to it: At(30 h) after At(7 h) is 30 h from kStart. It can
    // also move the clock back.
    static void At(engine::TimeSpan since) { engine::Clock::SetNowForTests(kStart + since); }
    // Writes the record in its stored form, "ticks,count". The age is taken back from kStart and
    // not from the current simulated time: 2 h and 5 give the ticks of 10:00 followed by ",5".
    static void StoreVideos(engine::TimeSpan ago, int32_t count) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME,
                                       std::to_string((kStart - ago).Ticks()) + "," + std::to_string(count));
    }
    // The tests read the outcome straight after this call, so they rely on the handlers having run
    // before Dispatch returns.
    void Post(game::LocalMessageType id, int32_t payload) {
        dispatcher.Dispatch(game::EventMessage(id, payload));
    }
    void Post(game::LocalMessageType id) { dispatcher.Dispatch(game::EventMessage(id)); }
    // Needed before Post has an effect on the modules. Tests that call the static methods alone
    // leave it out.
    void Subscribe() {
        inSitu.SubscribeEvents(dispatcher);
        point.SubscribeEvents(dispatcher);
    }

    // Declared before the modules, so it is destroyed after them and is still there while they are
    // taken down.
    game::EventDispatcher dispatcher;
    InSituResurrectionDataModule inSitu;
    ArchivePointResurrectionDataModule point;
};

// Three ways lead to an offer: a prop in hand, a rewarded video, or a purchase. Rows that test one
// way keep the others shut, for instance with 5 purchases an hour ago.
TEST_F(ReviveOffersTest, CheckpointOfferByPropsVideoWindowAndPurchaseWindow) {
    struct Case {
        const char* name;
        int32_t props;
        // No value means the record "0,0", which the loop writes out, and not a missing key.
        std::optional<std::pair<double, int32_t>> videos;  // hours ago, count
        bool videoReady;
        bool online;
        std::optional<std::pair<double, int32_t>> buys;
        bool offered;
    };
    // The two rows with 2 videos differ only in the network: 2 h after the last video a ready one
    // counts online alone, while after 25 h it is offered offline too.
    const std::vector<Case> cases = {
        {"a prop is enough", 1, std::pair{1.0, 5}, false, false, std::pair{1.0, 5}, true},
        {"25 h since the last video, one ready", 0, std::pair{25.0, 5}, true, false, std::pair{1.0, 5}, true},
        {"25 h, no video: purchase window shut", 0, std::pair{25.0, 5}, false, true, std::pair{1.0, 5}, false},
        {"5 videos 2 h ago: at the limit", 0, std::pair{2.0, 5}, true, true, std::pair{1.0, 5}, false},
        {"2 videos, offline", 0, std::pair{2.0, 2}, true, false, std::pair{1.0, 5}, false},
        {"2 videos, online", 0, std::pair{2.0, 2}, true, true, std::pair{1.0, 5}, true},
        {"ticks 0 is long ago", 0, std::nullopt, true, false, std::pair{1.0, 5}, true},
        {"purchase record by default", 0, std::pair{2.0, 5}, false, true, std::nullopt, true},
        {"purchases below 2", 0, std::pair{2.0, 5}, false, true, std::pair{1.0, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PropUtil::Set_Fuhuo(c.props);
        // Written first for each row, so that a row without videos does not inherit the record of
        // the row before it.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, "0,0");
        if (c.videos) {
            StoreVideos(engine::TimeSpan::FromHours(c.videos->first), c.videos->second);
        }
        EncodeConfig::SetConfigUnecode(
            EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME,
            c.buys ? std::to_string((kStart - engine::TimeSpan::FromHours(c.buys->first)).Ticks()) + "," +
                         std::to_string(c.buys->second)
                   : "0,0");
        ArchivePointResurrectionDataModule::RewardedVideoReady = [&] { return c.videoReady; };
        game::RunExternals::NetworkReachable = [&] { return c.online; };
        EXPECT_EQ(ArchivePointResurrectionDataModule::CanOfferCheckpointRevive(), c.offered);
    }
}

// A counted video also moves the stored time to now, so the window runs from the last counted
// video and not from the first.
TEST_F(ReviveOffersTest, VideoCountsMoveTheWindowAndStopAtTheLimit) {
    ArchivePointResurrectionDataModule::CountRewardedVideo();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, ""),
              std::to_string(kStart.Ticks()) + ",1");
    // Starting at 2 keeps the hour equal to the count: 2 h stores 2, and so on up to 5 h and 5.
    // The calls at 6 h and 7 h change neither time nor count.
    for (int i = 2; i <= 7; ++i) {
        At(engine::TimeSpan::FromHours(i));
        ArchivePointResurrectionDataModule::CountRewardedVideo();
    }
    // Counted up to 5 at 5 h; the two at the limit leave the record as it was.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, ""),
              std::to_string((kStart + engine::TimeSpan::FromHours(5)).Ticks()) + ",5");
    // This is 25 h after the stored 5 h, so the count starts again at 1 instead of staying at the
    // limit.
    At(engine::TimeSpan::FromHours(30));
    ArchivePointResurrectionDataModule::CountRewardedVideo();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, ""),
              std::to_string((kStart + engine::TimeSpan::FromHours(30)).Ticks()) + ",1");
}

// With the cloud switch off the price stays at 1 however many revives were used, and the limit is
// the built-in 6.
TEST_F(ReviveOffersTest, TieredCheckpointCostAndItsResetOnlyWithANewRun) {
    EXPECT_FALSE(ArchivePointResurrectionDataModule::IsCloudSwitchOn());
    for (int32_t n : {0, 1, 5}) {
        ArchivePointResurrectionDataModule::m_reviveCount = n;
        EXPECT_EQ(ArchivePointResurrectionDataModule::GetReviveCostForUseCount(), 1) << n;
    }
    Subscribe();
    // A count other than 0 is needed here, or the resume and the new run could not be told apart.
    ArchivePointResurrectionDataModule::m_reviveCount = 3;
    Post(game::LocalMessageType::CC_SET_REVIVEONCE);  // a resume
    EXPECT_EQ(ArchivePointResurrectionDataModule::m_reviveCount, 3);
    Post(game::LocalMessageType::CC_ENTER_LEVEL);  // a set-up from scratch
    EXPECT_EQ(ArchivePointResurrectionDataModule::m_reviveCount, 0);
    EXPECT_EQ(ArchivePointResurrectionDataModule::MaxCheckpointRevives(), 6);
}

// The price is 2 to the power of the count: 0, 1, 2, 3 give 1, 2, 4, 8. The loop itself holds the
// count at 3, so the fifth price is 8 again.
TEST_F(ReviveOffersTest, InSituPriceDoublesToEightAndAGrantResetsIt) {
    std::vector<int32_t> prices;
    for (int i = 0; i < 5; ++i) {
        prices.push_back(InSituResurrectionDataModule::GetPriceMultiplier());
        InSituResurrectionDataModule::m_reviveCount = std::min(InSituResurrectionDataModule::m_reviveCount + 1, 3);
    }
    EXPECT_EQ(prices, (std::vector<int32_t>{1, 2, 4, 8, 8}));
    Subscribe();
    // Emptied so that the 2 revives expected after the grant can be seen to come from it.
    InSituResurrectionDataModule::m_privilegeRevivesLeft = 0;
    Post(game::LocalMessageType::CC_PROP_REFRESH, PropUtil::ID_SHIELD);  // another prop: nothing
    EXPECT_EQ(InSituResurrectionDataModule::GetPriceMultiplier(), 8);
    PropUtil::addProp(PropUtil::ID_REVIVE_PRIVILEGE, 1);
    Post(game::LocalMessageType::CC_PROP_REFRESH, PropUtil::ID_REVIVE_PRIVILEGE);
    EXPECT_EQ(InSituResurrectionDataModule::GetPriceMultiplier(), 1);
    EXPECT_EQ(InSituResurrectionDataModule::m_privilegeRevivesLeft, 2);
    EXPECT_TRUE(InSituResurrectionDataModule::CheckRevivePrivilege());
    // The prop is still held at this point; with no revives left the check fails all the same, and
    // entering a level fills them up again.
    InSituResurrectionDataModule::m_privilegeRevivesLeft = 0;
    EXPECT_FALSE(InSituResurrectionDataModule::CheckRevivePrivilege());  // used up until a new run
    Post(game::LocalMessageType::CC_ENTER_LEVEL);
    EXPECT_TRUE(InSituResurrectionDataModule::CheckRevivePrivilege());
}

// Bought at kStart, the privilege holds at 13 days 23 h and is gone at 14 days and 1 s. The exact
// 14-day moment is left open. Asking after expiry also removes the prop, so HasRevivePrivilege is
// not a pure query.
TEST_F(ReviveOffersTest, PrivilegeLastsFourteenDaysAndExpiryClearsTheProp) {
    PropUtil::Set_Revive_Privilege(1);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, game::RunClock::NowText());
    At(engine::TimeSpan::FromDays(14) - engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(InSituResurrectionDataModule::HasRevivePrivilege());
    At(engine::TimeSpan::FromDays(14) + engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(InSituResurrectionDataModule::HasRevivePrivilege());
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_REVIVE_PRIVILEGE), 0);
}

// The windows run on UTC: a daylight-saving change or a trip west moves the local clock back
// but keeps a paid privilege; only a real clock set back, caught by the clock watch, clears it.
TEST_F(ReviveOffersTest, LocalClockChangesKeepPaidWindowsAndAClockSetBackClearsThePrivilege) {
    // The local clock goes from 14:00 to 05:10 while UTC goes from 12:00 to 12:10. A window
    // measured in local time would see a purchase almost nine hours ahead of now.
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(2));
    PropUtil::Set_Revive_Privilege(1);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, game::RunClock::NowText());
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, game::RunClock::NowText());
    At(engine::TimeSpan::FromMinutes(10));
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(-7));  // a trip west
    EXPECT_TRUE(InSituResurrectionDataModule::HasRevivePrivilege());
    EXPECT_TRUE(InSituResurrectionDataModule::IsWithinDaysOfInstall());
    At(engine::TimeSpan::FromDays(3) + engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(InSituResurrectionDataModule::IsWithinDaysOfInstall());

    // Ten minutes in, the privilege has nearly all of its 14 days left, so the loss below comes
    // from the message and not from expiry.
    At(engine::TimeSpan::FromMinutes(10));
    Subscribe();
    Post(game::LocalMessageType::CC_CHANGE_TIME_FORWARD);
    EXPECT_FALSE(InSituResurrectionDataModule::HasRevivePrivilege());
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_REVIVE_PRIVILEGE), 0);
}

}  // namespace

namespace {

// A stored start that does not read ends its window, and says so.
TEST_F(ReviveOffersTest, UnreadableStartsCountAsExpiredWithALogLine) {
    PropUtil::Set_Revive_Privilege(1);
    // Day first with slashes is not the stored form, so it does not parse. The log line carries
    // the raw text, and the prop is removed as on a normal expiry.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, "28/03/2026 12:00");
    EXPECT_FALSE(InSituResurrectionDataModule::HasRevivePrivilege());
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_REVIVE_PRIVILEGE), 0);
    EXPECT_TRUE(log.Contains("28/03/2026 12:00"));
    // Without a readable start there is no end to give, so a caller has to test the result before
    // dereferencing it.
    EXPECT_FALSE(InSituResurrectionDataModule::PrivilegeEnd());

    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "not a date");
    EXPECT_FALSE(InSituResurrectionDataModule::IsWithinDaysOfInstall());
    EXPECT_TRUE(log.Contains("KEY_NEW_VERSION_INSTALL_TIME"));
    // The failure does not stick: once a readable time is stored, the window is open again and
    // ends 3 days later.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, game::RunClock::NowText());
    EXPECT_TRUE(InSituResurrectionDataModule::IsWithinDaysOfInstall());
    EXPECT_EQ(*InSituResurrectionDataModule::InstallWindowEnd(), kStart + engine::TimeSpan::FromDays(3));
}

// A cloud limit that is no number is an error in every build, not only in the debug log; the
// built-in limits (6 checkpoint revives, 5 counted videos) stand in for it.
TEST_F(ReviveOffersTest, ACloudLimitThatIsNoNumberIsLoggedAsAnErrorAndTheBuiltInLimitHolds) {
    game::GameLog::m_enabled = false;  // as in a release build
    game::CloudConfig::SetValueForTests("key_archiving_count", "six");
    // A leading digit is not enough: the text as a whole must be a number, or it is refused and
    // logged.
    game::CloudConfig::SetValueForTests("key_archiving_dialog_count", "5 videos");
    const std::string line = "archiving cloud parse Error = Input string was not in a correct format.";

    EXPECT_EQ(ArchivePointResurrectionDataModule::MaxCheckpointRevives(), 6);
    EXPECT_EQ(log.CountContaining(line), 1);
    for (int i = 1; i <= 7; ++i) {
        At(engine::TimeSpan::FromHours(i));
        ArchivePointResurrectionDataModule::CountRewardedVideo();
    }
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, ""),
              std::to_string((kStart + engine::TimeSpan::FromHours(5)).Ticks()) + ",5");
    // The limit is read again on each call: one line from MaxCheckpointRevives and seven from the
    // counted videos make 8, the two calls at the limit included.
    EXPECT_EQ(log.CountContaining(line), 8);
    EXPECT_EQ(log.Count(engine::LogType::Error), 8);

    // A good value takes effect at the next call and adds no line to the log.
    game::CloudConfig::SetValueForTests("key_archiving_count", "2");
    EXPECT_EQ(ArchivePointResurrectionDataModule::MaxCheckpointRevives(), 2);
    EXPECT_EQ(log.CountContaining(line), 8);
}

// A stored video time outside the clock's range (a damaged store) is no record: the offer and
// the count go on as after no video at all, without an overflow.
TEST_F(ReviveOffersTest, AStoredVideoTimeOutsideTheClocksRangeIsNoRecord) {
    ArchivePointResurrectionDataModule::RewardedVideoReady = [] { return true; };
    using Limits = std::numeric_limits<int64_t>;
    // Taking either of the two lowest values from the present ticks would overflow 64 bits. -1 and
    // MaxTicks + 1 lie just outside the range on each side.
    for (const std::string& ticks : {std::to_string(Limits::min()), std::to_string(Limits::min() + 1), std::string("-1"),
                                     std::to_string(engine::DateTime::MaxTicks + 1), std::to_string(Limits::max())}) {
        SCOPED_TRACE(ticks);
        // The count of 5 is at the limit, so a record that was believed would block the offer.
        // Both records are set anew in each pass because CountRewardedVideo overwrites the first
        // with kStart and 1.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, ticks + ",5");
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME, ticks + ",5");
        EXPECT_TRUE(ArchivePointResurrectionDataModule::CanOfferCheckpointRevive());
        ArchivePointResurrectionDataModule::CountRewardedVideo();
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, ""),
                  std::to_string(kStart.Ticks()) + ",1");
    }
}

}  // namespace
