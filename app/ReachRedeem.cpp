/*
 * Drives the redeem page through a table of cases against a local HTTPS service and compares what
 * each tap led to with the outcome its case expects. Service answers from the server's side,
 * Pointed directs the page's address and the reachability for the length of a block, OpenRedeem
 * and Redeem do the taps, and Outcome carries what was observed. Keys and revives are read before
 * the first case and after the last, so the whole table must add up to exactly one grant. The case
 * that stops the service has to stay last, because nothing starts it again.
 */
#include "ReachRedeem.h"
#include "ReachSteps.h"
#include "ReachTrust.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "WorldPlay.h"
#include "ball/props/PropUtil.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TestHttps.h"
#include "engine/scene/Application.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "meta/events/RedeemViewModule.h"
#include "startup/HeadlessRun.h"
#include "ui/framework/ProcessingViewModule.h"
#include "ui/framework/SelectLanguageViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/LanguageUIScript.h"

namespace reach {
namespace {

constexpr const char* kPage = "RedeemViewModule";
constexpr const char* kBusy = "ProcessingViewModule";
constexpr const char* kLanguages = "SelectLanguageViewModule";
constexpr const char* kDialog = "DialogYesViewModule";

constexpr int32_t kKeys = 3;     // what the accepted code grants
constexpr int32_t kRevives = 2;

// The result code is passed as JSON because the cases use both the string "0" and the number 1.
// Props are put into each answer made here, refused ones too, so a page that granted without
// heeding the code, version or state would be caught by the store's counts.
std::string Answer(const nlohmann::json& resCode, const char* version, const char* state) {
    const nlohmann::json props = nlohmann::json::array(
        {{{"id", std::to_string(game::PropUtil::ID_KEY)}, {"count", std::to_string(kKeys)}},
         {{"id", game::PropUtil::ID_FUHUO}, {"count", kRevives}}});
    return nlohmann::json{{"res_code", resCode}, {"protocol_ver", version}, {"data", {{"state", state}, {"prop", props}}}}
        .dump();
}

constexpr const char* kAccepted = "SPRING-2027";
// Has to arrive unchanged to be found in the answers. Sent unescaped, its ampersand would end the
// query parameter early, the JSON would be cut off, and the service would note that no code could
// be read.
constexpr const char* kSpaced = " REDEEM \"REFUSED\"&c=1 ";  // spaces, quotes and an ampersand: refused

// The redeem service: each code it knows has its own answer, given after the pause a slow line
// makes (so the busy page shows before it comes). It counts the requests that reached it and
// keeps the last code read from one.
class Service {
public:
    Service() {
        // Filled before the server starts and not changed afterwards, so the handler reads the map
        // without the lock.
        answers_ = {{kAccepted, Answer("0", game::RedeemViewModule::protocolVersion, "1")},
                    {kSpaced, Answer("0", game::RedeemViewModule::protocolVersion, "0")},
                    {"REDEEMREFUSED", Answer("0", game::RedeemViewModule::protocolVersion, "0")},
                    {"REDEEMFAILED", Answer(1, game::RedeemViewModule::protocolVersion, "1")},
                    {"REDEEMOLDPROTOCOL", Answer("0", "200026", "1")},
                    {"REDEEMNOTJSON", "<html><body>Service Unavailable</body></html>"}};
        server_.server().Get("/vumbraserver/get/req", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the pause and before the code is read, so a request with unreadable
            // data still counts as sent.
            ++requests_;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            std::string code;
            try {
                // Broken JSON, a missing "c" and a "c" that is not a string all throw, and end in
                // the same placeholder.
                code = nlohmann::json::parse(req.get_param_value("data")).at("c").get<std::string>();
            } catch (const std::exception&) {
                code = "(no code could be read)";
            }
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                arrived_ = code;
            }
            const auto found = answers_.find(code);
            if (req.get_param_value("protocol_ver") != game::RedeemViewModule::protocolVersion || found == answers_.end()) {
                res.status = 400;
                return;
            }
            res.set_content(found->second, "application/json");
        });
        server_.Start();
    }
    int32_t requests() const { return requests_; }
    std::string arrived() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return arrived_;
    }
    std::string host() const { return server_.Url(""); }
    void Stop() { server_.Stop(); }  // the address then answers nothing

