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

// The page the home page moves to, posted with CC_REFRESH_LOGINKEY.
struct ViewOpenOptions {
    int32_t key = 0;
    bool smooth = true;
    float duration = 0.3f;
    bool escape = false;
};

}  // namespace game
