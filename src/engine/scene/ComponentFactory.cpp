/*
 * Keeps one shared map from type name to maker function and builds components from it on request.
 * Registration, lookup and removal all reach the map through a single accessor, which also calls
 * BuiltinComponents::Ensure each time. AddComponentByName joins this to a live GameObject, which
 * takes over ownership of what was made.
 */
#include "engine/scene/ComponentFactory.h"

#include "engine/scene/BuiltinComponents.h"

#include <map>
#include <utility>

namespace engine {

namespace {
std::map<std::string, ComponentFactory::Maker, std::less<>>& Makers() {
    static std::map<std::string, ComponentFactory::Maker, std::less<>> makers;
    // Runs after the map is constructed, so a Register call made during it already finds the map
    // in place.
    BuiltinComponents::Ensure();
    return makers;
}
}  // namespace

bool ComponentFactory::Register(std::string typeName, Maker maker) {
    if (!maker) {
        return false;
    }
    // emplace keeps an existing entry, so registering a taken name changes nothing and yields
    // false.
    return Makers().emplace(std::move(typeName), std::move(maker)).second;
}

bool ComponentFactory::IsRegistered(std::string_view typeName) {
    return Makers().find(typeName) != Makers().end();
}

std::unique_ptr<Component> ComponentFactory::Make(std::string_view typeName) {
    auto it = Makers().find(typeName);
    return it == Makers().end() ? nullptr : it->second();
}

std::vector<std::string> ComponentFactory::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& entry : Makers()) {
        names.push_back(entry.first);
    }
    return names;
}

void ComponentFactory::Unregister(std::string_view typeName) {
    auto it = Makers().find(typeName);
    if (it != Makers().end()) {
        Makers().erase(it);
    }
}

Component* AddComponentByName(GameObject* go, std::string_view typeName) {
    if (go == nullptr || !go->IsAlive()) {
        return nullptr;
    }
    std::unique_ptr<Component> component = ComponentFactory::Make(typeName);
    if (component == nullptr) {
        return nullptr;
    }
    return go->AddComponent(std::move(component));
}

}  // namespace engine
