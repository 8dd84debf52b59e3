#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A shader is known by name only: the registry holds the shaders the game may ask for.
// Shaders live for the whole program; Find answers none for a name never registered.
class Shader {
public:
    const std::string& name() const { return name_; }
    int32_t renderQueue() const { return renderQueue_; }
    bool isSupported() const { return supported_; }

    static Shader* Find(std::string_view name);
    // Registers a shader (or updates the queue and support of a known one) and answers it.
    static Shader* Register(std::string name, int32_t renderQueue = 2000, bool supported = true);
    static std::vector<std::string> RegisteredNames();  // sorted
    static void ResetForTests();  // forgets every registered shader (handed-out pointers stay valid)

    Shader(std::string name, int32_t renderQueue, bool supported)
        : name_(std::move(name)), renderQueue_(renderQueue), supported_(supported) {}

private:
    std::string name_;
    int32_t renderQueue_;
    bool supported_;
};

}  // namespace engine
