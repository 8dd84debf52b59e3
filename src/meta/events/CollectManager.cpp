/*
 * Loads the candidate list, builds an index of shared records per level from it and draws up to
 * three of them for a run. Init must come before GetRunPickups, since the index is empty until
 * then. The stored count steers the draw: StoreRunResult raises it, and ChoosePickupSlots reads it
 * at the next set-up. Here the stored flags are read only while the index is built; after that the
 * eaten state lives in the records, which callers mark directly.
 */
#include "meta/events/CollectManager.h"

#include <algorithm>
#include <climits>
#include <random>

#include "engine/assets/AssetJson.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/TimeManager.h"
#include "framework/ResourceCache.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 1> kExtensions = {".json"};
constexpr float kSheetTop = 1199.0f;

}  // namespace

std::span<const std::string_view> CollectDataTable::Extensions() {
    return kExtensions;
}

// JSON of another type is refused with null, while a missing or malformed m_datas still gives a
// table that has its version mark but no levels.
std::shared_ptr<CollectDataTable> CollectDataTable::Decode(const engine::AssetSource& source) {
    const nlohmann::json json = engine::AssetJson::Parse(source);
    if (!json.is_object() || engine::AssetJson::String(json, "type", "") != "CollectDataTable") {
        return nullptr;
    }
    auto asset = std::make_shared<CollectDataTable>(source.name);
    asset->m_Number = engine::AssetJson::String(json, "m_Number", "");
    const auto datas = json.find("m_datas");
    if (datas == json.end() || !datas->is_array()) {
        return asset;
    }
    for (const auto& entry : *datas) {
        LevelData data;
        data.m_levelNumber = engine::AssetJson::Int(entry, "m_levelNumber", 0);
        const auto nodes = entry.find("m_nodes");
        if (nodes != entry.end() && nodes->is_array()) {
            for (const auto& nodeJson : *nodes) {
                Node node;
                float position[3] = {0.0f, 0.0f, 0.0f};
                if (engine::AssetJson::Vector3(nodeJson, "m_CollectPosition", position)) {
                    node.m_CollectPosition = {position[0], position[1], position[2]};
                }
                // A node without a readable position is kept with its default one, because
                // dropping it would renumber the slots after it.
                data.m_nodes.push_back(node);
            }
        }
        asset->m_datas.push_back(std::move(data));
    }
    return asset;
}

std::string CollectData::ToString() const {
    return "User.Collect.CollectDataCollectData{ m_position=" +
           engine::Format("({0}, {1}, {2})", m_position.x, m_position.y, m_position.z) +
           ",m_rowNumber=" + engine::ToString(mRowNumber) + ",m_IsEat=" + engine::ToString(mIsEat) + " }";
}

CollectManager& CollectManager::Instance() {
    static CollectManager instance;
    return instance;
}

void CollectManager::Init() {
    m_levelIndex.clear();
    if (m_table == nullptr) {
        m_table = ResourceCache::Load<CollectDataTable>(kTablePath);
        m_levelIndex = BuildLevelIndex(m_table.get());
    }
}

// A new version mark resets every level's values; the flags read back match a level only when
// their count equals its candidates', which one run's three never do.
CollectManager::Index CollectManager::BuildLevelIndex(const CollectDataTable* table) {
    Index index;
    if (table == nullptr) {
        return index;
    }
    // The reset runs before the loop below reads any flags. The new mark is written in the same
    // transaction, so the next launch with this list finds it equal and keeps the values.
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, "") != table->m_Number) {
        engine::StoreTransaction transaction;
        for (int32_t level = 1; level <= kLastLevel; ++level) {
            EncodeConfig::setConfig(DataKey(level), "0");
            EncodeConfig::setConfig(CountKey(level), "0");
        }
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, table->m_Number);
    }
    for (const CollectDataTable::LevelData& data : table->m_datas) {
        const std::vector<bool> flags = LoadEatenFlags(data.m_levelNumber);
        const bool matches = flags.size() == data.m_nodes.size();
        Records records;
        for (size_t i = 0; i < data.m_nodes.size(); ++i) {
            const engine::Vector3 node = data.m_nodes[i].m_CollectPosition;
            auto record = std::make_shared<CollectData>();
            // The sheet's y runs opposite to the world's, and x and y move by half a unit: node
            // (10, 100) becomes (9.5, 1098.5, -0.5).
            record->m_position = {node.x - 0.5f, kSheetTop - node.y - 0.5f, -0.5f};
            record->mIsEat = matches && flags[i];
            records.push_back(std::move(record));
        }
        index.emplace(data.m_levelNumber, std::move(records));  // a repeated level keeps its first entry
    }
    return index;
}

