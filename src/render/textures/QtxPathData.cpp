/*
 * Splits the text at every bar, takes the first part as the path and the next two as the size;
 * further parts are ignored.
 */
#include "render/textures/QtxPathData.h"

#include <vector>

#include "engine/runtime/Parse.h"

namespace game {

QtxPathData::QtxPathData(std::string_view text) {
    if (text.empty()) {
        return;
    }
    m_strPath = std::string(text);
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        parts.push_back(
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    m_savePath = std::string(parts[0]);
    if (parts.size() < 3) {
        return;
    }
    // Parsed into locals first, so that "a|64|x" leaves both sizes at 0 rather than storing a
    // width of 64 alone.
    int32_t width = 0;
    int32_t height = 0;
    if (!engine::TryParseInt(parts[1], width) || !engine::TryParseInt(parts[2], height)) {
        return;
    }
    m_width = width;
    m_height = height;
    wellFormed_ = true;
}

}  // namespace game
