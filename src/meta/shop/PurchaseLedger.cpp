/*
 * Remembers granted orders as one integer entry each in PlayerPrefs, under a key derived from the
 * order id. IsGranted and MarkGranted both go through KeyFor, so a change to the prefix or digest
 * would make earlier marks unfindable.
 */
#include "meta/shop/PurchaseLedger.h"

#include <openssl/evp.h>

#include <array>

#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

constexpr std::string_view kPrefix = "iap_granted_";

std::string HexSha256(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // Each byte gives two digits, high half first: 0xaf becomes "af", and 32 digest bytes
        // become 64 characters.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace

std::string PurchaseLedger::KeyFor(std::string_view orderId) {
    return std::string(kPrefix) + HexSha256(orderId);
}

bool PurchaseLedger::IsGranted(std::string_view orderId) {
    return engine::PlayerPrefs::GetInt(KeyFor(orderId), 0) == 1;
}

void PurchaseLedger::MarkGranted(std::string_view orderId) {
    engine::PlayerPrefs::SetInt(KeyFor(orderId), 1);
}

}  // namespace game
