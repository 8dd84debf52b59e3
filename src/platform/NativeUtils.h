#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BridgeCalls.h"

namespace game {

// The bridge to the native side: outbound calls to the native SDK's static methods while the
// bridge is enabled, and the entries the native side calls. Every inbound entry checks what it
// is given before anything is applied; a malformed call is logged and answers false.
class NativeUtils {
public:
    static NativeUtils& Instance();  // the one bridge object

    void Call(std::string_view method, const std::vector<std::string>& args = {});  // nothing while disabled
    std::string Call_string(std::string_view method, const std::vector<std::string>& args = {});  // "" while disabled
    bool Call_bool(std::string_view method, const std::vector<std::string>& args = {});  // false while disabled
    int64_t Call_long(std::string_view method, const std::vector<std::string>& args = {});  // 1 while disabled
    int64_t GetPathMemory(std::string_view folder);  // free bytes of the folder's volume, bridge or not

    void ShakePhone();           // one short vibration
    static bool IsIphoneX();     // height / width in whole numbers above 1
    int32_t LoginFromNotificaiton() const;  // the level of the notification that opened the app; -1 none
    // A level code: 999 opens the shop, 998 the native lottery page, a level number moves the
    // home page to that level. A code that is no number, or a level no page holds, moves nothing.
    void jumpToLevel(std::string_view code);
    void InsideDownload(bool inside);          // no effect: it only reads a cloud switch
    void reportAppsflyer(std::string_view eventName, std::string_view json);  // nothing in this build

    // Inbound entries. Each answers whether the call was applied, but getProps, which answers
    // its text.
    bool sendPrize(std::string_view text);             // "scene|prop id|count"
    std::string getProps();                            // the lottery's prop record as JSON
    bool setAddPropNumberData(std::string_view json);  // prizes from the lottery page
    bool setLevelData(std::string_view json);          // lock states from the lottery page

    void InstallInbound();  // registers the inbound entries with the native SDK

    bool m_enabled = true;  // on from the start; nothing turns it off
    static inline std::string packageIdentifier = "com.pelmarin.vostrel";  // the app's package

    // What the bridge hands to higher areas; set at start-up.
    static inline std::function<void(int32_t propId, int32_t count)> AddProp;
    static inline std::function<std::string()> LotteryPropsJson;               // the lottery module's record
    static inline std::function<void(std::string_view json)> LotteryApplyProps;  // after the checks
    static inline std::function<void(std::string_view json)> LotteryApplyLevels;
    static inline std::function<bool(int32_t level)> MoveHomeToLevel;  // false: no page holds it

    static constexpr int32_t kShopCode = 999;
    static constexpr int32_t kLotteryCode = 998;
    static constexpr int32_t kMaxPrizeCount = BridgeCalls::kMaxPrizeCount;
    static constexpr int32_t kLevelCount = BridgeCalls::kLevelCount;
    static constexpr int32_t kMinLockState = BridgeCalls::kMinLockState;
    static constexpr int32_t kMaxLockState = BridgeCalls::kMaxLockState;

    static void ResetForTests();  // enabled, hooks unset
};

}  // namespace game
