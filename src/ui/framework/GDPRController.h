#pragma once

#include "engine/scene/Component.h"

namespace game {

// The consent popup's answer: each of its two buttons stores the player's choice, which starts
// the ads, and hides the popup through its motion. Leaving, it ends the wait that showed it.
class GDPRController : public engine::ComponentOf<GDPRController> {
public:
    static constexpr const char* kAgree = "btn_agree";
    static constexpr const char* kRefuse = "btn_refuse";

    void Start() override;  // binds the two buttons
    void OnDestroy() override;
    void Answer(bool agreed);

    static void RegisterType();  // this and the popup motion, for templates
};

}  // namespace game
