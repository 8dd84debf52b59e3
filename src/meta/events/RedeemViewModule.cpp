/*
 * Takes a typed code through one request to its prizes. OnClickRedeem opens ProcessingViewModule
 * and starts a routine that sends the request. The answer then goes through ApplyAnswer to
 * RedeemAnswer, which decides whether anything is granted and hands each prize back to a native
 * call here.
 */
#include "meta/events/RedeemViewModule.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Exceptions.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutinePurpose.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "meta/events/RedeemAnswer.h"
#include "persistence/SynchronizeDataManager.h"
#include "platform/NativeUtils.h"
#include "run/GameManager.h"
#include "framework/UIHelper.h"

namespace game {
engine::GameObject* RedeemViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    if (pool == nullptr || !pool->m_Dialog_RedeemViewModule) {
        throw engine::NullReferenceException("no redeem dialog in the view pool");  // the page does not open
    }
    m_root = pool->m_Dialog_RedeemViewModule;
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_labelClick = names.Get("Label_click");
    m_labelTitle = names.Get("Label_Title");
    engine::GameObject* input = names.Get("Input");
    m_input = input->GetComponent<engine::UIInput>();
    // The input component is added only when the pooled dialog lacks one, so running this again on
    // the same dialog finds the earlier one.
    if (!m_input) {
        m_input = input->AddComponent<engine::UIInput>();
    }
    engine::UIEventListener::Get(names.Get("close"))->onClick = [this](engine::GameObject*) { OnClickClose(); };
    engine::UIEventListener::Get(names.Get("RedeemButton_bg"))->onClick = [this](engine::GameObject*) {
        OnClickRedeem();
    };
    return m_root.Get();
}

void RedeemViewModule::OnOpen() {
    RefreshTexts();
}

void RedeemViewModule::RefreshTexts() {
    // WantsTexts is true at any time, so this can run before OnCreate has found the labels.
    // OnCreate sets both together, so the title's check stands for both.
    if (!m_labelTitle) {
        return;
    }
    if (auto* title = TransformUtils::Component<engine::UILabel>(m_labelTitle)) {
        title->text = Text(119);
    }
    if (auto* click = TransformUtils::Component<engine::UILabel>(m_labelClick)) {
        click->text = Text(118);
    }
}

void RedeemViewModule::OnClickClose() {
    Close();
}

void RedeemViewModule::OnClickRedeem() {
    if (!GameManager::HasInternet()) {
        UIHelper::ShowDialogYes(Text(46), Text(58), nullptr, 0);
        return;
    }
    const std::string code = m_input ? m_input->value() : std::string();
    // An empty field sends nothing and leaves the dialog open for typing.
    if (code.empty()) {
        return;
    }
    Singleton<ViewModuleManager>::GetInstance().OpenView("ProcessingViewModule");
    // The raw code travels beside the URL because the granted record is kept by the code as typed,
    // not by its form in the query.
    RoutineSlots::StartRoutine(RoutinePurpose::REDEEM_CODE, RedeemRequestRoutine(code, RequestUrl(code)));
}

// The code is escaped for the JSON string first and then for the query, so that whatever was
// typed (a quote, an ampersand, a space) stays inside the one member and the one parameter.
std::string RedeemViewModule::RequestUrl(std::string_view code) {
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default one
    // would throw.
    const std::string quoted = nlohmann::json(std::string(code)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A dumped string has a quote at each end, so its size is at least 2. For example, a"b dumps
    // to six characters and the inner four, a\"b, remain. The view points into quoted, which must
    // outlive it.
    const std::string_view inner = std::string_view(quoted).substr(1, quoted.size() - 2);
    return serviceHost + "/vumbraserver/get/req?protocol_ver=" + protocolVersion + "&data=%7B%22c%22:%22" +
           engine::net::HttpForm::Escape(inner) + "%22%7D";
}

bool RedeemViewModule::WasGranted(std::string_view code) {
    return RedeemAnswer::WasGranted(code);
}

// The prize entry refuses ids outside the prop sheet and counts out of range.
int32_t RedeemViewModule::ApplyAnswer(const std::string& code, const std::string& json) {
    // Prop 106 with count 3 is sent as "1|106|3". The result of sendPrize tells Apply whether to
    // count the prize as taken.
    return RedeemAnswer::Apply(code, json, [](int32_t id, int32_t count) {
        return NativeUtils::Instance().sendPrize("1|" + std::to_string(id) + "|" + std::to_string(count));
    });
}

// Both strings are taken by value, so the coroutine keeps its own copies across the wait. It is
// static and needs no page.
engine::Routine RedeemViewModule::RedeemRequestRoutine(std::string code, std::string url) {
    auto request = engine::net::HttpRequest::Get(url);
    // The limits are set before Send so that they hold for this request.
    request->timeoutSeconds = kTimeoutSeconds;
    request->maxBytes = kMaxAnswerBytes;
    request->Send();
    co_await *request;
    GameLog::Log("redeem error = " + request->error() + " json = " + request->text());
    if (!request->ok()) {
        co_return;
    }
    // The count is not used: a refused answer or a code granted before gives 0, and both views
    // close just the same.
    ApplyAnswer(code, request->text());
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.CloseView("ProcessingViewModule");
    views.CloseView("RedeemViewModule");
}

}  // namespace game
