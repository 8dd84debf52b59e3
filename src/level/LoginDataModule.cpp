/*
 * Splits the level table into built-in and downloadable levels and turns texts from outside into
 * the lists behind the start page. The two table lists belong to the object, the content flags
 * live in SafePrefs, and the exclusion and recommend lists are shared by the whole class. Those
 * shared lists stay empty until their Load methods run, so loading has to come before
 * GetVisibleLevelNumbers or TryGetRecommendEntry for its result to count.
 */
#include "level/LoginDataModule.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Debug.h"
#include "framework/DataModuleManager.h"
#include "foundation/Singleton.h"
#include "level/LevelExternals.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/SafePrefs.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Returns a view into the caller's text, which must outlive it. Trimming is needed because
// from_chars does not skip leading blanks.
std::string_view Trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// The list comes from the server: a number outside the 32-bit range is a JSON failure like any
// other, rather than a conversion whose result is undefined.
int32_t IntField(const nlohmann::json& element, const char* name) {
    const nlohmann::json& value = element.at(name);
    if (value.is_number()) {
        // The check is made in double, before any narrowing. The bounds lie one beyond the 32-bit
        // limits and are exclusive, so 2147483647.5 still passes and is cut to 2147483647, while
        // 2147483648 throws. The negated form also refuses a NaN.
        const double number = value.get<double>();
        if (!(number > -2147483649.0 && number < 2147483648.0)) {
            throw std::out_of_range(std::string("\"") + name + "\" is not a 32-bit integer");
        }
    }
    return value.get<int32_t>();  // a value of another type throws its own type error
}

// Maps a 0 to 255 channel to the 0 to 1 range: 255 gives 1.0 and 51 gives 0.2.
float Channel(const nlohmann::json& color, const char* name) {
    return static_cast<float>(IntField(color, name)) / 255.0f;
}

}  // namespace

LoginDataModule::LoginDataModule() {
    for (const LevelTableRow* row : LevelExternals::Tables().GetLevelConfig().GetAll()) {
        // Only the value 1 marks a built-in level; every other value puts the level in the
        // download list.
        if (row->GetCol4() == 1) {
            baseLevels_.push_back(row->GetCol2());
        } else {
            downloadLevels_.push_back(row->GetCol2());
        }
    }
    // Runs at each construction, so a base level whose flag was cleared is flagged again the next
    // time the module is built.
    for (int32_t level : baseLevels_) {
        SetLevelFlag(level, 1);
    }
}

bool LoginDataModule::IsBaseLevel(int32_t level) const {
    return Contains(baseLevels_, level);
}

// A flag never written reads as 0, not set; any other number counts as set.
bool LoginDataModule::IsLevelFlagSet(int32_t level) const {
    return SafePrefs::GetInt(FlagKey(level), 0) != 0;
}

void LoginDataModule::SetLevelFlag(int32_t level, int32_t value) const {
    SafePrefs::SetInt(FlagKey(level), value);
}

std::vector<int32_t> LoginDataModule::GetFlaggedLevels(bool all) const {
    std::vector<int32_t> flagged;
    if (all) {
        // Goes by number and not by the table, so a flagged level without a table row is included.
        // The other branch keeps table order and leaves out the base levels.
        for (int32_t level = 1; level <= kLevelCount; ++level) {
            if (IsLevelFlagSet(level)) {
                flagged.push_back(level);
            }
        }
        return flagged;
    }
    for (int32_t level : downloadLevels_) {
        if (IsLevelFlagSet(level)) {
            flagged.push_back(level);
        }
    }
    return flagged;
}

