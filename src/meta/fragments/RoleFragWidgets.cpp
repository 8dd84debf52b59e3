/*
 * Drives the fragment bar and the spring sale's countdown from the shared role-fragment store. The
 * bar goes from NORMAL to CHANGE_BEFORE while the "+N" effect plays, to CHANGE when the mTALabel
 * tween finishes, and back to NORMAL when Update has counted up to the target. Start and
 * RefreshProgress set the two counts and then call PlayAni, which decides whether there is
 * anything to animate. The countdown fixes its end time once in Start and redraws the rest each
 * frame.
 */
#include "meta/fragments/RoleFragWidgets.h"

#include <algorithm>
#include <cstdio>

#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

// Both components ask once, in Start, and keep the pointer, so the module has to outlive them.
RoleFragCollectDataModule* Store() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
        "RoleFragCollectDataModule");
}

// Pads to at least two digits and does not cut longer values: 7 gives "07", 125 gives "125". The
// widest 64-bit number takes 20 characters and a terminator, which fits.
std::string TwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

// Uses mStore untested, so callers have to rule out null first.
float RoleFragCollectMono::Needed(int32_t ball) const {
    const auto found = mStore->mBallFragInfos.find(static_cast<BallType>(ball));
    return found == mStore->mBallFragInfos.end() ? 0.0f : static_cast<float>(found->second.GetFragsNeeded());
}

// A ball without a table row needs no known count: its bar stays empty.
float RoleFragCollectMono::Fraction(int32_t count, float needed) {
    return needed > 0.0f ? static_cast<float>(count) / needed : 0.0f;
}

// The number is printed as it is, so 12 fragments with 10 needed read "12/10"; the fill goes to
// the sprite as given.
void RoleFragCollectMono::Show(int32_t number, float needed, float fill) {
    if (mLabelNum) {
        mLabelNum->text = engine::Format("{0}/{1}", number, static_cast<int32_t>(needed));
    }
    if (mSpriteBar) {
        mSpriteBar->SetFillAmount(fill);
    }
}

void RoleFragCollectMono::Start() {
    mStore = Store();
    if (mStore == nullptr) {
        return;
    }
    using Open = RoleFragCollectDataModule::EOpenType;
    const Open open = mStore->mOpenType;
    // Opened in one of these three ways, the bar measures against the requested ball, otherwise
    // against the user's current one.
    const bool requested = open == Open::ResultUI || open == Open::OutOfTest || open == Open::ShoppingUI;
    const float needed = Needed(requested ? static_cast<int32_t>(mStore->GetRequestedBallType())
                                          : RoleFragCollectDataModule::GetCurrentUserBall());
    // Starting from the count last shown lets a gain made since then be animated now: 4 shown and
    // 7 owned plays "+3". It has to be read before the store's value is overwritten below.
    mCurrentNum = mShownNum = mStore->mShownFragCount;
    mTargetNum = mStore->GetRoleFragCount();
    mStore->mShownFragCount = mStore->GetRoleFragCount();
    // With 10 needed, 4 to 7 fragments run the bar from 0.4 to 0.7; 12 fragments stop at a full
    // bar.
    mFromFill = std::min(1.0f, Fraction(mCurrentNum, needed));
    mToFill = std::min(1.0f, Fraction(mTargetNum, needed));
    if (mTALabel) {
        // Added once here, before PlayAni starts the tween; without it the state would stay at
        // CHANGE_BEFORE and the number would not count up.
        mTALabel->AddOnFinished([this] { OnEffectFinished(); });
    }
    Show(mCurrentNum, needed, mFromFill);
    PlayAni();
}

// Equal counts take neither branch, so the display stays as the caller drew it.
void RoleFragCollectMono::PlayAni() {
    if (mCurrentNum < mTargetNum) {
        mAnimState = EAnimState::CHANGE_BEFORE;
        if (mLabelEffect) {
            mLabelEffect->text = std::string("+").append(std::to_string(mTargetNum - mCurrentNum));
        }
        // All tweens are rewound before the first one plays; those not set are skipped.
        for (const auto* tween : {&mTPLabel, &mTALabel, &mTPSprite, &mTSSprite}) {
            if (*tween) {
                (*tween)->ResetToBeginning();
            }
        }
        for (const auto* tween : {&mTPLabel, &mTALabel, &mTPSprite, &mTSSprite}) {
            if (*tween) {
                (*tween)->PlayForward();
            }
        }
        if (mLabelEffect) {
            mLabelEffect->SetAlpha(0.0f);
        }
    } else if (mTargetNum < mCurrentNum) {
        // A loss is shown at once, without effect or count-up.
        mAnimState = EAnimState::NORMAL;
        const float needed = Needed(static_cast<int32_t>(mStore->GetTargetBallType()));
        Show(mTargetNum, needed, Fraction(mTargetNum, needed));
    }
}

