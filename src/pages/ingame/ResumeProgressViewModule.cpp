/*
 * Binds the dialog's three controls at creation and fills its captions at each opening. A resume
 * request outlives the dialog: the click closes it, puts up the processing view and hands over to
 * SyncUserData. The static ResumeFinished later takes that view down and reports the outcome, so
 * it needs no live page.
 */
#include "pages/ingame/ResumeProgressViewModule.h"

#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "platform/NativeUtils.h"
#include "run/GameManager.h"
#include "framework/UIHelper.h"
#include "pages/ingame/RevivePageParts.h"

namespace game {
namespace {

using Parts = RevivePageParts;

}  // namespace

engine::GameObject* ResumeProgressViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_title = names.Get("Title");
    m_message = names.Get("Message");
    m_resumeCaption = names.Get("ResumeProgressLabel");
    m_feedbackCaption = names.Get("FeedbackLabel");
    m_resumeButton = names.Get("ResumeProgress");
    m_feedbackButton = names.Get("Feedback");
    m_closeArea = names.Get("All_close");
    Parts::OnClick(m_resumeButton.Get(), [this] { OnResumeProgressClick(); });
    Parts::OnClick(m_feedbackButton.Get(), [this] { OnFeedbackClick(); });
    Parts::OnClick(m_closeArea.Get(), [this] { OnCloseClick(); });
    return m_root.Get();
}

void ResumeProgressViewModule::OnOpen() {
    OnLanguageChange();
}

void ResumeProgressViewModule::OnClose() {
    // The child references are dropped before the root they belong to is released.
    for (auto* child : {&m_title, &m_message, &m_resumeCaption, &m_feedbackCaption, &m_resumeButton,
                        &m_feedbackButton, &m_closeArea}) {
        *child = nullptr;
    }
    Release(m_root, kTemplate, true);
}

void ResumeProgressViewModule::OnLanguageChange() {
    Parts::SetLabel(m_title.Get(), Parts::Text(166));
    Parts::SetLabel(m_message.Get(), Parts::Text(167));
    Parts::SetLabel(m_resumeCaption.Get(), Parts::Text(174));
    Parts::SetLabel(m_feedbackCaption.Get(), Parts::Text(117));
}

void ResumeProgressViewModule::OnResumeProgressClick() {
    // Without a connection the dialog stays open behind the message, so the player can try again.
    if (!GameManager::HasInternet()) {
        UIHelper::ShowDialogYes(Parts::Text(46), Parts::Text(58), nullptr, 0);
        return;
    }
    Close();
    // The processing view must be open before the request starts, because ResumeFinished closes it
    // and may be reached from within this same click, as in the branch without a service.
    Views().OpenView("ProcessingViewModule");
    // Calling an empty std::function throws, hence the test.
    if (SyncUserData) {
        SyncUserData(1);
    } else {
        ResumeFinished(ResumeOutcome::NoData);
    }
}

void ResumeProgressViewModule::OnFeedbackClick() {
    Close();
    NativeUtils::Instance().Call("openFeedback", {FeedbackAddress()});
}

void ResumeProgressViewModule::OnCloseClick() {
    Close();
}

void ResumeProgressViewModule::ResumeFinished(ResumeOutcome outcome) {
    Views().CloseView("ProcessingViewModule");
    // NoData and Failed share text 169. Only Restored shows 168 and sends the refresh event, since
    // only then has saved progress changed.
    const bool restored = outcome == ResumeOutcome::Restored;
    UIHelper::ShowDialogYes(Parts::Text(restored ? 168 : 169), Parts::Text(58), nullptr, 0);
    if (restored) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
    }
}

std::string ResumeProgressViewModule::FeedbackAddress() {
    // Built anew at each call, so a changed feedbackHost takes effect at the next click.
    return "https://" + feedbackHost + "/feedback/oskelt.html";
}

}  // namespace game
