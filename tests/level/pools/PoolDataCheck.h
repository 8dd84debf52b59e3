/*
 * Validates the pool lists and collects each finding as a line of text instead of stopping at the
 * first. Run reads the path tables, then parses and checks the lists one at a time, compares them
 * with one another, and finally estimates from the sample levels whether the root pool is large
 * enough. The order matters: entries are looked up in the path tables, and the later steps work on
 * the lists that parsed. The caller reads the result from the public problems and lists.
 */
#pragma once
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "level/LevelBucket.h"
#include "level/LevelLoader.h"
#include "level/TileVal.h"
#include "level/pools/PoolLists.h"
#include "level/pools/PrefabPaths.h"

namespace game::testing {

// The check of the shipped pool data: every list well formed, every name a template that is
// shipped or one the template generator makes (a name of the path tables), the kinds the
// catalogue files, and the pools of each world with sample levels large enough for them.
class PoolDataCheck {
public:
    // Number 0 is the base list, higher numbers are worlds. The entries keep the order of the
    // text, which matters because the tile roots must come first.
    struct List {
        int32_t number;
        std::vector<PoolLists::Entry> entries;
    };

    // The tile roots lent while the ball is on a row: from nine rows behind it up to the end of
    // the segment that the row 25 ahead begins, each cell of a row one root at most.
    static constexpr int32_t kRowsBehind = 9;
    static constexpr int32_t kRowsAhead = 25;

    // Empty when nothing was found; one faulty entry can add several lines.
    std::vector<std::string> problems;
    // Holds the lists that could be read and parsed, in ascending order of number. A list that
    // failed has its problem recorded and takes no part in the later checks.
    std::vector<List> lists;

    static PoolDataCheck Run(const std::filesystem::path& resources) {
        PoolDataCheck check;
        check.resources_ = resources;
        check.ReadPathLists();
        // Going upwards puts the base list in front, which CheckAcrossLists relies on. Numbers
        // without a file are skipped without a problem.
        for (int32_t number = 0; number <= 53; ++number) {
            if (check.Exists(std::filesystem::path("BufferInfo") / ("geoBuffer" + std::to_string(number) + ".txt"))) {
                check.CheckList(number);
            }
        }
        check.CheckAcrossLists();
        for (const List& list : check.lists) {
            if (list.number > 0 && check.Exists(std::filesystem::path("Levels") / ("World" + std::to_string(list.number)))) {
                check.CheckSampleLevels(list);
            }
        }
        return check;
    }

    // The most cells that the rows a ball row keeps in use can hold: those rows span kRowsBehind
    // + 1 + kRowsAhead - 1 rows plus, at most, the rest of the longest segment.
    static int32_t RootDemand(const std::vector<const LevelBucket*>& buckets) {
        int32_t longest = 0;
        for (const LevelBucket* bucket : buckets) {
            for (int32_t i = 0; i < bucket->Length(); ++i) {
                longest = std::max(longest, bucket->Get(i).tiles.GetLength(0));
            }
        }
        int32_t densest = 0;  // the most tiles a single row holds
        for (const LevelBucket* bucket : buckets) {
            for (int32_t i = 0; i < bucket->Length(); ++i) {
                const SegmentTiles& tiles = bucket->Get(i).tiles;
                for (int32_t row = 0; row < tiles.GetLength(0); ++row) {
                    int32_t cells = 0;
                    for (int32_t lane = 0; lane < tiles.GetLength(1); ++lane) {
                        // Any value other than Empty takes a root, whatever the tile is.
                        cells += tiles(row, lane) != static_cast<int32_t>(TileVal::Empty) ? 1 : 0;
                    }
                    densest = std::max(densest, cells);
                }
            }
        }
        // The + 1 for the ball's own row and the - 1 for the segment's first row, which is part of
        // its length, cancel out.
        return densest * (kRowsBehind + kRowsAhead + longest);
    }

private:
    void Problem(std::string text) { problems.push_back(std::move(text)); }

