#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// What the run asked of the pages and services that are not built yet: each stand-in notes its
// calls here (a literal name and one number), so that tests can see them. The storage is made
// once; a full log drops its older half, so noting a call never allocates.
class RunCallLog {
public:
    struct Call {
        std::string_view what;    // "GameHud.ShowPrompt", "View.Open", ...
        std::string_view detail;  // a literal such as a view name, or empty
        int32_t value = 0;
    };

    static void Add(std::string_view what, int32_t value = 0) { Add(what, {}, value); }
    static void Add(std::string_view what, std::string_view detail, int32_t value = 0);
    static int32_t Count(std::string_view what, std::string_view detail);
    static const std::vector<Call>& Calls();
    static int32_t Count(std::string_view what);  // whatever the detail
    static bool Contains(std::string_view what) { return Count(what) > 0; }
    static int32_t LastValue(std::string_view what);  // -1 when never noted
    static int32_t IndexOf(std::string_view what);    // the first note, -1 when none
    static void Clear();
};

}  // namespace game
