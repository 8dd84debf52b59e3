/*
 * Checks how three stored marks are read back as taken or not: each case writes one text under all
 * three keys, or removes the entries, and then asks the module about the low, medium and high
 * gift.
 */
#include <gtest/gtest.h>

#include "CollectFixture.h"
#include "meta/events/PresentGiftDataModule.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

class PresentGiftTakenFlagsTest : public CollectStoreTest {};

// Only "1" marks a gift as taken: any other text, or none, leaves it to be taken.
TEST_F(PresentGiftTakenFlagsTest, OnlyAOneMarksAGiftTaken) {
    PresentGiftDataModule module;
    struct Case {
        const char* stored;  // nullptr: no entry
        bool taken;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"", false}, {nullptr, false}};
    for (const Case& c : cases) {
        for (Key key : {Key::KEY_RECEIVE_LOW_REWARD, Key::KEY_RECEIVE_MEDIUM_REWARD, Key::KEY_RECEIVE_HIGH_REWARD}) {
            // A missing entry is a case of its own, so the key is deleted; this also clears the
            // text left by the case before.
            if (c.stored == nullptr) {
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
