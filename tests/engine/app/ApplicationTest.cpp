/*
 * Tests the static Application values and the durable store that lives beneath its data folder.
 * The data path comes from the command line or a setter, else from XDG_DATA_HOME, then HOME, then
 * the account's home folder, and reading it creates the folder. SqliteStore puts its file into a
 * player folder below that path and installs itself as the backend of PlayerPrefs. As this state
 * is shared by the whole process, the fixture resets it around a test, and changes to the
 * environment are undone by a scoped object.
 */
#include "engine/scene/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    // A null value unsets the variable for the life of the object. Objects for the same variable
    // can be nested, since the inner one is destroyed first and puts back what the outer one had
    // set.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The text is copied before the change, because the pointer from getenv may not
            // survive a later setenv or unsetenv.
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    // Empty means that the variable was not set, which differs from a variable set to an empty
    // string: the first is unset again, the second is put back.
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override {
        Application::ResetForTests();
        // TearDown runs before the fixture's members are destroyed, so the backend is detached
        // while folder_ still exists.
        PlayerPrefs::SetBackend(nullptr);
    }
    TempFolder folder_;
};

TEST_F(ApplicationTest, DataDirFlagSetsTheDataPathInBothForms) {
    // The strings have names because argv holds no more than their c_str pointers; temporaries
    // would be gone before the parser reads them.
    const std::string dir = (folder_ / "a").string();
    const std::string joined = "--data-dir=" + (folder_ / "b").string();
    struct Case {
        std::vector<const char*> argv;
        fs::path expected;
    };
    // The flags around the data folder belong to other parts of the game and must not disturb the
    // parser, whether they come before it or after it.
    const Case cases[] = {
        {{"game", "--frames", "3", "--data-dir", dir.c_str()}, folder_ / "a"},
        {{"game", joined.c_str(), "--seed", "1"}, folder_ / "b"},
    };
    for (const Case& c : cases) {
        // Without this the second case could pass or fail on the path that the first one set.
        Application::ResetForTests();
        Application::ParseCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(Application::persistentDataPath(), c.expected.string());
        EXPECT_TRUE(fs::is_directory(c.expected)) << "created on first use";
    }
}

TEST_F(ApplicationTest, AFlagWithoutValueLeavesTheDefault) {
    // The default folder is created when it is read, so the variable points into the temporary
    // folder to keep the test out of the real home folder.
    ScopedEnv xdg("XDG_DATA_HOME", (folder_ / "xdg").c_str());
    const char* argv[] = {"game", "--data-dir"};
    // With a count of 2 the flag is the last argument, and there is nothing after it to take as
    // its value.
    Application::ParseCommandLine(2, argv);
    EXPECT_EQ(Application::persistentDataPath(), (folder_ / "xdg" / "floating-track").string());
}

TEST_F(ApplicationTest, DefaultFolderFollowsXdgThenHome) {
    ScopedEnv home("HOME", folder_.Path().c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (folder_ / "data").c_str());
        // DefaultDataPath looks at the environment at each call, so the blocks below get new
        // answers without a reset.
        EXPECT_EQ(Application::DefaultDataPath(), (folder_ / "data" / "floating-track").string());
    }
    {
        // A relative path in this variable does not count, and the choice falls through to HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Application::DefaultDataPath(), (folder_ / ".local/share/floating-track").string());
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // The first read of the path in this test. It also has to create .local and share, which do
    // not exist yet under the temporary home.
    EXPECT_EQ(Application::persistentDataPath(), (folder_ / ".local/share/floating-track").string());
    EXPECT_TRUE(fs::is_directory(folder_ / ".local/share/floating-track"));
    {
        ScopedEnv noHome("HOME", nullptr);  // the account's home folder then
        const std::string fallback = Application::DefaultDataPath();
        EXPECT_NE(fallback.find("/.local/share/floating-track"), std::string::npos) << fallback;
        // Makes sure that the answer is not the temporary HOME, which is unset within this block.
        EXPECT_NE(fallback, (folder_ / ".local/share/floating-track").string());
    }
}

TEST_F(ApplicationTest, AnUnusableDataFolderIsLoggedAndTheGameGoesOn) {
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the user has.
    std::ofstream(folder_ / "file") << "a file, not a folder";
    Application::SetPersistentDataPath((folder_ / "file" / "data").string());
    LogCapture log;
    // The path is still answered as it was set, even though no folder could be made there.
    EXPECT_EQ(Application::persistentDataPath(), (folder_ / "file" / "data").string());
    EXPECT_EQ(log.CountContaining("cannot create the data folder"), 1);
    Application::playerDataPath();
    EXPECT_EQ(log.CountContaining("cannot create the player's folder"), 1);
    // A repeated read after both failures; the total of two errors below shows that it logged
    // nothing more.
    Application::persistentDataPath();
    EXPECT_EQ(log.Count(LogType::Error), 2) << "told once, not at every read";
}

