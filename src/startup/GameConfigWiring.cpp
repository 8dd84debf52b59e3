/*
 * Adds the configuration values and their XML reader to the launcher's object and links the two.
 * The values start from the launcher's static settings, and the reader calls back into
 * UpdateConstants.
 */
#include "startup/GameConfigWiring.h"

#include "content/Constants.h"
#include "content/XMLParsing.h"
#include "engine/scene/GameObject.h"
#include "platform/NativeUtils.h"
#include "startup/GameLaunger.h"

namespace game {

void AttachGameConfiguration(GameLaunger& launcher) {
    engine::GameObject* object = launcher.gameObject();
    Constants* constants = object->AddComponent<Constants>();
    constants->xmlLink = GameLaunger::configUrl;
    constants->RateGame = GameLaunger::storePageUrl + NativeUtils::packageIdentifier;
    constants->dataURL = GameLaunger::builtInContentUrl;
    launcher.constants = constants;
    XMLParsing* reader = object->AddComponent<XMLParsing>();
    reader->constants = constants;
    // Holds a Ref instead of a bare pointer, so a callback after the launcher is gone does
    // nothing.
    reader->updateConstants = [target = engine::Ref<GameLaunger>(&launcher)] {
        if (GameLaunger* live = target.Get()) {
            live->UpdateConstants();
        }
    };
}

}  // namespace game
