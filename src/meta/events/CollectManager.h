#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Math3D.h"

namespace game {

// The built-in list of candidate pickup positions per level, with its version mark.
class CollectDataTable : public engine::Asset {
public:
    struct Node {
        engine::Vector3 m_CollectPosition{};  // the sheet's own coordinates; x and y are read
    };
    struct LevelData {
        int32_t m_levelNumber = 0;
        std::vector<Node> m_nodes;  // position k of the list is slot k + 1
    };

    using engine::Asset::Asset;
    std::vector<LevelData> m_datas;
    std::string m_Number;

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<CollectDataTable> Decode(const engine::AssetSource& source);
};

// One candidate pickup; the store and a run's pickup list hold the same record.
struct CollectData {
    engine::Vector3 m_position{};
    int32_t mRowNumber = 0;
    int32_t mIndex = 0;
    bool mIsEat = false;

    std::string ToString() const;
};

// The collection event's data side: the candidates per level, the choice of a run's three
// pickups and the per-level values in the configuration store. The level's flag list (which of
// the last run's pickups were eaten) and its collected count are kept under separate keys, so
// that the count can grow run after run: the flag list ("1,0,1") never reads as a whole number,
// so a count parsed from it would always be 0 and the choice would never leave its first table.
// The count's key is enciphered as the flag list's is.
class CollectManager {
public:
    static constexpr std::string_view kTablePath = "Base/ScriptableObject/CollectScriptable";
    static constexpr std::string_view kCountKey = "KEY_COLLECT_COUNT_Level_";  // + level number
    static constexpr int32_t kLastLevel = 53;
    using Records = std::vector<std::shared_ptr<CollectData>>;
    using Index = std::map<int32_t, Records>;

    static CollectManager& Instance();

    void Init();  // once per launch, before the data modules are made
    static Index BuildLevelIndex(const CollectDataTable* table);  // resets the stored values on a new mark
    Records GetRunPickups(int32_t level);                         // three records, or none for a level without any
    std::array<int32_t, 3> ChoosePickupSlots(int32_t level) const;
    static std::vector<bool> LoadEatenFlags(int32_t level);
    static int32_t GetStoredCount(int32_t level);  // the level's collected count; 0 when unreadable
    std::string GetTableNumber() const;            // empty without a loaded list
    // The result of one run: its flags and the pickups it collected, written together.
    static void StoreRunResult(int32_t level, std::string_view flags, int32_t collected);

    const Index& LevelIndex() const { return m_levelIndex; }
    void ResetForTests();  // no list loaded, no index
    void UseTableForTests(std::shared_ptr<CollectDataTable> table);  // as if loaded at launch

    static constexpr std::array<int32_t, 2> m_slotsFirst = {1, 2};
    static constexpr std::array<int32_t, 5> m_slotsLow = {3, 4, 5, 9, 10};
    static constexpr std::array<int32_t, 3> m_slotsMiddle = {6, 7, 8};
    static constexpr std::array<int32_t, 5> m_slotsHigh = {6, 7, 8, 9, 10};

private:
    static std::string DataKey(int32_t level);
    static std::string CountKey(int32_t level);

    std::shared_ptr<CollectDataTable> m_table;
    Index m_levelIndex;
};

}  // namespace game
