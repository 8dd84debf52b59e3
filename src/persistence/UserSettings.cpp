#include "persistence/UserSettings.h"

#include "persistence/Persistant.h"

namespace game {

namespace {

Persistant::Bool& MusicSwitch() {
    static Persistant::Bool value("Music", "Settings: Music On/Off", true);
    return value;
}

Persistant::Bool& SoundSwitch() {
    static Persistant::Bool value("Sound Effects", "Settings: Sound Effects On/Off", true);
    return value;
}

Persistant::Bool& AlertsSwitch() {
    static Persistant::Bool value("Alerts", "Settings: Alerts On/Off", true);
    return value;
}

Persistant::Bool& AutoPauseSwitch() {
    static Persistant::Bool value("Auto-Pause", "Settings: Auto-Pause On/Off", true);
    return value;
}

Persistant::Bool& RecordingSwitch() {
    static Persistant::Bool value("Recording", "Settings: Recording On/Off", true);
    return value;
}

}  // namespace

bool UserSettings::IsMusicOn() {
    return MusicSwitch().Get();
}

void UserSettings::SetMusicTo(bool on) {
    MusicSwitch().Set(on);
}

void UserSettings::ToggleMusic() {
    MusicSwitch().Set(!MusicSwitch().Get());
}

bool UserSettings::IsSoundOn() {
    return SoundSwitch().Get();
}

void UserSettings::SetSoundTo(bool on) {
    SoundSwitch().Set(on);
}

void UserSettings::ToggleSound() {
    SoundSwitch().Set(!SoundSwitch().Get());
}

bool UserSettings::AreAlertsOn() {
    return AlertsSwitch().Get();
}

void UserSettings::SetAlertsTo(bool on) {
    AlertsSwitch().Set(on);
}

void UserSettings::ToggleAlerts() {
    AlertsSwitch().Set(!AlertsSwitch().Get());
}

bool UserSettings::IsAutoPauseOn() {
    return AutoPauseSwitch().Get();
}

void UserSettings::SetAutoPauseTo(bool on) {
    AutoPauseSwitch().Set(on);
}

void UserSettings::ToggleAutoPause() {
    AutoPauseSwitch().Set(!AutoPauseSwitch().Get());
}

bool UserSettings::IsRecordingOn() {
    return RecordingSwitch().Get();
}

void UserSettings::SetRecordingTo(bool on) {
    RecordingSwitch().Set(on);
}

void UserSettings::ToggleRecording() {
    RecordingSwitch().Set(!RecordingSwitch().Get());
}

}  // namespace game
