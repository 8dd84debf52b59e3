/*
 * Keeps entries in a shared vector whose size is the room available, while a separate count says
 * how many leading slots are entries. Access by index goes through a small proxy to Get and Set,
 * which create the array on first use, let AdjustIndex remap the index and check it before
 * touching a slot. Adding goes through TryEnactExtend and removal through EnactContract or
 * EnactClear, which keep count, flags and array in step. InitializeSmartCollection comes before
 * other use, since it supplies the starting size, the start-full choice and the names for error
 * texts. Searches and text output take the array as it stands and do not create it.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/ArrayUtils.h"
#include "foundation/EntryTraits.h"
#include "foundation/GameLog.h"

namespace game {

// Root of the smart collections: one lazily created array, its own count of entries, a class
// code and name for the coded error texts, and overridable hooks through which derived kinds
// keep companion data in step. A bad index is logged through GameLog and answered with T{}.
//
// Storage lifetime: ToArray() hands out the live storage array itself as a shared pointer.
// The caller may keep it as long as it likes; it never dangles. While the collection keeps
// the same array, writes show on both sides; once the collection grows or drops its array,
// the caller's array is a separate one.
template <class T>
class ArrayUtils::ClassTypeSmartCollectionLight {
public:
    using Storage = std::vector<T>;
    using StoragePtr = std::shared_ptr<Storage>;

    // Reads and writes one entry through Get and Set; converts to T on reading.
    class Item {
    public:
        // Reading is not passive: Get creates the array when it is absent, so even a read turns an
        // uninitialised collection into an initialised one.
        operator T() const { return owner_->Get(index_); }
        Item& operator=(const T& value) {
            // Set logs a bad index and returns, so the assignment gives no sign of whether the
            // value was stored.
            owner_->Set(index_, value);
            return *this;
        }
        Item(const Item&) = default;
        // Assigning one proxy to another copies the value: c[0] = c[1] reads index 1 through Get
        // and writes it to index 0 through Set. A default copy assignment would only re-aim the
        // left proxy and leave the collection unchanged.
        Item& operator=(const Item& other) { return *this = static_cast<T>(other); }
        T Value() const { return owner_->Get(index_); }
        friend bool operator==(const Item& item, const T& value) { return item.Value() == value; }

    private:
        friend class ClassTypeSmartCollectionLight;
        // The index is not checked here but on each access. The proxy holds a plain pointer, so it
        // must not outlive the collection, and it follows a position rather than an entry: after
        // the entry at 0 is removed, a kept proxy for index 1 reads what used to be at 2.
        Item(ClassTypeSmartCollectionLight* owner, int32_t index) : owner_(owner), index_(index) {}
        ClassTypeSmartCollectionLight* owner_;
        int32_t index_;
    };

    virtual ~ClassTypeSmartCollectionLight() = default;
    // A member-wise copy would leave two collections sharing one array while each kept its own
    // count and flags.
    ClassTypeSmartCollectionLight(const ClassTypeSmartCollectionLight&) = delete;
    ClassTypeSmartCollectionLight& operator=(const ClassTypeSmartCollectionLight&) = delete;

    // Virtual operations in slot order.
    virtual std::string ToString() { return ToString(std::string_view()); }
    // Virtual, so a derived kind may report something other than the stored count. Search, growth
    // and removal here use length_ directly and are not affected by an override.
    virtual int32_t Length() const { return length_; }
    virtual std::string ToString(std::string_view entryFormat) { return ArrayToString(entryFormat, true); }

    Item operator[](int32_t index) { return Item(this, index); }
    T First() const;  // slot 0; an array-less collection answers T{}
    T Last() const;   // slot length - 1; answers T{} when that slot does not exist

    int32_t LastIndex() const { return length_ - 1; }
    bool IsEmpty() const { return isEmpty_; }
    bool IsFull() const { return isFull_; }
    bool IsNotEmpty() const { return !isEmpty_; }
    bool IsNotFull() const { return !isFull_; }

    // Clear and Reset both drop the array and zero the count. They differ in the flag passed to
    // PreClear and OnClear, which lets a derived kind tell them apart.
    void Clear() { EnactClear(true); }
    void Reset() { EnactClear(false); }
    // Counts one more entry without being given a value. OnAdd does not run for it; OnExtend runs
    // if the array had to grow.
    void Extend() { TryEnactExtend(std::nullopt); }

    // Search (entry equality of EntryTraits.h; entry as receiver). Never logs.
    bool Contains(const T& value) const;
    bool Contains(const T& value, int32_t& foundAtIndex) const;
    bool ContainsNot(const T& value) const { return !Contains(value); }
    bool ContainsNot(const T& value, int32_t& foundAtIndex) const { return !Contains(value, foundAtIndex); }
    int32_t IndexOf(const T& value) const;
    bool Contains(const T& value, int32_t& firstIndex, int32_t& totalFound) const;
    bool ContainsNot(const T& value, int32_t& firstIndex, int32_t& totalFound) const {
        return !Contains(value, firstIndex, totalFound);
    }
    bool ContainsConsequetive(const T& value, int32_t& firstIndex, int32_t& totalConsequetiveFound) const;
    bool ContainsNotConsequetive(const T& value, int32_t& firstIndex, int32_t& totalConsequetiveFound) const {
        return !Contains(value, firstIndex, totalConsequetiveFound);
    }
    bool ContainsAll(const Storage* values) const;
    bool ContainsAll(const Storage& values) const { return ContainsAll(&values); }
    bool ContainsNotAll(const Storage* values) const { return !ContainsAll(values); }
    bool ContainsNotAll(const Storage& values) const { return !ContainsAll(&values); }
    bool ContainsAny(const Storage* values) const;
    bool ContainsAny(const Storage& values) const { return ContainsAny(&values); }
    bool ContainsNotAny(const Storage* values) const { return !ContainsAny(values); }
    bool ContainsNotAny(const Storage& values) const { return !ContainsAny(&values); }
    bool ContainsIndex(int32_t index) const { return isInitialized && index >= 0 && index < length_; }
    bool ContainsNotIndex(int32_t index) const { return !ContainsIndex(index); }

    int32_t TotalOf(const T& value) const;
    int32_t TotalOf(const T& value, int32_t& firstIndex) const {
        return CountTotalOf(value, false, firstIndex);
    }
    int32_t TotalConsequetiveOf(const T& value) const;
    int32_t TotalConsequetiveOf(const T& value, int32_t& firstIndex) const {
        return CountTotalOf(value, true, firstIndex);
    }

    // Removal. Guards that fail change nothing.
    void Remove(const T& value);
    void RemoveAt(int32_t index);
    void RemoveAt(int32_t index, int32_t totalToRemove);
    void RemoveLast();
    void RemoveLast(int32_t totalEntriesToRemove);
    void RemoveFirst();
    void RemoveFirst(int32_t totalEntriesToRemove);
    void RemoveConsequetive(const T& value);

    void FillWith(const T& value);                 // every slot becomes an entry holding value; no hook runs
    StoragePtr ToArray() const { return values; }  // the live storage (see above); null when absent

protected:
    // Selects the wording of an error text. GetKey and SetKey describe the position by key, the
    // others by index and current range.
    enum class Function : int32_t { Get = 0, GetKey = 1, Set = 2, SetKey = 3, Insert = 4 };

    static constexpr const char* defaultNumericToStringFormat = "0.00f";
    static constexpr int32_t defaultStartingSize = 1;

    ClassTypeSmartCollectionLight() = default;

    // Hooks, in slot order; the root's do nothing but ShouldExtend, which answers true.
    virtual void PreInitialize() {}
    virtual void OnInitialize(const Storage* /*startingValues*/) {}
    virtual void PreClear(bool /*removeEntries*/) {}
    virtual void OnClear(bool /*removeEntries*/) {}
    // PreChange runs while the slot still holds the old value and OnChange once it holds the new
    // one, so a hook that needs both must save the old value in the first.
    virtual void PreChange(int32_t /*indexToChange*/, const T& /*newValue*/) {}
    virtual void OnChange(int32_t /*indexToChange*/, const T& /*newValue*/) {}
    // Takes the index by reference and may rewrite it before the range check in Get and Set. An
    // override could, for instance, turn -1 into the last index, and the check would then judge
    // the rewritten number.
    virtual void AdjustIndex(int32_t& /*index*/) {}
    // Runs after the value is in its slot. The flag is true from AddEntry and false from
    // InsertEntry.
    virtual void OnAdd(int32_t /*indexAdded*/, bool /*adedToEnd*/) {}
    // Runs when the array itself has grown, not when a free slot is taken. At that moment length_
    // does not yet count the new slot.
    virtual void OnExtend(std::optional<int32_t> /*indexInserted*/) {}
    virtual void OnContract(int32_t /*indexRemoved*/, int32_t /*totalRemoved*/) {}
    // Asked when no free slot is left. A false answer leaves both the array and length_ as they
    // are.
    virtual bool ShouldExtend() { return true; }

    void InitializeSmartCollection(bool startFull, std::string classCode, std::string className);
    void InitializeSmartCollection(int32_t startingSize, bool startFull, std::string classCode,
                                   std::string className);
    void InitializeSmartCollection(const std::optional<Storage>& startingValues, bool startFull,
                                   std::string classCode, std::string className);
    void InitializeSmartCollection(int32_t startingSize, const std::optional<Storage>& startingValues,
                                   bool startFull, std::string classCode, std::string className);
    void TryInitialize();
    void EnactClear(bool removeEntries);

    T Get(int32_t index);
    void Set(int32_t index, const T& value);
    // Tests against the entry count alone. Code that goes on to touch the storage also compares
    // with size().
    bool IsValid(int32_t index) const { return index >= 0 && index < length_; }
    void TryEnactExtend(std::optional<int32_t> indexToInsert = std::nullopt);
    void EnactContract(int32_t indexToRemove, int32_t totalToRemove = 1);
    int32_t AddEntry(const T& value);
    void AddNewEntry(const T& value);
    void InsertEntry(int32_t index, const T& value);

    std::string ErrorString(int32_t index, Function operation) const;
    std::string ErrorString(int32_t index, Function operation, const T& value) const;
    std::string ErrorString(const std::string& indexString, Function operation) const;

    int32_t CountTotalOf(const T& value, bool countConsequentiveOnly, int32_t& firstFoundIndex) const;
    std::string ArrayToString(std::string_view entryFormat, bool useRealLength);
    bool CanReturnString(std::string& returnString) const;

    const std::string& ClassCode() const { return classCode_; }
    const std::string& ClassName() const { return className_; }
    bool StartFull() const { return startFull_; }
    int32_t length() const { return length_; }
    int32_t startingSize() const { return startingSize_; }
    // Counts slots, whereas length_ counts entries. With 5 slots and 3 entries, indices 3 and 4
    // exist in the array but are not valid to Get or Set.
    int32_t size() const { return values ? static_cast<int32_t>(values->size()) : 0; }
    bool isNotInitialized() const { return !isInitialized; }
    void SetIsEmpty(bool value) { isEmpty_ = value; }
    void SetIsFull(bool value) { isFull_ = value; }
    // The slot's content when the slot exists, else T{}; reads no hook and logs nothing.
    T SlotOrDefault(int32_t index) const {
        // Bounded by the array's size and not by length_, so a slot past the last entry answers
        // with whatever it holds.
        return (values && index >= 0 && index < size()) ? (*values)[index] : T{};
    }

    // Called from AdjustIndex: the index stands for no entry, so a Set must write nothing.
    void MarkIndexUnwritable() { indexUnwritable_ = true; }

    // Changes together with values: both creation paths set the two, and EnactClear resets the
    // two. Code that replaces values must keep that pairing, because TryInitialize looks at the
    // flag alone.
    bool isInitialized = false;
    StoragePtr values;

