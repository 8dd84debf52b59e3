// What the native side reaches in the started game: a jump to a level, the shop or the lottery
// page, the lottery's props, and the enciphered texts the start-up reads.
#include "HeadlessRunFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/AdMediation.h"
#include "engine/device/NativeSdk.h"
#include "engine/scene/Debug.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/ViewModuleManager.h"
#include "pages/home/LoginViewModule.h"
#include "platform/Advertisements.h"
#include "platform/NativeUtils.h"
#include "run/MenuViewOptions.h"
#include "tables/ConfigTables.h"

namespace startup_tests {
namespace {

using game::LocalMessageType;
using game::LoginViewModule;
using game::NativeUtils;
using game::ViewModuleManager;

ViewModuleManager& Views() {
    return game::Singleton<ViewModuleManager>::GetInstance();
}

// The home page's moves as its handlers hear them: "38:1", "39:0", "1:<page>".
class HomeMoves final : public game::IEventHandler {
public:
    HomeMoves() {
        for (const auto id : kIds) {
            Events().AddListener(id, this);
        }
    }
    ~HomeMoves() override {
        for (const auto id : kIds) {
            Events().RemoveListener(id, this);
        }
    }
    void HandleEvent(const game::EventMessage& message) override {
        std::string payload;
        if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LOGINKEY)) {
            payload = std::to_string(message.PayloadAs<game::ViewOpenOptions>().key);
        } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE)) {
            payload = std::to_string(static_cast<int32_t>(message.PayloadAs<game::SelectType>()));
        } else {
            payload = std::to_string(message.PayloadAs<int32_t>());
        }
        heard.push_back(std::to_string(message.id) + ":" + payload);
    }
    std::vector<std::string> heard;

private:
    static game::EventDispatcher& Events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    static constexpr LocalMessageType kIds[] = {LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                                LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY,
                                                LocalMessageType::CC_REFRESH_LOGINKEY};
};

std::vector<std::string> MovedTo(int32_t page) {
    return {"38:1", "39:0", "1:" + std::to_string(page)};
}

// Levels on home pages other than the one shown, one per page.
std::vector<std::pair<int32_t, int32_t>> OtherPages(const LoginViewModule& home, size_t count) {
    std::vector<std::pair<int32_t, int32_t>> found;
    for (const auto& [page, level] : home.PageLevels()) {
        if (page != home.CurrentPage() && home.GetNodeIndexOfLevel(level) == page && found.size() < count) {
            found.emplace_back(page, level);
        }
    }
    return found;
}

