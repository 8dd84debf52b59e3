#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer, LinuxEditor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The running application: where the player's data lives, what it runs on, and quitting.
class Application {
public:
    static void ParseCommandLine(int argc, const char* const* argv);  // reads --data-dir DIR (or =DIR)
    static const std::string& persistentDataPath();            // absolute; the folder is created on first use
    static void SetPersistentDataPath(std::string_view path);  // empty: back to the default folder
    static std::string
    DefaultDataPath();  // $XDG_DATA_HOME/floating-track, else ~/.local/share/floating-track
    // The player's own folder inside the data folder (the store and the logs), apart from the
    // downloaded content that shares the data folder; no content path may name it.
    static std::string playerDataPath();  // persistentDataPath + "/player"; created on first use
    static constexpr std::string_view kPlayerFolder = "player";

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);
    static const std::string& version();  // "1.0.0" unless set
    static void SetVersion(std::string_view value);
    // The device language as the platform names it in English ("German", "ChineseSimplified",
    // "Chinese" without a script, "Unknown"...); "English" unless set.
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string_view value);
    static bool isPlaying();  // true while the game runs
    static void SetIsPlaying(bool value);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);

    static void Quit();                                   // marks the quit and runs the hook once
    static void SetQuitHook(std::function<void()> hook);  // what the host does on a quit
    static bool QuitRequested();

    // The system browser, headless: the pages it was asked to open, in order.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();

    static void ResetForTests();  // every setting back to its start-up value

    static inline int32_t targetFrameRate = -1;  // -1: the platform's default rate
};

}  // namespace engine
