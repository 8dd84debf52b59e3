#pragma once

namespace game {

// Switches of the debug view. They act only in a debug build: in a release build every one reads off.
class DebugSettings {
public:
    static inline bool m_changeRole = false;  // "ChangeRole": the float ball cannot die; the run's notices show

    static bool ChangeRoleOn() {
#ifdef NDEBUG
        return false;
#else
        return m_changeRole;
#endif
    }
};

}  // namespace game
