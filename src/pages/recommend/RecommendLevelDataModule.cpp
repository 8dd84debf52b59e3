/*
 * Picks the level to recommend on the home page, remembers the pick, counts its plays and holds
 * the colours of the cards. ShouldShowRecommendOnHome first rules out the launches that belong to
 * something else, then has ChooseRecommendedLevel pick a level and record it through
 * SetCurrentRecommendLevel. Asking is therefore not a pure question: a true answer has stored the
 * level and raised freePlayPending. The remaining state lives in EncodeConfig as text, where a
 * missing number or flag reads as "0".
 */
#include "pages/recommend/RecommendLevelDataModule.h"

#include <string_view>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Parse.h"
#include "foundation/ColorText.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "framework/DataModuleManager.h"
#include "level/LevelExternals.h"
#include "level/LoginDataModule.h"
#include "level/WorldProgressStore.h"
#include "persistence/EncodeConfig.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "run/GameManager.h"
#include "tables/ConfigTables.h"
#include "tables/LevelTables.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

constexpr int32_t kLevelHideList = 2;   // LevelType LEVEL_HIDE_LIST
// The stored play count stops rising at this number.
constexpr int32_t kPlaysForGift = 10;
constexpr std::string_view kShowTimeFormat = DateTimeUtils::StoredFormat;

// The pointers refer to string literals, so rows can be copied freely without owning anything.
struct CardRow {
    const char* light;
    const char* banner;
    const char* title;
    const char* subtitle;
    const char* front;
};

