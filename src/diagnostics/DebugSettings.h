#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The release flag and the tester's switches. The memory switches start off at every launch;
// the two ad-related switches are stored. IsRelease is true in this system, so the debug
// button stays hidden and the lock and progress switches have no effect where they are read.
class DebugSettings {
public:
    static bool GetLogSwitch() { return LogSwitch; }
    static void SetLogSwitch(bool on);  // also the game log's switch
    static bool GetNoDeathSwitch() { return NoDeathSwitch; }
    static void SetNoDeathSwitch(bool on);  // also the run's no-death flag
    static bool GetLockSwitch() { return LockSwitch; }
    static void SetLockSwitch(bool on) { LockSwitch = on; }
    static bool GetProgressSwitch() { return ProgressSwitch; }
    static void SetProgressSwitch(bool on) { ProgressSwitch = on; }
    static bool GetInterstitialSwitch() { return InterstitialSwitch; }
    static void SetInterstitialSwitch(bool on) { InterstitialSwitch = on; }
    static bool GetPromoSwitch();  // stored under "debug_disable_neitui"
    static void SetPromoSwitch(bool on);
    static bool GetAdNetworkSwitch();  // stored under "debug_disable_supersonic"
    static void SetAdNetworkSwitch(bool on);
    static void GrantPrize(std::string_view id, std::string_view count);  // "-1|id|count" to the prize entry

    // The change-role switch acts only in a debug build.
    static bool ChangeRoleOn() {
#ifdef NDEBUG
        return false;
#else
        return m_changeRole;
#endif
    }

    static inline bool IsRelease = true;
    static inline bool LogSwitch = false;
    static inline bool NoDeathSwitch = false;
    static inline bool LockSwitch = false;
    static inline bool ProgressSwitch = false;
    static inline bool InterstitialSwitch = false;
    static inline bool m_changeRole = false;  // "ChangeRoleSwitch": the float ball cannot die; the run's notices show

    static constexpr const char* kPromoKey = "debug_disable_neitui";
    static constexpr const char* kAdNetworkKey = "debug_disable_supersonic";
    // Set at start-up: the run's no-death flag and the bridge's prize entry.
    static inline std::function<void(bool)> SetGameNotDeath;
    static inline std::function<void(std::string_view text)> SendPrize;

    static void ResetForTests();
};

}  // namespace game
