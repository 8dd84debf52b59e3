#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// DES-CBC (PKCS #7) over texts carried as Base64, and MD5 digests as Base64. Stateless: each call
// makes and frees its own transform.
class CryptoUtils {
public:
    // Loads the cipher providers; throws when DES is unavailable, so nothing is ever stored in the
    // clear for want of a cipher. The launcher calls it at start-up; the DES calls call it too.
    static void Initialize();

    static std::string DesEncrypt(std::string_view clearText, std::string_view key, std::string_view iv);
    // Throws FormatException for a text that is not Base64; other failures log and answer the text.
    static std::string DesDecrypt(std::string_view cipherText, std::string_view key, std::string_view iv);
    static std::string PathEncryptToStringByMD5(const std::string& path, int32_t bufferSize);

    static std::string Md5OfText(std::string_view text);  // UTF-8 bytes
    static std::string Md5OfBytes(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Md5BytesOfBytes(const std::vector<uint8_t>& bytes);

    // The same DES operations, answering nothing on failure instead of logging.
    static std::optional<std::string> TryDesEncrypt(std::string_view clearText, std::string_view key,
                                                    std::string_view iv);
    static std::optional<std::string> TryDesDecrypt(std::string_view cipherText, std::string_view key,
                                                    std::string_view iv);

    static std::string ToBase64(const uint8_t* data, size_t size);
    static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);  // strict RFC 4648

    static constexpr std::string_view kEncryptFailure = "DES加密出错";
};

}  // namespace game
