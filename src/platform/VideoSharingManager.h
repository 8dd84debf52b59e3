#pragma once
#include <map>
#include <string>

namespace game {

// The gameplay recorder's bridge. Video sharing is never enabled in this system, so nothing is
// recorded: the pause, resume and stop commands reach the recorder only while it is enabled.
class VideoSharingManager {
public:
    static void Initialize() {}
    static void StartRecording() {}
    static void StopRecording();
    static void PauseRecording();
    static void ResumeRecording();
    static bool IsRecording() { return false; }
    static bool IsRecordingPaused() { return false; }
    static void SetMetaData(const std::map<std::string, std::string>& /*data*/) {}

    static inline bool IsEnabled = false;  // nothing sets it
    static inline bool videoSharingEnabled = false;  // the launch setting "VideoSharing_Enabled"
};

}  // namespace game
