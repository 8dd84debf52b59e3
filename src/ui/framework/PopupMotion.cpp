/*
 * Drives one animation player through the popup's two clips by name. Hiding also starts a routine
 * that waits for the length of the hide clip and then destroys the whole object; without a player
 * nothing starts and the popup stays.
 */
#include "ui/framework/PopupMotion.h"

#include "engine/scene/GameObject.h"

namespace game {

void PopupMotion::PlayShow() {
    if (engine::Animation* player = animationController.Get()) {
        player->Stop();
        player->clip = animationShow;
        player->Play(animationShow);
    }
}

void PopupMotion::PlayHide() {
    engine::Animation* player = animationController.Get();
    if (player == nullptr) {
        return;
    }
    player->Stop();
    player->clip = animationHide;
    player->Play(animationHide);
    StartRoutine(ClosePopUP(TimeHide()));
}

float PopupMotion::TimeHide() const {
    const engine::Animation* player = animationController.Get();
    const engine::AnimationState* state = player == nullptr ? nullptr : player->GetState(animationHide);
    // An unknown hide clip counts as 0 seconds, so PlayHide destroys the popup after a zero wait.
    return state == nullptr ? 0.0f : state->length();
}

engine::Routine PopupMotion::ClosePopUP(float time) {
    co_await engine::WaitForSeconds(time);
    engine::Destroy(gameObject());
}

}  // namespace game
