#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// PNG files through libpng: the size from the header, or the whole image as 8-bit RGBA; and
// images encoded as PNG, into a file or into bytes the caller writes.
struct PngImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

class PngFile {
public:
    static std::optional<PngImage> ReadHeader(const std::string& path);  // size only; rgba stays empty
    static std::optional<PngImage> Read(const std::string& path);        // none when it does not decode
    static bool Write(const std::string& path, const PngImage& image);
    static std::optional<std::vector<uint8_t>> Encode(const PngImage& image);  // the file's bytes; none when invalid
};

}  // namespace engine
