// The built-in pool table: 54 lists (0 the base list, 1 to 53 the worlds) of pools by template
// kind, name and size. Its rows are the shipped pool lists themselves, read once per list, so
// that the table and the text lists cannot disagree.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Debug.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"
#include "level/pools/PoolLists.h"

namespace game {
namespace {

constexpr int32_t kListCount = 54;

// The rows of one list; a list that is not shipped, or cannot be read, has none.
const std::vector<PoolLists::Entry>& Rows(int32_t levelId) {
    static std::map<int32_t, std::vector<PoolLists::Entry>> rows;
    auto found = rows.find(levelId);
    if (found != rows.end()) {
        return found->second;
    }
    std::vector<PoolLists::Entry> entries;
    const auto asset = engine::Resources::Load<engine::TextAsset>(PoolLists::PoolListPath(levelId));
    if (asset) {
        try {
            entries = PoolLists::ParsePoolList(asset->text());
        } catch (const engine::Exception& failure) {
            engine::Debug::LogError("BFMN: ERROR: the built-in pool list " + std::to_string(levelId) +
                                    " is malformed: " + failure.what());
        }
    }
    return rows.emplace(levelId, std::move(entries)).first->second;
}

}  // namespace

BufferManager::PoolTable BufferManager::GetLevelBufferByLevel(int32_t levelId) {
    PoolTable table;
    if (levelId < 0 || levelId >= kListCount) {
        return table;
    }
    for (const PoolLists::Entry& entry : Rows(levelId)) {
        table.Add(entry.name, std::make_shared<GeoBuffer>(PrefabID(entry.kind, entry.name), entry.size));
    }
    return table;
}

// Read for the world being played, again whenever another world is played.
PrefabType BufferManager::GetPrefabTypeForPrefabName(PrefabName name) {
    if (!TongjiBuffers.has_value() || tongjiWorld_ != GameManagerState::WorldNum) {
        TongjiBuffers = GetLevelBufferByLevel(GameManagerState::WorldNum);
        tongjiWorld_ = GameManagerState::WorldNum;
    }
    const std::shared_ptr<GeoBuffer>* pool = TongjiBuffers->Find(name);
    if (pool == nullptr || *pool == nullptr) {
        return PrefabType::Enemy;
    }
    return (*pool)->Type.prefabType;
}

}  // namespace game
