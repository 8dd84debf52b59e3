#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/List.h"

namespace game {

// A collection that shows its stored values through an index list: logical index k reads the
// stored value at true index indexList[k], so one stored value can stand at many logical places.
// Length, the indexer and the list text are logical; the rest of the root works on stored values.
template <class T>
class ArrayUtils::ClassTypeReIndexedCollectionLight : public ArrayUtils::ClassTypeSmartCollectionLight<T> {
    using Base = ArrayUtils::ClassTypeSmartCollectionLight<T>;

public:
    using Base::ToString;
    int32_t Length() const override { return (this->isInitialized && indexList) ? indexList->Length() : 0; }
    int32_t LengthReal() const { return this->length(); }
    std::string ToString(bool showRealEntries) {
        return this->ArrayToString(std::string_view(), showRealEntries);
    }
    std::string ToString(bool showRealEntries, std::string_view entryFormat) {
        return this->ArrayToString(entryFormat, showRealEntries);
    }

protected:
    ClassTypeReIndexedCollectionLight() = default;

    void OnInitialize(const std::vector<T>* startingValues) override {
        indexList = startingValues
                        ? std::make_unique<List<int32_t>>(static_cast<int32_t>(startingValues->size()))
                        : std::make_unique<List<int32_t>>();
    }
    void AdjustIndex(int32_t& index) override { ReIndex(index); }
    void OnContract(int32_t indexRemoved, int32_t totalRemoved) override;
    virtual void ReIndex(int32_t& index) = 0;

    // Appends indexAdded to the index list numberOfTimesToAdd times.
    void AppendIndex(int32_t indexAdded, int32_t numberOfTimesToAdd) {
        for (int32_t i = 0; i < numberOfTimesToAdd; ++i) {
            indexList->Add(indexAdded);
        }
    }
    // An insertion moved the stored values from insertedAt on up by one: their entries follow.
    void ShiftIndexesFrom(int32_t insertedAt) {
        for (int32_t k = 0; k < indexList->Length(); ++k) {
            const int32_t trueIndex = (*indexList)[k].Value();
            if (trueIndex >= insertedAt) {
                (*indexList)[k] = trueIndex + 1;
            }
        }
    }
    // The index-list entry at a logical index; the list logs a bad one and answers 0.
    // A logical index outside the list reads as true index 0 and can't be written.
    void ReadIndexList(int32_t& index) {
        if (!indexList) {
            return;
        }
        if (!indexList->ContainsIndex(index)) {
            this->MarkIndexUnwritable();
        }
        index = (*indexList)[index].Value();
    }

    std::unique_ptr<List<int32_t>> indexList;
};

template <class T>
class ArrayUtils::ClassTypeReIndexedCollection : public ArrayUtils::ClassTypeReIndexedCollectionLight<T> {
public:
    int32_t Add(const T& value) { return this->AddEntry(value); }  // the new value's true index
    void AddNew(const T& value) { this->AddNewEntry(value); }
    void Insert(int32_t index, const T& value) { this->InsertEntry(index, value); }  // index is a true index

protected:
    ClassTypeReIndexedCollection() = default;
};

// A list that stores each distinct value once; adding a stored value adds only a logical index.
template <class T>
class ArrayUtils::GeniList : public ArrayUtils::ClassTypeReIndexedCollectionLight<T> {
public:
    static constexpr const char* classCode = "GNLT";
    static constexpr const char* className = "Genius List";
    static constexpr bool startFull = false;

    GeniList() { this->InitializeSmartCollection(startFull, classCode, className); }
    explicit GeniList(int32_t startingSize) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    explicit GeniList(const std::optional<std::vector<T>>& startingValues) {
        this->InitializeSmartCollection(startingValues, startFull, classCode, className);
    }

    using ArrayUtils::ClassTypeReIndexedCollectionLight<T>::ToString;
    int32_t Add(const T& value);  // answers the root's LastIndex
    std::string ToString() override { return this->ArrayToString(std::string_view(), false); }
    std::string ToString(std::string_view entryFormat) override {
        return this->ArrayToString(entryFormat, false);
    }

protected:
    void OnAdd(int32_t indexAdded, bool addedToEnd) override {
        if (!addedToEnd) {
            this->ShiftIndexesFrom(indexAdded);
        }
        this->AppendIndex(indexAdded, 1);
    }
    void ReIndex(int32_t& index) override { this->ReadIndexList(index); }
};

// ---------------------------------------------------------------------------------------------

// Entries of removed stored values go, and entries of the stored values behind them follow
// those values down, so every entry keeps naming the value it named before.
template <class T>
void ArrayUtils::ClassTypeReIndexedCollectionLight<T>::OnContract(int32_t indexRemoved,
                                                                  int32_t totalRemoved) {
    if (!indexList || this->isNotInitialized() || totalRemoved < 1) {
        return;
    }
    const int64_t end = static_cast<int64_t>(indexRemoved) + totalRemoved;
    int32_t k = 0;
    while (k < indexList->Length()) {
        const int32_t trueIndex = (*indexList)[k].Value();
        if (trueIndex >= indexRemoved && trueIndex < end) {
            indexList->RemoveAt(k);
            continue;
        }
        if (trueIndex >= end) {
            (*indexList)[k] = static_cast<int32_t>(trueIndex - totalRemoved);
        }
        ++k;
    }
}

template <class T>
int32_t ArrayUtils::GeniList<T>::Add(const T& value) {
    int32_t foundAtIndex = -1;
    if (this->Contains(value, foundAtIndex)) {
        this->AppendIndex(foundAtIndex, 1);
    } else {
        this->AddEntry(value);
    }
    return this->LastIndex();
}

}  // namespace game
