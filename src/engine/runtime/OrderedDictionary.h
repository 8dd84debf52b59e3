/*
 * Pairs a linked list that holds the entries with a hash map from key to list iterator, so the
 * list gives the order and the map gives the lookup. Both containers must describe the same keys
 * whenever an operation ends: adding appends a node and then indexes it, removing erases from
 * both, and copying builds a new map because iterators belong to one list. Lookups by key go
 * through the map, while iteration, snapshots and the search by value walk the list.
 */
#pragma once
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Exceptions.h"

// A dictionary that keeps insertion order: iteration, Keys() and Values() run in the order
// keys were first added. Replacing a value keeps its position; removing a key keeps the order
// of the rest; a key added again after removal goes to the end. Lookups never insert and are
// O(1) on average. Entries live in list nodes, so references to values stay valid until their
// key is removed.
namespace engine {

// Each key is stored twice, in the list node and in the map, so K must be copyable. Hash and Equal
// must agree: keys that compare equal must hash alike.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedDictionary {
public:
    using Entry = std::pair<const K, V>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<K, V>> entries);
    OrderedDictionary(const OrderedDictionary& other);
    OrderedDictionary& operator=(const OrderedDictionary& other);
    // Moving hands over the list nodes themselves, so the iterators in the index stay valid and no
    // rebuild is needed.
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    void Add(const K& key, V value);     // ArgumentException for a key already present
    void Set(const K& key, V value);     // adds, or replaces in place
    bool TryAdd(const K& key, V value);  // false (and no change) for a key already present
    V& Get(const K& key);                // KeyNotFoundException for an absent key
    const V& Get(const K& key) const;
    bool TryGetValue(const K& key, V& value) const;  // value is V{} when absent
    V* Find(const K& key);                           // nullptr when absent
    const V* Find(const K& key) const;
    bool ContainsKey(const K& key) const;
    bool ContainsValue(const V& value) const;
    bool Remove(const K& key);  // false when absent
    void Clear();
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    std::vector<K> Keys() const;  // a snapshot, in order
    std::vector<V> Values() const;

    // A loop may change values in place, but keys are const because a changed key would no longer
    // match its index slot. Entries added during a loop are appended, so the loop reaches them
    // too.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    void Rebuild();

    std::list<Entry> entries_;
    // List iterators survive insertions and the removal of other nodes, which is what allows them
    // to be stored here.
    std::unordered_map<K, iterator, Hash, Equal> index_;
};

template <class K, class V, class H, class E>
OrderedDictionary<K, V, H, E>::OrderedDictionary(std::initializer_list<std::pair<K, V>> entries) {
    // Going through Add means a key repeated in the list throws instead of the later value
    // winning.
    for (const auto& entry : entries) {
        Add(entry.first, entry.second);
    }
}

template <class K, class V, class H, class E>
OrderedDictionary<K, V, H, E>::OrderedDictionary(const OrderedDictionary& other) : entries_(other.entries_) {
    // Iterators copied from the other index would point into the other list, so the index is made
    // afresh from the new nodes.
    Rebuild();
}

template <class K, class V, class H, class E>
OrderedDictionary<K, V, H, E>& OrderedDictionary<K, V, H, E>::operator=(const OrderedDictionary& other) {
    if (this != &other) {
        // The copy is finished before this object is touched, so an exception while copying leaves
        // the old contents in place.
        OrderedDictionary copy(other);  // keys are const, so entries cannot be assigned over
        *this = std::move(copy);
    }
    return *this;
}

template <class K, class V, class H, class E>
void OrderedDictionary<K, V, H, E>::Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value))) {
        throw ArgumentException("An item with the same key has already been added.");
    }
}

template <class K, class V, class H, class E>
void OrderedDictionary<K, V, H, E>::Set(const K& key, V value) {
    auto found = index_.find(key);
    if (found != index_.end()) {
        // Only the value inside the node is overwritten, so with a, b, c stored, setting a leaves
        // the order a, b, c.
        found->second->second = std::move(value);
        return;
    }
    entries_.emplace_back(key, std::move(value));
    // The node must exist before it can be indexed; emplace_back put it last, so std::prev(end())
    // names it.
    index_.emplace(key, std::prev(entries_.end()));
}

template <class K, class V, class H, class E>
bool OrderedDictionary<K, V, H, E>::TryAdd(const K& key, V value) {
    // The list itself would accept a duplicate, so the index has to be asked first.
    if (index_.find(key) != index_.end()) {
        return false;
    }
    entries_.emplace_back(key, std::move(value));
    index_.emplace(key, std::prev(entries_.end()));
    return true;
}

template <class K, class V, class H, class E>
V& OrderedDictionary<K, V, H, E>::Get(const K& key) {
    V* value = Find(key);
    if (value == nullptr) {
        throw KeyNotFoundException();
    }
    return *value;
}

template <class K, class V, class H, class E>
const V& OrderedDictionary<K, V, H, E>::Get(const K& key) const {
    const V* value = Find(key);
    if (value == nullptr) {
        throw KeyNotFoundException();
    }
    return *value;
}

template <class K, class V, class H, class E>
bool OrderedDictionary<K, V, H, E>::TryGetValue(const K& key, V& value) const {
    const V* found = Find(key);
    if (found == nullptr) {
        // This overwrites whatever the caller had in value, so a fallback cannot be preloaded
        // there. V must be default constructible.
        value = V{};
        return false;
    }
    value = *found;
    return true;
}

template <class K, class V, class H, class E>
V* OrderedDictionary<K, V, H, E>::Find(const K& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
}

template <class K, class V, class H, class E>
const V* OrderedDictionary<K, V, H, E>::Find(const K& key) const {
    auto found = index_.find(key);
    // The first second is the stored list iterator, the next one the value in its node; the return
    // type puts back the const that the stored iterator lacks.
    return found == index_.end() ? nullptr : &found->second->second;
}

template <class K, class V, class H, class E>
bool OrderedDictionary<K, V, H, E>::ContainsKey(const K& key) const {
    return index_.find(key) != index_.end();
}

template <class K, class V, class H, class E>
bool OrderedDictionary<K, V, H, E>::ContainsValue(const V& value) const {
    // A linear scan that needs operator== on V; as a template member it is compiled only if used.
    for (const auto& entry : entries_) {
        if (entry.second == value) {
            return true;
        }
    }
    return false;
}

template <class K, class V, class H, class E>
bool OrderedDictionary<K, V, H, E>::Remove(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        return false;
    }
    // The node goes first because its iterator is read from the index slot. Both erasures work by
    // iterator and do not read key again, so key may refer to the removed entry's own key.
    entries_.erase(found->second);
    index_.erase(found);
    return true;
}

template <class K, class V, class H, class E>
void OrderedDictionary<K, V, H, E>::Clear() {
    index_.clear();
    entries_.clear();
}

template <class K, class V, class H, class E>
std::vector<K> OrderedDictionary<K, V, H, E>::Keys() const {
    // The result is a copy, so a caller can remove entries while looping over it.
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) {
        keys.push_back(entry.first);
    }
    return keys;
}

template <class K, class V, class H, class E>
std::vector<V> OrderedDictionary<K, V, H, E>::Values() const {
    std::vector<V> values;
    values.reserve(entries_.size());
    for (const auto& entry : entries_) {
        values.push_back(entry.second);
    }
    return values;
}

template <class K, class V, class H, class E>
void OrderedDictionary<K, V, H, E>::Rebuild() {
    index_.clear();
    index_.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Relies on the keys in the list being distinct, since emplace ignores a key it already
        // holds.
        index_.emplace(it->first, it);
    }
}

}  // namespace engine
