#include "ui/framework/TopViewModule.h"

#include <cmath>

#include "foundation/Randomizer.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/RoutineSlots.h"
#include "level/LoginDataModule.h"
#include "run/GameMusicPlayer.h"

namespace game {

bool TopViewModule::LevelReady() {
    bool builtIn = true;
    if (IsBaseLevel) {
        builtIn = IsBaseLevel(level);
    } else if (const auto* login =
                   Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule")) {
        builtIn = login->IsBaseLevel(level);
    }
    if (builtIn) {
        return true;
    }
    const GameMusicPlayer* music = GameMusicPlayer::Instance();
    return music == nullptr || music->mAssetsLoadFailed || std::fabs(music->mAssetsLoadProcess - 1.0f) < 1e-6f;
}

void TopViewModule::ShowLoadingBar(bool show, int32_t levelNumber, std::function<void()> onFinished) {
    level = levelNumber;
    finished_ = std::move(onFinished);
    showing = show;
    if (!show) {
        return;
    }
    progress = 0.0f;
    RoutineSlots::StopRoutine(RoutinePurpose::ENTER_GAME_LOADING);
    RoutineSlots::StartRoutine(RoutinePurpose::ENTER_GAME_LOADING, LoadingRoutine());
}

engine::Routine TopViewModule::LoadingRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(0.1f);
        progress += 0.1f;
        int32_t shown = static_cast<int32_t>(progress * 100.0f) + Randomizer::GetRandomInt(0, 8);
        label = std::to_string(shown > 99 ? 99 : shown) + "%";
        if (progress > 0.9f) {
            break;
        }
    }
    co_await engine::WaitUntil([] { return LevelReady(); });
    progress = 1.0f;
    auto finished = std::move(finished_);
    finished_ = nullptr;
    RoutineSlots::StopRoutine(RoutinePurpose::ENTER_GAME_LOADING);
    if (finished) {
        finished();
    }
}

void TopViewModule::ResetForTests() {
    progress = 0.0f;
    label.clear();
    showing = false;
    level = 0;
    finished_ = nullptr;
    IsBaseLevel = nullptr;
}

}  // namespace game
