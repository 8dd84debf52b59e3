/*
 * Collections whose entries carry integer weights, and a random picker built on them. Two kinds of
 * index run through the code: a logical index counts weighted slots, and ReadIndexList turns it
 * into the true index of the stored value. Add and SmartAdd fill the slots; picking draws a
 * logical index and reads the value with Get. The random variant also keeps a window of recently
 * picked true indexes, which steers GetRandomNext but not GetRandom or GetRandomIndex.
 * OnInitialize creates that window, so it has to run before the first GetRandomNext.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collections/Buffer.h"
#include "collections/GeniList.h"
#include "foundation/MathUtils.h"
#include "foundation/Randomizer.h"
#include "foundation/GameLog.h"

namespace game {

// Stores each added value once and lists its true index in the index list once per unit of
// weight, so a random logical index picks values in proportion to their weights.
template <class T>
class ArrayUtils::ClassTypeWeightedCollection : public ArrayUtils::ClassTypeReIndexedCollection<T> {
public:
    using ArrayUtils::ClassTypeReIndexedCollection<T>::Add;
    using ArrayUtils::ClassTypeReIndexedCollectionLight<T>::ToString;
    int32_t Add(const T& value, int32_t weights);    // true index, or -1 when nothing was added
    int32_t SmartAdd(const std::vector<T>* values);  // equal values merged; answers the distinct count
    int32_t SmartAdd(const std::vector<T>& values) { return SmartAdd(&values); }
    std::string ToString() override { return this->ArrayToString(std::string_view(), false); }
    std::string ToString(std::string_view entryFormat) override {
        return this->ArrayToString(entryFormat, false);
    }

protected:
    ClassTypeWeightedCollection() = default;
    // Gives a newly stored value its first slot, so a plain Add counts as weight 1. For a value
    // placed before the end, the existing slots are shifted first; appending first would put the
    // new slot among those being shifted.
    void OnAdd(int32_t indexAdded, bool addedToEnd) override {
        if (!addedToEnd) {
            this->ShiftIndexesFrom(indexAdded);
        }
        this->AppendIndex(indexAdded, 1);
    }
    void ReIndex(int32_t& index) override { this->ReadIndexList(index); }
};

template <class T>
class ArrayUtils::WeightedList : public ArrayUtils::ClassTypeWeightedCollection<T> {
public:
    static constexpr const char* classCode = "WTLT";
    static constexpr const char* className = "Weighted List";
    static constexpr bool startFull = false;

    WeightedList() { this->InitializeSmartCollection(startFull, classCode, className); }
    explicit WeightedList(int32_t startingSize) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    // The delegated constructor has initialised the collection by the time SmartAdd runs. Repeated
    // starting values become weights: {a, b, a} stores a with weight 2 and b with weight 1.
    explicit WeightedList(const std::vector<T>& startingValues) : WeightedList() {
        this->SmartAdd(startingValues);
    }
};

// A weighted list with random picks; GetRandomNext avoids the values its latest calls answered.
template <class T>
class ArrayUtils::WeightedListRandom : public ArrayUtils::ClassTypeWeightedCollection<T> {
public:
    static constexpr const char* classCode = "WTLR";
    static constexpr const char* className = "Weighted List Random";
    static constexpr bool startFull = false;

    WeightedListRandom() { this->InitializeSmartCollection(startFull, classCode, className); }
    explicit WeightedListRandom(int32_t startingSize) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    // previousSize is set before the body runs, so OnInitialize finds it present and keeps it
    // instead of deriving one from the starting size.
    WeightedListRandom(int32_t startingSize, int32_t previousSize) : previousSize(previousSize) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    // The window's size is settled by the default constructor before any value is added, so it
    // does not depend on how many values are passed.
    explicit WeightedListRandom(const std::vector<T>& startingValues) : WeightedListRandom() {
        this->SmartAdd(startingValues);
    }

    T GetRandom();
    T GetRandom(int32_t& indexOfEntry);
    int32_t GetRandomIndex();
    T GetRandomNext();
    void ClearPrevious();
    void PreparePrevious() {  // the recent picks' storage now, before the first pick
        if (previous) {
            previous->Prepare();
        }
    }
    std::optional<int32_t> PreviousSize() const { return previousSize; }
    const Buffer<int32_t>* Previous() const { return previous.get(); }  // the window, oldest first

protected:
    void OnInitialize(const std::vector<T>* startingValues) override;

private:
    // Needs a non-empty collection; the public pickers test IsEmpty() first.
    int32_t GetRandomIndexPreverified() { return Randomizer::GetRandomIndex(this->Length()); }
    int32_t GetRandomIndexPreverified(int32_t& trueIndex);
    std::string DefaultValueEnding() const {
        return "Returning default " + entry::TypeName<T>() + " value of '" + entry::Text(T{}) + "' instead";
    }

    // True indexes, not logical ones: one entry bars every slot of that value, whatever its
    // weight.
    std::unique_ptr<Buffer<int32_t>> previous;
    std::optional<int32_t> previousSize;
};

// ---------------------------------------------------------------------------------------------

template <class T>
int32_t ArrayUtils::ClassTypeWeightedCollection<T>::Add(const T& value, int32_t weights) {
    if (weights < 0) {
        GameLog::Log(this->ClassCode() + ": Input error: received invalid value of " +
                     std::to_string(weights) + " for weights in " + this->ClassName() +
                     ".Add() - please enter a value of 1 or more");
        return -1;
    }
    // A zero weight adds nothing without a log line, unlike a negative one.
    if (weights == 0) {
        return -1;
    }
    const int32_t trueIndex = Add(value);
    // The one-argument Add has already listed the index once through OnAdd, so a weight of 4 gives
    // 1 + 3 slots and a weight of 1 appends nothing more.
    this->AppendIndex(trueIndex, weights - 1);
    return trueIndex;
}

template <class T>
int32_t ArrayUtils::ClassTypeWeightedCollection<T>::SmartAdd(const std::vector<T>* values) {
    if (values == nullptr) {
        return 0;
    }
    std::vector<std::pair<int32_t, int32_t>> pairs;  // first position of a value, its count
    pairs.reserve(values->size());
    for (int32_t i = 0; i < static_cast<int32_t>(values->size()); ++i) {
        bool merged = false;
        for (auto& pair : pairs) {
            if (entry::Equals((*values)[pair.first], (*values)[i])) {
                ++pair.second;
                merged = true;
                break;
            }
        }
        if (!merged) {
            pairs.emplace_back(i, 1);
        }
    }
    // Adding waits until the counting is done, so each distinct value is stored once with its full
    // weight, in order of first appearance. {5, 7, 5} gives the pairs (0, 2) and (1, 1) and
    // answers 2.
    for (const auto& pair : pairs) {
        Add((*values)[pair.first], pair.second);
    }
    return static_cast<int32_t>(pairs.size());
}

template <class T>
void ArrayUtils::WeightedListRandom<T>::OnInitialize(const std::vector<T>* /*startingValues*/) {
    this->indexList = std::make_unique<List<int32_t>>();
    // A size given to the constructor wins. A derived size is stored as well, so a later run of
    // this method reuses it.
    if (!previousSize.has_value()) {
        previousSize = MathUtils::HalfIntCeiled(this->startingSize());
    }
    previous = std::make_unique<Buffer<int32_t>>(*previousSize);
}

