#pragma once
#include <optional>
#include <vector>

#include "collections/SmartCollectionLight.h"

namespace game {

// Growable base: appending, appending when not held, inserting.
template <class T>
class ArrayUtils::ClassTypeSmartCollection : public ArrayUtils::ClassTypeSmartCollectionLight<T> {
public:
    int32_t Add(const T& value) { return this->AddEntry(value); }  // index of the new entry
    void AddNew(const T& value) { this->AddNewEntry(value); }      // only when no entry equals value
    void Insert(int32_t index, const T& value) { this->InsertEntry(index, value); }  // logs a bad index

protected:
    ClassTypeSmartCollection() = default;
};

// Starts empty, grows by one slot per append beyond its storage.
template <class T>
class ArrayUtils::List : public ArrayUtils::ClassTypeSmartCollection<T> {
public:
    static constexpr const char* classCode = "LIST";
    static constexpr const char* className = "List";
    static constexpr bool startFull = false;

    List() { this->InitializeSmartCollection(startFull, classCode, className); }
    explicit List(int32_t startingSize) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    // A missing array (nullopt) counts as no starting values.
    explicit List(const std::optional<std::vector<T>>& startingValues) {
        this->InitializeSmartCollection(startingValues, startFull, classCode, className);
    }
    List(std::initializer_list<T> startingValues) : List(std::optional<std::vector<T>>(startingValues)) {}
};

// Fixed size, full of default values from the start; read and written through the indexer.
template <class T>
class ArrayUtils::Array : public ArrayUtils::ClassTypeSmartCollectionLight<T> {
public:
    static constexpr const char* classCode = "ARAY";
    static constexpr const char* className = "Array";
    static constexpr bool startFull = true;

    explicit Array(int32_t length) {
        this->InitializeSmartCollection(length, startFull, classCode, className);
    }
    explicit Array(const std::optional<std::vector<T>>& startingValues) {
        this->InitializeSmartCollection(startingValues, startFull, classCode, className);
    }
    Array(std::initializer_list<T> startingValues) : Array(std::optional<std::vector<T>>(startingValues)) {}

protected:
    Array() = default;  // for kinds that set themselves up with codes of their own
};

// Its creator chooses whether it starts full; it opens growth, contraction and clearing.
template <class T>
class ArrayUtils::SmartCollection : public ArrayUtils::ClassTypeSmartCollection<T> {
public:
    static constexpr const char* classCode = "SMCL";
    static constexpr const char* className = "Smart Collection";

    explicit SmartCollection(bool startFull) {
        this->InitializeSmartCollection(startFull, classCode, className);
    }
    SmartCollection(int32_t startingSize, bool startFull) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    SmartCollection(const std::optional<std::vector<T>>& startingValues, bool startFull) {
        this->InitializeSmartCollection(startingValues, startFull, classCode, className);
    }

    using ArrayUtils::ClassTypeSmartCollectionLight<T>::Clear;
    void Extend(std::optional<int32_t> indexToInsert = std::nullopt) { this->TryEnactExtend(indexToInsert); }
    void Contract(int32_t indexToRemove, int32_t totalToRemove) {
        this->EnactContract(indexToRemove, totalToRemove);
    }
    void Clear(bool removeEntries) { this->EnactClear(removeEntries); }
};

}  // namespace game
