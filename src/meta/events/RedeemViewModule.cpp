#include "meta/events/RedeemViewModule.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutinePurpose.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "persistence/SafePrefs.h"
#include "persistence/SynchronizeDataManager.h"
#include "platform/NativeUtils.h"
#include "run/GameManager.h"
#include "framework/UIHelper.h"

namespace game {
namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    throw std::runtime_error("not a text");
}

int32_t IntOf(const Json& value) {
    const std::string text = TextOf(value);
    size_t used = 0;
    const long long number = std::stoll(text, &used);
    if (used != text.size() || number < INT32_MIN || number > INT32_MAX) {
        throw std::runtime_error("not a whole number: " + text);
    }
    return static_cast<int32_t>(number);
}

void RecordGranted(std::string_view code) {
    std::string granted = SafePrefs::GetString(RedeemViewModule::kGrantedKey);
    granted += granted.empty() ? std::string(code) : "," + std::string(code);
    SafePrefs::SetString(RedeemViewModule::kGrantedKey, granted);
}

}  // namespace

engine::GameObject* RedeemViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    if (pool == nullptr || !pool->m_Dialog_RedeemViewModule) {
        return nullptr;
    }
    m_root = pool->m_Dialog_RedeemViewModule;
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_labelClick = names.Get("Label_click");
    m_labelTitle = names.Get("Label_Title");
    engine::GameObject* input = names.Get("Input");
    m_input = input->GetComponent<engine::UIInput>();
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
    if (!m_labelTitle) {
        return;
    }
    if (auto* title = m_labelTitle->GetComponent<engine::UILabel>()) {
        title->text = Text(119);
    }
    if (auto* click = m_labelClick ? m_labelClick->GetComponent<engine::UILabel>() : nullptr) {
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
    // Only letters and digits go into the query: anything else could change the request.
    if (!IsValidCode(code)) {
        return;
    }
    Singleton<ViewModuleManager>::GetInstance().OpenView("ProcessingViewModule");
    RoutineSlots::StartRoutine(RoutinePurpose::REDEEM_CODE, RedeemRequestRoutine(code, RequestUrl(code)));
}

bool RedeemViewModule::IsValidCode(std::string_view code) {
    if (code.empty() || code.size() > kMaxCodeLength) {
        return false;
    }
    for (const char c : code) {
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

std::string RedeemViewModule::RequestUrl(std::string_view code) {
    return serviceHost + "/vumbraserver/get/req?protocol_ver=" + protocolVersion + "&data=%7B%22c%22:%22" +
           SynchronizeDataManager::UrlEncode(code) + "%22%7D";
}

bool RedeemViewModule::WasGranted(std::string_view code) {
    const std::string granted = SafePrefs::GetString(kGrantedKey);
    size_t start = 0;
    while (start <= granted.size()) {
        const size_t comma = granted.find(',', start);
        const size_t end = comma == std::string::npos ? granted.size() : comma;
        if (std::string_view(granted).substr(start, end - start) == code) {
            return true;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return false;
}

// Every prop is read before any is granted, so a malformed answer grants nothing.
int32_t RedeemViewModule::ApplyAnswer(const std::string& code, const std::string& json) {
    try {
        const Json answer = Json::parse(json);
        if (TextOf(answer.at("res_code")) != "0" || TextOf(answer.at("protocol_ver")) != protocolVersion) {
            return 0;
        }
        const Json& data = answer.at("data");
        if (TextOf(data.at("state")) != "1") {
            return 0;
        }
        std::vector<std::pair<int32_t, int32_t>> prizes;
        for (const Json& prop : data.at("prop")) {
            prizes.emplace_back(IntOf(prop.at("id")), IntOf(prop.at("count")));
        }
        if (WasGranted(code)) {
            GameLog::Log("redeem: code already granted");
            return 0;
        }
        int32_t granted = 0;
        for (const auto& [id, count] : prizes) {
            // The prize entry refuses ids outside the prop sheet and counts out of range.
            if (NativeUtils::Instance().sendPrize("1|" + std::to_string(id) + "|" + std::to_string(count))) {
                ++granted;
            }
        }
        RecordGranted(code);
        return granted;
    } catch (const std::exception& error) {
        GameLog::Log(std::string("redeem answer refused: ") + error.what());
        return 0;
    }
}

engine::Routine RedeemViewModule::RedeemRequestRoutine(std::string code, std::string url) {
    auto request = engine::net::HttpRequest::Get(url);
    request->timeoutSeconds = kTimeoutSeconds;
    request->maxBytes = kMaxAnswerBytes;
    request->Send();
    co_await *request;
    GameLog::Log("redeem error = " + request->error() + " json = " + request->text());
    if (!request->ok()) {
        co_return;
    }
    ApplyAnswer(code, request->text());
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.CloseView("ProcessingViewModule");
    views.CloseView("RedeemViewModule");
}

}  // namespace game
