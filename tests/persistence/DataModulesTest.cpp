/*
 * Exercises the modules that keep language and player progress in PlayerPrefs, together with the
 * events that drive them. A time event compares the stored login time with the clock, sets a flag,
 * and rewrites the daily values when the flag tells of a new day. A language event stores the
 * index and then notifies the global dispatcher. The tests set the clock and its offset
 * themselves, so dates don't depend on the machine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Exceptions.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "foundation/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/PlayerDataModule.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// Counts what reaches one event id, with its payload presence.
class Recorder : public IEventHandler {
public:
    void HandleEvent(const EventMessage& message) override { received.push_back(message.HasPayload()); }
    std::vector<bool> received;
};

class DataModulesTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // With a zero offset, local time equals the UTC time handed to the clock, so stored dates
        // can be compared digit for digit with those in the tests.
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
    }
    void SetNow(const DateTime& local) {
        // The digits stay as they are and just the kind is relabelled; nothing is shifted between
        // time zones.
        engine::Clock::SetNowForTests(DateTime::SpecifyKind(local, engine::DateTimeKind::Utc));
    }
};

TEST_F(DataModulesTest, LanguageIndexAndFirstLaunchFlagLiveInTheStore) {
    LanguageDataModule module;
    EXPECT_EQ(module.GetLanguageIndex(), 0);
    EXPECT_TRUE(module.TryMarkFirstLanguageInit());
    EXPECT_EQ(PlayerPrefs::GetInt("l_idlc"), 1);
    EXPECT_FALSE(LanguageDataModule().TryMarkFirstLanguageInit());  // also after a restart
    PlayerPrefs::SetInt("l_idlc", 0);                               // only the presence counts
    EXPECT_FALSE(module.TryMarkFirstLanguageInit());
    // Neither -1 nor 12 is clamped or refused: the module stores the index as given.
    for (int32_t index : {-1, 12}) {
        module.SetLanguageIndex(index);
        EXPECT_EQ(module.GetLanguageIndex(), index);
    }
}

TEST_F(DataModulesTest, LanguageEventStoresTheIndexThenPostsTheWorldRefresh) {
    // The module accepts this locally declared enum as a payload and stores its underlying number,
    // 11 for Korean.
    enum class LanguageType : int32_t { English = 0, Korean = 11 };
    EventDispatcher dispatcher;
    LanguageDataModule module;
    module.SubscribeEvents(dispatcher);
    Recorder refresh;
    // The refresh is posted to the singleton dispatcher, not to the local one that delivers the
    // language event, so the recorder has to listen there.
    Singleton<EventDispatcher>::GetInstance().AddListener(
        LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &refresh);
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, LanguageType::Korean));
    EXPECT_EQ(PlayerPrefs::GetInt("Chosen Language"), 11);
    // One entry holding false means that exactly one message arrived, and that it carried no
    // payload.
    EXPECT_EQ(refresh.received, std::vector<bool>{false});

    module.HandleEvent(EventMessage(LocalMessageType::CC_REFRESH_TIME, 3));
    // The cast of a text payload fails before anything is stored or posted: the index stays 11 and
    // the recorder still holds one message.
    EXPECT_THROW(module.HandleEvent(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, std::string("x"))),
                 engine::InvalidCastException);
    EXPECT_EQ(PlayerPrefs::GetInt("Chosen Language"), 11);
    EXPECT_EQ(refresh.received.size(), 1u);
    // The recorder lives in this stack frame while the singleton outlives it; a listener left
    // behind would be a dangling pointer.
    Singleton<EventDispatcher>::GetInstance().RemoveListener(
        LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &refresh);
}

TEST_F(DataModulesTest, DailyResetRunsOncePerNewDay) {
    SetNow(DateTime(2024, 5, 1, 9, 0, 0));
    PlayerDataModule player;
    player.RefreshSameDay();
    EXPECT_FALSE(player.GetFlag());
    EXPECT_EQ(PlayerPrefs::GetString("GetLastLoginTime"), "2024-05-01 09:00:00");
    using Key = EncodeConfig::Key;
    const std::pair<Key, const char*> daily[] = {
        {Key::KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE, "0"}, {Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0"},
        {Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"},               {Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "0"},
        {Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0"},            {Key::KEY_LEVEL_INFORMATION_UP, "0"},
        {Key::KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY, "4"},   {Key::KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL, "1"},
        {Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0"},               {Key::KEY_PLAY_PACKAGE_SHOW_ONCE, "0"},
        {Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1"},
    };
    // The value "7" is no daily default, so each default found after the reset must have been
    // written by it.
    for (const auto& [key, value] : daily) {
        EncodeConfig::SetConfigUnecode(key, "7");
    }
    player.ResetDailyValues();
    for (const auto& [key, value] : daily) {
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, ""), value) << EncodeConfig::NameOf(key);
    }

    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "5");
    player.ResetDailyValues();  // the flag is still false: written again
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, ""), "0");

    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "5");
    // The first refresh stored today's date, so this second one finds the same day and sets the
    // flag. The reset then does nothing, and the "5" written above survives.
    player.RefreshSameDay();
    EXPECT_TRUE(player.GetFlag());
    player.ResetDailyValues();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, ""), "5");
}

struct DayCase {
    const char* stored;
    DateTime now;
    bool sameDay;
    const char* storedAfter;
};

TEST_F(DataModulesTest, SameDayComparesLocalCalendarDates) {
    // In the first row two seconds pass, but midnight lies between them: a new day. In the second
    // almost 24 hours pass within one date: the same day, and the stored time is left alone. A
    // stored date ahead of the clock also counts as the same day, so turning the clock back brings
    // no second reset. Unreadable or empty text counts as a new day and is replaced.
    const DayCase cases[] = {
        {"2024-05-01 23:59:59", DateTime(2024, 5, 2, 0, 0, 1), false, "2024-05-02 00:00:01"},
        {"2024-05-02 00:00:00", DateTime(2024, 5, 2, 23, 59, 59), true, "2024-05-02 00:00:00"},
        {"2024-05-03 12:00:00", DateTime(2024, 5, 2, 8, 0, 0), true, "2024-05-03 12:00:00"},
        {"garbage", DateTime(2024, 5, 2, 8, 0, 0), false, "2024-05-02 08:00:00"},
        {"", DateTime(2024, 5, 2, 8, 0, 0), false, "2024-05-02 08:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString("GetLastLoginTime", c.stored);
        SetNow(c.now);
        PlayerDataModule player;
        player.RefreshSameDay();
        EXPECT_EQ(player.GetFlag(), c.sameDay);
        EXPECT_EQ(PlayerPrefs::GetString("GetLastLoginTime"), c.storedAfter);
    }
}

TEST_F(DataModulesTest, RefreshTimeEventRunsTheDailyPair) {
    SetNow(DateTime(2024, 5, 1, 9, 0, 0));
    PlayerDataModule player;
    EventDispatcher dispatcher;
    player.SubscribeEvents(dispatcher);
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
    EXPECT_FALSE(PlayerPrefs::HasKey("GetLastLoginTime"));  // not subscribed to any other event
    player.HandleEvent(EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
    EXPECT_FALSE(PlayerPrefs::HasKey("GetLastLoginTime"));  // nor handling one
    // The refresh has to run before the reset, because the reset depends on the flag that the
    // refresh sets.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_TIME));
    EXPECT_FALSE(player.GetFlag());
    EXPECT_EQ(PlayerPrefs::GetString("GetLastLoginTime"), "2024-05-01 09:00:00");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL, ""),
              "1");
}

TEST_F(DataModulesTest, PerWorldValuesAndCounters) {
    PlayerDataModule player;
    EXPECT_TRUE(player.IsFirstSessionPlay());
    EXPECT_EQ(player.GetGamesOfWorld(2), 0);
    // World 4 is marked first to show that flags don't spill over: the world number is part of the
    // key, as in IsWorldOverByWorld3.
    player.SetWorldOverFlag(4, 1);
    EXPECT_FALSE(player.IsWorldOver(3));
    player.SetWorldOverFlag(3, 1);
    EXPECT_TRUE(player.IsWorldOver(3));
    EXPECT_EQ(PlayerPrefs::GetInt("IsWorldOverByWorld3"), 1);
    player.SetGamesOfWorld(3, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("NumberOfGamesByWorld3"), 2);
    player.SetWorldBoughtOff(1, 1);
    EXPECT_TRUE(player.IsWorldBoughtOff(1));
    // ReadCounter answers the value that SetLoginTimes stores and doesn't raise it; the caller
    // adds the 1.
    player.SetLoginTimes(player.ReadCounter() + 1);
    EXPECT_EQ(player.ReadCounter(), 1);
    EXPECT_EQ(player.GetAppVersion(), "");
    player.SetAppVersion("1.8.0");
    EXPECT_EQ(PlayerPrefs::GetString("AppVersion"), "1.8.0");
    PlayerPrefs::SetInt("MMIFSESSPLAY", 1);
    EXPECT_FALSE(player.IsFirstSessionPlay());
}

}  // namespace
}  // namespace game
