#include "level/BeatRowRecorder.h"

#include <string>

#include "engine/scene/Debug.h"

namespace game {

void BeatRowRecorder::StartRecording() {
    if (!m_enabled) {
        return;
    }
    s_rows.clear();
    s_recording = true;
}

void BeatRowRecorder::RecordRow(int32_t row) {
    if (m_enabled && s_recording) {
        s_rows.push_back(row);
    }
}

void BeatRowRecorder::EndRecording() {
    if (m_enabled) {
        s_recording = false;
    }
}

void BeatRowRecorder::WriteRecordedRows() {
    if (!m_enabled) {
        return;
    }
    std::string text = "BTRR: Recorded rows:";
    for (int32_t row : s_rows) {
        text += " " + std::to_string(row);
    }
    engine::Debug::Log(text);
}

}  // namespace game
