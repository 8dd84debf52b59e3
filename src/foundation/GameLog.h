#pragma once
#include <string_view>

namespace engine {
class Object;
}

namespace game {

// The game's logging facade: silent unless the debug switch is on. Callers pass finished
// text ("PRST: ERROR: ..."); nothing is formatted or added here.
class GameLog {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::Object* context);

    static inline bool m_enabled = false;  // set by the launcher and the debug panel
};

}  // namespace game
