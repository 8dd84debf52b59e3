/*
 * Picks the type of the next segment from the seconds played. WorldRhythm moves forward to the
 * period in force and lets it choose, by its single type or a weighted draw. The position never
 * moves back except through Reset, so times should not fall within a run.
 */
#include "level/track/WorldRhythm.h"

#include <utility>

namespace game {

LevelDesigner::Period::Period(int32_t periodTime, const std::vector<SegmentType>& periodChoices)
    : Time(periodTime) {
    // Exactly one of singleChoice and choices is set, which lets ChooseSegmentType use choices
    // unchecked.
    if (periodChoices.size() == 1) {
        singleChoice = periodChoices.front();
    } else {
        choices = std::make_unique<ArrayUtils::WeightedListRandom<SegmentType>>(periodChoices);
    }
}

void LevelDesigner::Period::ClearPrevious() {
    if (choices) {
        choices->ClearPrevious();
    }
}

SegmentType LevelDesigner::Period::ChooseSegmentType() {
    if (singleChoice.has_value()) {
        return *singleChoice;
    }
    return choices->GetRandomNext();
}

LevelDesigner::WorldRhythm::WorldRhythm(std::vector<Period> rhythmPeriods)
    : periods(std::move(rhythmPeriods)) {
    // At least one period is required, since ChooseSegmentType always indexes the list.
    lastPeriod = static_cast<int32_t>(periods.size()) - 1;
    Reset();
}

void LevelDesigner::WorldRhythm::Reset() {
    currentPeriod = 0;
    inLastPeriod = lastPeriod == 0;
    for (Period& period : periods) {
        period.ClearPrevious();
    }
}

// A period is in force from the previous one's Time (or 0) up to, not including, its own.
SegmentType LevelDesigner::WorldRhythm::ChooseSegmentType(float secondsIntoLevel, bool& nextPeriod) {
    nextPeriod = false;
    // One call may pass several periods: with Times 10, 20 and 30, second 25 leads straight to the
    // third, whose own Time is never tested.
    while (!inLastPeriod) {
        if (static_cast<float>(periods[static_cast<size_t>(currentPeriod)].Time) > secondsIntoLevel) {
            break;
        }
        ++currentPeriod;
        nextPeriod = true;
        if (currentPeriod == lastPeriod) {
            inLastPeriod = true;
        }
    }
    return periods[static_cast<size_t>(currentPeriod)].ChooseSegmentType();
}

}  // namespace game
