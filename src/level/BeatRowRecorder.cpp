/*
 * Collects row numbers in one static list between the start and end calls, and logs them as a
 * single line on request.
 */
#include "level/BeatRowRecorder.h"

#include <string>

#include "engine/scene/Debug.h"

namespace game {

void BeatRowRecorder::StartRecording() {
    if (!m_enabled) {
        return;
    }
    rows_.clear();
    recording_ = true;
}

void BeatRowRecorder::RecordRow(int32_t row) {
    if (m_enabled && recording_) {
        rows_.push_back(row);
    }
}

// Keeps the rows, so they can still be written until the next StartRecording.
void BeatRowRecorder::EndRecording() {
    if (m_enabled) {
        recording_ = false;
    }
}

void BeatRowRecorder::WriteRecordedRows() {
    if (!m_enabled) {
        return;
    }
    std::string text = "BTRR: Recorded rows:";
    for (int32_t row : rows_) {
        text.append(" ").append(std::to_string(row));
    }
    engine::Debug::Log(text);
}

}  // namespace game
