#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The store's purchase service, headless. It answers as a store would, by text messages (a
// method name and one JSON text) addressed to the object "PurchaseUtil", delivered to the one
// receiver the game set, a frame after the request (or at once through Flush). Tests script the
// answers. Every purchase it reports carries a receipt (the order as JSON) and a signature of
// that receipt made with the signing key the test installed (Ed25519 or any key OpenSSL signs
// with SHA-256), so the game can tell its answers from forged ones.
//
// Payment result: {"status":S,"orderId":..,"productId":..,"requestId":..,"receipt":..,"signature":..}
//   S 100 bought, 101 restored (already owned), 200 failed, 201 cancelled, 204 pending.
// Restore result: {"purchases":[{"receipt":..,"signature":..}, ...]}: every non-consumed purchase.
class PurchaseService {
public:
    enum class Answer : int32_t { Success, Cancel, Failure, Pending, Restored };
    static constexpr std::string_view kSender = "PurchaseService";  // the sender of every store message
    static constexpr std::string_view kObjectName = "PurchaseUtil";

    struct Message {
        std::string method;
        std::string text;
    };
    struct Product {  // what the store lists for a product id
        std::string productId;
        std::string type = "inapp";
        std::string price = "$0.99";
        std::string priceAmountMicros = "990000";
        std::string priceCurrencyCode = "USD";
        std::string title;
        std::string description;
    };
    using Receiver = std::function<void(std::string_view sender, std::string_view method, std::string_view text)>;

    static void SetReceiver(Receiver receiver);  // the game's object "PurchaseUtil"

    // The game asks. Buy answers false, and sends nothing, when the store cannot take the
    // request: no receiver, no signing key, or the store made unavailable.
    static bool Buy(std::string_view productId, std::string_view requestId);
    static bool Restore();                                                 // onRestoreProductsWithResult
    static bool RequestProducts(const std::vector<std::string>& productIds);  // onGetProductInfos
    static void Consume(std::string_view orderId);  // a consumable was granted: not restored again

    // Tests script the store.
    static void ScriptNext(Answer answer);  // answers are used in order; Success when none is left
    static void SetAvailable(bool available);
    static void SetSigningKey(std::string privateKeyPem);  // PEM; empty: the store cannot sign
    static void SetProducts(std::vector<Product> products);
    static bool CompletePending(std::string_view requestId);  // the pending purchase is bought now
    static void Send(std::string_view method, std::string_view text);  // any message, as the store
    static int32_t Flush();  // delivers every answer still on its way now; answers how many
    static const std::vector<Message>& Sent();  // every message delivered so far, in order
    static std::vector<std::string> Requests();  // the product ids asked for, in order
    static void ResetForTests();

    // A fresh Ed25519 key pair as PEM texts (private, public), for tests and tools.
    struct KeyPair {
        std::string privatePem;
        std::string publicPem;
    };
    static KeyPair MakeKeyPair();
    // The Base64 signature of the text with the PEM private key; none when the key is unusable.
    static std::optional<std::string> Sign(std::string_view privateKeyPem, std::string_view text);
};

}  // namespace engine
