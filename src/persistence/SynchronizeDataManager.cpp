/*
 * Uploads the progress of all worlds to the data service and applies the worlds it sends back.
 * SyncUserData starts a run: it obtains a user id through PostIdForService when none is stored,
 * then PostDataForService sends the record and changeUserData handles the reply. Requests finish
 * in callbacks, and lastOutcome carries the result between the steps. isNeedResponse separates a
 * restore somebody waits for, which ends in one of the Resume methods, from a silent upload.
 * Contact with the game and the platform goes largely through the SyncHooks functions, which are
 * tested before use and may be empty.
 */
#include "persistence/SynchronizeDataManager.h"

#include <nlohmann/json.hpp>

#include "engine/net/HttpForm.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/RestoreReply.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

std::string Stored(EncodeConfig::Key key) {
    return EncodeConfig::getConfig(EncodeConfig::NameOf(key), "");
}


}  // namespace

// The hooks are static, so one left set would carry over into the next test. With them empty the
// manager still runs: Send reports a failure at once, and GetAllUserData uses default progress.
void SyncHooks::ResetForTests() {
    Post = nullptr;
    NativeString = nullptr;
    Report = nullptr;
    HasInfinite = nullptr;
    GetProgress = nullptr;
    GemCount = nullptr;
    RecordRun = nullptr;
    GetText = nullptr;
    ShowDialogYes = nullptr;
    ResumeEnded = nullptr;
}

SynchronizeDataManager& SynchronizeDataManager::getInstance() {
    return Singleton<SynchronizeDataManager>::GetInstance();
}

// Asks the service for a user id and stores it with its type. The callback may be empty; otherwise
// it is told of success only after both values have been handed to the config.
void SynchronizeDataManager::PostIdForService(OnEventState callback, bool isNeedResponse) {
    std::string json;
    try {
        json = Json{{"deviceId", GetAId()}}.dump();
    } catch (const std::exception&) {
        engine::Debug::LogError("SYN json error");
    }
    const std::string scenes = isNeedResponse ? "scenes=2" : "scenes=1";
    // The lambdas hold this and their own copy of the callback, since the answer can come after
    // this method has returned. The manager must therefore outlive the request.
    Send(
        Protocol_Number_Get_UserID, json,
        [this, callback, scenes](const std::string& answer) {
            GameLog::Log("sync www data = " + MaskIds(answer));
            try {
                const Json reply = Json::parse(answer);
                const std::string code = RestoreReply::TextOf(reply.at("res_code"));
                if (code != "0") {
                    if (callback) {
                        callback(SYNC_STATE::GET_USER_ID_FAIL);
                    }
                    Report(scenes + "&action=4&reason=0&reason1=post ID failer--" + code);
                    return;
                }
                const Json& data = reply.at("data");
                // Both fields are read before either is stored, so a reply without "idType" throws
                // here and leaves the stored id and type as they were.
                const std::string userId = RestoreReply::TextOf(data.at("userid"));
                const std::string idType = RestoreReply::TextOf(data.at("idType"));
                EncodeConfig::setConfig(EncodeConfig::NameOf(EncodeConfig::Key::KEY_USER_NET_ID), userId);
                EncodeConfig::setConfig(EncodeConfig::NameOf(EncodeConfig::Key::KEY_USER_NET_TYPE), idType);
            } catch (const std::exception& error) {
                engine::Debug::LogError(std::string("ex = ") + error.what());
                // The caller still learns of it: its overlay would otherwise wait for nothing.
                if (callback) {
                    callback(SYNC_STATE::GET_USER_ID_FAIL);
                }
                return;
            }
            // Called outside the try block: an exception thrown by the callback itself must not be
            // taken for an unreadable reply and announced as a failure as well.
            if (callback) {
                callback(SYNC_STATE::GET_USER_ID_SUCCESS);
            }
        },
        [this, callback, isNeedResponse, scenes](const std::string& failure) {
            engine::Debug::LogError("syn post user data request error");
            // Runs before the callback, because SyncUserData's callback looks at lastOutcome to
            // see whether the failure has already been shown.
            if (isNeedResponse) {
                ResumeFailer();
            }
            Report(scenes + "&action=4&reason=0&reason1=post user data--" + failure);
            if (callback) {
                callback(SYNC_STATE::GET_USER_ID_FAIL);
            }
        });
}

