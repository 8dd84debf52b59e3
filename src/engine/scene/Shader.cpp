/*
 * Finds shaders by name through a map of plain pointers; a separate vector owns the objects, so
 * pointers outlast their map entries.
 */
#include "engine/scene/Shader.h"

#include <map>
#include <memory>

namespace engine {

namespace {

struct Registry {
    std::map<std::string, Shader*, std::less<>> byName;
    std::vector<std::unique_ptr<Shader>> owned;  // never freed while the program runs: materials point here
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

Shader* Shader::Find(std::string_view name) {
    const auto it = R().byName.find(name);
    return it != R().byName.end() ? it->second : nullptr;
}

Shader* Shader::Register(std::string name, int32_t renderQueue, bool supported) {
    if (Shader* known = Find(name); known != nullptr) {
        // Updated in place, so pointers already handed out see the new values.
        known->renderQueue_ = renderQueue;
        known->supported_ = supported;
        return known;
    }
    // Copies name, which is still needed as the map key below.
    R().owned.push_back(std::make_unique<Shader>(name, renderQueue, supported));
    Shader* shader = R().owned.back().get();
    R().byName.emplace(std::move(name), shader);
    return shader;
}

std::vector<std::string> Shader::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& entry : R().byName) {
        names.push_back(entry.first);
    }
    return names;
}

void Shader::ResetForTests() {
    // The owned shaders stay; registering the same name again makes a second object.
    R().byName.clear();
}

}  // namespace engine
