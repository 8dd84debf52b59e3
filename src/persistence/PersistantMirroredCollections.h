#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/Buffer.h"
#include "collections/List.h"
#include "persistence/PlayerPrefsInterface.h"
#include "persistence/PersistantCollection.h"

namespace game {

namespace persistence_detail {

// The store hooks shared by the three mirrored collections. The storage is read from the store
// whenever the collection creates it; after that every change to an entry is written through,
// so the stored entries below the length always match memory.
template <class Base, class T>
class Mirrored : public Base {
protected:
    using Storage = std::vector<T>;

    explicit Mirrored(std::string_view key) : storeInterface_(std::string(key)) {}

    void OnInitialize(const Storage* startingValues) override {
        storeInterface_.ReadStartingValues(*this->values, startingValues);
    }
    void PreChange(int32_t index, const T& value) override {
        storeInterface_.WriteNew(value, *this->values, index);
    }
    // Reset keeps the stored copy; Clear and a removal of every entry delete it.
    void PreClear(bool removeEntries) override {
        if (removeEntries && this->values) {
            storeInterface_.RemoveAll(*this->values);
        }
    }
    // The later entries moved down are rewritten and the keys of the vacated entries deleted,
    // so a removed value never comes back on the next start.
    void OnContract(int32_t indexRemoved, int32_t totalRemoved) override {
        if (!this->values) {
            return;  // emptied: the clear hook has deleted every key
        }
        WriteEntries(indexRemoved);
        storeInterface_.RemoveLast(totalRemoved, this->length() + totalRemoved);
    }
    // An insert moves the later entries up, and a buffer's full window moves every entry down.
    void OnAdd(int32_t indexAdded, bool /*addedToEnd*/) override {
        WriteEntries(windowMoved_ ? 0 : indexAdded);
        windowMoved_ = false;
    }

    void WriteEntries(int32_t from) {
        for (int32_t k = from < 0 ? 0 : from; k < this->length() && k < this->size(); ++k) {
            storeInterface_.Write((*this->values)[static_cast<size_t>(k)], k);
        }
    }

    PlayerPrefsInterface<T> storeInterface_;
    bool windowMoved_ = false;
};

}  // namespace persistence_detail

// A fixed-length array, full from the start, each slot read from the store when it is created.
template <class T>
class PersistantCollection::PersistantArray : public persistence_detail::Mirrored<ArrayUtils::Array<T>, T> {
public:
    static constexpr const char* classCode = "PTAR";
    static constexpr const char* className = "Persistant Array";
    static constexpr bool startFull = true;

    PersistantArray(std::string_view key, int32_t length) : Mirrored(key) {
        this->InitializeSmartCollection(length, startFull, classCode, className);
    }
    PersistantArray(std::string_view key, const std::vector<T>& startingValues) : Mirrored(key) {
        this->InitializeSmartCollection(std::optional<std::vector<T>>(startingValues), startFull, classCode,
                                        className);
    }

private:
    using Mirrored = persistence_detail::Mirrored<ArrayUtils::Array<T>, T>;
};

// A growable list; no count is stored, so its length after a start is that of its starting values.
template <class T>
class PersistantCollection::PersistantList : public persistence_detail::Mirrored<ArrayUtils::List<T>, T> {
public:
    static constexpr const char* classCode = "PTLT";
    static constexpr const char* className = "Persistant List";
    static constexpr bool startFull = false;

    explicit PersistantList(std::string_view key) : Mirrored(key) {
        this->InitializeSmartCollection(startFull, classCode, className);
    }
    PersistantList(std::string_view key, const std::vector<T>& startingValues) : Mirrored(key) {
        this->InitializeSmartCollection(std::optional<std::vector<T>>(startingValues), startFull, classCode,
                                        className);
    }
    PersistantList(std::string_view key, int32_t startingSize) : Mirrored(key) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }

private:
    using Mirrored = persistence_detail::Mirrored<ArrayUtils::List<T>, T>;
};

// A sliding window of the given size; starts empty on every start.
template <class T>
class PersistantCollection::PersistantBuffer : public persistence_detail::Mirrored<ArrayUtils::Buffer<T>, T> {
public:
    static constexpr const char* classCode = "PTBF";
    static constexpr const char* className = "Persistant Buffer";
    static constexpr bool startFull = false;

    PersistantBuffer(std::string_view key, int32_t size) : Mirrored(key) {
        this->InitializeSmartCollection(size, startFull, classCode, className);
    }

protected:
    bool ShouldExtend() override {
        this->windowMoved_ = true;
        return ArrayUtils::Buffer<T>::ShouldExtend();
    }

private:
    using Mirrored = persistence_detail::Mirrored<ArrayUtils::Buffer<T>, T>;
};

}  // namespace game