private:
    std::map<std::string, std::string> answers_;
    std::atomic<int32_t> requests_{0};
    // Guards arrived_, which the handler writes while the check reads it; mutable so that the
    // const getter can lock it.
    mutable std::mutex mutex_;
    std::string arrived_;
    // The handler uses the members above. Declared last, the server is destroyed before them.
    engine::testing::TestHttpsServer server_;
};

// The check's own trust and address for the step, given back as they were after it.
class Pointed {
public:
    // The old values are saved in the initialiser list, before the body overwrites them.
    explicit Pointed(const std::string& host)
        : host_(game::RedeemViewModule::serviceHost), reachability_(engine::Application::internetReachability()) {
        game::RedeemViewModule::serviceHost = host;
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~Pointed() {
        game::RedeemViewModule::serviceHost = host_;
        engine::Application::SetInternetReachability(reachability_);
    }

private:
    // Declared first, so it is set up before the address changes and goes away after the
    // destructor body has put the address back.
    TrustedClient trust_;
    std::string host_;
    engine::NetworkReachability reachability_;
};

std::string Text(int32_t id) {
    return game::Singleton<game::LanguageManager>::GetInstance().GetText(id);
}

// The language page's entry of the language in use: the one a player taps without changing it.
engine::GameObject* EntryInUse() {
    const auto* page = Views().GetView<game::SelectLanguageViewModule>(kLanguages);
    // Null when the page is not open, has no entries, or the chosen entry has no background
    // sprite.
    if (page == nullptr || !Views().IsViewOpen(kLanguages) || page->Items().empty()) {
        return nullptr;
    }
    // Entries are keyed from one and the language index from zero: index 0 looks up entry 1. If
    // that id is missing, the first entry in the container is used instead.
    const int32_t id = game::Singleton<game::LanguageManager>::GetInstance().GetLanguageIndex() + 1;
    const auto found = page->Items().find(id);
    const game::LanguageUIScript* entry = found != page->Items().end() ? found->second : page->Items().begin()->second;
    return entry->BgSprite() != nullptr ? entry->BgSprite()->gameObject() : nullptr;
}

// The redeem page as a player opens it: the settings' language row, then five taps on one entry.
// False (with a problem) when the page did not open at the fifth tap.
bool OpenRedeem(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    // A case can leave the redeem page open, and the next one then types into it without the five
    // taps.
    if (Views().IsViewOpen(kPage)) {
        return true;
    }
    // With the language page still open from an earlier case, the way through the settings is
    // skipped.
    if (!Views().IsViewOpen(kLanguages)) {
        Views().OpenView("SettingsViewModule");
        Step(run, watch, 0.5f);
        TapShown(run, "SettingsViewModule", "LanguageBgSprite");
        Step(run, watch, 0.5f);
    }
    for (int32_t tap = 1; tap <= 5; ++tap) {
        if (!TapOn(run, EntryInUse())) {
            problems.push_back("reach: the language page showed no entry of the language in use to tap");
            return false;
        }
        Step(run, watch, 0.2f);
        // Judged after each tap, not just the last. Open after tap 3 is a problem, as is closed
        // after tap 5, so a tap count carried over from an earlier opening would show.
        if (Views().IsViewOpen(kPage) != (tap == 5)) {
            problems.push_back("reach: the redeem page was " + std::string(tap == 5 ? "not open" : "open") +
                               " after tap " + std::to_string(tap) + " on a language entry");
            return false;
        }
    }
    watch.look();
    return true;
}

// What the player sees after a tap on the redeem button.
struct Outcome {
    bool tapped = false;       // the input and the redeem button were there to tap
    int32_t sent = 0;          // requests that reached the service
    bool busyShown = false;    // the processing page, right after the tap
    bool busyStays = false;    // ... still shown once the request ended
    bool pageStays = false;    // the redeem page still open then
    bool dialog = false;       // the one-button dialog with texts 46 and 58
    bool granted = false;      // the keys or revives in the store changed

