/*
 * Covers the data that the result pages share: the draw of the double reward, the best percent,
 * the pass and rating marks, and the background object. A draw from 1 to 99 is compared with
 * running sums of the configured reward list, and the result is a "kind,count" string. Tests
 * replace the list through the ResultRewardList hook, or end runs through the fixture and read
 * what the module kept. The background test opens and closes pages in turn, as the object is
 * shared and must outlive all but the last of them.
 */
#include "ResultFixture.h"

#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Random.h"
#include "framework/EventMessage.h"
#include "platform/PlayerProfiler.h"

namespace resulttest {
namespace {

using game::ResultDataModule;

class ResultDataModuleTest : public ResultFixture {};

TEST_F(ResultDataModuleTest, TheDoubleRewardDrawFollowsTheRewardListsRunningSums) {
    struct Case {
        int32_t from, to;
        const char* reward;
    };
    // The bounds are sums of the entries: 30, then 30 + 10 = 40, then 40 + 50 = 90. Draw 35 passes
    // the first and falls within the second, giving "1,20". Both ends of each range are included.
    for (const Case c : {Case{1, 30, "1,10"}, Case{31, 40, "1,20"}, Case{41, 90, "3,1"}, Case{91, 99, "3,2"}}) {
        for (int32_t draw = c.from; draw <= c.to; ++draw) {
            EXPECT_EQ(ResultDataModule::PickDoubleReward(draw), c.reward) << draw;
        }
    }
    game::PlayerProfiler::OnPremiumModePurchase();
    for (int32_t draw = 1; draw <= 99; ++draw) {
        // A premium player has a split of their own and draws kind 3 alone.
        EXPECT_EQ(ResultDataModule::PickDoubleReward(draw), draw <= 80 ? "3,1" : "3,2") << draw;
    }
    // Without an argument the module makes its own draw, so only the set of possible results can
    // be checked.
    const std::string drawn = data->PickDoubleReward();
    EXPECT_TRUE(drawn == "3,1" || drawn == "3,2") << drawn;
}

// The shared random source starts again from its seed at every run's set-up: the draw does not
// follow it (else each level's first completion gave the same reward), yet a session started at
// the same time repeats its rewards.
TEST_F(ResultDataModuleTest, TheDoubleRewardIsDrawnApartFromTheReseededSharedRandom) {
    engine::Clock::SetNowForTests(engine::DateTime(2026, 5, 4, 10, 0, 0, engine::DateTimeKind::Utc));
    const auto drawSequence = [] {
        // A new module under the same frozen time stands for a session started at the same moment.
        ResultDataModule module;
        std::string rewards;
        for (int32_t i = 0; i < 20; ++i) {
            engine::Random::InitState(35);  // as every run's set-up leaves it
            rewards += module.PickDoubleReward() + ";";
        }
        return rewards;
    };
    const std::string first = drawSequence();
    EXPECT_EQ(drawSequence(), first);
    engine::Clock::SetNowForTests(std::nullopt);
    // Had the draw followed the shared source, all twenty rewards would be equal and one of these
    // two searches would fail.
    EXPECT_NE(first.find("1,"), std::string::npos) << first;
    EXPECT_NE(first.find("3,"), std::string::npos) << first;
}

TEST_F(ResultDataModuleTest, AShortOrBadRewardListEndsTheDrawWithOneShieldAndALogLine) {
    game::ResultDataModule::ResultRewardList = [] { return std::string("50"); };
    // A draw equal to the only sum still falls within it, so the short list does no harm yet.
    EXPECT_EQ(ResultDataModule::PickDoubleReward(50), "1,10");
    engine::LogCapture log;
    // 51 lies beyond the last sum, so the fallback is used. The capture begins after the first
    // draw and counts the line of this one alone.
    EXPECT_EQ(ResultDataModule::PickDoubleReward(51), "3,1");
    EXPECT_EQ(log.Entries().size(), 1u);
    game::ResultDataModule::ResultRewardList = [] { return std::string("30,ten,50,10,80"); };
    // 35 is past the first sum of 30, so the unreadable second entry has to be read and the draw
    // ends in the fallback.
    EXPECT_EQ(ResultDataModule::PickDoubleReward(35), "3,1");
    game::PlayerProfiler::OnPremiumModePurchase();
    // Four entries are enough for the ordinary draw but not for a premium player, whatever number
    // is drawn.
    game::ResultDataModule::ResultRewardList = [] { return std::string("30,10,50,10"); };
    for (int32_t draw : {1, 50, 99}) {
        EXPECT_EQ(ResultDataModule::PickDoubleReward(draw), "3,1");
    }
}

TEST_F(ResultDataModuleTest, EventSixtyFiveKeepsTheBestPercentAsItStoodBeforeTheSave) {
    EXPECT_EQ(data->GetSavedPercent(), 0);
    EndRun(45);
    // The first run still reports 0, since its 45 was saved only after the old best was kept.
    EXPECT_EQ(data->GetSavedPercent(), 0);
    EndRun(70);
    EXPECT_EQ(data->GetSavedPercent(), 45);
    EndRun(20);
    // The run of 20 reads back 70, the best so far; had the worse run replaced it, later
    // comparisons would start too low.
    EXPECT_EQ(data->GetSavedPercent(), 70);
    EXPECT_FALSE(ResultDataModule::IsWorldJustCompleted());
    EndRun(100);
    EXPECT_TRUE(ResultDataModule::IsWorldJustCompleted());
}

TEST_F(ResultDataModuleTest, OnlyAPassMarkOfOneCountsAsPassed) {
    SetLevel(7);
    for (const auto& [stored, passed] : std::vector<std::pair<int32_t, bool>>{{0, false}, {1, true}, {2, false}}) {
        engine::PlayerPrefs::SetInt("Pass_Level7", stored);
        EXPECT_EQ(ResultDataModule::IsCurrentLevelPassed(), passed) << stored;
    }
    // Level 8 has no stored mark, which counts as not passed, and level 7's marks do not carry
    // over.
    SetLevel(8);
    EXPECT_FALSE(ResultDataModule::IsCurrentLevelPassed());
}

TEST_F(ResultDataModuleTest, TheRateGameMarkLastsAcrossRestarts) {
    EXPECT_FALSE(ResultDataModule::WasRateGameShown());
    ResultDataModule::MarkRateGameShown();
    // Constructing another module must neither clear the mark nor start it afresh.
    ResultDataModule again;
    EXPECT_TRUE(again.WasRateGameShown());
}

// A result page that destroys the background when it is the last one to close. It stays in the
// registry after the test, so it asks for the data module each time.
class LevelResultStandIn : public game::IViewModule {
public:
    std::string GetName() const override { return "ResultLevelViewModule"; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create("ResultLevelUI"); }
    void OnOpen() override {
        // The lookup can give null, in which case the page leaves the background alone.
        if (ResultDataModule* data = Data()) {
            data->EnsureBackground();
        }
    }
    void OnClose() override {
        if (ResultDataModule* data = Data()) {
            data->DestroyBackgroundUnlessResultOpen();
        }
    }

private:
    static ResultDataModule* Data() {
        return game::Singleton<game::DataModuleManager>::GetInstance().GetModule<ResultDataModule>("ResultDataModule");
    }
};

TEST_F(ResultDataModuleTest, TheBackgroundStaysWhileAnyResultPageIsOpenAndGoesWithTheLast) {
    Register(std::make_shared<LevelResultStandIn>());
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    ASSERT_TRUE(data->m_background);
    engine::GameObject* background = data->m_background.Get();
    EXPECT_EQ(background->transform()->parent(), harness->root()->transform());
    harness->Open("ResultLevelViewModule");
    // The second page to open reuses the object; a second copy would lose track of the first.
    EXPECT_EQ(data->m_background.Get(), background);  // made once
    harness->Close("ResultNormalViewModule");
    EXPECT_TRUE(data->m_background);
    harness->Close("ResultLevelViewModule");
    EXPECT_FALSE(data->m_background);
    harness->Open("ResultNormalViewModule");
    EXPECT_TRUE(data->m_background);  // made anew
    harness->Close("ResultNormalViewModule");
    EXPECT_FALSE(data->m_background);
}

}  // namespace
}  // namespace resulttest
