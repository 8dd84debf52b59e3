#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Math3D.h"
#include "foundation/EnumUtils.h"
#include "foundation/RandomNext.h"
#include "foundation/GameLog.h"

namespace game {

// Every random draw of the game, over the engine's one generator. The number of draws each
// operation takes is part of its contract: all users share one sequence.
class Randomizer {
public:
    using RandomNext = randomizer::RandomNext;
    using RandomIndex = randomizer::RandomIndex;
    using RandomNextConfirmed = randomizer::RandomNextConfirmed;
    using RandomIndexConfirmed = randomizer::RandomIndexConfirmed;
    using RandomRoller = randomizer::RandomRoller;

    static constexpr float randIntSpacer = 0.4f;  // added to the upper bound of the int draw

    static void SeedRandom(int32_t seed);  // no draw

    static float GetRandom();                                    // 1 draw: r
    static float GetRandom(float maximum);                       // 1 draw
    static float GetRandom(float minimum, float maximum);        // 1 draw: r*max + (1-r)*min
    static float GetRandomSigned();                              // 1 draw: -1..1
    static float GetRandomSigned(float maximum);                 // 1 draw
    static float GetRandomSigned(float minimum, float maximum);  // 2 draws: magnitude, then sign
    static float GetRandomSign();                                // 1 draw: +1 or -1
    static float GetRandomIntSign();                             // 1 draw, also a float
    static float GetMinimumAppetite(float foldpoint, float margin, float weight);       // no draw
    static float GetRandomAppetite(float foldpoint, float margin, float weight);        // 1 draw
    static float GetRandomSignedAppetite(float foldpoint, float margin, float weight);  // 2 draws
    static float GetTrustReward(float weight, float targetWeight);                      // no draw
    static float GetTrustReward(float weight, float targetWeight, float forgiveness);   // no draw
    static float GetRandomWeight(float deviation, float center = 1.0f);                 // 1 draw
    static int32_t GetRandomInt(int32_t max);                                           // 1 draw
    static int32_t GetRandomInt(int32_t min, int32_t max);                 // 1 draw, max weighted 0.4
    static int32_t GetRandomInt(float max);                                // 1 draw, no spacer
    static int32_t GetRandomInt(float min, float max);                     // 1 draw, no spacer
    static int32_t GetRandomOne();                                         // no draw: -1, +1, -1, ...
    static int32_t GetRandomIndex(int32_t arrayLength);                    // 1 draw
    static int32_t GetRandomIndex(int32_t arrayLength, int32_t minIndex);  // 1 draw
    template <class T>
    static const T& GetRandomEntry(const std::vector<T>& array);  // 1 draw; needs an entry
    template <class T>
    static const T& GetRandomEntry(const std::vector<T>& array, int32_t minIndex);
    template <class T>
    static T RandomEntry(const std::vector<T>* array);  // default without a draw when none or empty
    template <class T>
    static T RandomEntry(const std::vector<T>* array, int32_t maxIndex);
    template <class T>
    static T GetRandomEnum(int32_t minEnumValue, int32_t maxEnumValue);  // 1 draw
    template <class T>
    static int32_t GetRandomEnumAsInt(int32_t minEnumValue, int32_t maxEnumValue);  // 1 draw
    static engine::Vector3 GetRandomVector3(float maxX, float maxY, float maxZ);    // 3 draws
    static engine::Vector3 GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives);
    static engine::Vector3 GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                                            float maxZ);  // drawn x, then y, then z
    static engine::Vector3 GetRandomVector3(engine::Vector3 min, engine::Vector3 max);
    static bool RollAgainst(float probabilityValue);  // 1 draw: r <= probability
    static bool FlipACoin();                          // 1 draw: r <= 0.5

    static std::optional<int32_t> randomSeed;  // the fallback seed of the first draw
    static int32_t count;                      // the counter of GetRandomOne
    static bool haveSeededRandomizer;

private:
    static float Draw();  // seeds on first use, then one value of the engine generator
};

namespace randomizer {
// Reads an entry as the original array access did: outside the array is an IndexOutOfRange.
template <class T>
const T& EntryAt(const std::vector<T>& array, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= array.size()) {
        throw engine::IndexOutOfRangeException();
    }
    return array[static_cast<size_t>(index)];
}
}  // namespace randomizer

template <class T>
const T& Randomizer::GetRandomEntry(const std::vector<T>& array) {
    return randomizer::EntryAt(array, GetRandomIndex(static_cast<int32_t>(array.size())));
}

template <class T>
const T& Randomizer::GetRandomEntry(const std::vector<T>& array, int32_t minIndex) {
    return randomizer::EntryAt(array, GetRandomIndex(static_cast<int32_t>(array.size()), minIndex));
}

template <class T>
T Randomizer::RandomEntry(const std::vector<T>* array) {
    if (array == nullptr || array->empty()) {
        return T{};
    }
    return randomizer::EntryAt(*array, GetRandomInt(static_cast<int32_t>(array->size()) - 1));
}

template <class T>
T Randomizer::RandomEntry(const std::vector<T>* array, int32_t maxIndex) {
    if (array == nullptr || array->empty()) {
        return T{};
    }
    int32_t length = static_cast<int32_t>(array->size());
    int32_t index = maxIndex < length ? GetRandomInt(maxIndex) : GetRandomInt(length - 1);
    return randomizer::EntryAt(*array, index);
}

template <class T>
T Randomizer::GetRandomEnum(int32_t minEnumValue, int32_t maxEnumValue) {
    int32_t drawn = GetRandomInt(minEnumValue, maxEnumValue);
    T result{};
    if (EnumUtils::CannotParseToEnum<T>(drawn, result)) {
        T fallback{};
        GameLog::Log(
            engine::Format("MTUT: ERROR: Unable to convert random integer {0} to a {1} enum - returning "
                           "default {1} of {2} instead",
                           drawn, EnumUtils::TypeName<T>(), fallback));
        return fallback;
    }
    return result;
}

template <class T>
int32_t Randomizer::GetRandomEnumAsInt(int32_t minEnumValue, int32_t maxEnumValue) {
    return GetRandomInt(minEnumValue, maxEnumValue);
}

}  // namespace game
