#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/MathUtils.h"
#include "level/track/LevelDesigner.h"

namespace game {

// One world's design parameters: length, velocity profile, beat length and difficulty profile,
// and the conversion between rows and seconds under that profile. Rows count from 0 at the
// level start; velocities are rows per second.
class LevelDesigner::WorldData {
public:
    explicit WorldData(std::string name);  // endless, a constant 8 rows per second
    WorldData(std::string name, std::optional<int32_t> goalLength, float startingVelocityPercent,
              float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength);
    WorldData(std::string name, std::optional<int32_t> goalLength, float startingVelocityPercent,
              float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength,
              int32_t difficultyMin, int32_t difficultyMax);
    WorldData(std::string name, std::optional<int32_t> goalLength, float startingVelocityPercent,
              float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength,
              int32_t difficultyMin, int32_t difficultyMax, float worldPercentForMaxDifficulty);

    void ConfigureWorldData(std::string name, std::optional<int32_t> goalLength,
                            float startingVelocityPercent, float maxVelocityPercent,
                            float worldPercentForMaxVelocity, float beatLength,
                            std::optional<int32_t> difficultyMin, std::optional<int32_t> difficultyMax,
                            std::optional<float> worldPercentForMaxDifficulty);
    void Reset();  // the latches back to their start state

    float GetVelocity(int32_t rowNum);  // sets the maximum latch past RowOfMaxVelocity
    int32_t GetDifficulty(int32_t rowNum);
    float TimeOf(int32_t rowNum);          // seconds from the level start to the row
    int32_t RowOf(int32_t secondsPlayed);  // the row reached; never sets a latch

    float VelocityMin() const { return velocity.Min; }
    float VelocityMax() const { return velocity.Max; }
    bool VelocityIsNotMaxed() const { return !VelocityIsMaxed; }
    bool VelocityIsDynamic() const { return !VelocityIsStatic; }
    int32_t DifficultyMin() const { return difficulty ? difficulty->Min : 0; }
    int32_t DifficultyMax() const { return difficulty ? difficulty->Max : 0; }
    bool DifficultyIsNotMaxed() const { return !DifficultyIsMaxed; }

    MathUtils::Range velocity{0.0f, 0.0f};
    std::optional<MathUtils::RangeInt> difficulty;
    std::string Name;
    int32_t Length = -1;
    float LengthAsFloat = -1.0f;
    bool IsEndless = true;
    bool IsNotEndless = false;
    bool HasRandomStart = true;
    float BeatLength = 6.0f;
    int32_t RowOfMaxVelocity = 0;
    bool FixedDifficulty = true;
    bool VariableDifficulty = false;
    bool RandomDifficulty = false;
    int32_t RowOfMaxDifficulty = 0;
    float RowOfMaxDifficultyAsFloat = 0.0f;
    bool VelocityIsMaxed = false;
    bool VelocityIsStatic = true;
    bool DifficultyIsMaxed = true;

private:
    float VelocityAt(int32_t rowNum, bool latch);
    float TimeAt(int32_t rowNum, bool latch);
};

}  // namespace game
