/*
 * Keeps a second collection in step with a collection of values, and builds flagged lists, arrays
 * and grids on that pairing. Changes are made on the values; the hooks OnExtend, OnAdd, OnChange,
 * OnContract and OnClear repeat them on the parallels. One add can reach the parallels twice,
 * through OnExtend and then OnAdd, so the slot opened by the first is remembered for the second.
 * The parallels are created before the values are initialized, so the hooks have something to work
 * on. A parallel entry must be written after its value, because adding or changing a value resets
 * it.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/List.h"
#include "collections/MultiArray.h"

namespace game {

namespace collections_detail {

// The parallel entries: a plain smart collection ("SMCL") that its owner can set up on demand.
template <class P>
class ParallelEntries : public ArrayUtils::SmartCollection<P> {
public:
    using ArrayUtils::SmartCollection<P>::SmartCollection;
    void Ready() { this->TryInitialize(); }
    int32_t Count() const { return this->length(); }
};

}  // namespace collections_detail

// A smart collection that keeps one entry of P beside every value: parallel entry i belongs to
// value i through every add, insert, removal and clear. Growth gives the parallels exactly one
// new entry per new value, whether it came from an add, an insert or a bare Extend.
template <class T, class P>
class ArrayUtils::ClassTypeParallelCollectionLight : public ArrayUtils::ClassTypeSmartCollectionLight<T> {
    using Base = ArrayUtils::ClassTypeSmartCollectionLight<T>;

public:
    using Base::ToString;
    std::string ToString() override;  // "value : parallel" pairs joined by ", "

protected:
    ClassTypeParallelCollectionLight() = default;

    // One of these has to run in the constructor of a concrete class; until then parallels is
    // null, and SetParallel and GetParallel would dereference it.
    void InitializeParallelCollection(bool startFull, std::string classCode, std::string className);
    void InitializeParallelCollection(int32_t startingSize, bool startFull, std::string classCode,
                                      std::string className);
    // A missing array counts as no starting values.
    void InitializeParallelCollection(const std::optional<std::vector<T>>& startingValues, bool startFull,
                                      std::string classCode, std::string className);

    void SetParallel(int32_t index, const P& parallelValue) { (*parallels)[index] = parallelValue; }
    P GetParallel(int32_t index) { return (*parallels)[index].Value(); }
    std::string EntryToString(int32_t index);

    void OnClear(bool removeEntries) override;
    void OnChange(int32_t indexToChange, const T& newValue) override;
    void OnAdd(int32_t indexAdded, bool entryAddedToEnd) override;
    void OnExtend(std::optional<int32_t> indexInserted) override;
    void OnContract(int32_t indexRemoved, int32_t totalRemoved) override;

    std::unique_ptr<collections_detail::ParallelEntries<P>> parallels;

private:
    // The slot that the last growth of the values opened in the parallels, and the values'
    // length it was for; the add that caused the growth finds its parallel entry there.
    int32_t openedIndex_ = -1;
    // Compared with the values' length in OnAdd; -1 matches no length, so it marks that no opened
    // slot is waiting.
    int32_t openedLength_ = -1;
};

// Opens adding and inserting to users. The parallel side needs no code here, since the OnAdd hook
// gives a new value its P{}.
template <class T, class P>
class ArrayUtils::ClassTypeParallelCollection : public ArrayUtils::ClassTypeParallelCollectionLight<T, P> {
public:
    int32_t Add(const T& value) { return this->AddEntry(value); }
    void AddNew(const T& value) { this->AddNewEntry(value); }
    void Insert(int32_t index, const T& value) { this->InsertEntry(index, value); }

protected:
    ClassTypeParallelCollection() = default;
    int32_t AddBoth(const T& value, const P& parallelValue) {
        // The value goes in first: OnAdd resets the new parallel entry to P{}, so a parallel value
        // written earlier would be lost. The index from AddEntry is what ties the two together.
        const int32_t index = this->AddEntry(value);
        this->SetParallel(index, parallelValue);
        return index;
    }
};

// With bool as P the parallels become flags. The light form leaves out adding, which suits
// collections such as BooleanedArray.
template <class T>
class ArrayUtils::ClassTypeBooleanedCollectionLight
    : public ArrayUtils::ClassTypeParallelCollectionLight<T, bool> {
public:
    void Flag(int32_t index) { FlagAs(true, index); }
    // The flag comes before the index. bool and int32_t convert to each other silently, so
    // FlagAs(2, true) compiles and flags entry 1.
    void FlagAs(bool trueOrFalse, int32_t index) { this->SetParallel(index, trueOrFalse); }
    bool IsTrue(int32_t index) { return this->GetParallel(index); }
    bool IsFalse(int32_t index) { return !IsTrue(index); }

protected:
    ClassTypeBooleanedCollectionLight() = default;
};

// Repeats the flag methods of ClassTypeBooleanedCollectionLight because it takes the growable base
// instead, so a change to one set belongs in the other too.
template <class T>
class ArrayUtils::ClassTypeBooleanedCollection : public ArrayUtils::ClassTypeParallelCollection<T, bool> {
public:
    using ArrayUtils::ClassTypeParallelCollection<T, bool>::Add;
    // The using line above keeps the one-argument Add visible, which this overload would otherwise
    // hide. That form leaves the flag false and returns the index; this one returns nothing.
    void Add(const T& value, bool flag) { this->AddBoth(value, flag); }
    void Flag(int32_t index) { FlagAs(true, index); }
    void FlagAs(bool trueOrFalse, int32_t index) { this->SetParallel(index, trueOrFalse); }
    bool IsTrue(int32_t index) { return this->GetParallel(index); }
    bool IsFalse(int32_t index) { return !IsTrue(index); }

protected:
    ClassTypeBooleanedCollection() = default;
};

// A parallel collection addressed by index tuples through a MultiIndexer.
template <class T, class P>
class ArrayUtils::ClassTypeParallelMultiCollection
    : public ArrayUtils::ClassTypeParallelCollectionLight<T, P> {
    using Base = ArrayUtils::ClassTypeSmartCollectionLight<T>;

public:
    using Cell = collections_detail::TupleCell<ClassTypeParallelMultiCollection, T>;
    using Base::operator[];
    using ArrayUtils::ClassTypeParallelCollectionLight<T, P>::ToString;
    // A cell stands for the value, not for its parallel entry, though assigning through it can
    // reset that entry by way of OnChange.
    Cell operator[](const std::vector<int32_t>& indices) { return Cell(this, indices); }
    Cell operator[](const mathutils::IntPair& indexPair) { return Cell(this, PairIndices(indexPair)); }
    Cell operator[](const mathutils::IntTrio& indexTrio) { return Cell(this, TrioIndices(indexTrio)); }

    int32_t ToIndex(const std::vector<int32_t>& indices) const { return indexer->ToIndex(indices); }
    std::vector<int32_t> ToIndices(int32_t singleIndex) const { return indexer->ToIndices(singleIndex); }
    std::string ToString() override;  // the pairs as a grid

protected:
    ClassTypeParallelMultiCollection() = default;
    void InitializeParallelMultiCollection(const std::vector<int32_t>& dimensions, bool startFull,
                                           std::string classCode, std::string className) {
        // The indexer comes first because its size is the starting size for both the values and
        // the parallels: a 3 by 4 grid asks for 12 of each.
        indexer = std::make_unique<MultiIndexer>(dimensions);
        this->InitializeParallelCollection(indexer->Size(), startFull, std::move(classCode),
                                           std::move(className));
    }
    void InitializeParallelMultiCollection(const mathutils::IntPair& dimensions, bool startFull,
                                           std::string classCode, std::string className) {
        InitializeParallelMultiCollection(PairIndices(dimensions), startFull, std::move(classCode),
                                          std::move(className));
    }
    void InitializeParallelMultiCollection(const mathutils::IntTrio& dimensions, bool startFull,
                                           std::string classCode, std::string className) {
        InitializeParallelMultiCollection(TrioIndices(dimensions), startFull, std::move(classCode),
                                          std::move(className));
    }
    bool CanGetIndex(const std::vector<int32_t>& indices, int32_t& singleIndex) const {
        return indexer->CanGetIndex(indices, singleIndex);
    }

    std::unique_ptr<MultiIndexer> indexer;

private:
    friend Cell;
    T GetAt(const std::vector<int32_t>& indices) {
        int32_t singleIndex = -1;
        return CanGetIndex(indices, singleIndex) ? this->Get(singleIndex) : T{};
    }
    void SetAt(const std::vector<int32_t>& indices, const T& value) {
        int32_t singleIndex = -1;
        if (CanGetIndex(indices, singleIndex)) {
            this->Set(singleIndex, value);
        }
    }
};

// Flags on a grid, reached by flat index or by tuple. The tuple forms are checked by the indexer
// and do nothing when refused; the flat forms pass the index on as given.
template <class T>
class ArrayUtils::ClassTypeBooleanedMultiCollection
    : public ArrayUtils::ClassTypeParallelMultiCollection<T, bool> {
public:
    void Flag(int32_t singleIndex) { FlagAs(true, singleIndex); }
    void Flag(const std::vector<int32_t>& indices) { FlagAs(true, indices); }
    void FlagAs(bool trueOrFalse, int32_t singleIndex) { this->SetParallel(singleIndex, trueOrFalse); }
    void FlagAs(bool trueOrFalse, const std::vector<int32_t>& indices) {
        int32_t singleIndex = -1;
        if (this->CanGetIndex(indices, singleIndex)) {
            this->SetParallel(singleIndex, trueOrFalse);
        }
    }
    bool IsTrue(int32_t index) { return this->GetParallel(index); }
    bool IsFalse(int32_t index) { return !IsTrue(index); }
    bool IsTrue(const std::vector<int32_t>& indices) {
        int32_t singleIndex = -1;
        // A refused tuple answers false here and therefore true from IsFalse, so a true IsFalse
        // can also mean that there is no such cell.
        return this->CanGetIndex(indices, singleIndex) && this->GetParallel(singleIndex);
    }
    bool IsFalse(const std::vector<int32_t>& indices) { return !IsTrue(indices); }

protected:
    ClassTypeBooleanedMultiCollection() = default;
};

// Full from the start, so flags can be set by index right after construction, without adding
// values first.
template <class T>
class ArrayUtils::BooleanedArray : public ArrayUtils::ClassTypeBooleanedCollectionLight<T> {
public:
    static constexpr const char* classCode = "BLAR";
    static constexpr const char* className = "Booleaned Array";
    static constexpr bool startFull = true;

    explicit BooleanedArray(int32_t length) {
        this->InitializeParallelCollection(length, startFull, classCode, className);
    }
    explicit BooleanedArray(const std::optional<std::vector<T>>& startingValues) {
        this->InitializeParallelCollection(startingValues, startFull, classCode, className);
    }
};

// Starts without entries unless given values; later flags arrive with their values through the
// hooks and are false until set.
template <class T>
class ArrayUtils::BooleanedList : public ArrayUtils::ClassTypeBooleanedCollection<T> {
public:
    static constexpr const char* classCode = "BLLI";
    static constexpr const char* className = "Booleaned List";
    static constexpr bool startFull = false;

    BooleanedList() { this->InitializeParallelCollection(startFull, classCode, className); }
    explicit BooleanedList(int32_t startingSize) {
        this->InitializeParallelCollection(startingSize, startFull, classCode, className);
    }
    explicit BooleanedList(const std::optional<std::vector<T>>& startingValues) {
        this->InitializeParallelCollection(startingValues, startFull, classCode, className);
    }
};

// The three constructors meet in the vector form of the setup, so a pair and a vector of 3 and 4
// give the same layout.
template <class T>
class ArrayUtils::BooleanedMultiArray : public ArrayUtils::ClassTypeBooleanedMultiCollection<T> {
public:
    static constexpr const char* classCode = "BLMA";
    static constexpr const char* className = "Booleaned Multi-Dimensional Array";
    static constexpr bool startFull = true;

    explicit BooleanedMultiArray(const std::vector<int32_t>& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit BooleanedMultiArray(const mathutils::IntPair& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit BooleanedMultiArray(const mathutils::IntTrio& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
};

// ---------------------------------------------------------------------------------------------

template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::InitializeParallelCollection(bool startFull,
                                                                                      std::string classCode,
                                                                                      std::string className) {
    // Made before the values so that a hook fired while they are being set up finds the parallels;
    // the hooks skip their work on them while the pointer is null.
    parallels = std::make_unique<collections_detail::ParallelEntries<P>>(startFull);
    this->InitializeSmartCollection(startFull, std::move(classCode), std::move(className));
}

template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::InitializeParallelCollection(int32_t startingSize,
                                                                                      bool startFull,
                                                                                      std::string classCode,
                                                                                      std::string className) {
    parallels = std::make_unique<collections_detail::ParallelEntries<P>>(startingSize, startFull);
    this->InitializeSmartCollection(startingSize, startFull, std::move(classCode), std::move(className));
}

template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::InitializeParallelCollection(
    const std::optional<std::vector<T>>& startingValues, bool startFull, std::string classCode,
    std::string className) {
    if (!startingValues.has_value()) {
        InitializeParallelCollection(startFull, std::move(classCode), std::move(className));
        return;
    }
    // The parallels start full whatever startFull says: three starting values need three parallel
    // entries at once, even in a list whose startFull is false.
    parallels = std::make_unique<collections_detail::ParallelEntries<P>>(
        static_cast<int32_t>(startingValues->size()), true);
    this->InitializeSmartCollection(startingValues, startFull, std::move(classCode), std::move(className));
}

template <class T, class P>
std::string ArrayUtils::ClassTypeParallelCollectionLight<T, P>::EntryToString(int32_t index) {
    return entry::Text(this->SlotOrDefault(index)) + " : " + entry::Text(GetParallel(index));
}

template <class T, class P>
std::string ArrayUtils::ClassTypeParallelCollectionLight<T, P>::ToString() {
    std::string text;
    if (!this->CanReturnString(text)) {
        return text;
    }
    text = EntryToString(0);
    for (int32_t i = 1; i < this->Length(); ++i) {
        text += ", " + EntryToString(i);
    }
    return text;
}

template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::OnClear(bool removeEntries) {
    // Forgets a slot opened by earlier growth, so an add after the clear cannot mistake it for its
    // own.
    openedLength_ = -1;
    if (parallels) {
        parallels->Clear(removeEntries);
    }
}

template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::OnChange(int32_t indexToChange,
                                                                  const T& /*newValue*/) {
    if (parallels) {
        // A new value does not inherit what was recorded for the old one: a flag set on entry 2 is
        // false again once entry 2 is replaced. To keep a flag, set it after the value.
        SetParallel(indexToChange, P{});
    }
}