// Light, banner, title, subtitle and front colour of each level's card, levels 1 to 53.
constexpr CardRow kCards[] = {
    {"354c58ff", "08a0d6ff", "c8e5fdff", "ffb933ff", "0000008c"},  // 1
    {"712172FF", "a523c5ff", "ff96d8ff", "f1c2fdff", "0e00098c"},  // 2
    {"165936ff", "1dbf68ff", "ccffe4ff", "ff80c4ff", "0000008c"},  // 3
    {"0c5b8dff", "2578efff", "d3ffe1ff", "78fee3ff", "00030f8c"},  // 4
    {"1e1659ff", "2f1dbfff", "d2ccffff", "f1ff80ff", "0e00098c"},  // 5
    {"551659ff", "b41dbfff", "fcccffff", "88ff80ff", "0000008c"},  // 6
    {"591627ff", "bf1d45ff", "ffccd9ff", "80ffe0ff", "0000008c"},  // 7
    {"593d16ff", "bf7a1dff", "ffe9ccff", "80b6ffff", "00030f8c"},  // 8
    {"3f5916ff", "7fbf1dff", "ebffccff", "b280ffff", "00030f8c"},  // 9
    {"165925ff", "1dbf40ff", "ccffd7ff", "ff80e3ff", "00030f8c"},  // 10
    {"165659ff", "1db8bfff", "ccfdffff", "ff8580ff", "00030f8c"},  // 11
    {"161f59ff", "1d33bfff", "ccd3ffff", "ffee80ff", "00030f8c"},  // 12
    {"441659ff", "8c1dbfff", "efccffff", "a8ff80ff", "00030f8c"},  // 13
    {"591637ff", "bf1d6dff", "ffcce5ff", "80ffc0ff", "00030f8c"},  // 14
    {"592c16ff", "bf521dff", "ffddccff", "80d5ffff", "0e00098c"},  // 15
    {"4764aaff", "4764aaff", "bcd1feff", "6bd2d6ff", "0000008c"},  // 16
    {"185916ff", "21bf1dff", "cdffccff", "fc80ffff", "00030f8c"},  // 17
    {"16594cff", "1dbf9eff", "ccfff5ff", "ff809aff", "00030f8c"},  // 18
    {"163059ff", "1d5bbfff", "ccdfffff", "ffce80ff", "0000008c"},  // 19
    {"341659ff", "641dbfff", "e2ccffff", "c7ff80ff", "0000008c"},  // 20
    {"591648ff", "591648ff", "ffccf2ff", "80ffa1ff", "0000008c"},  // 21
    {"591c16ff", "bf2a1dff", "ffd0ccff", "80f4ffff", "0000008c"},  // 22
    {"595316ff", "bfb01dff", "fffaccff", "808bffff", "0e00098c"},  // 23
    {"295916ff", "49bf1dff", "daffccff", "dc80ffff", "00030f8c"},  // 24
    {"16593bff", "1dbf76ff", "ccffe8ff", "ff80b9ff", "0000008c"},  // 25
    {"164059ff", "164059ff", "ccecffff", "ffaf80ff", "00030f8c"},  // 26
    {"231659ff", "3c1dbfff", "d6ccffff", "e6ff80ff", "0000008c"},  // 27
    {"591658ff", "bf1dbdff", "ffccfeff", "80ff82ff", "0000008c"},  // 28
    {"591621ff", "bf1d37ff", "ffccd4ff", "80ffeaff", "0e00098c"},  // 29
    {"460052ff", "7f258fff", "f3c9fbff", "62f969ff", "0e00098c"},  // 30
    {"395916ff", "71bf1dff", "e6ffccff", "bd80ffff", "0000008c"},  // 31
    {"16592bff", "1dbf4eff", "ccffdcff", "ff80d8ff", "0e00098c"},  // 32
    {"165159ff", "1dabbfff", "ccf9ffff", "ff9080ff", "00030f8c"},  // 33
    {"161a59ff", "1d25bfff", "cccfffff", "fff880ff", "0000008c"},  // 34
    {"4a1659ff", "9a1dbfff", "f3ccffff", "9dff80ff", "0000008c"},  // 35
    {"591632ff", "591632ff", "ffcce1ff", "80ffcbff", "0000008c"},  // 36
    {"593216ff", "bf601dff", "ffe1ccff", "80caffff", "0000008c"},  // 37
    {"495916ff", "495916ff", "f3ffccff", "9e80ffff", "0000008c"},  // 38
    {"16591aff", "16591aff", "ccffcfff", "ff80f8ff", "0000008c"},  // 39
    {"165951ff", "1dbfacff", "ccfff9ff", "ff808fff", "0000008c"},  // 40
    {"162a59ff", "1d4dbfff", "ccdbffff", "ffd980ff", "00030f8c"},  // 41
    {"391659ff", "391659ff", "e7ccffff", "bcff80ff", "0000008c"},  // 42
    {"591642ff", "bf1d87ff", "ffccedff", "80ffacff", "0000008c"},  // 43
    {"592216ff", "bf381dff", "ffd5ccff", "80eaffff", "0000008c"},  // 44
    {"0c6433ff", "0b962fff", "fffd49ff", "d5fbe8ff", "0000008c"},  // 45
    {"196774ff", "068d96ff", "baf8feff", "ff78fdff", "00000037"},  // 46
    {"165941ff", "1dbf84ff", "ccffecff", "ff80aeff", "00000037"},  // 47
    {"163b59ff", "1d75bfff", "cce8ffff", "ffba80ff", "00000037"},  // 48
    {"291659ff", "4a1dbfff", "daccffff", "dcff80ff", "00000037"},  // 49
    {"591653ff", "591653ff", "ffccfaff", "80ff8cff", "00000037"},  // 50
    {"59161cff", "bf1d29ff", "ffccd0ff", "80fff5ff", "00000037"},  // 51
    {"594816ff", "bf961dff", "fff2ccff", "80a0ffff", "00000037"},  // 52
    {"7d9bbcff", "7fa2c8ff", "c5daf2ff", "ffa55cff", "00000037"},  // 53
};
// A row's position is its level minus one, and the constructor reads 53 rows by index. Adding or
// dropping a row without changing that loop stops the build here.
static_assert(std::size(kCards) == 53);

int32_t ReadInt(Key key) {
    int32_t value = 0;
    engine::TryParseInt(EncodeConfig::GetConfigUnecode(key, "0"), value);
    return value;
}

// Compares the stored text, not a number. A flag that was never written reads as "0", so testing
// for "0" also covers a fresh install.
bool Equals(Key key, std::string_view value) {
    return EncodeConfig::GetConfigUnecode(key, "0") == value;
}

