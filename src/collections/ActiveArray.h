/*
 * Keeps a flag per slot and moves the slot's value between lists whenever the flag changes, so
 * state queries read the lists instead of scanning. Activate and Deactivate find the slot through
 * Contains and hand its index to SetByIndex, which flips the flag and updates the lists. The
 * pausing variant adds a third list through the virtual hooks OnClear, OnReset, IsHeldAside and
 * AppendToString. The counting variants only supply whole numbers as starting values. The rule to
 * keep is that a filled slot's value stands in exactly one list at a time.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "collections/Dynarray.h"

namespace game {

// A fixed set of slots, each active or inactive, with a list of the active values and a list
// of the inactive ones, so counts, snapshots and random picks need no scan of the slots.
// Slots are addressed by value: the first slot holding an equal value answers. Refusals are
// false results; nothing is logged.
template <class T>
class ArrayUtils::ActiveArray {
public:
    // A null pointer is accepted and gives a set of length 0 that is not valid, on which Activate
    // and Deactivate return false.
    explicit ActiveArray(const std::vector<T>* startingValues) { ConfigureActiveArray(startingValues); }
    explicit ActiveArray(const std::vector<T>& startingValues) : ActiveArray(&startingValues) {}
    virtual ~ActiveArray() = default;

    virtual std::optional<std::string> ToString();  // absent when every list is empty
    std::string ToString(bool includeBooleansString);

    bool IsValid() const { return isValid_; }
    bool IsNotValid() const { return !isValid_; }
    int32_t Length() const { return length_; }
    bool IsEmpty() const { return isEmpty_; }
    bool IsNotEmpty() const { return !isEmpty_; }
    bool HasActive() const { return actives.IsNotEmpty(); }
    bool NoneActive() const { return actives.IsEmpty(); }
    // The list is created for length_ values and a paused slot's value is not in it, so one paused
    // slot is enough to make this false.
    bool AllActive() const { return actives.IsFull(); }
    bool HasInactive() const { return inactives.IsNotEmpty(); }
    bool NoneInactive() const { return inactives.IsEmpty(); }
    bool AllInactive() const { return inactives.IsFull(); }
    // Counts list entries, not flags, so paused slots are missing from both totals. With 5 slots,
    // 2 of them active and one of those paused, this gives 1, TotalInactive gives 3 and
    // TotalPaused gives 1.
    int32_t TotalActive() const { return actives.Length(); }
    int32_t TotalInactive() const { return inactives.Length(); }

    // True only when the slot's state changed; an unknown value and a slot already active both
    // give false.
    bool Activate(const T& value) { return SetByValue(value, true); }
    bool Deactivate(const T& value) { return SetByValue(value, false); }
    bool Contains(const T& queryValue) const;
    bool Contains(const T& queryValue, int32_t& foundAtIndex) const;
    bool ContainsNot(const T& queryValue) const { return !Contains(queryValue); }
    bool ContainsNot(const T& queryValue, int32_t& foundAtIndex) const {
        return !Contains(queryValue, foundAtIndex);
    }
    // After Clear no index is valid, although length_ keeps its value.
    bool IsValidIndex(int32_t queryIndex) const {
        return queryIndex >= 0 && queryIndex < length_ && !isEmpty_;
    }
    bool IsNotValidIndex(int32_t queryIndex) const { return !IsValidIndex(queryIndex); }
    typename Dynarray<T>::Snapshot GetActives() { return actives.GetStored(); }
    typename Dynarray<T>::Snapshot GetInactives() { return inactives.GetStored(); }
    bool CanGetRandomActive(T& randomActive) const { return actives.CanGetRandom(randomActive); }
    T GetRandomActive() const { return actives.GetRandom(); }
    bool CanGetRandomInactive(T& randomInactive) const { return inactives.CanGetRandom(randomInactive); }
    T GetRandomInactive() const { return inactives.GetRandom(); }
    void Clear();  // default values in every slot, all lists empty
    void Reset();  // every slot inactive; the inactive list holds every value again, in slot order

protected:
    void ConfigureActiveArray(const std::vector<T>* startingValues);
    static std::optional<std::string> ConcatListed(const std::optional<std::string>& oldString,
                                                   const std::string& newString);
    virtual std::optional<std::string> AppendToString(const std::optional<std::string>& returnString) {
        return returnString;
    }
    virtual void OnClear() {}
    virtual void OnReset() {}
    // True while the slot's value stands in a list of a derived kind instead of its state's list.
    virtual bool IsHeldAside(int32_t /*index*/) const { return false; }
    void SetIsEmpty(bool value) { isEmpty_ = value; }

    std::vector<T> values;
    std::vector<bool> activeStates;
    Dynarray<T> actives{0};
    Dynarray<T> inactives{0};

private:
    bool SetByValue(const T& value, bool newState);
    bool SetByIndex(int32_t index, bool newState, bool preVerified = false);

    bool isValid_ = false;
    int32_t length_ = 0;
    bool isEmpty_ = false;
};

