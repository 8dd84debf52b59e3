/*
 * Drives the play package's window through its stored JSON record and through dispatched events,
 * against a test clock that stands at 2026-03-10 12:00:00 until a test moves it. Buy writes a
 * record stamped with a chosen time, the module's static functions judge that record against the
 * clock, and Stored returns the persisted text for exact comparison. Once an ended or unreadable
 * window has been queried, Read reports it inactive, so the order of calls within a test matters.
 * The last two tests go through the dispatcher and the prop setters instead, relying on the data
 * modules the fixture registered.
 */
#include "meta/shop/PlayPackageDataModule.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "persistence/EncodeConfig.h"

namespace shoptest {
namespace {

using game::EncodeConfig;
using game::LocalMessageType;
using game::PlayPackageDataModule;
using game::PropUtil;
using Record = PlayPackageDataModule::PlayPackageLocalData;

class PlayPackageDataModuleTest : public ShopFixture {
protected:
    static std::string Stored() {
        return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_LOCAL_DATA, "");
    }
    static void Buy(const engine::DateTime& at) {
        // MM is the month and mm the minutes. The text holds whole seconds and no offset, so a
        // time with a fraction would not survive the round trip.
        PlayPackageDataModule::Write(Record(true, at.ToString("yyyy-MM-dd HH:mm:ss")));
    }
    static void Post(LocalMessageType id) { events().Dispatch(game::EventMessage(id)); }
};

TEST_F(PlayPackageDataModuleTest, NeverBoughtIsInactiveAndWritesNothing) {
    EXPECT_FALSE(PlayPackageDataModule::IsPackageActive());
    // Checked after the query above, to show that asking alone stores no record.
    EXPECT_FALSE(store->HasKey("KEY_PLAY_PACKAGE_LOCAL_DATA"));
    EXPECT_FALSE(game::PlayerProfiler::HavePurchasedPremium());
}

// The window runs for 24 hours from the purchase, strictly; a purchase time ahead of now counts
// as running.
TEST_F(PlayPackageDataModuleTest, TheWindowRunsTwentyFourHoursFromThePurchase) {
    struct Case {
        engine::TimeSpan ago;
        bool active;
    };
    // With now at 12:00 on the 10th, the purchases fall at 12:01 on the 9th (one minute left), at
    // 12:00 on the 9th (ends exactly now, so no longer active) and at 13:00 on the 10th (ends at
    // 13:00 on the 11th).
    const Case cases[] = {{engine::TimeSpan::FromMinutes(23 * 60 + 59), true},
                          {engine::TimeSpan::FromHours(24), false},
                          {engine::TimeSpan::FromHours(-1), true}};
    for (const Case& c : cases) {
        Buy(Now() - c.ago);
        const std::string before = Stored();
        // The revive page counts down to the window's end while it runs.
        const auto end = PlayPackageDataModule::WindowEnd();
        ASSERT_EQ(end.has_value(), c.active) << c.ago.TotalHours();
        if (end) {
            EXPECT_EQ(*end, Now() - c.ago + engine::TimeSpan::FromHours(24));
        }
        // Writes the same purchase again with its flag set, so IsPackageActive judges a fresh
        // record whatever WindowEnd did to the first one.
        Buy(Now() - c.ago);
        EXPECT_EQ(PlayPackageDataModule::IsPackageActive(), c.active) << c.ago.TotalHours();
        const auto after = PlayPackageDataModule::Read();
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->isActive, c.active);
        // Expiry may change only the flag; the purchase time has to stay as it was written.
        EXPECT_EQ(after->buyTime, Record::FromJson(before)->buyTime);
    }
}

TEST_F(PlayPackageDataModuleTest, TheRecordKeepsItsJsonForm) {
    Buy(Now());
    // The comparison is of the whole text, so key names, key order and the lack of spaces are all
    // part of the stored form.
    EXPECT_EQ(Stored(), R"({"isActive":true,"buyTime":"2026-03-10 12:00:00"})");
    EXPECT_FALSE(Record::FromJson("not json").has_value());
    // This text is valid JSON, but its flag is a string and it has no buyTime; the result is an
    // empty optional, not a half-filled record.
    EXPECT_FALSE(Record::FromJson(R"({"isActive":"yes"})").has_value());
}

