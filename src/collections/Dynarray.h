/*
 * Keeps up to a fixed number of values in the order they were added, with a length and empty and
 * full flags that must change together. The first successful Add allocates every slot at once;
 * from then on length_ alone says which slots are live, and those behind it may hold leftovers.
 * Add, Remove, Reset and Clear each mark the snapshot stale, and GetStored rebuilds it only when
 * asked. Searches run from the front and compare through entry::Equals.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "collections/ArrayUtils.h"
#include "foundation/EntryTraits.h"
#include "foundation/Randomizer.h"

namespace game {

// A fixed-capacity array with a live length. Refusals are false results; nothing is logged.
// A capacity of 0 or less holds nothing and is never full: every add is refused all the same.
//
// GetStored() hands every caller the same shared snapshot until the content changes; the
// snapshot stays valid for as long as a caller keeps it.
template <class T>
class ArrayUtils::Dynarray {
public:
    using Snapshot = std::shared_ptr<std::vector<T>>;

    explicit Dynarray(int32_t maximumArrayLength);
    explicit Dynarray(const std::vector<T>& startingValues);  // capacity = their number; ends full
    Dynarray(int32_t maximumLength, const std::vector<T>& startingValues);  // extra values are dropped

    int32_t MaxLength() const { return maxLength_; }
    int32_t Length() const { return length_; }
    bool IsEmpty() const { return isEmpty_; }
    bool IsFull() const { return isFull_; }
    bool IsNotEmpty() const { return !isEmpty_; }
    bool IsNotFull() const { return !isFull_; }

    bool Add(const T& newValue);
    bool AddNew(const T& newValue);
    bool Remove(const T& valueToRemove);  // the first equal value; the rest close up
    bool Contains(const T& queryValue) const;
    bool Contains(const T& queryValue, int32_t& foundAtIndex) const;
    bool ContainsNot(const T& queryValue) const { return !Contains(queryValue); }
    bool ContainsNot(const T& queryValue, int32_t& foundAtIndex) const {
        return !Contains(queryValue, foundAtIndex);
    }
    Snapshot GetStored();  // null when empty
    bool CanGetRandom(T& randomValue) const;
    bool CannotGetRandom(T& randomValue) const { return !CanGetRandom(randomValue); }
    T GetRandom() const;
    void Clear();                  // drops the storage and the snapshot
    void Reset();                  // empties, keeping the storage
    std::string ToString() const;  // "Null" when empty

private:
    static std::string ConcatListed(const std::string& oldString, const std::string& newString);

    int32_t maxLength_ = 0;
    std::vector<T> values;
    // True until the first Add sizes the storage. Clear sets it again, while Reset leaves it alone
    // so that the slots are reused.
    bool valuesNotInitialized = true;
    Snapshot storedValues;
    // Can be true while storedValues is null: for an empty array, null is the current answer.
    bool storedValuesUpToDate = false;
    int32_t length_ = 0;
    bool isEmpty_ = true;
    bool isFull_ = false;
};

// ---------------------------------------------------------------------------------------------

template <class T>
ArrayUtils::Dynarray<T>::Dynarray(int32_t maximumArrayLength) : maxLength_(maximumArrayLength) {
    Clear();
}

template <class T>
ArrayUtils::Dynarray<T>::Dynarray(const std::vector<T>& startingValues)
    : Dynarray(static_cast<int32_t>(startingValues.size()), startingValues) {}

template <class T>
ArrayUtils::Dynarray<T>::Dynarray(int32_t maximumLength, const std::vector<T>& startingValues)
    : maxLength_(maximumLength) {
    Clear();
    for (const T& value : startingValues) {
        // The result is ignored on purpose of the capacity rule: with room for 2, the values 5, 6,
        // 7 leave 5 and 6 stored.
        Add(value);
    }
}

template <class T>
bool ArrayUtils::Dynarray<T>::Add(const T& newValue) {
    // The capacity test is needed beside isFull_, which is set only when the length reaches the
    // capacity after an add. Without it, a capacity of 0 would write into an empty vector and a
    // negative one would turn into a huge size.
    if (isFull_ || maxLength_ < 1) {
        return false;
    }
    if (isEmpty_) {
        if (valuesNotInitialized) {
            values.assign(static_cast<size_t>(maxLength_), T{});
            valuesNotInitialized = false;
        }
        isEmpty_ = false;
    }
    values[length_] = newValue;
    ++length_;
    if (length_ == maxLength_) {
        isFull_ = true;
    }
    storedValuesUpToDate = false;
    return true;
}

template <class T>
bool ArrayUtils::Dynarray<T>::AddNew(const T& newValue) {
    // False can mean a duplicate or a refused add, and the result doesn't tell which.
    if (Contains(newValue)) {
        return false;
    }
    return Add(newValue);
}

template <class T>
bool ArrayUtils::Dynarray<T>::Contains(const T& queryValue) const {
    int32_t foundAtIndex = -1;
    return Contains(queryValue, foundAtIndex);
}

template <class T>
bool ArrayUtils::Dynarray<T>::Contains(const T& queryValue, int32_t& foundAtIndex) const {
    // Set before any exit, so a failed search leaves -1 whatever the caller passed in.
    foundAtIndex = -1;
    if (isEmpty_) {
        return false;
    }
    for (int32_t i = 0; i < length_; ++i) {
        if (entry::Equals(values[i], queryValue)) {
            foundAtIndex = i;
            return true;
        }
    }
    return false;
}

template <class T>
bool ArrayUtils::Dynarray<T>::Remove(const T& valueToRemove) {
    int32_t found = -1;
    if (!Contains(valueToRemove, found)) {
        return false;
    }
    // Keeps the order of the rest. Removing 7 from 4, 7, 9 leaves 4, 9, 9 with length 2; the last
    // 9 is no longer live, but the object stays in its slot until an add overwrites it or Clear
    // drops it.
    for (int32_t i = found; i < length_ - 1; ++i) {
        values[i] = values[i + 1];
    }
    --length_;
    isFull_ = false;
    if (length_ == 0) {
        isEmpty_ = true;
    }
    storedValuesUpToDate = false;
    return true;
}

template <class T>
typename ArrayUtils::Dynarray<T>::Snapshot ArrayUtils::Dynarray<T>::GetStored() {
    if (storedValuesUpToDate) {
        return storedValues;
    }
    if (isEmpty_) {
        storedValues.reset();
    } else {
        // Copies the live slots only, and into a new vector, so snapshots handed out earlier keep
        // their old content. Callers holding the same snapshot see each other's edits to it, but
        // the array itself doesn't change with them.
        storedValues = std::make_shared<std::vector<T>>(values.begin(), values.begin() + length_);
    }
    storedValuesUpToDate = true;
    return storedValues;
}

template <class T>
bool ArrayUtils::Dynarray<T>::CanGetRandom(T& randomValue) const {
    if (isEmpty_) {
        randomValue = T{};
        return false;
    }
    const int32_t index = Randomizer::GetRandomIndex(length_);
    // An index outside the live range falls back to slot 0, which exists because the array isn't
    // empty here.
    randomValue = (index >= 0 && index < length_) ? values[index] : values[0];
    return true;
}

template <class T>
T ArrayUtils::Dynarray<T>::GetRandom() const {
    T randomValue{};
    // An empty array yields T{}, which may look like a stored value; CanGetRandom tells the two
    // apart.
    CanGetRandom(randomValue);
    return randomValue;
}

template <class T>
void ArrayUtils::Dynarray<T>::Clear() {
    values.clear();
    storedValues.reset();
    valuesNotInitialized = true;
    Reset();
}

template <class T>
void ArrayUtils::Dynarray<T>::Reset() {
    // The slots keep their old values, which the length of 0 hides. The old snapshot also stays
    // referenced here until GetStored next runs, unless Clear has already dropped it.
    length_ = 0;
    isEmpty_ = true;
    isFull_ = false;
    storedValuesUpToDate = false;
}

template <class T>
std::string ArrayUtils::Dynarray<T>::ToString() const {
    if (isEmpty_) {
        return "Null";
    }
    std::string text;
    for (int32_t i = 0; i < length_; ++i) {
        text = ConcatListed(text, entry::Text(values[i]));
    }
    return text;
}

template <class T>
std::string ArrayUtils::Dynarray<T>::ConcatListed(const std::string& oldString,
                                                  const std::string& newString) {
    // Empty text counts as nothing listed yet, so entries with empty text at the front add no
    // separator: "" then "a" gives "a".
    if (oldString.empty()) {
        return newString;
    }
    return oldString + ", " + newString;
}

}  // namespace game