// Adds a pause state per slot: a paused slot's value leaves the list of its active state and
// stands in the paused list until the slot is unpaused.
template <class T>
class ArrayUtils::ActiveArrayAdv : public ArrayUtils::ActiveArray<T> {
public:
    // The base is built from an empty vector and the real values are set in the body, because
    // virtual calls made during a base constructor do not reach this class. Configured there,
    // OnClear would not run here and pauseStates would stay empty, leaving PauseByIndex to index
    // past its end.
    explicit ActiveArrayAdv(const std::vector<T>* startingValues) : ActiveArray<T>(std::vector<T>{}) {
        ConfigureActiveAdvArray(startingValues);
    }
    explicit ActiveArrayAdv(const std::vector<T>& startingValues) : ActiveArrayAdv(&startingValues) {}

    bool Pause(const T& value) { return PauseByValue(value, true); }
    bool Unpause(const T& value) { return PauseByValue(value, false); }
    bool HasPaused() const { return paused.IsNotEmpty(); }
    bool AllPaused() const { return paused.IsFull(); }
    bool NonePaused() const { return paused.IsEmpty(); }
    int32_t TotalPaused() const { return paused.Length(); }

protected:
    void ConfigureActiveAdvArray(const std::vector<T>* startingValues) {
        // The base goes first: it sets the length and, through the hooks, sizes pauseStates. The
        // paused list is then replaced by one with room for every slot.
        this->ConfigureActiveArray(startingValues);
        paused = Dynarray<T>(startingValues ? static_cast<int32_t>(startingValues->size()) : 0);
    }
    std::optional<std::string> AppendToString(const std::optional<std::string>& returnString) override {
        if (!HasPaused()) {
            return returnString;
        }
        return this->ConcatListed(returnString, "Paused: " + paused.ToString());
    }
    // Clear calls Reset right after this hook, and OnReset empties the paused list, so only the
    // flags are set here. Length() already gives the new length at this point.
    void OnClear() override { pauseStates.assign(static_cast<size_t>(this->Length()), false); }
    // The base has just put every value back in the inactive list, so a value left in the paused
    // list would stand in two lists.
    void OnReset() override {
        paused.Reset();
        pauseStates.assign(static_cast<size_t>(this->Length()), false);
    }
    // A paused slot changes its active state without touching the lists, so that every value
    // stays in exactly one list; unpausing puts it in the list of its state by then.
    bool IsHeldAside(int32_t index) const override {
        // The bounds test covers a set without slots, where the hooks have not run and pauseStates
        // is empty.
        return index >= 0 && static_cast<size_t>(index) < pauseStates.size() && pauseStates[index];
    }

private:
    bool PauseByValue(const T& value, bool newPauseState) {
        int32_t found = -1;
        if (!this->Contains(value, found)) {
            return false;
        }
        // Contains has just supplied the index, so the range check is skipped.
        return PauseByIndex(found, newPauseState, true);
    }
    bool PauseByIndex(int32_t index, bool newPauseState, bool preVerified = false);

    std::vector<bool> pauseStates;
    Dynarray<T> paused{0};
};

// Slots holding the whole numbers startCountingAt .. countUpTo.
class ArrayUtils::ActiveCount : public ArrayUtils::ActiveArray<int32_t> {
public:
    explicit ActiveCount(int32_t countUpTo, int32_t startCountingAt = 0)
        : ActiveArray<int32_t>(std::vector<int32_t>{}) {
        // The temporary that owns the numbers lives until the end of this statement, which is long
        // enough because the values are copied during the call.
        ConfigureActiveArray(ArrayUtils::CountOutArray(countUpTo, startCountingAt).get());
    }
};

// The same run of whole numbers, with pausing.
class ArrayUtils::ActiveAdvCount : public ArrayUtils::ActiveArrayAdv<int32_t> {
public:
    explicit ActiveAdvCount(int32_t countUpTo, int32_t startCountingAt = 0)
        : ActiveArrayAdv<int32_t>(std::vector<int32_t>{}) {
        ConfigureActiveAdvArray(ArrayUtils::CountOutArray(countUpTo, startCountingAt).get());
    }
};

// ---------------------------------------------------------------------------------------------

template <class T>
void ArrayUtils::ActiveArray<T>::ConfigureActiveArray(const std::vector<T>* startingValues) {
    // Length and validity come before Clear, which sizes the slots from length_ and does nothing
    // on a set that is not valid.
    length_ = startingValues ? static_cast<int32_t>(startingValues->size()) : 0;
    isValid_ = length_ > 0;
    Clear();
    // Clear has filled the slots with defaults and marked the set empty; the real values replace
    // them only now.
    if (isValid_) {
        values = *startingValues;
        isEmpty_ = false;
    }
    // Both lists are rebuilt for the new length. Every slot starts inactive, so the active list
    // begins with nothing stored and the inactive one takes all starting values in slot order.
    actives = Dynarray<T>(length_);
    inactives = startingValues ? Dynarray<T>(*startingValues) : Dynarray<T>(0);
}

