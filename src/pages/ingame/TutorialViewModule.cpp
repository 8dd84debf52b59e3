/*
 * Drives a prompt object borrowed from the view pool instead of instantiating a template of its
 * own. OnCreate finds its labels, binds the yes button and hides it. The CC_TUORIAL_BUTTON_SHOW
 * event later reveals the button, and its click ends the run in one of two ways before the page
 * closes.
 */
#include "pages/ingame/TutorialViewModule.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UITools.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "run/ArchivingController.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/RunExternals.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

void TutorialViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_TUORIAL_BUTTON_SHOW, this);
}

engine::GameObject* TutorialViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    // Without a pool the root is null, and OnCreate then returns null as well.
    m_root = pool == nullptr ? nullptr : pool->m_Turorial.Get();
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_root.Get());
    m_yes = children.Find("btn_yes");
    const auto label = [&children](const char* name) -> engine::UILabel* {
        engine::GameObject* go = children.Find(name);
        return TransformUtils::Component<engine::UILabel>(go);
    };
    m_prompt = label("Label_prompt");
    m_info = label("Label_info");
    m_yesLabel = label("label_yes");
    m_texture = children.Find("TutorTexture");
    if (engine::GameObject* yes = m_yes.Get()) {
        if (auto* button = TransformUtils::Component<engine::UIButton>(yes)) {
            // The pooled object is not created here, so its button may already carry handlers;
            // clearing them leaves one call per click.
            button->onClick.clear();
            button->onClick.emplace_back([this] { OnYesClick(); });
        }
        // Hidden until the event arrives, so the player cannot leave the prompt through it
        // earlier.
        engine::UITools::SetActive(yes, false);
    }
    SetTexts();
    return m_root.Get();
}

void TutorialViewModule::SetTexts() {
    const LanguageManager& words = Singleton<LanguageManager>::GetInstance();
    // Each label is looked up separately and may be absent, in which case only its own text is
    // skipped.
    if (engine::UILabel* l = m_prompt.Get()) {
        l->text = words.GetText(27);
    }
    if (engine::UILabel* l = m_info.Get()) {
        l->text = words.GetText(282);
    }
    if (engine::UILabel* l = m_yesLabel.Get()) {
        l->text = words.GetText(58);
    }
}

void TutorialViewModule::OnOpen() {
    // The main view is closed only if it is open, so that it does not stay up together with the
    // prompt.
    if (RunExternals::IsViewOpen("MainViewModule")) {
        RunExternals::CloseView("MainViewModule");
    }
}

void TutorialViewModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_TUORIAL_BUTTON_SHOW)) {
        if (engine::GameObject* yes = m_yes.Get()) {
            engine::UITools::SetActive(yes, true);
        }
    }
}

// From the run's checkpoint when it has one, else from the level's start.
void TutorialViewModule::OnYesClick() {
    const ArchivingController* controller = GameManager::m_archivingController.get();
    // Either kind of archived data is enough for the checkpoint path: with only in-situ data
    // present, ArchivingEndGame is still chosen. No controller, or one holding neither, leads to
    // SetEndGame.
    if (controller != nullptr &&
        (controller->m_currentArchivingData() != nullptr || controller->m_archivingInSituData() != nullptr)) {
        GameManager::ArchivingEndGame(true);
    } else {
        GameManagerLeave::SetEndGame(true);
    }
    RunExternals::CloseView("TutorialViewModule");
}

}  // namespace game
