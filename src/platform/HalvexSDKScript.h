#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The native SDK's script side: language, home-page promotion, installed apps, the lottery
// page and the music control the native side asks for. One instance, set when the bridge's
// component is first enabled at launch, for the app's life.
class HalvexSDKScript {
public:
    static HalvexSDKScript& m_builder();

    void ChangeGameLanguage(std::string_view code);  // logged; no further effect
    void InitMagic(std::string_view /*code*/) {}
    std::string GetSystemLanguage();  // the native "getSystemLanguage"
    std::string GetHomePageData() const { return {}; }  // the native side is not asked
    bool IsInstalled(std::string_view packageNames);  // ";"-separated: true at the first installed one
    void JumpToGp(std::string_view url, int32_t jumpType, int32_t unused, int32_t showType);
    bool ControlMusic(std::string_view text);  // inbound: "0" unpauses the music, anything else pauses it

    void InstallInbound();  // registers ControlMusic with the native SDK

    static constexpr int32_t kJumpLottery = 10;
    static inline std::function<void()> MusicPause;
    static inline std::function<void()> MusicUnpause;
    static inline std::function<std::string(int32_t showType)> LotteryUploadJson;

    static void ResetForTests();
};

}  // namespace game
