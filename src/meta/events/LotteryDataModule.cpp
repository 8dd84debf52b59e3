/*
 * Collects the player's prop counts and level lock states into records, turns them into JSON, and
 * applies records that come back. Outgoing data flows from the prop table and the world nodes
 * through the Build methods into one upload record. Incoming text goes through the Parse methods,
 * and the result is handed to the Apply methods, which pass the entries on one by one. The JSON
 * work itself is left to LotteryRecords.
 */
#include "meta/events/LotteryDataModule.h"

#include "ball/props/PropUtil.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/UnlockDataModule.h"
#include "platform/NativeUtils.h"
#include "tables/ConfigTables.h"

namespace game {

// Walks the whole prop table, so a prop the player has none of still gets an entry, in table
// order.
std::vector<PropNumberNodeData> LotteryDataModule::BuildPropList() const {
    std::vector<PropNumberNodeData> list;
    for (const PropRow* row : Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll()) {
        list.emplace_back(row->GetId(), PropUtil::getPropCount(row->GetId()));
    }
    return list;
}

// Leaves scene at its default of 0; BuildLevelData does the same.
PropNumberData LotteryDataModule::BuildPropNumberData() const {
    PropNumberData data;
    data.propDatas = BuildPropList();
    return data;
}

std::vector<LevelNodeData> LotteryDataModule::BuildLevelList() const {
    std::vector<LevelNodeData> list;
    const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    // Without a view pool there are no world nodes to read, so the level list goes out empty and
    // the upload is still built.
    if (pool == nullptr) {
        return list;
    }
    for (const WorldNode& node : pool->m_worlds) {
        // The lock state travels as its plain integer value, the same form ApplyLevelData passes
        // back to the unlock store.
        list.push_back({node.m_levelNumber, static_cast<int32_t>(UnlockDataModule::GetLockState(node.m_levelNumber))});
    }
    return list;
}

LevelData LotteryDataModule::BuildLevelData() const {
    LevelData data;
    data.levelDatas = BuildLevelList();
    return data;
}

LotteryUploadData LotteryDataModule::BuildUploadData(int32_t showType) const {
    LotteryUploadData data;
    data.showType = showType;
    data.propNumberData = BuildPropNumberData();
    data.levelData = BuildLevelData();
    // Both halves are serialised here just for the log; the returned record is still structured
    // data and needs LotteryUploadToJson to become text.
    GameLog::Log("propNumberData----Up--->" + PropNumberDataToJson(data.propNumberData));
    GameLog::Log("levelData----Up--->" + LevelDataToJson(data.levelData));
    return data;
}

std::string LotteryDataModule::PropNumberDataToJson(const PropNumberData& data) {
    return LotteryRecords::ToJson(data);
}

std::string LotteryDataModule::LevelDataToJson(const LevelData& data) {
    return LotteryRecords::ToJson(data);
}

std::string LotteryDataModule::LotteryUploadToJson(const LotteryUploadData& data) {
    return LotteryRecords::ToJson(data);
}

PropNumberData LotteryDataModule::ParsePropNumberData(std::string_view text) {
    return LotteryRecords::ReadPropNumberData(text);
}

LevelData LotteryDataModule::ParseLevelData(std::string_view text) {
    return LotteryRecords::ReadLevelData(text);
}

// An absent record returns before a transaction is opened, while a record with no entries opens
// one and sends nothing.
void LotteryDataModule::ApplyPropNumberData(const std::optional<PropNumberData>& data) const {
    if (!data) {
        return;
    }
    engine::StoreTransaction transaction;  // the record's prizes are stored together
    for (size_t i = 0; i < data->propDatas.size(); ++i) {
        const PropNumberNodeData& node = data->propDatas[i];
        engine::Debug::Log("SetAddPropNumberData--" + std::to_string(i) + "--> scene=" + std::to_string(data->scene) +
                           ",id=" + std::to_string(node.id) + ",count=" + std::to_string(node.count));
        // The prize text is scene, id and count joined by bars: scene 2, id 5 and count 10 give
        // "2|5|10". The scene belongs to the record, so its entries share it.
        NativeUtils::Instance().sendPrize(std::to_string(data->scene) + "|" + std::to_string(node.id) + "|" +
                                          std::to_string(node.count));
    }
}

// Works entry by entry like ApplyPropNumberData, but the record's scene plays no part. If a level
// number occurs twice, both entries are applied in list order.
void LotteryDataModule::ApplyLevelData(const std::optional<LevelData>& data) const {
    if (!data) {
        return;
    }
    engine::StoreTransaction transaction;  // the record's lock states are stored together
    for (size_t i = 0; i < data->levelDatas.size(); ++i) {
        const LevelNodeData& node = data->levelDatas[i];
        engine::Debug::Log("SetLevelData--" + std::to_string(i) + "--> levelNumber=" + std::to_string(node.levelNumber) +
                           ",lockedState=" + std::to_string(node.lockedState));
        UnlockDataModule::SetLockState(node.levelNumber, node.lockedState);
    }
}

}  // namespace game
