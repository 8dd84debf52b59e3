/*
 * Gives the ball variants null-tolerant wrappers around clips, sounds, particles and scene
 * objects, plus the random draw behind a run's gift. Lookups return null when nothing matches and
 * the wrappers skip null, so calls can be chained without checks. DecideChanceGift ties the draw
 * to stored settings: once it has drawn through BallRandom, it answers from the stored outcome
 * until a caller resets that to 0.
 */
#include "ball/variants/VariantSupport.h"

#include "ball/BallExternals.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "foundation/TransformUtils.h"
#include "persistence/UserSettings.h"
#include "render/FrameAnim.h"
#include "render/RendererUtilities.h"

namespace game::variant {

void PlayOnce(engine::Animation* animation, std::string_view clip) {
    if (animation != nullptr) {
        animation->SetWrapMode(engine::WrapMode::Once);
        animation->Play(clip);
    }
}

void PlayLoop(engine::Animation* animation, std::string_view clip) {
    if (animation != nullptr) {
        animation->SetWrapMode(engine::WrapMode::Loop);
        animation->Play(clip);
    }
}

bool SoundSwitchOn() {
    return UserSettings::IsSoundOn();
}

bool SoundsAllowed() {
    return UserSettings::IsSoundOn() && !BallExternals::SoundsDisabled();
}

void Play(engine::AudioSource* source) {
    if (source != nullptr) {
        source->Play();
    }
}

void Play(engine::ParticleSystem* particles) {
    if (particles != nullptr) {
        particles->Play();
    }
}

void Stop(engine::ParticleSystem* particles) {
    if (particles != nullptr) {
        particles->Stop();
    }
}

void ShowPart(engine::GameObject* part) {
    if (part != nullptr) {
        FrameAnim::SetTransformHidden(part->transform(), false);
    }
}

void HidePart(engine::GameObject* part) {
    if (part != nullptr) {
        FrameAnim::SetTransformHidden(part->transform(), true);
    }
}

engine::GameObject* ObjectOf(engine::Component* component) {
    return component == nullptr ? nullptr : component->gameObject();
}

engine::GameObject* DirectChild(engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < parent->transform()->childCount(); ++i) {
        engine::GameObject* child = parent->transform()->GetChild(i)->gameObject();
        // The first match in child order wins; grandchildren are not searched.
        if (child->name == name) {
            return child;
        }
    }
    return nullptr;
}

engine::GameObject* AtPath(engine::GameObject* root, std::string_view path) {
    if (root == nullptr) {
        return nullptr;
    }
    engine::Transform* found = TransformUtils::FindPath(root, path);
    return found == nullptr ? nullptr : found->gameObject();
}

void SetBlockFloat(engine::Renderer* renderer, std::string_view property, float value) {
    if (renderer != nullptr) {
        MaterialBlockUtils::SetFloat(*renderer, property, value);
    }
}

void SetUniformScale(engine::GameObject* part, float s) {
    if (part != nullptr) {
        part->transform()->SetLocalScale({s, s, s});
    }
}

// The number is not limited to 0..100: at 100 or more, every draw from 0..100 in DecideChanceGift
// grants.
int32_t ParsePercent(std::string_view text) {
    int32_t value = 0;
    return engine::TryParseInt(text, value) ? value : 0;
}

// The cast keeps the low 32 bits of the tick count, so generators built on the same tick draw the
// same sequence.
BallRandom::BallRandom() : generator_(static_cast<uint32_t>(engine::Clock::UtcNow().Ticks())) {}

int32_t BallRandom::Next(int32_t minInclusive, int32_t maxExclusive) {
    // Queued values come first and are returned as they are, without a check against the range.
    // The queue is static, so whichever generator draws next takes them.
    if (!s_forced.empty()) {
        const int32_t value = s_forced.front();
        s_forced.pop_front();
        return value;
    }
    // An empty range gives its lower bound; the distribution below requires a minimum not above
    // the maximum.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // uniform_int_distribution includes both ends, hence the - 1: Next(0, 101) yields 0..100.
    std::uniform_int_distribution<int32_t> draw(minInclusive, maxExclusive - 1);
    return draw(generator_);
}

void BallRandom::ForceNext(std::initializer_list<int32_t> values) {
    s_forced.insert(s_forced.end(), values.begin(), values.end());
}

void BallRandom::ClearForced() {
    s_forced.clear();
}

bool DecideChanceGift(std::string_view trialCountText, EncodeConfig::Key pendingKey, int32_t percent,
                      BallRandom& random) {
    // Returns before the stored outcome is read, so that outcome stays as it was.
    if (trialCountText == "0") {
        return true;
    }
    int32_t pending = 0;
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(pendingKey, "0"), pending)) {
        return false;
    }
    switch (pending) {
        case 2:
            return true;
        case 1:
            return false;
        case 0: {
            // Draws 0..100 inclusive: a percentage p grants with (p + 1) / 101, as the rule is given.
            const int32_t draw = random.Next(0, 101);
            // With percent 30, a draw of 30 grants and 31 does not; with percent 0, a draw of 0
            // still grants.
            const bool granted = draw <= percent;
            EncodeConfig::SetConfigUnecode(pendingKey, granted ? "2" : "1");
            return granted;
        }
        default:
            return false;
    }
}

}  // namespace game::variant
