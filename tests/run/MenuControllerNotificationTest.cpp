/*
 * Checks what the menu does once it is ready: following a launch from a notification, raising the
 * camera, blending between worlds and answering Escape. The menu reaches the rest of the game
 * through static service callbacks, view hooks and dispatcher events, and the tests replace or
 * listen to these to record what it asks for. Those statics and singletons outlive a test, so
 * whatever is installed must be taken out again. Tests that run several cases with a new menu
 * destroy the old one first.
 */
#include "run/MenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Format.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "level/track/LevelDesigner.h"
#include "render/materials/MaterialExternals.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelSetDataModule.h"
#include "run/GameMusicPlayer.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"

namespace {

using game::ELevelSetOpenType;
using game::MenuController;

// The menu reaching its ready state after a launch from a notification for a level.
class MenuControllerNotificationTest : public StoreFixture, public game::IEventHandler {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        sets = std::make_shared<game::LevelSetDataModule>();
        modules().RegisterModule(sets);
        events().AddListener(game::LocalMessageType::CC_REFRESH_TABNAME, this);
        // Empty hooks let the menu open and close views without effect; the Escape test replaces
        // them with recording ones.
        game::RunExternals::OpenViewHook = [](std::string_view) {};
        game::RunExternals::CloseViewHook = [](std::string_view) {};
        MenuController::services.LaunchLevelFromNotification = [this] { return launchLevel; };
        // A level the menu does not find in the level set arrives here, so the vector shows which
        // launches were passed on.
        MenuController::services.OpenLevelFromNotification = [this](int32_t level) { jumped.push_back(level); };
        game::LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
    }
    void TearDown() override {
        // The dispatcher and the module manager are singletons, so the fixture and the level set
        // module must leave them before they are destroyed. A listener left behind would be called
        // through a dead pointer.
        events().RemoveListener(game::LocalMessageType::CC_REFRESH_TABNAME, this);
        events().RemoveListener(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, sets.get());
        events().RemoveListener(game::LocalMessageType::CC_REFRESH_COMEONWORLD, sets.get());
        modules().Remove("LevelSetDataModule");
        // Assigning an empty set of services drops the lambdas that captured this fixture.
        MenuController::services = {};
        game::RunExternals::OpenViewHook = nullptr;
        game::RunExternals::CloseViewHook = nullptr;
        game::LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
        game::GameMusicPlayer::ResetForTests();
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }
    void HandleEvent(const game::EventMessage& message) override {
        // The payload is read without looking at the message id, which holds because the fixture
        // listens to CC_REFRESH_TABNAME alone. Adding a second event here would need a check of
        // the id first.
        tabs.push_back(message.PayloadAs<game::TabNames>());
    }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    static game::DataModuleManager& modules() { return game::Singleton<game::DataModuleManager>::GetInstance(); }

    std::shared_ptr<game::LevelSetDataModule> sets;
    // -1 stands for a launch without a notification level; the case table below expects it to do
    // nothing.
    int32_t launchLevel = -1;
    std::vector<game::TabNames> tabs;
    std::vector<int32_t> jumped;
};

TEST_F(MenuControllerNotificationTest, ALevelOfTheLevelSetOpensItsTabAtTheLevelsEntryOnce) {
    launchLevel = 12;  // the fourth entry of the set
    MenuController* menu = MenuController::Builder();
    menu->SwitchGameType(MenuController::GameType::Ready);
    EXPECT_EQ(tabs, std::vector<game::TabNames>{game::TabNames::LevelSet});
    // The selection is an index from 0, so the fourth entry is 3, not the level number 12.
    EXPECT_EQ(sets->GetSelectedLevel(), 3);
    EXPECT_EQ(game::LevelSetDataModule::GetOpenType(), ELevelSetOpenType::Special);
    EXPECT_TRUE(jumped.empty());
    EXPECT_TRUE(menu->m_notificationLaunchHandled);

    // The menu is ready again after a run: the launch is not handled twice.
    menu->SwitchGameType(MenuController::GameType::Ready);
    EXPECT_EQ(tabs.size(), 1u);
}

