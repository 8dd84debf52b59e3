/*
 * Makes one card from the home screen's card template, calls the card's setters directly and
 * checks which parts are active, what the labels say and where things stand. Most cases run on the
 * same card one after another, so they also show what a setter leaves untouched. Tests of
 * animations let frames run with Seconds, and the disk test goes through real taps and the stored
 * music setting.
 */
#include "pages/home/WorldNodeScript.h"

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "persistence/UserSettings.h"

namespace game {
namespace {

using Try = WorldNodeScript::TryMusicType;
using Recommend = WorldNodeScript::RecommendYoutubeType;

// One card made from the world card template, as the home screen makes it.
class WorldNodeScriptTest : public HomeFixture {
protected:
    void SetUp() override {
        // The base fixture has to be ready before a template can be instantiated from it.
        HomeFixture::SetUp();
        object = FromTemplate(LoginViewModule::kCardTemplate);
        card = object->AddComponent<WorldNodeScript>();
    }
    // Looks at the object's own active flag, not at its parents, so a part inside a hidden row can
    // still count as shown. Null counts as not shown.
    static bool Shown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
    static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
    // The padlock's first child carries both the scale and the alpha tween, so the order of
    // children in the template matters.
    engine::GameObject* LockShake() const { return card->m_lock->transform()->GetChild(0)->gameObject(); }

    engine::GameObject* object = nullptr;
    WorldNodeScript* card = nullptr;
};

TEST_F(WorldNodeScriptTest, TextsAsTheCardShowsThem) {
    card->SetScore(100);
    EXPECT_EQ(card->m_score->text, "100%");
    // The score is not clamped: a negative value is printed as it is.
    card->SetScore(-1);
    EXPECT_EQ(card->m_score->text, "-1%");
    card->SetDiamond("3", "20");
    EXPECT_EQ(card->m_diamond->text, "3");
    EXPECT_EQ(card->m_diamondMax->text, "/20");
    card->SetLevelPageLabel(2, 5);
    EXPECT_EQ(card->m_levelPageLabel->text, "2/5");
    card->SetLevelPageLabel(1, 1);
    EXPECT_EQ(card->m_levelPageLabel->text, "1/1");
    // Switched off first, to show that setting the name also turns the label on.
    card->m_levelName->gameObject()->SetActive(false);
    card->SetLevelName("Beach", 44);
    EXPECT_TRUE(Shown(card->m_levelName.Get()));
    EXPECT_EQ(card->m_levelName->text, "Beach");
    EXPECT_EQ(card->m_levelName->fontSize, 44);
    card->setFlag(engine::Color::black(), "NEW");
    EXPECT_EQ(card->m_Label_flag->text, "NEW");
}

TEST_F(WorldNodeScriptTest, CrownRowAndTimeDisplayFollowTheCrownCounts) {
    // Crowns beyond the slots are cut off, so 5 of 3 lights 3. With a maximum of 0 the row
    // disappears and the time display moves up by 20, from -220 to -200; its tween then runs from
    // there to 10 higher, -190.
    const struct {
        int32_t current, max;
        bool row;
        int shownCrowns;
        float timeY;
    } cases[] = {
        {0, 3, true, 0, -220.0f},
        {2, 3, true, 2, -220.0f},
        {5, 3, true, 3, -220.0f},
        {2, 0, false, -1, -200.0f},  // -1: the slots are left as they were
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.max));
        // With every slot on beforehand, a lower count proves that slots were switched off, and a
        // count of 3 in the last case proves that none was touched.
        for (const auto& crown : card->Clowns) {
            crown->gameObject()->SetActive(true);
        }
        card->SetCrownNum(c.current, c.max);
        EXPECT_EQ(Shown(card->ClownContainer.Get()), c.row);
        int shown = 0;
        for (const auto& crown : card->Clowns) {
            shown += Shown(crown.Get()) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shownCrowns < 0 ? 3 : c.shownCrowns);
        EXPECT_FLOAT_EQ(card->TimeShowObj->transform()->position().y, c.timeY);
        EXPECT_FLOAT_EQ(card->TimeShowPos->from.y, c.timeY);
        EXPECT_FLOAT_EQ(card->TimeShowPos->to.y, c.timeY + 10.0f);
    }
    ASSERT_EQ(card->Clowns.size(), 3u);
    ASSERT_EQ(card->ClownBacks.size(), 3u);
}

