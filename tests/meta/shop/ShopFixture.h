/*
 * Builds the surroundings the shop tests run in: reset static state, a fixed clock, a headless
 * store that signs with a key made for the test, and three registered data modules. Tests cause
 * events or send messages built by SignedPayment, and read the outcome from the store or from the
 * recorder, which notes what the dispatcher delivers. The dispatcher is given plain handler
 * pointers, so TearDown takes the recorder and two of the modules off it before the fixture's
 * members are destroyed. Derived fixtures must call this SetUp before their own work and this
 * TearDown after it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include <functional>

#include "SignedStore.h"
#include "ball/BallExternals.h"
#include "ball/props/PropUtil.h"
#include "engine/device/PurchaseService.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Engine.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "meta/shop/ShopDataModule.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "platform/PlayerProfiler.h"
#include "run/LivesManager.h"
#include "support/StoreFixture.h"

namespace shoptest {

// Records the ids and payloads of the events it hears.
class EventRecorder : public game::IEventHandler {
public:
    void HandleEvent(const game::EventMessage& message) override {
        const int32_t* payload = message.PayloadIf<int32_t>();
        // An event without an int32_t payload is noted as -1, which looks the same as a real
        // payload of -1.
        heard.emplace_back(message.id, payload != nullptr ? *payload : -1);
        // The event is noted before the callback runs, so the callback already finds it in heard.
        // The check is needed because calling an empty std::function throws.
        if (onEvent) {
            onEvent(message);
        }
    }
    std::vector<std::pair<int32_t, int32_t>> heard;
    std::function<void(const game::EventMessage&)> onEvent;
};

// A payment message as the store would send it, signed with the key given.
inline std::string SignedPayment(const std::string& privatePem, int32_t status, const std::string& orderId,
                                 const std::string& productId, const std::string& requestId = "") {
    // ordered_json keeps the order of insertion, so equal arguments give the same receipt text
    // each time.
    nlohmann::ordered_json receipt;
    receipt["orderId"] = orderId;
    receipt["productId"] = productId;
    receipt["requestId"] = requestId;
    // The signature covers exactly these bytes. The receipt therefore travels as a string inside
    // the outer message, not as a nested object that could be written out differently.
    const std::string text = receipt.dump();
    nlohmann::ordered_json json;
    json["status"] = status;
    json["orderId"] = orderId;
    json["productId"] = productId;
    json["requestId"] = requestId;
    json["receipt"] = text;
    // When signing yields nothing, the message is still built, with an empty signature.
    json["signature"] = engine::PurchaseService::Sign(privatePem, text).value_or("");
    return json.dump();
}

// A fresh store, the shop's data modules registered, and the headless store signing with a key
// made for the test, its messages going to the purchase bridge.
class ShopFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
        // With a zero offset local time equals UTC, so stored stamps read 2026-03-10 12:00:00 on a
        // machine in any time zone.
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::Zero);
        // Runs after the base set-up because the starting prop counts belong to the store in place
        // at that moment.
        game::PropUtil::ResetForTests();
        game::LivesManager::ResetForTests();
        game::BallExternals::ResetForTests();
        game::PlayerProfiler::ResetForTests();
        game::IAPManager::ResetForTests();
        game::ZynPurchaseUtils::ResetForTests();
        engine::PurchaseService::ResetForTests();
        // The key pair is kept because SignedPayment must sign with the same key the store was set
        // up with.
        keys = ListenToASignedStore();
        // The lambda captures nothing and asks the module at each call, so it follows the clock
        // and the stored record as a test changes them.
        game::PlayerProfiler::PlayPackageActive = [] { return game::PlayPackageDataModule::IsPackageActive(); };
        buyDiamond = std::make_shared<game::BuyDiamondDataModule>();
        playPackage = std::make_shared<game::PlayPackageDataModule>();
        shopData = std::make_shared<game::ShopDataModule>();
        modules().RegisterModule(buyDiamond);
        modules().RegisterModule(playPackage);
        modules().RegisterModule(shopData);
    }
    void TearDown() override {
        // Removal covers each of these ids for all three handlers, whether or not a handler was
        // subscribed to it.
        for (auto id : {game::LocalMessageType::CC_PROP_REFRESH, game::LocalMessageType::CC_CHANGE_TIME_FORWARD,
                        game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND}) {
            events().RemoveListener(id, shopData.get());
            events().RemoveListener(id, playPackage.get());
            events().RemoveListener(id, &recorder);
        }
        // Listen notes an id once per call, so an id listened to twice is also removed twice.
        for (auto id : listened) {
            events().RemoveListener(id, &recorder);
        }
        engine::PurchaseService::ResetForTests();
        game::ZynPurchaseUtils::ResetForTests();
        game::IAPManager::ResetForTests();
        game::PlayerProfiler::ResetForTests();
        game::BallExternals::ResetForTests();
        game::LivesManager::ResetForTests();
        game::PropUtil::ResetForTests();
        engine::Engine::Reset();
        // The base tear-down comes last, so the resets above still run with the test's store in
        // place.
        StoreFixture::TearDown();
    }

    static game::DataModuleManager& modules() { return game::Singleton<game::DataModuleManager>::GetInstance(); }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    // Tests should subscribe the recorder through here: the noted id is what lets TearDown
    // unsubscribe it from events beyond the three fixed ones.
    void Listen(game::LocalMessageType id) {
        events().AddListener(id, &recorder);
        listened.push_back(id);
    }
    // Sets an absolute time. Steps written as SetNow(Now() + span) therefore add up: 20 hours and
    // then 23 leave the clock 43 hours on.
    static void SetNow(const engine::DateTime& utc) { engine::Clock::SetNowForTests(utc); }
    static engine::DateTime Now() { return engine::Clock::UtcNow(); }

    std::string SignedPayment(int32_t status, const std::string& orderId, const std::string& productId,
                              const std::string& requestId = "") const {
        // The qualifier is needed because this member hides the free function of the same name,
        // which takes the key as its first argument.
        return shoptest::SignedPayment(keys.privatePem, status, orderId, productId, requestId);
    }

    engine::PurchaseService::KeyPair keys;
    std::shared_ptr<game::BuyDiamondDataModule> buyDiamond;
    std::shared_ptr<game::PlayPackageDataModule> playPackage;
    std::shared_ptr<game::ShopDataModule> shopData;
    EventRecorder recorder;
    std::vector<game::LocalMessageType> listened;  // the recorder leaves these with the test
};

}  // namespace shoptest