// The values' growth for this very add already opened the parallel entry (OnExtend); otherwise
// the parallels take it here. An insert moves the later parallel entries up with their values,
// also when the parallels came back with spare entries after a clear.
template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::OnAdd(int32_t indexAdded, bool entryAddedToEnd) {
    if (!parallels) {
        return;
    }
    parallels->Ready();
    // Both parts must match. When three values are appended to, OnExtend records index 3 and
    // length 4, which is what the add then shows, so the entry is already in place. Without this
    // test an insert that grew the storage would open a second parallel entry and push the later
    // ones one place too far.
    const bool opened = openedLength_ == this->length() && openedIndex_ == indexAdded;
    openedLength_ = -1;
    // Serves an insert into storage that was already free: with values a, b, c and a new one at 1,
    // the entries of b and c must move to 2 and 3.
    if (!opened && !entryAddedToEnd && parallels->ContainsIndex(indexAdded)) {
        parallels->Insert(indexAdded, P{});
    }
    while (parallels->Count() < this->length()) {
        parallels->Add(P{});
    }
    if (parallels->ContainsIndex(indexAdded)) {
        SetParallel(indexAdded, P{});
    }
}

// The values' storage grew by one slot, free at indexInserted (or at the end): the parallels
// open the same slot, unless a spare entry already stands at the end.
template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::OnExtend(std::optional<int32_t> indexInserted) {
    if (!parallels) {
        return;
    }
    parallels->Ready();
    // A missing index, or one at or past the values' length, counts as growth at the end. The
    // length does not include the new entry yet, so with three values index 3 is the end and index
    // 1 is inside.
    const bool inside = indexInserted.has_value() && *indexInserted >= 0 && *indexInserted < this->length();
    const int32_t freeSlot = inside ? *indexInserted : this->length();
    // Inside, a slot must be opened even when spares exist, or the later entries would not move.
    // At the end a spare is enough: with no values and three kept parallels, slot 0 is reused.
    if (inside || parallels->Count() <= freeSlot) {
        parallels->Extend(inside ? indexInserted : std::nullopt);
    }
    if (parallels->ContainsIndex(freeSlot)) {
        SetParallel(freeSlot, P{});
    }
    // Left for the OnAdd that may follow. After a bare Extend none does, and the recorded length
    // then keeps this from matching an add that makes the values longer still.
    openedIndex_ = freeSlot;
    openedLength_ = this->length() + 1;  // the values' length once the growth counts its entry
}

