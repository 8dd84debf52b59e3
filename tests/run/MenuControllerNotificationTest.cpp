#include "run/MenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "level/track/LevelDesigner.h"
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
        game::RunExternals::OpenViewHook = [](std::string_view) {};
        game::RunExternals::CloseViewHook = [](std::string_view) {};
        MenuController::services.LaunchLevelFromNotification = [this] { return launchLevel; };
        MenuController::services.OpenLevelFromNotification = [this](int32_t level) { jumped.push_back(level); };
        game::LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
    }
    void TearDown() override {
        events().RemoveListener(game::LocalMessageType::CC_REFRESH_TABNAME, this);
        events().RemoveListener(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, sets.get());
        events().RemoveListener(game::LocalMessageType::CC_REFRESH_COMEONWORLD, sets.get());
        modules().Remove("LevelSetDataModule");
        MenuController::services = {};
        game::RunExternals::OpenViewHook = nullptr;
        game::RunExternals::CloseViewHook = nullptr;
        game::LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
        game::GameMusicPlayer::ResetForTests();
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }
    void HandleEvent(const game::EventMessage& message) override {
        tabs.push_back(message.PayloadAs<game::TabNames>());
    }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    static game::DataModuleManager& modules() { return game::Singleton<game::DataModuleManager>::GetInstance(); }

    std::shared_ptr<game::LevelSetDataModule> sets;
    int32_t launchLevel = -1;
    std::vector<game::TabNames> tabs;
    std::vector<int32_t> jumped;
};

TEST_F(MenuControllerNotificationTest, ALevelOfTheLevelSetOpensItsTabAtTheLevelsEntryOnce) {
    launchLevel = 12;  // the fourth entry of the set
    MenuController* menu = MenuController::Builder();
    menu->SwitchGameType(MenuController::GameType::Ready);
    EXPECT_EQ(tabs, std::vector<game::TabNames>{game::TabNames::LevelSet});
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
    const Case cases[] = {{7, {7}}, {999, {999}}, {-1, {}}};
    for (const Case& c : cases) {
        launchLevel = c.level;
        jumped.clear();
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
    engine::Engine::Step(0.1f);
    const float dt = engine::Time::smoothDeltaTime();
    const float speed = game::LevelDesigner::GlobalVelocityRange.Min;
    for (const float blend : {0.0f, 0.5f, 1.0f}) {
        menu->m_lerpProgress = blend;
        const float before = cameraObject->transform()->position().y;
        menu->ReadyFrame();
        EXPECT_FLOAT_EQ(cameraObject->transform()->position().y - before, speed * blend * dt) << blend;
    }
    menu->DestroyLocal();
    engine::DestroyImmediate(cameraObject);
}

}  // namespace

