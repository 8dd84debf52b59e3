#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Hashing for text keys that also accepts string views, so lookups by a name constant
// build no temporary string.
struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class K>
struct RegistryKeyTraits {
    using Hash = std::hash<K>;
    using Equal = std::equal_to<K>;
    using Arg = const K&;
};

template <>
struct RegistryKeyTraits<std::string> {
    using Hash = TextKeyHash;
    using Equal = std::equal_to<>;
    using Arg = std::string_view;
};

// A dictionary of named entries that answers nothing for an absent key instead of failing.
// Keys() lists the keys in the order of their first insertion. Values are meant to be
// pointer-like (shared pointers, raw pointers), so that "nothing" is the value's empty state.
template <class K, class V>
class KeyedRegistry {
public:
    using KeyArg = typename RegistryKeyTraits<K>::Arg;

    void Set(KeyArg key, V value);  // replaces an existing value, keeping its place in Keys()
    V Get(KeyArg key) const;        // the stored value, or an empty V when absent; never inserts
    void Remove(KeyArg key);        // an absent key is not an error
    const std::vector<K>& Keys() const {
        return order_;
    }  // live view: don't change the registry while walking

protected:
    V* Find(KeyArg key);  // the stored slot or nullptr; one lookup
    const V* Find(KeyArg key) const;

private:
    std::unordered_map<K, V, typename RegistryKeyTraits<K>::Hash, typename RegistryKeyTraits<K>::Equal>
        entries_;
    std::vector<K> order_;
};

template <class K, class V>
void KeyedRegistry<K, V>::Set(KeyArg key, V value) {
    if (V* slot = Find(key)) {
        *slot = std::move(value);
        return;
    }
    entries_.emplace(K(key), std::move(value));
    order_.emplace_back(key);
}

template <class K, class V>
V KeyedRegistry<K, V>::Get(KeyArg key) const {
    const V* slot = Find(key);
    if (slot == nullptr) {
        return V{};
    }
    return *slot;
}

template <class K, class V>
void KeyedRegistry<K, V>::Remove(KeyArg key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        return;
    }
    entries_.erase(found);
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        if (*it == key) {
            order_.erase(it);
            return;
        }
    }
}

template <class K, class V>
V* KeyedRegistry<K, V>::Find(KeyArg key) {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

template <class K, class V>
const V* KeyedRegistry<K, V>::Find(KeyArg key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace game
