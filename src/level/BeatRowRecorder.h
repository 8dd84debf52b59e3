#pragma once
#include <cstdint>
#include <vector>

namespace game {

// A developer tool that records the rows reached on the music's beats. Off in the product:
// every call does nothing unless the switch is on.
class BeatRowRecorder {
public:
    static void StartRecording();
    static void RecordRow(int32_t row);
    static void EndRecording();
    static void WriteRecordedRows();  // to the engine log
    static const std::vector<int32_t>& RecordedRows() { return rows_; }

    static inline bool m_enabled = false;

private:
    static inline bool recording_ = false;
    static inline std::vector<int32_t> rows_;
};

}  // namespace game