private:
    void Initialize();
    void InitializeWith(const Storage& startingValues);
    std::string GetErrorString(const std::string& indexString, Function operation, const T& value) const;
    std::string EntryToString(int32_t index, bool isNumeric, bool isEngineObject,
                              std::string_view entryToStringFormat, bool usingRealLength);

    std::string classCode_;
    std::string className_;
    bool startFull_ = false;
    // This flag and isFull_ are stored rather than computed from length_, so a method that changes
    // length_ must also bring them into line. Contains and CountTotalOf return early on isEmpty_
    // and would miss entries if it were left true.
    bool isEmpty_ = false;
    bool isFull_ = false;
    int32_t length_ = 0;
    // Survives clearing, so an array created again after Clear or Reset has the same starting
    // size. The starting values are not kept and do not come back.
    int32_t startingSize_ = 0;
    bool indexUnwritable_ = false;
};

// ---------------------------------------------------------------------------------------------

template <class T>
T ArrayUtils::ClassTypeSmartCollectionLight<T>::First() const {
    // Reads the slot directly, so unlike operator[] it neither creates the array nor runs
    // AdjustIndex.
    return SlotOrDefault(0);
}

template <class T>
T ArrayUtils::ClassTypeSmartCollectionLight<T>::Last() const {
    // With no entries the index becomes -1, which SlotOrDefault answers with T{}.
    return SlotOrDefault(length_ - 1);
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::InitializeSmartCollection(bool startFull,
                                                                             std::string classCode,
                                                                             std::string className) {
    InitializeSmartCollection(defaultStartingSize, std::nullopt, startFull, std::move(classCode),
                              std::move(className));
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::InitializeSmartCollection(int32_t startingSize,
                                                                             bool startFull,
                                                                             std::string classCode,
                                                                             std::string className) {
    InitializeSmartCollection(startingSize, std::nullopt, startFull, std::move(classCode),
                              std::move(className));
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::InitializeSmartCollection(
    const std::optional<Storage>& startingValues, bool startFull, std::string classCode,
    std::string className) {
    InitializeSmartCollection(defaultStartingSize, startingValues, startFull, std::move(classCode),
                              std::move(className));
}

// The set-up: hooks first, then codes, then a clean slate, then the array when due.
template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::InitializeSmartCollection(
    int32_t startingSize, const std::optional<Storage>& startingValues, bool startFull, std::string classCode,
    std::string className) {
    // This hook runs before the names, starting size and start-full choice are stored, so an
    // override cannot rely on them. When the set-up is called from a constructor, virtual calls
    // reach no further than the class whose constructor is running.
    PreInitialize();
    classCode_ = std::move(classCode);
    className_ = std::move(className);
    startFull_ = startFull;
    // Runs PreClear and OnClear even on the very first set-up, so overrides must cope with a
    // collection that has never held an array. It also lets the set-up be repeated on a used
    // collection, whose old entries are dropped first.
    EnactClear(false);
    if (startingValues.has_value()) {
        // The larger of the two wins, so the values always fit: size 5 with 3 values gives 5
        // slots, and size 1 with 3 values gives 3.
        startingSize_ = std::max(startingSize, static_cast<int32_t>(startingValues->size()));
        InitializeWith(*startingValues);
        return;
    }
    startingSize_ = startingSize;
    // Without starting values, a collection that does not start full gets no array yet; the first
    // Get, Set or growth creates it.
    if (startFull_) {
        Initialize();
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::TryInitialize() {
    if (isNotInitialized()) {
        Initialize();
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::Initialize() {
    // A size of zero or less is raised to one, so the cast to size_t below never sees a negative
    // number.
    if (startingSize_ < 1) {
        startingSize_ = 1;
    }
    values = std::make_shared<Storage>(static_cast<size_t>(startingSize_));
    // Starting full makes every slot an entry holding T{}: with size 4 the length is 4 at once and
    // the next add lands at index 4. Otherwise the same 4 slots are free room and the first add
    // lands at index 0.
    if (startFull_) {
        length_ = startingSize_;
        isEmpty_ = false;
        isFull_ = true;
    } else {
        length_ = 0;
        isEmpty_ = true;
        isFull_ = false;
    }
    // Must be set before the hook runs. If it were still false, an override that reads an entry
    // would enter Initialize again through TryInitialize.
    isInitialized = true;
    OnInitialize(nullptr);
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::InitializeWith(const Storage& startingValues) {
    // An empty set of starting values still gets the smallest array.
    startingSize_ = std::max(startingSize_, defaultStartingSize);
    values = std::make_shared<Storage>(static_cast<size_t>(startingSize_));
    // Needs at least as many slots as there are values; the caller ensured that when it chose
    // startingSize_.
    std::copy(startingValues.begin(), startingValues.end(), values->begin());
    // With 3 values in 5 slots, starting full gives length 5 with T{} in the last two entries.
    // Otherwise the length is 3, two slots stay free and the collection is not full.
    if (startFull_) {
        length_ = startingSize_;
        isEmpty_ = false;
        isFull_ = true;
    } else {
        length_ = static_cast<int32_t>(startingValues.size());
        isEmpty_ = length_ == 0;
        isFull_ = length_ >= startingSize_;
    }
    isInitialized = true;
    OnInitialize(&startingValues);
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::EnactClear(bool removeEntries) {
    // The last point at which a derived kind can still see the entries; OnClear finds the
    // collection already emptied.
    PreClear(removeEntries);
    // Gives up this collection's share only. An array obtained earlier from ToArray keeps its
    // contents for its holder.
    values.reset();
    isInitialized = false;
    isEmpty_ = true;
    isFull_ = false;
    length_ = 0;
    OnClear(removeEntries);
}

template <class T>
T ArrayUtils::ClassTypeSmartCollectionLight<T>::Get(int32_t index) {
    // Creation precedes the range check so that the check sees the real length. A start-full
    // collection of 4 therefore answers index 2 with T{} and logs nothing, even before its first
    // write.
    TryInitialize();
    AdjustIndex(index);
    // length_ decides what counts as an entry, while size() guards the vector access: a holder of
    // the array from ToArray can resize it without length_ following.
    if (IsValid(index) && index < size()) {
        return (*values)[index];
    }
    if (GameLog::m_enabled) {  // the text is built only for a log that shows it
        // The index reported is the one AdjustIndex left behind, which may differ from the one the
        // caller passed.
        GameLog::Log(ErrorString(index, Function::Get));
    }
    return T{};
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::Set(int32_t index, const T& value) {
    TryInitialize();
    // Lowered for each write, so that a refusal left over from an earlier call, including one
    // raised during a Get, cannot block this one.
    indexUnwritable_ = false;
    AdjustIndex(index);
    if (indexUnwritable_) {
        return;  // the kind refused the index and has reported it
    }
    // Set never adds an entry: with 2 entries in 4 slots, index 2 is refused although the slot
    // exists.
    if (!IsValid(index) || index >= size()) {
        if (GameLog::m_enabled) {  // the text is built only for a log that shows it
            GameLog::Log(ErrorString(index, Function::Set, value));
        }
        return;
    }
    PreChange(index, value);
    (*values)[index] = value;
    OnChange(index, value);
    if (isEmpty_) {
        isEmpty_ = false;
    }
}

// Room for one more entry, optionally opened at indexToInsert. The array grows by exactly one
// slot. When nobody else holds the array it grows in place (amortised); otherwise a new
// array is made, so that an array handed out by ToArray becomes separate as it always did.
template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::TryEnactExtend(std::optional<int32_t> indexToInsert) {
    if (isNotInitialized()) {
        // A start-full collection gets its default entries back here before the new one is added.
        // With starting size 3, an add after Clear creates 3 entries, grows the array to 4 and
        // puts the value at index 3.
        Initialize();
    }
    if (length_ < size()) {
        // A position that names no current entry shifts nothing, and the slot counted below is
        // then the one just after the last entry.
        if (indexToInsert.has_value() && *indexToInsert >= 0 && *indexToInsert < length_) {
            // The ranges overlap and entries move up, so the copy has to run from the back; going
            // forward would overwrite entries before they were moved. For 10, 20, 30 and position
            // 1, 30 moves to slot 3 and 20 to slot 2, leaving slot 1 for the caller to write.
            std::move_backward(values->begin() + *indexToInsert, values->begin() + length_,
                               values->begin() + length_ + 1);
        }
    } else {
        if (!ShouldExtend()) {
            if (isEmpty_) {
                isEmpty_ = false;
            }
            return;
        }
        const int32_t oldSize = size();
        // In a full array of 3, position 1 opens slot 1, while no position, or one outside 0 to 2,
        // opens slot 3 at the end.
        const int32_t freeSlot =
            (indexToInsert.has_value() && *indexToInsert >= 0 && *indexToInsert < oldSize) ? *indexToInsert
                                                                                           : oldSize;
        if (values.use_count() == 1 && freeSlot == oldSize) {
            values->push_back(T{});
        } else if (values.use_count() == 1) {
            values->insert(values->begin() + freeSlot, T{});
        } else {
            // Entries are copied and not moved, because the old array stays with its other holders
            // and must keep its contents.
            auto grown = std::make_shared<Storage>();
            grown->reserve(static_cast<size_t>(oldSize) + 1);
            grown->insert(grown->end(), values->begin(), values->begin() + freeSlot);
            grown->push_back(T{});
            grown->insert(grown->end(), values->begin() + freeSlot, values->end());
            values = std::move(grown);
        }
        // The array is already the longer one here, so a derived kind can grow its companion data
        // at the same position.
        OnExtend(indexToInsert);
    }
    length_ += 1;
    // Growth adds a single slot, so the collection is full again afterwards and the next add asks
    // ShouldExtend once more.
    isFull_ = length_ == size();
    if (isEmpty_) {
        isEmpty_ = false;
    }
}

// Removes totalToRemove entries from indexToRemove on; a count of at least the length clears.
// Otherwise only entries from indexToRemove on can go: a start outside the entries or a count
// below 1 removes nothing, and a count that runs past the last entry stops there (OnContract
// sees the count actually removed). So length never leaves 0 .. size.
template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::EnactContract(int32_t indexToRemove,
                                                                 int32_t totalToRemove) {
    if (isNotInitialized()) {
        return;
    }
    // Tested before the start index, so once the count reaches the length the start no longer
    // matters: a count of 4 on four entries empties the collection from whatever index.
    if (totalToRemove >= length_) {
        EnactClear(true);
        // Reports the figures as requested, after the clear hooks have run and the entries are
        // gone.
        OnContract(indexToRemove, totalToRemove);
        return;
    }
    if (totalToRemove < 1 || indexToRemove < 0 || indexToRemove >= length_) {
        return;
    }
    // With 5 entries, start 3 and count 4, only 2 entries remain from the start on, so the count
    // becomes 2.
    totalToRemove = std::min(totalToRemove, length_ - indexToRemove);
    // With 5 entries, start 1 and count 2, k runs from 1 to 2 and pulls entries 3 and 4 down to
    // slots 1 and 2, leaving length 3. The array does not shrink; slots past the new length keep
    // their old contents until something overwrites them.
    for (int32_t k = indexToRemove; k <= length_ - totalToRemove - 1; ++k) {
        (*values)[k] = (*values)[k + totalToRemove];
    }
    length_ -= totalToRemove;
    // At least one entry went and at least one remains here, so the collection cannot be full and
    // isEmpty_ rightly stays false.
    isFull_ = false;
    OnContract(indexToRemove, totalToRemove);
}

template <class T>
int32_t ArrayUtils::ClassTypeSmartCollectionLight<T>::AddEntry(const T& value) {
    if (isInitialized && length_ < size()) {
        // Room at the end: the growth step reduces to counting the entry.
        length_ += 1;
        isFull_ = length_ == size();
        isEmpty_ = false;
    } else {
        TryEnactExtend(std::nullopt);
    }
    (*values)[LastIndex()] = value;
    // Comes after the write so that an override can read the new entry at the index it is given.
    OnAdd(LastIndex(), true);
    return LastIndex();
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::AddNewEntry(const T& value) {
    // Tests before adding, so it prevents a new duplicate but leaves alone duplicates that came in
    // through AddEntry, Set or starting values.
    if (ContainsNot(value)) {
        AddEntry(value);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::InsertEntry(int32_t index, const T& value) {
    // The index must name an existing entry, so inserting at length_ is refused; appending is
    // AddEntry's work. The array is not created first, so on an uninitialised collection each
    // index is refused.
    if (!IsValid(index)) {
        if (GameLog::m_enabled) {  // the text is built only for a log that shows it
            GameLog::Log(ErrorString(index, Function::Insert, value));
        }
        return;
    }
    // Afterwards the former entry at index and those behind it sit one place higher, and the slot
    // at index is free to be overwritten.
    TryEnactExtend(index);
    (*values)[index] = value;
    OnAdd(index, false);
}

template <class T>
std::string ArrayUtils::ClassTypeSmartCollectionLight<T>::ErrorString(int32_t index,
                                                                      Function operation) const {
    // The wording for Get does not mention a value, so T{} merely fills the parameter.
    return GetErrorString(std::to_string(index), operation, T{});
}

template <class T>
std::string ArrayUtils::ClassTypeSmartCollectionLight<T>::ErrorString(int32_t index, Function operation,
                                                                      const T& value) const {
    return GetErrorString(std::to_string(index), operation, value);
}

template <class T>
std::string ArrayUtils::ClassTypeSmartCollectionLight<T>::ErrorString(const std::string& indexString,
                                                                      Function operation) const {
    return GetErrorString(indexString, operation, T{});
}

template <class T>
std::string ArrayUtils::ClassTypeSmartCollectionLight<T>::GetErrorString(const std::string& indexString,
                                                                         Function operation,
                                                                         const T& value) const {
    std::string action;
    std::string suffix;
    switch (operation) {
        case Function::Get:
        case Function::GetKey:
            action = "get value from";
            break;
        case Function::Set:
        case Function::SetKey:
            action = "set value of " + entry::Text(value) + " for";
            suffix = ".  Returning default " + entry::TypeName<T>() + " value of " + entry::Text(T{});
            break;
        case Function::Insert:
            action = "insert new value of " + entry::Text(value) + " into";
            break;
    }
    std::string position;
    if (operation == Function::GetKey || operation == Function::SetKey) {
        position = "unound key: " + indexString;
    } else {
        // Shows the virtual Length() first and the stored count in brackets, since a derived kind
        // may make the two differ.
        position = "invalid index: " + indexString + " (outside of current index range 0 to " +
                   std::to_string(Length()) + " (" + std::to_string(length_) + ")" + suffix;
    }
    return classCode_ + ": attempt to " + action + " " + className_ + " using the " + position;
}

// ---------------------------------------------------------------------------------------------
// Search, counting, removal, filling and text.

template <class T>
bool ArrayUtils::ClassTypeSmartCollectionLight<T>::Contains(const T& value) const {
    int32_t foundAtIndex = -1;
    return Contains(value, foundAtIndex);
}

template <class T>
bool ArrayUtils::ClassTypeSmartCollectionLight<T>::Contains(const T& value, int32_t& foundAtIndex) const {
    // Written before the early return, so the caller reads -1 after a miss whatever the variable
    // held before.
    foundAtIndex = -1;
    if (isEmpty_ || !values) {
        return false;
    }
    // Taking the smaller bound keeps the scan inside the vector even if a holder of the shared
    // array has shortened it.
    const int32_t end = std::min(length_, size());
    for (int32_t i = 0; i < end; ++i) {
        if (entry::Equals((*values)[i], value)) {
            foundAtIndex = i;
            return true;
        }
    }
    return false;
}

template <class T>
int32_t ArrayUtils::ClassTypeSmartCollectionLight<T>::IndexOf(const T& value) const {
    int32_t foundAtIndex = -1;
    // The returned flag can be ignored because a miss already leaves -1 in foundAtIndex.
    Contains(value, foundAtIndex);
    return foundAtIndex;
}

template <class T>
bool ArrayUtils::ClassTypeSmartCollectionLight<T>::Contains(const T& value, int32_t& firstIndex,
                                                            int32_t& totalFound) const {
    totalFound = TotalConsequetiveOf(value, firstIndex);
    return totalFound != 0;
}

template <class T>
bool ArrayUtils::ClassTypeSmartCollectionLight<T>::ContainsConsequetive(
    const T& value, int32_t& firstIndex, int32_t& totalConsequetiveFound) const {
    totalConsequetiveFound = TotalConsequetiveOf(value, firstIndex);
    return totalConsequetiveFound != 0;
}

template <class T>
bool ArrayUtils::ClassTypeSmartCollectionLight<T>::ContainsAll(const Storage* givenValues) const {
    // A null or empty list answers false and not trivially true, so ContainsNotAll answers true
    // for it.
    if (givenValues == nullptr || givenValues->empty()) {
        return false;
    }
    const int32_t end = values ? std::min(length_, size()) : 0;
    for (const T& given : *givenValues) {
        // Each given value is looked for from the start, so repeats may match the same entry: a
        // collection of 1, 2, 3 contains all of 3, 1, 1.
        bool found = false;
        for (int32_t i = 0; i < end && !found; ++i) {
            found = entry::Equals(given, (*values)[i]);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

template <class T>
bool ArrayUtils::ClassTypeSmartCollectionLight<T>::ContainsAny(const Storage* givenValues) const {
    if (givenValues == nullptr || givenValues->empty()) {
        return false;
    }
    const int32_t end = values ? std::min(length_, size()) : 0;
    for (const T& given : *givenValues) {
        // The order of the given values and of the entries does not affect the answer, only how
        // soon the scan stops.
        for (int32_t i = 0; i < end; ++i) {
            if (entry::Equals(given, (*values)[i])) {
                return true;
            }
        }
    }
    return false;
}

template <class T>
int32_t ArrayUtils::ClassTypeSmartCollectionLight<T>::CountTotalOf(const T& value,
                                                                   bool countConsequentiveOnly,
                                                                   int32_t& firstFoundIndex) const {
    firstFoundIndex = -1;
    int32_t count = 0;
    if (isEmpty_ || !values) {
        return 0;
    }
    const int32_t end = std::min(length_, size());
    for (int32_t i = 0; i < end; ++i) {
        if (entry::Equals((*values)[i], value)) {
            if (firstFoundIndex == -1) {
                firstFoundIndex = i;
            }
            ++count;
        } else if (countConsequentiveOnly && firstFoundIndex != -1) {
            break;
        }
    }
    return count;
}

template <class T>
int32_t ArrayUtils::ClassTypeSmartCollectionLight<T>::TotalOf(const T& value) const {
    int32_t firstIndex = -1;
    return CountTotalOf(value, false, firstIndex);
}

template <class T>
int32_t ArrayUtils::ClassTypeSmartCollectionLight<T>::TotalConsequetiveOf(const T& value) const {
    int32_t firstIndex = -1;
    return CountTotalOf(value, true, firstIndex);
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::Remove(const T& value) {
    int32_t foundAtIndex = -1;
    if (Contains(value, foundAtIndex)) {
        // Takes out the entry with the lowest matching index; equal entries further on stay and
        // move down one place.
        EnactContract(foundAtIndex, 1);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::RemoveAt(int32_t index) {
    if (IsValid(index)) {
        EnactContract(index, 1);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::RemoveAt(int32_t index, int32_t totalToRemove) {
    if (IsValid(index)) {
        EnactContract(index, totalToRemove);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::RemoveLast() {
    if (isInitialized) {
        // On an initialised collection without entries this passes index -1 and count 1. The count
        // reaches the length of 0, so EnactContract clears and the array is dropped.
        EnactContract(length_ - 1, 1);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::RemoveLast(int32_t totalEntriesToRemove) {
    if (!isInitialized) {
        return;
    }
    // Zero or a negative count also comes this way, and EnactContract then removes nothing.
    if (totalEntriesToRemove < length_) {
        EnactContract(length_ - totalEntriesToRemove, totalEntriesToRemove);
    } else {
        // Calls the clear directly, so derived kinds see PreClear and OnClear but not OnContract.
        EnactClear(true);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::RemoveFirst() {
    if (isInitialized) {
        EnactContract(0, 1);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::RemoveFirst(int32_t totalEntriesToRemove) {
    if (!isInitialized) {
        return;
    }
    if (totalEntriesToRemove < length_) {
        EnactContract(0, totalEntriesToRemove);
    } else {
        EnactClear(true);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::RemoveConsequetive(const T& value) {
    int32_t firstIndex = -1;
    int32_t total = 0;
    if (ContainsConsequetive(value, firstIndex, total)) {
        // Removes the first unbroken run: from 4, 7, 7, 2, 7 the value 7 gives first index 1 and
        // total 2, leaving 4, 2, 7.
        RemoveAt(firstIndex, total);
    }
}

template <class T>
void ArrayUtils::ClassTypeSmartCollectionLight<T>::FillWith(const T& value) {
    if (isInitialized) {
        // Free slots become entries too: with 2 entries in 4 slots all 4 are filled and the length
        // becomes 4.
        length_ = std::max(length_, std::max(startingSize_, size()));
    } else {
        Initialize();
        length_ = startingSize_;
    }
    length_ = std::min(length_, size());
    // Writes into the existing array, so a caller still holding it from ToArray sees the filled
    // values.
    std::fill(values->begin(), values->begin() + length_, value);
    isEmpty_ = false;
    isFull_ = true;
}

template <class T>
bool ArrayUtils::ClassTypeSmartCollectionLight<T>::CanReturnString(std::string& returnString) const {
    // Tells two states apart: no array at all gives "Null", an array without entries gives
    // "Empty".
    if (!isInitialized) {
        returnString = "Null";
        return false;
    }
    if (length_ == 0) {
        returnString = "Empty";
        return false;
    }
    return true;
}

template <class T>
std::string ArrayUtils::ClassTypeSmartCollectionLight<T>::ArrayToString(std::string_view entryFormat,
                                                                        bool useRealLength) {
    std::string returnString;
    if (!CanReturnString(returnString)) {
        return returnString;
    }
    // The real length walks the stored entries as they lie. Otherwise the count comes from the
    // virtual Length() and each index passes through AdjustIndex, giving the text a derived kind's
    // own view.
    const int32_t count = useRealLength ? length_ : Length();
    const std::string_view format = entryFormat.empty() ? defaultNumericToStringFormat : entryFormat;
    // The first entry is written outside the loop so that each later one can put its separator in
    // front, with none left at the end.
    returnString = EntryToString(0, false, false, format, useRealLength);
    for (int32_t i = 1; i < count; ++i) {
        returnString += ", ";
        returnString += EntryToString(i, false, false, format, useRealLength);
    }
    return returnString;
}

// Every entry is written in its element type's own text form; the flags and the format are
// kept for the callers' sake and change nothing.
template <class T>
std::string ArrayUtils::ClassTypeSmartCollectionLight<T>::EntryToString(
    int32_t index, bool /*isNumeric*/, bool /*isEngineObject*/, std::string_view /*entryToStringFormat*/,
    bool usingRealLength) {
    if (!usingRealLength) {
        AdjustIndex(index);
    }
    return entry::Text(SlotOrDefault(index));
}

}  // namespace game
