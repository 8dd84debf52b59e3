/*
 * Turns the checkpoint asset into one list of run positions per level. Decode reads the JSON,
 * LoadArchivingDatas fetches the asset through the resource cache and converts it, and a lookup
 * loads on demand. Callers get pointers into the table, which are valid only until it is rebuilt
 * or unloaded.
 */
#include "run/ArchivingManager.h"

#include <array>
#include <string>

#include "engine/assets/AssetJson.h"
#include "framework/ResourceCache.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 1> kExtensions = {".json"};

}  // namespace

std::span<const std::string_view> ArchivingScriptable::Extensions() {
    return kExtensions;
}

std::shared_ptr<ArchivingScriptable> ArchivingScriptable::Decode(const engine::AssetSource& source) {
    const nlohmann::json json = engine::AssetJson::Parse(source);
    // The wrong type gives no asset at all, while a missing m_datas below gives an asset without
    // levels.
    if (!json.is_object() || engine::AssetJson::String(json, "type", "") != "ArchivingScriptable") {
        return nullptr;
    }
    auto asset = std::make_shared<ArchivingScriptable>(source.name);
    const auto datas = json.find("m_datas");
    if (datas == json.end() || !datas->is_array()) {
        return asset;
    }
    for (const auto& entry : *datas) {
        Data data;
        data.m_levelNumber = engine::AssetJson::Int(entry, "m_levelNumber", 0);
        const auto nodes = entry.find("m_nodes");
        if (nodes != entry.end() && nodes->is_array()) {
            for (const auto& nodeJson : *nodes) {
                Node node;
                float position[3] = {2.5f, 0.0f, 0.0f};
                if (engine::AssetJson::Vector3(nodeJson, "m_archivingPosition", position)) {
                    node.m_archivingPosition = {position[0], position[1], position[2]};
                }
                // A node without a readable position is still added, so the later checkpoints keep
                // their index.
                data.m_nodes.push_back(node);
            }
        }
        asset->m_datas.push_back(std::move(data));
    }
    return asset;
}

// Levels 46 and 48 are authored on a longer sheet.
ArchivingData ArchivingManager::Convert(int32_t levelNumber, const ArchivingScriptable::Node& node) {
    // The authored y runs against the track, so a smaller y lies further along. On an ordinary
    // level y 1099 becomes 1199 - 1099 + 0.5 = 100.5; on level 46 it takes y 1599 to get the same.
    const float base = (levelNumber == 46 || levelNumber == 48) ? 1699.0f : 1199.0f;
    ArchivingData data;
    data.m_position = {node.m_archivingPosition.x - 0.5f, base - node.m_archivingPosition.y + 0.5f, 0.0f};
    return data;
}

// A level that occurs twice keeps its first entry.
ArchivingManager::Table ArchivingManager::GetDatasByArchivingScriptable(const ArchivingScriptable& asset) {
    Table table;
    for (const auto& data : asset.m_datas) {
        std::vector<ArchivingData> list;
        // The authored order is kept without sorting, and ArchivingController steps through it as
        // the order of reaching.
        for (const auto& node : data.m_nodes) {
            list.push_back(Convert(data.m_levelNumber, node));
        }
        table.emplace(data.m_levelNumber, std::move(list));
    }
    return table;
}

const std::vector<ArchivingData>* ArchivingManager::GetArchivingDatasByLevelNumber(int32_t levelNumber) {
    if (!HoldsAsset()) {
        LoadArchivingDatas();
    }
    const auto found = m_archivingDatas.find(levelNumber);
    // Null means the level has no entry; a level with an entry but no nodes gives an empty list.
    return found != m_archivingDatas.end() ? &found->second : nullptr;
}

void ArchivingManager::LoadArchivingDatas() {
    if (!HoldsAsset()) {
        m_scriptable = ResourceCache::Load<ArchivingScriptable>(m_archivingScriptablePath);
    }
    // The table is rebuilt even when the asset was already held, and is left empty when loading
    // fails.
    m_archivingDatas = m_scriptable != nullptr ? GetDatasByArchivingScriptable(*m_scriptable) : Table{};
}

void ArchivingManager::UnLoadArchivingDatas() {
    m_archivingDatas.clear();
    // Our own reference goes first, so that it does not keep the asset in use when the cache
    // releases what is unused.
    m_scriptable = nullptr;
    ResourceCache::Unload({std::string(m_archivingScriptablePath)});
    ResourceCache::ReleaseUnused();
}

}  // namespace game
