#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One prop of a lottery record: the player's count going out, the amount to add coming in.
struct PropNumberNodeData {
    int32_t id = 0;
    int32_t count = 0;
    PropNumberNodeData() = default;
    PropNumberNodeData(int32_t propId, int32_t propCount) : id(propId), count(propCount) {}
};

struct PropNumberData {
    std::vector<PropNumberNodeData> propDatas;
    int32_t scene = 0;
};

struct LevelNodeData {
    int32_t levelNumber = 0;
    int32_t lockedState = 0;
};

struct LevelData {
    std::vector<LevelNodeData> levelDatas;
    int32_t scene = 0;
};

// The snapshot handed to the native lottery page when it opens.
struct LotteryUploadData {
    PropNumberData propNumberData;
    LevelData levelData;
    int32_t showType = 0;
};

// The records' compact JSON text, keys in declaration order. A reader keeps a record's
// defaults for missing keys and throws FormatException ("JsonToPropNumberData--->" or
// "LevelData--->" and the text) for anything else it cannot read.
struct LotteryRecords {
    static std::string ToJson(const PropNumberData& data);
    static std::string ToJson(const LevelData& data);
    static std::string ToJson(const LotteryUploadData& data);
    static PropNumberData ReadPropNumberData(std::string_view text);
    static LevelData ReadLevelData(std::string_view text);
};

}  // namespace game
