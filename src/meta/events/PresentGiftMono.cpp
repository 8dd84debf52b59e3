/*
 * Animates a gauge towards the collected count, lights marks as the fill passes them, and writes a
 * countdown label. Start reads the count and the end time, and Update then moves the fill over
 * about two seconds and refreshes the countdown each frame. PurchaseSuccess reads both again and
 * restarts the animation from the current fill. RegisterType supplies the fields and links that a
 * template sets on the component.
 */
#include "meta/events/PresentGiftMono.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TemplateFields.h"
#include "engine/runtime/Format.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/TemplateLinks.h"
#include "meta/events/PresentGiftDataModule.h"
#include "persistence/EncodeConfig.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

std::string Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

PresentGiftDataModule* Module() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
}

}  // namespace

void PresentGiftMono::Start() {
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(gameObject());
    if (engine::GameObject* front = names.Find("sprite_snow_gauge_front")) {
        // A sprite found by this child name takes precedence over a gauge linked by the template;
        // if none is found, the linked one stays.
        if (auto* sprite = TransformUtils::Component<engine::UISprite>(front)) {
            mSpriteGauge = sprite;
        }
    }
    mDataModule = Module();
    ReadEndTime();
    const int32_t c = mDataModule != nullptr ? mDataModule->GetCollectCount() : 0;
    mCollectCount = c;
    // Counts above 15 are capped at kMarks with a full gauge. A count of 0 enters neither branch,
    // so the target stays equal to the initial fill of 0.07 and the gauge does not move.
    if (c >= 16) {
        mCollectCount = kMarks;
        mTargetFill = 1.0f;
    } else if (c >= 1) {
        mTargetFill = FillFor(c);
    }
}

void PresentGiftMono::Update() {
    // mOpenOther holds back just the gauge and marks; the countdown below runs either way.
    if (mOpenOther) {
        if (mFillTime <= 2.0f) {
            mFillTime += engine::Time::deltaTime();
            // Half the elapsed time gives progress from 0 to 1 over two seconds. With start 0.07
            // and target 0.56, one second gives 0.07 + 0.49 * 0.5 = 0.315, which lights four
            // marks. The clamp stops a long last frame from overshooting.
            const float t = std::clamp(mFillTime * 0.5f, 0.0f, 1.0f);
            if (mSpriteGauge) {
                mSpriteGauge->SetFillAmount(mStartFill + (mTargetFill - mStartFill) * t);
            }
            RefreshMarks();
        } else if (mFillPending) {
            // Runs once after the animation to set the exact target without interpolation.
            // Clearing the flag keeps later frames from writing the gauge again until
            // PurchaseSuccess sets it.
            mFillPending = false;
            if (mSpriteGauge) {
                mSpriteGauge->SetFillAmount(mTargetFill);
            }
            RefreshMarks();
        }
    }
    if (mTimeCorrect) {
        Countdown();
    }
}

void PresentGiftMono::PurchaseSuccess() {
    mDataModule = Module();
    ReadEndTime();
    const int32_t c = mDataModule != nullptr ? mDataModule->GetCollectCount() : 0;
    mCollectCount = c >= 16 ? kMarks : c;
    if (mCollectCount >= 1) {
        // The new animation starts at the fill now shown, so a purchase made while the gauge is
        // still moving causes no jump.
        mStartFill = mSpriteGauge ? mSpriteGauge->fillAmount() : mStartFill;
        mTargetFill = FillFor(mCollectCount);
    }
    // Resetting the time restarts the timed branch in Update, and the flag re-arms its final step.
    mFillTime = 0.0f;
    mFillPending = true;
}

// Count 1 gives 0.14, and each further pickup adds 0.06: count 8 gives 7 * 0.06 + 0.14 = 0.56.
// Count 15 is set to 1 outright, since the formula would stop at 0.98. Callers handle 0
// themselves.
float PresentGiftMono::FillFor(int32_t count) {
    return count >= kMarks ? 1.0f : static_cast<float>(count - 1) * 0.06f + 0.14f;
}

// Lies 0.01 below FillFor of the same number, so rounding cannot leave the last earned mark dark.
// Mark 8 needs 0.55 and count 8 fills to 0.56, while mark 9 needs 0.61. The two formulas must
// change together.
float PresentGiftMono::MarkThreshold(int32_t mark) {
    return 0.13f + 0.06f * static_cast<float>(mark - 1);
}

