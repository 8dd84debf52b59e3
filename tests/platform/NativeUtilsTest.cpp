#include "platform/NativeUtils.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "platform/HalvexSDKScript.h"
#include "platform/PlatformFixture.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

class NativeUtilsTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The id comes from the loaded prop table rather than a literal, so the cases hold when
        // the table changes. The table must have at least two props, because Other() takes the
        // second.
        propId = Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll().front()->GetId();
        // The hooks capture this fixture object, so they may run only while the test is alive.
        NativeUtils::AddProp = [this](int32_t id, int32_t count) { granted.emplace_back(id, count); };
        // Props and levels go into one list, because a case delivers a single record and checks
        // only whether it got through.
        NativeUtils::LotteryApplyProps = [this](std::string_view json) { applied.emplace_back(json); };
        NativeUtils::LotteryApplyLevels = [this](std::string_view json) { applied.emplace_back(json); };
        NativeUtils::Instance().InstallInbound();
    }
    void TearDown() override {
        // The screen test changes the resolution, and the base fixture does not reset the screen.
        engine::Screen::ResetForTests();
        PlatformFixture::TearDown();
    }
    std::string Id() const { return std::to_string(propId); }
    // A second prop, needed to show that the cap is counted per prop and not over the whole
    // record.
    static std::string Other() {
        return std::to_string(Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll().at(1)->GetId());
    }
    // A lottery record of `count` entries for one prop, each of `amount`.
    static std::string Entries(const std::string& prop, int count, int amount) {
        // For prop 7, Entries("7", 2, 50000) builds a list of {"id":7,"count":50000} twice, with
        // the comma put before the second entry. A count of 0 gives an empty list.
        std::string list;
        for (int i = 0; i < count; ++i) {
            list.append(i == 0 ? "" : ",").append(R"({"id":)").append(prop).append(R"(,"count":)").append(std::to_string(amount)).append("}");
        }
        return R"({"propDatas":[)" + list + R"(],"scene":0})";
    }

    int32_t propId = 0;
    std::vector<std::pair<int32_t, int32_t>> granted;
    std::vector<std::string> applied;
};

