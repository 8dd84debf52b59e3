/*
 * Teaches the template loader about component types: how to create one by name, how to fill its
 * fields from JSON, and how to link it to another object. Types with a RegisterType of their own
 * are simply called; for the others the factory, field and link entries are written out here. A
 * link setter receives the object that holds the component and the target object, and returns
 * false without changing anything if a component it needs is missing. This has to run before
 * templates that use these names are instantiated.
 */
#include "startup/ObjectTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "ball/BallComponents.h"
#include "ball/display/DisplayBallMono.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "foundation/TransformUtils.h"
#include "framework/TemplateLinks.h"
#include "framework/ViewPool.h"
#include "framework/XTSPanel.h"
#include "meta/events/ClimbingTowerMono.h"
#include "meta/events/PresentGiftMono.h"
#include "meta/fragments/FragPopUpViewModule.h"
#include "meta/shop/SpringSaleMono.h"
#include "render/EffectTemplateTypes.h"
#include "render/CollectionTextAnimator.h"
#include "run/GameManager.h"
#include "run/LoadingBar.h"
#include "ui/framework/AlertManager.h"
#include "ui/framework/GDPRController.h"
#include "ui/framework/PipNodeScript.h"
#include "ui/framework/RenderQueueModifier.h"
#include "pages/ingame/ClockUtils.h"
#include "pages/ingame/GameHud.h"

namespace game {

void InstallObjectTemplateTypes() {
    TemplateLinks::RegisterType();
    BallComponents::EnsureRegistered();
    XTSPanel::RegisterType();
    SpringSaleMono::RegisterType();
    PresentGiftMono::RegisterType();
    ClimbingTowerMono::RegisterType();
    RegisterFragmentTemplateTypes();
    PipNodeScript::RegisterType();
    AlertManager::RegisterType();
    GDPRController::RegisterType();
    // The IsRegistered tests in this function keep a type that is already known from being
    // registered again.
    if (!engine::ComponentFactory::IsRegistered("ViewPool")) {
        engine::RegisterComponentType<ViewPool>("ViewPool");
    }
    if (!engine::ComponentFactory::IsRegistered("RenderQueueModifier")) {
        engine::RegisterComponentType<RenderQueueModifier>("RenderQueueModifier");
        engine::TemplateFields::Register<RenderQueueModifier>(
            "RenderQueueModifier", {{"type", [](RenderQueueModifier& m, const nlohmann::json& v) {
                                         // Exactly "Back" selects Back; any other string, "back"
                                         // included, gives Front. A JSON value that is not a
                                         // string makes get throw.
                                         m.type = v.get<std::string>() == "Back" ? RenderQueueModifier::RenderType::Back
                                                                                 : RenderQueueModifier::RenderType::Front;
                                     }}});
        TemplateLinks::RegisterSetter("RenderQueueModifier", "target",
                                      [](engine::GameObject& holder, engine::GameObject& target) {
                                          // The link needs a component on both sides: the modifier
                                          // on the holder and a widget on the target, since the
                                          // field stores the widget and not its object.
                                          auto* modifier = TransformUtils::Component<RenderQueueModifier>(&holder);
                                          auto* widget = TransformUtils::Component<engine::UIWidget>(&target);
                                          if (modifier == nullptr || widget == nullptr) {
                                              return false;
                                          }
                                          modifier->target = widget;
                                          return true;
                                      });
    }
    if (!engine::ComponentFactory::IsRegistered("GameManager")) {
        engine::RegisterComponentType<GameManager>("GameManager");
        // The run's two dictionary sounds, named by their clip paths.
        const auto clip = [](std::shared_ptr<engine::AudioClip> GameManager::*member) {
            // The member pointer is captured by value because the returned reader is kept in the
            // field table after this call has ended. One helper thus serves both sounds.
            return [member](GameManager& manager, const nlohmann::json& value) {
                manager.*member = engine::Resources::Load<engine::AudioClip>(value.get<std::string>());
            };
        };
        engine::TemplateFields::Register<GameManager>(
            "GameManager", {{"jumpSound", clip(&GameManager::jumpSound)}, {"fragileSound", clip(&GameManager::fragileSound)}});
    }
    EffectTemplateTypes::Register();  // the cameras' full-screen effects and the effects' fireworks
    if (!engine::ComponentFactory::IsRegistered("IconMover")) {
        engine::RegisterComponentType<IconMover>("IconMover");
        engine::TemplateFields::Register<IconMover>("IconMover", {engine::TemplateFields::Field("type", &IconMover::type)});
    }
    if (!engine::ComponentFactory::IsRegistered("InGameAchieve")) {
        engine::RegisterComponentType<InGameAchieve>("InGameAchieve");
    }
    ClockUtils::RegisterType();
    LoadingBar::RegisterType();
    // Stores the target's Camera component, so a target without one is refused, unlike the scene
    // parts below, which need just a transform.
    TemplateLinks::RegisterSetter("GameManager", "m_mainCamera", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* manager = TransformUtils::Component<GameManager>(&holder);
        auto* camera = TransformUtils::Component<engine::Camera>(&target);
        if (manager == nullptr || camera == nullptr) {
            return false;
        }
        manager->m_mainCamera = camera;
        return true;
    });
    // The scene objects the run moves: the backdrop the camera scales, the full-screen quad of
    // the ball flight, the light that follows the track; and the HUD's three parts.
    const std::pair<const char*, engine::Ref<engine::Transform> GameManager::*> sceneParts[] = {
        {"background", &GameManager::background},   {"mBallFlyTx", &GameManager::mBallFlyTx},
        {"trackinglight", &GameManager::trackinglight}, {"scoreText", &GameManager::scoreText},
        {"pauseButton", &GameManager::pauseButton}, {"inGameAchieve", &GameManager::inGameAchieve}};
    // Makes one setter per table row. For the "pauseButton" row, the setter finds the GameManager
    // on the holder and writes the target's transform to its pauseButton field.
    for (const auto& part : sceneParts) {
        // Copied out of the row so that the setter holds the member pointer itself; the table is a
        // local that is gone when this function returns.
        const auto field = part.second;
        TemplateLinks::RegisterSetter("GameManager", part.first, [field](engine::GameObject& holder, engine::GameObject& target) {
            auto* manager = TransformUtils::Component<GameManager>(&holder);
            if (manager == nullptr) {
                return false;
            }
            (manager->*field) = target.transform();
            return true;
        });
    }
    // The same pattern for the display ball: its mGroup receives the target's transform, and a
    // holder without a DisplayBallMono is refused.
    TemplateLinks::RegisterSetter("DisplayBallMono", "mGroup", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* host = TransformUtils::Component<DisplayBallMono>(&holder);
        if (host == nullptr) {
            return false;
        }
        host->mGroup = target.transform();
        return true;
    });
}

}  // namespace game
