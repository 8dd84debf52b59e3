#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/TransformUtils.h"
#include "BuildPaths.h"

namespace game::contentcheck {

// "a/b/c" from the top object down to `node`.
inline std::string PathOf(const engine::Transform* node) {
    std::string path;
    for (const engine::Transform* at = node; at != nullptr; at = at->parent()) {
        path = path.empty() ? at->gameObject()->name : at->gameObject()->name + "/" + path;
    }
    return path;
}

inline std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The engine's name for a type as its type information gives it, without the namespaces:
// "ParticleSystem" for engine::ParticleSystem.
inline std::string ShortTypeName(std::string_view mangled) {
    std::string name(mangled);
    int status = 0;
    if (char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status); readable != nullptr) {
        name = readable;
        std::free(readable);
    }
    if (const size_t colons = name.rfind("::"); colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

// Every lookup below an object that finds nothing, while it is alive. A child name that is there
// but switched off (the game's own set-up hides parts it searched for earlier on a pooled
// instance) is no gap in the content and is counted apart.
class MissedLookups {
public:
    MissedLookups() {
        TransformUtils::LookupMissed = [this](TransformUtils::LookupKind kind, std::string_view what,
                                              const engine::Transform* at) {
            const std::string where = at != nullptr ? PathOf(at) : std::string("(gone)");
            switch (kind) {
                case TransformUtils::LookupKind::ChildName:
                    if (at != nullptr && SwitchedOff(what, at)) {
                        switchedOff += 1;
                        return;
                    }
                    missed.push_back("\"" + std::string(what) + "\" below " + where);
                    return;
                case TransformUtils::LookupKind::ChildPath:
                    missed.push_back("path \"" + std::string(what) + "\" below " + where);
                    return;
                case TransformUtils::LookupKind::Component:
                    missed.push_back("component " + ShortTypeName(what) + " on " + where);
                    return;
            }
        };
    }
    ~MissedLookups() { TransformUtils::LookupMissed = nullptr; }
    MissedLookups(const MissedLookups&) = delete;
    MissedLookups& operator=(const MissedLookups&) = delete;

    std::vector<std::string> missed;
    int32_t switchedOff = 0;

private:
    static bool SwitchedOff(std::string_view name, const engine::Transform* parent) {
        const std::string wanted = Lowered(name);
        for (const engine::Transform* node : parent->Walk(true)) {
            const std::string here = Lowered(node->gameObject()->name);
            if (node != parent && (here == wanted || here.starts_with(wanted))) {
                return true;
            }
        }
        return false;
    }
};

// What the engine and the game log said that shows a fault: warnings, errors and the game's own
// "ERROR"/"WARNING" lines, which it writes as plain log lines.
inline std::vector<std::string> Complaints(const engine::LogCapture& log) {
    std::vector<std::string> found;
    for (const engine::LogEntry& entry : log.Entries()) {
        const bool flagged = entry.type != engine::LogType::Log ||
                             entry.message.find("ERROR") != std::string::npos ||
                             entry.message.find("WARNING") != std::string::npos;
        if (flagged) {
            found.push_back(entry.message);
        }
    }
    return found;
}

// The lookups the shipped content cannot answer here, each with its reason, from
// data/content/check/unresolved.csv: a problem naming one of them is reported, not failed.
class Unresolved {
public:
    struct Entry {
        std::string lookup;
        std::string reason;
    };

    // With the content check's allow-list: what it lets pass in play passes here too.
    static const Unresolved& Get() {
        static const Unresolved list({{std::filesystem::path(GAME_SOURCE_DIR) / "data/content/check/unresolved.csv", "lookup"},
                                      {std::filesystem::path(GAME_SOURCE_DIR) / "data/content/check/allowed.csv", "finding"}});
        return list;
    }

    // The lists are read with the data files' own reader; a malformed list fails the check.
    explicit Unresolved(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
        for (const auto& [file, column] : files) {
            const std::shared_ptr<const contentgen::DataFile> list = contentgen::DataFile::Load(file);
            for (const contentgen::DataFile::Row& row : list->Rows()) {
                entries.push_back({row.Text(column), row.Text("reason")});
            }
        }
    }

    const Entry* Covering(std::string_view problem) const {
        for (const Entry& entry : entries) {
            if (!entry.lookup.empty() && problem.find(entry.lookup) != std::string_view::npos) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::vector<Entry> entries;
};

// The problems one check found; those an unresolved entry covers are printed apart.
class Findings {
public:
    void Add(std::string problem) {
        if (seen_.insert(problem).second) {
            all_.push_back(std::move(problem));
        }
    }
    void AddAll(const std::string& where, const std::vector<std::string>& problems) {
        for (const std::string& problem : problems) {
            Add(where + problem);
        }
    }

    // The problems that fail the check, one a line; prints how many each unresolved entry
    // covers, with the first of them.
    std::string Failures() const {
        std::string failing;
        std::map<const Unresolved::Entry*, std::pair<int32_t, std::string>> covered;
        for (const std::string& problem : all_) {
            if (const Unresolved::Entry* entry = Unresolved::Get().Covering(problem)) {
                auto& [count, first] = covered[entry];
                if (count++ == 0) {
                    first = problem;
                }
            } else {
                failing += problem + "\n";
            }
        }
        for (const auto& [entry, seen] : covered) {
            std::cout << "[ unresolved ] " << seen.first << " x " << seen.second << " (" << entry->reason << ")\n";
        }
        return failing;
    }

    // Every problem, covered or not, one a line.
    std::string All() const {
        std::string text;
        for (const std::string& problem : all_) {
            text += problem + "\n";
        }
        return text;
    }

private:
    std::vector<std::string> all_;
    std::set<std::string> seen_;
};

}  // namespace game::contentcheck