TEST_F(NativeUtilsTest, PrizesAreGrantedOnlyWhenEveryPartChecksOut) {
    struct Case {
        std::string text;
        bool applied;
    };
    // A prize is three parts split by '|': a number that may be negative, a prop id that must
    // exist in the table, and an amount. Blanks around the id are accepted. The amount runs from 1
    // to 100000, so 0, -4 and 100001 fail, and 99999999999 does not even fit 32 bits.
    const std::vector<Case> cases = {
        {"3|" + Id() + "|5", true},
        {"-1| " + Id() + " |100000", true},
        {"", false},
        {"3|" + Id(), false},
        {"3|" + Id() + "|5|6", false},
        {"x|" + Id() + "|5", false},
        {"3|" + Id() + "|five", false},
        {"3|987654|5", false},  // no such prop
        {"3|" + Id() + "|0", false},
        {"3|" + Id() + "|-4", false},
        {"3|" + Id() + "|100001", false},
        {"3|" + Id() + "|99999999999", false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the size below is 1 or 0 for this delivery alone.
        granted.clear();
        EXPECT_EQ(c.applied, engine::NativeSdk::Deliver("sendPrize", c.text)) << c.text;
        EXPECT_EQ(c.applied ? 1u : 0u, granted.size()) << c.text;
    }
}

TEST_F(NativeUtilsTest, LotteryRecordsAreCheckedBeforeAnythingIsApplied) {
    const std::string prop = Id();
    struct Case {
        const char* entry;
        std::string json;
        bool applied;
    };
    // One bad entry refuses the whole record, as with the unknown prop 987654 after a good entry.
    // Two entries of 50000 reach the cap of 100000 exactly and pass, while 50000 and 50001 do not.
    // The 21476 entries of 100000 add up to 2147600000, above the 32-bit maximum of 2147483647, so
    // a sum that wrapped round to a negative number would slip under the cap. Levels 1 and 53
    // pass, 0 and 54 fail; lock states 2 and 10 pass, 0 and 11 fail.
    const std::vector<Case> cases = {
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + prop + R"(,"count":2}],"scene":0})", true},
        {"setAddPropNumberData", R"({"propDatas":[],"scene":0})", true},
        {"setAddPropNumberData", "{not json", false},
        {"setAddPropNumberData", "[]", false},
        {"setAddPropNumberData", R"({"scene":0})", false},
        {"setAddPropNumberData", R"({"propDatas":[{"id":")" + prop + R"(","count":2}]})", false},
        {"setAddPropNumberData",
         R"({"propDatas":[{"id":)" + prop + R"(,"count":2},{"id":987654,"count":1}]})", false},
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + prop + R"(,"count":0}]})", false},
        {"setAddPropNumberData", R"({"propDatas":[{"id":)" + prop + R"(,"count":1.5}]})", false},
        // The cap holds for a prop's total, however many entries name it.
        {"setAddPropNumberData", Entries(prop, 2, 50000), true},
        {"setAddPropNumberData",
         R"({"propDatas":[{"id":)" + prop + R"(,"count":50000},{"id":)" + prop + R"(,"count":50001}]})", false},
        {"setAddPropNumberData", Entries(prop, 21476, 100000), false},
        {"setAddPropNumberData",
         R"({"propDatas":[{"id":)" + prop + R"(,"count":100000},{"id":)" + Other() + R"(,"count":100000}]})", true},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":1,"lockedState":2},{"levelNumber":53,"lockedState":10}]})",
         true},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":0,"lockedState":2}]})", false},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":54,"lockedState":2}]})", false},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":5,"lockedState":0}]})", false},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":5,"lockedState":11}]})", false},
        {"setLevelData", R"({"levelDatas":[{"levelNumber":5}]})", false},
        {"setLevelData", R"({"levelDatas":{}})", false},
    };
    for (const Case& c : cases) {
        applied.clear();
        EXPECT_EQ(c.applied, engine::NativeSdk::Deliver(c.entry, c.json)) << c.json;
        // The hook must not have run at all for a refused record, which a false result alone would
        // not prove.
        EXPECT_EQ(c.applied ? 1u : 0u, applied.size()) << c.json;
    }
}

// The native side asks for the props and gets the lottery module's record as its answer.
TEST_F(NativeUtilsTest, TheNativeSideAsksForThePropsAndGetsTheText) {
    NativeUtils::LotteryPropsJson = [] { return std::string(R"({"propDatas":[],"scene":0})"); };
    EXPECT_EQ(engine::NativeSdk::Ask("getProps"), std::optional<std::string>(R"({"propDatas":[],"scene":0})"));
    NativeUtils::LotteryPropsJson = [] () -> std::string { throw std::runtime_error("no table"); };
    // Starts after the successful call, so the one error counted below belongs to the hook that
    // threw. The count is read before the unknown name is asked for.
    engine::LogCapture log;
    EXPECT_EQ(engine::NativeSdk::Ask("getProps"), std::nullopt);  // a failure stays on this side
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(engine::NativeSdk::Ask("noSuchCall"), std::nullopt);
}

