/*
 * Builds small asset files for the tests: WAV and PNG bytes in memory, and plain files and zip
 * archives on disk. WavBytes and PngBytes return strings that WriteBytes or WriteZip can store,
 * and they write their numbers through PutLe and PutBe, since RIFF is little-endian and PNG
 * big-endian. The functions are inline so that several test files can include them.
 */
#pragma once
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

// Missing parent folders are created and an old file is replaced. The stream is a temporary, so
// the file is closed when the function returns.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lowest byte first: 44100 is 0xAC44 and in 4 bytes becomes 44 AC 00 00. The count may be at most
// 4, as a shift by 32 bits or more is undefined.
inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Highest byte first and always four bytes: 300 becomes 00 00 01 2C.
inline void PutBe(std::string& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A PCM WAV file of 16-bit samples; an extra chunk before "data" checks the chunk walk.
inline std::string WavBytes(uint32_t sampleCount, uint32_t rate, uint16_t channels) {
    // A sample here covers all channels: 22050 stereo samples take 4 bytes each, 88200 in all.
    const uint32_t blockAlign = channels * 2u;
    const uint32_t dataSize = sampleCount * blockAlign;
    std::string body = "WAVE";
    body += "fmt ";
    PutLe(body, 16, 4);
    PutLe(body, 1, 2);
    PutLe(body, channels, 2);
    PutLe(body, rate, 4);
    PutLe(body, rate * blockAlign, 4);
    PutLe(body, blockAlign, 2);
    PutLe(body, 16, 2);
    body += "LIST";
    PutLe(body, 3, 4);
    body += std::string("abc\0", 4);  // odd size, padded
    body += "data";
    PutLe(body, dataSize, 4);
    body += std::string(dataSize, '\0');
    std::string file = "RIFF";
    PutLe(file, static_cast<uint32_t>(body.size()), 4);
    return file + body;
}

inline std::string PngBytes(uint32_t width, uint32_t height) {
    std::string file = "\x89PNG\r\n\x1a\n";
    // The length of the header data: four bytes of width, four of height and the five that follow.
    // No pixel data is written after it.
    PutBe(file, 13);
    file += "IHDR";
    PutBe(file, width);
    PutBe(file, height);
    // The explicit length is needed because the literal contains zero bytes, at which a plain
    // conversion would stop.
    file += std::string("\x08\x06\x00\x00\x00", 5);
    PutBe(file, 0);  // the checksum is not checked headless
    return file;
}

inline void WriteZip(const std::filesystem::path& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        // A name that ends in a slash becomes a folder entry, and its bytes are ignored.
        if (!name.empty() && name.back() == '/') {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The final 0 tells libzip not to free the bytes, which belong to the caller's vector.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);  // copies the buffers, which outlive this call
}

}  // namespace engine::testing
