#include "engine/device/PurchaseService.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Checks a store signature as a client would: OpenSSL over the public half of the test's key.
bool Verifies(const std::string& publicPem, const std::string& text, const std::string& signatureBase64) {
    BIO* bio = BIO_new_mem_buf(publicPem.data(), static_cast<int>(publicPem.size()));
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (key == nullptr) {
        return false;
    }
    std::vector<unsigned char> signature(signatureBase64.size());
    int length = EVP_DecodeBlock(signature.data(), reinterpret_cast<const unsigned char*>(signatureBase64.data()),
                                 static_cast<int>(signatureBase64.size()));
    for (size_t i = signatureBase64.size(); i > 0 && signatureBase64[i - 1] == '='; --i) {
        --length;
    }
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok = length > 0 && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                    EVP_DigestVerify(context, signature.data(), static_cast<size_t>(length),
                                     reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return ok;
}

class PurchaseServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        PurchaseService::ResetForTests();
        keys = PurchaseService::MakeKeyPair();
        PurchaseService::SetSigningKey(keys.privatePem);
        Listen();
    }
    void Listen() {
        PurchaseService::SetReceiver([this](std::string_view sender, std::string_view method, std::string_view text) {
            EXPECT_EQ(sender, PurchaseService::kSender);
            received.push_back({std::string(method), std::string(text)});
        });
    }
    void TearDown() override { PurchaseService::ResetForTests(); }
    nlohmann::json Last() const { return nlohmann::json::parse(received.back().text); }

    PurchaseService::KeyPair keys;
    std::vector<PurchaseService::Message> received;
};

TEST_F(PurchaseServiceTest, AnswersComeOnTheNextFrameWithTheStatusOfTheScriptedAnswer) {
    struct Case {
        PurchaseService::Answer answer;
        int status;
        bool receipt;
    };
    const Case cases[] = {{PurchaseService::Answer::Success, 100, true},
                          {PurchaseService::Answer::Restored, 101, true},
                          {PurchaseService::Answer::Failure, 200, false},
                          {PurchaseService::Answer::Cancel, 201, false},
                          {PurchaseService::Answer::Pending, 204, false}};
    for (const Case& c : cases) {
        received.clear();
        PurchaseService::ScriptNext(c.answer);
        ASSERT_TRUE(PurchaseService::Buy("com.x.keys", "req-1"));
        EXPECT_TRUE(received.empty());
        Engine::Step(0.02f);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "onPayCallBack");
        const auto json = Last();
        EXPECT_EQ(json["status"], c.status);
        EXPECT_EQ(json["requestId"], "req-1");
        EXPECT_EQ(json.contains("receipt"), c.receipt);
        if (c.receipt) {
            const auto receipt = nlohmann::json::parse(json["receipt"].get<std::string>());
            EXPECT_EQ(receipt["orderId"], json["orderId"]);
            EXPECT_EQ(receipt["productId"], "com.x.keys");
            EXPECT_TRUE(Verifies(keys.publicPem, json["receipt"], json["signature"]));
            EXPECT_FALSE(Verifies(PurchaseService::MakeKeyPair().publicPem, json["receipt"], json["signature"]));
        }
    }
    received.clear();
    PurchaseService::Buy("com.x.keys", "req-2");  // nothing scripted: bought
    PurchaseService::Flush();
    EXPECT_EQ(Last()["status"], 100);
}

TEST_F(PurchaseServiceTest, AStoreThatCannotTakeTheRequestAnswersFalseAndSendsNothing) {
    PurchaseService::SetAvailable(false);
    EXPECT_FALSE(PurchaseService::Buy("p", "r"));
    PurchaseService::SetAvailable(true);
    PurchaseService::SetSigningKey("");
    EXPECT_FALSE(PurchaseService::Buy("p", "r"));
    PurchaseService::SetSigningKey(keys.privatePem);
    PurchaseService::SetReceiver(nullptr);
    EXPECT_FALSE(PurchaseService::Buy("p", "r"));
    EXPECT_EQ(PurchaseService::Flush(), 0);
    EXPECT_TRUE(received.empty());
}