template <class T>
T ArrayUtils::WeightedListRandom<T>::GetRandom() {
    int32_t indexOfEntry = -1;
    return GetRandom(indexOfEntry);
}

template <class T>
T ArrayUtils::WeightedListRandom<T>::GetRandom(int32_t& indexOfEntry) {
    if (this->IsEmpty()) {
        GameLog::Log(
            "ARUT.WTRN: ERROR: Attempt to GetRandom() from WeightedListRandom BEFORE any entries were added. "
            " " +
            DefaultValueEnding());
        indexOfEntry = -1;
        return T{};
    }
    // The index handed back is logical. The window is neither read nor updated, so picks made here
    // may repeat.
    indexOfEntry = GetRandomIndexPreverified();
    return this->Get(indexOfEntry);
}

template <class T>
int32_t ArrayUtils::WeightedListRandom<T>::GetRandomIndex() {
    if (this->IsEmpty()) {
        GameLog::Log(
            "ARUT.WTRN: ERROR: Attempt to GetRandomIndex() from WeightedListRandom BEFORE any entries were "
            "added.  "
            "Returning index of -1 instead");
        return -1;
    }
    return GetRandomIndexPreverified();
}

template <class T>
int32_t ArrayUtils::WeightedListRandom<T>::GetRandomIndexPreverified(int32_t& trueIndex) {
    const int32_t index = GetRandomIndexPreverified();
    trueIndex = index;
    this->ReadIndexList(trueIndex);
    return index;
}

template <class T>
T ArrayUtils::WeightedListRandom<T>::GetRandomNext() {
    if (this->IsEmpty()) {
        GameLog::Log(
            "ARUT.WTRN: ERROR: Attempt to GetRandomNext() from WeightedListRandom BEFORE any entries were "
            "added.  " +
            DefaultValueEnding());
        return T{};
    }
    const int32_t total = this->Length();
    int32_t chosen = -1;
    int32_t trueIndex = -1;
    int32_t lastDrawn = 0;
    // First stage: up to total weighted draws, which keeps the odds in proportion among the values
    // outside the window. lastDrawn keeps the final miss as the starting point for the scan below.
    for (int32_t attempt = 0; attempt < total && chosen < 0; ++attempt) {
        lastDrawn = GetRandomIndexPreverified(trueIndex);
        if (!previous->Contains(trueIndex)) {
            chosen = lastDrawn;
        }
    }
    // Random draws can miss a free value of low weight, so the other slots are now walked in
    // order. The last miss was already rejected, hence j starts at 1: with 5 slots and lastDrawn
    // 3, the scan tries 4, 0, 1 and 2.
    for (int32_t j = 1; j < total && chosen < 0; ++j) {
        const int32_t candidate = MathUtils::Indexed(lastDrawn + j, total);
        int32_t candidateTrue = candidate;
        this->ReadIndexList(candidateTrue);
        if (!previous->Contains(candidateTrue)) {
            chosen = candidate;
            trueIndex = candidateTrue;
        }
    }
    // Reached when the window covers every stored value, as with a single value that was just
    // picked. A repeat is then allowed, so a non-empty list still answers one of its own values.
    if (chosen < 0) {
        GameLog::LogWarning(
            "ARUT.WTRN: ERROR: Unable to GetRandomNext() entry for WeightedListRandom, as there are "
            "apparently NO "
            "available entries that have not recently been returned\n  Total entries: " +
            std::to_string(this->LengthReal()) + "\n  Total previous tracked indexes: " +
            std::to_string(previous->Length()) + "\n  Entries: " + this->ToString(true) +
            "\n  Previously tracked indexes: " + previous->ToString());
        chosen = GetRandomIndexPreverified(trueIndex);
    }
    const T result = this->Get(chosen);
    // A forced repeat is recorded too; the default value answered for an empty list is not.
    previous->Add(trueIndex);
    return result;
}

template <class T>
void ArrayUtils::WeightedListRandom<T>::ClearPrevious() {
    if (previous) {
        previous->Clear();
    }
}

}  // namespace game
