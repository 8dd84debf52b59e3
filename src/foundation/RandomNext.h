#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Buffer.h"
#include "foundation/Range.h"

// Choosers nested in Randomizer (Randomizer::RandomNext and friends); include
// "foundation/Randomizer.h" to use them by those names. Every draw goes through Randomizer.
namespace game::randomizer {

// Draws integers from a range while avoiding the recent ones kept in a sliding history.
class RandomNext {
public:
    explicit RandomNext(int32_t max);
    RandomNext(int32_t min, int32_t max);
    RandomNext(int32_t min, int32_t max, int32_t startingAt);
    virtual ~RandomNext();
    RandomNext(const RandomNext&) = delete;
    RandomNext& operator=(const RandomNext&) = delete;

    virtual void Reconfigure(int32_t max, bool clearCurrentValues = true);
    virtual void Reconfigure(int32_t min, int32_t max, bool clearCurrentValues = true);
    virtual void Reconfigure(int32_t min, int32_t max, int32_t startingAt, bool clearCurrentValues = true);

    int32_t GetNext();     // a confirmed draw
    void ConfirmChoice();  // records the pending tentative draw a second time
    void ConfirmChoice(int32_t choiceToConfirm);
    int32_t GetValue();
    int32_t ForceTo(int32_t forcedValue);  // recorded only when within the range
    bool Contains(int32_t queryValue) const;
    virtual std::string ToString() const;

    std::unique_ptr<mathutils::RangeInt> range;      // absent in single mode
    std::unique_ptr<mathutils::BufferInt> previous;  // absent in single mode
    bool hasValue = false;
    bool singleMode = false;
    int32_t single = 0;
    bool indexMode = false;
    std::optional<int32_t> unconfirmedChoice;

protected:
    struct IndexTag {};
    RandomNext(IndexTag, int32_t min, int32_t max, std::optional<int32_t> startingAt);
    int32_t GetNext(bool confirmed);
    bool HasRecorded() const;
    void ConfigureRandNext(int32_t min, int32_t max, std::optional<int32_t> startingAt, bool indexMode);
    void ReconfigureRandChoice(int32_t newMin, int32_t newMax, std::optional<int32_t> startingAt,
                               bool clearCurrentValues);
};

// The same over array indices: the upper bound is given as a length (exclusive).
class RandomIndex : public RandomNext {
public:
    explicit RandomIndex(int32_t arrayLength);
    RandomIndex(int32_t minIndex, int32_t arrayLength);
    RandomIndex(int32_t minIndex, int32_t arrayLength, int32_t startingAt);

    void Reconfigure(int32_t arrayLength, bool clearCurrentValues = true) override;
    void Reconfigure(int32_t minIndex, int32_t arrayLength, bool clearCurrentValues = true) override;
    void Reconfigure(int32_t minIndex, int32_t arrayLength, int32_t startingAt,
                     bool clearCurrentValues = true) override;
};

// Choosers whose draws can be taken tentatively and confirmed later.
class RandomNextConfirmed : public RandomNext {
public:
    using RandomNext::RandomNext;
    int32_t GetNextUnconfirmed() { return GetNext(false); }
    void ConfirmLastChoice() { ConfirmChoice(); }
};

class RandomIndexConfirmed : public RandomIndex {
public:
    using RandomIndex::RandomIndex;
    int32_t GetNextUnconfirmed() { return GetNext(false); }
    void ConfirmLastChoice() { ConfirmChoice(); }
};

// Rolls against a fixed chance in 0..1.
class RandomRoller {
public:
    explicit RandomRoller(float chance);  // outside 0..1 is logged and becomes 0.5
    bool Roll() const;

    float chance = 0.5f;
};

}  // namespace game::randomizer
