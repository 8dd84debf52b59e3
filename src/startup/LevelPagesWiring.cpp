#include "startup/LevelPagesWiring.h"

#include "content/LevelDataUpdater.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "level/LoginDataModule.h"
#include "run/LevelLauncher.h"
#include "ui/levels/TicketsUseUpViewModule.h"
#include "ui/result/ResultNeighbours.h"

namespace game {

void InstallLevelPagesWiring() {
    ResultNeighbours::SetTicketsOpenState = [](int32_t state) {
        TicketsUseUpViewModule::m_openState = static_cast<TicketsUseUpViewModule::EOpenState>(state);
    };
    LevelLauncher::services.CheckLevelFiles = [](int32_t level, std::function<void(bool)> done) {
        const auto* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
        if (login != nullptr && login->IsBaseLevel(level)) {
            done(true);
            return;
        }
        Singleton<LevelDataUpdater>::GetInstance().CheckLevelFiles(level, std::move(done));
    };
}

}  // namespace game
