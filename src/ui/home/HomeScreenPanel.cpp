/*
 * Switches the start page's touch colliders and its tab bar on and off, reaching both objects
 * through engine references that are read afresh on each call.
 */
#include "ui/home/HomeScreenPanel.h"

#include "engine/scene/Physics.h"
#include "ui/framework/UIHelper.h"

namespace game {

namespace {

void EnableColliders(engine::GameObject* root, bool enabled) {
    if (root == nullptr) {
        return;
    }
    for (engine::BoxCollider* collider : root->GetComponentsInChildren<engine::BoxCollider>(true)) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

HomeScreenPanel::HomeScreenPanel(engine::GameObject* logoForMove, engine::GameObject* tab)
    : m_logoForMove(logoForMove), m_tab(tab) {}

// Either object may be gone; EnableColliders skips a null root, so the other is still switched.
void HomeScreenPanel::SetCollidersEnabled(bool enabled) {
    EnableColliders(m_logoForMove.Get(), enabled);
    EnableColliders(m_tab.Get(), enabled);
}

// Only the tab object is switched here; the logo object keeps its state.
void HomeScreenPanel::SetVisible(bool visible) {
    m_visible = visible;
    UIHelper::SetActive(m_tab.Get(), visible);
}

}  // namespace game
