/*
 * Turns the line-based text of a track's stages into an AudioStageData and converts a stage number
 * to milliseconds. Parse drops empty lines, takes the first three left as headers and the
 * following ones as indices, so their order is fixed. StageTimeMs then needs only the parsed
 * fields.
 */
#include "run/AudioStageData.h"

#include <string>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Parse.h"

namespace game {
namespace {

std::vector<std::string_view> NonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // i runs one past the end so that a last line without a line break is still pushed; the empty
    // piece inside "\r\n" is dropped.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (i > start) {
                lines.push_back(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return lines;
}

// The text between the first and the second colon.
int32_t HeaderValue(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        throw engine::FormatException("AudioStageData: header line without a colon");
    }
    // Both "a:120:b" and "a:120" give 120.
    std::string_view rest = line.substr(colon + 1);
    const size_t next = rest.find(':');
    if (next != std::string_view::npos) {
        rest = rest.substr(0, next);
    }
    return engine::ParseInt(rest);
}

}  // namespace

AudioStageData AudioStageData::Parse(std::string_view text) {
    const auto lines = NonEmptyLines(text);
    if (lines.size() < 3) {
        throw engine::FormatException("AudioStageData: fewer than three lines");
    }
    AudioStageData data;
    data.m_maxIndex = HeaderValue(lines[0]);
    data.m_audioLength = HeaderValue(lines[1]);
    data.m_indexsCount = HeaderValue(lines[2]);
    // A zero or negative count passes and reads no index; lines beyond the count are ignored.
    if (data.m_indexsCount > 0 && lines.size() - 3 < static_cast<size_t>(data.m_indexsCount)) {
        throw engine::FormatException("AudioStageData: fewer index lines than the count");
    }
    for (int32_t i = 0; i < data.m_indexsCount; ++i) {
        data.m_indexs.push_back(engine::ParseInt(lines[3 + static_cast<size_t>(i)]));
    }
    return data;
}

double AudioStageData::StageTimeMs(size_t stage) const {
    if (stage >= m_indexs.size() || m_maxIndex == 0) {
        return 0.0;
    }
    // With m_maxIndex 200, m_audioLength 60000 and an index of 50 this gives 50 / 200 * 60000 =
    // 15000; the casts keep the division from truncating to 0.
    return static_cast<double>(m_indexs[stage]) / static_cast<double>(m_maxIndex) *
           static_cast<double>(m_audioLength);
}

}  // namespace game
