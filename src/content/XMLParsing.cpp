#include "content/XMLParsing.h"

#include <pugixml.hpp>

#include <cctype>
#include <stdexcept>

#include "content/Constants.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"

namespace game {
namespace {

struct Links {
    std::string rateUs;
    std::string dataUrl;
    float adsInterval = 0;
    std::string moreGames;
    std::string useNewUri;
};

// All text inside the element, nested elements included (to a sane depth).
std::string AllText(const pugi::xml_node& node, int depth = 0) {
    std::string text;
    if (depth > 32) {
        return text;
    }
    for (const pugi::xml_node& part : node.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
            text += part.value();
        } else if (part.type() == pugi::node_element) {
            text += AllText(part, depth + 1);
        }
    }
    return text;
}

std::string Child(const pugi::xml_node& links, const char* name) {
    const pugi::xml_node child = links.child(name);
    if (!child) {
        throw std::runtime_error(std::string("no ") + name);
    }
    return AllText(child);
}

std::string Switch(const pugi::xml_node& links, const char* name) {
    const std::string text = Child(links, name);
    bool value = false;
    if (!engine::TryParseBool(text, value)) {
        throw std::runtime_error(std::string(name) + " is neither true nor false");
    }
    return text;
}

}  // namespace

void XMLParsing::Start() {
    engine::DontDestroyOnLoad(gameObject());
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        StartRoutine(XML_DownloadnData());
        return;
    }
    if (updateConstants) {
        updateConstants();
    }
}

engine::Routine XMLParsing::XML_DownloadnData() {
    const std::string link = constants ? constants->xmlLink : std::string();
    auto request = engine::net::HttpRequest::Get(link);
    request->maxBytes = 256 * 1024;
    request->Send();
    co_await request;
    if (!request->ok()) {
        Fallback("XML Download Error");
        co_return;
    }
    mydownloadString = request->text();
    if (!UpdateLinks(mydownloadString)) {
        Fallback("Something is wrong");
    }
}

bool XMLParsing::UpdateLinks(std::string_view document) {
    pugi::xml_document xmlDoc;
    if (!xmlDoc.load_buffer(document.data(), document.size())) {
        return false;
    }
    std::vector<Links> read;
    try {
        for (const pugi::xpath_node& found : xmlDoc.select_nodes("DATA/LINKS")) {
            const pugi::xml_node links = found.node();
            Links values;
            values.rateUs = Child(links, "RATE_US");
            values.dataUrl = Child(links, "DATA_URL");
            if (!engine::TryParseFloat(Child(links, "ADI"), values.adsInterval)) {
                throw std::runtime_error("ADI is not a number");
            }
            values.moreGames = Switch(links, "MGS");
            values.useNewUri = Switch(links, "USE_NEW_URI");
            read.push_back(std::move(values));
        }
    } catch (const std::exception& failure) {
        GameLog::Log(std::string("XML configuration: ") + failure.what());
        return false;
    }
    if (Constants* target = constants.Get()) {
        for (const Links& values : read) {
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
