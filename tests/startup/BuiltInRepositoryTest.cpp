// The built-in content repository the build ships where the start-up looks for it: a first launch
// installs it, and a damaged local repository is installed again from it, keeping what was
// downloaded since.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "content/LevelDataUpdater.h"
#include "content/LevelDownloadConfig.h"
#include "content/ManifestSerializer.h"
#include "content/RepositoryPaths.h"
#include "engine/scene/Application.h"
#include "foundation/Singleton.h"
#include "persistence/CryptoUtils.h"
#include "startup/ContentWiring.h"

namespace startup_tests {
namespace {

namespace fs = std::filesystem;
using game::LevelDataUpdater;
using game::RepositoryPaths;

// A file that can't be opened reads as an empty string, the same as an empty file, so a test that
// must tell the two apart has to check existence itself.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class BuiltInRepositoryTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder, and the
    // first remove_all clears what an earlier process with the same id left. The packaged assets
    // path is set after the RepositoryPaths reset, so that reset can't undo it.
    void SetUp() override {
        root = fs::temp_directory_path() / ("built-in-repository-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        engine::Application::SetPersistentDataPath(root.string());
        RepositoryPaths::ResetForTests();
        RepositoryPaths::packagedAssetsUrl = game::PackagedAssetsFolder();
        game::CryptoUtils::Initialize();
        game::LevelDownloadConfig::DataVersion = game::LevelDownloadConfig::kBuiltInVersion;
        Updater().ResetForTests();
    }
    // The updater, the paths and the data version are shared by the whole process and outlive the
    // fixture, so they are put back here. The folder goes last, once the data path has stopped
    // naming it.
    void TearDown() override {
        Updater().ResetForTests();
        RepositoryPaths::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        game::LevelDownloadConfig::DataVersion.clear();
        fs::remove_all(root);
    }
    static LevelDataUpdater& Updater() { return game::Singleton<LevelDataUpdater>::GetInstance(); }
    // Returns what the callback reported. The flag is a local captured by reference and read
    // straight after the call, so this relies on the callback running before VerifyAtLaunch
    // returns; one that has not run counts as false.
    static bool Verify() {
        bool finished = false;
        Updater().VerifyAtLaunch([&finished](bool ok) { finished = ok; });
        return finished;
    }

    fs::path root;
};

TEST_F(BuiltInRepositoryTest, AFirstLaunchAndADamagedRepositoryInstallTheShippedArchive) {
    ASSERT_TRUE(fs::is_regular_file(RepositoryPaths::PackagedArchiveUrl())) << RepositoryPaths::PackagedArchiveUrl();
    const std::string local = RepositoryPaths::LocalRepositoryFile();
    ASSERT_FALSE(fs::exists(local));

    ASSERT_TRUE(Verify());
    const std::string installed = ReadFile(local);
    const auto manifest = game::ManifestSerializer::GetRepositorysDataByJson(installed, game::ManifestSerializer::kEnciphered);
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->version, game::LevelDownloadConfig::kBuiltInVersion);
    EXPECT_FALSE(fs::exists(RepositoryPaths::ArchivePath()));  // the copy is gone after the install

    // A level downloaded since then stays through the reinstalls.
    const std::string downloaded = RepositoryPaths::LocalResourcesFolder() + "Downloaded/level.ab";
    fs::create_directories(fs::path(downloaded).parent_path());
    std::ofstream(downloaded, std::ios::binary) << "downloaded";
    // Two kinds of damage: text that is no manifest, and a file that exists but has no bytes. The
    // second round damages the repository that the first one reinstalled.
    for (const char* damage : {"not a manifest", ""}) {
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before Verify reads it.
        std::ofstream(local, std::ios::binary | std::ios::trunc) << damage;
        ASSERT_TRUE(Verify());
        EXPECT_EQ(ReadFile(local), installed);
        EXPECT_EQ(ReadFile(downloaded), "downloaded");
    }
}

}  // namespace
}  // namespace startup_tests
