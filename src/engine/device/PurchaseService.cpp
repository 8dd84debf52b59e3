/*
 * Simulates a store in memory: requests change one shared state and queue JSON messages, and each
 * message gets a scheduled operation that hands it to the receiver from the next frame on. Flush
 * empties the same queue at once; whichever comes first takes the message, and the other finds
 * nothing. An order is signed when it is made, with the key installed at that time. Buy needs a
 * receiver, an available store and a key, while Restore and RequestProducts need just the first
 * two.
 */
#include "engine/device/PurchaseService.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/device/OpenSslHandles.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// One order as it was issued. The signature covers the exact bytes of the receipt, so both are
// stored and sent again unchanged on a restore.
struct Owned {
    std::string orderId;
    std::string productId;
    std::string receipt;
    std::string signature;
};

// The id lets a Delivery find its own message after others have left the queue.
struct Queued {
    int64_t id = 0;
    PurchaseService::Message message;
};

struct State {
    PurchaseService::Receiver receiver;
    bool available = true;
    std::string signingKey;
    std::deque<PurchaseService::Answer> script;
    std::vector<PurchaseService::Product> products;
    std::map<std::string, std::string> pending;  // request id -> product id
    std::vector<Owned> owned;                    // bought and not consumed
    std::deque<Queued> queue;
    std::vector<PurchaseService::Message> sent;
    std::vector<std::string> requests;
    int64_t nextOrder = 0;
    int64_t nextQueued = 0;
    int32_t generation = 0;  // a reset drops the answers still on their way
};

State& S() {
    static State state;
    return state;
}

void DeliverNow(PurchaseService::Message message) {
    // Recorded before the receiver runs, and also when none is set, so a receiver that looks at
    // Sent finds the message it is handling.
    S().sent.push_back(message);
    if (S().receiver) {
        // The copy keeps the function alive while it runs, even if it replaces the receiver or
        // resets the state.
        const PurchaseService::Receiver receiver = S().receiver;
        receiver(PurchaseService::kSender, message.method, message.text);
    }
}

// Delivers its queued answer once the next frame has begun, unless Flush took it already.
class Delivery final : public AsyncOperation {
public:
    Delivery(int64_t id, int32_t dueFrame) : id_(id), dueFrame_(dueFrame), generation_(S().generation) {}

protected:
    void Advance() override {
        // Queue ids start again at 1 after a reset, so without this check an old delivery could
        // take a new message with the same id.
        if (generation_ != S().generation) {
            Complete();
            return;
        }
        if (Time::frameCount() < dueFrame_) {
            return;
        }
        Complete();
        auto& queue = S().queue;
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            if (it->id == id_) {
                // The message leaves the queue before the receiver sees it, because the receiver
                // may queue more, flush or reset, and each of these would invalidate the iterator.
                PurchaseService::Message message = std::move(it->message);
                queue.erase(it);
                DeliverNow(std::move(message));
                return;
            }
        }
    }

private:
    int64_t id_;
    int32_t dueFrame_;
    int32_t generation_;
};

void Queue(std::string method, std::string text) {
    const int64_t id = ++S().nextQueued;
    S().queue.push_back(Queued{id, PurchaseService::Message{std::move(method), std::move(text)}});
    // A message queued in frame 10 is due in frame 11; an Advance that still falls in frame 10
    // leaves it waiting.
    AsyncOperation::Schedule(std::make_shared<Delivery>(id, Time::frameCount() + 1));
}

// Builds and signs an order but does not store it; the caller adds it to the owned list. The
// fields keep the order in which they are set here, and the dumped text is what gets signed, so it
// must not be dumped anew or reformatted later.
Owned MakeOrder(std::string_view productId, std::string_view requestId) {
    Owned order;
    order.orderId = "GPA.3374-" + std::to_string(++S().nextOrder);
    order.productId = std::string(productId);
    nlohmann::ordered_json receipt;
    receipt["orderId"] = order.orderId;
    receipt["productId"] = order.productId;
    receipt["requestId"] = std::string(requestId);
    order.receipt = receipt.dump();
    // If the key cannot sign, the order still goes out, with an empty signature.
    order.signature = PurchaseService::Sign(S().signingKey, order.receipt).value_or("");
    return order;
}

