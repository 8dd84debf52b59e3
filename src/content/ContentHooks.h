#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// What the content downloads ask of the native bridge, the pages and the level data, which sit
// elsewhere or higher. Start-up points these at their owners; unset, each answers as below.
struct ContentHooks {
    // Free bytes of the volume that holds the folder ("getPathMemory"); unset: the file system's count.
    static inline std::function<int64_t(const std::string& folder)> GetPathMemory;
    static inline std::function<std::string()> GetDevice;  // the device model ("getDevice"); unset: "headless"
    // The one-button dialog: message, second text, the button's callback.
    static inline std::function<void(const std::string&, const std::string&, std::function<void()>)> ShowDialogYes;
    static inline std::function<std::vector<int32_t>()> BaseLevels;                // the built-in levels
    static inline std::function<std::vector<int32_t>(bool all)> GetFlaggedLevels;  // levels with content
    static inline std::function<void(int32_t level, int32_t value)> SetLevelFlag;  // marks a level's content

    static int64_t PathMemory(const std::string& folder);
    static std::string Device();
    // False when no dialog can be shown (the hook is unset): the caller ends its work itself.
    static bool ShowDialog(const std::string& message, const std::string& second, std::function<void()> onButton);
    static std::vector<int32_t> Levels(bool base, bool all);  // base: BaseLevels, else GetFlaggedLevels(all)
    static void ResetForTests();
};

}  // namespace game
