#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/BallLevelMap.h"
#include "ball/BallTypes.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/runtime/OrderedDictionary.h"
#include "framework/IModule.h"

namespace game {

class Ball;
class BallBase;
class BallMessageRow;
class BallRow;
class BallSkin;
class DisplayBallMono;

// The ball data module ("BallDataModule"): which ball type a run plays, the behaviours and the
// display models of the types, the trial runs of balls not owned and the featured-ball tags.
class BallManager : public IDataModule {
public:
    using BallType = game::BallType;

    std::string GetName() const override { return "BallDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 48 and 49
    void HandleEvent(const EventMessage& message) override;

    static BallManager& Get();  // the registered module, else one of its own

    std::unique_ptr<BallBase> CreateBall(BallType type, DeviceQuality quality, Ball* ball);  // the in-run form
    std::unique_ptr<BallBase> CreateBall(DeviceQuality quality, Ball* ball);  // the run's choice, then the behaviour
    BallSkin* CreateBall(BallType type, DeviceQuality quality, DisplayBallMono* mono);  // the host owns the model
    BallType ChooseRunBallType();  // the run's ball type, tagging a featured ball on the way

    void RecordTestBallNumber(int32_t type);
    BallTestType IsCanTestBall(BallType type) const;
    int32_t GetNewestBallId();
    BallLevelMap& GetBallInItsLevel();
    const engine::OrderedDictionary<std::string, std::string>& GetLevel2BallDic();
    const std::vector<const BallRow*>& GetBallsSortetList();
    const std::vector<const BallMessageRow*>& GetBallsFragSortetList();
    bool CanAnyRoleBeTried(BallType& type);
    void ChangeUseSwitchBall(BallType type);

    void ResetForTests();  // the cached lists and tags are read again

    BallType m_currentBallType = BallType::DefaultBall;
    std::optional<BallLevelMap> ballInItsLevel;
    std::optional<engine::OrderedDictionary<std::string, std::string>> level2BallDic;

    static constexpr int32_t kShopLocateBall = 1156;
    static constexpr std::string_view kMergeDialogSwitch = "KEY_BALL_MERGE_DIALOG";  // cloud switch, "1": dialog

private:
    static const BallRow* RowOf(BallType type);
    static int32_t TrialCount(const BallRow& row, int32_t whenUnreadable);
    static bool Owns(BallType type);
    static bool MayPlay(BallTestType test) { return test == BallTestType::OWN || test == BallTestType::CAN_TEST; }

    std::optional<std::vector<const BallRow*>> sortedBalls_;
    std::optional<std::vector<const BallMessageRow*>> fragSortedBalls_;
};

}  // namespace game
