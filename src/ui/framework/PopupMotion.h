#pragma once
#include <string>

#include "engine/scene/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

// Plays a popup's show clip whenever the popup becomes active and, on request, its hide clip,
// after which the popup is destroyed.
class PopupMotion : public engine::ComponentOf<PopupMotion> {
public:
    engine::Ref<engine::Animation> animationController;
    std::string animationShow;  // clip names of the animation player
    std::string animationHide;

    void OnEnable() override { PlayShow(); }
    void PlayShow();
    void PlayHide();
    float TimeHide() const;  // the hide clip's length in seconds

private:
    engine::Routine ClosePopUP(float time);
};

}  // namespace game
