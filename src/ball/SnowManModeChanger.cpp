/*
 * Switches the ball's snowman look on and off and makes sure a shield prop comes with the mode;
 * leaving the mode does not touch the prop.
 */
#include "ball/SnowManModeChanger.h"

#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "foundation/Singleton.h"

namespace game {

void SnowManModeChanger::EnterSnowManMode() {
    mode = Mode::SnowMan;
    if (look) {
        look->SetActive(true);
    }
    auto& props = Singleton<PropManager>::GetInstance();
    const PropBase* shield = props.Find(PropSnowManShield::kName);
    // A shield in another state is kept, so entering again does not add a second.
    if (shield == nullptr || shield->state == PropState::TriggerExit) {
        props.AddProp<PropSnowManShield>(ShieldDuration);
    }
}

void SnowManModeChanger::ReturnToDefault(bool vibrate) {
    if (vibrate) {
        BallExternals::Vibrate();
    }
    mode = Mode::Default;
    if (look) {
        look->SetActive(false);
    }
}

}  // namespace game
