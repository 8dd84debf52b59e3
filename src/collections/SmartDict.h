/*
 * Stores pairs as one list of keys and one of values, where a shared index is what ties a key to
 * its value. Look-ups by key find an index in the key list and use it on the value list; look-ups
 * by index go straight to the list concerned. Adding, removing and clearing therefore act on both
 * lists together, and the pairs stay matched only while both have the same length and order.
 * Failed access by key is logged as a warning, failed access by index as a plain log entry.
 */
#pragma once
#include <memory>
#include <string>

#include "collections/List.h"
#include "foundation/GameLog.h"

namespace game {

// An ordered dictionary over two index-aligned lists. Look-ups are linear scans with the key
// type's equality, so the lowest-index pair answers for a key. Refusals are logged ("SMDT")
// and answered with the default value, false or an existing index.
//
// Keys() and Values() hand out the lists' live storage arrays (see SmartCollectionLight.h for
// their lifetime); the three-argument constructor shares the given lists with its caller.
template <class K, class V>
class ArrayUtils::SmartDict {
public:
    using KeyList = ArrayUtils::List<K>;
    using ValueList = ArrayUtils::List<V>;

    // The indexer by key; it never adds a pair.
    class Entry {
    public:
        // The key is looked up anew on each read, so a kept Entry follows its key even when
        // removals shift the pair to another index.
        operator V() const { return owner_->GetByKey(key_); }
        Entry& operator=(const V& value) {
            owner_->SetByKey(key_, value);
            return *this;
        }
        V Value() const { return owner_->GetByKey(key_); }

    private:
        friend class SmartDict;
        // Holds its own copy of the key but only a plain pointer to the dictionary, which must
        // outlive it.
        Entry(SmartDict* owner, K key) : owner_(owner), key_(std::move(key)) {}
        SmartDict* owner_;
        K key_;
    };

    explicit SmartDict(bool allowDuplicateKeys = false);
    SmartDict(const SmartDict&) = delete;
    SmartDict& operator=(const SmartDict&) = delete;
    // Both lists should have the same length, with each value at its key's index, since they are
    // taken as given. A caller that keeps its pointers and later changes one list must change the
    // other to match.
    SmartDict(std::shared_ptr<KeyList> startingKeys, std::shared_ptr<ValueList> startingValues,
              bool allowDuplicateKeys = false);

    int32_t Length() const { return keys->Length(); }
    int32_t LastIndex() const { return keys->LastIndex(); }
    typename KeyList::StoragePtr Keys() const { return keys->ToArray(); }
    typename ValueList::StoragePtr Values() const { return values->ToArray(); }
    V Last() { return (*values)[LastIndex()].Value(); }
    Entry operator[](const K& key) { return Entry(this, key); }

    int32_t Add(const K& key, const V& value);     // a refused duplicate answers the held pair's index
    int32_t AddNew(const K& key, const V& value);  // silent when the key is held
    void Remove(const K& key);
    void RemoveAt(int32_t index);
    void Clear();

    bool ContainsKey(const K& key) const { return keys->Contains(key); }
    bool ContainsKey(const K& key, int32_t& foundAtIndex) const { return keys->Contains(key, foundAtIndex); }
    bool ContainsValue(const V& value) const { return values->Contains(value); }
    bool ContainsValue(const V& value, int32_t& foundAtIndex) const {
        return values->Contains(value, foundAtIndex);
    }
    bool ContainsNotKey(const K& key) const { return !ContainsKey(key); }
    bool ContainsNotKey(const K& key, int32_t& foundAtIndex) const { return !ContainsKey(key, foundAtIndex); }
    bool ContainsNotValue(const V& value) const { return !ContainsValue(value); }
    bool ContainsNotValue(const V& value, int32_t& foundAtIndex) const {
        return !ContainsValue(value, foundAtIndex);
    }
    bool ContainsIndex(int32_t index) const { return keys->ContainsIndex(index); }
    bool ContainsNotIndex(int32_t index) const { return keys->ContainsNotIndex(index); }
    int32_t IndexOfKey(const K& key) const { return keys->IndexOf(key); }
    int32_t IndexOfValue(const V& value) const { return values->IndexOf(value); }

    bool TryGetKeyByIndex(int32_t index, K& keyAtIndex);
    bool TrySetKeyByIndex(int32_t index, const K& replacementKey);  // no duplicate test
    bool TryGetValueByIndex(int32_t index, V& valueAtIndex);
    bool TrySetValueByIndex(int32_t index, const V& replacementValue);
    K GetKeyByIndex(int32_t index);
    K GetKeyByIndex(int32_t index, bool& indexWasValid);
    void SetKeyByIndex(int32_t index, const K& replacementKey) { TrySetKeyByIndex(index, replacementKey); }
    void SetKeyByIndex(int32_t index, const K& replacementKey, bool& indexWasValid) {
        indexWasValid = TrySetKeyByIndex(index, replacementKey);
    }
    V GetValueByIndex(int32_t index);
    V GetValueByIndex(int32_t index, bool& indexWasValid);
    void SetValueByIndex(int32_t index, const V& replacementValue) {
        TrySetValueByIndex(index, replacementValue);
    }
    void SetValueByIndex(int32_t index, const V& replacementValue, bool& indexWasValid) {
        indexWasValid = TrySetValueByIndex(index, replacementValue);
    }

