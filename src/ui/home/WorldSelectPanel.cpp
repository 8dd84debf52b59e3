/*
 * Takes the player from the home page into a level. An event carrying the level number starts
 * LoadLevelAndEnter, which covers the screen with a loading bar and starts the music load. When
 * the bar finishes, OnLoadingFinished sets the level up and switches scene, and a routine closes
 * the pages at the end of that frame. The steps are static and pass the level along as an
 * argument.
 */
#include "ui/home/WorldSelectPanel.h"

#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "render/MidgroundManager.h"
#include "render/materials/MaterialManager.h"
#include "run/GameManager.h"
#include "run/GameMusicPlayer.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"
#include "run/SceneSwitcher.h"
#include "ui/framework/TopViewModule.h"

namespace game {

void WorldSelectPanel::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_COMEONWORLD)) {
        // The payload is read as int32_t, so the event must be posted with that type.
        LoadLevelAndEnter(message.PayloadAs<int32_t>());
    }
}

void WorldSelectPanel::Subscribe() {
    // The static panel lives until the program ends, so the dispatcher's pointer to it stays
    // valid. Removing before adding keeps a single registration however often this runs; a second
    // one would start the level twice per event.
    static WorldSelectPanel panel;
    EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
    events.RemoveListener(LocalMessageType::CC_REFRESH_COMEONWORLD, &panel);
    events.AddListener(LocalMessageType::CC_REFRESH_COMEONWORLD, &panel);
}

void WorldSelectPanel::LoadLevelAndEnter(int32_t level) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home));
    lastEnteredLevel = level;
    MusicPlayer::mInstance().Stop();
    RunExternals::OpenView("TopViewModule");
    // The view is fetched after OpenView, as it may not exist before. The callback captures the
    // level by value because it runs after this function has returned.
    if (auto* cover = Singleton<ViewModuleManager>::GetInstance().GetView<TopViewModule>("TopViewModule")) {
        cover->ShowLoadingBar(true, level, [level] { OnLoadingFinished(level); });
    }
    GameMusicPlayer::init()->loadGameMusic(level);
}

void WorldSelectPanel::OnLoadingFinished(int32_t level) {
    MidgroundManager::TryClear();
    GameManager::SetWorldNum(level, true);
    MaterialManager::EndLerping(level);
    if (SceneSwitcher* switcher = SceneSwitcher::Find()) {
        switcher->SwitchToSceneMain();
    }
    // The pages are closed from a routine so that the cover stays up for the rest of the frame in
    // which the scene switch is requested.
    RoutineSlots::StartRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE, ClosePagesAfterFrame());
    GameLog::Log("Jump Scene ！！");
}

engine::Routine WorldSelectPanel::ClosePagesAfterFrame() {
    co_await engine::WaitForEndOfFrame{};
    RunExternals::CloseView("LoginViewModule");
    RunExternals::CloseView("TopViewModule");
    // The routine gives up its own slot, so this has to stay its last step.
    RoutineSlots::StopRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE);
}

}  // namespace game
