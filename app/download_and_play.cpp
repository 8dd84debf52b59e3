// A helper of the end-to-end test of level downloads: it serves one level's generated content
// over HTTPS on 127.0.0.1 (certificates made at start), prepares a data folder with the level
// unlocked and the repository of an earlier install, runs the executable with the server's
// address and CA, and checks that the level's files arrived intact and the level was played.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/TestHttps.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so the comparison at the end of main sees
// a missing download as different from any source file that has content.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The parent folders are made first because an ofstream creates a file but not the directories
// above it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Enciphered(const nlohmann::json& manifest) {
    return game::CryptoUtils::DesEncrypt(manifest.dump(), game::CryptoSettings::Key(), game::CryptoSettings::Iv());
}

// Indexes are decimal strings counted from 1, and the same index ties a "files" entry to its key
// under the level. Two files for level 3 give files "1" and "2" and one levelDatas entry with
// level "3" and keys "1" and "2". An empty list leaves both arrays empty, with no level entry at
// all.
nlohmann::json Section(const std::vector<std::pair<std::string, std::string>>& files, int level) {
    nlohmann::json section{{"files", nlohmann::json::array()}, {"levelDatas", nlohmann::json::array()},
                           {"thumbnailLevelDatas", nullptr}};
    nlohmann::json keys = nlohmann::json::array();
    for (size_t i = 0; i < files.size(); ++i) {
        const auto& [path, bytes] = files[i];
        const std::string md5 = game::CryptoUtils::Md5OfBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        section["files"].push_back(
            {{"index", std::to_string(i + 1)}, {"path", path}, {"md5", md5}, {"scale", std::to_string(bytes.size())}});
        keys.push_back({{"index", std::to_string(i + 1)}});
    }
    if (!files.empty()) {
        section["levelDatas"].push_back({{"level", std::to_string(level)}, {"keys", keys}});
    }
    return section;
}

// Appends to output rather than replacing it, with stderr merged in. The result is the exit code
// of the shell that runs the command, or -1 when the pipe cannot be opened or the shell did not
// exit normally.
int Run(const std::string& command, std::string& output) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    char buffer[4096];
    size_t read = 0;
    // The pipe is drained to its end before pclose, so a command that prints a lot is neither
    // blocked on a full pipe nor cut off while writing.
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, read);
    }
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Fail(const std::string& why, const std::string& output = "") {
    std::fprintf(stderr, "download_and_play: %s\n%s\n", why.c_str(), output.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: download_and_play APP UNLOCK DATA_DIR LEVEL GENERATED_RESOURCES\n");
        return 2;
    }
    const std::string app = argv[1];
    const std::string unlock = argv[2];
    const fs::path data = argv[3];
    const int level = std::stoi(argv[4]);
    const fs::path levels = fs::path(argv[5]) / "Levels" / ("World" + std::to_string(level));
    game::CryptoUtils::Initialize();

    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(levels)) {
        // This relative path serves three times: as the manifest's "path", as the end of the
        // served URL path, and as the file's place under the data folder.
        files.push_back({"Repositorys/ANDROID/Levels/World" + std::to_string(level) + "/" +
                             entry.path().filename().string(),
                         Read(entry.path())});
    }
    // Directory order is unspecified; sorting gives a file the same manifest index on every run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        return Fail("no generated content in " + levels.string());
    }
    const std::string bom = "\xEF\xBB\xBF";
    std::map<std::string, std::string> served;
    served["/cdn/versionBase.maggic"] = bom + R"({"androidversions":[{"version":"1.80.0"}],"iosversions":null})";
    // The folder spells version 1.80.0 with underscores. The byte order mark stands in front of
    // the enciphered text and is not part of what is enciphered.
    served["/cdn/1_80_0/Repositorys/ANDROID/Repository.maggic"] =
        bom + Enciphered({{"version", "1.80.0"}, {"theme", Section(files, level)}, {"assetbundle", Section({}, level)}});
    for (const auto& [path, bytes] : files) {
        served["/cdn/1_80_0/" + path] = bytes;
    }
    engine::testing::TestHttpsServer server;
    // The handler holds served by reference, so the map is declared before the server and filled
    // before Start.
    server.server().Get(R"(/.*)", [&served](const httplib::Request& req, httplib::Response& res) {
        const auto found = served.find(req.path);
        if (found == served.end()) {
            res.status = 404;
            return;
        }
        res.set_content(found->second, "application/octet-stream");
    });
    server.Start();

    // The whole data folder is deleted, since files left by an earlier run could pass the final
    // comparison without any download.
    fs::remove_all(data);
    // Same version as the served manifest, but with empty sections: only the file lists differ, so
    // the level's files are known from the server's copy alone.
    Write(data / "Repositorys/ANDROID/Repository.maggic",
          Enciphered({{"version", "1.80.0"}, {"theme", Section({}, level)}, {"assetbundle", Section({}, level)}}));
    std::string output;
    if (Run(unlock + " " + data.string() + " " + std::to_string(level), output) != 0) {
        return Fail("the level could not be unlocked", output);
    }
    const std::string command = app + " --data-dir " + data.string() + " --level " + std::to_string(level) +
                                " --dt 0.05 --content-url " + server.Url("/cdn/") + " --content-ca " +
                                engine::testing::TestCertificates::Get().caFile();
    // Run appends, so without this the unlock tool's text would be searched along with the app's.
    output.clear();
    const int code = Run(command, output);
    std::fputs(output.c_str(), stdout);
    // These phrases must match the app's own messages. The opening bracket is part of the search,
    // so a count of 2 does not match "(12 files".
    if (code != 0 || output.find("content is present (" + std::to_string(files.size()) + " files") == std::string::npos ||
        output.find("handed over to the result flow") == std::string::npos) {
        return Fail("the level was not downloaded and played (exit " + std::to_string(code) + ")");
    }
    for (const auto& [path, bytes] : files) {
        if (Read(data / path) != bytes) {
            return Fail(path + " did not arrive intact");
        }
    }
    std::printf("download_and_play: level %d downloaded over HTTPS (%zu files) and played\n", level, files.size());
    return 0;
}