TEST_F(WorldNodeScriptTest, PadlockSwellsOnceEachTimeAndTheNameMakesRoom) {
    card->SetLockActive(true);
    // The second call must not add another end handler, or the follow-up animation would be
    // started twice.
    card->SetLockActive(true);
    auto* scale = LockShake()->GetComponent<engine::TweenScale>();
    EXPECT_TRUE(Shown(card->m_lock.Get()));
    EXPECT_TRUE(Shown(card->m_lockBg.Get()));
    EXPECT_EQ(scale->onFinished.size(), 1u);
    EXPECT_TRUE(scale->enabled());
    EXPECT_FLOAT_EQ(scale->to.x, 1.2f);
    EXPECT_FLOAT_EQ(card->m_levelName->transform()->localPosition().x, 0.0f);
    Seconds(0.6f);  // the swell ends and the alpha animation takes over
    EXPECT_TRUE(LockShake()->GetComponent<engine::TweenAlpha>()->enabled());
    // Unlocking stops the alpha animation but does not reset the scale, so the size reached here
    // has to survive the next call.
    const engine::Vector3 swelled = LockShake()->transform()->localScale();
    card->SetLockActive(false);
    EXPECT_FALSE(Shown(card->m_lock.Get()));
    EXPECT_FLOAT_EQ(card->m_levelName->transform()->localPosition().x, -20.0f);
    EXPECT_FALSE(LockShake()->GetComponent<engine::TweenAlpha>()->enabled());
    EXPECT_FLOAT_EQ(LockShake()->transform()->localScale().x, swelled.x);
    // Unlike SetLockActive, this call shows the padlock without moving the name, which stays at
    // the -20 of the unlocked card.
    card->setLockState(true);
    EXPECT_TRUE(Shown(card->m_lock.Get()));
    EXPECT_FLOAT_EQ(card->m_levelName->transform()->localPosition().x, -20.0f);
}

TEST_F(WorldNodeScriptTest, BannersAndDisksByTryAndRecommendation) {
    // A disk appears only for Try, and which one depends on the recommendation. With NotTry the
    // recommended row shows its no-music banner instead, and the other row shows nothing.
    const struct {
        Recommend recommend;
        Try tryType;
        bool recommendBanner, notRecommendBanner, noMusicBanner, recommendDisk, singleDisk;
    } cases[] = {
        {Recommend::Recommend, Try::Try, true, false, false, true, false},
        {Recommend::Recommend, Try::NotTry, false, false, true, false, false},
        {Recommend::NotRecommend, Try::Try, false, true, false, false, true},
        {Recommend::NotRecommend, Try::NotTry, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.recommend)) + std::to_string(static_cast<int>(c.tryType)));
        card->UpdateUITransform(c.tryType, c.recommend);
        EXPECT_EQ(Shown(card->m_musicRecommendBanner.Get()), c.recommendBanner);
        EXPECT_EQ(Shown(card->m_musicNotRecommendBanner.Get()), c.notRecommendBanner);
        EXPECT_EQ(Shown(card->m_noMusicRecommendBanner.Get()), c.noMusicBanner);
        EXPECT_EQ(Shown(card->m_musicRecommendBtn.Get()), c.recommendDisk);
        EXPECT_EQ(Shown(card->m_musicNotRecommendBtn.Get()), c.singleDisk);
        // The page label's height depends on the recommendation alone, whatever the try type.
        const engine::Transform* reference = c.recommend == Recommend::Recommend ? card->music_levelPageLabelTrans.Get()
                                                                                : card->norm_levelPageLabelTrans.Get();
        EXPECT_FLOAT_EQ(card->m_levelPageLabel->transform()->position().y, reference->position().y);
    }
    // An unknown try value only places the label and hides the banner its row always hides.
    card->UpdateUITransform(Try::Try, Recommend::NotRecommend);
    // Forced on so that the hidden state checked below can only come from the call with the
    // unknown value.
    card->m_musicNotRecommendBanner->SetActive(true);
    card->UpdateUITransform(static_cast<Try>(2), Recommend::Recommend);
    EXPECT_FALSE(Shown(card->m_musicNotRecommendBanner.Get()));
    EXPECT_TRUE(Shown(card->m_musicNotRecommendBtn.Get()));  // kept
    EXPECT_FALSE(Shown(card->m_musicRecommendBtn.Get()));
}

