/*
 * Checks that a request for an interstitial returns false without calling back when none is ready,
 * and otherwise shows one and reports its close.
 */
#include "platform/Advertisements.h"

#include "platform/PlatformFixture.h"

namespace game {
namespace {

class AdvertisementsTest : public testing::PlatformFixture {};

TEST_F(AdvertisementsTest, AnInterstitialShowsOnlyWhenOneIsReady) {
    int closed = 0;
    engine::AdMediation::SetInterstitialReady(false);
    EXPECT_FALSE(Advertisements::ShowInterstitial([&] { ++closed; }));
    Frames(3);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(engine::AdMediation::Shown().empty());

    engine::AdMediation::SetInterstitialReady(true);
    EXPECT_TRUE(Advertisements::ShowInterstitial([&] { ++closed; }));
    // More than one frame is run, so a second close would show in the count.
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::AdMediation::Shown(), std::vector<std::string>{"interstitial"});
}

}  // namespace
}  // namespace game