    // Compares every field, so a row of the case table has to state the whole outcome.
    bool operator==(const Outcome&) const = default;
    std::string Said() const {
        if (!tapped) {
            return "the input or the redeem button was not there to tap";
        }
        std::string said = sent == 0 ? "nothing sent" : "sent";
        said += busyShown ? (busyStays ? ", busy page left up" : ", busy page shown and closed") : ", no busy page";
        said += pageStays ? ", redeem page stays" : ", redeem page closed";
        said += dialog ? ", no-internet dialog" : "";
        said += granted ? ", props granted" : ", nothing granted";
        return said;
    }
};

// The code typed into the page's input, the redeem button tapped, the request (if one went out)
// waited for across frames.
Outcome Redeem(game::HeadlessRun& run, const Watch& watch, const Service& service, const std::string& code) {
    // Returned as it stands when the input or button is missing. Its tapped is false, which no
    // case expects, so this is reported as a mismatch.
    Outcome seen;
    engine::GameObject* field = Shown(kPage, "Input");
    auto* input = field != nullptr ? field->GetComponent<engine::UIInput>() : nullptr;
    if (input == nullptr || !TapOn(run, field)) {
        return seen;
    }
    // Cleared first, because a page that stayed open can still hold the code of the case before.
    input->SetValue("");
    input->Insert(code);
    // Taken just before the tap, so the differences found later belong to this code alone.
    const int32_t sent = service.requests();
    const int32_t keys = game::PropUtil::Get_YaoShi();
    const int32_t revives = game::PropUtil::Get_Fuhuo();
    if (!TapShown(run, kPage, "RedeemButton_bg")) {
        return seen;
    }
    seen.tapped = true;
    // Read before the frames below are stepped, while the service's pause still holds the answer
    // back.
    seen.busyShown = Views().IsViewOpen(kBusy);
    bool active = false;
    // The limit is in real time, not frames, because the request runs on the real clock while
    // frames are stepped by the check.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int32_t frame = 0; std::chrono::steady_clock::now() < end; ++frame) {
        active = active || engine::net::HttpClient::ActiveCount() > 0;
        // Ends once a request was seen and is gone, or when none was seen for a while. For an
        // empty code, frames 0 to 30 are stepped and the loop stops at frame 31.
        if (engine::net::HttpClient::ActiveCount() == 0 && (active || frame > 30)) {
            break;
        }
        run.StepFrame();
        watch.frame();
        // Gives the request real time to proceed between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Step(run, watch, 0.5f);
    watch.look();
    seen.sent = service.requests() - sent;
    seen.busyStays = Views().IsViewOpen(kBusy);
    seen.pageStays = Views().IsViewOpen(kPage);
    if (Views().IsViewOpen(kDialog)) {
        const std::vector<std::string> texts = game::HeadlessRun::ShownTexts(kDialog);
        // Looked up in the language in use, so the check does not depend on which one that is.
        // Both texts must be there; another message in the same dialog leaves the flag false.
        const auto shows = [&texts](int32_t id) { return std::find(texts.begin(), texts.end(), Text(id)) != texts.end(); };
        seen.dialog = shows(46) && shows(58);
    }
    // Tells just that something changed; the exact amounts are checked once, after all the cases.
    seen.granted = game::PropUtil::Get_YaoShi() != keys || game::PropUtil::Get_Fuhuo() != revives;
    return seen;
}

// The shop's counters of keys and revives, as its page shows them.
std::pair<std::string, std::string> ShopCounters(game::HeadlessRun& run, const Watch& watch) {
    // Half a second is stepped after opening before the labels are read, and the shop is closed
    // again so that it does not cover the pages that follow. A label that is not shown reads
    // "(none)".
    Views().OpenView("ShoppingViewModule");
    Step(run, watch, 0.5f);
    std::pair<std::string, std::string> counters{ShownText("ShoppingViewModule", "my_key_num", "(none)"),
                                                 ShownText("ShoppingViewModule", "my_fuhuo_num", "(none)")};
    Views().CloseView("ShoppingViewModule");
    Step(run, watch, 0.5f);
    return counters;
}

}  // namespace

