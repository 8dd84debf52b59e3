#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The player's feedback, handed to the native side with the language of the player's texts so
// that the report reads in it. One report at a time: a later one replaces one still waiting.
class FeedbackSender {
public:
    static void Send(std::string message);  // on the next frame, on the FEEDBACK slot
    static bool IsPending();                // a report waits for its frame
    static int32_t ReportLanguage();        // the language data module's index; 0 without it

    static constexpr std::string_view kMethod = "sendFeedback";  // (message, language index)
};

}  // namespace game