    void ReadPathLists() {
        try {
            // Both texts go into one table, so a later lookup need not know which of them a name
            // came from. If either fails, names left out of the table are reported again by
            // CheckEntry.
            PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathList), paths_);
            PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathListNew), paths_);
        } catch (const std::exception& failure) {
            Problem(std::string("path lists: ") + failure.what());
        }
    }

    // Under the given folder, or (built content) under any later resource root.
    bool Exists(const std::filesystem::path& relative) const {
        if (std::filesystem::exists(resources_ / relative)) {
            return true;
        }
        const auto& roots = engine::Resources::Roots();
        auto given = std::find(roots.begin(), roots.end(), resources_);
        // Searches just the roots listed after the given folder. If that folder is not a
        // registered root, there is no later one to try and the answer is false.
        for (auto root = given == roots.end() ? roots.end() : given + 1; root != roots.end(); ++root) {
            if (std::filesystem::exists(*root / relative)) {
                return true;
            }
        }
        return false;
    }

    // A list that cannot be read or parsed yields one problem and is dropped, and Run goes on with
    // the next number.
    void CheckList(int32_t number) {
        const std::string where = "list " + std::to_string(number);
        std::string text;
        try {
            text = PoolLists::ReadText(PoolLists::PoolListPath(number));
        } catch (const std::exception& failure) {
            Problem(where + ": " + failure.what());
            return;
        }
        // Lines of blanks are reported here and left out of the text for the parser, so they
        // cannot hide faults in the lines that follow.
        std::string kept;  // the other lines go on to be checked
        for (std::string_view line : PoolLists::Lines(text)) {
            if (line.find_first_not_of(" \t") == std::string_view::npos) {
                Problem(where + ": a line of blanks only");
            } else {
                kept += std::string(line) + "\n";
            }
        }
        List list{number, {}};
        try {
            list.entries = PoolLists::ParsePoolList(kept);
        } catch (const std::exception& failure) {
            Problem(where + ": " + failure.what());
            return;
        }
        // A world without a levels folder still has its names, kinds and sizes checked, but its
        // templates are not required to be shipped. The base list always needs them.
        const bool playable = number == 0 || Exists(std::filesystem::path("Levels") / ("World" + std::to_string(number)));
        for (const PoolLists::Entry& entry : list.entries) {
            CheckEntry(where, entry, playable);
        }
        lists.push_back(std::move(list));
    }

    void CheckEntry(const std::string& where, const PoolLists::Entry& entry, bool playable) {
        const std::string name = engine::EnumToString(entry.name);
        // An undefined name ends the check, because the path lookup below would have nothing to go
        // on.
        if (!engine::IsDefined(entry.name) || entry.name == PrefabName::Null) {
            Problem(where + ": " + name + " is no template name");
            return;
        }
        if (!engine::IsDefined(entry.kind) || entry.kind == PrefabType::Speed ||
            entry.kind == PrefabType::Null) {
            Problem(where + ": " + name + " has a kind the catalogue does not file");
        }
        // Both ends are allowed: 1 and 650 pass, 0 and 651 are reported. Like a wrong kind, a
        // wrong size does not end the check, so one entry can yield several problems.
        if (entry.size < 1 || entry.size > 650) {
            Problem(where + ": " + name + " has a pool size outside 1 to 650");
        }
        const std::string* path = paths_.Find(entry.name);
        if (path == nullptr) {
            Problem(where + ": " + name + " is neither a shipped template nor one the generator makes");
            return;
        }
        if (playable && !TemplateExists(entry.name, *path)) {
            Problem(where + ": the template of " + name + " (" + *path + ") is not shipped");
        }
    }

    // The folder depends on which table knows the name, so a name in the new table is looked for
    // under the assets folder and any other under the resource folder. The template counts as
    // present when it loads, not merely when a file exists.
    static bool TemplateExists(PrefabName name, const std::string& path) {
        const char* folder = PrefabPaths::prefabPathsNew().ContainsKey(name)
                                 ? PrefabPaths::Assets_Perfab_Folder_Name
                                 : PrefabPaths::Resource_Perfab_Folder_Name;
        return engine::Resources::Load<engine::GameObjectTemplate>(folder + path) != nullptr;
    }

    void CheckAcrossLists() {
        std::map<PrefabName, PrefabType> kinds;
        std::set<PrefabName> base;
        for (const List& list : lists) {
            for (size_t i = 0; i < list.entries.size(); ++i) {
                const PoolLists::Entry& entry = list.entries[i];
                const std::string where =
                    "list " + std::to_string(list.number) + ": " + engine::EnumToString(entry.name);
                // emplace leaves an existing entry alone, so the first list that uses a name fixes
                // its kind and later uses are compared with that.
                auto [known, added] = kinds.emplace(entry.name, entry.kind);
                if (!added && known->second != entry.kind) {
                    Problem(where + " has another kind than in an earlier list");
                }
                // The base names are complete before the first world is looked at, because the
                // lists are in ascending order.
                if (list.number == 0) {
                    base.insert(entry.name);
                } else if (base.count(entry.name) != 0) {
                    Problem(where + " repeats a name of the base list");
                }
                // Matching by name or by kind catches an entry that is only half a root, such as
                // the root name under another kind.
                const bool isRoot = entry.name == PrefabName::Root || entry.kind == PrefabType::Root;
                if (isRoot && !(list.number == 0 && i == 0 && entry.name == PrefabName::Root &&
                                entry.kind == PrefabType::Root)) {
                    Problem(where + ": the tile roots belong first in the base list alone");
                }
            }
        }
        // Also true when the base list exists but did not parse, since such a list was never
        // stored.
        if (lists.empty() || lists.front().number != 0) {
            Problem("no base list");
        }
    }

    void CheckSampleLevels(const List& list) {
        std::vector<LevelBucket> buckets;
        for (SegmentType type : {SegmentType::Level, SegmentType::End}) {
            const auto asset =
                engine::Resources::Load<engine::TextAsset>(LevelLoader::BucketPath(list.number, type));
            std::optional<LevelBucket> bucket =
                asset ? LevelLoader::ReadBucketText(asset->text(), list.number, type) : std::nullopt;
            if (!bucket) {
                Problem("world " + std::to_string(list.number) + ": its " + ToString(type) +
                        " bucket does not read");
                return;
            }
            buckets.push_back(std::move(*bucket));
        }
        // The pointers are taken after the last push_back, because growing the vector would move
        // the buckets and leave earlier pointers dangling.
        std::vector<const LevelBucket*> held;
        for (const LevelBucket& bucket : buckets) {
            held.push_back(&bucket);
        }
        // Both buckets are measured together, so the densest row of one may be paired with the
        // longest segment of the other. That can overstate the need but not understate it.
        const int32_t demand = RootDemand(held);
        const int32_t roots = RootPoolSize();
        if (demand > roots) {
            Problem("world " + std::to_string(list.number) + ": its levels keep up to " +
                    std::to_string(demand) + " tile roots in use, the root pool holds " +
                    std::to_string(roots));
        }
    }

    // Returns 0 when the base list is absent or does not start with the roots, so a world whose
    // levels hold any tile is then reported as too large.
    int32_t RootPoolSize() const {
        for (const List& list : lists) {
            if (list.number == 0 && !list.entries.empty() && list.entries.front().name == PrefabName::Root) {
                return list.entries.front().size;
            }
        }
        return 0;
    }

    // Filled once by ReadPathLists before the first list is checked; a name without an entry here
    // is reported as having no template.
    BufferManager::PathTable paths_;
    std::filesystem::path resources_;
};

}  // namespace game::testing