// Only the lottery code goes on to the native side; a level goes to the home page's move.
TEST_F(NativeUtilsTest, AJumpCodeOpensTheLotteryNativelyAndMovesTheHomePageToALevel) {
    std::vector<int32_t> moved;
    bool hasPage = true;
    // The hook refers to the two locals, so changing hasPage in the loop changes its next answer.
    NativeUtils::MoveHomeToLevel = [&](int32_t level) {
        moved.push_back(level);
        return hasPage;
    };
    struct Case {
        const char* code;
        bool hasPage;
        std::vector<int32_t> moved;
        size_t nativeCalls;
        int warnings;
    };
    // 998 makes one native call and moves nothing. 12 is passed to the move hook, and a false
    // answer from it costs one warning. Text that is not wholly a 32-bit integer, such as 12a, 1.5
    // or the empty text, warns without reaching the hook.
    const std::vector<Case> cases = {
        {"998", true, {}, 1, 0},
        {"12", true, {12}, 0, 0},
        {"12", false, {12}, 0, 1},  // no page holds it
        {"", true, {}, 0, 1},
        {"12a", true, {}, 0, 1},
        {"1.5", true, {}, 0, 1},
        {"99999999999", true, {}, 0, 1},
    };
    for (const Case& c : cases) {
        moved.clear();
        hasPage = c.hasPage;
        // Empties the call log, so that the native calls counted below are those of this case. The
        // bridge method is called directly here and does not depend on an installed entry.
        engine::NativeSdk::ResetForTests();
        engine::LogCapture log;
        NativeUtils::Instance().jumpToLevel(c.code);
        EXPECT_EQ(moved, c.moved) << c.code;
        EXPECT_EQ(engine::NativeSdk::CallsOf("jumpToLevel").size(), c.nativeCalls) << c.code;
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << c.code;
    }
}