TEST_F(HeadlessRunTest, ANativeJumpOpensTheShopTheLotteryOrTheLevelsHomePage) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    LoginViewModule* home = LoginViewModule::Find();
    ASSERT_NE(home, nullptr);
    const auto pages = OtherPages(*home, 3);
    ASSERT_EQ(pages.size(), 3u);
    NativeUtils& bridge = NativeUtils::Instance();
    const size_t nativeJumps = engine::NativeSdk::CallsOf("jumpToLevel").size();

    // The shop is a page of ours; the lottery page is the native side's.
    {
        HomeMoves moves;
        bridge.jumpToLevel("999");
        run->StepFrame();
        EXPECT_TRUE(Views().IsViewOpen("ShoppingViewModule"));
        Views().CloseView("ShoppingViewModule");
        bridge.jumpToLevel("998");
        const auto jumps = engine::NativeSdk::CallsOf("jumpToLevel");
        ASSERT_EQ(jumps.size(), nativeJumps + 1);
        EXPECT_EQ(jumps.back().args, std::vector<std::string>{"998"});
        EXPECT_TRUE(moves.heard.empty());
    }

    // A level moves the home page to the page that holds it.
    {
        HomeMoves moves;
        bridge.jumpToLevel(std::to_string(pages[0].second));
        run->StepFrame();
        EXPECT_EQ(moves.heard, MovedTo(pages[0].first));
        EXPECT_EQ(home->CurrentPage(), pages[0].first);
    }

    // A code that is no number, or a level no page holds: one line, nothing moves.
    for (const char* code : {"level7", "", "54", "0"}) {
        HomeMoves moves;
        engine::LogCapture log;
        bridge.jumpToLevel(code);
        run->StepFrame();
        EXPECT_TRUE(moves.heard.empty()) << code;
        EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 1) << code;
        EXPECT_EQ(home->CurrentPage(), pages[0].first) << code;
    }
    EXPECT_EQ(engine::NativeSdk::CallsOf("jumpToLevel").size(), nativeJumps + 1);

    // A notification's level outside the level set takes the same way.
    {
        HomeMoves moves;
        MenuController::services.OpenLevelFromNotification(pages[1].second);
        run->StepFrame();
        EXPECT_EQ(moves.heard, MovedTo(pages[1].first));
        EXPECT_EQ(home->CurrentPage(), pages[1].first);
    }

    // The home page hands a pending level of list kind 2 to the jump when it opens.
    {
        const auto listKind = LoginViewModule::services.LevelTableCol4;
        const int32_t level = pages[2].second;
        LoginViewModule::services.LevelTableCol4 = [level, listKind](int32_t asked) {
            return asked == level ? 2 : listKind(asked);
        };
        Views().CloseView("LoginViewModule");
        home->m_levelToShow = level;
        HomeMoves moves;
        Views().OpenView("LoginViewModule");
        run->StepFrame();
        LoginViewModule::services.LevelTableCol4 = listKind;
        EXPECT_EQ(moves.heard, MovedTo(pages[2].first));
        EXPECT_EQ(home->CurrentPage(), pages[2].first);
        EXPECT_EQ(home->m_levelToShow, -1);
        EXPECT_EQ(engine::NativeSdk::CallsOf("jumpToLevel").size(), nativeJumps + 1) << "nothing went native";
    }
    run->StepFrame();
    EXPECT_TRUE(InMenu());
}

// The native lottery page asks for the player's props and gets them as the lottery's record.
TEST_F(HeadlessRunTest, TheNativeSideAsksForThePropsAndGetsTheirJson) {
    ASSERT_TRUE(booted);
    const auto answer = engine::NativeSdk::Ask("getProps");
    ASSERT_TRUE(answer);
    const auto record = nlohmann::json::parse(*answer);
    EXPECT_EQ(record["scene"], 0);
    const auto& rows = game::Singleton<game::ConfigTables>::GetInstance().GetPropConfig().GetAll();
    ASSERT_EQ(record["propDatas"].size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(record["propDatas"][i]["id"], rows[i]->GetId());
        EXPECT_EQ(record["propDatas"][i]["count"], game::PropUtil::getPropCount(rows[i]->GetId()));
    }
}

// The application identifier and the ad settings ship enciphered; the start-up reads both.
TEST_F(HeadlessRunTest, TheStartUpReadsTheEncipheredIdentifierAndAdSettings) {
    ASSERT_TRUE(booted);
    EXPECT_EQ(NativeUtils::packageIdentifier, "floatingtrack.sample.app");
    NativeUtils::Instance().GetPathMemory("/tmp");
    const auto asked = engine::NativeSdk::CallsOf("getPathMemory");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().args.at(1), "floatingtrack.sample.app");

    ASSERT_TRUE(engine::AdMediation::initialized());
    const auto shipped = engine::Resources::Load<engine::TextAsset>(game::Advertisements::settingsResource);
    ASSERT_TRUE(shipped);
    const auto expected = game::Advertisements::ReadSettings(shipped->bytes());
    ASSERT_TRUE(expected);
    const engine::AdMediation::Settings& started = engine::AdMediation::settings();
    EXPECT_EQ(started.appKey, expected->appKey);
    EXPECT_FALSE(started.appKey.empty());
    EXPECT_EQ(started.placements, (std::vector<std::string>{"banner", "interstitial", "rewarded"}));
    EXPECT_TRUE(started.testMode);
    EXPECT_EQ(started.region, "global");
}

}  // namespace
}  // namespace startup_tests
