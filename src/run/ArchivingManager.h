#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Math3D.h"
#include "run/ArchivingData.h"

namespace game {

// The built-in checkpoint asset: per level, its checkpoints in the order the ball meets them,
// in the level's authoring coordinates. Read from JSON:
//   {"type": "ArchivingScriptable", "m_datas": [{"m_levelNumber": 1,
//     "m_nodes": [{"m_archivingPosition": [2.5, 300, 0]}, ...]}, ...]}
class ArchivingScriptable : public engine::Asset {
public:
    struct Node {
        engine::Vector3 m_archivingPosition{2.5f, 0.0f, 0.0f};
    };
    struct Data {
        int32_t m_levelNumber = 0;
        std::vector<Node> m_nodes;
    };

    using engine::Asset::Asset;
    std::vector<Data> m_datas;

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<ArchivingScriptable> Decode(const engine::AssetSource& source);
};

// The checkpoint table: each level's checkpoints as track positions, built from the asset on
// the first lookup and kept until unloaded. Static only.
class ArchivingManager {
public:
    static constexpr std::string_view m_archivingScriptablePath = "Base/ScriptableObject/ArchivingScriptable";
    using Table = std::map<int32_t, std::vector<ArchivingData>>;

    static const std::vector<ArchivingData>* GetArchivingDatasByLevelNumber(int32_t levelNumber);  // none: no entry
    static Table GetDatasByArchivingScriptable(const ArchivingScriptable& asset);
    static ArchivingData Convert(int32_t levelNumber, const ArchivingScriptable::Node& node);
    static void LoadArchivingDatas();
    static void UnLoadArchivingDatas();

    static inline Table m_archivingDatas;
    static inline std::shared_ptr<ArchivingScriptable> m_scriptable;

private:
    static bool HoldsAsset() { return m_scriptable != nullptr && m_scriptable->IsAlive(); }
};

}  // namespace game