template <class T>
void ArrayUtils::ActiveArray<T>::Clear() {
    if (!isValid_) {
        return;
    }
    values.assign(static_cast<size_t>(length_), T{});
    activeStates.assign(static_cast<size_t>(length_), false);
    isEmpty_ = true;
    OnClear();
    // Runs after isEmpty_ is set, so that Reset empties the lists without adding the default
    // values to the inactive one.
    Reset();
}

template <class T>
void ArrayUtils::ActiveArray<T>::Reset() {
    if (!isValid_) {
        return;
    }
    actives.Reset();
    // Emptied before the refill, or values already listed as inactive would appear twice.
    inactives.Reset();
    // After Clear there is nothing to put back: a later Reset leaves the lists empty as well.
    if (!isEmpty_) {
        for (const T& value : values) {
            inactives.Add(value);
        }
    }
    activeStates.assign(static_cast<size_t>(length_), false);
    OnReset();
}

template <class T>
bool ArrayUtils::ActiveArray<T>::Contains(const T& queryValue) const {
    int32_t foundAtIndex = -1;
    return Contains(queryValue, foundAtIndex);
}

template <class T>
bool ArrayUtils::ActiveArray<T>::Contains(const T& queryValue, int32_t& foundAtIndex) const {
    foundAtIndex = -1;
    if (!isValid_ || isEmpty_) {
        return false;
    }
    // A linear scan that stops at the first equal value, so a duplicate further on cannot be
    // reached by value. With slots 7 and 7, Activate(7) switches the first, and a second
    // Activate(7) returns false instead of switching the other.
    for (int32_t i = 0; i < length_; ++i) {
        if (entry::Equals(queryValue, values[i])) {
            foundAtIndex = i;
            return true;
        }
    }
    return false;
}

template <class T>
bool ArrayUtils::ActiveArray<T>::SetByValue(const T& value, bool newState) {
    int32_t found = -1;
    if (!Contains(value, found)) {
        return false;
    }
    return SetByIndex(found, newState, true);
}

template <class T>
bool ArrayUtils::ActiveArray<T>::SetByIndex(int32_t index, bool newState, bool preVerified) {
    if (!preVerified && !IsValidIndex(index)) {
        return false;
    }
    // Refusing an unchanged state also keeps the value from being added to the same list a second
    // time.
    if (activeStates[index] == newState) {
        return false;
    }
    // The flag changes before the held-aside test, because unpausing later reads it to choose the
    // list.
    activeStates[index] = newState;
    if (IsHeldAside(index)) {
        return true;  // the value joins its new state's list when it comes back
    }
    if (newState) {
        actives.Add(values[index]);
        inactives.Remove(values[index]);
    } else {
        inactives.Add(values[index]);
        actives.Remove(values[index]);
    }
    return true;
}

template <class T>
std::optional<std::string> ArrayUtils::ActiveArray<T>::ToString() {
    // Covers a cleared set, whose slots hold only default values.
    if (isEmpty_) {
        return std::string("Null");
    }
    std::optional<std::string> text;
    if (HasActive()) {
        text = "Active: " + actives.ToString();
    }
    // The parts are joined in a fixed order: active, inactive, then whatever AppendToString adds,
    // such as the paused list.
    if (HasInactive()) {
        text = ConcatListed(text, "Inactive: " + inactives.ToString());
    }
    return AppendToString(text);
}

template <class T>
std::string ArrayUtils::ActiveArray<T>::ToString(bool includeBooleansString) {
    const std::string text = ToString().value_or(std::string());
    if (!includeBooleansString) {
        return text;
    }
    std::optional<std::string> states;
    // Reads the flags rather than the lists, so a paused slot shows its state too. States true and
    // false give "True, False" on a line of their own.
    for (bool state : activeStates) {
        states = ConcatListed(states, state ? "True" : "False");
    }
    return text + "\n  " + states.value_or(std::string());
}

template <class T>
std::optional<std::string> ArrayUtils::ActiveArray<T>::ConcatListed(
    const std::optional<std::string>& oldString, const std::string& newString) {
    // Absent and empty text are treated alike, so the result never starts with a separator.
    if (!oldString.has_value() || oldString->empty()) {
        return newString;
    }
    return *oldString + ", " + newString;
}

template <class T>
bool ArrayUtils::ActiveArrayAdv<T>::PauseByIndex(int32_t index, bool newPauseState, bool preVerified) {
    if (!preVerified && !this->IsValidIndex(index)) {
        return false;
    }
    // Pausing twice is refused, which keeps the value from entering the paused list twice.
    if (pauseStates[index] == newPauseState) {
        return false;
    }
    pauseStates[index] = newPauseState;
    const T& value = this->values[index];
    // Picks the list by the state at this moment, not the one held when the pause began. Pause an
    // inactive 4 and it leaves the inactive list; Activate(4) then returns true but moves nothing;
    // Unpause(4) finds the flag true and adds 4 to the active list.
    Dynarray<T>& stateList = this->activeStates[index] ? this->actives : this->inactives;
    if (newPauseState) {
        paused.Add(value);
        stateList.Remove(value);
    } else {
        paused.Remove(value);
        stateList.Add(value);
    }
    return true;
}

}  // namespace game