// Stored dates are written in one fixed form; a text that does not read counts as an event
// already over.
void PresentGiftMono::ReadEndTime() {
    const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_COLLECTION_END_TIME, "");
    // With no stored end time mTimeCorrect is not set here, so a newly started component shows no
    // countdown.
    if (text.empty()) {
        return;
    }
    engine::DateTime end;
    if (engine::DateTime::TryParseExact(text, DateTimeUtils::StoredFormat, end)) {
        mEndTime = end;
    } else {
        engine::Debug::LogWarning("PGFT: WARNING: the collection end time \"" + text + "\" does not read; the event counts as over");
        // The minimum date makes the remaining time negative, which sends Countdown to its
        // event-over text. mTimeCorrect is therefore set for unreadable dates as well.
        mEndTime = engine::DateTime::MinValue;
    }
    mTimeCorrect = true;
}

void PresentGiftMono::RefreshMarks() {
    if (!mSpriteGauge) {
        return;
    }
    const float f = mSpriteGauge->fillAmount();
    // Searches from the highest mark down, so the first threshold passed gives the number of marks
    // to light. Marks are lit here but not darkened again, and a fill below 0.13 lights none.
    for (int32_t k = kMarks; k >= 1; --k) {
        if (f >= MarkThreshold(k)) {
            // The template may link fewer than 15 sprites, so the count is limited to the list's
            // size.
            const size_t lit = std::min(static_cast<size_t>(k), mSpriteScaleList.size());
            for (size_t i = 0; i < lit; ++i) {
                if (engine::UISprite* mark = mSpriteScaleList[i].Get()) {
                    mark->spriteName = "pg_normal_arrive";
                    mark->SetColor(engine::Color::white());
                }
            }
            return;
        }
    }
}

void PresentGiftMono::Countdown() {
    if (!mLabelTime) {
        return;
    }
    mRemainTime = mEndTime - DateTimeUtils::GetNow();
    const double totalDays = mRemainTime.TotalDays();
    // Rounds up to whole days: 3.2 days left becomes 4 and shows the day text, while exactly 3
    // days falls through to the clock.
    const float d = std::ceil(static_cast<float>(totalDays));
    if (d > 3.0f) {
        mLabelTime->text = engine::Format(Text(type == EPGTime::activityui ? 279 : 281), d);
    } else if (totalDays >= 0.0) {
        // Total hours are used so that whole days are included: 2 days and 12 hours count as 60
        // hours. Minutes and seconds are just the remainders.
        const std::string hms = engine::Format("{0}:{1}:{2}", std::floor(static_cast<float>(mRemainTime.TotalHours())),
                                               mRemainTime.Minutes(), mRemainTime.Seconds());
        mLabelTime->text = type == EPGTime::activityui ? engine::Format(Text(280), hms) : hms;
    } else {
        mLabelTime->text = Text(277);
    }
}

void PresentGiftMono::RegisterType() {
    // Makes repeated calls harmless, since the registrations below run once.
    if (engine::ComponentFactory::IsRegistered("PresentGiftMono")) {
        return;
    }
    engine::RegisterComponentType<PresentGiftMono>("PresentGiftMono");
    engine::TemplateFields::Register<PresentGiftMono>(
        "PresentGiftMono",
        {{"type", [](PresentGiftMono& mono, const nlohmann::json& v) { mono.type = static_cast<EPGTime>(v.get<int32_t>()); }},
         engine::TemplateFields::Field("mOpenOther", &PresentGiftMono::mOpenOther)});
    TemplateLinks::RegisterSetter("PresentGiftMono", "mLabelTime", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* mono = TransformUtils::Component<PresentGiftMono>(&holder);
        auto* label = TransformUtils::Component<engine::UILabel>(&target);
        // False tells the linker that the holder or the target lacks the expected component;
        // nothing is assigned then.
        if (mono == nullptr || label == nullptr) {
            return false;
        }
        mono->mLabelTime = label;
        return true;
    });
    TemplateLinks::RegisterSetter("PresentGiftMono", "mSpriteGauge", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* mono = TransformUtils::Component<PresentGiftMono>(&holder);
        auto* sprite = TransformUtils::Component<engine::UISprite>(&target);
        if (mono == nullptr || sprite == nullptr) {
            return false;
        }
        mono->mSpriteGauge = sprite;
        return true;
    });
    // Each link adds the next mark, in the order the template lists them.
    TemplateLinks::RegisterSetter("PresentGiftMono", "mSpriteScaleList", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* mono = TransformUtils::Component<PresentGiftMono>(&holder);
        auto* sprite = TransformUtils::Component<engine::UISprite>(&target);
        if (mono == nullptr || sprite == nullptr) {
            return false;
        }
        // The position in this list is the mark's number minus one, and RefreshMarks lights the
        // list from the front, so the link order decides which sprite lights first.
        mono->mSpriteScaleList.emplace_back(sprite);
        return true;
    });
}

}  // namespace game
