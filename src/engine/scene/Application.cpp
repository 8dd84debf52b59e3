/*
 * Keeps the process-wide settings in one State object that the static methods read and write. Most
 * setters just record a value. The data folder is resolved lazily: setting a path touches no disk,
 * and the first read afterwards creates the folder. Nothing here locks, so use from several
 * threads needs outside synchronisation.
 */
#include "engine/scene/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/scene/Debug.h"

namespace engine {

namespace {

constexpr const char* kDataFolderName = "floating-track";

struct State {
    std::string dataPath;  // empty until resolved
    // False until the folder for the current path has been tried; each new path clears it.
    bool dataPathReady = false;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0.0";
    std::string systemLanguage = "English";
    bool isPlaying = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<void()> quitHook;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
};

// Built on the first call, which makes it usable from other static initialisers. The getters that
// return references point into this object.
State& S() {
    static State state;
    return state;
}

// An empty HOME counts as unset. The user database comes next, and the current folder is the last
// resort.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

// Resolved against the working directory at the time of the call, so a later change of directory
// does not move the path. Dots are folded by text alone: "../data" from /srv/game gives /srv/data.
// If resolving fails, the path is returned as given.
std::string Absolute(std::string_view path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    return (ec ? std::filesystem::path(path) : absolute.lexically_normal()).string();
}

}  // namespace

// Both "--data-dir DIR" and "--data-dir=DIR"; other arguments belong to the host.
void Application::ParseCommandLine(int argc, const char* const* argv) {
    const std::string_view flag = "--data-dir";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == flag && i + 1 < argc) {
            // The increment consumes DIR so that it is not read as an argument itself. A flag with
            // nothing after it is ignored, and the last of several flags wins.
            SetPersistentDataPath(argv[++i]);
        } else if (arg.size() > flag.size() + 1 && arg.substr(0, flag.size()) == flag &&
                   arg[flag.size()] == '=') {
            // The size test above requires at least one character after '=', so an empty value
            // does not reset the folder.
            SetPersistentDataPath(arg.substr(flag.size() + 1));
        }
    }
}

const std::string& Application::persistentDataPath() {
    State& s = S();
    if (!s.dataPathReady) {
        if (s.dataPath.empty()) {
            s.dataPath = DefaultDataPath();
        }
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
        if (ec) {
            Debug::LogError("Application: cannot create the data folder " + s.dataPath + ": " + ec.message());
        }
        // Set even after a failure: the error is logged once and the path still returned, with no
        // new attempt until another path is set.
        s.dataPathReady = true;
    }
    return s.dataPath;
}

std::string Application::playerDataPath() {
    const std::string path = persistentDataPath() + "/" + std::string(kPlayerFolder);
    std::error_code ec;
    // Runs on every call, unlike the data folder's creation. An existing folder is no error, and
    // one deleted meanwhile is made again.
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Debug::LogError("Application: cannot create the player's folder " + path + ": " + ec.message());
    }
    return path;
}

// A reference obtained earlier from persistentDataPath sees this change, and it stays empty after
// a reset until that method is called again.
void Application::SetPersistentDataPath(std::string_view path) {
    State& s = S();
    s.dataPath = path.empty() ? std::string() : Absolute(path);
    s.dataPathReady = false;
}

std::string Application::DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (xdg != nullptr && xdg[0] == '/') {
        return (std::filesystem::path(xdg) / kDataFolderName).string();
    }
    return (std::filesystem::path(HomeFolder()) / ".local" / "share" / kDataFolderName).string();
}

RuntimePlatform Application::platform() {
    return S().platform;
}

void Application::SetPlatform(RuntimePlatform value) {
    S().platform = value;
}

const std::string& Application::version() {
    return S().version;
}

void Application::SetVersion(std::string_view value) {
    S().version = value;
}

const std::string& Application::systemLanguage() {
    return S().systemLanguage;
}

void Application::SetSystemLanguage(std::string_view value) {
    S().systemLanguage = value;
}

bool Application::isPlaying() {
    return S().isPlaying;
}

// Independent of quitting: Quit does not clear this flag.
void Application::SetIsPlaying(bool value) {
    S().isPlaying = value;
}

NetworkReachability Application::internetReachability() {
    return S().reachability;
}

void Application::SetInternetReachability(NetworkReachability value) {
    S().reachability = value;
}

void Application::Quit() {
    State& s = S();
    if (s.quitRequested) {
        return;
    }
    // Set before the hook runs, so a hook that calls Quit itself returns at once instead of
    // recursing.
    s.quitRequested = true;
    if (s.quitHook) {
        s.quitHook();
    }
}

// A hook installed after Quit has been called is not run, as later calls return early.
void Application::SetQuitHook(std::function<void()> hook) {
    S().quitHook = std::move(hook);
}

bool Application::QuitRequested() {
    return S().quitRequested;
}

void Application::OpenURL(std::string_view url) {
    S().openedUrls.emplace_back(url);
}

const std::vector<std::string>& Application::OpenedURLs() {
    return S().openedUrls;
}

void Application::ResetForTests() {
    // Also drops the quit hook, the quit request and the list of opened pages. The frame rate
    // lives outside State and needs its own reset.
    S() = State{};
    targetFrameRate = -1;
}

}  // namespace engine
