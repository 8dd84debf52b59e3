// The tester's overlay of a run, drawn while the change-role switch is on: immortality, an
// instant death and unlimited checkpoint revives at a touch, and the float ball's notices.
#include "ball/Ball.h"
#include "diagnostics/DebugSettings.h"
#include "engine/scene/GUI.h"
#include "level/tiles/DangerType.h"
#include "run/GameManager.h"

namespace game {

void GameManager::OnDestroy() {
    engine::GUI::RemoveDrawer(this);
}

void GameManager::DrawDebugOverlay() {
    if (!DebugSettings::ChangeRoleOn()) {
        return;
    }
    engine::GUI::BeginArea({200.0f, 0.0f, 300.0f, 300.0f});
    if (engine::GUI::Button({0.0f, 0.0f, 100.0f, 100.0f}, Not_Death ? "关闭不死模式" : "打开不死模式")) {
        Not_Death = !Not_Death;
    }
    if (engine::GUI::Button({100.0f, 0.0f, 100.0f, 100.0f}, "点击立即死亡")) {
        if (Ball* ball = theBall_.Get()) {
            ball->Destroy(static_cast<int32_t>(TileDangerType::Riser));
        }
        OnBallDied(false);
    }
    if (engine::GUI::Button({200.0f, 0.0f, 100.0f, 100.0f}, Not_Archiving ? "关闭无限复活" : "打开无限复活")) {
        Not_Archiving = !Not_Archiving;
    }
    engine::GUI::EndArea();
    const char* notice = sGUIShowText == 1 ? "撞死了!!!!!!" : sGUIShowText == 2 ? "掉落!!!!!!" : nullptr;
    if (notice != nullptr) {
        engine::GUI::Label({0.0f, 0.0f, 500.0f, 400.0f}, notice, {1.0f, 0.0f, 0.0f, 1.0f}, 100);
    }
}

}  // namespace game
