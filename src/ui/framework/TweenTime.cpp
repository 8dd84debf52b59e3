/*
 * Each frame compares the clock with a time window and either writes the time left or ends the
 * countdown. The kind of the end time selects the clock, and SetUtcWindow gives both ends the UTC
 * kind so that they are compared on the same one.
 */
#include "ui/framework/TweenTime.h"

#include <cmath>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/GameObject.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

void TweenTime::Start() {
    mLabel = gameObject()->GetComponent<engine::UILabel>();  // none on a timer that only waits
}

namespace {

// A local time given here is converted; an unspecified one is the stored UTC form read back.
engine::DateTime AsUtc(engine::DateTime time) {
    // SpecifyKind changes only the kind, not the hour: an unspecified 12:00 becomes 12:00 UTC,
    // while a local 12:00 at UTC+2 is converted to 10:00 UTC.
    return time.Kind() == engine::DateTimeKind::Local ? time.ToUniversalTime()
                                                      : engine::DateTime::SpecifyKind(time, engine::DateTimeKind::Utc);
}

}  // namespace

void TweenTime::SetUtcWindow(engine::DateTime startUtc, engine::DateTime endUtc) {
    m_startTime = AsUtc(startUtc);
    m_endTime = AsUtc(endUtc);
}

void TweenTime::Update() {
    const bool utc = m_endTime.Kind() == engine::DateTimeKind::Utc;
    const engine::DateTime now = utc ? engine::Clock::UtcNow() : DateTimeUtils::GetNow();
    const bool inside = utc ? DateTimeUtils::IsUtcNowBetween(m_startTime, m_endTime)
                            : DateTimeUtils::IsNowBetween(now, m_startTime, m_endTime);
    if (inside) {
        const engine::TimeSpan left = m_endTime - now;
        // With no time left the countdown ends, even if the window test still counts this moment
        // as inside.
        if (left.TotalSeconds() > 0.0) {
            if (engine::UILabel* label = mLabel.Get()) {
                const std::string languageFormat =
                    format == ETimeFormat::LANGUAGE_MINUTE_SECOND
                        ? Singleton<LanguageManager>::GetInstance().GetText(languageID)
                        : std::string();
                label->text = CountdownText(left, format, languageFormat, index);
            }
            // Outside the label check, so a timer without a label keeps waiting too.
            return;
        }
    }
    // Reached before the start of the window as well as after its end. Switching off comes first
    // so that onFinished may set a new window and enable the timer again without being undone.
    SetEnabled(false);
    if (onFinished) {
        onFinished();
    }
}

// The whole hours and minutes are floored in single precision, as the label always showed them.
std::string TweenTime::CountdownText(engine::TimeSpan left, ETimeFormat format,
                                     const std::string& languageFormat, int32_t index) {
    if (format == ETimeFormat::LANGUAGE_MINUTE_SECOND) {
        // Total minutes, because this form has no hours: 1 h 5 min 9 s gives "65" and "09".
        const auto minutes = engine::FloatToInt(std::floor(static_cast<float>(left.TotalMinutes())));
        return engine::Format(languageFormat, engine::Format("{0:D2}", minutes),
                              engine::Format("{0:D2}", left.Seconds()), index);
    }
    // Total hours carry the days: 1 day 2 h 3 min 4 s gives "26:03:04".
    const auto hours = engine::FloatToInt(std::floor(static_cast<float>(left.TotalHours())));
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, left.Minutes(), left.Seconds());
}

}  // namespace game
