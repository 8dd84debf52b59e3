/*
 * Checks a store receipt's signature and reads the order it names, as two separate steps. Verify
 * decodes the Base64 signature and tests it against the receipt's exact bytes with the given
 * public key. ReadOrder only parses the JSON and says nothing about the signature, so a caller
 * needs Verify to succeed before relying on the order.
 */
#include "meta/shop/PurchaseReceipt.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/device/OpenSslHandles.h"

namespace game {

namespace {

using Json = nlohmann::json;

// A member that is not a JSON string reads as empty.
std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<std::vector<unsigned char>> Decode(std::string_view text) {
    // Padded Base64 comes in groups of four characters, and the buffer below is sized on that: 8
    // characters give room for 6 bytes.
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // At most two "=" end a block; more, or padding longer than what was decoded, is no Base64.
    size_t padding = 0;
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "TQ==" decodes to 3
    // bytes, has 2 of padding, and leaves the single byte "M".
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) {
        ++padding;
    }
    if (padding > 2 || static_cast<size_t>(length) < padding) {
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

bool Check(const std::string& publicKeyPem, std::string_view receipt, std::string_view signatureBase64) {
    if (publicKeyPem.empty() || receipt.empty()) {
        return false;
    }
    const auto signature = Decode(signatureBase64);
    if (!signature) {
        return false;
    }
    // The BIO reads the key text in place without copying it, so publicKeyPem must live until the
    // key is parsed.
    std::unique_ptr<BIO, engine::BioDeleter> bio(BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())));
    std::unique_ptr<EVP_PKEY, engine::KeyDeleter> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key) {
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, engine::MdDeleter> context(EVP_MD_CTX_new());
    // Ed25519 hashes internally and OpenSSL requires a null digest for it; other key types are
    // checked with SHA-256.
    const EVP_MD* digest = EVP_PKEY_id(key.get()) == EVP_PKEY_ED25519 ? nullptr : EVP_sha256();
    if (EVP_DigestVerifyInit(context.get(), nullptr, digest, nullptr, key.get()) != 1) {
        return false;
    }
    // Only 1 means a match; 0 is a wrong signature and a negative value an error, so both are
    // refused.
    return EVP_DigestVerify(context.get(), signature->data(), signature->size(),
                            reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
}

}  // namespace

std::optional<std::vector<unsigned char>> PurchaseReceipt::DecodeBase64(std::string_view text) {
    return Decode(text);
}

// A refused receipt leaves nothing in OpenSSL's error queue, where a later TLS call would find it.
bool PurchaseReceipt::Verify(const std::string& publicKeyPem, std::string_view receipt,
                             std::string_view signatureBase64) {
    const bool verified = Check(publicKeyPem, receipt, signatureBase64);
    ERR_clear_error();
    return verified;
}

std::optional<PurchaseOrder> PurchaseReceipt::ReadOrder(std::string_view receipt) {
    const Json json = Json::parse(receipt, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    PurchaseOrder order;
    // A missing id does not refuse the receipt but stays empty, so callers must check the ids they
    // need. The restored flag is not read here and keeps its default, false.
    order.orderId = Text(json, "orderId");
    order.productId = Text(json, "productId");
    order.requestId = Text(json, "requestId");
    return order;
}

}  // namespace game
