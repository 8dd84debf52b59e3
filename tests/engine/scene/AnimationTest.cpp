#include "engine/scene/Animation.h"

#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

class AnimationTest : public EngineTest {
protected:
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
    EXPECT_FLOAT_EQ(0.75f, open->normalizedTime());
    EXPECT_TRUE(player->IsPlaying("open"));
    EXPECT_FALSE(player->IsPlaying("idle"));

    Time::timeScale = 0.0f;  // paused time stops the clip
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(0.75f, open->time);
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
        Engine::Reset();
        Animation* player = MakePlayer();
        player->SetWrapMode(c.mode);
        player->Play("open");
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
    EXPECT_EQ(2, player->playCount());
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabledAndNormalisedTimeSets) {
    GameObject* go = GameObject::Create("anim");
    go->SetActive(false);
    auto* player = go->AddComponent<Animation>();
    player->AddClip("a", 2.0f);
    player->AddClip("b", 4.0f);
    player->clip.assign(1, 'b');
    go->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("b"));

    player->GetState("b")->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(2.0f, player->GetState("b")->time);
    player->Sample();
    EXPECT_EQ(1, player->sampleCount());
    EXPECT_EQ(nullptr, player->GetState("none"));
}

}  // namespace
}  // namespace engine
