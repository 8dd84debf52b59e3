/*
 * Borrows the prompt view from the pool, restarts its finger tween on each opening and writes one
 * of two pairs of texts, chosen by a flag that outlives the close.
 */
#include "ui/framework/PromptViewModule.h"

#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

engine::GameObject* PromptViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    m_root = pool == nullptr ? nullptr : pool->m_prompt.Get();
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_root.Get());
    m_finger = children.Get("finger");
    m_fingerTween = children.Component<engine::TweenPosition>("finger");
    m_tipLabel = children.Component<engine::UILabel>("label_tips");
    return m_root.Get();
}

void PromptViewModule::OnOpen() {
    if (engine::TweenPosition* tween = m_fingerTween.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (engine::UILabel* label = m_tipLabel.Get()) {
        const LanguageManager& words = Singleton<LanguageManager>::GetInstance();
        // The first opening joins texts 285 and 286 with a line break, the second 293 and 294, the
        // third 285 and 286 again.
        label->text = words.GetText(m_firstTip ? 285 : 293) + "\n" + words.GetText(m_firstTip ? 286 : 294);
    }
    // Flipped after the text is chosen, and also when the label is missing.
    m_firstTip = !m_firstTip;
}

void PromptViewModule::OnClose() {
    if (engine::TweenPosition* tween = m_fingerTween.Get()) {
        // This only halts the finger; the next OnOpen rewinds it.
        tween->SetEnabled(false);
    }
}

}  // namespace game
