/*
 * Turns a world's optional settings into flags and ranges, then answers what velocity, difficulty
 * and time belong to a row, and which row belongs to a time. The constructors all pass through
 * ConfigureWorldData, so the flags are derived in one place. Two latches, VelocityIsMaxed and
 * DifficultyIsMaxed, record that a maximum has been reached and shorten later queries. They suit
 * rows that rise during a run, so Reset is needed before starting again from a low row.
 */
#include "level/track/WorldData.h"

#include <utility>

#include "foundation/FloatCompare.h"
#include "level/GameManagerState.h"

namespace game {

// Equal start and maximum percentages make the velocity static, and the absent difficulty range
// makes the difficulty fixed.
LevelDesigner::WorldData::WorldData(std::string name) {
    ConfigureWorldData(std::move(name), std::nullopt, 1.0f, 1.0f, 1.0f, 6.0f, std::nullopt, std::nullopt,
                       std::nullopt);
}

LevelDesigner::WorldData::WorldData(std::string name, std::optional<int32_t> goalLength,
                                    float startingVelocityPercent, float maxVelocityPercent,
                                    float worldPercentForMaxVelocity, float beatLength) {
    ConfigureWorldData(std::move(name), goalLength, startingVelocityPercent, maxVelocityPercent,
                       worldPercentForMaxVelocity, beatLength, std::nullopt, std::nullopt, std::nullopt);
}

// A range without a row for its maximum selects random difficulty; the overload with
// worldPercentForMaxDifficulty selects a rising one.
LevelDesigner::WorldData::WorldData(std::string name, std::optional<int32_t> goalLength,
                                    float startingVelocityPercent, float maxVelocityPercent,
                                    float worldPercentForMaxVelocity, float beatLength, int32_t difficultyMin,
                                    int32_t difficultyMax) {
    ConfigureWorldData(std::move(name), goalLength, startingVelocityPercent, maxVelocityPercent,
                       worldPercentForMaxVelocity, beatLength, difficultyMin, difficultyMax, std::nullopt);
}

LevelDesigner::WorldData::WorldData(std::string name, std::optional<int32_t> goalLength,
                                    float startingVelocityPercent, float maxVelocityPercent,
                                    float worldPercentForMaxVelocity, float beatLength, int32_t difficultyMin,
                                    int32_t difficultyMax, float worldPercentForMaxDifficulty) {
    ConfigureWorldData(std::move(name), goalLength, startingVelocityPercent, maxVelocityPercent,
                       worldPercentForMaxVelocity, beatLength, difficultyMin, difficultyMax,
                       worldPercentForMaxDifficulty);
}

void LevelDesigner::WorldData::ConfigureWorldData(std::string name, std::optional<int32_t> goalLength,
                                                  float startingVelocityPercent, float maxVelocityPercent,
                                                  float worldPercentForMaxVelocity, float beatLength,
                                                  std::optional<int32_t> difficultyMin,
                                                  std::optional<int32_t> difficultyMax,
                                                  std::optional<float> worldPercentForMaxDifficulty) {
    Name = std::move(name);
    if (goalLength.has_value()) {
        IsNotEndless = true;
        IsEndless = false;
        HasRandomStart = false;
        Length = *goalLength;
    } else {
        IsNotEndless = false;
        IsEndless = true;
        HasRandomStart = true;
        // A marker for having no goal, not a usable length.
        Length = -1;
    }
    LengthAsFloat = static_cast<float>(Length);
    BeatLength = beatLength;
    VelocityIsStatic = mathutils::Approximately(startingVelocityPercent, maxVelocityPercent);
    velocity = MathUtils::Range(GlobalVelocityRange.FromPercent(startingVelocityPercent),
                                GlobalVelocityRange.FromPercent(maxVelocityPercent));
    const float rowOfMax = LengthAsFloat * worldPercentForMaxVelocity;  // single precision on purpose
    // Rounded down to a whole row: a length of 50 and a percentage of 0.75 give 37.5 and so row
    // 37.
    RowOfMaxVelocity = MathUtils::Floored(rowOfMax);
    // Both bounds are needed; one alone is ignored and the difficulty is fixed.
    if (difficultyMin.has_value() && difficultyMax.has_value()) {
        difficulty = MathUtils::RangeInt(*difficultyMin, *difficultyMax);
        if (worldPercentForMaxDifficulty.has_value()) {
            // The unrounded value is kept as the divisor in GetDifficulty, while the floored one
            // decides when the maximum begins.
            RowOfMaxDifficultyAsFloat = LengthAsFloat * *worldPercentForMaxDifficulty;
            RowOfMaxDifficulty = MathUtils::Floored(RowOfMaxDifficultyAsFloat);
            VariableDifficulty = true;
            RandomDifficulty = false;
        } else {
            VariableDifficulty = false;
            RandomDifficulty = true;
        }
        FixedDifficulty = false;
        DifficultyIsMaxed = false;
    } else {
        FixedDifficulty = true;
        VariableDifficulty = false;
        RandomDifficulty = false;
        DifficultyIsMaxed = true;
        // Drops the range of an earlier configuration, after which DifficultyMin and DifficultyMax
        // return 0.
        difficulty.reset();
    }
    VelocityIsMaxed = false;
}

void LevelDesigner::WorldData::Reset() {
    // A fixed difficulty counts as maxed from the start, the other two modes do not.
    DifficultyIsMaxed = FixedDifficulty;
    VelocityIsMaxed = false;
}

float LevelDesigner::WorldData::GetVelocity(int32_t rowNum) {
    return VelocityAt(rowNum, true);
}

// The velocity grows linearly with the row up to RowOfMaxVelocity; with `latch` a row past it
// marks the velocity as maxed until the next Reset.
float LevelDesigner::WorldData::VelocityAt(int32_t rowNum, bool latch) {
    // Once latched, the row no longer matters: even an early row gets the maximum until Reset.
    if (VelocityIsMaxed || VelocityIsStatic) {
        return VelocityMax();
    }
    bool wasBelow0 = false;
    bool wasAbove1 = false;
    const float p = MathUtils::ToPercentInt01(rowNum, 0, RowOfMaxVelocity, wasBelow0, wasAbove1);
    if (wasAbove1 && latch) {
        VelocityIsMaxed = true;
    }
    // With a range of 4 to 8 and p at 0.5 the velocity is 6.
    return VelocityMin() + (VelocityMax() - VelocityMin()) * p;
}

int32_t LevelDesigner::WorldData::GetDifficulty(int32_t rowNum) {
    if (FixedDifficulty) {
        return GameManagerState::WorldIndex();
    }
    if (RandomDifficulty) {
        // Drawn anew at each call, so asking twice for the same row can give two answers.
        return difficulty->Random();
    }
    // Rounding down keeps the maximum for RowOfMaxDifficulty itself: with a range of 2 to 6 and
    // the maximum at row 40, row 10 gives 3 and row 39 gives 5.
    if (!DifficultyIsMaxed && rowNum < RowOfMaxDifficulty) {
        const float share = static_cast<float>(rowNum) / RowOfMaxDifficultyAsFloat;
        return MathUtils::Floored(static_cast<float>(DifficultyMin()) +
                                  static_cast<float>(DifficultyMax() - DifficultyMin()) * share);
    }
    // From here on every row returns the maximum, including earlier ones, until Reset.
    if (!DifficultyIsMaxed) {
        DifficultyIsMaxed = true;
    }
    return DifficultyMax();
}

float LevelDesigner::WorldData::TimeOf(int32_t rowNum) {
    return TimeAt(rowNum, true);
}

// Under constant acceleration from the starting velocity, the time to cover rowNum rows is
// 2 * rowNum / (v + VelocityMin); row 0 and below take no time (the general form is 0/0 there).
float LevelDesigner::WorldData::TimeAt(int32_t rowNum, bool latch) {
    if (VelocityIsStatic) {
        return static_cast<float>(rowNum) / VelocityMax();
    }
    // With a starting velocity of 4 and v at 6, row 50 takes 100 / 10 = 10 seconds.
    const float v = VelocityAt(rowNum, latch);
    if (rowNum <= 0) {
        return 0.0f;
    }
    return 2.0f * static_cast<float>(rowNum) / (v + VelocityMin());
}

int32_t LevelDesigner::WorldData::RowOf(int32_t secondsPlayed) {
    const float seconds = static_cast<float>(secondsPlayed);
    float d = 0.0f;
    if (VelocityIsStatic) {
        d = seconds * VelocityMax();
    } else {
        // The acceleration is averaged over the whole level, and the distance follows as v0 * t +
        // a * t * t / 2. From 4 to 8 over 60 rows, the goal takes 10 seconds and the acceleration
        // is 0.4, so 5 seconds cover 25 rows. Passing false keeps this query from latching the
        // velocity. In an endless world TimeAt returns 0 for the length of -1, and the test avoids
        // dividing by it.
        const float toGoal = TimeAt(Length, false);
        const float acceleration = toGoal != 0.0f ? (VelocityMax() - VelocityMin()) / toGoal : 0.0f;
        d = seconds * VelocityMin() + acceleration * 0.5f * (seconds * seconds);
    }
    // The result is three rows ahead of the distance covered, so 25 rows give 28; WrapAdd wraps on
    // overflow.
    return engine::WrapAdd(MathUtils::Floored(d), 3);
}

}  // namespace game
