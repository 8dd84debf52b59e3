/*
 * Runs the lottery's JSON records both ways between the game and the native page. Going out,
 * BuildUploadData gathers the props and the world nodes' lock states, and the text travels as an
 * argument of jumpToLottery. Coming in, Deliver passes text to an entry, which parses it and then
 * lets the module apply it: props go to AddProp, lock states to the unlock store. The parsers
 * throw a FormatException on text they can't read, while a caller of the bridge just gets false.
 */
#include "meta/events/LotteryDataModule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/device/NativeSdk.h"
#include "engine/runtime/Exceptions.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelExternals.h"
#include "level/UnlockDataModule.h"
#include "platform/HalvexSDKScript.h"
#include "platform/NativeUtils.h"
#include "platform/PlatformFixture.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// The module behind the native bridge's lottery entries, wired as start-up wires it.
class LotteryDataModuleTest : public testing::PlatformFixture {
protected:
    // The hooks below capture this, so they may be called only while the fixture is alive.
    void SetUp() override {
        PlatformFixture::SetUp();
        const auto& props = Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll();
        // Ids come from the real prop table, so the tests keep working when its ids change; the
        // table needs at least two rows, or at() throws.
        propA = props.at(0)->GetId();
        propB = props.at(1)->GetId();
        // Grants are recorded and not carried out, which lets a test check their order and any
        // repeats.
        NativeUtils::AddProp = [this](int32_t id, int32_t count) { granted.emplace_back(id, count); };
        NativeUtils::LotteryPropsJson = [this] {
            return LotteryDataModule::PropNumberDataToJson(module.BuildPropNumberData());
        };
        NativeUtils::LotteryApplyProps = [this](std::string_view json) {
            // Parsing finishes before anything is applied, so text that can't be read throws
            // before the first grant.
            module.ApplyPropNumberData(LotteryDataModule::ParsePropNumberData(json));
        };
        NativeUtils::LotteryApplyLevels = [this](std::string_view json) {
            module.ApplyLevelData(LotteryDataModule::ParseLevelData(json));
        };
        HalvexSDKScript::LotteryUploadJson = [this](int32_t showType) {
            return LotteryDataModule::LotteryUploadToJson(module.BuildUploadData(showType));
        };
        NativeUtils::Instance().InstallInbound();
        holder = engine::GameObject::Create("ViewPool");
        pool = holder->AddComponent<ViewPool>();
        Singleton<ViewModuleManager>::GetInstance().SetViewPool(pool);
    }
    void TearDown() override {
        // The manager is a singleton, so the pool is taken back here or a later test could reach
        // one that belongs to this test.
        Singleton<ViewModuleManager>::GetInstance().SetViewPool(nullptr);
        PlatformFixture::TearDown();
    }
    // A locked level with an unlock row: storing UNLOCK opens it.
    static int32_t LevelWithUnlockRow() {
        // Gives the first match from 1 to 53, or 0 when there is none; 0 can't be mistaken for a
        // level because the search starts at 1.
        for (int32_t level = 1; level <= 53; ++level) {
            if (UnlockDataModule::GetUnlockRow(level) != nullptr &&
                UnlockDataModule::GetLockState(level) != UnlockDataModule::eLockState::UNLOCK) {
                return level;
            }
        }
        return 0;
    }

    LotteryDataModule module;
    engine::GameObject* holder = nullptr;
    ViewPool* pool = nullptr;
    int32_t propA = 0;
    int32_t propB = 0;
    // Pairs of prop id and count, in the order AddProp was called.
    std::vector<std::pair<int32_t, int32_t>> granted;
};

TEST_F(LotteryDataModuleTest, AFreshUploadRecordIsWrittenWithEmptyListsAndZeroes) {
    // Comparing the whole text pins the order of the keys and shows that empty lists are written
    // as [] and not left out.
    EXPECT_EQ(LotteryDataModule::LotteryUploadToJson(LotteryUploadData{}),
              R"({"propNumberData":{"propDatas":[],"scene":0},"levelData":{"levelDatas":[],"scene":0},"showType":0})");
    EXPECT_TRUE(module.BuildLevelData().levelDatas.empty());  // no world nodes yet
}