// Each disk the card shows (the recommended one, or the single one) spins on a finger's tap.
TEST_F(WorldNodeScriptTest, MusicDiskSpinsOnATapWithTheMusicOnAndStopsWithTheCardRefill) {
    const struct {
        Recommend recommend;
        const char* disk;
    } cases[] = {{Recommend::Recommend, "worldNode2/m_musicRecommendBtn"},
                 {Recommend::NotRecommend, "worldNode2/m_musicNotRecommendBtn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disk);
        const bool recommended = c.recommend == Recommend::Recommend;
        card->UpdateUITransform(Try::Try, c.recommend);
        // Brings disk and note to rest, so the checks after the first tap do not see a spin left
        // over from before.
        card->StopMusicAnim();
        auto* disk = (recommended ? card->m_musicDiskRotation : card->m_musicDiskNotRecommendRotation).Get();
        auto* noteAlpha = (recommended ? card->m_musicalNoteAlpha : card->m_musicalNoteNotRecommendAlpha).Get();
        auto* noteRise = (recommended ? card->m_musicalNotePosition : card->m_musicalNoteNotRecommendPosition).Get();
        engine::GameObject* note = noteAlpha->gameObject();
        // With the music off a tap must start neither the disk nor the note.
        UserSettings::SetMusicTo(false);
        Tap(c.disk);
        EXPECT_FALSE(disk->enabled());
        EXPECT_FALSE(note->activeSelf());

        UserSettings::SetMusicTo(true);
        Tap(c.disk);
        EXPECT_TRUE(disk->enabled());
        EXPECT_TRUE(note->activeSelf());
        EXPECT_TRUE(noteRise->enabled());
        // Lets the note get partly through its tween. A restart by the next tap would throw the
        // factor back towards 0 and fail the comparison.
        Seconds(0.2f);
        const float noteFactor = noteAlpha->tweenFactor();
        Tap(c.disk);  // the note keeps its running tweens: it goes on rising, not from the start
        EXPECT_GT(noteAlpha->tweenFactor(), noteFactor);
        EXPECT_TRUE(disk->enabled());

        // Re-enabling the card keeps one handler per disk, and a tap still spins it.
        card->StopMusicAnim();
        // Switching the object off and on runs the card's enable path again, where a second
        // listener on the disk could be added.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(harness->Get(c.disk).GetComponents<engine::UIEventListener>().size(), 1u);
        Tap(c.disk);
        EXPECT_TRUE(disk->enabled());

        card->StopMusicAnim();
        EXPECT_FALSE(note->activeSelf());
        EXPECT_FALSE(disk->enabled());
        // Stopping also rewinds the disk, so the next spin begins at the start of its tween.
        EXPECT_FLOAT_EQ(disk->tweenFactor(), 0.0f);
    }
}

TEST_F(WorldNodeScriptTest, WindowStateHidesTheFrontOverlayOnlyForKnownStates) {
    card->SetFrontRendererActive(true);
    // 3 is not a known state: it is stored, but the overlay stays as it was.
    card->SetWindowActive(static_cast<WorldNodeScript::WindowState>(3));
    EXPECT_TRUE(Shown(card->m_fontRenderer.Get()));
    EXPECT_EQ(static_cast<int32_t>(card->m_windowState), 3);
    card->SetWindowActive(WorldNodeScript::WindowState::DAFAULE);
    EXPECT_FALSE(Shown(card->m_fontRenderer.Get()));
}

TEST_F(WorldNodeScriptTest, TopRightPointInTheDesignSpace) {
    engine::Screen::SetResolution(1920, 1080);
    // Without the offset the expected corner is (1137, 640). At 1920 x 1080 a half height of 640
    // gives a half width of 640 * 1920 / 1080 = 1137.78, and the fraction is dropped. Adding -50
    // and -40 gives 1087 and 600.
    const engine::Vector3 p = WorldNodeScript::GetTopRightPos({-50.0f, -40.0f});
    EXPECT_FLOAT_EQ(p.x, 1087.0f);
    EXPECT_FLOAT_EQ(p.y, 600.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    // The resolution is global, so it is reset for later tests. The checks above are EXPECTs,
    // which let the test reach this line even when one fails.
    engine::Screen::ResetForTests();
}

}  // namespace
}  // namespace game