void ShowRedeemAnswers(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    const auto started = std::chrono::steady_clock::now();
    bench::ReturnToMenu(run);
    const int32_t keys = game::PropUtil::Get_YaoShi();
    const int32_t revives = game::PropUtil::Get_Fuhuo();
    const auto shopBefore = ShopCounters(run, watch);
    Service service;
    std::string summary;
    {
        // Lives for this block only, so the final look at the shop runs with the address and
        // reachability already restored. The service is declared outside and outlives it.
        const Pointed pointed(service.host());
        struct Case {
            const char* what;
            std::string code;
            Outcome expected;
        };
        // The values follow the field order of Outcome: tapped, one request, busy page shown, not
        // left up, redeem page closed, no dialog, props granted.
        constexpr Outcome kGranted{true, 1, true, false, false, false, true};
        constexpr Outcome kClosedEmpty{true, 1, true, false, false, false, false};
        constexpr Outcome kUnsent{true, 0, false, false, true, false, false};
        const std::vector<Case> cases = {
            {"offline", kAccepted, {true, 0, false, false, true, true, false}},
            {"empty", "", kUnsent},
            {"accepted", kAccepted, kGranted},
            {"spaced and quoted", kSpaced, kClosedEmpty},
            {"refused", "REDEEMREFUSED", kClosedEmpty},
            {"failed", "REDEEMFAILED", kClosedEmpty},
            {"another protocol", "REDEEMOLDPROTOCOL", kClosedEmpty},
            {"not JSON", "REDEEMNOTJSON", kClosedEmpty},
            {"no answer", "REDEEMSILENCE", {true, 0, true, true, true, false, false}},
        };
        for (const Case& c : cases) {
            if (!OpenRedeem(run, watch, problems)) {
                // Without the page the remaining cases cannot run, but the closing of pages and
                // the count of props below still do.
                break;
            }
            const std::string what = c.what;
            if (what == "offline") {
                engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
            }
            if (what == "no answer") {
                service.Stop();
            }
            const Outcome seen = Redeem(run, watch, service, c.code);
            // Put back after each case, so that being offline does not reach into the next one.
            engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
            summary += "; " + what + ": " + seen.Said();
            if (!(seen == c.expected)) {
                problems.push_back("reach: the redeem page's " + what + " code: " + seen.Said() + ", where it should be " +
                                   c.expected.Said());
            }
            // Asked only when something was sent, since the service otherwise still holds the code
            // of an earlier request.
            if (seen.sent > 0 && service.arrived() != c.code) {
                problems.push_back("reach: the redeem page's " + what + " code \"" + c.code +
                                   "\" reached the service as \"" + service.arrived() + "\"");
            }
            // Confirmed away, so that it does not lie over the page the next case taps.
            if (Views().IsViewOpen(kDialog)) {
                TapShown(run, kDialog, "yesButton");
                Step(run, watch, 0.5f);
            }
            if (what == "no answer") {
                // The busy page gives up by itself; the code stays typed for another try.
                Step(run, watch, game::ProcessingViewModule::kTimeoutSeconds + 1.0f);
                engine::GameObject* field = Shown(kPage, "Input");
                const auto* input = field != nullptr ? field->GetComponent<engine::UIInput>() : nullptr;
                if (Views().IsViewOpen(kBusy) || input == nullptr || input->value() != c.code) {
                    problems.push_back("reach: after the redeem service gave no answer the busy page did not give up "
                                       "or the code typed was gone");
                }
            }
        }
        // Closed by its own button as a player would, and directly when that could not be tapped.
        if (Views().IsViewOpen(kPage) && !TapShown(run, kPage, "close")) {
            Views().CloseView(kPage);
        }
        Step(run, watch, 0.3f);
        // The language page was opened from the settings, so it is closed before them.
        for (const char* page : {kLanguages, "SettingsViewModule"}) {
            if (Views().IsViewOpen(page)) {
                Views().CloseView(page);
                Step(run, watch, 0.3f);
            }
        }
    }
    const auto shopAfter = ShopCounters(run, watch);
    const std::string wantKeys = "X " + std::to_string(keys + kKeys);
    const std::string wantRevives = "X " + std::to_string(revives + kRevives);
    // Store and shop labels must both agree. With 4 keys before, 7 in the store and "X 7" in the
    // shop are wanted; 4 would mean no grant, 10 a second one.
    if (game::PropUtil::Get_YaoShi() != keys + kKeys || game::PropUtil::Get_Fuhuo() != revives + kRevives ||
        shopAfter != std::make_pair(wantKeys, wantRevives)) {
        problems.push_back("reach: the redeemed props did not arrive once: the shop shows keys " + shopAfter.first +
                           " and revives " + shopAfter.second + ", where it should show " + wantKeys + " and " +
                           wantRevives);
    }
    bench::ReturnToMenu(run);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("reach: the redeem page (shop keys %s -> %s, revives %s -> %s)%s (%.1f s)\n", shopBefore.first.c_str(),
                shopAfter.first.c_str(), shopBefore.second.c_str(), shopAfter.second.c_str(), summary.c_str(), seconds);
}

}  // namespace reach
