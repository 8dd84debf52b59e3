/*
 * Recovers text from enciphered blocks with OpenSSL big-number arithmetic. The key is parsed from
 * its resource on first use and shared by later calls; each block is then raised to the exponent
 * and its bytes are read as text. Without a usable key the result is empty text, not an exception.
 */
#include "foundation/RsaBlobDecoder.h"

#include <openssl/bn.h>

#include <algorithm>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Utf16.h"
#include "foundation/GameLog.h"

namespace game {

namespace {

// One deleter serves both OpenSSL types; the pointer type selects the matching free function.
struct BnDeleter {
    void operator()(BIGNUM* n) const { BN_free(n); }
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;

struct PublicKey {
    Bn modulus;
    Bn exponent;
};

// Read once, on first use, from the shipped blob.
const PublicKey* Key() {
    // The initialiser runs once even with several threads, and a null result is kept too, so a
    // failed load is not retried.
    static const std::unique_ptr<PublicKey> key = []() -> std::unique_ptr<PublicKey> {
        auto asset = engine::Resources::Load<engine::TextAsset>(RsaBlobDecoder::KeyResource);
        if (!asset || asset->bytes().size() != RsaBlobDecoder::BlobLength) {
            GameLog::Log("RSAD: ERROR: The public key blob is missing or not 148 bytes long");
            return nullptr;
        }
        const std::vector<uint8_t>& blob = asset->bytes();
        // Bytes 1, 0, 1 give 1 + 0 + 65536 = 65537.
        uint32_t e = static_cast<uint32_t>(blob[16]) | (static_cast<uint32_t>(blob[17]) << 8) |
                     (static_cast<uint32_t>(blob[18]) << 16);
        std::vector<uint8_t> modulus(blob.begin() + 20, blob.end());
        // BN_bin2bn expects the most significant byte first, the opposite of the stored order.
        std::reverse(modulus.begin(), modulus.end());
        auto result = std::make_unique<PublicKey>();
        result->modulus.reset(BN_bin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr));
        result->exponent.reset(BN_new());
        // A zero modulus is refused because the exponentiation divides by it.
        if (!result->modulus || !result->exponent || BN_set_word(result->exponent.get(), e) != 1 ||
            BN_is_zero(result->modulus.get())) {
            return nullptr;
        }
        return result;
    }();
    return key.get();
}

// A failed block yields an empty string, so the blocks around it are still joined.
std::string DecodeBlock(const PublicKey& key, const uint8_t* block) {
    std::unique_ptr<BN_CTX, BnDeleter> context(BN_CTX_new());
    Bn value(BN_bin2bn(block, static_cast<int>(RsaBlobDecoder::BlockLength), nullptr));
    Bn result(BN_new());
    if (!context || !value || !result ||
        BN_mod_exp(result.get(), value.get(), key.exponent.get(), key.modulus.get(), context.get()) != 1) {
        return std::string();
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(BN_num_bytes(result.get())));
    BN_bn2bin(result.get(), bytes.data());  // most significant first, no leading zeros
    // Read as UTF-8: a malformed sequence becomes U+FFFD, so the text is always valid.
    return engine::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string RsaBlobDecoder::DecodeBlob(const std::vector<uint8_t>& data, bool trimEnds) {
    const PublicKey* key = Key();
    std::string text;
    if (key != nullptr) {
        size_t blocks = data.size() / BlockLength;
        for (size_t i = 0; i < blocks; ++i) {
            text += DecodeBlock(*key, data.data() + i * BlockLength);
        }
    }
    if (!trimEnds) {
        return text;
    }
    // Counted in UTF-16 units, not bytes: length 5 keeps 3 units from index 1. Below 2 the count
    // would turn negative.
    int length = engine::Utf16Length(text);
    return length < 2 ? std::string() : engine::Utf16Substring(text, 1, length - 2);
}

}  // namespace game
