#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/IModule.h"
#include "meta/events/LotteryRecords.h"

namespace game {

// The game's side of the native lottery page: builds the records that go out, writes and reads
// their compact JSON, and applies the records that come in. It holds no state.
class LotteryDataModule : public IDataModule {
public:
    std::string GetName() const override { return "LotteryDataModule"; }
    void SubscribeEvents(EventDispatcher& /*dispatcher*/) override {}
    void HandleEvent(const EventMessage& /*message*/) override {}

    std::vector<PropNumberNodeData> BuildPropList() const;  // one entry per prop row, with its count
    PropNumberData BuildPropNumberData() const;
    std::vector<LevelNodeData> BuildLevelList() const;  // one entry per world node of the selector
    LevelData BuildLevelData() const;
    LotteryUploadData BuildUploadData(int32_t showType) const;

    static std::string PropNumberDataToJson(const PropNumberData& data);
    static std::string LevelDataToJson(const LevelData& data);
    static std::string LotteryUploadToJson(const LotteryUploadData& data);
    // Missing keys keep the record's defaults; anything else unreadable throws FormatException.
    static PropNumberData ParsePropNumberData(std::string_view text);
    static LevelData ParseLevelData(std::string_view text);

    void ApplyPropNumberData(const std::optional<PropNumberData>& data) const;  // each entry to the prize entry
    void ApplyLevelData(const std::optional<LevelData>& data) const;            // each entry to the unlock store
};

}  // namespace game
