#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReviveFixture.h"
#include "engine/runtime/Format.h"
#include "persistence/EncodeConfig.h"

namespace {

using game::EArchivingType;
using game::PropUtil;

// Deaths of one run, each answered through the pages the result router opens, as a player taps.
class ReviveChainTest : public uitest::ReviveFixture {
protected:
    // The price a page shows on its main line, "<text 211>(-n)".
    int32_t ShownPrice(const char* view, const std::string& path) const {
        const std::string line = Shown(view, path);
        const std::string prefix = Text(211) + "(-";
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        return std::stoi(line.substr(prefix.size()));
    }
    // The animations run; the run restarts when they end.
    void WaitForRestart() { harness->Seconds(2.5f); }
};

TEST_F(ReviveChainTest, CheckpointContinuesFollowTheCloudCostTable) {
    game::CloudConfig::SetValueForTests("key_on_archiving_num_heart", "1");
    game::CloudConfig::SetValueForTests("key_archiving_num_heart", "2,3,4,5");
    PropUtil::Set_Fuhuo(30);
    std::vector<int32_t> prices;
    for (int death = 0; death < 6; ++death) {
        Die(45, 0.42f);
        views->OpenView(kCheckpoint);
        prices.push_back(ShownPrice(kCheckpoint, "the_heart/the_heart_explain"));
        const int32_t held = PropUtil::Get_Fuhuo();
        TapOn(kCheckpoint, "play");
        EXPECT_EQ(PropUtil::Get_Fuhuo(), held - prices.back());
        EXPECT_EQ(Shown(kCheckpoint, "label_sub"), std::string("-").append(std::to_string(prices.back())));
        // Locked while the animation plays: neither the buttons nor the back key act.
        EXPECT_FALSE(game::ArchivePointResurrectionDataModule::m_isInteractive);
        harness->Tap(PathOf(kCheckpoint, "play"));
        harness->Tap(PathOf(kCheckpoint, "return"));
        game::BackKey::Apply();
        EXPECT_EQ(PropUtil::Get_Fuhuo(), held - prices.back());
        EXPECT_TRUE(views->IsViewOpen(kCheckpoint));
        EXPECT_EQ(Restart(), EArchivingType::None);
        WaitForRestart();
        EXPECT_FALSE(views->IsViewOpen(kCheckpoint));
        EXPECT_EQ(Restart(), EArchivingType::ArchivingPoint);
    }
    EXPECT_EQ(prices, (std::vector<int32_t>{1, 1, 3, 3, 5, 5}));
    EXPECT_FALSE(IsOpen("ResultNormalViewModule"));
}

TEST_F(ReviveChainTest, InPlaceRevivesDoubleInPriceToEightAndANewRunStartsAgainAtOne) {
    PropUtil::Set_SuperHeart(30);
    std::vector<int32_t> prices;
    for (int death = 0; death < 5; ++death) {
        Die(45, -1.0f);
        const int32_t balls = PropUtil::Get_Ball();
        views->OpenView(kInSitu);
        prices.push_back(ShownPrice(kInSitu, "none_privilege/btn/btn_label"));
        EXPECT_EQ(Shown(kInSitu, "none_privilege/super_heart_num"), std::to_string(PropUtil::Super_Heart()));
        TapOn(kInSitu, "none_privilege/btn");
        EXPECT_EQ(PropUtil::Get_Ball(), balls + 1);  // the life the death took
        WaitForRestart();
        EXPECT_EQ(Restart(), EArchivingType::InSitu);
    }
    EXPECT_EQ(prices, (std::vector<int32_t>{1, 2, 4, 8, 8}));
    EXPECT_EQ(PropUtil::Super_Heart(), 30 - 23);
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_ENTER_LEVEL));  // a run from its start
    EXPECT_EQ(game::InSituResurrectionDataModule::GetPriceMultiplier(), 1);
}

// Short of super hearts: a video for two, which revives in place at once; the next death is
// short again and is given up, to the checkpoint offer, whose video continues; the last death
// ends at the normal result.
TEST_F(ReviveChainTest, OffersFollowOneAnotherFromTheVideoOfferToTheResult) {
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    Die(45, 0.40f);
    views->OpenView(kOffer);
    EXPECT_EQ(Shown(kOffer, "explain_1"), engine::Format(Text(343), 1));
    EXPECT_EQ(Shown(kOffer, "num_1"), "x2");
    TapOn(kOffer, "btn_1");
    harness->Step(3);  // the video reports back
    EXPECT_EQ(PropUtil::Super_Heart(), 1);
    EXPECT_FALSE(views->IsViewOpen(kOffer));
    ASSERT_TRUE(views->IsViewOpen(kInSitu));
    EXPECT_EQ(Shown(kInSitu, "label_add"), "+2");
    EXPECT_EQ(Shown(kInSitu, "label_sub"), "-1");
    WaitForRestart();
    EXPECT_EQ(Restart(), EArchivingType::InSitu);

    Die(47, 0.40f);
    views->OpenView(kOffer);  // 1 super heart, the price 2
    EXPECT_EQ(Shown(kOffer, "explain_1"), engine::Format(Text(343), 1));
    TapOn(kOffer, "close");
    EXPECT_FALSE(views->IsViewOpen(kOffer));
    ASSERT_TRUE(views->IsViewOpen(kCheckpoint));
    EXPECT_EQ(Shown(kCheckpoint, "the_heart/the_heart_explain"), Text(211) + "(+3)");
    TapOn(kCheckpoint, "play");
    harness->Step(3);
    EXPECT_EQ(Shown(kCheckpoint, "label_add"), "+3");
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 2);
    WaitForRestart();
    EXPECT_EQ(Restart(), EArchivingType::ArchivingPoint);
    EXPECT_EQ(game::ArchivePointResurrectionDataModule::m_reviveCount, 1);

    Die(48, 0.40f);
    views->OpenView(kCheckpoint);
    TapOn(kCheckpoint, "return");
    EXPECT_FALSE(views->IsViewOpen(kCheckpoint));
    EXPECT_TRUE(IsOpen("ResultNormalViewModule"));
    EXPECT_EQ(Restart(), EArchivingType::None);
}

// The video offer's 24-hour window moves with each counted offer and stops counting at the
// limit, while the video still shows.
TEST_F(ReviveChainTest, TheCheckpointVideoWindowCountsOffersOverTheClock) {
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    const auto record = [] {
        return game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, "");
    };
    const auto at = [](double hours) { return (kNow + engine::TimeSpan::FromHours(hours)).Ticks(); };
    Die(45, 0.42f);
    views->OpenView(kCheckpoint);
    size_t shown = 0;
    for (int offer = 1; offer <= 6; ++offer) {
        engine::Clock::SetNowForTests(kNow + engine::TimeSpan::FromHours(offer - 1));
        engine::AdMediation::ScriptNextVideo(engine::AdMediation::VideoOutcome::Closed);
        TapOn(kCheckpoint, "play");
        harness->Step(3);
        EXPECT_EQ(engine::AdMediation::Shown().size(), ++shown) << offer;
    }
    EXPECT_EQ(record(), std::to_string(at(4)) + ",5");  // the sixth within 24 h is not counted
    engine::Clock::SetNowForTests(kNow + engine::TimeSpan::FromHours(29));
    engine::AdMediation::ScriptNextVideo(engine::AdMediation::VideoOutcome::Closed);
    TapOn(kCheckpoint, "play");
    EXPECT_EQ(record(), std::to_string(at(29)) + ",1");
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 0);  // no video was watched to the end
    EXPECT_TRUE(game::ArchivePointResurrectionDataModule::m_isInteractive);
}

}  // namespace
