#pragma once
#include <cstdint>
#include <functional>

namespace game {

// The back key (Escape) while a level's scene runs: once per press it closes the topmost
// popup, turns a revive offer into the next result page, pauses a running game or leaves the
// level. Pages are addressed by their registered names.
class BackKey {
public:
    enum class ClimbTowerOpenType : int32_t { ClimbTower = 0, PlayPackage = 1 };

    static void HandleBackKey();  // every frame; acts on the frame the key went down
    static void Apply();          // the rules, as for a press of the key

    static void InstallHooks();  // the game manager's per-frame back-key step comes here

    // Owners of the higher areas; unset, the step is skipped.
    static inline std::function<void()> PurchaseSuperHeartCloseAndContinue;
    static inline std::function<void()> GrantDoubleReward;
    static inline std::function<bool()> ResultViewOpen;  // the result data's answer: any result page open
    static inline std::function<void()> ClimbingTowerOnGameEnd;
};

}  // namespace game
