/*
 * Passes recording commands to the engine's gameplay recorder as short text messages; pause and
 * resume are dropped while IsEnabled is false.
 */
#include "platform/VideoSharingManager.h"

#include "engine/device/DeviceServices.h"

namespace game {

void VideoSharingManager::StopRecording() {
    engine::GameplayRecorder::Send("stop");
}

void VideoSharingManager::PauseRecording() {
    if (IsEnabled) {
        engine::GameplayRecorder::Send("pause");
    }
}

void VideoSharingManager::ResumeRecording() {
    if (IsEnabled) {
        engine::GameplayRecorder::Send("resume");
    }
}

}  // namespace game