// The id and type are read from the config at each call, so an upload that follows
// PostIdForService carries the values just stored.
SyncHooks::Headers SynchronizeDataManager::GetHeaders(int32_t pv, const std::string& sv) const {
    return {{"pv", std::to_string(pv)},
            {"appid", GetAppid()},
            {"cv", GetVersionCode()},
            {"sv", sv},
            {"aid", GetAId()},
            {"ct", getCT()},
            {"mcc", GetMcc()},
            {"id", Stored(EncodeConfig::Key::KEY_USER_NET_ID)},
            {"type", Stored(EncodeConfig::Key::KEY_USER_NET_TYPE)}};
}

// Without a user id the id is asked for first; the restore's three endings tell the outcome.
void SynchronizeDataManager::SyncUserData(bool isNeedResponse) {
    // Must be cleared first. A Failed left from an earlier run would make the callback below
    // believe that this run's failure had already been shown, and the user would see nothing.
    lastOutcome = Outcome::None;
    if (!Stored(EncodeConfig::Key::KEY_USER_NET_ID).empty()) {
        PostDataForService(isNeedResponse);
        return;
    }
    PostIdForService(
        [this, isNeedResponse](SYNC_STATE state) {
            if (state == SYNC_STATE::GET_USER_ID_SUCCESS) {
                PostDataForService(isNeedResponse);
            } else if (isNeedResponse && lastOutcome != Outcome::Failed) {
                ResumeFailer();
            } else if (!isNeedResponse) {
                lastOutcome = Outcome::Failed;
            }
        },
        isNeedResponse);
}

// Expects a stored user id, since both the record and the headers take it from the config.
void SynchronizeDataManager::PostDataForService(bool isNeedResponse) {
    const std::string json = GetAllUserData(isNeedResponse);
    // Empty only when GetAllUserData caught an exception; an ordinary record has an entry for each
    // world, even without progress.
    if (json.empty()) {
        // Nothing to upload: the service would only answer an empty record.
        if (isNeedResponse) {
            ResumeFailer();
        }
        // Needed for the silent upload, which does not pass through ResumeFailer.
        lastOutcome = Outcome::Failed;
        return;
    }
    // The answer may be handled after this method has returned, so isNeedResponse is copied into
    // both lambdas to end the run the way it was started.
    Send(
        Protocol_Number_Syn_Data, json,
        [this, isNeedResponse](const std::string& answer) { changeUserData(answer, isNeedResponse); },
        [this, isNeedResponse](const std::string& failure) {
            engine::Debug::LogError("syn post user data request error = " + failure);
            lastOutcome = Outcome::Failed;
            if (isNeedResponse) {
                ResumeFailer();
                Report("scenes=2&action=4&reason=0&reason1=PostDataForService--" + failure);
            } else {
                Report("scenes=1&action=4&reason=0&reason1=PostDataForService--" + failure);
            }
        });
}

// Builds the upload record as JSON text, or gives an empty text when that fails, which
// PostDataForService treats as a failed run.
std::string SynchronizeDataManager::GetAllUserData(bool isNeedResponse) const {
    std::string text;
    try {
        Json levels = Json::array();
        for (int32_t world = 1; world <= kWorldCount; ++world) {
            // Worlds count from 1 in the record but from 0 in the hook: world 1 asks for progress
            // 0, and the last one for kWorldCount - 1. changeUserData makes the same shift on the
            // way back.
            const SyncHooks::Progress progress =
                SyncHooks::GetProgress ? SyncHooks::GetProgress(world - 1) : SyncHooks::Progress{};
            levels.push_back(
                Json{{"id", world}, {"score", progress.percent}, {"diamonds", progress.gems}, {"crown", progress.crowns}});
        }
        text = Json{{"has_infinite", SyncHooks::HasInfinite ? SyncHooks::HasInfinite() : false},
                    {"userid", Stored(EncodeConfig::Key::KEY_USER_NET_ID)},
                    {"idType", Stored(EncodeConfig::Key::KEY_USER_NET_TYPE)},
                    {"deviceId", GetAId()},
                    {"needresponse", isNeedResponse},
                    {"level_data", levels}}
                   .dump();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("GetAllUserData e =") + error.what());
        text.clear();
    }
    // After a failure the text is empty, which is no JSON, so the log shows "(0 bytes)".
    GameLog::Log("sync GetAllUserData = " + MaskIds(text));
    return text;
}

