/*
 * Checks when an audio source counts as playing and where it stands in its clip as frames are
 * stepped. Playback time advances by the frame step times the pitch, and a clip that does not loop
 * ends once its length is covered. Counters for plays, stops and one-shots record the calls, so a
 * play can be seen even when it produces no running sound.
 */
#include "engine/scene/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/EngineTest.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // Configures the source while its object is inactive, because activation is the moment
    // playOnAwake takes effect. With true, the returned source has therefore already played once.
    AudioSource* MakeSource(bool playOnAwake = false) {
        GameObject* go = GameObject::Create("sound");
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->playOnAwake = playOnAwake;
        source->clip = clip_;
        go->SetActive(true);
        return source;
    }
    // Lasts 1 s, which the step counts and time limits below rely on.
    std::shared_ptr<AudioClip> clip_ = std::make_shared<AudioClip>("beep", 1.0f);
};

TEST_F(AudioSourceTest, PlayedClipLastsItsLengthScaledByPitchUnlessLooping) {
    AudioSource* source = MakeSource();
    source->volume = 0.5f;
    source->pitch = 2.0f;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(1, source->playCount());
    EXPECT_FLOAT_EQ(0.5f, source->lastPlayVolume());
    // Two steps cover 2 * 0.2 * 2 = 0.8 s of the clip, just short of its end.
    StepFrames(2, 0.2f);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1, 0.2f);  // 0.6 s at double pitch covers the 1 s clip
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Covers 4 s of a 1 s clip, so only looping can keep it playing.
    StepFrames(10, 0.2f);
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The explicit Stop is the one counted; neither the first play running out nor Pause adds to
    // it.
    EXPECT_EQ(1, source->stopCount());
}

TEST_F(AudioSourceTest, OneShotsAndClipLessPlaysAreCounted) {
    AudioSource* source = MakeSource();
    auto other = std::make_shared<AudioClip>("boom", 0.5f);
    source->PlayOneShot(other, 0.3f);
    source->PlayOneShot(other);
    EXPECT_EQ(2, source->oneShotCount());
    EXPECT_EQ(other, source->lastOneShotClip());
    EXPECT_FLOAT_EQ(1.0f, source->lastOneShotVolumeScale());
    EXPECT_FALSE(source->isPlaying());  // a one-shot leaves the source's own clip alone

    source->clip = nullptr;
    // A play without a clip is still counted, though nothing starts.
    source->Play();
    EXPECT_EQ(1, source->playCount());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADelayedPlayStartsAfterItsDelayAndTheTimeStaysInTheClip) {
    AudioSource* source = MakeSource();
    source->PlayDelayed(0.3f);
    // The play is counted at the call, not when the delay runs out.
    EXPECT_EQ(1, source->playCount());
    StepFrames(1, 0.2f);
    EXPECT_FLOAT_EQ(0.0f, source->time());  // still waiting
    StepFrames(1, 0.2f);
    // Two steps make 0.4 s, and 0.4 - 0.3 leaves 0.1 s of playback.
    EXPECT_NEAR(0.1f, source->time(), 1e-5f);  // the part of the step past the delay counts
    source->SetTime(0.75f);
    EXPECT_FLOAT_EQ(0.75f, source->time());
    // Positions are clamped to the clip, here 0 to 1 s, and with no clip the time reads 0.
    source->SetTime(5.0f);
    EXPECT_FLOAT_EQ(1.0f, source->time());
    source->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(0.0f, source->time());
    source->Pause();
    StepFrames(2, 0.2f);
    EXPECT_FLOAT_EQ(0.0f, source->time()) << "a paused source stays where it is";
    source->clip = nullptr;
    source->SetTime(3.0f);
    EXPECT_FLOAT_EQ(0.0f, source->time());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryActivation) {
    AudioSource* source = MakeSource(true);
    // This play comes from the activation inside MakeSource.
    EXPECT_EQ(1, source->playCount());
    source->gameObject()->SetActive(false);
    // Deactivating the object ends the playback, and the next activation starts and counts a new
    // one.
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    EXPECT_EQ(2, source->playCount());
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace engine
