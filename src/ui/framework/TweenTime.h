#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

namespace game {

enum class ETimeFormat : int32_t { HOUR_MINUTE_SECOND = 0, LANGUAGE_MINUTE_SECOND = 1 };

// Writes the time left until an end time to the label on its object every frame; when the
// time is up or the window is left it switches itself off and calls onFinished once. The
// window runs on the clock of its end time's kind: UTC times against the game's UTC clock,
// any other against the local clock, so a window stored in UTC is never read as local.
class TweenTime : public engine::ComponentOf<TweenTime> {
public:
    std::function<void()> onFinished;
    engine::DateTime m_startTime;
    engine::DateTime m_endTime;

    void SetUtcWindow(engine::DateTime startUtc, engine::DateTime endUtc);  // the game's UTC times
    ETimeFormat format = ETimeFormat::HOUR_MINUTE_SECOND;
    int32_t languageID = 0;  // the format text of LANGUAGE_MINUTE_SECOND: {0} minutes, {1} seconds, {2} index
    int32_t index = 0;
    engine::Ref<engine::UILabel> mLabel;

    void Start() override;
    void Update() override;

    // The text shown for a time left; the language format's text is passed in.
    static std::string CountdownText(engine::TimeSpan left, ETimeFormat format,
                                     const std::string& languageFormat, int32_t index);
};

}  // namespace game
