#include "persistence/UserSettings.h"

#include "persistence/Persistant.h"

namespace game {

namespace {

// Built together on the first use of any: building one allocates, and that first use is made
// before play (the music check of the menu and of a run's start), never in the frame of a run's
// first sound.
struct Switches {
    Persistant::Bool music{"Music", "Settings: Music On/Off", true};
    Persistant::Bool sound{"Sound Effects", "Settings: Sound Effects On/Off", true};
    Persistant::Bool alerts{"Alerts", "Settings: Alerts On/Off", true};
    Persistant::Bool autoPause{"Auto-Pause", "Settings: Auto-Pause On/Off", true};
    Persistant::Bool recording{"Recording", "Settings: Recording On/Off", true};
};

Switches& All() {
    static Switches switches;
    return switches;
}

Persistant::Bool& MusicSwitch() {
    return All().music;
}

Persistant::Bool& SoundSwitch() {
    return All().sound;
}

Persistant::Bool& AlertsSwitch() {
    return All().alerts;
}

Persistant::Bool& AutoPauseSwitch() {
    return All().autoPause;
}

Persistant::Bool& RecordingSwitch() {
    return All().recording;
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
