/*
 * Turns the demand of worlds into pool lists and checks lists against demand and against each
 * other. WorldShare comes first and strips what the base list covers or what has no template path;
 * its result is what CheckGiven compares with a given list, what Merge combines for paired worlds,
 * and what SizeList turns into entries. CheckKinds comes last, over all lists together. Entries
 * are looked up by name alone, and the kind is compared afterwards, so a pool held under the wrong
 * kind is told apart from one that is absent.
 */
#include "contentgen/pools/WorldLists.h"

#include <algorithm>

#include "engine/runtime/EnumNames.h"
#include "level/pools/PrefabPaths.h"

namespace contentgen::pools {
namespace {

std::string Describe(const PoolKey& key) {
    return engine::EnumToString(key.kind) + " " + engine::EnumToString(key.name);
}

bool HasPath(game::PrefabName name) {
    return game::PrefabPaths::prefabPaths().ContainsKey(name) || game::PrefabPaths::prefabPathsNew().ContainsKey(name);
}

}  // namespace

// Each demand ends in one of four ways: covered by the base list and dropped, too large for it and
// an error, dropped with a note, or kept in the share. A base pool of 20 covers a peak of 20 but
// fails at 21.
Demand WorldShare(const Demand& demand, const PoolEntries& base, int32_t world, std::vector<Note>& notes) {
    Demand share;
    for (const auto& [key, peak] : demand) {
        auto inBase = std::find_if(base.begin(), base.end(),
                                   [&](const game::PoolLists::Entry& entry) { return entry.name == key.name; });
        if (inBase != base.end()) {
            if (inBase->kind != key.kind) {
                // The world goes in its own field and not in the topic, so the same finding in
                // several worlds can be reported on one line.
                notes.push_back({"asks for " + Describe(key) + ", which the base list pools as " +
                                     engine::EnumToString(inBase->kind) + " (no geometry)",
                                 world, ""});
            } else if (inBase->size < peak) {
                // A world list may not repeat a base pool, so nothing could lend the rest.
                throw ContentError(game::PoolLists::PoolListPath(0), 0,
                                   "world " + std::to_string(world) + " needs " + std::to_string(peak) + " of " +
                                       Describe(key) + " at once, the base list holds " +
                                       std::to_string(inBase->size));
            }
            continue;
        }
        if (!HasPath(key.name)) {
            notes.push_back({"asks for " + Describe(key) + ", which has no template path: left out", world, ""});
            continue;
        }
        share.emplace(key, peak);
    }
    return share;
}

// Throws at the first pool that falls short. Pools the list holds beyond the share are not looked
// at, so a given list may be larger than needed.
void CheckGiven(const Demand& share, const GivenList& given, int32_t world) {
    for (const auto& [key, peak] : share) {
        int32_t line = 0;
        const game::PoolLists::Entry* held = nullptr;
        for (const game::PoolLists::Entry& entry : given.entries) {
            // A list has one line per pool, so counting entries from 1 gives the line to report.
            // If no entry matches, the count has run to the end and means nothing, which is why
            // that error passes 0.
            ++line;
            if (entry.name == key.name) {
                held = &entry;
                break;
            }
        }
        const std::string need =
            "world " + std::to_string(world) + " needs " + std::to_string(peak) + " of " + Describe(key) + " at once";
        if (held == nullptr) {
            throw ContentError(given.file, 0, need + ", its given list has no such pool");
        }
        if (held->kind != key.kind) {
            throw ContentError(given.file, line,
                               need + ", its given list pools it as " + engine::EnumToString(held->kind));
        }
        if (held->size < peak) {
            throw ContentError(given.file, line, need + ", its given list holds " + std::to_string(held->size));
        }
    }
}

// Takes the larger peak and not the sum: 12 in one world and 20 in the other give 20. A pool only
// one of them needs keeps its peak.
Demand Merge(const Demand& a, const Demand& b) {
    Demand merged = a;
    for (const auto& [key, peak] : b) {
        int32_t& slot = merged[key];
        slot = std::max(slot, peak);
    }
    return merged;
}

PoolEntries SizeList(const Demand& share, const PoolRules& rules, int32_t world) {
    PoolEntries entries;
    for (const auto& [key, peak] : share) {
        entries.push_back({key.name, key.kind, SizeFor(peak, rules)});
    }
    // Fixed pools go in after the demand so that they can adjust entries already there. Their size
    // skips SizeFor, so neither the margin nor the largest size applies to it.
    for (const PoolRules::Fixed& fixed : rules.fixed) {
        if (fixed.worlds.count(world) == 0) {
            continue;
        }
        auto present = std::find_if(entries.begin(), entries.end(),
                                    [&](const game::PoolLists::Entry& entry) { return entry.name == fixed.key.name; });
        if (present == entries.end()) {
            entries.push_back({fixed.key.name, fixed.key.kind, fixed.size});
        } else {
            // The fixed row decides the kind, but it can only raise the size: against a demand
            // sized at 12, a fixed 20 gives 20 and a fixed 8 leaves 12.
            present->kind = fixed.key.kind;
            present->size = std::max(present->size, fixed.size);
        }
    }
    // Particles go to the end, and within each group the order follows the numeric name. When just
    // one of the two is Particles, a comes first exactly when b is that one.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const bool aLast = a.kind == game::PrefabType::Particles;
        const bool bLast = b.kind == game::PrefabType::Particles;
        if (aLast != bLast) {
            return bLast;
        }
        return static_cast<int32_t>(a.name) < static_cast<int32_t>(b.name);
    });
    return entries;
}

void CheckKinds(const std::map<int32_t, PoolEntries>& lists) {
    std::map<game::PrefabName, std::pair<game::PrefabType, int32_t>> first;
    for (const auto& [list, entries] : lists) {
        for (const game::PoolLists::Entry& entry : entries) {
            // emplace keeps the first kind seen for a name, and comparing with that one is enough
            // because all earlier entries matched it. Lists are visited in ascending order, so a
            // clash between lists 0 and 7 is reported against list 7. Two kinds for one name
            // within a single list are caught too.
            auto [seen, added] = first.emplace(entry.name, std::make_pair(entry.kind, list));
            if (!added && seen->second.first != entry.kind) {
                throw ContentError(game::PoolLists::PoolListPath(list), 0,
                                   engine::EnumToString(entry.name) + " is pooled as " +
                                       engine::EnumToString(entry.kind) + " here and as " +
                                       engine::EnumToString(seen->second.first) + " in list " +
                                       std::to_string(seen->second.second));
            }
        }
    }
}

}  // namespace contentgen::pools
