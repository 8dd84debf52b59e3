#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "persistence/EncodeConfig.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Renderer;
}

namespace game {

// What the ball behaviours and display models share: clip playing, sounds, moving parts out of
// view, the shield glow and the chance gift of a run.
namespace variant {

void PlayOnce(engine::Animation* animation, std::string_view clip);  // wrap mode once, then play
void PlayLoop(engine::Animation* animation, std::string_view clip);  // wrap mode loop, then play
bool SoundsAllowed();   // the sound switch on and the game manager's mute off
bool SoundSwitchOn();   // the sound switch alone
void Play(engine::AudioSource* source);
void Play(engine::ParticleSystem* particles);
void Stop(engine::ParticleSystem* particles);
void ShowPart(engine::GameObject* part);  // moved back into view
void HidePart(engine::GameObject* part);  // moved 100000 units towards -x
engine::GameObject* ObjectOf(engine::Component* component);
engine::GameObject* DirectChild(engine::GameObject* parent, std::string_view name);  // none when absent
engine::GameObject* AtPath(engine::GameObject* root, std::string_view path);        // "a/b" below root
void SetBlockFloat(engine::Renderer* renderer, std::string_view property, float value);  // leaves the material alone
void SetUniformScale(engine::GameObject* part, float s);
int32_t ParsePercent(std::string_view text);  // 0 when not a decimal integer

// The same on handles held across frames.
template <class T>
void PlayOnce(const engine::Ref<T>& a, std::string_view clip) {
    PlayOnce(a.Get(), clip);
}
template <class T>
void PlayLoop(const engine::Ref<T>& a, std::string_view clip) {
    PlayLoop(a.Get(), clip);
}
template <class T>
void Play(const engine::Ref<T>& c) {
    Play(c.Get());
}
template <class T>
void Stop(const engine::Ref<T>& c) {
    Stop(c.Get());
}
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& c) {
    return ObjectOf(static_cast<engine::Component*>(c.Get()));
}

// A generator of its own, seeded from the clock, for the chance draws of a behaviour. Tests queue
// the next draws.
class BallRandom {
public:
    BallRandom();
    int32_t Next(int32_t minInclusive, int32_t maxExclusive);

    static void ForceNext(std::initializer_list<int32_t> values);
    static void ClearForced();

private:
    std::mt19937 generator_;
    static inline std::deque<int32_t> s_forced;
};

// The chance gift of a run: certain while the trial count text is "0"; otherwise the stored
// outcome ("2" granted, "1" not) or, while nothing is pending ("0"), a draw of 0..100 granted when
// not above the percentage ((p + 1) / 101 for p in 0..100), stored as "2" or "1". Any other stored
// value grants nothing and stores nothing.
bool DecideChanceGift(std::string_view trialCountText, EncodeConfig::Key pendingKey, int32_t percent,
                      BallRandom& random);

}  // namespace variant
}  // namespace game
