/*
 * Supplies the module's registry name; it subscribes to no event, so its handler stays empty.
 */
#include "framework/GameDateModule.h"

#include "framework/DataModuleNames.h"

namespace game {

std::string GameDateModule::GetName() const {
    return std::string(DataModuleNames::GameDateModule);
}

void GameDateModule::SubscribeEvents(EventDispatcher&) {}

void GameDateModule::HandleEvent(const EventMessage&) {}

}  // namespace game
