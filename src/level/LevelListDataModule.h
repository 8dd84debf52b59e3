#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/IModule.h"
#include "level/LevelExternals.h"

namespace game {

// The level lists of the "Levels_LevelList" table and the world node of every listed level,
// rebuilt on CC_REFRESH_LOADWORLDSBYLEVELNUMBER; and the once-per-launch list hint, shown at
// most three times, counted on CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL.
class LevelListDataModule : public IDataModule {
public:
    std::string GetName() const override { return "LevelListDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 21 and 44
    void HandleEvent(const EventMessage& message) override;

    void Rebuild();
    std::vector<int32_t> GetAllLevelIds() const;             // table order, only levels with a world node
    const WorldNodeInfo* GetWorldNode(int32_t level) const;  // nullptr when none
    const std::vector<int32_t>* GetListLevels(int32_t listId) const;
    bool CanShowListHint() const;
    int32_t GetHintShowCount() const;

    static std::string HintCountKey() { return "KEY_LEVELLISTLOGINDATA_53"; }
    static constexpr int32_t kMaxHintShows = 3;

private:
    std::vector<std::pair<int32_t, std::vector<int32_t>>> lists_;  // list id -> levels, row order
    std::map<int32_t, WorldNodeInfo> worldNodes_;
    bool hintShown_ = false;
};

}  // namespace game
