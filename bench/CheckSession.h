// The process a check plays in: a data folder of its own under the system's temporary folder
// (removed when the check ends), the game's process set-up and the SQLite store the game opens in
// that folder, so that a check plays as the game does without touching the player's data.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/scene/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "persistence/CryptoUtils.h"
#include "startup/HeadlessRun.h"

namespace bench {

class CheckSession {
public:
    explicit CheckSession(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            problem_ = "no temporary data folder could be made";
            return;
        }
        folder_ = pattern;
        Open();
    }
    // A later start of the game on the data folder an earlier session left: the folder stays.
    struct Existing {
        std::filesystem::path folder;
    };
    explicit CheckSession(Existing existing) : keep_(true) {
        folder_ = std::move(existing.folder);
        if (!std::filesystem::is_directory(folder_)) {
            problem_ = "no data folder at " + folder_.string();
            return;
        }
        Open();
    }
    ~CheckSession() {
        engine::PlayerPrefs::SetBackend(nullptr);
        store_.reset();
        std::error_code ec;
        if (!folder_.empty() && !keep_) {
            std::filesystem::remove_all(folder_, ec);
        }
    }
    CheckSession(const CheckSession&) = delete;
    CheckSession& operator=(const CheckSession&) = delete;

    // Why the check cannot play; empty when it can.
    const std::string& problem() const { return problem_; }

private:
    void Open() {
        engine::Application::SetPersistentDataPath(folder_.string());
        game::CryptoUtils::Initialize();
        game::HeadlessRun::PrepareProcess();
        store_ = engine::SqliteStore::InstallInDataFolder(engine::Application::persistentDataPath());
        if (!store_->IsDurable()) {
            problem_ = "the store could not be opened in " + folder_.string();
        }
    }

    std::filesystem::path folder_;
    bool keep_ = false;
    std::shared_ptr<engine::SqliteStore> store_;
    std::string problem_;
};

}  // namespace bench