TEST_F(MenuControllerNotificationTest, ALevelOutsideTheSetGoesToTheNativeSideAndNoneDoesNothing) {
    struct Case {
        int32_t level;
        std::vector<int32_t> jumped;
    };
    // Levels 7 and 999 are both missing from the set, and each is handed on unchanged with no tab
    // opened. -1 is handed nowhere.
    const Case cases[] = {{7, {7}}, {999, {999}}, {-1, {}}};
    for (const Case& c : cases) {
        launchLevel = c.level;
        jumped.clear();
        // Each case needs its own menu, because one that has handled its launch does not handle
        // another. DestroyLocal at the end of the pass clears the way for the next.
        MenuController* menu = MenuController::Builder();
        menu->SwitchGameType(MenuController::GameType::Ready);
        EXPECT_EQ(jumped, c.jumped) << c.level;
        EXPECT_TRUE(tabs.empty()) << c.level;
        EXPECT_EQ(sets->GetSelectedLevel(), 0) << c.level;
        EXPECT_EQ(game::LevelSetDataModule::GetOpenType(), ELevelSetOpenType::First) << c.level;
        menu->DestroyLocal();
    }
}

// The ready menu keeps the camera rising at the slowest track speed, scaled by the colour blend.
TEST_F(MenuControllerNotificationTest, TheReadyMenuRaisesTheCameraWithTheBlend) {
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>();
    MenuController* menu = MenuController::Builder();
    // One engine step gives the smoothed frame time a value. ReadyFrame is then called by hand
    // with no further step, so the same dt holds for all three blends.
    engine::Engine::Step(0.1f);
    const float dt = engine::Time::smoothDeltaTime();
    const float speed = game::LevelDesigner::GlobalVelocityRange.Min;
    for (const float blend : {0.0f, 0.5f, 1.0f}) {
        menu->m_lerpProgress = blend;
        // The height is read anew in each pass because the camera keeps the rise of the pass
        // before. A blend of 0 must leave it in place, and 0.5 must move it half as far as 1.
        const float before = cameraObject->transform()->position().y;
        menu->ReadyFrame();
        EXPECT_FLOAT_EQ(cameraObject->transform()->position().y - before, speed * blend * dt) << blend;
    }
    menu->DestroyLocal();
    engine::DestroyImmediate(cameraObject);
}

// The blend between two worlds starts from the colours of the first: world 0 is the last world,
// world 1 and anything below it the first.
TEST_F(MenuControllerNotificationTest, TheMenuBlendStartsFromTheFirstWorldsColours) {
    std::vector<int32_t> asked;
    game::MaterialExternals::GetStartingThemeIndexFor = [&asked](int32_t world) {
        asked.push_back(world);
        return 0;
    };
    MenuController* menu = MenuController::Builder();
    // World numbers count from 1 and indices from 0, so world 5 asks for index 4. World 0 wraps to
    // index 52, while -3 is held at index 0.
    for (const auto& [world, index] : {std::pair{0, 52}, std::pair{1, 0}, std::pair{-3, 0}, std::pair{5, 4}}) {
        asked.clear();
        menu->StartLerp(world, 2, 0.0f);
        ASSERT_FALSE(asked.empty());
        // Only the first request is compared, as it is the one for the starting colours; later
        // requests in the same call are left open.
        EXPECT_EQ(asked.front(), index) << world;
    }
    menu->DestroyLocal();
    // The hook holds a reference to the local vector, so it must be gone before the test returns.
    game::MaterialExternals::GetStartingThemeIndexFor = nullptr;
}

