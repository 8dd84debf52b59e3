#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "level/WorldProgressStore.h"
#include "sheetc/SheetCompiler.h"
#include "tables/ConfigTables.h"
#include "tables/SheetSource.h"

namespace game {

// A fresh store, handmade sheets compiled from their text form, no neighbouring modules, and
// world 1 as the level being played. Sheets not given are empty.
class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        GameLog::m_enabled = true;
        GameManagerState::WorldNum = 1;
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
        WorldProgressStore::ResetSessionForTests();
        LevelExternals::ResetForTests();
        SheetSource::SetLoader([this](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            const auto found = sheets.find(std::string(name));
            if (found == sheets.end()) {
                return std::nullopt;
            }
            return SheetCompiler::Compile(found->second, std::string(name) + ".txt");
        });
        // The game's own tables are never loaded from this test's sheets: they would keep them
        // for the tests after it.
        Tables();
    }
    void TearDown() override {
        LevelExternals::ResetForTests();
        SheetSource::SetLoader({});
        engine::PlayerPrefs::SetBackend(nullptr);
        GameLog::m_enabled = false;
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
        GameManagerState::WorldNum = 1;
    }

    // Makes the tables from the sheets given so far; call after filling `sheets`.
    ConfigTables& Tables() {
        tables = std::make_unique<ConfigTables>();
        LevelExternals::SetTablesForTests(tables.get());
        return *tables;
    }

    static constexpr const char* kLevelHeader =
        "id:int\tlevel:int\tmusic:int\tlistKind:int\tgems:int\tcrowns:int\tkind:int\tboard:int\n";
    static constexpr const char* kUnlockHeader =
        "id:int\tname:text\tstateKey:text\tstate:int\tkeyPrice:int\tvideos:int\ttokenProduct:int\tpercent:"
        "int\t"
        "prerequisite:int\tpropId:int\n";

    std::map<std::string, std::string> sheets;
    std::unique_ptr<ConfigTables> tables;
    std::shared_ptr<engine::MemoryStore> store;
    engine::LogCapture log;
};

}  // namespace game
