#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "collections/WeightedList.h"
#include "level/track/LevelDesigner.h"

namespace game {

// A stretch of a level's time, up to the second `Time`, that picks segment types: always the
// same one, or at random by weight, avoiding its most recent picks.
class LevelDesigner::Period {
public:
    Period(int32_t periodTime, const std::vector<SegmentType>& periodChoices);

    void ClearPrevious();
    SegmentType ChooseSegmentType();

    std::unique_ptr<ArrayUtils::WeightedListRandom<SegmentType>> choices;  // several choices
    std::optional<SegmentType> singleChoice;                               // exactly one choice
    int32_t Time = 0;
};

// A world's sequence of periods over the level's time; the last period never ends.
class LevelDesigner::WorldRhythm {
public:
    explicit WorldRhythm(std::vector<Period> rhythmPeriods);  // at least one period

    void Reset();
    SegmentType ChooseSegmentType(float secondsIntoLevel, bool& nextPeriod);

    std::vector<Period> periods;
    int32_t currentPeriod = 0;
    int32_t lastPeriod = 0;
    bool inLastPeriod = true;
};

}  // namespace game