TEST_F(LotteryDataModuleTest, OpeningTheLotteryHandsOverEveryPropAndEveryWorldNodesLockState) {
    const int32_t level = LevelWithUnlockRow();
    ASSERT_NE(level, 0);
    // Read from the store and not assumed, since a level that isn't unlocked may be in more than
    // one state.
    const auto state = static_cast<int32_t>(UnlockDataModule::GetLockState(level));
    WorldNode first;
    first.m_levelNumber = level;
    WorldNode second;
    second.m_levelNumber = 1;
    // The upload keeps this order, which is why the checks below can use indexes 0 and 1.
    pool->m_worlds = {first, second};

    // The last argument, 4, has to come out as the record's showType.
    HalvexSDKScript::m_builder().JumpToGp("lottery://page", HalvexSDKScript::kJumpLottery, 0, 4);

    const auto calls = engine::NativeSdk::CallsOf("jumpToLottery");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 2u);
    EXPECT_EQ(calls[0].args[0], "lottery://page");
    // The page address is the first argument; the record follows as JSON text and must be parsed
    // before its fields can be checked.
    const auto record = nlohmann::json::parse(calls[0].args[1]);
    EXPECT_EQ(record["showType"], 4);
    EXPECT_EQ(record["propNumberData"]["scene"], 0);
    EXPECT_EQ(record["propNumberData"]["propDatas"].size(),
              Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll().size());
    EXPECT_EQ(record["levelData"]["levelDatas"][0]["levelNumber"], level);
    EXPECT_EQ(record["levelData"]["levelDatas"][0]["lockedState"], state);
    EXPECT_EQ(record["levelData"]["levelDatas"][1]["levelNumber"], 1);
    // The native page asks for the props alone too.
    const auto props = engine::NativeSdk::Ask("getProps");
    ASSERT_TRUE(props);
    // Both sides are compared as parsed values, so the order of keys in the text doesn't matter
    // here.
    EXPECT_EQ(nlohmann::json::parse(*props), record["propNumberData"]);
}

TEST_F(LotteryDataModuleTest, PrizesFromTheNativePageAreGrantedInOrderWithTheirSceneLogged) {
    // The first prop appears twice on purpose: 5 and 2 must arrive as two grants, not as one of 7.
    const std::string json = R"({"propDatas":[{"id":)" + std::to_string(propA) + R"(,"count":5},{"id":)" +
                             std::to_string(propA) + R"(,"count":2},{"id":)" + std::to_string(propB) +
                             R"(,"count":1}],"scene":7})";
    ASSERT_TRUE(engine::NativeSdk::Deliver("setAddPropNumberData", json));
    EXPECT_EQ(granted, (std::vector<std::pair<int32_t, int32_t>>{{propA, 5}, {propA, 2}, {propB, 1}}));
    EXPECT_TRUE(log.Contains("SetAddPropNumberData--0--> scene=7,id=" + std::to_string(propA) + ",count=5"));
    EXPECT_TRUE(log.Contains("SetAddPropNumberData--1--> scene=7,id=" + std::to_string(propA) + ",count=2"));

    granted.clear();
    // An empty list is a valid record: it is answered true and grants nothing.
    ASSERT_TRUE(engine::NativeSdk::Deliver("setAddPropNumberData", R"({"propDatas":[],"scene":3})"));
    EXPECT_TRUE(granted.empty());
}

TEST_F(LotteryDataModuleTest, LockStatesFromTheNativePageReachTheUnlockStore) {
    const int32_t level = LevelWithUnlockRow();
    ASSERT_NE(level, 0);
    // Without this check the test could pass on a level that was open before the delivery.
    ASSERT_NE(UnlockDataModule::GetLockState(level), UnlockDataModule::eLockState::UNLOCK);
    const std::string json = R"({"levelDatas":[{"levelNumber":)" + std::to_string(level) +
                             R"(,"lockedState":2}],"scene":0})";
    // The 2 in lockedState is the number that reads back as UNLOCK.
    ASSERT_TRUE(engine::NativeSdk::Deliver("setLevelData", json));
    EXPECT_EQ(UnlockDataModule::GetLockState(level), UnlockDataModule::eLockState::UNLOCK);
    EXPECT_TRUE(log.Contains("SetLevelData--0--> levelNumber=" + std::to_string(level) + ",lockedState=2"));
}