    // Not const, because entries are read through the lists' indexers.
    std::string ToString(const std::string& entrySeperator = ", ",
                         const std::string& keyToValueSeperator = ":");

private:
    enum class Operation : int32_t { Get = 0, Set = 1, Add = 2 };

    V GetByKey(const K& key);
    void SetByKey(const K& key, const V& value);
    // The index of -1 only fills the parameter; with usingKey true it is not printed.
    std::string KeyErrorString(const K& key, Operation operation, const V& value) const {
        return ErrorString(key, -1, true, operation, value);
    }
    // K{} only fills the parameter here, as the text names the index instead.
    std::string IndexErrorString(int32_t index, Operation operation, const V& value) const {
        return ErrorString(K{}, index, false, operation, value);
    }
    std::string ErrorString(const K& key, int32_t index, bool usingKey, Operation operation,
                            const V& value) const;
    bool IsValid(int32_t index) const { return index >= 0 && index < Length(); }

    // Changing one list without the other shifts every later pair out of line.
    std::shared_ptr<KeyList> keys;
    std::shared_ptr<ValueList> values;
    bool allowDuplicateKeys;
};

// ---------------------------------------------------------------------------------------------

template <class K, class V>
ArrayUtils::SmartDict<K, V>::SmartDict(bool allowDuplicateKeys)
    : keys(std::make_shared<KeyList>()),
      values(std::make_shared<ValueList>()),
      allowDuplicateKeys(allowDuplicateKeys) {}

// A null list is replaced by a new empty one, so the members can be used without null tests.
template <class K, class V>
ArrayUtils::SmartDict<K, V>::SmartDict(std::shared_ptr<KeyList> startingKeys,
                                       std::shared_ptr<ValueList> startingValues, bool allowDuplicateKeys)
    : keys(startingKeys ? std::move(startingKeys) : std::make_shared<KeyList>()),
      values(startingValues ? std::move(startingValues) : std::make_shared<ValueList>()),
      allowDuplicateKeys(allowDuplicateKeys) {}

template <class K, class V>
V ArrayUtils::SmartDict<K, V>::GetByKey(const K& key) {
    int32_t foundAtIndex = -1;
    // The lowest matching index wins, so with duplicate keys the later pairs can be reached by
    // index but not by key.
    if (keys->Contains(key, foundAtIndex)) {
        return (*values)[foundAtIndex].Value();
    }
    GameLog::LogWarning(KeyErrorString(key, Operation::Get, V{}));
    return V{};
}

template <class K, class V>
void ArrayUtils::SmartDict<K, V>::SetByKey(const K& key, const V& value) {
    int32_t foundAtIndex = -1;
    if (keys->Contains(key, foundAtIndex)) {
        (*values)[foundAtIndex] = value;
        return;
    }
    // An unknown key is reported and nothing is stored; new pairs come in through Add or AddNew.
    GameLog::LogWarning(KeyErrorString(key, Operation::Set, value));
}

template <class K, class V>
int32_t ArrayUtils::SmartDict<K, V>::Add(const K& key, const V& value) {
    // With duplicates allowed the key is not searched for at all and the pair is always appended.
    if (!allowDuplicateKeys && !ContainsNotKey(key)) {
        GameLog::LogWarning(KeyErrorString(key, Operation::Add, value));
        // The caller gets a usable index either way, but the held value is not replaced by the new
        // one.
        return IndexOfKey(key);
    }
    keys->Add(key);
    values->Add(value);
    // Both lists have just grown by one, so the last key index is also the new value's index.
    return LastIndex();
}

template <class K, class V>
int32_t ArrayUtils::SmartDict<K, V>::AddNew(const K& key, const V& value) {
    // Tests the key even when duplicates are allowed, so this method never adds a second pair for
    // a held key. Add's own duplicate test then passes, which is why no warning appears.
    if (ContainsNotKey(key)) {
        return Add(key, value);
    }
    return IndexOfKey(key);
}

template <class K, class V>
void ArrayUtils::SmartDict<K, V>::Remove(const K& key) {
    int32_t foundAtIndex = -1;
    if (keys->Contains(key, foundAtIndex)) {
        // The index was found before either list changed and serves both removals. With duplicates
        // only the first pair goes: keys 1, 2, 1 become 2, 1 after removing 1, and a look-up of 1
        // then finds the second pair.
        keys->RemoveAt(foundAtIndex);
        values->RemoveAt(foundAtIndex);
    }
}

template <class K, class V>
void ArrayUtils::SmartDict<K, V>::RemoveAt(int32_t index) {
    // One test made before the first removal covers both lists; repeating it in between would
    // judge an already shortened key list.
    if (keys->ContainsIndex(index)) {
        keys->RemoveAt(index);
        values->RemoveAt(index);
    }
}

template <class K, class V>
void ArrayUtils::SmartDict<K, V>::Clear() {
    keys->Clear();
    values->Clear();
}

template <class K, class V>
bool ArrayUtils::SmartDict<K, V>::TryGetKeyByIndex(int32_t index, K& keyAtIndex) {
    if (keys->ContainsIndex(index)) {
        keyAtIndex = (*keys)[index].Value();
        return true;
    }
    GameLog::Log(IndexErrorString(index, Operation::Get, V{}));
    // The output is overwritten on failure too, so a default the caller placed there beforehand
    // does not survive.
    keyAtIndex = K{};
    return false;
}

template <class K, class V>
bool ArrayUtils::SmartDict<K, V>::TrySetKeyByIndex(int32_t index, const K& replacementKey) {
    // The value at this index stays where it is and now belongs to the new key. If that key is
    // also held at a lower index, look-ups by key answer with that lower pair.
    if (keys->ContainsIndex(index)) {
        (*keys)[index] = replacementKey;
        return true;
    }
    GameLog::Log(IndexErrorString(index, Operation::Set, V{}));
    return false;
}

template <class K, class V>
bool ArrayUtils::SmartDict<K, V>::TryGetValueByIndex(int32_t index, V& valueAtIndex) {
    // Tests the value list and not the key list, since that is the one about to be read.
    if (values->ContainsIndex(index)) {
        valueAtIndex = (*values)[index].Value();
        return true;
    }
    GameLog::Log(IndexErrorString(index, Operation::Get, V{}));
    valueAtIndex = V{};
    return false;
}

template <class K, class V>
bool ArrayUtils::SmartDict<K, V>::TrySetValueByIndex(int32_t index, const V& replacementValue) {
    if (values->ContainsIndex(index)) {
        (*values)[index] = replacementValue;
        return true;
    }
    GameLog::Log(IndexErrorString(index, Operation::Set, replacementValue));
    return false;
}

template <class K, class V>
K ArrayUtils::SmartDict<K, V>::GetKeyByIndex(int32_t index) {
    K key{};
    // The result flag is dropped, so a default key may mean a bad index or a key that really is
    // the default; the overload with indexWasValid tells them apart.
    TryGetKeyByIndex(index, key);
    return key;
}

template <class K, class V>
K ArrayUtils::SmartDict<K, V>::GetKeyByIndex(int32_t index, bool& indexWasValid) {
    K key{};
    indexWasValid = TryGetKeyByIndex(index, key);
    return key;
}

template <class K, class V>
V ArrayUtils::SmartDict<K, V>::GetValueByIndex(int32_t index) {
    V value{};
    TryGetValueByIndex(index, value);
    return value;
}

template <class K, class V>
V ArrayUtils::SmartDict<K, V>::GetValueByIndex(int32_t index, bool& indexWasValid) {
    V value{};
    // Same fallback as the form without the flag: a bad index is logged and gives V{}, and the
    // flag becomes false.
    indexWasValid = TryGetValueByIndex(index, value);
    return value;
}

template <class K, class V>
std::string ArrayUtils::SmartDict<K, V>::ToString(const std::string& entrySeperator,
                                                  const std::string& keyToValueSeperator) {
    // Having no pairs gives "Null", whatever separators were passed.
    if (Length() == 0) {
        return "Null";
    }
    std::string text;
    for (int32_t i = 0; i < Length(); ++i) {
        // The separator precedes every pair but the first. Keys 1, 2 with values 10, 20 and the
        // default separators give the pattern 1:10, 2:20.
        if (i > 0) {
            text += entrySeperator;
        }
        text += entry::Text((*keys)[i].Value()) + keyToValueSeperator + entry::Text((*values)[i].Value());
    }
    return text;
}

template <class K, class V>
std::string ArrayUtils::SmartDict<K, V>::ErrorString(const K& key, int32_t index, bool usingKey,
                                                     Operation operation, const V& value) const {
    std::string action;
    std::string kind = "invalid";
    std::string ending;
    // Only Add changes the kind to "duplicate", since it reports a key that is present; Get and
    // Set report a position that is not.
    switch (operation) {
        case Operation::Get:
            action = "get value from";
            break;
        case Operation::Set:
            action = "set value of '" + entry::Text(value) + "' for";
            ending = ".  Returning " + entry::TypeName<V>() + " value of " + entry::Text(V{});
            break;
        case Operation::Add:
            action = "add a new value of '" + entry::Text(value) + "' to";
            kind = "duplicate";
            break;
    }
    // For index 7 with 3 pairs a failed read says "invalid index: 7 (outside of current index
    // range of 0 to 2)". The upper bound comes from the key list.
    const std::string position = usingKey ? "key: '" + entry::Text(key) + "'"
                                          : "index: " + std::to_string(index) +
                                                " (outside of current index range of 0 to " +
                                                std::to_string(keys->Length() - 1) + ")";
    return "SMDT: attempt to " + action + " a SmartDict using the " + kind + " " + position + ending;
}

}  // namespace game
