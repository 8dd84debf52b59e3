#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The stages (beats) of a music track, read from a small line-based text: the index units of
// the whole track, its length in milliseconds and the stage indices. Stage i falls at
// m_indexs[i] / m_maxIndex * m_audioLength milliseconds into the run.
class AudioStageData {
public:
    int32_t m_maxIndex = 0;
    int32_t m_audioLength = 0;
    int32_t m_indexsCount = 0;
    std::vector<int32_t> m_indexs;

    static AudioStageData Parse(std::string_view text);  // FormatException when the text is short or malformed
    double StageTimeMs(size_t stage) const;               // 0 for a stage outside the list or no units
};

}  // namespace game
