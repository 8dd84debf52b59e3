// The generation step "pools": the geometry pool lists "BufferInfo/geoBuffer0".."53". The given
// lists are written out as they are, after checking that their worlds' levels ask no more of
// them; every other world list is sized from what its levels' tiles ask the pools for.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/pools/GivenLists.h"
#include "contentgen/pools/PoolRules.h"
#include "contentgen/pools/WorldDemand.h"
#include "contentgen/pools/WorldLists.h"
#include "level/pools/PoolLists.h"
#include "level/track/WorldTable.h"

namespace contentgen::pools {
namespace {

constexpr const char* kWorldTable = "Worlds/worldTable.txt";

// Reads through ReadResource, so a table in the data folder wins over a generated one. A missing
// table and one the parser refuses both end in a ContentError.
game::WorldTable ReadWorldTable(const Context& context) {
    const std::optional<std::string> text = ReadResource(context, kWorldTable);
    if (!text) {
        throw ContentError(kWorldTable, 0, "the world table is missing");
    }
    std::string error;
    std::optional<game::WorldTable> table = game::WorldTable::Parse(*text, error);
    if (!table) {
        throw ContentError(kWorldTable, 0, "the game refuses the world table: " + error);
    }
    // *table is an lvalue, so without the move the whole table would be copied.
    return std::move(*table);
}

// Works out each world's share of demand, checks given lists against it, merges the shares of
// paired worlds, then sizes the remaining lists. Files are written only after every list has been
// built and compared, so a failed check leaves none of this step's lists written.
void Run(Context& context) {
    const CountTable counts = ReadCounts(context);
    const std::map<int32_t, GivenList> given = ReadGivenLists(context, counts);
    const PoolRules rules = ReadRules(context);
    const game::WorldTable table = ReadWorldTable(context);
    // List 0 is the base list. It must be among the given ones, as at() throws otherwise, and the
    // reference stays valid because `given` is never changed.
    const PoolEntries& base = given.at(0).entries;

    std::vector<Note> notes;
    std::map<int32_t, Demand> shares;
    for (int32_t world = 1; world < kListCount; ++world) {
        WorldBuckets buckets = ReadBuckets(context, world);
        if (!buckets.found) {
            continue;
        }
        if (!table.worlds.at(static_cast<size_t>(world - 1)).HasRandomStart) {
            buckets.start.clear();  // only a world that starts at random builds from its Start bucket
        }
        // Table rows count from 0 and worlds from 1. A world with a Level bucket but no table row
        // makes at() throw.
        const std::vector<ThemeCase> looks = ThemeCases(table.themes.at(static_cast<size_t>(world - 1)));
        // The share leaves out whatever the base list already pools, so the given list is checked
        // only for what the world must supply itself.
        Demand share = WorldShare(WorldDemand(buckets, world, looks), base, world, notes);
        if (auto found = given.find(world); found != given.end()) {
            CheckGiven(share, found->second, world);
        }
        shares.emplace(world, std::move(share));
    }
    for (const auto& [first, second] : rules.pairs) {
        // A given list is written out word for word, so it could not take in the other world's
        // demand.
        if (given.count(first) != 0 || given.count(second) != 0) {
            throw ContentError("content/pools/pairs.csv", 0,
                               "worlds " + std::to_string(first) + " and " + std::to_string(second) +
                                   " cannot share a list: one of them is given");
        }
        auto a = shares.find(first);
        auto b = shares.find(second);
        if (a == shares.end() && b == shares.end()) {
            continue;
        }
        // A world without a share counts as an empty one, so it still gets a list when its partner
        // has demand. Only the demand is merged here; SizeList adds the fixed pools for each world
        // separately.
        const Demand merged = Merge(a != shares.end() ? a->second : Demand(), b != shares.end() ? b->second : Demand());
        shares[first] = merged;
        shares[second] = merged;
    }

    std::map<int32_t, PoolEntries> lists;
    for (const auto& [list, list_given] : given) {
        lists.emplace(list, list_given.entries);
    }
    for (const auto& [world, share] : shares) {
        if (given.count(world) == 0) {
            lists.emplace(world, SizeList(share, rules, world));
        }
    }
    // Runs over given and sized lists together, because a sized list can clash in kind with a
    // given one.
    CheckKinds(lists);
    for (const auto& [list, entries] : lists) {
        // A given list keeps its own text instead of being formatted again from its entries.
        auto found = given.find(list);
        context.Write(game::PoolLists::PoolListPath(list) + ".txt",
                      found != given.end() ? found->second.text : FormatPoolList(entries));
    }
    std::string unlisted;
    for (int32_t world = 1; world < kListCount; ++world) {
        if (lists.count(world) == 0) {
            unlisted += ' ';
            unlisted += std::to_string(world);
        }
    }
    if (!unlisted.empty()) {
        std::cout << "contentgen: pools: no Level bucket, so no pool list, for worlds" << unlisted << "\n";
    }
    // Notes were gathered in ascending world order, so appending keeps that order: the same topic
    // from worlds 3 and 7 prints as "worlds 3, 7", with any detail in brackets after its world.
    std::map<std::string, std::string> byTopic;  // one line per topic, its worlds in order
    for (const Note& note : notes) {
        std::string& worlds = byTopic[note.topic];
        worlds += (worlds.empty() ? " " : ", ") + std::to_string(note.world) +
                  (note.detail.empty() ? "" : " (" + note.detail + ")");
    }
    for (const auto& [topic, worlds] : byTopic) {
        std::cout << "contentgen: pools: " << topic << ": worlds" << worlds << "\n";
    }
}

// Initialising this constant registers the step at program start, which is how Run gets called;
// the value itself is not read.
[[maybe_unused]] const bool registered = RegisterStep({50, "pools", &Run});

}  // namespace
}  // namespace contentgen::pools