void RoleFragCollectMono::Update() {
    if (mAnimState != EAnimState::CHANGE || mStore == nullptr) {
        return;
    }
    mElapsed += engine::Time::deltaTime();
    if (mElapsed >= mDuration) {
        // Clamping makes t exactly 1 in the last step, so the count ends on the target; the state
        // is already NORMAL, but this frame still draws.
        mElapsed = mDuration;
        mAnimState = EAnimState::NORMAL;
    }
    const float t = mElapsed / mDuration;
    // The number is cut to a whole one while the bar moves smoothly: halfway from 4 to 7 reads 5,
    // with the bar at 0.55 of 10.
    mShownNum = static_cast<int32_t>(static_cast<float>(mCurrentNum) + static_cast<float>(mTargetNum - mCurrentNum) * t);
    Show(mShownNum, Needed(static_cast<int32_t>(mStore->GetTargetBallType())), mFromFill + (mToFill - mFromFill) * t);
}

void RoleFragCollectMono::RefreshProgress() {
    if (mStore == nullptr) {
        return;
    }
    const float needed = Needed(static_cast<int32_t>(mStore->GetTargetBallType()));
    mElapsed = 0.0f;
    // The old target becomes the new start, so this has to come before the new count is read. A
    // call during a count-up therefore starts from that target, not from the number on screen.
    mCurrentNum = mTargetNum;
    mTargetNum = mStore->GetRoleFragCount();
    mFromFill = std::min(1.0f, Fraction(mCurrentNum, needed));
    mToFill = std::min(1.0f, Fraction(mTargetNum, needed));
    Show(mCurrentNum, needed, mFromFill);
    PlayAni();
}

// Leaves the state and the elapsed time alone, so a running count-up goes on against the new
// ball's need.
void RoleFragCollectMono::RefreshProgressNum() {
    if (mStore == nullptr) {
        return;
    }
    const int32_t ball = static_cast<int32_t>(mStore->GetTargetBallType());
    if (mSpriteBar) {
        if (engine::Transform* parent = mSpriteBar->transform()->parent()) {
            // The default ball has no bar; switching off the parent hides whatever else sits under
            // it too.
            parent->gameObject()->SetActive(ball != static_cast<int32_t>(BallType::DefaultBall));
        }
    }
    const float needed = Needed(ball);
    mFromFill = std::min(1.0f, Fraction(mCurrentNum, needed));
    mToFill = std::min(1.0f, Fraction(mTargetNum, needed));
    // Picks the number that fits the animation's stage, so changing balls midway does not jump
    // ahead to the final count.
    const int32_t number = mAnimState == EAnimState::CHANGE_BEFORE ? mCurrentNum
                           : mAnimState == EAnimState::CHANGE      ? mShownNum
                                                                   : mTargetNum;
    Show(number, needed, std::min(1.0f, Fraction(number, needed)));
}

void RoleFragTimeMono::Start() {
    const std::string start = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SPRING_SALE_START_TIME, "");
    // A start of 10:00:00 gives an end of 11:00:00.
    engine::DateTime begun;
    // Without a readable start there is no sale: the window lies in the past.
    mEndTime = engine::DateTime::TryParseExact(start, DateTimeUtils::StoredFormat, begun) ? begun.AddHours(1.0)
                                                                                           : engine::DateTime::MinValue;
    mStore = Store();
}

void RoleFragTimeMono::Update() {
    // A missing store counts as a sale that is over; listeners have to cope with the event coming
    // again each frame.
    if (mStore == nullptr || !mStore->IsSpringSaleActive()) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_ROLE_FRAG_TIME_OVER));
        return;
    }
    mRemaining = mEndTime - DateTimeUtils::GetNow();
    if (mLabelTime) {
        // Whole hours are cut from the total, while minutes and seconds are the remainders: 59
        // minutes and 5 seconds left read "00:59:05".
        mLabelTime->text = TwoDigits(static_cast<int64_t>(mRemaining.TotalHours())) + ":" +
                           TwoDigits(mRemaining.Minutes()) + ":" + TwoDigits(mRemaining.Seconds());
    }
}

}  // namespace game
