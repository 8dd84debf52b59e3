#include "content/VersionData.h"

#include <nlohmann/json.hpp>

#include "foundation/GameLog.h"
#include "foundation/NodeQueries.h"

namespace game {
namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

bool Digits(const std::string& part) {
    if (part.empty()) {
        return false;
    }
    for (const char c : part) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

void ReadVersions(const nlohmann::json& root, const char* key, std::vector<std::shared_ptr<VersionData>>& into) {
    const nlohmann::json& list = root.at(key);
    if (list.is_null()) {
        return;
    }
    if (!list.is_array()) {
        throw std::runtime_error(std::string(key) + " is not a list");
    }
    for (const nlohmann::json& element : list) {
        const nlohmann::json& text = element.at("version");
        if (!text.is_string()) {
            throw std::runtime_error("a version is not a text");
        }
        auto version = std::make_shared<VersionData>(text.get<std::string>());
        if (!version->HasDecimalParts()) {
            throw std::runtime_error("version " + version->m_version + " is not three decimal parts");
        }
        into.push_back(std::move(version));
    }
}

}  // namespace

VersionData::VersionData(std::string text) : m_version(std::move(text)) {
    const std::vector<std::string> parts = Split(m_version);
    m_evolution = parts[0];
    m_transformation = parts.size() > 1 ? parts[1] : std::string();
    m_modify = parts.size() > 2 ? parts[2] : std::string();
}

bool VersionData::HasDecimalParts() const {
    return Split(m_version).size() >= 3 && Digits(m_evolution) && Digits(m_transformation) && Digits(m_modify);
}

VersionUpdate VersionData::Compare(const VersionData* other) const {
    if (other == nullptr) {
        return VersionUpdate::MODIFY;
    }
    if (m_evolution != other->m_evolution) {
        return VersionUpdate::EVOLUTION;
    }
    if (m_transformation != other->m_transformation) {
        return VersionUpdate::TRANSFORMATION;
    }
    if (m_modify != other->m_modify) {
        return VersionUpdate::MODIFY;
    }
    return VersionUpdate::NULL_;
}

std::optional<VersionList> VersionList::Parse(std::string_view text) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        VersionList list;
        ReadVersions(root, "androidversions", list.androidVersions);
        ReadVersions(root, "iosversions", list.iosVersions);
        return list;
    } catch (const std::exception& error) {
        GameLog::Log(std::string("VersionBase.maggic 解析错误！！！") + error.what());
        return std::nullopt;
    }
}

const VersionData* VersionList::FindVersion(const VersionData& build) const {
    const auto found = NodeQueries::FindVersion(androidVersions, build);
    return found.get();
}

const VersionData* VersionList::FindVersion(std::string_view evolution, std::string_view transformation) const {
    const auto found = NodeQueries::FindVersion(androidVersions, evolution, transformation);
    return found.get();
}

std::string VersionList::ToJson() const {
    const auto write = [](const std::vector<std::shared_ptr<VersionData>>& versions) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& version : versions) {
            if (version) {
                list.push_back({{"version", version->m_version}});
            }
        }
        return list;
    };
    return nlohmann::json{{"androidversions", write(androidVersions)}, {"iosversions", write(iosVersions)}}.dump();
}

}  // namespace game
