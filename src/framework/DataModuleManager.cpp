/*
 * Registers data modules by name and connects each to one event dispatcher.
 */
#include "framework/DataModuleManager.h"

#include "framework/EventDispatcher.h"
#include "foundation/Singleton.h"

namespace game {

DataModuleManager::DataModuleManager() : dispatcher_(&Singleton<EventDispatcher>::GetInstance()) {}

// Only the address is kept, so the dispatcher must stay alive as long as modules are registered
// through it.
DataModuleManager::DataModuleManager(EventDispatcher& dispatcher) : dispatcher_(&dispatcher) {}

void DataModuleManager::RegisterModule(std::shared_ptr<IDataModule> module) {
    IDataModule* registered = module.get();
    Set(registered->GetName(), std::move(module));
    // Comes after Set, so the module is already in the registry when it subscribes.
    registered->SubscribeEvents(*dispatcher_);
}

void DataModuleManager::ThrowWrongType(const IDataModule& module, const std::type_info& asked) {
    // typeid on the reference gives the module's actual class rather than IDataModule.
    throw engine::InvalidCastException(std::string("Unable to cast module '") + module.GetName() +
                                       "' of type " + typeid(module).name() + " to " + asked.name());
}

}  // namespace game
