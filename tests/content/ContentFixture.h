/*
 * Gives the content tests their common ground: helpers that write files, zips and enciphered
 * manifests, and a base fixture that points the game's global state at a temporary folder. A test
 * describes files as FileSpec values, Manifest turns them into JSON with digests and sizes
 * computed from the bytes, and Enciphered gives the text that goes on disk or onto a test server.
 * Much of the state set here is static or belongs to a singleton, so SetUp and TearDown both reset
 * it. A subclass that overrides them calls the base SetUp first and the base TearDown last.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentHooks.h"
#include "content/DownloadChannels.h"
#include "content/LevelDataUpdater.h"
#include "content/LevelDownloadConfig.h"
#include "content/RepositoryPaths.h"
#include "content/ServerConfigs.h"
#include "content/WWWScript.h"
#include "content/ZipUtility.h"
#include "engine/net/TestHttps.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace game::testing {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as stored. A file that does not open reads as an empty string,
    // so a missing file shows up as a mismatch with the expected text.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    // An ofstream creates a file but not its folders, so these come first. The unnamed stream
    // closes at the end of its statement, and the text is written out when the function returns.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A zip made by the test: entries are (name, data); a name ending in "/" is a folder.
inline void MakeZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries,
                    const std::vector<std::string>& symlinks = {}) {
    fs::remove(path);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // ASSERT macros need a function that returns void; a failure here ends the helper, not the
    // calling test.
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, data] : entries) {
        if (!name.empty() && name.back() == '/') {
            ASSERT_GE(zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8), 0) << name;
            continue;
        }
        // An empty entry has no buffer to hand over: libzip would not free one of length 0.
        char* copy = nullptr;
        if (!data.empty()) {
            // Comes from malloc because libzip releases the buffer with free once the last
            // argument of zip_source_buffer is 1.
            copy = static_cast<char*>(malloc(data.size()));
            std::memcpy(copy, data.data(), data.size());
        }
        zip_source_t* source = zip_source_buffer(archive, copy, data.size(), copy != nullptr ? 1 : 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << name;
        for (const std::string& link : symlinks) {
            if (link == name) {
                // Unix zips keep the file mode in the upper 16 bits of the external attributes.
                // 0120777 marks a symbolic link, whose entry data is then the path it points to.
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 (0120777u) << 16);
            }
        }
    }
    // libzip reads the sources and writes the archive here, so the buffers handed over above must
    // stay alive until this call.
    ASSERT_EQ(zip_close(archive), 0);
}

inline std::string Md5(const std::string& bytes) {
    return CryptoUtils::Md5OfBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

inline std::string Enciphered(const nlohmann::json& manifest) {
    return CryptoUtils::DesEncrypt(manifest.dump(), CryptoSettings::Key(), CryptoSettings::Iv());
}

// The UTF-8 byte order mark. Served texts carry it, local repository files do not, and a download
// is expected to store the text without it.
inline const std::string kBom = "\xEF\xBB\xBF";

// One file of a manifest section.
struct FileSpec {
    // Levels refer to the file by this key, looked up within the same section.
    std::string index;
    // For a theme file relative to the data folder, for a pack file relative to
    // Repositorys/ANDROID/Resources.
    std::string path;
    // Stays out of the manifest, which gets the digest and length of these bytes.
    std::string bytes;
};

// A manifest of the given version whose theme section gives each level its files.
inline nlohmann::json Manifest(const std::string& version, const std::vector<FileSpec>& theme,
                               const std::map<int, std::vector<std::string>>& levels,
                               const std::vector<FileSpec>& pack = {},
                               const std::map<int, std::vector<std::string>>& packLevels = {},
                               const std::map<int, std::vector<std::string>>& thumbnails = {}) {
    const auto section = [](const std::vector<FileSpec>& files, const std::map<int, std::vector<std::string>>& groups,
                            const std::map<int, std::vector<std::string>>& thumbs) {
        nlohmann::json out;
        // Set explicitly, so that a section without files holds an empty array and not null.
        out["files"] = nlohmann::json::array();
        for (const FileSpec& f : files) {
            // The size is written as text: "world one" gives a scale of "9".
            out["files"].push_back({{"index", f.index}, {"path", f.path}, {"md5", Md5(f.bytes)},
                                    {"scale", std::to_string(f.bytes.size())}});
        }
        // Turns {5, {"1", "2"}} into an object with level "5" and keys of index "1" and "2".
        // Levels come out in ascending order, as the map keeps them.
        const auto list = [](const std::map<int, std::vector<std::string>>& from) {
            nlohmann::json groupsJson = nlohmann::json::array();
            for (const auto& [level, keys] : from) {
                nlohmann::json keyList = nlohmann::json::array();
                for (const std::string& key : keys) {
                    keyList.push_back({{"index", key}});
                }
                groupsJson.push_back({{"level", std::to_string(level)}, {"keys", keyList}});
            }
            return groupsJson;
        };
        out["levelDatas"] = list(groups);
        out["thumbnailLevelDatas"] = list(thumbs);
        return out;
    };
    return {{"version", version},
            {"theme", section(theme, levels, thumbnails)},
            {"assetbundle", section(pack, packLevels, {})}};
}

// A fresh data folder, an in-memory store, a reset engine and a client that trusts the test CA.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The process id keeps parallel runs apart. Running SetUp twice in one test gives the same
        // name again, hence the removal that follows.
        root = fs::temp_directory_path() / ("content-test-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "package");
        engine::Application::SetPersistentDataPath((root / "data").string());
        RepositoryPaths::ResetForTests();
        RepositoryPaths::packagedAssetsUrl = (root / "package").string() + "/";
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        ContentHooks::ResetForTests();
        // Reads freeBytes at the time of the call, so a test can change the free space between two
        // attempts.
        ContentHooks::GetPathMemory = [this](const std::string&) { return freeBytes; };
        // Records the message instead of showing it and keeps the button's callback, which a test
        // presses later by calling dialogButton.
        ContentHooks::ShowDialogYes = [this](const std::string& message, const std::string&, std::function<void()> button) {
            dialogs.push_back(message);
            dialogButton = std::move(button);
        };
        LevelDownloadConfig::DataVersion = "1.80.0";
        Singleton<LevelDataUpdater>::GetInstance().ResetForTests();
        DownloadChannels::ResetForTests();
        WWWScriptPool::ResetForTests();
        GameLog::m_enabled = false;
    }
    void TearDown() override {
        DownloadChannels::ResetForTests();
        WWWScriptPool::ResetForTests();
        Singleton<LevelDataUpdater>::GetInstance().ResetForTests();
        // The hooks set in SetUp capture this fixture, so they must be gone before it is
        // destroyed.
        ContentHooks::ResetForTests();
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
        RepositoryPaths::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        LevelDownloadConfig::BaseUrl.clear();
        fs::remove_all(root);
    }

    // Without an argument this is the data folder itself, with a separator at its end.
    fs::path Data(const std::string& relative = "") const { return root / "data" / relative; }
    LevelDataUpdater& Updater() { return Singleton<LevelDataUpdater>::GetInstance(); }

    fs::path root;
    std::shared_ptr<engine::MemoryStore> store;
    // 2 to the power of 40 bytes, so the storage check stays out of the way until a test lowers
    // it.
    int64_t freeBytes = int64_t{1} << 40;
    std::vector<std::string> dialogs;
    // Empty until a dialog has been asked for; calling it before that throws.
    std::function<void()> dialogButton;
    engine::testing::TestClientSettings client;
};

}  // namespace game::testing
