#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// What the ground floor asks of higher areas. The owners (the platform bridges, the content
// downloads, the localisation) set these at start-up; unset, each answers neutrally.
struct FoundationHooks {
    static inline std::function<void()> ShowStorageDialog;     // warns the player about storage trouble
    static inline std::function<float()> GetFreeStorage;        // bytes free for level data
    static inline std::function<std::string(int32_t)> GetText;  // a language-table text by id

    static void ShowStorageDialogNow() {
        if (ShowStorageDialog) {
            ShowStorageDialog();
        }
    }
    static float FreeStorage() { return GetFreeStorage ? GetFreeStorage() : 0.0f; }
    static std::string Text(int32_t textId) { return GetText ? GetText(textId) : std::string(); }
};

}  // namespace game
