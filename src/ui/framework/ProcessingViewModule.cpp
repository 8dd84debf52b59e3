/*
 * Shows the pool's busy view with its icon spinning and arms a timeout on each opening; closing
 * stops both. The view is borrowed from the pool, so the close releases nothing.
 */
#include "ui/framework/ProcessingViewModule.h"

#include "foundation/Singleton.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "framework/UIHelper.h"

namespace game {

engine::GameObject* ProcessingViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    m_root = pool == nullptr ? nullptr : pool->m_processView.Get();
    m_rotateTween = UIHelper::MapChildrenByName(m_root.Get()).Component<engine::TweenRotation>("rotate");
    return m_root.Get();
}

void ProcessingViewModule::OnOpen() {
    if (engine::TweenRotation* spin = m_rotateTween.Get()) {
        spin->ResetToBeginning();
        spin->PlayForward();
    }
    // The slot lets OnClose cancel the wait. Otherwise an overlay closed after 5 s and reopened at
    // 10 s would be closed by the old wait only 10 s later.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_PROCESS_LOADING, MakeTimeoutRoutine());
}

void ProcessingViewModule::OnClose() {
    if (engine::TweenRotation* spin = m_rotateTween.Get()) {
        spin->SetEnabled(false);
    }
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_PROCESS_LOADING);
}

// Static and closing by name, so the wait touches no member of the module.
engine::Routine ProcessingViewModule::MakeTimeoutRoutine() {
    co_await engine::WaitForSeconds(kTimeoutSeconds);
    Singleton<ViewModuleManager>::GetInstance().CloseView("ProcessingViewModule");
}

}  // namespace game