TEST_F(ApplicationTest, QuitRunsTheHookOnce) {
    int calls = 0;
    Application::SetQuitHook([&] { ++calls; });
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationTest, StartUpValuesAndSettersForTests) {
    // The start-up values are checked before the setters run, and platform and opened URLs once
    // more after the reset at the end.
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::version(), "1.0.0");
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetVersion("2.3.1");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::SetSystemLanguage("French");
    EXPECT_EQ(Application::systemLanguage(), "French");
    Application::SetIsPlaying(false);
    EXPECT_FALSE(Application::isPlaying());
    Application::OpenURL("https://example.test/a");
    Application::OpenURL("https://example.test/b");
    // The addresses are kept in the order in which they were opened.
    EXPECT_EQ(Application::OpenedURLs(), (std::vector<std::string>{"https://example.test/a", "https://example.test/b"}));
    Application::ResetForTests();
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST_F(ApplicationTest, TheDurableStoreLivesInThePlayersFolderOfTheDataFolder) {
    Application::SetPersistentDataPath((folder_ / "data").string());
    EXPECT_EQ(fs::path(Application::playerDataPath()), folder_ / "data" / "player");
    {
        // The call takes the data folder and adds the player folder itself, so it is given
        // persistentDataPath and not playerDataPath.
        auto store = SqliteStore::InstallInDataFolder(Application::persistentDataPath());
        EXPECT_EQ(store->Path(), folder_ / "data" / "player" / "prefs.db");
        PlayerPrefs::SetInt("LaunchCount", 4);
        // The backend is detached here and the store pointer ends with the block, so the 4 read
        // further down has to come from the file.
        PlayerPrefs::SetBackend(nullptr);
    }
    EXPECT_FALSE(fs::exists(folder_ / "data" / "prefs.db"));
    // The returned pointer is dropped at once; PlayerPrefs goes on answering through the backend
    // that the call installed.
    SqliteStore::InstallInDataFolder(Application::persistentDataPath());
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 4);
    PlayerPrefs::SetBackend(nullptr);
}

// A store that an earlier version kept in the data folder itself moves to the player's folder,
// so nothing the player had is lost.
TEST_F(ApplicationTest, AStoreOfTheDataFolderItselfMovesToThePlayersFolder) {
    const fs::path data = folder_ / "old";
    {
        // The block closes this store before the install below moves its file. The folder "old"
        // does not exist beforehand, so opening the store has to create it.
        SqliteStore old(data / "prefs.db");
        old.SetInt("diamonds", 5);
        old.SetString("name", "Ada");
    }
    ASSERT_TRUE(fs::exists(data / "prefs.db"));
    auto store = SqliteStore::InstallInDataFolder(data);
    EXPECT_EQ(store->Path(), data / "player" / "prefs.db");
    // The file is moved and not copied, so no second store is left behind.
    EXPECT_FALSE(fs::exists(data / "prefs.db"));
    EXPECT_EQ(PlayerPrefs::GetInt("diamonds"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    PlayerPrefs::SetBackend(nullptr);
    // With the backend detached as well, this lets go of the store before its file is copied.
    store.reset();

    // Once the player's folder holds a store, a file of that name in the data folder is never taken.
    fs::copy_file(data / "player" / "prefs.db", data / "prefs.db");
    {
        SqliteStore planted(data / "prefs.db");
        // The copy is a valid store that differs in this one value, so the number read below tells
        // which file was opened: 5 from the player's folder, 999999 from the data folder.
        planted.SetInt("diamonds", 999999);
    }
    SqliteStore::InstallInDataFolder(data);
    EXPECT_EQ(PlayerPrefs::GetInt("diamonds"), 5);
    PlayerPrefs::SetBackend(nullptr);
}

// There is no fixture here, so the ResetForTests call is both what is checked and what leaves the
// defaults in place for later tests.
TEST(ScreenTest, ResolutionIsSettableAndResets) {
    Screen::SetResolution(1080, 1920);
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::ResetForTests();
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::SystemSetting);
}

}  // namespace
}  // namespace engine
