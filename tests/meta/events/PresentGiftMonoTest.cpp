/*
 * Steps a gift page's component frame by frame and checks the two things it shows, a gauge with
 * fifteen marks and a countdown label. Make stores the count and the end time, builds the page and
 * keeps its component in mono; Frames then advances the engine by sixtieths of a second, and small
 * helpers read the result. The component sets itself up in the first frame, so Make has the values
 * and the type in place before that. The countdown follows the clock moved by SetNow, not the
 * frames stepped.
 */
#include "meta/events/PresentGiftMono.h"

#include <gtest/gtest.h>

#include "../shop/ShopPagesFixture.h"
#include "CollectFixture.h"
#include "engine/scene/Engine.h"
#include "framework/TemplateLinks.h"
#include "meta/events/PresentGiftDataModule.h"
#include "ui/framework/PageBase.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

class PresentGiftMonoTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        TemplateLinks::RegisterType();
        PresentGiftMono::RegisterType();
        CollectManager::Instance().ResetForTests();
        AddModule<PresentGiftDataModule>();
    }
    void TearDown() override {
        CollectManager::Instance().ResetForTests();
        ShopPagesFixture::TearDown();
    }
    // The page's object as the page makes it, with the count and end of this moment.
    void Make(int32_t count, const std::string& end = "", EPGTime type = EPGTime::activityui) {
        StoreCount(35, std::to_string(count));
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME, end);
        engine::GameObject* page = PageBase::Instantiate("Prefab/UI/PresentGiftUI");
        ASSERT_NE(page, nullptr);
        page->transform()->SetParent(harness->root()->transform(), false);
        mono = page->GetComponent<PresentGiftMono>();
        ASSERT_NE(mono, nullptr);
        ASSERT_TRUE(mono->mLabelTime && mono->mSpriteGauge) << "the template links the label and the gauge";
        ASSERT_EQ(mono->mSpriteScaleList.size(), 15u);
        mono->type = type;
        // A text the countdown would not produce, so a test can tell a label left alone from one
        // that was written.
        mono->mLabelTime->text = "template";
    }
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
    }
    float Gauge() const { return mono->mSpriteGauge->fillAmount(); }
    int32_t LitMarks() const {
        int32_t lit = 0;
        for (const auto& mark : mono->mSpriteScaleList) {
            lit += mark->spriteName == "pg_normal_arrive" ? 1 : 0;
        }
        return lit;
    }
    std::string Shown() const { return mono->mLabelTime->text; }

    PresentGiftMono* mono = nullptr;
};

// The expected fills follow 0.08 + 0.06 times the count from 1 to 14, so 8 gives 0.56; the ends
// stand apart, with 0.07 for nothing and 1 for 15. A count of 20 is held to 15 in the fill, the
// marks and CollectCount.
TEST_F(PresentGiftMonoTest, TheGaugeSettlesAtTheCountWithAsManyMarksLit) {
    struct Case {
        int32_t count;
        float fill;
        int32_t marks;
    };
    for (const Case& c : {Case{0, 0.07f, 0}, Case{1, 0.14f, 1}, Case{8, 0.56f, 8}, Case{14, 0.92f, 14},
                          Case{15, 1.0f, 15}, Case{20, 1.0f, 15}}) {
        Make(c.count);
        Frames(60);  // halfway: the marks light as the fill passes them
        EXPECT_LE(LitMarks(), c.marks) << c.count;
        // At 0.535 the fill has passed the value for 7 marks (0.50) but not the one for 8 (0.56).
        if (c.count == 15) {
            EXPECT_EQ(LitMarks(), 7) << "0.07 to 1 at one half: 0.535";
        }
        // With the 60 before, 140 frames are about 2.3 seconds, past the end of a sweep that is
        // half done after one second.
        Frames(80);
        EXPECT_NEAR(Gauge(), c.fill, 1e-5f) << c.count;
        EXPECT_EQ(LitMarks(), c.marks) << c.count;
        EXPECT_EQ(mono->CollectCount(), std::min(c.count, 15)) << c.count;
    }
}

