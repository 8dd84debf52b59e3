/*
 * Turns single values of the engine generator into floats, integers, signs, vectors and yes-or-no
 * rolls. The drawing functions all end in Draw, which seeds the generator on first use unless
 * SeedRandom came first. The seed flag and the alternation counter are unsynchronized statics
 * shared by all callers, so an added, removed or reordered draw changes the results that follow
 * it.
 */
#include "foundation/Randomizer.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Random.h"
#include "foundation/MathUtils.h"
#include "foundation/GameManagerConstants.h"

namespace game {

std::optional<int32_t> Randomizer::randomSeed = GameManagerConstants::RandomSeed;
int32_t Randomizer::count = 0;
bool Randomizer::haveSeededRandomizer = false;

float Randomizer::Draw() {
    // Seeding happens once, so changing randomSeed after the first draw or after SeedRandom has no
    // effect. Without a configured seed, the low 32 bits of the clock ticks are used.
    if (!haveSeededRandomizer) {
        if (randomSeed.has_value()) {
            engine::Random::InitState(*randomSeed);
        } else {
            uint64_t ticks = static_cast<uint64_t>(engine::Clock::Now().Ticks());
            engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks)));
        }
        haveSeededRandomizer = true;
    }
    return engine::Random::value();
}

void Randomizer::SeedRandom(int32_t seed) {
    engine::Random::InitState(seed);
    // Without this flag the next Draw would seed again and discard the caller's seed.
    haveSeededRandomizer = true;
}

float Randomizer::GetRandom() {
    return Draw();
}

float Randomizer::GetRandom(float maximum) {
    return Draw() * maximum;
}

float Randomizer::GetRandom(float minimum, float maximum) {
    float r = Draw();
    // Blends the bounds: 2 and 10 with r = 0.25 give 2.5 + 1.5 = 4.
    return r * maximum + (1.0f - r) * minimum;
}

float Randomizer::GetRandomSigned() {
    return GetRandom() * 2.0f - 1.0f;
}

float Randomizer::GetRandomSigned(float maximum) {
    return GetRandom(maximum) * 2.0f - maximum;
}

// The sign applies to the finished magnitude, so bounds 2 and 5 give results in -5..-2 or 2..5 and
// none between -2 and 2.
float Randomizer::GetRandomSigned(float minimum, float maximum) {
    float magnitude = GetRandom(minimum, maximum);
    return magnitude * GetRandomSign();
}

float Randomizer::GetRandomSign() {
    return FlipACoin() ? 1.0f : -1.0f;
}

float Randomizer::GetRandomIntSign() {
    return GetRandomSign();
}

// Climbs with weight up to foldpoint - margin at the fold point, then falls back to 0 at 1.
float Randomizer::GetMinimumAppetite(float foldpoint, float margin, float weight) {
    // With a fold point of 0.6 and a margin of 0.2, weight 0.1 gives 0 and weight 0.5 gives 0.3,
    // so GetRandomAppetite then draws between 0.3 and 0.5.
    if (weight < foldpoint) {
        return weight < margin ? 0.0f : weight - margin;
    }
    return (foldpoint - margin) * MathUtils::ToPercent(weight, foldpoint, 1.0f, true);
}

float Randomizer::GetRandomAppetite(float foldpoint, float margin, float weight) {
    return GetRandom(GetMinimumAppetite(foldpoint, margin, weight), weight);
}

float Randomizer::GetRandomSignedAppetite(float foldpoint, float margin, float weight) {
    float value = GetRandomAppetite(foldpoint, margin, weight);
    return value * GetRandomSign();
}

float Randomizer::GetTrustReward(float weight, float targetWeight) {
    return GetTrustReward(weight, targetWeight, 0.2f);
}

float Randomizer::GetTrustReward(float weight, float targetWeight, float forgiveness) {
    // Rises in proportion up to the target: weight 0.3 against 0.6 gives 0.5. Above it, a
    // forgiveness of 0.2 sets the band 0.6 to 0.8, over which the reward runs from 1 to 0.
    if (weight <= targetWeight) {
        return weight / targetWeight;
    }
    return MathUtils::ThroughPercent(weight, targetWeight, targetWeight + forgiveness, 1.0f, 0.0f);
}

float Randomizer::GetRandomWeight(float deviation, float center) {
    return GetRandom(center - deviation, center + deviation);
}

int32_t Randomizer::GetRandomInt(int32_t max) {
    return GetRandomInt(0, max);
}

int32_t Randomizer::GetRandomInt(int32_t min, int32_t max) {
    float r = Draw();
    // The spacer gives the top value a share of its own. For 0 to 3, r = 0.9 yields 3.06 before
    // conversion; without the spacer it would be 2.7, and 3 would need r = 1.
    return engine::FloatToInt((static_cast<float>(max) + randIntSpacer) * r +
                              static_cast<float>(min) * (1.0f - r));
}

int32_t Randomizer::GetRandomInt(float max) {
    // The 0.0f selects the float overload; an integer 0 beside a float would make the call
    // ambiguous.
    return GetRandomInt(0.0f, max);
}

int32_t Randomizer::GetRandomInt(float min, float max) {
    float r = Draw();
    return engine::FloatToInt(r * max + (1.0f - r) * min);
}

int32_t Randomizer::GetRandomOne() {
    count = engine::WrapAdd(count, 1);
    // Odd counts give -1 and even ones 1. The alternation survives the wrap, since 2147483647 is
    // odd and the -2147483648 after it is even.
    return (count & 1) == 1 ? -1 : 1;
}

int32_t Randomizer::GetRandomIndex(int32_t arrayLength) {
    return GetRandomIndex(arrayLength, 0);
}

int32_t Randomizer::GetRandomIndex(int32_t arrayLength, int32_t minIndex) {
    // The inclusive upper bound is the last index, so length 5 draws from 0 to 4. Note that the
    // length comes first in this signature and the minimum second.
    return GetRandomInt(minIndex, engine::WrapSub(arrayLength, 1));
}

engine::Vector3 Randomizer::GetRandomVector3(float maxX, float maxY, float maxZ) {
    return GetRandomVector3(maxX, maxY, maxZ, false);
}

engine::Vector3 Randomizer::GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives) {
    if (includeNegatives) {
        return GetRandomVector3(-maxX, maxX, -maxY, maxY, -maxZ, maxZ);
    }
    return GetRandomVector3(0.0f, maxX, 0.0f, maxY, 0.0f, maxZ);
}

engine::Vector3 Randomizer::GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                                             float maxZ) {
    // Separate statements fix the draw order; as constructor arguments the three calls could be
    // evaluated in a different order and swap values between axes.
    float x = GetRandom(minX, maxX);
    float y = GetRandom(minY, maxY);
    float z = GetRandom(minZ, maxZ);
    return engine::Vector3(x, y, z);
}

engine::Vector3 Randomizer::GetRandomVector3(engine::Vector3 min, engine::Vector3 max) {
    return GetRandomVector3(min.x, max.x, min.y, max.y, min.z, max.z);
}

bool Randomizer::RollAgainst(float probabilityValue) {
    // A draw equal to the probability counts as a success.
    return Draw() <= probabilityValue;
}

bool Randomizer::FlipACoin() {
    return Draw() <= 0.5f;
}

}  // namespace game