TEST_F(PlayPackageDataModuleTest, ARepeatedPurchaseRestartsTheWindow) {
    Buy(Now());
    // The second purchase falls at 08:00 on the 11th. The first check is then at 07:00 on the
    // 12th, 43 hours after the first purchase but 23 after the second; one hour later the second
    // window is over too.
    SetNow(Now() + engine::TimeSpan::FromHours(20));
    Buy(Now());
    SetNow(Now() + engine::TimeSpan::FromHours(23));
    EXPECT_TRUE(PlayPackageDataModule::IsPackageActive());
    SetNow(Now() + engine::TimeSpan::FromHours(1));
    EXPECT_FALSE(PlayPackageDataModule::IsPackageActive());
}

TEST_F(PlayPackageDataModuleTest, AnUnreadablePurchaseTimeCountsAsExpired) {
    // The flag is true here, so only the time text that cannot be parsed can make the package
    // inactive.
    PlayPackageDataModule::Write(Record(true, "yesterday"));
    EXPECT_FALSE(PlayPackageDataModule::IsPackageActive());
    EXPECT_FALSE(PlayPackageDataModule::Read()->isActive);
    EXPECT_TRUE(log.Contains("counted as expired"));
}

TEST_F(PlayPackageDataModuleTest, AClockSetBackVoidsARunningWindowAndItsProps) {
    Listen(LocalMessageType::CC_PROP_REFRESH);
    Post(LocalMessageType::CC_CHANGE_TIME_FORWARD);  // nothing stored: nothing happens
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_FALSE(store->HasKey("KEY_PLAY_PACKAGE_LOCAL_DATA"));

    Buy(Now());
    PropUtil::Set_Unlimited_Ball_24h(1);
    PropUtil::Set_Unlimited_Revive_24h(1);
    // Drops whatever the purchase and the two setters posted, so that only the events caused by
    // the clock change are compared below.
    recorder.heard.clear();
    events().Dispatch(game::EventMessage(LocalMessageType::CC_REFRESH_GAMETYPE));  // another id
    EXPECT_TRUE(PlayPackageDataModule::Read()->isActive);
    Post(LocalMessageType::CC_CHANGE_TIME_FORWARD);
    EXPECT_FALSE(PlayPackageDataModule::Read()->isActive);
    EXPECT_EQ(PlayPackageDataModule::Read()->buyTime, "2026-03-10 12:00:00");
    // The recorder listens to CC_PROP_REFRESH alone, so both pairs are that event; comparing
    // vectors also fixes the order of the payloads, 10 before 9.
    const std::vector<std::pair<int32_t, int32_t>> order = {{19, 10}, {19, 9}};
    EXPECT_EQ(recorder.heard, order);
    EXPECT_EQ(PropUtil::Unlimited_Ball_24h(), 0);
    EXPECT_EQ(PropUtil::Unlimited_Revive_24h(), 0);

    recorder.heard.clear();
    Post(LocalMessageType::CC_CHANGE_TIME_FORWARD);  // already ended
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(PlayPackageDataModuleTest, TheShopDataStampsEveryChangeOfTheUnlimitedReviveOnly) {
    const auto start = [] {
        return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, "");
    };
    const auto last = [] { return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, ""); };
    // The two 24-hour props are set first, so the start time that is still unset shows that
    // neither of them leaves a stamp.
    PropUtil::Set_Unlimited_Revive_24h(1);
    PropUtil::Set_Unlimited_Ball_24h(1);
    EXPECT_EQ(start(), "");
    // Setting the prop to 0 is stamped just as setting it to 1 is five minutes later.
    PropUtil::Set_Unlimited_Revive(0);
    EXPECT_EQ(start(), "2026-03-10 12:00:00");
    EXPECT_EQ(last(), "2026-03-10 12:00:00");
    SetNow(Now() + engine::TimeSpan::FromMinutes(5));
    PropUtil::Set_Unlimited_Revive(1);
    EXPECT_EQ(start(), "2026-03-10 12:05:00");
    EXPECT_EQ(last(), "2026-03-10 12:05:00");
}

}  // namespace
}  // namespace shoptest