// The order is null for failed, cancelled and pending payments; the JSON then has no orderId,
// receipt or signature fields at all. The order is copied into the text here, so the pointer need
// not outlive the call.
void QueuePayment(int32_t status, const Owned* order, std::string_view productId, std::string_view requestId) {
    nlohmann::ordered_json json;
    json["status"] = status;
    json["productId"] = std::string(productId);
    json["requestId"] = std::string(requestId);
    if (order != nullptr) {
        json["orderId"] = order->orderId;
        // Added as a string, not as nested JSON, so that parsing the message gives back the very
        // bytes that were signed.
        json["receipt"] = order->receipt;
        json["signature"] = order->signature;
    }
    Queue("onPayCallBack", json.dump());
}

std::optional<std::string> SignWith(std::string_view privateKeyPem, std::string_view text);

std::string BioText(BIO* bio) {
    char* data = nullptr;
    // The data pointer refers to memory the BIO owns and has no terminating zero, so the text is
    // copied out by length.
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(length));
}

}  // namespace

void PurchaseService::SetReceiver(Receiver receiver) {
    S().receiver = std::move(receiver);
}

bool PurchaseService::Buy(std::string_view productId, std::string_view requestId) {
    State& s = S();
    // A refused request leaves no trace: it is not listed in Requests and does not use up a
    // scripted answer.
    if (!s.receiver || !s.available || s.signingKey.empty()) {
        return false;
    }
    s.requests.emplace_back(productId);
    Answer answer = Answer::Success;
    if (!s.script.empty()) {
        answer = s.script.front();
        s.script.pop_front();
    }
    switch (answer) {
        case Answer::Success: {
            s.owned.push_back(MakeOrder(productId, requestId));
            QueuePayment(100, &s.owned.back(), productId, requestId);
            break;
        }
        case Answer::Restored: {
            const Owned* order = nullptr;
            // The loop runs to the end on purpose of the result: orders are appended, so the
            // newest one wins when a product is owned more than once.
            for (const Owned& owned : s.owned) {
                if (owned.productId == productId) {
                    order = &owned;
                }
            }
            // With nothing owned for the product, an order is made on the spot, so the 101 message
            // still has a receipt.
            if (order == nullptr) {
                s.owned.push_back(MakeOrder(productId, requestId));
                order = &s.owned.back();
            }
            QueuePayment(101, order, productId, requestId);
            break;
        }
        case Answer::Cancel:
            QueuePayment(201, nullptr, productId, requestId);
            break;
        case Answer::Failure:
            QueuePayment(200, nullptr, productId, requestId);
            break;
        case Answer::Pending:
            // A second pending purchase with the same request id replaces the first.
            s.pending[std::string(requestId)] = std::string(productId);
            QueuePayment(204, nullptr, productId, requestId);
            break;
    }
    return true;
}

bool PurchaseService::CompletePending(std::string_view requestId) {
    State& s = S();
    const auto found = s.pending.find(std::string(requestId));
    if (found == s.pending.end()) {
        return false;
    }
    // Copied before the erase, which destroys the string that the iterator refers to.
    const std::string productId = found->second;
    s.pending.erase(found);
    s.owned.push_back(MakeOrder(productId, requestId));
    // The game now gets a second message for this request id: 204 came from Buy, 100 comes from
    // here.
    QueuePayment(100, &s.owned.back(), productId, requestId);
    return true;
}

bool PurchaseService::Restore() {
    if (!S().receiver || !S().available) {
        return false;
    }
    // Created as an array explicitly, because a default JSON value would be written as null when
    // nothing is owned.
    nlohmann::ordered_json purchases = nlohmann::ordered_json::array();
    for (const Owned& owned : S().owned) {
        purchases.push_back({{"receipt", owned.receipt}, {"signature", owned.signature}});
    }
    nlohmann::ordered_json json;
    json["purchases"] = purchases;
    Queue("onRestoreProductsWithResult", json.dump());
    return true;
}

