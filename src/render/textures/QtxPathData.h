#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The record of one texture file, made from a text "path|width|height": the path relative to
// the app's data folder and the image's size in pixels. An empty text leaves every field
// empty; a size that is missing or not a decimal integer stays 0 and the record is not
// well formed.
class QtxPathData {
public:
    QtxPathData() = default;
    explicit QtxPathData(std::string_view text);

    bool IsWellFormed() const { return wellFormed_; }

    std::string m_strPath;   // the whole text
    std::string m_savePath;  // the part before the first "|"
    int32_t m_width = 0;
    int32_t m_height = 0;

private:
    bool wellFormed_ = false;
};

}  // namespace game
