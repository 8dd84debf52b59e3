/*
 * Reads the player's stores and turns them into text lines for a summary. The first line holds
 * lives and props, the next the ball in use, and one pass over the levels then gathers both the
 * best results and the number of open levels. Each call reads the stores afresh, so the lines show
 * the state at that moment.
 */
#include "startup/PlayerSummary.h"

#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "run/LivesManager.h"

namespace game {

namespace {
constexpr int32_t kBallNameTexts = 600;  // a ball's name is this text plus its type

// The states in which the level launcher starts the level when the player chooses it.
bool IsPlayable(UnlockDataModule::eLockState state) {
    using State = UnlockDataModule::eLockState;
    return state == State::UNLOCK || state == State::VIDEO_TEMPORARY_UNLOCK || state == State::REWARD_TEMPORARY_UNLOCK ||
           state == State::FREE_PLAY_ONCE;
}

}  // namespace

std::vector<std::string> PlayerSummary() {
    std::vector<std::string> lines;
    lines.push_back(engine::Format("lives {0}, diamonds {1}, shields {2}, keys {3}, revive props {4}, super hearts {5}",
                                   LivesManager::LivesLeft(), PropUtil::Get_Diamond(), PropUtil::Get_Shield(),
                                   PropUtil::Get_YaoShi(), PropUtil::Get_Fuhuo(), PropUtil::Super_Heart()));
    // Without the ball module this line is left out, so readers must not rely on a fixed line
    // count. Ball type 3 takes its name from text 603.
    if (const auto* balls = Singleton<DataModuleManager>::GetInstance().GetModule<BallManager>("BallDataModule")) {
        const int32_t type = static_cast<int32_t>(balls->m_currentBallType);
        lines.push_back(engine::Format("ball in use: {0} ({1})", FoundationHooks::Text(kBallNameTexts + type), type));
    }
    std::string played;
    int32_t open = 0;
    // Levels count from 1 here and for the lock state, but the progress store counts from 0, hence
    // the level - 1.
    for (int32_t level = 1; level <= WorldProgressStore::kWorldCount; ++level) {
        const int32_t best = WorldProgressStore::GetBestPercent(level - 1);
        if (best > 0) {
            // The separator is empty for the first entry, giving for example "1 45%, 3 100%".
            played += engine::Format("{0}{1} {2}%", played.empty() ? "" : ", ", level, best);
        }
        if (IsPlayable(UnlockDataModule::GetLockState(level))) {
            ++open;
        }
    }
    lines.push_back("levels played (best): " + (played.empty() ? std::string("none") : played));
    lines.push_back(engine::Format("levels open: {0} of {1}", open, WorldProgressStore::kWorldCount));
    return lines;
}

}  // namespace game
