/*
 * Static access to five on/off settings that live in stored switches; the Off queries are plain
 * negations of the On ones, so the two can't disagree.
 */
#pragma once

namespace game {

// The player's five switches, each a persisted boolean that starts on.
class UserSettings {
public:
    static bool IsMusicOn();
    static bool IsMusicOff() { return !IsMusicOn(); }
    static void SetMusicTo(bool on);
    // Reads the switch and sets the opposite, so two calls in a row bring back the first value.
    static void ToggleMusic();
    static bool IsSoundOn();
    static bool IsSoundOff() { return !IsSoundOn(); }
    static void SetSoundTo(bool on);
    static void ToggleSound();
    static bool AreAlertsOn();
    static bool AreAlertsOff() { return !AreAlertsOn(); }
    static void SetAlertsTo(bool on);
    static void ToggleAlerts();
    static bool IsAutoPauseOn();
    static bool IsAutoPauseOff() { return !IsAutoPauseOn(); }
    static void SetAutoPauseTo(bool on);
    static void ToggleAutoPause();
    static bool IsRecordingOn();
    static bool IsRecordingOff() { return !IsRecordingOn(); }
    static void SetRecordingTo(bool on);
    static void ToggleRecording();
};

}  // namespace game