TEST_F(PurchaseServiceTest, APendingPurchaseIsBoughtWhenTheStoreCompletesIt) {
    PurchaseService::ScriptNext(PurchaseService::Answer::Pending);
    PurchaseService::Buy("p", "r7");
    EXPECT_FALSE(PurchaseService::CompletePending("other"));
    ASSERT_TRUE(PurchaseService::CompletePending("r7"));
    EXPECT_FALSE(PurchaseService::CompletePending("r7"));
    EXPECT_EQ(PurchaseService::Flush(), 2);
    EXPECT_EQ(Last()["status"], 100);
    EXPECT_EQ(Last()["requestId"], "r7");
}

TEST_F(PurchaseServiceTest, ARestoreListsTheSignedPurchasesNotConsumed) {
    PurchaseService::Buy("ball", "r1");
    PurchaseService::Buy("shields", "r2");
    PurchaseService::Flush();
    const std::string consumed = Last()["orderId"];
    PurchaseService::Consume(consumed);
    ASSERT_TRUE(PurchaseService::Restore());
    PurchaseService::Flush();
    EXPECT_EQ(received.back().method, "onRestoreProductsWithResult");
    const auto purchases = Last()["purchases"];
    ASSERT_EQ(purchases.size(), 1u);
    const auto receipt = nlohmann::json::parse(purchases[0]["receipt"].get<std::string>());
    EXPECT_EQ(receipt["productId"], "ball");
    EXPECT_TRUE(Verifies(keys.publicPem, purchases[0]["receipt"], purchases[0]["signature"]));
    EXPECT_EQ(PurchaseService::Requests(), (std::vector<std::string>{"ball", "shields"}));
}

TEST_F(PurchaseServiceTest, ProductInfosListTheKnownProductsInTheOrderAsked) {
    PurchaseService::Product ball;
    ball.productId = "ball";
    ball.title = "Ball";
    PurchaseService::Product keys;
    keys.productId = "keys";
    keys.price = "$1.99";
    keys.priceAmountMicros = "1990000";
    PurchaseService::SetProducts({ball, keys});
    ASSERT_TRUE(PurchaseService::RequestProducts({"keys", "unknown", "ball"}));
    EXPECT_TRUE(received.empty());
    Engine::Step(0.02f);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "onGetProductInfos");
    const auto list = Last();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["productId"], "keys");
    EXPECT_EQ(list[0]["price"], "$1.99");
    EXPECT_EQ(list[0]["price_amount_micros"], "1990000");
    EXPECT_EQ(list[1]["title"], "Ball");
    EXPECT_EQ(list[1]["type"], "inapp");
    EXPECT_EQ(list[1]["price_currency_code"], "USD");

    PurchaseService::SetAvailable(false);
    EXPECT_FALSE(PurchaseService::RequestProducts({"ball"}));
    EXPECT_FALSE(PurchaseService::Restore());
    EXPECT_EQ(PurchaseService::Flush(), 0);
}

TEST_F(PurchaseServiceTest, ARestoredAnswerForAProductNeverBoughtOwnsItAndAnyMessageCanBeSent) {
    PurchaseService::ScriptNext(PurchaseService::Answer::Restored);
    PurchaseService::Buy("ball", "r1");
    PurchaseService::Flush();
    EXPECT_EQ(Last()["status"], 101);
    EXPECT_TRUE(Verifies(keys.publicPem, Last()["receipt"], Last()["signature"]));
    PurchaseService::Restore();
    PurchaseService::Flush();
    EXPECT_EQ(Last()["purchases"].size(), 1u);

    PurchaseService::Send("onCustom", "{\"a\":1}");
    Engine::Step(0.02f);
    EXPECT_EQ(received.back().method, "onCustom");
    EXPECT_EQ(received.back().text, "{\"a\":1}");
    EXPECT_EQ(PurchaseService::Sent().size(), received.size());
    EXPECT_FALSE(PurchaseService::Sign("", "text"));
    EXPECT_FALSE(PurchaseService::Sign("not a key", "text"));
    const auto signature = PurchaseService::Sign(keys.privatePem, "text");
    ASSERT_TRUE(signature);
    EXPECT_TRUE(Verifies(keys.publicPem, "text", *signature));
}

TEST_F(PurchaseServiceTest, AResetDropsTheAnswersOnTheirWay) {
    PurchaseService::Buy("p", "r");
    PurchaseService::ResetForTests();
    Listen();
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(PurchaseService::Sent().empty());
}

}  // namespace
}  // namespace engine
