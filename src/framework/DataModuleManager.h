#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/runtime/Exceptions.h"
#include "framework/IModule.h"
#include "framework/KeyedRegistry.h"

namespace game {

class EventDispatcher;

// The registry of data modules by name. Modules are registered once at launch and kept for
// the life of the program; GetModule answers nothing for an unregistered name and throws
// InvalidCastException when the module is not of the asked type.
class DataModuleManager : public KeyedRegistry<std::string, std::shared_ptr<IDataModule>> {
public:
    DataModuleManager();                                      // subscribes modules on the global dispatcher
    explicit DataModuleManager(EventDispatcher& dispatcher);  // for a dispatcher of one's own (tests)

    void RegisterModule(std::shared_ptr<IDataModule> module);  // Set under GetName, then SubscribeEvents
    template <class T>
    T* GetModule(std::string_view name) const;

private:
    [[noreturn]] static void ThrowWrongType(const IDataModule& module, const std::type_info& asked);

    EventDispatcher* dispatcher_;
};

template <class T>
T* DataModuleManager::GetModule(std::string_view name) const {
    const auto* slot = Find(name);
    if (slot == nullptr || *slot == nullptr) {
        return nullptr;
    }
    if (auto* typed = dynamic_cast<T*>(slot->get())) {
        return typed;
    }
    ThrowWrongType(**slot, typeid(T));
}

}  // namespace game
