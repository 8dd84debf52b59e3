/*
 * ShowToast opens the view, sets its text and starts the waiting time. When that is over the fade
 * runs backwards, its end closes the view by name, and OnClose stops the wait and releases the
 * instance.
 */
#include "ui/framework/ToastViewModule.h"

#include "foundation/Singleton.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/UIHelper.h"

namespace game {

namespace {

// One handler serves every toast: it closes whichever toast is shown.
const std::function<void()>& CloseHandler() {
    // It captures nothing, so it stays valid after the toast that registered it is gone.
    static const std::function<void()> handler = [] {
        Singleton<ViewModuleManager>::GetInstance().CloseView("ToastViewModule");
    };
    return handler;
}

}  // namespace

engine::GameObject* ToastViewModule::OnCreate() {
    m_root = InstantiateRequired(kTemplatePath);
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_root.Get());
    m_contentLabel = children.Component<engine::UILabel>("label_content");
    m_fade = children.Component<engine::TweenAlpha>("sprite_label_bg");
    return m_root.Get();
}

void ToastViewModule::OnOpen() {
    if (m_fade) {
        m_fade->PlayForward();
    }
}

void ToastViewModule::SetText(const std::string& text) {
    if (m_contentLabel) {
        m_contentLabel->text = text;
    }
}

void ToastViewModule::CloseAfter(float seconds) {
    // The wait sits in a slot so that OnClose can cancel it when the toast is closed early.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOAST, ToastCloseRoutine(seconds));
}

engine::Routine ToastViewModule::ToastCloseRoutine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::TweenAlpha* fade = m_fade.Get()) {
        fade->PlayReverse();
        // Added only once the fade-out has begun; added in OnOpen, it would close the toast at the
        // end of the fade-in.
        fade->AddOnFinished(CloseHandler());
    }
}

void ToastViewModule::OnClose() {
    // Stopped before the release, because the routine reads this module's fade when it wakes.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOAST);
    Release(m_root, kTemplatePath, false);
}

void UIHelper::ShowToast(const std::string& text, float seconds) {
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.OpenView("ToastViewModule");
    auto* toast = views.GetView<ToastViewModule>("ToastViewModule");
    if (toast == nullptr) {
        return;
    }
    // The text follows the opening because the label is found in OnCreate; SetText silently drops
    // the text while there is no label.
    toast->SetText(text);
    toast->CloseAfter(seconds);
}

}  // namespace game
