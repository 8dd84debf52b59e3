// libFuzzer target for the purchase bridge's receipts. The first byte picks the part of a
// message the input stands for: a signature (checked against a receipt signed with a key made
// here: it never verifies, and never ends the process whatever its padding), or a receipt that
// the key signs (it verifies, reads as the JSON says, and its order is granted at most once
// through the ledger, over an in-memory store). OpenSSL's error queue is always left empty.
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "meta/shop/PurchaseLedger.h"
#include "meta/shop/PurchaseReceipt.h"

namespace {

struct Keys {
    EVP_PKEY* key = nullptr;
    std::string publicPem;
};

const Keys& TheKeys() {
    static const Keys keys = [] {
        Keys made;
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &made.key);
        EVP_PKEY_CTX_free(context);
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, made.key);
        char* text = nullptr;
        const long length = BIO_get_mem_data(bio, &text);
        made.publicPem.assign(text, static_cast<size_t>(length));
        BIO_free(bio);
        return made;
    }();
    return keys;
}

std::string Sign(std::string_view text) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, TheKeys().key);
    unsigned char signature[64];
    size_t length = sizeof signature;
    EVP_DigestSign(context, signature, &length, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    EVP_MD_CTX_free(context);
    std::string base64(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), signature, static_cast<int>(length));
    base64.resize(static_cast<size_t>(written));
    return base64;
}

const std::string kReceipt = R"({"orderId":"o1","productId":"com.pelmarin.shields6","requestId":"r1"})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        if (const auto bytes = game::PurchaseReceipt::DecodeBase64(input); bytes && bytes->size() > input.size()) {
            __builtin_trap();
        }
        if (input != Sign(kReceipt) && game::PurchaseReceipt::Verify(TheKeys().publicPem, kReceipt, input)) {
            __builtin_trap();
        }
    } else {
        const std::string signature = Sign(input);
        const bool verified = game::PurchaseReceipt::Verify(TheKeys().publicPem, input, signature);
        if (verified == input.empty()) {
            __builtin_trap();  // every receipt but the empty one verifies with its own signature
        }
        const auto order = game::PurchaseReceipt::ReadOrder(input);
        const auto json = nlohmann::json::parse(input, nullptr, false);
        if (order.has_value() != json.is_object()) {
            __builtin_trap();
        }
        if (order && !order->orderId.empty()) {
            engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
            int grants = 0;
            for (int i = 0; i < 2; ++i) {
                if (!game::PurchaseLedger::IsGranted(order->orderId)) {
                    game::PurchaseLedger::MarkGranted(order->orderId);
                    ++grants;
                }
            }
            if (grants != 1 || game::PurchaseLedger::IsGranted(order->orderId + "x")) {
                __builtin_trap();
            }
            engine::PlayerPrefs::SetBackend(nullptr);
        }
    }
    if (ERR_peek_error() != 0) {
        __builtin_trap();
    }
    return 0;
}
