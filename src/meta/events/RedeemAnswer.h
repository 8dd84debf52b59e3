#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The redeem-code service's answer and the record of the codes granted. An answer is accepted
// when its code, protocol and state say so and every prize reads; the prizes of a code are
// granted once, together with the code's record.
class RedeemAnswer {
public:
    using Prize = std::pair<int32_t, int32_t>;  // prop id, count
    using PrizeSink = std::function<bool(int32_t id, int32_t count)>;  // false: the prize was refused

    static std::optional<std::vector<Prize>> Read(std::string_view json);  // none: not accepted
    // Hands an accepted answer's prizes to the sink, unless the code was granted before;
    // answers how many the sink took. A malformed answer grants nothing and records nothing.
    static int32_t Apply(std::string_view code, std::string_view json, const PrizeSink& sink);
    static bool WasGranted(std::string_view code);

    static constexpr const char* kProtocolVersion = "200027";
    static constexpr const char* kGrantedKey = "RedeemGrantedCodes";  // codes already granted, ","-joined
    static constexpr size_t kMaxGrantedCodes = 64;                     // the latest kept in that record
};

}  // namespace game
