/*
 * Entering switches the pooled views over to the menu, obtains a controller and then subscribes to
 * two messages. Those messages go straight through HandleEvent to the controller. Leaving drops
 * the controller and both subscriptions but does not touch the views.
 */
#include "framework/MenuState.h"
#include "engine/scene/GameObject.h"
#include "framework/AppStateMachine.h"
#include "framework/EventDispatcher.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"

namespace game {

void MenuState::Enter() {
    if (ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool()) {
        SetActive({pool->m_login.Get(), pool->m_loadingView.Get()}, true);
        SetActive(
            {pool->m_mainView.Get(), pool->m_reslutUI.Get(), pool->m_prompt.Get(), pool->m_Turorial.Get()},
            false);
    }
    // A controller that still exists is kept; with no builder set, the state runs without one.
    // This comes before subscribing so that the first forwarded message can find its receiver.
    if (!controller_ && m_controllerBuilder) {
        controller_ = m_controllerBuilder();
    }
    EventDispatcher& dispatcher = Singleton<EventDispatcher>::GetInstance();
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_GAMETYPE, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_MISUSE, this);
}

void MenuState::Exit() {
    if (controller_) {
        if (m_controllerDestroyer) {
            m_controllerDestroyer();
        }
        // Cleared even when no destroyer is set, so the next Enter builds again.
        controller_ = nullptr;
    }
    EventDispatcher& dispatcher = Singleton<EventDispatcher>::GetInstance();
    dispatcher.RemoveListener(LocalMessageType::CC_REFRESH_GAMETYPE, this);
    dispatcher.RemoveListener(LocalMessageType::CC_REFRESH_MISUSE, this);
}

std::string MenuState::GetName() const {
    return std::string(AppStateNames::MenuState);
}

void MenuState::HandleEvent(const EventMessage& message) {
    Forward(controller_, message);
}

}  // namespace game
