#include "persistence/CryptoUtils.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/runtime/Exceptions.h"
#include "foundation/GameLog.h"

namespace game {

namespace {

constexpr std::string_view kEncryptError = "String Encrypt By DES is error!!!! : ";
constexpr std::string_view kDecryptError = "String Decrypt By DES is error!!!! : ";
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct DigestDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// The providers stay loaded for the process; the fetched algorithm is shared, every call still
// makes its own context.
const EVP_CIPHER* DesCbc() {
    static std::mutex mutex;
    static EVP_CIPHER* cipher = nullptr;
    std::lock_guard lock(mutex);
    if (cipher != nullptr) {
        return cipher;
    }
    if (OSSL_PROVIDER_load(nullptr, "legacy") == nullptr) {
        throw std::runtime_error(
            "CryptoUtils: the OpenSSL legacy provider could not be loaded; DES is unavailable and "
            "enciphered values cannot be read or written");
    }
    if (OSSL_PROVIDER_load(nullptr, "default") == nullptr) {
        throw std::runtime_error("CryptoUtils: the OpenSSL default provider could not be loaded");
    }
    cipher = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
    if (cipher == nullptr) {
        throw std::runtime_error("CryptoUtils: DES-CBC is not offered by the loaded OpenSSL providers");
    }
    return cipher;
}

// Room for a few bytes on the stack, on the heap beyond: the values kept enciphered are mostly a
// count or a marker, a block or two.
template <size_t N>
class Scratch {
public:
    uint8_t* Get(size_t size) {
        if (size <= N) {
            return local_;
        }
        heap_.resize(size);
        return heap_.data();
    }

private:
    uint8_t local_[N];
    std::vector<uint8_t> heap_;
};

// One DES-CBC pass into output (room for size + 16 bytes): the length written, or nothing on a
// bad key/IV length, a bad length or bad padding.
std::optional<size_t> RunDes(const uint8_t* input, size_t size, std::string_view key, std::string_view iv,
                             bool encrypt, uint8_t* output) {
    const EVP_CIPHER* cipher = DesCbc();
    if (key.size() != 8 || iv.size() != 8) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        return std::nullopt;
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex2(ctx.get(), cipher, keyBytes, ivBytes, encrypt ? 1 : 0, nullptr) != 1) {
        return std::nullopt;
    }
    int written = 0;
    if (size > 0 && EVP_CipherUpdate(ctx.get(), output, &written, input, static_cast<int>(size)) != 1) {
        return std::nullopt;
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), output + written, &last) != 1) {
        return std::nullopt;
    }
    return static_cast<size_t>(written + last);
}

// Strict RFC 4648 Base64 decoded into output (room for text.size() / 4 * 3 bytes): the length,
// or nothing when the text is not Base64.
std::optional<size_t> DecodeBase64(std::string_view text, uint8_t* output) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (kBase64Alphabet.find(text[i]) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return size_t{0};
    }
    // The bits that padding leaves unused must be zero: one byte sequence has one text.
    if (padding > 0) {
        auto last = kBase64Alphabet.find(text[text.size() - padding - 1]);
        if ((last & (padding == 1 ? 0x3u : 0xFu)) != 0) {
            return std::nullopt;
        }
    }
    int length = EVP_DecodeBlock(output, reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    return static_cast<size_t>(length) - padding;
}

constexpr size_t kSmall = 96;

std::vector<uint8_t> Md5(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("CryptoUtils: MD5 is unavailable");
    }
    digest.resize(size);
    return digest;
}

}  // namespace

void CryptoUtils::Initialize() {
    DesCbc();
}

std::optional<std::string> CryptoUtils::TryDesEncrypt(std::string_view clearText, std::string_view key,
                                                      std::string_view iv) {
    Scratch<kSmall + 16> cipher;
    uint8_t* cipherBytes = cipher.Get(clearText.size() + 16);
    const auto written =
        RunDes(reinterpret_cast<const uint8_t*>(clearText.data()), clearText.size(), key, iv, true, cipherBytes);
    if (!written) {
        return std::nullopt;
    }
    return ToBase64(cipherBytes, *written);
}

