/*
 * Searches and projects lists of records without changing them. The node lookups are linear scans
 * that stop at the first match, while the version lookup scans from the back so that the latest
 * entry wins. Constraints on the element type choose between pointer lists and by-value lists at
 * compile time, and a missing result comes back as a null or default element, or as key 0 from the
 * key lookup. The entry helpers go through one private accessor, so the same code serves entries
 * held by value or by pointer.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Numeric.h"

namespace game {

// A list element that holds its record through a pointer (raw or shared) rather than by value.
template <class T>
concept PointerLikeNode = requires(const T& item) { *item; };

// Pure queries over records that other subsystems own: world nodes (m_levelNumber,
// m_childLevNums), version records (m_evolution, m_transformation) and download entries
// (path, scale). Lists hold nodes and records by pointer (raw or shared); "none" is null.
class NodeQueries {
public:
    template <class Node>
    requires PointerLikeNode<Node>
    static Node FindNodeByLevel(const std::vector<Node>& nodes, int32_t levelNumber);
    // A list that holds its nodes by value answers a pointer into the list.
    template <class Node>
    requires(!PointerLikeNode<Node>)
    static Node* FindNodeByLevel(std::vector<Node>& nodes, int32_t levelNumber);
    template <class Node>
    requires(!PointerLikeNode<Node>)
    static const Node* FindNodeByLevel(const std::vector<Node>& nodes, int32_t levelNumber);
    // Takes part in overload resolution only for containers with a mapped_type, so a vector
    // argument drops it silently instead of clashing with the list overloads.
    template <class Map>
    static typename Map::mapped_type FindNodeByLevel(const Map& nodes, int32_t levelNumber);
    template <class Map>
    static int32_t FindNodeKeyByLevel(const Map& nodes, int32_t levelNumber);  // 0 when none
    template <class Node>
    static Node FindNodeByChildLevel(const std::vector<Node>& nodes, int32_t levelNumber);
    template <class Node>
    static std::vector<int32_t> GetLevelNumbers(const std::vector<Node>& nodes);  // none skipped
    // The last record passing both filters; an empty filter text is skipped.
    template <class Version>
    static Version FindVersion(const std::vector<Version>& versions, std::string_view evolution,
                               std::string_view transformation);
    template <class Version, class Record>
    static Version FindVersion(const std::vector<Version>& versions, const Record& record);
    template <class Entry>
    static std::vector<std::string> SelectEntryTexts(const std::vector<Entry>& entries);
    template <class Entry>
    static std::vector<int32_t> SelectEntrySizes(const std::vector<Entry>& entries);
    template <class Entry>
    static int32_t SumEntrySizes(const std::vector<Entry>& entries);  // 32-bit wrapping sum

private:
    // Gives a reference to the record whether the item is the record or points to it. There is no
    // null test here, so pointer items have to be non-null, unlike the elements of the node
    // searches. The reference is valid only as long as the caller's item or its pointee lives.
    template <class T>
    static const auto& Ref(const T& item) {
        if constexpr (requires { *item; }) {
            return *item;
        } else {
            return item;
        }
    }
};

// Returns a copy of the stored pointer, so with a shared pointer the caller becomes a co-owner.
// Null elements are passed over, and with duplicate level numbers the element nearest the front is
// returned.
template <class Node>
requires PointerLikeNode<Node>
Node NodeQueries::FindNodeByLevel(const std::vector<Node>& nodes, int32_t levelNumber) {
    for (const Node& node : nodes) {
        if (node && node->m_levelNumber == levelNumber) {
            return node;
        }
    }
    return Node{};
}

// The result points into the vector's own storage, so it dangles once the vector reallocates or
// the element is erased.
template <class Node>
requires(!PointerLikeNode<Node>)
Node* NodeQueries::FindNodeByLevel(std::vector<Node>& nodes, int32_t levelNumber) {
    for (Node& node : nodes) {
        if (node.m_levelNumber == levelNumber) {
            return &node;
        }
    }
    return nullptr;
}

template <class Node>
requires(!PointerLikeNode<Node>)
const Node* NodeQueries::FindNodeByLevel(const std::vector<Node>& nodes, int32_t levelNumber) {
    // Dropping const makes this call pick the mutable overload; without the cast it would call
    // itself forever. The scan writes nothing, and the result becomes const again on return.
    return FindNodeByLevel(const_cast<std::vector<Node>&>(nodes), levelNumber);
}

// Searches by the node's own level number, not by the map key, so the cost grows with the map's
// size. If several nodes share the number, the map's iteration order decides which one is
// returned.
template <class Map>
typename Map::mapped_type NodeQueries::FindNodeByLevel(const Map& nodes, int32_t levelNumber) {
    for (const auto& [key, node] : nodes) {
        if (node && node->m_levelNumber == levelNumber) {
            return node;
        }
    }
    return typename Map::mapped_type{};
}

template <class Map>
int32_t NodeQueries::FindNodeKeyByLevel(const Map& nodes, int32_t levelNumber) {
    for (const auto& [key, node] : nodes) {
        if (node && node->m_levelNumber == levelNumber) {
            return key;
        }
    }
    // A node stored under key 0 gives the same answer as no match, so callers can tell them apart
    // only if key 0 is not in use.
    return 0;
}

// Finds the parent: the first node whose child list contains the number. If two nodes list the
// same child, the one earlier in the vector is returned.
template <class Node>
Node NodeQueries::FindNodeByChildLevel(const std::vector<Node>& nodes, int32_t levelNumber) {
    for (const Node& node : nodes) {
        if (!node) {
            continue;
        }
        for (int32_t child : node->m_childLevNums) {
            if (child == levelNumber) {
                return node;
            }
        }
    }
    return Node{};
}

template <class Node>
std::vector<int32_t> NodeQueries::GetLevelNumbers(const std::vector<Node>& nodes) {
    std::vector<int32_t> numbers;
    // Reserves for the case without nulls; the result may end up shorter.
    numbers.reserve(nodes.size());
    for (const Node& node : nodes) {
        // Skipping nulls shifts later positions: for nodes with levels 4, null, 7 the result is 4,
        // 7, so an index into it need not match an index into the input.
        if (node) {
            numbers.push_back(node->m_levelNumber);
        }
    }
    return numbers;
}

template <class Version>
Version NodeQueries::FindVersion(const std::vector<Version>& versions, std::string_view evolution,
                                 std::string_view transformation) {
    // Walks backwards so that the first hit is the last matching record. With evolutions "a", "b",
    // "a" and the filter "a", the third record is returned; with both filters empty it is simply
    // the last non-null one.
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        const Version& version = *it;
        if (!version) {
            continue;
        }
        if (!evolution.empty() && version->m_evolution != evolution) {
            continue;
        }
        if (!transformation.empty() && version->m_transformation != transformation) {
            continue;
        }
        return version;
    }
    return Version{};
}

// Uses the record's own two fields as filters, so an empty field in the record matches any value.
// The views borrow the record's text, which has to stay unchanged during the call.
template <class Version, class Record>
Version NodeQueries::FindVersion(const std::vector<Version>& versions, const Record& record) {
    const auto& fields = Ref(record);
    return FindVersion(versions, std::string_view(fields.m_evolution),
                       std::string_view(fields.m_transformation));
}

// Gives one text per entry in the same order, so index i in the result belongs to entry i.
template <class Entry>
std::vector<std::string> NodeQueries::SelectEntryTexts(const std::vector<Entry>& entries) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const Entry& entry : entries) {
        texts.push_back(Ref(entry).path);
    }
    return texts;
}

template <class Entry>
std::vector<int32_t> NodeQueries::SelectEntrySizes(const std::vector<Entry>& entries) {
    std::vector<int32_t> sizes;
    sizes.reserve(entries.size());
    for (const Entry& entry : entries) {
        sizes.push_back(Ref(entry).scale);
    }
    return sizes;
}

template <class Entry>
int32_t NodeQueries::SumEntrySizes(const std::vector<Entry>& entries) {
    int32_t sum = 0;
    for (const Entry& entry : entries) {
        // Plain signed addition would be undefined on overflow; here 2147483647 plus 1 continues
        // at -2147483648.
        sum = engine::WrapAdd(sum, Ref(entry).scale);
    }
    return sum;
}

}  // namespace game
