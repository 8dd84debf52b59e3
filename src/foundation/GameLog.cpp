/*
 * Passes messages on to engine::Debug while m_enabled is set and drops them otherwise. The short
 * forms forward a null context to the long ones, which alone test the switch.
 */
#include "foundation/GameLog.h"

#include "engine/scene/Debug.h"

namespace game {

void GameLog::Log(std::string_view message) {
    Log(message, nullptr);
}

void GameLog::Log(std::string_view message, const engine::Object* context) {
    if (!m_enabled) {
        return;
    }
    engine::Debug::Log(message, context);
}

void GameLog::LogWarning(std::string_view message) {
    LogWarning(message, nullptr);
}

void GameLog::LogWarning(std::string_view message, const engine::Object* context) {
    if (!m_enabled) {
        return;
    }
    engine::Debug::LogWarning(message, context);
}

}  // namespace game