// Pieces that are not whole numbers are skipped.
void LoginDataModule::LoadExclusionList() {
    // Clearing first makes a repeated load replace the list; an unset hook or empty text leaves it
    // empty.
    exclusionList_.clear();
    const std::string text =
        LevelExternals::GetExclusionList ? LevelExternals::GetExclusionList() : std::string();
    size_t start = 0;
    // For "12, x,7" the pieces are "12", "x" and "7", and 12 and 7 are kept. The last piece has no
    // comma, so its end is the text size and the next start lies one past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view piece = Trim(std::string_view(text).substr(start, end - start));
        int32_t level = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
        if (!piece.empty() && ec == std::errc() && ptr == piece.data() + piece.size()) {
            exclusionList_.push_back(level);
        }
        start = end + 1;
    }
}

std::vector<int32_t> LoginDataModule::GetVisibleLevelNumbers(bool includeHiddenList) {
    const int32_t language = CurrentLanguage();
    std::vector<int32_t> visible;
    for (const WorldNodeInfo& node : LevelExternals::WorldNodes()) {
        // -1 means hidden in no language. It needs its own test because CurrentLanguage also
        // answers -1 without the language module, and the nodes hidden nowhere would then all
        // vanish. Skipping a node skips its child levels too.
        if (node.m_HideLanguage != -1 && node.m_HideLanguage == language) {
            continue;
        }
        const bool listed =
            node.m_levelType == WorldNodeInfo::LevelType::LEVEL_MAIN ||
            (includeHiddenList && node.m_levelType == WorldNodeInfo::LevelType::LEVEL_HIDE_LIST);
        if (!listed) {
            continue;
        }
        // Exclusion works on single levels: an excluded node level does not take its children with
        // it.
        if (!Contains(exclusionList_, node.m_levelNumber)) {
            visible.push_back(node.m_levelNumber);
        }
        for (int32_t child : node.m_childLevNums) {
            if (!Contains(exclusionList_, child)) {
                visible.push_back(child);
            }
        }
    }
    return visible;
}

void LoginDataModule::LoadRecommendList() {
    recommendList_.clear();
    const std::string json =
        LevelExternals::GetLevelListJson ? LevelExternals::GetLevelListJson() : std::string();
    // No text is an ordinary case and must not reach the parser, which would throw and log an
    // error.
    if (json.empty()) {
        return;
    }
    // Entries are added one by one, so a failure at the third element keeps the first two and
    // drops the rest.
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        for (const nlohmann::json& element : root.at("recommendList")) {
            LevelListEntry entry(IntField(element, "id"), element.at("text").get<std::string>(),
                                 element.at("url").get<std::string>(), IntField(element, "type"));
            // The colour is optional, but once present and not empty it needs all four channels; a
            // missing one throws and ends the load.
            const auto color = element.find("color");
            if (color != element.end() && color->is_object() && !color->empty()) {
                entry.SetColor(Channel(*color, "r"), Channel(*color, "g"), Channel(*color, "b"),
                               Channel(*color, "a"));
            }
            recommendList_.push_back(std::move(entry));
        }
    } catch (const std::exception& error) {
        engine::Debug::Log(std::string("InitYouTubeRecommendList Json Error : ") + error.what());
    }
}

// The first entry with the id wins. On a miss the caller's entry is reset, so it cannot keep the
// data of an earlier lookup.
bool LoginDataModule::TryGetRecommendEntry(int32_t levelId, LevelListEntry& entry) {
    for (const LevelListEntry& candidate : recommendList_) {
        if (candidate.id == levelId) {
            entry = candidate;
            return true;
        }
    }
    entry = LevelListEntry();
    return false;
}

// The module is looked up on each call, so a changed language takes effect without reloading
// anything here.
int32_t LoginDataModule::CurrentLanguage() {
    const auto* language =
        Singleton<DataModuleManager>::GetInstance().GetModule<LanguageDataModule>("LanguageDataModule");
    return language == nullptr ? -1 : language->GetLanguageIndex();
}

// The shared lists outlive any one module object, so they must be emptied between tests; the
// stored level flags are left as they are.
void LoginDataModule::ResetForTests() {
    exclusionList_.clear();
    recommendList_.clear();
}

}  // namespace game
