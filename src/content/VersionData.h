#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/EnumNames.h"

namespace game {

enum class VersionUpdate { EVOLUTION = 0, TRANSFORMATION = 1, MODIFY = 2, NULL_ = 3 };

// A three-part content version text; parts are compared as text, never as numbers.
class VersionData {
public:
    VersionData() = default;
    explicit VersionData(std::string text);
    VersionUpdate Compare(const VersionData* other) const;
    bool HasDecimalParts() const;  // three parts, each of decimal digits only

    std::string m_version;
    std::string m_evolution;
    std::string m_transformation;
    std::string m_modify;
};

// The version file: the content versions a download server offers.
class VersionList {
public:
    static std::optional<VersionList> Parse(std::string_view text);  // none on failure (logged)
    const VersionData* FindVersion(const VersionData& build) const;  // in androidVersions; none: null
    // The same lookup by the first two parts; an empty part matches every entry.
    const VersionData* FindVersion(std::string_view evolution, std::string_view transformation) const;
    std::string ToJson() const;  // both lists, in the shape Parse reads

    std::vector<std::shared_ptr<VersionData>> androidVersions;
    std::vector<std::shared_ptr<VersionData>> iosVersions;
};

}  // namespace game

// NULL is a macro in C++: the enumerator is NULL_, its printed name "NULL".
ENGINE_ENUM_NAME_TABLE(game::VersionUpdate, {game::VersionUpdate::EVOLUTION, "EVOLUTION"},
                       {game::VersionUpdate::TRANSFORMATION, "TRANSFORMATION"},
                       {game::VersionUpdate::MODIFY, "MODIFY"}, {game::VersionUpdate::NULL_, "NULL"})
