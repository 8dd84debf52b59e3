/*
 * Assigns lambdas that capture nothing and read the module's static state when called, so later
 * changes to the flag are seen. Installing twice only replaces them with equal ones.
 */
#include "pages/recommend/RecommendHooks.h"

#include "level/LevelExternals.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "pages/recommend/RecommendLevelDataModule.h"

namespace game {

void InstallRecommendHooks() {
    LevelExternals::IsRecommendFreePlayPending = [] { return RecommendLevelDataModule::freePlayPending; };
    LevelLauncher::services.ClearRecommendFreePlay = [] { RecommendLevelDataModule::freePlayPending = false; };
    MenuController::services.RecommendDueOnHome = [] { return RecommendLevelDataModule::ShouldShowRecommendOnHome(); };
}

}  // namespace game
