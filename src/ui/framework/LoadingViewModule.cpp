/*
 * Moves a loading bar on by frame time at each progress event, on objects borrowed from the view
 * pool.
 */
#include "ui/framework/LoadingViewModule.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "framework/UIHelper.h"

namespace game {

void LoadingViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_LOADING_AMMOUNT, this);
}

void LoadingViewModule::HandleEvent(const EventMessage&) {
    // The message's content is not read. At 2 s, a frame of 0.05 s adds 0.025. The sum itself may
    // pass 1, and only the amount shown is clamped.
    m_fillProgress += engine::Time::deltaTime() / m_fillDuration;
    if (engine::UITexture* fill = m_fillTexture.Get()) {
        fill->SetFillAmount(std::clamp(m_fillProgress, 0.0f, 1.0f));
    }
}

engine::GameObject* LoadingViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    // Without a pool the root is null, and OnCreate returns null.
    m_root = pool == nullptr ? nullptr : pool->m_loadingView.Get();
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_root.Get());
    m_messageLabel = children.Component<engine::UILabel>("mMessage");
    m_fillTexture = children.Component<engine::UITexture>("LoadingBarFilled");
    return m_root.Get();
}

}  // namespace game