template <class T, class P>
void ArrayUtils::ClassTypeParallelCollectionLight<T, P>::OnContract(int32_t indexRemoved,
                                                                    int32_t totalRemoved) {
    // Removal can bring a recorded length back: growth at 1 from 3 to 4, one removal, then an
    // insert at 1 that needs no growth gives length 4 again. The reset keeps that insert from
    // being taken for the earlier growth.
    openedLength_ = -1;
    if (!parallels || this->isNotInitialized()) {
        return;  // a contraction of every value already cleared the parallels
    }
    parallels->Ready();
    // The same range goes from both sides: removing two at 1 from five entries moves the parallels
    // of 3 and 4 to 1 and 2.
    parallels->Contract(indexRemoved, totalRemoved);
}

template <class T, class P>
std::string ArrayUtils::ClassTypeParallelMultiCollection<T, P>::ToString() {
    std::string text;
    if (!this->CanReturnString(text)) {
        return text;
    }
    text = this->EntryToString(0);
    // Walks flat indexes, which EntryToString takes directly, so no tuple has to be checked; the
    // indexer's size sets the end.
    for (int32_t s = 1; s < indexer->Size(); ++s) {
        text += indexer->GetSeperatorFor(s);
        text += this->EntryToString(s);
    }
    return text;
}

}  // namespace game
