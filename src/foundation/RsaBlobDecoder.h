#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Turns stored enciphered blocks back into text: textbook RSA with the public half of the
// game's key (block^e mod n, no padding) over 128-byte blocks. The public-key blob (148 bytes:
// a 20-byte header whose bytes 16..18 hold e least significant first, then the modulus least
// significant first) ships in the resources as "Config/StringKey".
class RsaBlobDecoder {
public:
    static constexpr size_t BlobLength = 148;
    static constexpr size_t BlockLength = 128;
    static constexpr const char* KeyResource = "Config/StringKey";

    // Whole 128-byte blocks decoded and joined; trailing bytes are ignored. trimEnds drops the
    // first and the last character of the text.
    static std::string DecodeBlob(const std::vector<uint8_t>& data, bool trimEnds);
};

}  // namespace game
