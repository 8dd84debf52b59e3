/*
 * Measures elapsed time two ways and writes it to the logs. Timing streams keep one optional start
 * each, and the calls without a stream number work on whichever stream is current, so a switch
 * affects all later calls. Reads funnel through CanGetSecondsTimed, and the text and log variants
 * build on its result. The keyed stopwatches hold their own map of ticks and do nothing until
 * enabled.
 */
#include "diagnostics/Benchmarking.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TextMesh.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"

namespace game {
namespace {

std::string RateText(float seconds, float count) {
    return engine::Format("{0:0} in {1:0.000} = {2:0.0000}", count, seconds, seconds / count);
}

}  // namespace

float Benchmarking::StartTiming() {
    // The lap must be read before the start is overwritten, or it would come out near zero.
    const float lap = GetSecondsTimed();
    SetStreamStart(engine::Clock::UtcNow());
    return lap;
}

float Benchmarking::StartTiming(int32_t stream) {
    // The chosen stream stays current afterwards. A number out of range restarts stream 0 and
    // returns its lap.
    SwitchToTimeStream(stream);
    return StartTiming();
}

void Benchmarking::SwitchToTimeStream(int32_t stream) {
    // StreamStart and SetStreamStart index the array unchecked, so this test is what keeps
    // currentTimeStream valid.
    if (stream < 0 || stream > lastTimeStream) {
        GameLog::Log(engine::Format(
            "BNMK: ERROR: Attempt to switch to time stream number {0}, which is outside the valid range of 0 to {1}. "
            "Defaulting to 0",
            stream, lastTimeStream));
        currentTimeStream = 0;
        return;
    }
    currentTimeStream = stream;
}

bool Benchmarking::CanGetSecondsTimed(float& seconds) {
    const auto& start = StreamStart();
    if (!start) {
        seconds = -1.0f;
        return false;
    }
    // A tick is 100 ns, so 25,000,000 ticks become 2500 ms and then 2.5 s. The narrowing to float
    // comes last to keep precision.
    const double milliseconds = static_cast<double>(engine::Clock::UtcNow().Ticks() - start->Ticks()) / 10000.0;
    seconds = static_cast<float>(milliseconds / 1000.0);
    return true;
}

float Benchmarking::GetSecondsTimed() {
    float seconds = -1.0f;
    CanGetSecondsTimed(seconds);
    return seconds;
}

bool Benchmarking::CanGetSecondsTimedString(std::optional<std::string>& text) {
    float seconds = 0.0f;
    if (!CanGetSecondsTimed(seconds)) {
        // Clears text left in the caller's variable, so a failure can't show an older time.
        text.reset();
        return false;
    }
    text = engine::ToString(seconds, "0.00");
    return true;
}

bool Benchmarking::CanGetSecondsTimedString(std::optional<std::string>& text, float count) {
    float seconds = 0.0f;
    if (!CanGetSecondsTimed(seconds)) {
        text.reset();
        return false;
    }
    text = RateText(seconds, count);
    return true;
}

std::optional<std::string> Benchmarking::GetSecondsTimedString() {
    std::optional<std::string> text;
    // The result can be ignored because a failure leaves the optional empty.
    CanGetSecondsTimedString(text);
    return text;
}

std::optional<std::string> Benchmarking::GetSecondsTimedString(float count) {
    std::optional<std::string> text;
    CanGetSecondsTimedString(text, count);
    return text;
}

void Benchmarking::TryDebugSecondsTimed() {
    if (const auto text = GetSecondsTimedString()) {
        GameLog::Log(engine::Format("{0}: {1}", logPrefix, *text));
    }
}

void Benchmarking::TryDebugSecondsTimed(float count) {
    if (const auto text = GetSecondsTimedString(count)) {
        GameLog::Log(engine::Format("{0}: {1}", logPrefix, *text));
    }
}

void Benchmarking::TryDebugSecondsTimed(std::string_view label) {
    if (const auto text = GetSecondsTimedString()) {
        GameLog::Log(engine::Format("{0}: {1}: {2}", logPrefix, label, *text));
    }
}

void Benchmarking::TryDebugSecondsTimed(std::string_view label, float count) {
    if (const auto text = GetSecondsTimedString(count)) {
        GameLog::Log(engine::Format("{0}: {1}: {2}", logPrefix, label, *text));
    }
}

void Benchmarking::ResetForTests() {
    timeStreamStarts.fill(std::nullopt);
    currentTimeStream = 0;
}

void TimingLog::Begin(std::string_view key) {
    if (!isEnabled) {
        return;
    }
    // Beginning a key again overwrites its earlier start.
    startTicks[std::string(key)] = engine::Clock::Now().Ticks();
}

void TimingLog::Report(std::string_view key, int64_t thresholdTicks, std::string_view label) {
    if (!isEnabled) {
        return;
    }
    const auto found = startTicks.find(key);
    if (found == startTicks.end()) {
        return;
    }
    // The entry stays in the map, so several reports can measure from the same Begin.
    const int64_t elapsed = engine::Clock::Now().Ticks() - found->second;
    // The threshold is in ticks and must be exceeded: 500000 means more than 50 ms. The printed
    // milliseconds are cut to whole numbers, so 19,999 ticks read as 1 ms.
    if (elapsed > thresholdTicks) {
        engine::Debug::Log(std::string(label) + " " + std::string(key) + ": " + std::to_string(elapsed / 10000) + " ms");
    }
}

void DebugTimer::Awake() {
    if (auto* text = TransformUtils::Component<engine::TextMesh>(gameObject())) {
        // With no started stream the text shows -1.00, while the log call below writes nothing.
        text->text = engine::ToString(Benchmarking::GetSecondsTimed(), "0.00") + " O";
    }
    Benchmarking::TryDebugSecondsTimed("Debug Scene Start");
}

}  // namespace game