TEST_F(PresentGiftMonoTest, APurchaseMovesTheGaugeOnFromWhereItStands) {
    Make(2);
    Frames(140);
    ASSERT_NEAR(Gauge(), 0.20f, 1e-5f);
    StoreCount(35, "10");
    mono->PurchaseSuccess();
    Frames(60);
    // Halfway from 0.20 to 0.68 is 0.44; a gauge starting over at 0.07 would stand near 0.375.
    EXPECT_NEAR(Gauge(), 0.44f, 0.01f);
    Frames(80);
    EXPECT_NEAR(Gauge(), 0.68f, 1e-5f);
    EXPECT_EQ(LitMarks(), 10);

    StoreCount(35, "0");  // no count to show: the last fill plays again
    mono->PurchaseSuccess();
    Frames(60);
    EXPECT_NEAR(Gauge(), 0.44f, 0.01f);
    Frames(80);
    EXPECT_NEAR(Gauge(), 0.68f, 1e-5f);
}

TEST_F(PresentGiftMonoTest, TheCountdownShowsDaysThenHoursThenTheEnd) {
    using engine::TimeSpan;
    struct Case {
        TimeSpan left;
        EPGTime type;
        const char* shown;
    };
    // Above 72 hours the label counts days, a begun day as a full one: 5 days 2 hours reads 6, 3
    // days 5 minutes reads 4. At 72 hours exactly it turns to hours, minutes and seconds without
    // padding. The login type drops the words around the value.
    const Case cases[] = {
        {TimeSpan::FromHours(5 * 24 + 2), EPGTime::activityui, "6 days left"},
        {TimeSpan::FromHours(5 * 24 + 2), EPGTime::login, "6 days"},
        {TimeSpan::FromMinutes(3 * 24 * 60 + 5), EPGTime::activityui, "4 days left"},
        {TimeSpan::FromHours(72), EPGTime::activityui, "Time left: 72:0:0"},
        {TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9), EPGTime::activityui, "Time left: 2:5:9"},
        {TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9), EPGTime::login, "2:5:9"},
        {TimeSpan::FromSeconds(-1), EPGTime::activityui, "The event has ended"},
    };
    for (const Case& c : cases) {
        Make(3, Stamp(kStart + c.left), c.type);
        Frames(1);
        EXPECT_EQ(Shown(), c.shown) << c.shown;
    }
    // The clock moves on and the label follows every frame.
    Make(3, Stamp(kStart + TimeSpan::FromSeconds(10)));
    Frames(1);
    EXPECT_EQ(Shown(), "Time left: 0:0:10");
    // The end was stamped 10 seconds after kStart, so 4 seconds on leaves 6, and 11 seconds on is
    // past it.
    SetNow(kStart + TimeSpan::FromSeconds(4));
    Frames(1);
    EXPECT_EQ(Shown(), "Time left: 0:0:6");
    SetNow(kStart + TimeSpan::FromSeconds(11));
    Frames(1);
    EXPECT_EQ(Shown(), "The event has ended");
}

TEST_F(PresentGiftMonoTest, AnEndThatDoesNotReadCountsAsOverWithALogLineAndNoEndKeepsTheTemplateText) {
    Make(3, "14/03/2026 09:30");
    Frames(1);
    EXPECT_EQ(Shown(), "The event has ended");
    EXPECT_TRUE(log.Contains("14/03/2026 09:30"));
    Make(3);
    Frames(2);
    EXPECT_EQ(Shown(), "template");
    EXPECT_FALSE(mono->mTimeCorrect);
}

TEST_F(PresentGiftMonoTest, WithTheGaugeSwitchedOffOnlyTheCountdownRuns) {
    Make(8, Stamp(kStart + engine::TimeSpan::FromHours(1)));
    mono->mOpenOther = false;
    Frames(1);  // set up: the gauge is the template's front sprite
    // Set after the first frame, so that 0.3 surviving 140 more frames shows that nothing moves
    // the gauge, though 8 are collected.
    mono->mSpriteGauge->SetFillAmount(0.3f);
    Frames(140);
    EXPECT_FLOAT_EQ(Gauge(), 0.3f);
    EXPECT_EQ(LitMarks(), 0);
    EXPECT_EQ(Shown(), "Time left: 1:0:0");
}

}  // namespace
}  // namespace game
