#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The analytics SDK, headless: every event is kept and appended as one line to the file
// "analytics.log" in the player's folder of the data folder, so that a run can be inspected. Texts registered as
// identities (a user id, a device id) are never kept or written in the clear: they are
// replaced by a short digest wherever they appear.
class AnalyticsSink {
public:
    struct Event {
        std::string kind;  // "custom" or "transaction"
        std::string name;
        std::vector<std::pair<std::string, std::string>> params;
    };

    static void Record(Event event);
    static const std::vector<Event>& Events();
    static void AddIdentity(std::string_view text);  // ignored when empty
    static std::string FilePath();                   // "analytics.log" in the player's folder
    static std::string Line(const Event& event);     // the file's form of one event

    static inline bool writeFile = false;  // the executable turns it on; tests leave no file behind

    static void ResetForTests();  // no events, no identities, no file writing; the file is left alone
};

}  // namespace engine