// Reads the whole reply first and only then acts on it, so a refused reply leaves the progress
// untouched. Each way out sets lastOutcome, whether or not somebody is waiting.
void SynchronizeDataManager::changeUserData(const std::string& reply, bool isNeedResponse) {
    GameLog::Log("sync Level_data json_string = " + MaskIds(reply));
    std::string needResponse;
    std::vector<RestoredWorld> worlds;
    // The try block covers only the reading. The results are moved out to the locals above it, so
    // that applying them happens outside and an error there is not logged as a JSON exception.
    try {
        RestoreReply answer = RestoreReply::Read(reply, kWorldCount, SyncHooks::GemCount);
        if (answer.code != "0") {
            lastOutcome = Outcome::Failed;
            if (isNeedResponse) {
                Report("scenes=2&action=4&reason=0&reason1=changeUserData--" + answer.code);
                ResumeFailer();
            }
            return;
        }
        needResponse = std::move(answer.needResponse);
        worlds = std::move(answer.worlds);
    } catch (const std::exception& error) {
        lastOutcome = Outcome::Failed;
        if (isNeedResponse) {
            ResumeFailer();
            Report("scenes=2&action=4&reason=0&reason1=changeUserData--json Exception");
            engine::Debug::LogError(std::string("syn changeUserData = ") + error.what());
        }
        return;
    }
    // RestoreReply::Read leaves the world list empty for this answer. A silent upload only notes
    // the outcome, without a dialog or a report.
    if (needResponse == "2") {
        lastOutcome = Outcome::NoData;
        if (isNeedResponse) {
            ResumeNoData();
        }
        return;
    }
    if (needResponse == "0") {
        lastOutcome = Outcome::Unchanged;
        Report("scenes=1&action=3&reason=0&reason1=998");
        return;
    }
    {
        // The braces end the transaction before ResumeSuccess runs, so the dialog and the refresh
        // come after the grouped writes.
        engine::StoreTransaction transaction;  // the restored worlds are stored together
        for (const RestoredWorld& world : worlds) {
            if (SyncHooks::RecordRun) {
                // The service's ids start at 1 and the hook's index at 0, so id 3 is recorded as
                // 2. Read has already checked that the id lies between 1 and kWorldCount, which
                // keeps the index in range.
                SyncHooks::RecordRun(world.id - 1, world.score, world.diamonds, world.crown);
            }
        }
    }
    // Set here too because a silent upload does not reach ResumeSuccess.
    lastOutcome = Outcome::Success;
    if (isNeedResponse) {
        ResumeSuccess();
    }
}

void SynchronizeDataManager::ResumeSuccess() {
    GameLog::Log("ResumeSuccess");
    lastOutcome = Outcome::Success;
    // The number 0 is the success outcome passed to a listening page; ResumeNoData passes 1 and
    // ResumeFailer 2. The message id matters only for the dialog shown when no page listens.
    const bool toPage = EndResume(168, 0);
    Report("scenes=2&action=3&reason=990&reason1=998");
    if (!toPage) {  // the page's outcome refreshes the worlds itself
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
    }
}

// Sends no report of its own, unlike the other two endings; callers that report add the reason
// they know.
void SynchronizeDataManager::ResumeFailer() {
    lastOutcome = Outcome::Failed;
    EndResume(169, 2);
}

