/*
 * Drives two countdown clocks, ClockUtils with interface sprites and labels and Clock with scene
 * meshes, on the dial arithmetic they share in ClockDial. Configure prepares the dial, stores the
 * callback, starts the countdown in TimeManager and draws once. Each UpdateClock then reads the
 * remaining time back from TimeManager, turns it into text, angles and fill, and runs the callback
 * when the time is up. Types that do not count are logged and left undrawn.
 */
#include "pages/ingame/ClockUtils.h"

#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "foundation/TransformUtils.h"
#include "run/RunTuning.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/Localizer.h"

namespace game {
namespace {

const char* TypeName(ClockDial::ClockType type) {
    switch (type) {
        case ClockDial::ClockType::Standard: return "Standard";
        case ClockDial::ClockType::Countdown: return "Countdown";
        case ClockDial::ClockType::CountdownSeconds: return "CountdownSeconds";
    }
    return "Unknown";
}

// Below ten seconds one decimal is shown, as in "9.5" before the word, and from ten up whole
// seconds. Zero and negative times both give "0", so an overrun never shows a minus sign.
std::string TimeLeftText(float secondsLeft, const std::string& secondsWord) {
    if (secondsLeft <= 0.0f) {
        return "0 " + secondsWord;
    }
    return engine::Format(secondsLeft < 10.0f ? "{0:0.0} {1}" : "{0:0.} {1}", secondsLeft, secondsWord);
}

}  // namespace

// The needle shows the seconds within the minute, or for a seconds clock the part of one turn.
std::array<float, 3> ClockDial::GetAngles(float totalSeconds) const {
    if (Type == ClockType::CountdownSeconds) {
        return {0.0f, 0.0f, std::floor(degreesPerSecond * totalSeconds)};
    }
    // 125 seconds split into m = 2 and s = 5. With 60 seconds and 60 minutes to a clockwise turn,
    // that gives 12 degrees for the minutes and 30 for the seconds. The first angle stays 0.
    const float m = std::floor(totalSeconds / 60.0f);
    const float s = std::floor(totalSeconds - 60.0f * m);
    return {0.0f, m * degreesPerMinute, s * degreesPerSecond};
}

void ClockDial::TryCallback() {
    if (OnCountdown) {
        OnCountdown();
    }
    // Set even when there is no callback, so one assigned after the time ran out is not run until
    // SetUpDial clears the flag.
    callbackTried = true;
}

// Must run before the first UpdateClock, which divides by angleDivider. The divider carries the
// sign of the direction, so a fill stays positive either way: -180 / -360 = 0.5. A total of zero
// gives zero degrees instead of a division by zero.
void ClockDial::SetUpDial() {
    TotalSeconds = static_cast<int32_t>(RunTuning::SecondsPerRecharge);
    angleDivider = Clockwise ? 360.0f : -360.0f;
    degreesPerSecond = TotalSeconds != 0 ? angleDivider / static_cast<float>(TotalSeconds) : 0.0f;
    degreesPerMinute = TotalMinutes != 0 ? angleDivider / static_cast<float>(TotalMinutes) : 0.0f;
    callbackTried = false;
}

bool ClockDial::Counts() const {
    return Type == ClockType::Countdown || Type == ClockType::CountdownSeconds;
}

void ClockDial::LogUnsetType() const {
    GameLog::Log(engine::Format("CLOK: ERROR: Clock created of type {0}, which has not yet been setup",
                                std::string(TypeName(Type))));
}

void ClockUtils::RegisterType() {
    if (!engine::ComponentFactory::IsRegistered("ClockUtils")) {
        engine::RegisterComponentType<ClockUtils>("ClockUtils");
    }
}

// Only references still empty are looked up, so those already assigned win. A child that is not
// found leaves its reference empty, and UpdateClock skips that part.
void ClockUtils::Awake() {
    engine::Transform* own = transform();
    if (!clockFace) {
        if (engine::Transform* face = TransformUtils::FindPath(own, "clockFace")) {
            clockFace = TransformUtils::Component<engine::UISprite>(face);
        }
    }
    if (!clockNeedle) {
        clockNeedle = TransformUtils::FindPath(own, "clockNeedle");
    }
    if (!clockCounting) {
        if (engine::Transform* counting = TransformUtils::FindPath(own, "clockCounting")) {
            clockCounting = TransformUtils::Component<engine::UILabel>(counting);
        }
    }
}

void ClockUtils::Configure(float secondsToCountdown, std::function<void()> onCountdown) {
    SetUpDial();
    const LanguageManager& words = Singleton<LanguageManager>::GetInstance();
    m_Recharge_In = words.GetText(19);
    m_Seconds_Word = words.GetText(36);
    if (!Counts()) {
        LogUnsetType();
    } else {
        // The words and the callback must be in place before UpdateClock: it formats with them at
        // once, and runs the callback right away if the countdown already stands at zero.
        OnCountdown = std::move(onCountdown);
        TimeManager::StartCountdown(secondsToCountdown);
        UpdateClock();
    }
    isInitialized = true;
}

void ClockUtils::UpdateClock() {
    if (!Counts()) {
        return;
    }
    SecondsLeft = TimeManager::GetCountdown();
    timeLeftString = TimeLeftText(SecondsLeft, m_Seconds_Word);
    if (engine::UILabel* label = clockCounting.Get()) {
        label->text = engine::Format(m_Recharge_In, timeLeftString);
    }
    const std::array<float, 3> angles = GetAngles(SecondsLeft);
    if (engine::Transform* needle = clockNeedle.Get()) {
        // The needle stands at 90 degrees when no time is left, and an angle of 270 turns it to
        // -180.
        needle->SetEulerAngles({0.0f, 0.0f, 90.0f - angles[2]});
    }
    if (engine::UISprite* face = clockFace.Get(); face != nullptr && Type == ClockType::CountdownSeconds) {
        face->SetFillAmount(angles[2] / angleDivider);
    }
    // Checked after the drawing, so the clock already shows zero when the callback runs.
    if (!callbackTried && SecondsLeft <= 0.0f) {
        TryCallback();
    }
}

void Clock::Configure(float secondsToCountdown, std::function<void()> onCountdown) {
    SetUpDial();
    numbersWritten_ = false;
    if (engine::Transform* face = clockFace.Get()) {
        if (auto* renderer = TransformUtils::Component<engine::MeshRenderer>(face)) {
            renderer->material();  // the face's own copy from now on
        }
    }
    if (!Counts()) {
        LogUnsetType();
        isInitialized = true;
        return;
    }
    if (Type == ClockType::CountdownSeconds) {
        // Moved aside, not deactivated: a hidden hand still takes part in active searches.
        TransformUtils::Hide(minutesHand);
        TransformUtils::Hide(hoursHand);
    }
    OnCountdown = std::move(onCountdown);
    TimeManager::StartCountdown(secondsToCountdown);
    UpdateClock();
    if (!numbers.empty()) {
        // Whole-number division: 60 seconds over 12 numbers gives 0, 5, 10 up to 55. They depend
        // only on the total, so they are written here and not on each update.
        const int32_t step = TotalSeconds / static_cast<int32_t>(numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (engine::TextMesh* number = numbers[i].Get()) {
                number->text = std::to_string(engine::WrapMul(static_cast<int32_t>(i), step));
            }
        }
    }
    isInitialized = true;
}

void Clock::UpdateClock() {
    if (!Counts()) {
        return;
    }
    secondsLeft_ = TimeManager::GetCountdown();
    // Fetched on each update, so a change of language shows at the next one; ClockUtils keeps the
    // words it read in Configure.
    const std::string word =
        Localizer::GetTermCapitalized(Singleton<LanguageManager>::GetInstance().GetText(36));
    timeLeftString = TimeLeftText(secondsLeft_, word);
    if (engine::TextMesh* text = timeLeft.Get()) {
        text->text = timeLeftString;
    }
    const std::array<float, 3> angles = GetAngles(secondsLeft_);
    if (engine::Transform* hand = secondsHand.Get()) {
        hand->SetLocalEulerAngles({0.0f, 0.0f, angles[2]});
    }
    // A seconds clock has these two hands hidden by Configure, so only the other counting type
    // turns them.
    if (Type != ClockType::CountdownSeconds) {
        if (engine::Transform* hand = minutesHand.Get()) {
            hand->SetLocalEulerAngles({0.0f, 0.0f, angles[1]});
        }
        if (engine::Transform* hand = hoursHand.Get()) {
            hand->SetLocalEulerAngles({0.0f, 0.0f, angles[0]});
        }
    }
    if (engine::Transform* face = clockFace.Get()) {
        if (auto* renderer = TransformUtils::Component<engine::MeshRenderer>(face)) {
            const auto material = renderer->material();
            if (material == nullptr) {
                // a face without a material shows nothing to fill
            } else if (Type == ClockType::CountdownSeconds) {
                material->SetFloat("_Ammount", angles[2] / angleDivider);
            } else {
                // Here the first amount follows the minutes and the second the seconds, while a
                // seconds clock puts its seconds into the first. The property names must match the
                // shader's spelling exactly.
                material->SetFloat("_Ammount", angles[1] / angleDivider);
                material->SetFloat("_AmmountAlt", angles[2] / angleDivider);
            }
        }
    }
    if (!callbackTried && secondsLeft_ <= 0.0f) {
        TryCallback();
    }
}

}  // namespace game