std::optional<std::string> CryptoUtils::TryDesDecrypt(std::string_view cipherText, std::string_view key,
                                                      std::string_view iv) {
    Scratch<kSmall> cipher;
    uint8_t* cipherBytes = cipher.Get(cipherText.size() / 4 * 3);
    const auto decoded = DecodeBase64(cipherText, cipherBytes);
    if (!decoded) {
        DesCbc();  // a missing provider is never mistaken for a bad cipher text
        return std::nullopt;
    }
    Scratch<kSmall + 16> clear;
    uint8_t* clearBytes = clear.Get(*decoded + 16);
    const auto written = RunDes(cipherBytes, *decoded, key, iv, false, clearBytes);
    if (!written) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(clearBytes), *written);
}

// A failure never gives the clear text back nor logs it: the caller would store it unenciphered.
std::string CryptoUtils::DesEncrypt(std::string_view clearText, std::string_view key, std::string_view iv) {
    auto cipherText = TryDesEncrypt(clearText, key, iv);
    if (!cipherText) {
        GameLog::Log(std::string(kEncryptError) + "the key and IV must be 8 bytes each");
        return std::string(kEncryptFailure);
    }
    return *cipherText;
}

// Valid Base64 that does not decipher (wrong length or padding, a bad key) is answered unchanged;
// a text that is not Base64 at all is the caller's to handle.
std::string CryptoUtils::DesDecrypt(std::string_view cipherText, std::string_view key, std::string_view iv) {
    Scratch<kSmall> check;
    if (!DecodeBase64(cipherText, check.Get(cipherText.size() / 4 * 3))) {
        DesCbc();  // a missing provider is never mistaken for a bad cipher text
        throw engine::FormatException("The input is not a valid Base64 text");
    }
    auto clearText = TryDesDecrypt(cipherText, key, iv);
    if (!clearText) {
        GameLog::Log(std::string(kDecryptError) + std::string(cipherText));
        return std::string(cipherText);
    }
    return *clearText;
}

std::string CryptoUtils::PathEncryptToStringByMD5(const std::string& path, int32_t bufferSize) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error)) {
        return std::string();
    }
    const std::string prefix = "PathEncryptToStringByMD5 ------>\n";
    if (bufferSize < 1) {
        throw engine::IOException(prefix + "the buffer size must be at least 1");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw engine::IOException(prefix + "could not open " + path);
    }
    std::unique_ptr<EVP_MD_CTX, DigestDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        throw engine::IOException(prefix + "MD5 is unavailable");
    }
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    while (true) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::streamsize got = file.gcount();
        if (got <= 0) {
            break;
        }
        EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(got));
    }
    if (file.bad()) {
        throw engine::IOException(prefix + "could not read " + path);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &size);
    return ToBase64(digest, size);
}

std::string CryptoUtils::Md5OfText(std::string_view text) {
    return Md5OfBytes(std::vector<uint8_t>(text.begin(), text.end()));
}

std::string CryptoUtils::Md5OfBytes(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> digest = Md5(bytes);
    return ToBase64(digest.data(), digest.size());
}

std::vector<uint8_t> CryptoUtils::Md5BytesOfBytes(const std::vector<uint8_t>& bytes) {
    return Md5(bytes);
}

std::string CryptoUtils::ToBase64(const uint8_t* data, size_t size) {
    std::string text(4 * ((size + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data, static_cast<int>(size));
    text.resize(static_cast<size_t>(length));
    return text;
}

// Only the padded standard alphabet: no blanks, no line breaks, '=' only as the final one or two.
std::optional<std::vector<uint8_t>> CryptoUtils::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const auto length = DecodeBase64(text, bytes.data());
    if (!length) {
        return std::nullopt;
    }
    bytes.resize(*length);
    return bytes;
}

}  // namespace game