// Every refused record is answered false and applies nothing, not even its good entries.
TEST_F(LotteryDataModuleTest, MalformedRecordsFromTheNativeSideApplyNothing) {
    const std::string a = std::to_string(propA);
    const int32_t level = LevelWithUnlockRow();
    // Kept from before the deliveries, so that the check at the end compares with the real earlier
    // state.
    const auto locked = UnlockDataModule::GetLockState(level);
    const std::string l = std::to_string(level);
    struct Case {
        const char* entry;
        std::string json;
    };
    // Several records open with a good entry and fail later, on a text id, an unknown id, level 54
    // or a scene of the wrong type, so applying entry by entry would leave a trace. The count
    // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    const std::vector<Case> cases = {
        {"setAddPropNumberData", "not json"},
        {"setAddPropNumberData", "[1,2]"},
        {"setAddPropNumberData", R"({"propDatas":{"id":1}})"},
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + a + R"(,"count":1},{"id":"x","count":1}]})"},
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + a + R"(,"count":1},{"id":987654,"count":1}]})"},
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + a + R"(,"count":0}]})"},
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + a + R"(,"count":4294967297}]})"},
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + a + R"(,"count":1}],"scene":"seven"})"},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":)" + l + R"(,"lockedState":2},{"levelNumber":54,"lockedState":2}]})"},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":)" + l + R"(,"lockedState":11}]})"},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":)" + l + R"(,"lockedState":2}],"scene":[]})"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(engine::NativeSdk::Deliver(c.entry, c.json)) << c.json;
    }
    // One check after the loop is enough, because a grant from any case would still be in the
    // list.
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(UnlockDataModule::GetLockState(level), locked);
}

TEST_F(LotteryDataModuleTest, TheReadersNameTheRecordTheyCouldNotRead) {
    try {
        LotteryDataModule::ParsePropNumberData("{oops");
        // Reached only when nothing was thrown; FAIL also returns from the test.
        FAIL();
    } catch (const engine::FormatException& error) {
        // The message is a fixed prefix followed by the refused text, unchanged.
        EXPECT_EQ(std::string(error.what()), "JsonToPropNumberData--->{oops");
    }
    try {
        // This is valid JSON, but a record must be an object, so an array at the top is refused as
        // well.
        LotteryDataModule::ParseLevelData("[]");
        FAIL();
    } catch (const engine::FormatException& error) {
        EXPECT_EQ(std::string(error.what()), "LevelData--->[]");
    }
    // Missing keys keep the defaults.
    const LevelData empty = LotteryDataModule::ParseLevelData("{}");
    EXPECT_TRUE(empty.levelDatas.empty());
    EXPECT_EQ(empty.scene, 0);
}

TEST_F(LotteryDataModuleTest, RecordsRoundTripThroughTheirText) {
    PropNumberData props;
    // A count of 0 survives the parser, although delivering one is refused, so that refusal comes
    // after parsing.
    props.propDatas = {{propA, 3}, {propB, 0}};
    props.scene = 2;
    const std::string text = LotteryDataModule::PropNumberDataToJson(props);
    EXPECT_EQ(text, R"({"propDatas":[{"id":)" + std::to_string(propA) + R"(,"count":3},{"id":)" +
                        std::to_string(propB) + R"(,"count":0}],"scene":2})");
    const PropNumberData back = LotteryDataModule::ParsePropNumberData(text);
    ASSERT_EQ(back.propDatas.size(), 2u);
    EXPECT_EQ(back.propDatas[1].id, propB);
    EXPECT_EQ(back.scene, 2);
}

}  // namespace
}  // namespace game