// The shop page as the registry holds it: it notes its opens.
class ShopPage final : public IViewModule {
public:
    // The jump finds the page in the registry by this name, so it has to match the one the bridge
    // opens.
    std::string GetName() const override { return "ShoppingViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create("ShopPage"); }
    void OnOpen() override { ++opens; }
    void OnClose() override {}
    int opens = 0;
};

TEST_F(NativeUtilsTest, TheShopCodeOpensTheShopPage) {
    auto shop = std::make_shared<ShopPage>();
    auto& views = Singleton<ViewModuleManager>::GetInstance();
    // Has to be registered before the jump, since the page is opened through the registry.
    views.RegisterView(shop, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    std::vector<int32_t> moved;
    NativeUtils::MoveHomeToLevel = [&](int32_t level) {
        moved.push_back(level);
        return true;
    };
    // The shop code is a plain number like a level, so the empty move list below proves that it is
    // picked out before the level case.
    NativeUtils::Instance().jumpToLevel(std::to_string(NativeUtils::kShopCode));
    EXPECT_EQ(shop->opens, 1);
    EXPECT_TRUE(views.IsViewOpen("ShoppingViewModule"));
    EXPECT_TRUE(moved.empty());
    EXPECT_TRUE(engine::NativeSdk::CallsOf("jumpToLevel").empty());
    // The registry is a singleton that outlives this test, so the page is not left open in it.
    views.CloseView("ShoppingViewModule");
}

TEST_F(NativeUtilsTest, WithoutTheLotteryModuleNothingIsApplied) {
    // With no hook to take the record the call answers false, so the caller is not told that
    // levels were applied.
    NativeUtils::LotteryApplyLevels = nullptr;
    EXPECT_FALSE(NativeUtils::Instance().setLevelData(R"({"levelDatas":[]})"));
}

TEST_F(NativeUtilsTest, ADisabledBridgeAnswersItsNeutralValuesButTheRealFreeSpace) {
    engine::NativeSdk::SetAnswer("getDevice", std::string("ModelA"));
    engine::NativeSdk::SetAnswer("getBuildConfig", true);
    engine::NativeSdk::SetAnswer("getVersionCode", int64_t{77});
    NativeUtils& bridge = NativeUtils::Instance();
    EXPECT_EQ("ModelA", bridge.Call_string("getDevice"));
    EXPECT_TRUE(bridge.Call_bool("getBuildConfig"));
    EXPECT_EQ(77, bridge.Call_long("getVersionCode"));
    // The stored answer is text, so asking for it as a number gives the neutral 1 instead of a
    // conversion.
    EXPECT_EQ(1, bridge.Call_long("getDevice")) << "an answer of another kind";
    const std::string folder = engine::Application::persistentDataPath();
    // 1 is the neutral number, so only a result above it can be a measured size.
    EXPECT_GT(bridge.GetPathMemory(folder), 1);

    // The answers set above stay in place; the neutral values that follow come from this switch
    // alone.
    bridge.m_enabled = false;
    // Taken after the enabled calls, so that an equal count later means the four disabled calls
    // added nothing to the log.
    const size_t calls = engine::NativeSdk::Calls().size();
    EXPECT_EQ("", bridge.Call_string("getDevice"));
    EXPECT_FALSE(bridge.Call_bool("getBuildConfig"));
    EXPECT_EQ(1, bridge.Call_long("getVersionCode"));
    bridge.Call("openFeedback", {"https://example.invalid/"});
    EXPECT_EQ(calls, engine::NativeSdk::Calls().size()) << "nothing reaches the native side";
    EXPECT_GT(bridge.GetPathMemory(folder), 1) << "not the 1 byte of a disabled bridge";
}

TEST_F(NativeUtilsTest, TallScreensAreAtLeastTwiceAsHighAsWide) {
    // 1440 / 720 is exactly 2 and counts as tall, 1280 / 720 is about 1.78 and does not. Landscape
    // 1280x720 is not tall either. A width of 0 must answer false, although 100 is at least twice
    // 0.
    const std::pair<std::pair<int32_t, int32_t>, bool> cases[] = {
        {{720, 1280}, false}, {{720, 1440}, true}, {{1125, 2436}, true}, {{1280, 720}, false}, {{0, 100}, false}};
    for (const auto& [size, tall] : cases) {
        engine::Screen::SetResolution(size.first, size.second);
        EXPECT_EQ(tall, NativeUtils::IsIphoneX()) << size.first << "x" << size.second;
    }
}

TEST_F(NativeUtilsTest, TheSdkScriptAsksTheNativeSide) {
    engine::NativeSdk::SetMethod("isInstalled", [](const std::vector<std::string>& args) -> engine::NativeSdk::Value {
        return args.at(0) == "b.app";
    });
    HalvexSDKScript& sdk = HalvexSDKScript::m_builder();
    // The list is split at ';' and empty parts are skipped: a.app is asked for first, then b.app,
    // which is installed. That makes the 2 calls checked below, and c.app is not asked for.
    EXPECT_TRUE(sdk.IsInstalled("a.app;;b.app;c.app"));
    EXPECT_EQ(2u, engine::NativeSdk::CallsOf("isInstalled").size()) << "stops at the first installed one";
    EXPECT_FALSE(sdk.IsInstalled(";a.app"));

    HalvexSDKScript::LotteryUploadJson = [](int32_t showType) { return "{\"showType\":" + std::to_string(showType) + "}"; };
    // Only the jump with 10 as its second argument reaches the lottery; the one with 4 leaves no
    // such call. The last argument, 3, is what the hook receives as showType, and its text travels
    // as the second native argument.
    sdk.JumpToGp("https://lottery.invalid/", 10, 0, 3);
    sdk.JumpToGp("https://other.invalid/", 4, 0, 3);
    const auto jumps = engine::NativeSdk::CallsOf("jumpToLottery");
    ASSERT_EQ(1u, jumps.size());
    EXPECT_EQ((std::vector<std::string>{"https://lottery.invalid/", "{\"showType\":3}"}), jumps[0].args);

    std::vector<std::string> music;
    HalvexSDKScript::MusicPause = [&music] { music.push_back("pause"); };
    HalvexSDKScript::MusicUnpause = [&music] { music.push_back("unpause"); };
    sdk.InstallInbound();
    // The text "0" lets the music play on and "1" pauses it, which is why unpause comes first in
    // the expected list.
    engine::NativeSdk::Deliver("ControlMusic", "0");
    engine::NativeSdk::Deliver("ControlMusic", "1");
    EXPECT_EQ((std::vector<std::string>{"unpause", "pause"}), music);
}

TEST_F(NativeUtilsTest, ShakingThePhoneVibratesOnce) {
    NativeUtils::Instance().ShakePhone();
    EXPECT_EQ(1, engine::Vibration::count());
}

}  // namespace
}  // namespace game
