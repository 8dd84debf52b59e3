/*
 * Registers the AlertManager marker component by name, skipping a name that is already registered.
 */
#include "ui/framework/AlertManager.h"

#include "engine/scene/ComponentFactory.h"

namespace game {

void AlertManager::RegisterType() {
    if (!engine::ComponentFactory::IsRegistered("AlertManager")) {
        engine::RegisterComponentType<AlertManager>("AlertManager");
    }
}

}  // namespace game
