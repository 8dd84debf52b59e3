/*
 * Joins the level list table with the world nodes and decides whether the list hint may still
 * appear. A refresh event runs Rebuild, which replaces both collections; the queries read only
 * those, so they answer nothing before the first rebuild and do not see later table or node
 * changes until the next one. The hint is limited twice: by a flag held in memory and by a count
 * kept in the stored configuration.
 */
#include "level/LevelListDataModule.h"

#include <charconv>

#include "engine/runtime/Numeric.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "foundation/Singleton.h"
#include "level/LoginDataModule.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// "a-b-c" to its numbers; pieces that are not numbers are skipped.
std::vector<int32_t> SplitLevels(const std::string& text) {
    std::vector<int32_t> levels;
    size_t start = 0;
    // The bound includes the text's size so that an empty last piece, as in "3-", is visited and
    // skipped; after the last piece start is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('-', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        int32_t level = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, level);
        // Only a piece read to its end counts: "3-x-7a-9" gives 3 and 9. Since '-' separates the
        // pieces, no negative level can come out.
        if (first != last && ec == std::errc() && ptr == last) {
            levels.push_back(level);
        }
        start = end + 1;
    }
    return levels;
}

}  // namespace

void LevelListDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL, this);
}

void LevelListDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER)) {
        Rebuild();
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL)) {
        // The flag stops the hint for as long as this module lives; the stored count carries the
        // limit over to later launches.
        hintShown_ = true;
        EncodeConfig::setConfig(HintCountKey(), std::to_string(engine::WrapAdd(GetHintShowCount(), 1)));
    }
}

// Starts from empty collections, so lists and nodes that have gone do not linger. Pointers from
// GetWorldNode and GetListLevels are invalid afterwards.
void LevelListDataModule::Rebuild() {
    lists_.clear();
    worldNodes_.clear();
    for (const LevelListRow* row : LevelExternals::Tables().GetLevelListConfig().GetAll()) {
        lists_.emplace_back(row->GetCol1(), SplitLevels(row->GetCol3()));
    }
    const int32_t language = LoginDataModule::CurrentLanguage();
    for (const WorldNodeInfo& node : LevelExternals::WorldNodes()) {
        // The test for -1 is needed because nodes hidden in no language carry -1 too: without it,
        // a current language of -1 would hide all of those.
        if (language != -1 && node.m_HideLanguage == language) {
            continue;
        }
        worldNodes_[node.m_levelNumber] = node;
    }
}

// A level that stands in two lists appears twice in the result; listed levels whose node is hidden
// or absent are left out.
std::vector<int32_t> LevelListDataModule::GetAllLevelIds() const {
    std::vector<int32_t> ids;
    for (const auto& [listId, levels] : lists_) {
        for (int32_t level : levels) {
            if (worldNodes_.contains(level)) {
                ids.push_back(level);
            }
        }
    }
    return ids;
}

const WorldNodeInfo* LevelListDataModule::GetWorldNode(int32_t level) const {
    const auto found = worldNodes_.find(level);
    return found == worldNodes_.end() ? nullptr : &found->second;
}

// Should two rows share a list id, the first in table order answers. The pointer holds until the
// next Rebuild.
const std::vector<int32_t>* LevelListDataModule::GetListLevels(int32_t listId) const {
    for (const auto& [id, levels] : lists_) {
        if (id == listId) {
            return &levels;
        }
    }
    return nullptr;
}

bool LevelListDataModule::CanShowListHint() const {
    const auto* player =
        Singleton<DataModuleManager>::GetInstance().GetModule<PlayerDataModule>("PlayerDataModule");
    // A missing player module does not block the hint; only a module that is there with its flag
    // set does.
    if ((player != nullptr && player->GetFlag()) || hintShown_) {
        return false;
    }
    return GetHintShowCount() < kMaxHintShows;
}

int32_t LevelListDataModule::GetHintShowCount() const {
    const std::string text = EncodeConfig::getConfig(HintCountKey(), "0");
    int32_t count = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Text that is not wholly a number counts as 0, so the hint may be shown again and the next
    // showing stores 1.
    return ec == std::errc() && ptr == text.data() + text.size() ? count : 0;
}

}  // namespace game