void SynchronizeDataManager::ResumeNoData() {
    lastOutcome = Outcome::NoData;
    Report("scenes=2&action=4&reason=997&reason1=998");
    EndResume(169, 1);
}

// One outcome dialog: the asking page's when it listens, else this one.
bool SynchronizeDataManager::EndResume(int32_t messageId, int32_t outcome) {
    if (SyncHooks::ResumeEnded) {
        SyncHooks::ResumeEnded(outcome);
        return true;
    }
    // Both hooks are needed, as the dialog's two texts come from GetText. Without them the dialog
    // is skipped, but the processing view is still closed so that it does not stay on screen.
    if (SyncHooks::ShowDialogYes && SyncHooks::GetText) {
        SyncHooks::ShowDialogYes(SyncHooks::GetText(messageId), SyncHooks::GetText(58));
    }
    Singleton<ViewModuleManager>::GetInstance().CloseView("ProcessingViewModule");
    return false;
}

// Without the native hook this gives an empty text, as do the two getters below, so a request can
// still be built.
std::string SynchronizeDataManager::GetAId() const {
    return SyncHooks::NativeString ? SyncHooks::NativeString("getResumeUserId") : std::string();
}

std::string SynchronizeDataManager::GetVersionCode() const {
    return SyncHooks::NativeString ? SyncHooks::NativeString("getVersionCode") : std::string();
}

std::string SynchronizeDataManager::GetMcc() const {
    return SyncHooks::NativeString ? SyncHooks::NativeString("getMCC") : std::string();
}

// Hands over to exactly one path: the Post hook, or the failure callback when there is no hook.
// onFailure is then called without a test, so it must not be empty.
void SynchronizeDataManager::Send(int32_t pv, const std::string& json, std::function<void(const std::string&)> onAnswer,
                                  std::function<void(const std::string&)> onFailure) const {
    if (!SyncHooks::Post) {
        // Runs before Send returns, so without a hook a run that reaches Send may already have its
        // outcome when SyncUserData comes back. The failure text is then the address.
        onFailure(Post_Url());
        return;
    }
    SyncHooks::Post(Post_Url(), FormBody(json), GetHeaders(pv, "1"), std::move(onAnswer), std::move(onFailure));
}

// The JSON travels as the form field "data", not as the raw body.
std::vector<uint8_t> SynchronizeDataManager::FormBody(const std::string& json) {
    engine::net::HttpForm form;
    form.AddField("data", json);
    return form.Encode();
}

// The user and device ids stay out of the log, at any depth of the record; a text that is no
// JSON is logged by its size.
std::string SynchronizeDataManager::MaskIds(const std::string& json) {
    // The false turns off exceptions: a text that does not parse gives a discarded value, so
    // logging a broken reply does not throw here.
    Json record = Json::parse(json, nullptr, false);
    if (record.is_discarded()) {
        return std::string("(").append(std::to_string(json.size())).append(" bytes)");
    }
    // A list of nodes still to visit takes the place of recursion, so deep nesting does not use up
    // the call stack. The pointers stay valid because values are only replaced in place and no
    // element is added or removed.
    std::vector<Json*> pending{&record};
    while (!pending.empty()) {
        Json* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            for (auto& [key, value] : node->items()) {
                if (key == "userid" || key == "user_id" || key == "deviceId" || key == "idType" || key == "myId") {
                    // The whole value is replaced, even an object or array, and is not visited
                    // further. {"data":{"userid":"7"}} becomes {"data":{"userid":"***"}}.
                    value = "***";
                } else {
                    pending.push_back(&value);
                }
            }
        } else if (node->is_array()) {
            for (Json& value : *node) {
                pending.push_back(&value);
            }
        }
    }
    return record.dump();
}

// Without the hook the report is dropped silently, so callers need no test of their own.
void SynchronizeDataManager::Report(const std::string& text) const {
    if (SyncHooks::Report) {
        SyncHooks::Report(kReportTable, text);
    }
}

}  // namespace game
