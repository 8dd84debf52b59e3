/*
 * Checks how a device gets its quality level and what follows from that level. A debug level comes
 * first, then a saved choice, and last an automatic decision that compares the memory size with a
 * threshold and is kept for the rest of the process. Other tests cover the quality button, the
 * switch for video ads, the tablet test by screen width and the parsing of the blacklist. The
 * decisions are cached in static state, so tests call ResetForTests wherever a fresh one is
 * needed.
 */
#include "diagnostics/DeviceQualityChecker.h"

#include <optional>

#include "engine/device/DeviceServices.h"
#include "engine/scene/Screen.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

using Q = DeviceQuality;

class DeviceQualityCheckerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The cached decision, the button's state and the device values are static and would
        // otherwise carry over from the test before.
        DeviceQualityChecker::ResetForTests();
        DeviceQualityUtil::ResetForTests();
        engine::SystemInfo::ResetForTests();
    }
    void TearDown() override {
        DeviceQualityChecker::ResetForTests();
        DeviceQualityUtil::ResetForTests();
        engine::SystemInfo::ResetForTests();
        engine::Screen::ResetForTests();
        StoreFixture::TearDown();
    }
};

TEST_F(DeviceQualityCheckerTest, TheDecisionFollowsItsOrderForATableOfDevices) {
    struct Device {
        int32_t memory;
        std::optional<int32_t> saved;
        std::optional<int32_t> debug;
        Q quality;
    };
    // The numbers stand for the levels 0 Pour, 1 Low and 2 High. A memory size must exceed 1024 to
    // count as High, so 1024 itself gives Pour.
    const Device devices[] = {
        {1024, {}, {}, Q::Pour},  // equal to the threshold
        {1025, {}, {}, Q::High},
        {512, 1, {}, Q::Low},    // a saved choice
        {4096, 0, {}, Q::Pour},
        {512, 2, 1, Q::Low},     // the debug level wins over the saved choice
        {4096, {}, 0, Q::Pour},
        {4096, 7, {}, static_cast<Q>(7)},  // a saved number is not range-checked
    };
    for (const Device& d : devices) {
        DeviceQualityChecker::ResetForTests();
        // The saved choice lies in the store, so it is deleted separately; otherwise it would
        // decide for the next device in the table.
        store->DeleteKey(DeviceQualityUtil::GAME_RENDERING_QUALITY);
        engine::SystemInfo::systemMemorySize = d.memory;
        if (d.saved) {
            DeviceQualityUtil::SetDefaultQuality(*d.saved);
        }
        const auto debug = d.debug;
        // The lambda holds its own copy of the value, so it stays valid after this round of the
        // loop.
        DeviceQualityChecker::GameDebugQuality = [debug] { return debug; };
        EXPECT_EQ(d.quality, DeviceQualityChecker::GetDeviceQuality()) << d.memory;
    }
    // The last device left the level at 7, which is neither High nor Pour.
    EXPECT_FALSE(DeviceQualityChecker::QualityIsHigh());
    EXPECT_TRUE(DeviceQualityChecker::QualityIsNotPour());
}

TEST_F(DeviceQualityCheckerTest, TheAutomaticDecisionIsMadeOncePerProcess) {
    engine::SystemInfo::systemMemorySize = 1500;
    EXPECT_EQ(Q::High, DeviceQualityChecker::GetDeviceQuality());
    // With a threshold of 2048 and a memory size of 100, a new decision would be Pour. The High
    // that follows therefore comes from the first one.
    DeviceQualityChecker::SetMemoryThreshold(2048);  // a remote threshold that comes late
    engine::SystemInfo::systemMemorySize = 100;
    EXPECT_EQ(Q::High, DeviceQualityChecker::GetDeviceQuality());
    DeviceQualityUtil::SetDefaultQuality(Q::Low);
    EXPECT_EQ(Q::Low, DeviceQualityChecker::GetDeviceQuality()) << "a saved choice counts at once";
    EXPECT_EQ(1, DeviceQualityChecker::GetDeviceQualityAsInt());
}

TEST_F(DeviceQualityCheckerTest, TheQualityButtonWalksBackAndForth) {
    DeviceQualityUtil::SetDefaultQuality(Q::High);
    std::vector<Q> walk;
    for (int i = 0; i < 5; ++i) {
        // Low has two neighbours, so the way on depends on the direction: reached from High it
        // leads to Pour, reached from Pour it leads back to High. Starting at High, five presses
        // give Low, Pour, Low, High, Low.
        const Q next = DeviceQualityUtil::NextQuality();
        EXPECT_EQ(next, DeviceQualityUtil::NextQuality()) << "reading twice changes nothing";
        DeviceQualityUtil::SetDefaultQuality(next);
        walk.push_back(next);
    }
    EXPECT_EQ((std::vector<Q>{Q::Low, Q::Pour, Q::Low, Q::High, Q::Low}), walk);

    store->DeleteKey(DeviceQualityUtil::GAME_RENDERING_QUALITY);
    DeviceQualityChecker::ResetForTests();
    // Also forgets the direction of the walk above, so the press starts from the automatic level
    // alone: 256 is below the threshold, which gives Pour, and the next level is Low.
    DeviceQualityUtil::ResetForTests();
    engine::SystemInfo::systemMemorySize = 256;
    EXPECT_EQ(Q::Low, DeviceQualityUtil::NextQuality()) << "the first press on an automatic Pour";
}

