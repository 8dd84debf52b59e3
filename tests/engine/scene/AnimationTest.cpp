/*
 * Drives animation players frame by frame and checks clip time, wrap modes, switching and the
 * bookkeeping of clips by name, then evaluates animation curves on their own. Playing a clip makes
 * it current, StepFrames moves its time by the frame step times the time scale and the clip's
 * speed, and the wrap mode decides what happens at the end. Playback is checked through isPlaying,
 * the clip state's time and the play counts. The curve tests need no scene and therefore use no
 * fixture.
 */
#include "engine/scene/Animation.h"

#include <gtest/gtest.h>

#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Supplies a player with two clips on top of the engine setup of EngineTest.
class AnimationTest : public EngineTest {
protected:
    // The order of the clips matters: "open" comes first, so it has index 0 and is what Play()
    // without a name picks. The lengths, 1 s and 2 s, are what the step counts in the tests are
    // worked out from.
    Animation* MakePlayer() {
        GameObject* go = GameObject::Create("anim");
        auto* player = go->AddComponent<Animation>();
        player->AddClip("open", 1.0f);
        player->AddClip("idle", 2.0f);
        return player;
    }
};

TEST_F(AnimationTest, PlayingClipAdvancesWithTheScaledFrameStep) {
    Animation* player = MakePlayer();
    ASSERT_TRUE(player->Play("open"));
    StepFrames(3, 0.25f);
    AnimationState* open = player->GetState("open");
    EXPECT_FLOAT_EQ(0.75f, open->time);
    // Normalised time is time over length; both are 0.75 here because the clip lasts 1 s.
    EXPECT_FLOAT_EQ(0.75f, open->normalizedTime());
    EXPECT_TRUE(player->IsPlaying("open"));
    EXPECT_FALSE(player->IsPlaying("idle"));

    Time::timeScale = 0.0f;  // paused time stops the clip
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(0.75f, open->time);
    // Time has to run again before the next check, or a stopped clock would hide whether speed 0
    // is what holds the clip.
    Time::timeScale = 1.0f;

    open->speed = 0.0f;  // a frozen clip keeps playing in place
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(0.75f, open->time);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(AnimationTest, WrapModeDecidesWhatHappensAtTheEnd) {
    struct Case {
        WrapMode mode;
        bool playingAfter;
        float timeAfter;
    } cases[] = {
        {WrapMode::Default, false, 0.0f},  // a player's default is once: stop and rewind
        {WrapMode::Once, false, 0.0f},
        {WrapMode::Loop, true, 1.25f},
        {WrapMode::ClampForever, true, 1.0f},
    };
    for (const Case& c : cases) {
        // Runs before each row so that a mode is tried without the previous row's player around.
        Engine::Reset();
        Animation* player = MakePlayer();
        player->SetWrapMode(c.mode);
        player->Play("open");
        // Five steps make 1.25 s on a 1 s clip. Loop reports the time without folding it back to
        // 0.25, and ClampForever holds at 1.0 while still counting as playing.
        StepFrames(5, 0.25f);
        SCOPED_TRACE(EnumToString(c.mode));
        EXPECT_EQ(c.playingAfter, player->isPlaying());
        EXPECT_FLOAT_EQ(c.timeAfter, player->GetState("open")->time);
    }
}

TEST_F(AnimationTest, PlaySwitchesClipsAndStopRewindsEveryClip) {
    Animation* player = MakePlayer();
    player->Play("open");
    StepFrames(1, 0.5f);
    // The switch is immediate: "open" has stopped and rewound by the next line, with no frame
    // stepped in between. It counts as a play of "idle" like any other.
    player->CrossFade("idle");
    EXPECT_FALSE(player->IsPlaying("open"));
    EXPECT_FLOAT_EQ(0.0f, player->GetState("open")->time);
    EXPECT_TRUE(player->IsPlaying("idle"));
    EXPECT_EQ("idle", player->lastPlayed());
    EXPECT_EQ(1, player->PlayCount("open"));
    EXPECT_EQ(1, player->PlayCount("idle"));

    StepFrames(1, 0.5f);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(0.0f, player->GetState("idle")->time);

    LogCapture log;
    EXPECT_FALSE(player->Play("missing"));
    EXPECT_TRUE(log.Contains("missing"));
    // The two successful starts, Play and CrossFade; the failed Play of "missing" adds nothing.
    EXPECT_EQ(2, player->playCount());
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabledAndNormalisedTimeSets) {
    GameObject* go = GameObject::Create("anim");
    // The object stays inactive until the default clip is chosen, because activation is what
    // starts that clip.
    go->SetActive(false);
    auto* player = go->AddComponent<Animation>();
    player->AddClip("a", 2.0f);
    player->AddClip("b", 4.0f);
    player->clip.assign(1, 'b');
    go->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("b"));

    // Half of the 4 s clip is 2 s.
    player->GetState("b")->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(2.0f, player->GetState("b")->time);
    player->Sample();
    EXPECT_EQ(1, player->sampleCount());
    EXPECT_EQ(nullptr, player->GetState("none"));
}

