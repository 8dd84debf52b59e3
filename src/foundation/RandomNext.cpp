/*
 * Implements choosers that draw integers while steering away from their recent results.
 * Configuration either fixes a single value or builds a range together with a history sized from
 * it, and draws then test candidates against that history and record the outcome. Index choosers
 * share all of this and differ only in passing a length, which the configuration turns into an
 * inclusive upper bound. The roller stands apart and only compares one draw with its stored
 * chance.
 */
#include "foundation/RandomNext.h"

#include "engine/runtime/Format.h"
#include "foundation/MathUtils.h"
#include "foundation/Randomizer.h"
#include "foundation/GameLog.h"

namespace game::randomizer {

namespace {
// Depends on the range's current Length, so both configuration paths set the range before they
// size the history.
int32_t HistoryLength(const mathutils::RangeInt& range) {
    return MathUtils::HalfCeiled(static_cast<float>(range.Length));
}
}  // namespace

RandomNext::RandomNext(int32_t max) {
    ConfigureRandNext(0, max, std::nullopt, false);
}
RandomNext::RandomNext(int32_t min, int32_t max) {
    ConfigureRandNext(min, max, std::nullopt, false);
}
RandomNext::RandomNext(int32_t min, int32_t max, int32_t startingAt) {
    ConfigureRandNext(min, max, startingAt, false);
}
// The tag keeps this constructor apart from the plain integer overloads and turns on index mode,
// which stays on for later reconfigures.
RandomNext::RandomNext(IndexTag, int32_t min, int32_t max, std::optional<int32_t> startingAt) {
    ConfigureRandNext(min, max, startingAt, true);
}
RandomNext::~RandomNext() = default;

void RandomNext::ConfigureRandNext(int32_t min, int32_t max, std::optional<int32_t> startingAt,
                                   bool indexMode) {
    this->indexMode = indexMode;
    if (indexMode) {
        // Turns a length into the last index: length 5 gives 4. Length 1 with minimum 0 gives 0
        // for both bounds and so ends in single mode.
        max = max - 1;
    }
    if (min == max) {
        singleMode = true;
        single = min;
        return;  // a starting value has no range to be tested against
    }
    singleMode = false;
    range = std::make_unique<mathutils::RangeInt>(min, max, indexMode);
    previous = std::make_unique<mathutils::BufferInt>(HistoryLength(*range));
    // Has to come last: ForceTo checks the value against the range and writes it to the history,
    // so both must exist and singleMode must be off.
    if (startingAt.has_value()) {
        ForceTo(*startingAt);
    }
}

// Changes the bounds in place and keeps the existing objects. In index mode newMax is again a
// length, as at construction.
void RandomNext::ReconfigureRandChoice(int32_t newMin, int32_t newMax, std::optional<int32_t> startingAt,
                                       bool clearCurrentValues) {
    if (indexMode) {
        newMax = newMax - 1;
    }
    if (newMin == newMax) {
        // An existing range and history stay allocated here, which is why the other methods test
        // singleMode before they use the range.
        singleMode = true;
        single = newMin;
        return;
    }
    singleMode = false;
    // Range and history are null if the chooser was built in single mode, so leaving that mode may
    // have to create them.
    if (range) {
        range->SetMinMax(newMin, newMax);
    } else {
        range = std::make_unique<mathutils::RangeInt>(newMin, newMax, indexMode);
    }
    if (previous) {
        previous->SetNewLength(HistoryLength(*range), clearCurrentValues);
    } else {
        previous = std::make_unique<mathutils::BufferInt>(HistoryLength(*range));
    }
    // Done after the history was resized and possibly cleared, otherwise the starting value could
    // be wiped at once.
    if (startingAt.has_value()) {
        ForceTo(*startingAt);
    }
}

void RandomNext::Reconfigure(int32_t max, bool clearCurrentValues) {
    ReconfigureRandChoice(0, max, std::nullopt, clearCurrentValues);
}
void RandomNext::Reconfigure(int32_t min, int32_t max, bool clearCurrentValues) {
    ReconfigureRandChoice(min, max, std::nullopt, clearCurrentValues);
}
void RandomNext::Reconfigure(int32_t min, int32_t max, int32_t startingAt, bool clearCurrentValues) {
    ReconfigureRandChoice(min, max, startingAt, clearCurrentValues);
}

int32_t RandomNext::GetNext() {
    return GetNext(true);
}

// Draws once, then walks upward (wrapping) past values still in the history; after a whole
// range length of candidates it gives up, empties the history and takes a fresh draw.
int32_t RandomNext::GetNext(bool confirmed) {
    // Single mode consumes nothing from the shared random sequence, and it leaves the history,
    // hasValue and the pending choice untouched.
    if (singleMode || !range || !previous) {
        return single;
    }
    int32_t candidate = range->Random();
    if (!previous->IsEmpty) {
        for (int32_t attempt = 0;; ++attempt) {
            // With a Length of 4, attempts 0 to 3 test four candidates and attempt 4 gives up.
            // This bound ends the loop when the history covers the whole range.
            if (attempt >= range->Length) {
                int32_t fresh = range->Random();
                // Logged before the history is cleared, because the message prints the choices
                // that blocked the draw.
                GameLog::Log(
                    engine::Format("MTUT: ERROR: UCC: randNext class was unable to choose a new next choice "
                                   "after {0} attempts - "
                                   "clearing buffer of previous choices({1})and choosing {2} instead",
                                   range->Length, previous->ToString(), fresh));
                candidate = fresh;
                previous->Clear();
                break;
            }
            if (!previous->Contains(candidate)) {
                break;
            }
            // Stepping on costs no further random draw. With 3 and 4 in the history and a draw of
            // 3, the walk goes 3, 4, 5 and settles on 5 if the range reaches that far.
            candidate = range->GetAppendedWithin(candidate);
        }
    }
    // Runs for tentative draws too, so the next draw already avoids this value even if it is never
    // confirmed.
    previous->Add(candidate);
    hasValue = true;
    if (confirmed) {
        previous->Add(candidate);
    } else {
        unconfirmedChoice = candidate;
    }
    return candidate;
}

void RandomNext::ConfirmChoice() {
    if (!unconfirmedChoice.has_value()) {
        GameLog::LogWarning("RNNT: Attempt to confirm choice when no choice has been confirmed");
        return;
    }
    ConfirmChoice(*unconfirmedChoice);
    // Clears the pending choice so that one tentative draw is confirmed once; another call without
    // a new one only logs the warning.
    unconfirmedChoice.reset();
}

// Records the given value without a range check and leaves a pending tentative choice in place.
void RandomNext::ConfirmChoice(int32_t choiceToConfirm) {
    if (previous) {
        previous->Add(choiceToConfirm);
    }
}

// Returns the latest recorded value, so repeated calls agree until something new is recorded. With
// nothing recorded it makes a confirmed draw, which changes the history and the shared sequence.
int32_t RandomNext::GetValue() {
    if (singleMode) {
        return single;
    }
    if (HasRecorded()) {
        return previous->GetLast();
    }
    return GetNext(true);
}

// A clearing reconfigure empties the history while hasValue stays set: nothing is recorded
// then, and the history's -1 for "empty" must not pass for a choice.
bool RandomNext::HasRecorded() const {
    return hasValue && previous && !previous->IsEmpty;
}

// Returns the argument even when it was refused, so the result does not show whether it was
// recorded. Contains tells that beforehand.
int32_t RandomNext::ForceTo(int32_t forcedValue) {
    if (previous && Contains(forcedValue)) {
        previous->Add(forcedValue);
        hasValue = true;
    }
    return forcedValue;
}

bool RandomNext::Contains(int32_t queryValue) const {
    if (singleMode || !range) {
        return queryValue == single;
    }
    return range->HasWithin(queryValue);
}

std::string RandomNext::ToString() const {
    if (!HasRecorded() || !range) {
        return "Rand choice: [empty]";
    }
    return "Rand choice: [" + std::to_string(previous->GetLast()) + range->ToString() + previous->ToString() +
           "]";
}

// These constructors pass the length unchanged, since the base subtracts the 1; subtracting here
// as well would lose the last index.
RandomIndex::RandomIndex(int32_t arrayLength) : RandomNext(IndexTag{}, 0, arrayLength, std::nullopt) {}
RandomIndex::RandomIndex(int32_t minIndex, int32_t arrayLength)
    : RandomNext(IndexTag{}, minIndex, arrayLength, std::nullopt) {}
RandomIndex::RandomIndex(int32_t minIndex, int32_t arrayLength, int32_t startingAt)
    : RandomNext(IndexTag{}, minIndex, arrayLength, startingAt) {}

void RandomIndex::Reconfigure(int32_t arrayLength, bool clearCurrentValues) {
    ReconfigureRandChoice(0, arrayLength, std::nullopt, clearCurrentValues);
}
void RandomIndex::Reconfigure(int32_t minIndex, int32_t arrayLength, bool clearCurrentValues) {
    ReconfigureRandChoice(minIndex, arrayLength, std::nullopt, clearCurrentValues);
}
void RandomIndex::Reconfigure(int32_t minIndex, int32_t arrayLength, int32_t startingAt,
                              bool clearCurrentValues) {
    ReconfigureRandChoice(minIndex, arrayLength, startingAt, clearCurrentValues);
}

RandomRoller::RandomRoller(float chance) {
    // Both ends are accepted: 0 and 1 are kept as given.
    if (chance < 0.0f || chance > 1.0f) {
        GameLog::Log(engine::Format(
            "MTUT: ERROR: OOR: recieved a 'chance' with a value of {0} out the expected range of 0 to 1",
            chance));
        this->chance = 0.5f;
        return;
    }
    this->chance = chance;
}

// Can be const because the random state lives in Randomizer; each call advances that shared
// sequence.
bool RandomRoller::Roll() const {
    return Randomizer::RollAgainst(chance);
}

}  // namespace game::randomizer
