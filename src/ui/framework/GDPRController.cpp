/*
 * Binds the two consent buttons to one handler, which hands the choice to ADUtils and then plays
 * the popup's hide motion. Start and Answer look the buttons up by the same two paths, once to
 * bind them and once to unbind them. RegisterType makes this component and its motion known by
 * name, with the links and fields that templates fill in.
 */
#include "ui/framework/GDPRController.h"

#include "engine/assets/TemplateFields.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "foundation/TransformUtils.h"
#include "framework/RoutineSlots.h"
#include "framework/TemplateLinks.h"
#include "platform/ADUtils.h"
#include "ui/framework/PopupMotion.h"

namespace game {

void GDPRController::Start() {
    for (const bool agreed : {true, false}) {
        // A button that is not found is skipped, so the other one still works.
        if (engine::Transform* button = TransformUtils::FindPath(transform(), agreed ? kAgree : kRefuse)) {
            engine::UIEventListener::Get(button->gameObject())->onClick =
                [this, agreed](engine::GameObject*) { Answer(agreed); };
        }
    }
}

void GDPRController::OnDestroy() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_SHOW_GDPR);
}

// A second tap while the hide clip plays answers nothing more.
void GDPRController::Answer(bool agreed) {
    for (const char* name : {kAgree, kRefuse}) {
        if (engine::Transform* button = TransformUtils::FindPath(transform(), name)) {
            engine::UIEventListener::Get(button->gameObject())->onClick = nullptr;
        }
    }
    // By now both handlers are gone, so one popup passes on one answer at most. The choice is
    // handed over before the motion is looked up, and so goes through even on an object without a
    // PopupMotion.
    ADUtils::OnConsentAnswered(agreed);
    if (auto* motion = TransformUtils::Component<PopupMotion>(gameObject())) {
        motion->PlayHide();
    }
}

void GDPRController::RegisterType() {
    // This one check guards the whole set: the motion's type, its fields and its link setter are
    // registered only along with the controller.
    if (engine::ComponentFactory::IsRegistered("GDPRController")) {
        return;
    }
    engine::RegisterComponentType<GDPRController>("GDPRController");
    engine::RegisterComponentType<PopupMotion>("PopupMotion");
    engine::TemplateFields::Register<PopupMotion>(
        "PopupMotion", {engine::TemplateFields::Field("animationShow", &PopupMotion::animationShow),
                        engine::TemplateFields::Field("animationHide", &PopupMotion::animationHide)});
    TemplateLinks::RegisterSetter("PopupMotion", "animationController",
                                  [](engine::GameObject& holder, engine::GameObject& target) {
                                      auto* motion = TransformUtils::Component<PopupMotion>(&holder);
                                      auto* player = TransformUtils::Component<engine::Animation>(&target);
                                      // Both ends must carry their component. Otherwise the link
                                      // reports false and the motion keeps the player it had.
                                      if (motion == nullptr || player == nullptr) {
                                          return false;
                                      }
                                      motion->animationController = player;
                                      // The popup was shown before its player was linked.
                                      motion->PlayShow();
                                      return true;
                                  });
}

}  // namespace game
