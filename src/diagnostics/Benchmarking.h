#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Component.h"

namespace game {

// Eleven numbered time streams against the UTC wall clock, one of them current; lines go to
// the game log with the prefix "BNMK". A stream that was never started is not timed: -1, no
// text and no line.
class Benchmarking {
public:
    static float StartTiming();  // the lap just ended, or -1; then the stream starts now
    static float StartTiming(int32_t stream);
    static void SwitchToTimeStream(int32_t stream);  // outside 0..10: logged, stream 0
    static void ResetTimeStream() { currentTimeStream = 0; }
    static bool CanGetSecondsTimed(float& seconds);
    static bool CanNotGetSecondsTimed(float& seconds) { return !CanGetSecondsTimed(seconds); }
    static float GetSecondsTimed();
    static bool CanGetSecondsTimedString(std::optional<std::string>& text);
    static bool CanGetSecondsTimedString(std::optional<std::string>& text, float count);
    static bool CanGetSecondsTimedString(std::optional<std::string>& text, int32_t count) {
        return CanGetSecondsTimedString(text, static_cast<float>(count));
    }
    static bool CanNotGetSecondsTimedString(std::optional<std::string>& text) { return !CanGetSecondsTimedString(text); }
    static bool CanNotGetSecondsTimedString(std::optional<std::string>& text, float count) {
        return !CanGetSecondsTimedString(text, count);
    }
    static std::optional<std::string> GetSecondsTimedString();
    static std::optional<std::string> GetSecondsTimedString(float count);
    static void TryDebugSecondsTimed();
    static void TryDebugSecondsTimed(float count);
    static void TryDebugSecondsTimed(int32_t count) { TryDebugSecondsTimed(static_cast<float>(count)); }
    static void TryDebugSecondsTimed(std::string_view label);
    static void TryDebugSecondsTimed(const char* label) { TryDebugSecondsTimed(std::string_view(label)); }
    static void TryDebugSecondsTimed(std::string_view label, float count);
    static void TryDebugSecondsTimed(std::string_view label, int32_t count) {
        TryDebugSecondsTimed(label, static_cast<float>(count));
    }
    static void TryDebugSecondsTimed(float count, std::string_view label) { TryDebugSecondsTimed(label, count); }
    static void TryDebugSecondsTimed(int32_t count, std::string_view label) {
        TryDebugSecondsTimed(label, static_cast<float>(count));
    }

    static constexpr std::string_view logPrefix = "BNMK";
    static constexpr int32_t lastTimeStream = 10;
    static inline std::array<std::optional<engine::DateTime>, lastTimeStream + 1> timeStreamStarts{};
    static inline int32_t currentTimeStream = 0;
    // The start of the current stream: none while it is not timed.
    static const std::optional<engine::DateTime>& StreamStart() {
        return timeStreamStarts[static_cast<size_t>(currentTimeStream)];
    }
    static void SetStreamStart(std::optional<engine::DateTime> start) {
        timeStreamStarts[static_cast<size_t>(currentTimeStream)] = start;
    }

    static void ResetForTests();
};

// Stopwatches by key that report only times above a threshold; off unless switched on.
class TimingLog {
public:
    static void Begin(std::string_view key);
    static void Report(std::string_view key, int64_t thresholdTicks, std::string_view label);

    static inline bool isEnabled = false;
    static inline std::map<std::string, int64_t, std::less<>> startTicks;
};

// Shows, when created, the seconds timed so far on its object's 3D text and logs them.
class DebugTimer : public engine::ComponentOf<DebugTimer> {
public:
    void Awake() override;
};

}  // namespace game
