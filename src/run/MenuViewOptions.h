#pragma once
#include <cstdint>

namespace game {

// The home page's tabs, as the menu and the level launcher post them with CC_REFRESH_TABNAME.
enum class TabNames : int32_t {
    Default = 0,
    Home = 1,
    LevelList = 2,
    Leaderboard = 3,
    Shopping = 4,
    Setting = 5,
    LevelSet = 6
};

// How the home page was entered, posted with CC_LOGINVIEW_REFRESH_SELECTTYPE.
enum class SelectType : int32_t { DefaultIn = 1, ListIn = 2, LevelSetIn = 3 };

// The page the home page moves to, posted with CC_REFRESH_LOGINKEY (event 1).
struct ViewOpenOptions {
    int32_t key = 0;         // the home screen page to show
    bool isSmooth = true;    // slide there instead of jumping
    float duration = 0.3f;   // seconds of the slide
    bool isEsc = false;      // the request comes from the back key

    ViewOpenOptions() = default;
    ViewOpenOptions(int32_t pageKey, bool smooth, float slideDuration, bool fromEsc)
        : key(pageKey), isSmooth(smooth), duration(slideDuration), isEsc(fromEsc) {}
};

}  // namespace game
