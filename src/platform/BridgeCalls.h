#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The checks of what the native side hands to the bridge's inbound entries, before anything
// is applied: a prize text and the lottery page's prop and level records. A refusal names its
// reason.
class BridgeCalls {
public:
    using IsProp = std::function<bool(int32_t id)>;
    struct Prize {
        int32_t scene = 0;
        int32_t id = 0;
        int32_t count = 0;
    };

    static std::optional<Prize> ReadPrize(std::string_view text, const IsProp& isProp, std::string& reason);  // "scene|prop id|count"
    // Every entry a prop with a count of 1 to the cap, and no prop's total past the cap.
    static bool CheckPropRecord(std::string_view json, const IsProp& isProp, std::string& reason);
    // Every entry a level of the game with a lock state in range.
    static bool CheckLevelRecord(std::string_view json, std::string& reason);

    static constexpr int32_t kMaxPrizeCount = 100000;
    static constexpr int32_t kLevelCount = 53;
    static constexpr int32_t kMinLockState = 1;
    static constexpr int32_t kMaxLockState = 10;
};

}  // namespace game