TEST_F(DeviceQualityCheckerTest, VideosAreKeptFromPoorDevicesOnlyWithTheSwitch) {
    // The flag is the answer expected while the switch is on; with the switch off, each level
    // shows videos.
    const std::pair<Q, bool> withSwitch[] = {{Q::Pour, false}, {Q::Low, true}, {Q::High, true}};
    for (const auto& [quality, shows] : withSwitch) {
        DeviceQualityChecker::SetDeviceQuality(quality);
        DeviceQualityChecker::DontShowVideosPoorQualityDevice = [] { return true; };
        EXPECT_EQ(shows, DeviceQualityChecker::CanShowVideoAdsOnDevice());
        DeviceQualityChecker::DontShowVideosPoorQualityDevice = [] { return false; };
        EXPECT_TRUE(DeviceQualityChecker::CanShowVideoAdsOnDevice());
    }
}

TEST_F(DeviceQualityCheckerTest, ScreenWidthAndTabletTest) {
    // The shorter side counts: 720 pixels / 160 dpi = 4.5 inches, which is above the three-inch
    // limit for a tablet.
    engine::Screen::SetResolution(1280, 720);
    engine::Screen::SetDpi(160.0f);
    float physical = 0.0f;
    float pixels = 0.0f;
    EXPECT_TRUE(DeviceQualityChecker::CanGetPhysicalScreenWidth(physical, pixels));
    EXPECT_FLOAT_EQ(720.0f, pixels) << "the shorter side, also in landscape";
    EXPECT_FLOAT_EQ(4.5f, physical);
    EXPECT_TRUE(DeviceQualityChecker::IsPad());
    EXPECT_TRUE(log.Contains("not yet setup to detect Android tablets"));

    // IsPad keeps its first answer, so the true from above has to be cleared before another can be
    // given.
    DeviceQualityChecker::ResetForTests();
    // The screen still measures 4.5 inches, so the false comes from the argument. The call with
    // true then gets the kept answer.
    EXPECT_FALSE(DeviceQualityChecker::IsPad(false));
    EXPECT_FALSE(DeviceQualityChecker::IsPad(true)) << "the first answer holds";

    // Exactly three inches is not yet a tablet.
    DeviceQualityChecker::ResetForTests();
    // 720 / 240 gives exactly 3.0 inches.
    engine::Screen::SetDpi(240.0f);
    EXPECT_FALSE(DeviceQualityChecker::IsPad());

    // Without a density no width in inches can be worked out: the call returns false and sets the
    // physical width to -1, but still fills in the pixels.
    engine::Screen::SetDpi(0.0f);
    EXPECT_FALSE(DeviceQualityChecker::CanGetPhysicalScreenWidth(physical, pixels));
    EXPECT_FLOAT_EQ(-1.0f, physical);
    EXPECT_FLOAT_EQ(720.0f, pixels);
}

TEST_F(DeviceQualityCheckerTest, TheBlacklistKeepsWellFormedPairsOnly) {
    // Of these items only A:2 takes effect. The others are empty, lack a model or a level, have a
    // level that is not a number, have one part too many, or name A again; the first entry for a
    // model wins, so A stays High.
    DeviceQualityUtil::QualityBlacklist = [] { return std::string("A:2,,B:x,A:0,:1,C,D:1:2"); };
    int asked = 0;
    std::string model = "A";
    // Counts its calls, which shows below that the second lookup uses the model already read.
    DeviceQualityUtil::ReadNativeDevice = [&] {
        ++asked;
        return model;
    };
    std::optional<Q> level;
    EXPECT_TRUE(DeviceQualityUtil::IfInBlackList(level));
    EXPECT_EQ(std::optional<Q>(Q::High), level);
    // One line is expected although several items are malformed.
    EXPECT_EQ(1, log.CountContaining("BlackList Parse Error"));
    EXPECT_EQ(1, log.CountContaining("BlackList Contains RepeatItem!"));
    EXPECT_TRUE(log.Contains("In BlackListA:High"));
    DeviceQualityUtil::IfInBlackList(level);
    EXPECT_EQ(1, asked) << "the model is read once";

    DeviceQualityUtil::ResetForTests();
    DeviceQualityUtil::QualityBlacklist = [] { return std::string("A:2"); };
    DeviceQualityUtil::ReadNativeDevice = [] { return std::string(); };  // a disabled bridge
    // Holds a value beforehand to show that a lookup without a match leaves the caller's variable
    // as it was.
    std::optional<Q> untouched = Q::Low;
    EXPECT_FALSE(DeviceQualityUtil::IfInBlackList(untouched));
    EXPECT_EQ(std::optional<Q>(Q::Low), untouched);
}

}  // namespace
}  // namespace game
