#include "ui/framework/TweenTime.h"

#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/GameObject.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

void TweenTime::Start() {
    mLabel = gameObject()->GetComponent<engine::UILabel>();
}

void TweenTime::Update() {
    const engine::DateTime now = DateTimeUtils::GetNow();
    if (DateTimeUtils::IsNowBetween(now, m_startTime, m_endTime)) {
        const engine::TimeSpan left = m_endTime - now;
        if (left.TotalSeconds() > 0.0) {
            if (engine::UILabel* label = mLabel.Get()) {
                const std::string languageFormat =
                    format == ETimeFormat::LANGUAGE_MINUTE_SECOND
                        ? Singleton<LanguageManager>::GetInstance().GetText(languageID)
                        : std::string();
                label->text = CountdownText(left, format, languageFormat, index);
            }
            return;
        }
    }
    SetEnabled(false);
    if (onFinished) {
        onFinished();
    }
}

// The whole hours and minutes are floored in single precision, as the label always showed them.
std::string TweenTime::CountdownText(engine::TimeSpan left, ETimeFormat format,
                                     const std::string& languageFormat, int32_t index) {
    if (format == ETimeFormat::LANGUAGE_MINUTE_SECOND) {
        const auto minutes = engine::FloatToInt(std::floor(static_cast<float>(left.TotalMinutes())));
        return engine::Format(languageFormat, engine::Format("{0:D2}", minutes),
                              engine::Format("{0:D2}", left.Seconds()), index);
    }
    const auto hours = engine::FloatToInt(std::floor(static_cast<float>(left.TotalHours())));
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, left.Minutes(), left.Seconds());
}

}  // namespace game
