// The menu's world pages, swiped by the selector's arrows in the shipped start-up: the two
// worlds' backdrops blend on the shared backdrop materials.
#include "HeadlessRunFixture.h"

#include <memory>
#include <string>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Shader.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutinePurpose.h"
#include "pages/home/LoginViewModule.h"
#include "render/materials/MaterialManager.h"
#include "run/MenuViewOptions.h"

namespace startup_tests {
namespace {

using game::MaterialManager;
using MN = game::MaterialName;

std::string ShaderOf(MN name) {
    const auto material = MaterialManager::Materials()[name].Value();
    return material != nullptr && material->shader != nullptr ? material->shader->name() : std::string("(none)");
}

std::shared_ptr<engine::Material> Entry(MN name) {
    return MaterialManager::Materials()[name].Value();
}

bool MenuSettled() {
    const MenuController* menu = MenuController::Current();
    return menu != nullptr && menu->m_backKeyEnabled &&
           !game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_ENABLE_LOGINVIEW_COLLIDER);
}

// The start page's way to the world pages, as the home page's level choice takes it.
void OpenWorldPages(HeadlessRun& run, game::LoginViewModule& home) {
    run.SetPilotActive(false);
    run.LiftPilot();  // a finger left on the screen would turn the arrow's tap into a move
    run.StepUntil(MenuSettled, run.FramesFor(2.0f));
    if (home.CurrentPage() == 0) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(
            game::LocalMessageType::CC_REFRESH_LOGINKEY, game::ViewOpenOptions(1, true, 0.3f, false)));
        run.StepUntil([] { return false; }, run.FramesFor(1.0f));
        run.StepUntil(MenuSettled, run.FramesFor(2.0f));
    }
}

}  // namespace

// The world pages' swipe blends the two worlds' backdrops on the shared backdrop materials, which
// the menu camera's backdrop shows.
TEST_F(HeadlessRunTest, TheMenuSwipeBetweenTwoWorldsBlendsTheBackdropMaterials) {
    ASSERT_TRUE(InMenu());
    ASSERT_FALSE(game::DeviceQualityChecker::QualityIsPour());
    game::LoginViewModule* home = game::LoginViewModule::Find();
    ASSERT_NE(home, nullptr);
    OpenWorldPages(*run, *home);
    ASSERT_NE(home->CurrentPage(), 0);
    const auto background = Entry(MN::Background);
    const auto midground = Entry(MN::Midground);
    // The menu's camera is the main one, and its backdrop shows the shared material.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Transform* backdrop = camera->transform()->Find("Background");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->gameObject()->GetComponent<engine::Renderer>(), nullptr);
    EXPECT_EQ(backdrop->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial(), background);
    ASSERT_TRUE(run->TapHomeObject("RightButtonCollider"));
    run->StepUntil([] { return false; }, 3);
    EXPECT_EQ(ShaderOf(MN::Background), "Track/BackgroundLerped");
    EXPECT_EQ(ShaderOf(MN::Midground), "Track/MidgroundLerped");
    const float midway = background->GetFloat(MaterialManager::kAmmount);
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    EXPECT_FLOAT_EQ(midground->GetFloat(MaterialManager::kAmmount), midway);
    const auto from = MaterialManager::WorldTextureSet(MaterialManager::lastColorNum);
    const auto to = MaterialManager::WorldTextureSet(MaterialManager::currentColorNum);
    ASSERT_NE(MaterialManager::lastColorNum, MaterialManager::currentColorNum);
    EXPECT_EQ(background->GetTexture(MaterialManager::kMainTex), from.Get(MN::Background));
    EXPECT_EQ(background->GetTexture(MaterialManager::kAltTex), to.Get(MN::Background));
    EXPECT_EQ(midground->GetTexture(MaterialManager::kAltTex), to.Get(MN::Midground));
    run->StepUntil([] { return false; }, run->FramesFor(2.0f));
    EXPECT_FLOAT_EQ(background->GetFloat(MaterialManager::kAmmount), 1.0f);
    EXPECT_FLOAT_EQ(midground->GetFloat(MaterialManager::kAmmount), 1.0f);
    ASSERT_TRUE(run->TapHomeObject("LeftButtonCollider"));
    run->StepUntil([] { return false; }, run->FramesFor(2.0f));
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