// A stored show time of today or later keeps the launch for the tower; one that does not read
// counts as long past.
bool ShownTodayOrLater(const std::string& stored) {
    engine::DateTime shown;
    if (!engine::DateTime::TryParseExact(stored, kShowTimeFormat, shown)) {
        GameLog::LogWarning("RecommendLevelDataModule: unreadable show time \"" + stored + "\", taken as past");
        return false;
    }
    return DateTimeUtils::IsDayOnOrAfter(shown, DateTimeUtils::GetNow());
}

// Takes the first row whose id is above lastId, so rows must come in ascending id order for this
// to be the next one. From ids 3, 7, 9 and a last id of 7 it gives 9; from 9 it gives null, which
// tells the caller that the list is used up. The last row itself need not be in the list any more.
const LevelAttributeRow* NextAfter(const std::vector<const LevelAttributeRow*>& rows, int32_t lastId) {
    for (const LevelAttributeRow* row : rows) {
        if (row->GetId() > lastId) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

RecommendLevelDataModule::RecommendCardStyle::RecommendCardStyle(std::string_view light, std::string_view banner,
                                                                  std::string_view title, std::string_view subtitle,
                                                                  std::string_view front, int32_t textId)
    : lightColor(ColorText::FromHex(light)),
      bannerColor(ColorText::FromHex(banner)),
      titleColor(ColorText::FromHex(title)),
      subtitleColor(ColorText::FromHex(subtitle)),
      frontColor(ColorText::FromHex(front)),
      levelNameTextId(textId) {}

// Style keys are level numbers, from 1, while the table counts from 0. The name's text id is 10000
// plus the level, so level 7 uses kCards[6] and text 10007.
RecommendLevelDataModule::RecommendLevelDataModule() {
    for (int32_t level = 1; level <= 53; ++level) {
        const CardRow& row = kCards[level - 1];
        cardStyles.emplace(level, RecommendCardStyle(row.light, row.banner, row.title, row.subtitle, row.front,
                                                     10000 + level));
    }
}

bool RecommendLevelDataModule::ShouldShowRecommendOnHome() {
    // Both services are optional; one that is not set counts as a no.
    if (services.IsNewUser && services.IsNewUser()) {
        return false;
    }
    if (services.IsTowerTopReached && services.IsTowerTopReached()) {
        std::string shown = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_CLIMB_TOWER_TIME, "");
        // The second key is read only when the first holds nothing. With both empty there is no
        // show time, and the launch is not held back.
        if (shown.empty()) {
            shown = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, "");
        }
        if (!shown.empty() && ShownTodayOrLater(shown)) {
            return false;
        }
    } else {
        // The default of "2" means that a missing day count blocks the recommendation; only a
        // stored count of 0 or less lets it through.
        int32_t days = 0;
        engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2"), days);
        if (days > 0) {
            return false;
        }
    }
    // The order matters: ChooseRecommendedLevel writes the pick and raises the free-play flag, so
    // it must not run when the recommendation has already been shown.
    return Equals(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0") && ChooseRecommendedLevel();
}

// Both flags start as "0", so there is nothing to claim before the recommendation has been shown,
// nor after the gift was taken.
bool RecommendLevelDataModule::CanClaimRecommendGift() {
    return Equals(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1") && Equals(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0");
}

// Counts a play only if the recommendation was shown and the level being played is the recommended
// one. A count of 9 becomes 10; at 10 nothing more is written.
void RecommendLevelDataModule::CountRecommendedLevelPlay() {
    const int32_t level = ReadInt(Key::KEY_CURRENT_RECOMMEND_LEVEL);
    if (!Equals(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1") || level != GameManager::WorldNum()) {
        return;
    }
    const int32_t plays = ReadInt(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM);
    if (plays < kPlaysForGift) {
        EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, std::to_string(plays + 1));
    }
}

// A level not on the device whose picture file is missing is no candidate while pictures come from files.
bool RecommendLevelDataModule::ThumbnailAvailable(int32_t level) {
    const MaterialManager* materials = MaterialManager::m_materialManager();
    if (materials == nullptr || !materials->IsReadQtx()) {
        return true;
    }
    auto& thumbnails = MaterialManager::m_worldThumbnailQtxPaths();
    // Levels count from 1 and the path array from 0. An index outside the array means no picture,
    // so the level is not available.
    const int32_t index = level - 1;
    return index >= 0 && index < thumbnails.Length() &&
           NativeTextureLoader::HasLocalFile(thumbnails[index].Value());
}

// Sorts the levels into two lists, those with their flag set that are begun but not finished and
// those without the flag that have no progress, then moves through them in turn. The last row id
// and the list it came from are stored, so the next call goes on from there, even after a restart.
bool RecommendLevelDataModule::ChooseRecommendedLevel() {
    const auto* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
    std::vector<const LevelAttributeRow*> started;
    std::vector<const LevelAttributeRow*> fresh;
    for (const LevelAttributeRow* row : LevelExternals::Tables().GetLevelAttributeConfig().GetAllRows()) {
        if (row->GetCol10() == kLevelHideList) {
            continue;
        }
        const int32_t level = row->GetLevelNumber();
        if (level < 1 || level > LoginDataModule::kLevelCount) {
            continue;  // no card, no progress slot
        }
        const int32_t best = WorldProgressStore::GetBestPercent(level - 1);
        // Without the login module no level counts as flagged, so all candidates go through the
        // picture check into the fresh list.
        if (login != nullptr && login->IsLevelFlagSet(level)) {
            // A flagged level without progress wins at once, ahead of both lists. The stored id
            // and list are left alone, so the rotation later resumes where it stopped.
            if (best == 0) {
                SetCurrentRecommendLevel(level);
                return true;
            }
            if (best != 100) {
                // A flagged level at 100 percent joins neither list, and neither does an unflagged
                // one that already has progress.
                started.push_back(row);
            }
        } else if (ThumbnailAvailable(level) && best == 0) {
            fresh.push_back(row);
        }
    }
    const int32_t lastId = ReadInt(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID);
    // 0 means no list used yet, 1 the started list, and other values are handled as the fresh
    // list, which is stored as 2.
    const int32_t lastList = ReadInt(Key::KEY_PRIORITY_RECOMMENDED_LEVEL);
    const LevelAttributeRow* picked = nullptr;
    int32_t list = lastList;  // the list the pick came from
    // With started ids 3 and 8, a fresh id 5 and nothing stored, successive calls pick 3, 8, 5 and
    // then 3 again, as long as the lists don't change. At the end of one list the other takes over
    // from its front; if that one is empty, the same list starts over.
    if (lastList == 0 || lastList == 1) {
        if (started.empty()) {
            picked = fresh.empty() ? nullptr : fresh.front();
            list = 2;
        } else if (lastList == 0) {
            picked = started.front();
            list = 1;
        } else if ((picked = NextAfter(started, lastId)) == nullptr) {
            picked = fresh.empty() ? started.front() : fresh.front();
            list = fresh.empty() ? 1 : 2;
        }
    } else if (fresh.empty()) {
        picked = started.empty() ? nullptr : started.front();
        list = 1;
    } else if ((picked = NextAfter(fresh, lastId)) == nullptr) {
        picked = started.empty() ? fresh.front() : started.front();
        // Wrapping around inside the fresh list keeps the stored list number, so only the id is
        // written below.
        list = started.empty() ? lastList : 1;
    }
    // Both lists were empty: nothing is stored and freePlayPending keeps its value.
    if (picked == nullptr) {
        return false;
    }
    if (list != lastList) {
        EncodeConfig::SetConfigUnecode(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, std::to_string(list));
    }
    // The row id is stored apart from the level number because NextAfter compares ids, while the
    // rest of the module works with level numbers.
    EncodeConfig::SetConfigUnecode(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, std::to_string(picked->GetId()));
    SetCurrentRecommendLevel(picked->GetLevelNumber());
    return true;
}

// The level goes to the stored config, but the flag is only set in memory. It stays up until the
// launcher's ClearRecommendFreePlay hook lowers it.
void RecommendLevelDataModule::SetCurrentRecommendLevel(int32_t level) {
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, std::to_string(level));
    freePlayPending = true;
}

}  // namespace game
