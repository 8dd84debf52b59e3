/*
 * Keeps analytics events in memory and, when writeFile is on, appends each to a log file. Record
 * first replaces the registered identities, then stores and writes that same masked event. An
 * identity must therefore be added before the events that mention it, as events already stored are
 * not changed.
 */
#include "engine/device/AnalyticsSink.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace engine {
namespace {

struct State {
    std::vector<AnalyticsSink::Event> events;
    std::vector<std::string> identities;
};

State& S() {
    static State state;
    return state;
}

// Takes the first 4 bytes of the SHA-256 hash, giving "id#" and eight hex digits. Equal texts give
// equal digests, so events of one identity can still be matched.
std::string Digest(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), hash.data(), &length, EVP_sha256(), nullptr);
    std::string hex = "id#";
    // Two hex digits and the terminating zero that snprintf writes.
    char byte[3];
    for (unsigned int i = 0; i < 4 && i < length; ++i) {
        std::snprintf(byte, sizeof(byte), "%02x", hash[i]);
        hex += byte;
    }
    return hex;
}

void Mask(std::string& text) {
    for (const std::string& identity : S().identities) {
        for (size_t at = text.find(identity); at != std::string::npos; at = text.find(identity, at)) {
            const std::string digest = Digest(identity);
            text.replace(at, identity.size(), digest);
            // The search goes on behind the digest. An identity such as "id" occurs in the digest
            // itself and would otherwise be replaced forever.
            at += digest.size();
        }
    }
}

// One event is one line: tabs and line breaks inside a text would split it.
std::string Flat(std::string_view text) {
    std::string flat(text);
    for (char& c : flat) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return flat;
}

}  // namespace

void AnalyticsSink::Record(Event event) {
    Mask(event.name);
    for (auto& [key, value] : event.params) {
        Mask(key);
        Mask(value);
    }
    // Stored before the file is tried, so a failed write still leaves the event in Events().
    S().events.push_back(event);
    if (!writeFile) {
        return;
    }
    std::ofstream file(FilePath(), std::ios::app);
    if (!file) {
        Debug::LogWarning("Analytics: the event file cannot be written");
        return;
    }
    file << Line(event) << '\n';
}

const std::vector<AnalyticsSink::Event>& AnalyticsSink::Events() {
    return S().events;
}

void AnalyticsSink::AddIdentity(std::string_view text) {
    // An empty text is found at every position, so the loop in Mask would never end.
    if (text.empty()) {
        return;
    }
    S().identities.emplace_back(text);
}

std::string AnalyticsSink::FilePath() {
    return (std::filesystem::path(Application::playerDataPath()) / "analytics.log").string();
}

std::string AnalyticsSink::Line(const Event& event) {
    std::string line = Flat(event.kind) + '\t' + Flat(event.name);
    for (const auto& [key, value] : event.params) {
        line += '\t' + Flat(key) + '=' + Flat(value);
    }
    return line;
}

void AnalyticsSink::ResetForTests() {
    S() = State{};
    writeFile = false;
}

}  // namespace engine
