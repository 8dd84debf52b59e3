// The settings page's quality button, tapped in the shipped menu: the choice shows at once on
// the shared materials' shaders and on the midground, without a restart. (The page opens from
// the home page only, where no run's ball is left to rebuild.)
#include "HeadlessRunFixture.h"

#include <string>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/Shader.h"
#include "engine/scene/Transform.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "render/MidgroundManager.h"
#include "run/MenuViewOptions.h"
#include "ui/framework/PageObjects.h"

namespace startup_tests {
namespace {

using game::DeviceQuality;
using game::MaterialManager;
using game::MidgroundManager;
using MN = game::MaterialName;

std::string ShaderOf(MN name) {
    const auto material = MaterialManager::Materials()[name].Value();
    return material != nullptr && material->shader != nullptr ? material->shader->name() : std::string("(none)");
}

void PostTab(game::TabNames tab) {
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_TABNAME, tab));
}

game::ViewModuleManager& Views() {
    return game::Singleton<game::ViewModuleManager>::GetInstance();
}

}  // namespace

TEST_F(HeadlessRunTest, AQualityTapRebuildsTheShadersAndTheMidground) {
    ASSERT_TRUE(InMenu());
    const DeviceQuality before = game::DeviceQualityChecker::GetDeviceQuality();
    game::DeviceQualityUtil::SetDefaultQuality(DeviceQuality::High);
    MaterialManager::ResetByQuality();
    PostTab(game::TabNames::Setting);
    run->StepUntil([] { return Views().IsViewOpen("SettingsViewModule"); }, 120);
    run->StepUntil([] { return false; }, run->FramesFor(1.0f));  // its opening motion
    engine::GameObject* page = Views().GetViewObject("SettingsViewModule");
    ASSERT_NE(page, nullptr);
    engine::Transform* button = page->transform()->Find("QualityBgSprite");
    if (button == nullptr) {
        for (engine::Transform* node : page->transform()->Walk(false)) {
            button = node->gameObject()->name == "QualityBgSprite" ? node : button;
        }
    }
    ASSERT_NE(button, nullptr);
    std::string path;
    for (engine::Transform* node = button; node != nullptr && node != page->transform(); node = node->parent()) {
        path = "/" + node->gameObject()->name + path;
    }
    path = std::string(game::PageObjects::TemplateName(page)) + path;

    // From High the button steps down to Pour, then back up.
    struct Case {
        DeviceQuality quality;
        const char* pickupShader;
        bool midgroundKept;  // the midground is made again; on Pour there is none
    };
    const Case cases[] = {
        {DeviceQuality::Low, "Track/LitPickup", true},
        {DeviceQuality::Pour, "Track/Unlit", false},
        {DeviceQuality::Low, "Track/LitPickup", true},
        {DeviceQuality::High, "Track/FullPickup", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.quality));
        ASSERT_TRUE(run->TapObject(path));
        run->StepFrame();
        EXPECT_EQ(game::DeviceQualityChecker::GetDeviceQuality(), c.quality);
        EXPECT_EQ(ShaderOf(MN::Pickup), c.pickupShader);
        EXPECT_EQ(MidgroundManager::isInitialized, c.midgroundKept);
        if (c.midgroundKept) {
            const engine::Camera* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            // made a frame ago over the menu camera then, which moves on
            EXPECT_NEAR(MidgroundManager::globalOffset, camera->transform()->position().y + 1.0f, 0.25f);
        }
        run->StepUntil([] { return false; }, run->FramesFor(1.0f));
    }
    EXPECT_EQ(ShaderOf(MN::BallInner), "Track/FullBallInner");
    PostTab(game::TabNames::Home);
    run->StepUntil([] { return !Views().IsViewOpen("SettingsViewModule"); }, 120);
    game::DeviceQualityUtil::SetDefaultQuality(before);
    MaterialManager::ResetByQuality();
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
