/*
 * Checks the state the gift event keeps in the store. Building the module already has effects: its
 * constructor compares the candidate list's number with the saved flag, resets the event when the
 * list is new or missing, and saves the number. What a test stores before construction is
 * therefore input to that decision, and what it stores afterwards is seen by the getters, which
 * read the store on each call. The run's count is the exception: it lives in the module and
 * follows the events.
 */
#include "meta/events/PresentGiftDataModule.h"

#include <gtest/gtest.h>

#include "CollectFixture.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

class PresentGiftDataModuleTest : public CollectStoreTest {
protected:
    // Leaves an event under way. Each entry differs from its reset value, so a reset can be told
    // from an untouched store.
    static void Started() {
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_START_TIME, "2026-03-01 10:00:00");
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "2026-03-08 10:00:00");
        EncodeConfig::SetConfigUnecode(Key::KEY_RECEIVE_LOW_REWARD, "1");
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "1");
    }
    // The fallback "?" tells an entry that was written empty from one that is missing: a reset
    // writes its values and doesn't delete the keys.
    static bool WasReset() {
        return EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "?").empty() &&
               EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_START_TIME, "?").empty() &&
               EncodeConfig::GetConfigUnecode(Key::KEY_RECEIVE_LOW_REWARD, "?") == "0" &&
               EncodeConfig::GetConfigUnecode(Key::KEY_RECEIVE_MEDIUM_REWARD, "?") == "0" &&
               EncodeConfig::GetConfigUnecode(Key::KEY_RECEIVE_HIGH_REWARD, "?") == "0" &&
               EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "?") == "0";
    }
};

TEST_F(PresentGiftDataModuleTest, ANewOrMissingListNumberStartsTheEventAfresh) {
    struct Case {
        const char* saved;   // the flag stored before the launch; nullptr for none
        const char* number;  // the list's number; nullptr for no list
        bool reset;
    };
    // A reset is skipped only when the saved flag equals the number of a list that is there; with
    // no list the event starts afresh whatever was saved.
    const Case cases[] = {
        {nullptr, "1", true}, {"1", "1", false}, {"1", "2", true}, {"1", nullptr, true}, {"", nullptr, true},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        // Drops the previous case's table, without which the cases with no list would still find
        // one.
        CollectManager::Instance().ResetForTests();
        if (c.number != nullptr) {
            CollectManager::Instance().UseTableForTests(TestTable(c.number));
        }
        if (c.saved != nullptr) {
            EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, c.saved);
        }
        // Has to come before the module is built, as the constructor is what may reset these
        // entries.
        Started();
        PresentGiftDataModule module;
        const std::string label = std::string(c.saved ? c.saved : "none") + "/" + (c.number ? c.number : "none");
        EXPECT_EQ(WasReset(), c.reset) << label;
        // Started stored this gift as taken, so it still reads as taken only if no reset happened.
        EXPECT_EQ(module.IsLowRewardReceived(), !c.reset) << label;
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, "?"), c.number ? c.number : "")
            << label;
    }
}

TEST_F(PresentGiftDataModuleTest, StartingWritesSevenDaysFromNowAndTheEventStaysOff) {
    // The clock is fixed, so both times can be checked to the second: the 5th plus seven days is
    // the 12th at the same time of day.
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 5, 10, 15, 0));
    PresentGiftDataModule module;
    module.StartActivity();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_START_TIME, ""), "2024-03-05 10:15:00");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_END_TIME, ""), "2024-03-12 10:15:00");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, ""), "1");
    // The stored 1 isn't enough to make the module report the event as on.
    EXPECT_FALSE(module.IsActivityOn());
    EXPECT_FALSE(module.IsRewardPending());
}

TEST_F(PresentGiftDataModuleTest, TheRunsCountFollowsEvent58AndTheEventsCountIsLevel35s) {
    PresentGiftDataModule module;
    module.HandleEvent(EventMessage(LocalMessageType::CC_COLLECT_DATA, int32_t{4}));
    EXPECT_EQ(module.RunCollectCount, 4);
    // An event of another type must leave the count alone.
    module.HandleEvent(EventMessage(LocalMessageType::CC_RECEIVE_GIFT));
    EXPECT_EQ(module.RunCollectCount, 4);
    // The payload replaces the count and isn't added to it: 4, then 0, gives 0.
    module.HandleEvent(EventMessage(LocalMessageType::CC_COLLECT_DATA, int32_t{0}));
    EXPECT_EQ(module.RunCollectCount, 0);
    // Level 34 is a decoy: reading the wrong level would give 9, and a sum would give 21.
    StoreCount(34, "9");
    StoreCount(35, "12");
    EXPECT_EQ(module.GetCollectCount(), 12);
}

// Only "1" marks a gift as taken: any other text, or none, leaves it to be taken.
TEST_F(PresentGiftDataModuleTest, OnlyAOneMarksAGiftTaken) {
    // Built before any case is stored: with no list its constructor resets the gift marks to 0 and
    // would overwrite them.
    PresentGiftDataModule module;
    struct Case {
        const char* stored;  // nullptr: no entry
        bool taken;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"", false}, {nullptr, false}};
    for (const Case& c : cases) {
        for (Key key : {Key::KEY_RECEIVE_LOW_REWARD, Key::KEY_RECEIVE_MEDIUM_REWARD, Key::KEY_RECEIVE_HIGH_REWARD}) {
            if (c.stored == nullptr) {
                // The case before this one left an entry behind, so it has to be deleted to test a
                // missing one.
                store->DeleteKey(EncodeConfig::NameOf(key));
            } else {
                EncodeConfig::SetConfigUnecode(key, c.stored);
            }
        }
        const std::string label = c.stored == nullptr ? "none" : c.stored;
        EXPECT_EQ(module.IsLowRewardReceived(), c.taken) << label;
        EXPECT_EQ(module.IsMediumRewardReceived(), c.taken) << label;
        EXPECT_EQ(module.IsHighRewardReceived(), c.taken) << label;
    }
}

}  // namespace
}  // namespace game
