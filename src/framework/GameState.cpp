/*
 * Builds the controller and switches the page containers on entry, then listens for CC_GAME_ESC
 * until Exit. ReEnter repeats the entry without a second AddListener, since the dispatcher keeps
 * duplicates and Exit removes just one.
 */
#include "framework/GameState.h"
#include "engine/scene/GameObject.h"
#include "framework/AppStateMachine.h"
#include "framework/EventDispatcher.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"

namespace game {

void GameState::Enter() {
    ReEnter();
    Singleton<EventDispatcher>::GetInstance().AddListener(LocalMessageType::CC_GAME_ESC, this);
}

void GameState::ReEnter() {
    // An existing controller is kept, so repeated entry builds no second one.
    if (!controller_ && m_controllerBuilder) {
        controller_ = m_controllerBuilder();
    }
    if (ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool()) {
        SetActive(
            {pool->m_mainView.Get(), pool->m_reslutUI.Get(), pool->m_prompt.Get(), pool->m_Turorial.Get()},
            true);
        SetActive({pool->m_login.Get(), pool->m_loadingView.Get()}, false);
    }
}

void GameState::Exit() {
    if (controller_) {
        if (m_controllerDestroyer) {
            m_controllerDestroyer();
        }
        // Cleared even without a destroyer, so the next Enter builds a new controller.
        controller_ = nullptr;
    }
    Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_GAME_ESC, this);
}

std::string GameState::GetName() const {
    return std::string(AppStateNames::GameState);
}

void GameState::HandleEvent(const EventMessage& message) {
    Forward(controller_, message);
}

}  // namespace game
