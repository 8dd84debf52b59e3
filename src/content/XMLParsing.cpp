#include "content/XMLParsing.h"

#include "content/Constants.h"
#include "content/GameConfigDocument.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"

namespace game {

void XMLParsing::Start() {
    engine::DontDestroyOnLoad(gameObject());
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (updateConstants) {
            updateConstants();
        }
        return;
    }
    if (!constants || !engine::net::HttpClient::IsHttps(constants->xmlLink)) {
        Fallback("XML configuration: no https address");  // nothing is asked of the network
        return;
    }
    StartRoutine(XML_DownloadnData());
}

engine::Routine XMLParsing::XML_DownloadnData() {
    const std::string link = constants ? constants->xmlLink : std::string();
    auto request = engine::net::HttpRequest::Get(link);
    request->maxBytes = 256 * 1024;
    request->Send();
    co_await request;
    if (!request->isDone()) {
        Fallback("XML Download Error");
        co_return;
    }
    // A failed request's body (an error page) is never read as the document.
    if (!request->ok()) {
        Fallback("Something is wrong");
        co_return;
    }
    mydownloadString = request->text();
    if (!UpdateLinks(mydownloadString)) {
        Fallback("Something is wrong");
    }
}

bool XMLParsing::UpdateLinks(std::string_view document) {
    std::string problem;
    const auto read = GameConfigDocument::Read(document, &problem);
    if (!read) {
        GameLog::Log("XML configuration: " + problem);
        return false;
    }
    if (Constants* target = constants.Get()) {
        for (const GameConfigDocument::Links& values : *read) {
            if (engine::net::HttpClient::IsHttps(values.rateUs)) {
                target->RateGame = values.rateUs;
            } else {
                GameLog::Log("XML configuration: RATE_US is not https; kept");
            }
            if (engine::net::HttpClient::IsHttps(values.dataUrl)) {
                target->dataURL = values.dataUrl;
            } else {
                GameLog::Log("XML configuration: DATA_URL is not https; kept");
            }
            target->AdsInterval = values.adsInterval;
            target->MoreGames = values.moreGames;
            target->UseNewURI = values.useNewUri;
        }
    }
    if (updateConstants) {
        updateConstants();
    }
    return true;
}

void XMLParsing::Fallback(std::string_view logText) {
    const auto file = engine::Resources::Load<engine::TextAsset>(fileName);
    if (!file || !UpdateLinks(file->text())) {
        engine::Debug::LogError("XML configuration: the built-in " + fileName + " does not read");
    }
    engine::Debug::Log(logText);
}

}  // namespace game