TEST_F(AnimationTest, ClipsAreAddedReplacedRemovedStoppedAndRewoundByName) {
    Animation* player = MakePlayer();
    EXPECT_EQ("open", player->GetStateAt(0)->name());
    // Two clips exist, so 2 is the first index past the end; out-of-range indices give null.
    EXPECT_EQ(nullptr, player->GetStateAt(2));
    EXPECT_EQ(nullptr, player->GetStateAt(-1));
    EXPECT_TRUE(player->Play());  // no default clip: the first one
    EXPECT_TRUE(player->IsPlaying("open"));

    AnimationState* replaced = player->AddClip("open", 3.0f, WrapMode::Loop);
    EXPECT_EQ(replaced, player->GetState("open"));
    EXPECT_FLOAT_EQ(3.0f, replaced->length());
    EXPECT_EQ(WrapMode::Loop, replaced->wrapMode);
    EXPECT_EQ(1, player->PlayCount("open")) << "replacing a clip keeps its play count";

    player->Play("idle");
    // Brings "idle" to 1 s, short of its 2 s end, so the zero below can come only from Rewind.
    // Unlike Stop, Rewind leaves the clip playing.
    StepFrames(2, 0.5f);
    player->Rewind("idle");
    EXPECT_FLOAT_EQ(0.0f, player->GetState("idle")->time);
    EXPECT_TRUE(player->IsPlaying("idle"));
    // Moves the clip off zero again so that Rewind without a name has something to undo.
    StepFrames(1, 0.5f);
    player->Rewind();
    EXPECT_FLOAT_EQ(0.0f, player->GetState("idle")->time);
    player->Stop("open");  // not playing: nothing changes
    EXPECT_TRUE(player->IsPlaying("idle"));
    player->Stop("idle");
    EXPECT_FALSE(player->isPlaying());
    player->Stop("none");

    // Removing a clip moves the later ones down, so "idle" becomes index 0, and the removed clip's
    // play count goes with it. Replacing the clip above kept that count.
    player->RemoveClip("open");
    EXPECT_EQ(nullptr, player->GetState("open"));
    EXPECT_EQ("idle", player->GetStateAt(0)->name());
    EXPECT_EQ(0, player->PlayCount("open"));
    EXPECT_EQ(1, player->PlayCount("idle"));
    player->RemoveClip("none");
    EXPECT_EQ(1, player->GetClipCount());

    // a clip played backwards ends at its start
    AnimationState* idle = player->GetState("idle");
    player->Play("idle");
    // Starts at 0.5 s running backwards: the first step leaves 0.25 s, and the second reaches 0
    // and ends playback.
    idle->time = 0.5f;
    idle->speed = -1.0f;
    StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, idle->time);
    StepFrames(1, 0.25f);
    EXPECT_FALSE(player->isPlaying());
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutsideTheKeys) {
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(0.0f, AnimationCurve().Evaluate(1.0f));

    // The slope is (20 - 10) / (3 - 1) = 5, so time 1.5 gives 10 + 0.5 * 5 = 12.5. Times before 1
    // or after 3 take the nearest key's value.
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    const struct {
        float time;
        float value;
    } lineCases[] = {{0.0f, 10.0f}, {1.0f, 10.0f}, {1.5f, 12.5f}, {2.0f, 15.0f}, {2.9f, 19.5f}, {3.0f, 20.0f},
                     {9.0f, 20.0f}};
    for (const auto& c : lineCases) {
        EXPECT_NEAR(c.value, line.Evaluate(c.time), 1e-4f) << c.time;
    }
    EXPECT_FLOAT_EQ(4.0f, AnimationCurve::Linear(2.0f, 4.0f, 2.0f, 8.0f).Evaluate(1.0f));  // no span: flat
    EXPECT_FLOAT_EQ(0.7f, AnimationCurve::Constant(0.0f, 1.0f, 0.7f).Evaluate(0.5f));

    // flat tangents ease in and out; keys added out of order are kept in time order
    AnimationCurve ease;
    ease.AddKey({1.0f, 1.0f, 0.0f, 0.0f});
    ease.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    ease.AddKey({2.0f, 0.0f, 0.0f, 0.0f});
    ASSERT_EQ(3, ease.length());
    EXPECT_FLOAT_EQ(0.0f, ease.keys()[0].time);
    EXPECT_FLOAT_EQ(0.5f, ease.Evaluate(0.5f));
    // With t = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(0.15625f, ease.Evaluate(0.25f), 1e-6f);  // 3t^2 - 2t^3
    EXPECT_FLOAT_EQ(1.0f, ease.Evaluate(1.0f));
    // The falling segment mirrors the rising one: a quarter of the way in, it is at 1 - 0.15625.
    EXPECT_NEAR(0.84375f, ease.Evaluate(1.25f), 1e-6f);
    // tangents shape the segment: an outgoing slope of 4 over a unit span
    const AnimationCurve steep{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // With t = 0.25 this is 4 * (0.015625 - 0.125 + 0.25) = 0.5625. Both end values are 0, so the
    // whole result comes from the tangent.
    EXPECT_NEAR(0.5625f, steep.Evaluate(0.25f), 1e-6f);  // 4 * (t^3 - 2t^2 + t)
    // two keys at one time: the later one holds from there on
    const AnimationCurve step{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f},
                              {2.0f, 5.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(5.0f, step.Evaluate(1.5f));
}

}  // namespace
}  // namespace engine