// Escape in the ready menu: the first open popup of the fixed order acts (closed, or its own
// way), a loading page swallows the key, and with no popup the home page steps back toward its
// first page, leaves the level pages, or stops the downloads.
TEST_F(MenuControllerNotificationTest, EscapeActsOnTheFirstPopupOfTheOrderElseOnTheHomePage) {
    struct Case {
        const char* what;
        std::set<std::string> open;
        int32_t homeKey = 0;
        bool homeDefault = true;
        bool backKey = true;
        bool towerTop = false;
        bool shopTab = false;
        // A transcript of everything the key press caused, each action ending in a semicolon.
        // Comparing the whole string also catches actions that should not have happened; an empty
        // string means the key did nothing.
        std::string expected;
    };
    // The values after the open views follow the field order: home key, entered by default, back
    // key, tower topped, shop as a tab. In the first row DialogViewModule sorts first in the set,
    // yet the other popup closes, so the order is the menu's own. The two rows with the back key
    // off show that this switch holds back the home page but not the popups.
    const Case cases[] = {
        {"first of two", {"DialogViewModule", "ExperienceRuleViewModule"}, 0, true, true, false, false,
         "close ExperienceRuleViewModule;"},
        {"lumbrel, tower open", {"LocalLumbrelViewModule"}, 0, true, true, false, false,
         "close LocalLumbrelViewModule;open ClimbingTowerViewModule;"},
        {"lumbrel, tower topped", {"LocalLumbrelViewModule"}, 0, true, true, true, false,
         "close LocalLumbrelViewModule;"},
        {"tower", {"ClimbingTowerViewModule", "DialogViewModule"}, 0, true, true, false, false, "tower end;"},
        {"downloading", {"DownLoadViewModule", "DialogViewModule"}, 0, true, true, false, false, ""},
        {"loading bar", {"TopViewModule", "UnlockViewModule"}, 0, true, true, false, false, ""},
        {"shop as a tab", {"ShoppingViewModule"}, 0, true, true, false, true, "tab 1;"},
        {"shop as a popup", {"ShoppingViewModule"}, 0, true, true, false, false, "close ShoppingViewModule;"},
        {"settings", {"SettingsViewModule"}, 0, true, true, false, false, "tab 1;"},
        {"popup, back key off", {"UnlockViewModule"}, 3, true, false, false, false, "close UnlockViewModule;"},
        {"home, back key off", {}, 3, true, false, false, false, ""},
        {"home page 3", {}, 3, true, true, false, false, "page 0 smooth 0.5 esc;"},
        {"home page 3, not entered by default", {}, 3, false, true, false, false, "world back;"},
        {"home page -1", {}, -1, true, true, false, false, "next page 0.5;"},
        {"level list", {"LevelListViewModule"}, 0, true, true, false, false, "tab 1;"},
        {"home page 0", {}, 0, true, true, false, false, "stop downloads;"},
    };
    // Turns the home page request into transcript text. Going back from page 3 asks for key 0,
    // smooth, over 0.5 s and marked as Escape, which gives "page 0 smooth 0.5 esc;".
    struct Pages final : game::IEventHandler {
        std::string* log = nullptr;
        void HandleEvent(const game::EventMessage& message) override {
            const auto& options = message.PayloadAs<game::ViewOpenOptions>();
            *log += "page " + std::to_string(options.key) + (options.isSmooth ? " smooth " : " jump ") +
                    engine::ToString(options.duration) + (options.isEsc ? " esc;" : ";");
        }
    } pages;
    std::string log;
    pages.log = &log;
    events().AddListener(game::LocalMessageType::CC_REFRESH_LOGINKEY, &pages);
    MenuController* menu = MenuController::Builder();
    // The controller's first frame enters the loading, so that frame is spent before the menu is
    // switched to ready.
    engine::Engine::Step(0.1f);
    menu->SwitchGameType(MenuController::GameType::Ready);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One menu serves all the cases, so both records are emptied to keep earlier actions, the
        // switch to ready included, out of this case.
        log.clear();
        tabs.clear();
        // The hooks and services are replaced on every pass because they refer to the current
        // case.
        game::RunExternals::IsViewOpenHook = [&c](std::string_view name) { return c.open.count(std::string(name)) > 0; };
        game::RunExternals::CloseViewHook = [&log](std::string_view name) { log += "close " + std::string(name) + ";"; };
        game::RunExternals::OpenViewHook = [&log](std::string_view name) { log += "open " + std::string(name) + ";"; };
        auto& services = MenuController::services;
        services.TowerTopReached = [&c] { return c.towerTop; };
        services.TowerOnGameEnd = [&log] { log += "tower end;"; };
        services.ShopOpenedAsTab = [&c] { return c.shopTab; };
        services.HomeWorldKey = [&c] { return c.homeKey; };
        services.HomeEnteredDefault = [&c] { return c.homeDefault; };
        services.WorldSelectBack = [&log] { log += "world back;"; };
        services.HomeMoveToNextPage = [&log](float duration) { log += "next page " + engine::ToString(duration) + ";"; };
        services.StopDownloadQueues = [&log] { log += "stop downloads;"; };
        menu->m_backKeyEnabled = c.backKey;
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        engine::Engine::Step(0.1f);
        // The release also arms the next case: without it the key would still be held and would
        // not count as a new press. The transcript is compared after both steps, so a second
        // action would show up in it.
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        engine::Engine::Step(0.1f);  // a held key acts once
        // Tab changes arrive through the fixture's own listener and are added last. A "tab" entry
        // therefore stands at the end of the transcript whenever it was posted and says nothing
        // about its order among the other actions.
        for (const game::TabNames tab : tabs) {
            log += "tab " + std::to_string(static_cast<int>(tab)) + ";";
        }
        EXPECT_EQ(log, c.expected);
    }
    // The handler is a local object, so it has to leave the dispatcher before the test returns.
    events().RemoveListener(game::LocalMessageType::CC_REFRESH_LOGINKEY, &pages);
    menu->DestroyLocal();
}

}  // namespace
