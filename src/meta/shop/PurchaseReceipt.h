#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A purchase the bridge has checked: its receipt is signed by the store, its product is in the
// product table and its order was never granted.
struct PurchaseOrder {
    std::string orderId;
    std::string productId;
    bool restored = false;  // from a restore (or a buy of something already owned)
    std::string requestId;  // the request that asked; empty for a restore
};

// The store's signed receipts: the signature's Base64, its check with the store's public key
// (OpenSSL) and the order the receipt names.
class PurchaseReceipt {
public:
    // The bytes of a padded Base64 text; none for anything else, however it is padded.
    static std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text);
    // Whether the signature verifies with the key (PEM); a refusal leaves OpenSSL's error queue empty.
    static bool Verify(const std::string& publicKeyPem, std::string_view receipt, std::string_view signatureBase64);
    // The order of a receipt's JSON (order, product and request ids); none when it does not read.
    static std::optional<PurchaseOrder> ReadOrder(std::string_view receipt);
};

}  // namespace game