// A level with fewer candidates than the highest slot answers only the records it has.
CollectManager::Records CollectManager::GetRunPickups(int32_t level) {
    Records pickups;
    const auto found = m_levelIndex.find(level);
    if (found == m_levelIndex.end()) {
        return pickups;
    }
    // The records are shared, not copied, and slots count from 1: with five candidates, slots 1, 2
    // and 9 give elements 0 and 1, a list of two.
    for (const int32_t slot : ChoosePickupSlots(level)) {
        if (slot >= 1 && static_cast<size_t>(slot) <= found->second.size()) {
            pickups.push_back(found->second[static_cast<size_t>(slot - 1)]);
        }
    }
    return pickups;
}

// The stored count moves the draw through four stages. At 0 or 1, slots 1 and 2 are certain and
// the third comes from m_slotsLow; up to 100 and then up to 150 the tables shift towards later
// slots, and from 151 on all three come from m_slotsHigh.
std::array<int32_t, 3> CollectManager::ChoosePickupSlots(int32_t level) const {
    const int32_t b = GetStoredCount(level);
    std::mt19937 random(static_cast<uint32_t>(DateTimeUtils::GetNow().Ticks()));
    auto draw = [&random](std::span<const int32_t> table) {
        return table[std::uniform_int_distribution<size_t>(0, table.size() - 1)(random)];
    };
    using Table = std::span<const int32_t>;
    std::array<Table, 3> tables;
    if (b <= 1) {
        tables = {Table(m_slotsFirst).first(1), Table(m_slotsFirst).last(1), Table(m_slotsLow)};
    } else if (b <= 100) {
        tables = {Table(m_slotsFirst), Table(m_slotsLow), Table(m_slotsMiddle)};
    } else if (b <= 150) {
        tables = {Table(m_slotsLow), Table(m_slotsLow), Table(m_slotsMiddle)};
    } else {
        tables = {Table(m_slotsHigh), Table(m_slotsHigh), Table(m_slotsHigh)};
    }
    std::array<int32_t, 3> slots{};
    for (size_t pick = 0; pick < slots.size(); ++pick) {
        int32_t value = 0;
        // Redraws until the slot differs from those already picked: at a count of 120, draws of 4,
        // 4, 9 and 7 give {4, 9, 7}. A table must hold more values than the earlier picks can use
        // up, or this loop would not end.
        do {
            value = draw(tables[pick]);
        } while (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(pick), value) !=
                 slots.begin() + static_cast<std::ptrdiff_t>(pick));
        slots[pick] = value;
    }
    return slots;
}

std::vector<bool> CollectManager::LoadEatenFlags(int32_t level) {
    std::vector<bool> flags;
    const std::string text = EncodeConfig::getConfig(DataKey(level), "");
    if (text.empty()) {
        return flags;
    }
    size_t start = 0;
    // Pieces between commas become flags, and anything but "1" is false: "1,0,1" gives true,
    // false, true, and the reset value "0" gives one false.
    while (true) {
        const size_t comma = text.find(',', start);
        flags.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start) == "1");
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return flags;
}

int32_t CollectManager::GetStoredCount(int32_t level) {
    int32_t count = 0;
    return engine::TryParseInt(EncodeConfig::getConfig(CountKey(level), "0"), count) ? count : 0;
}

std::string CollectManager::GetTableNumber() const {
    return m_table != nullptr ? m_table->m_Number : std::string();
}

// The flags replace the stored ones even when nothing new was collected, so reopening a result
// page with 0 new pickups leaves the count as it is.
void CollectManager::StoreRunResult(int32_t level, std::string_view flags, int32_t collected) {
    engine::StoreTransaction transaction;
    EncodeConfig::setConfig(DataKey(level), flags);
    if (collected > 0) {
        // Summed in 64 bits and capped: 2147483646 plus 3 would overflow 32 bits and is stored as
        // 2147483647.
        const int64_t total = static_cast<int64_t>(GetStoredCount(level)) + collected;
        EncodeConfig::setConfig(CountKey(level), engine::ToString(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX))));
    }
}

void CollectManager::ResetForTests() {
    m_table = nullptr;
    m_levelIndex.clear();
}

// Builds the index as Init does, so a table with a new mark resets the stored values too, and null
// gives an empty index.
void CollectManager::UseTableForTests(std::shared_ptr<CollectDataTable> table) {
    m_table = std::move(table);
    m_levelIndex = BuildLevelIndex(m_table.get());
}

std::string CollectManager::DataKey(int32_t level) {
    return std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_COLLECT_DATA_Level_)) + engine::ToString(level);
}

std::string CollectManager::CountKey(int32_t level) {
    return std::string(kCountKey) + engine::ToString(level);
}

}  // namespace game
