#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/device/AdMediation.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/DataModuleManager.h"
#include "framework/EventMessage.h"
#include "level/LevelExternals.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "run/RunExternals.h"
#include "sheetc/SheetCompiler.h"
#include "tables/ConfigTables.h"
#include "tables/SheetSource.h"
#include "support/pages/StandInPage.h"
#include "ui/framework/CommonPagesFixture.h"

namespace uitest {

// Remembers the ids and int payloads of the events posted while it listens.
class EventLog : public game::IEventHandler {
public:
    void HandleEvent(const game::EventMessage& message) override {
        ids.push_back(message.id);
        // An event without an int payload is stored as -1, so both lists keep the same length and
        // an index means the same event in each.
        const int32_t* value = message.PayloadIf<int32_t>();
        payloads.push_back(value == nullptr ? -1 : *value);
    }
    std::vector<int32_t> ids;
    std::vector<int32_t> payloads;
};

// The common pages over a fresh store and handmade sheets, with the pool objects of the level
// pages placed; the start of a run is heard as the level-start event.
class LevelsPageFixture : public CommonPagesFixture {
protected:
    void SetUp() override {
        CommonPagesFixture::SetUp();
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        // With a zero offset local time equals UTC, so results don't depend on the machine's time
        // zone.
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
        engine::Clock::SetNowForTests(now);
        engine::AdMediation::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        game::WorldProgressStore::ResetSessionForTests();
        game::PropUtil::ResetForTests();
        game::LevelExternals::ResetForTests();
        // The words, props and products stay the game's own; the other sheets are made by the test.
        for (const char* name : {"Language_languagetable", "LanguageCn_languagetable", "Language_logogramtable",
                                 "Prop_prop", "Prop_product", "Prop_tokensproduct"}) {
            // These are read before SetLoader replaces the loader below. A sheet that fails to
            // load is left out of the map, and a later request for it gets nullopt.
            if (auto bytes = game::SheetSource::Load(name)) {
                words[name] = std::move(*bytes);
            }
        }
        // A sheet of the test wins over a kept one of the same name. Text is compiled at each
        // request, so an edit to the map counts from the next load. The lambda captures this and
        // must not outlive the fixture.
        game::SheetSource::SetLoader([this](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            const auto found = sheets.find(std::string(name));
            if (found == sheets.end()) {
                const auto word = words.find(std::string(name));
                if (word != words.end()) {
                    return word->second;
                }
                return std::nullopt;
            }
            return game::SheetCompiler::Compile(found->second, std::string(name) + ".txt");
        });
        game::Singleton<game::EventDispatcher>::GetInstance().AddListener(
            game::LocalMessageType::CC_REFRESH_COMEONWORLD, &started);
    }
    void TearDown() override {
        for (const auto& [name, standIn] : standIns) {
            views->Remove(name);
        }
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        if (unlockData) {
            // The dispatcher is given a raw pointer, so the module is unsubscribed while
            // unlockData still keeps it alive.
            for (int32_t id : {77, 19}) {
                events.RemoveListener(id, unlockData.get());
            }
            auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
            modules.Remove("UnlockDataModule");
            modules.Remove("BuyDiamondDataModule");
        }
        events.RemoveListener(game::LocalMessageType::CC_REFRESH_COMEONWORLD, &started);
        CommonPagesFixture::TearDown();
        // SetUp leaves this hook alone; clearing it here lets a test assign it without cleaning
        // up.
        game::RunExternals::NetworkReachable = nullptr;
        game::LevelExternals::ResetForTests();
        game::SheetSource::SetLoader({});
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
        engine::AdMediation::ResetForTests();
        game::PropUtil::ResetForTests();
    }
    void Tables() {
        tables = std::make_unique<game::ConfigTables>();
        // Only a raw pointer is handed over. The fixture owns the tables, and TearDown resets the
        // externals before the member is destroyed.
        game::LevelExternals::SetTablesForTests(tables.get());
    }
    // The lock states' and the diamond shop's data modules that the lock pages read; both leave
    // at tear-down.
    void RegisterLockData() {
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        unlockData = std::make_shared<game::UnlockDataModule>();
        modules.RegisterModule(unlockData);
        buyData = std::make_shared<game::BuyDiamondDataModule>();
        modules.RegisterModule(buyData);
    }
    // Stand-ins for the pages the page under test opens by name, counting their opens.
    void StandIns(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            standIns[name] = std::make_shared<game::StandInPage>(name);
            Register(standIns[name]);
        }
    }
    // Each second of play, the clock moves with the frames.
    void Tick(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            // The clock moves before the frames run, so they see the new time. Tick(5) makes five
            // steps of one second, not one jump of five, which lets checks due in between take
            // place.
            now = now.AddTicks(10'000'000);
            engine::Clock::SetNowForTests(now);
            harness->Seconds(1.0f);
        }
    }
    std::vector<std::string> Reports(const std::string& table) const {
        std::vector<std::string> found;
        for (const auto& event : engine::AnalyticsSink::Events()) {
            // Events with any other number of parameters are skipped. The first value is matched
            // with the table and the second is returned, in the order of the events.
            if (event.params.size() == 2 && event.params[0].second == table) {
                found.push_back(event.params[1].second);
            }
        }
        return found;
    }

    // Tab-separated columns, closed by a line break so that rows can be appended directly; each
    // row must follow this order.
    static constexpr const char* kUnlockHeader =
        "id:int\tname:text\tstateKey:text\tstate:int\tkeyPrice:int\tvideos:int\ttokenProduct:int\tpercent:"
        "int\tprerequisite:int\tpropId:int\n";

    std::map<std::string, std::string> sheets;
    std::map<std::string, std::vector<uint8_t>> words;
    std::unique_ptr<game::ConfigTables> tables;
    std::shared_ptr<engine::MemoryStore> store;
    std::shared_ptr<game::UnlockDataModule> unlockData;
    std::shared_ptr<game::BuyDiamondDataModule> buyData;
    std::map<std::string, std::shared_ptr<game::StandInPage>> standIns;
    engine::DateTime now{2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};
    EventLog started;
    engine::LogCapture log;
};

}  // namespace uitest