bool PurchaseService::RequestProducts(const std::vector<std::string>& productIds) {
    if (!S().receiver || !S().available) {
        return false;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The result follows the order of the ids asked for. An id the store does not list is left
    // out, and one asked for twice appears twice.
    for (const std::string& id : productIds) {
        for (const Product& product : S().products) {
            if (product.productId == id) {
                list.push_back({{"productId", product.productId},
                                {"type", product.type},
                                {"price", product.price},
                                {"price_amount_micros", product.priceAmountMicros},
                                {"price_currency_code", product.priceCurrencyCode},
                                {"title", product.title},
                                {"description", product.description}});
            }
        }
    }
    Queue("onGetProductInfos", list.dump());
    return true;
}

void PurchaseService::Consume(std::string_view orderId) {
    auto& owned = S().owned;
    // An unknown order id removes nothing. Other orders of the same product stay and can still be
    // restored.
    std::erase_if(owned, [&](const Owned& order) { return order.orderId == orderId; });
}

void PurchaseService::ScriptNext(Answer answer) {
    S().script.push_back(answer);
}

void PurchaseService::SetAvailable(bool available) {
    S().available = available;
}

void PurchaseService::SetSigningKey(std::string privateKeyPem) {
    S().signingKey = std::move(privateKeyPem);
}

void PurchaseService::SetProducts(std::vector<Product> products) {
    S().products = std::move(products);
}

void PurchaseService::Send(std::string_view method, std::string_view text) {
    Queue(std::string(method), std::string(text));
}

int32_t PurchaseService::Flush() {
    int32_t count = 0;
    // The queue is looked at anew on each pass, so messages that a receiver queues during the
    // flush are delivered and counted as well.
    while (!S().queue.empty()) {
        Message message = std::move(S().queue.front().message);
        S().queue.pop_front();
        DeliverNow(std::move(message));
        ++count;
    }
    return count;
}

const std::vector<PurchaseService::Message>& PurchaseService::Sent() {
    return S().sent;
}

std::vector<std::string> PurchaseService::Requests() {
    return S().requests;
}

void PurchaseService::ResetForTests() {
    // The number is carried over the reset and raised, so that deliveries scheduled earlier see a
    // different generation and complete without sending.
    const int32_t generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

PurchaseService::KeyPair PurchaseService::MakeKeyPair() {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    KeyPair pair;
    if (!key) {
        return pair;
    }
    std::unique_ptr<BIO, BioDeleter> priv(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, BioDeleter> pub(BIO_new(BIO_s_mem()));
    // If either key cannot be written, its text stays empty while the other may still be filled.
    if (PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        pair.privatePem = BioText(priv.get());
    }
    if (PEM_write_bio_PUBKEY(pub.get(), key.get()) == 1) {
        pair.publicPem = BioText(pub.get());
    }
    return pair;
}

// A key that does not sign leaves nothing in OpenSSL's error queue, where a later TLS call
// would find it.
std::optional<std::string> PurchaseService::Sign(std::string_view privateKeyPem, std::string_view text) {
    auto signature = SignWith(privateKeyPem, text);
    ERR_clear_error();
    return signature;
}

namespace {

std::optional<std::string> SignWith(std::string_view privateKeyPem, std::string_view text) {
    if (privateKeyPem.empty()) {
        return std::nullopt;
    }
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())));
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, MdDeleter> context(EVP_MD_CTX_new());
    // Ed25519 does its own hashing and OpenSSL requires a null digest for it; other key types sign
    // with SHA-256.
    const EVP_MD* digest = EVP_PKEY_id(key.get()) == EVP_PKEY_ED25519 ? nullptr : EVP_sha256();
    if (EVP_DigestSignInit(context.get(), nullptr, digest, nullptr, key.get()) != 1) {
        return std::nullopt;
    }
    size_t length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    // The call without a buffer yields the largest possible signature length; the second call sets
    // length to the bytes really written.
    if (EVP_DigestSign(context.get(), nullptr, &length, data, text.size()) != 1) {
        return std::nullopt;
    }
    std::vector<unsigned char> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, data, text.size()) != 1) {
        return std::nullopt;
    }
    // Base64 takes four characters for each started group of three bytes, and EVP_EncodeBlock adds
    // a zero byte: a 64-byte Ed25519 signature needs 4 * 22 + 1 = 89. The resize below drops the
    // zero and leaves 88.
    std::string base64(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), signature.data(),
                                        static_cast<int>(length));
    base64.resize(static_cast<size_t>(written));
    return base64;
}

}  // namespace

}  // namespace engine
