/*
 * Tells the player how many fragments were gained and fills a progress bar in steps. The page and
 * its widget get their numbers separately: the page stores a count from an event and writes it on
 * OnOpen, while FragPopupMono reads the last percent and the fragment store in Start and animates
 * in Update. Closing the popup leads on to the role fragment page unless SpringSaleViewModule is
 * open. The registration at the end lets templates create these widgets and fill their fields.
 */
#include "meta/fragments/FragPopUpViewModule.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/TemplateLinks.h"
#include "framework/ViewModuleManager.h"
#include "level/WorldProgressStore.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/fragments/RoleFragWidgets.h"
#include "engine/ui/UITweener.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::UISprite>& mark) {
    if (mark) {
        mark->gameObject()->SetActive(true);
    }
}

bool NearlyEqual(float a, float b) {
    // The tolerance grows with the values but never drops below 1e-6; around 100 it is about
    // 0.0001, so 99.9 does not count as 100.
    return std::fabs(a - b) < 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

}  // namespace

void FragPopUpViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void FragPopUpViewModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT)) {
        // The count is only stored here. The label shows it at the next OnOpen, so the event has
        // to come before the popup opens.
        mFragCount = message.PayloadAs<int32_t>();
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) {
        OnOpen();  // the words again, in the new language
    }
}

engine::GameObject* FragPopUpViewModule::OnCreate() {
    mRoot = Instantiate(kTemplate);
    if (!mRoot) {
        return nullptr;
    }
    TakeParts(mRoot, kTemplate, [this] {
        mChildren = UIHelper::MapChildrenByName(mRoot.Get());
        mButton = mChildren.Get("sprite_btn");
        mTitleLabel = mChildren.Component<engine::UILabel>("label_title");
        mButtonLabel = mChildren.Component<engine::UILabel>("btn_text");
        engine::UIEventListener::Get(mButton.Get())->onClick = [this](engine::GameObject* go) { OnClickButton(go); };
    });
    return mRoot.Get();
}

void FragPopUpViewModule::OnOpen() {
    // A language change also calls this method, and without a root the labels are null.
    if (!mRoot) {
        return;
    }
    mTitleLabel->text = engine::Format(Text(310), mFragCount);
    mButtonLabel->text = Text(262);
}

void FragPopUpViewModule::OnClickButton(engine::GameObject*) {
    Close();
}

void FragPopUpViewModule::OnClose() {
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    if (!views.IsViewOpen("SpringSaleViewModule")) {
        using Request = RoleFragCollectDataModule::RoleFragOpenRequest;
        // The request goes out before the view is opened, so its listeners already know that this
        // popup is the source.
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(
            LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, Request(RoleFragCollectDataModule::EOpenType::FragPopupUI)));
        views.OpenView("RoleFragCollectViewModule");
    }
    mChildren = {};
    mButton = nullptr;
    mTitleLabel = nullptr;
    mButtonLabel = nullptr;
    Release(mRoot, kTemplate, false);
}

// Chooses where the bar starts and stops; Update does the moving. The stops are 0.4, 0.7 and 1.0,
// and the gain tells which of them was reached before. A gain of 6 covers 0.4 to 0.7 and one of 10
// covers 0.7 to 1.0, so 16 covers both. Any other gain starts the bar from empty.
void FragPopupMono::Start() {
    mLastPercent = static_cast<float>(WorldProgressStore::GetLastPercent());
    mStore = Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
        "RoleFragCollectDataModule");
    if (mStore != nullptr) {
        mStartNum = mStore->mShownFragCount;
        mTargetNum = mStore->GetRoleFragCount();
    }
    // With 20 fragments shown before and 30 now, the gain is 10, and at 100 percent the bar runs
    // from 0.7 to 1.0.
    const int32_t gained = mTargetNum - mStartNum;
    mFromFill = 0.0f;
    if (NearlyEqual(mLastPercent, 100.0f)) {
        mToFill = 1.0f;
        if (gained == 10) {
            mFromFill = 0.7f;
            // Marks already passed are shown at once. A fill that starts at 0.7 never enters the
            // range in which Update would show the 40 mark.
            Show(mSpriteReach40);
            Show(mSpriteReach70);
        } else if (gained == 16) {
            mFromFill = 0.4f;
            Show(mSpriteReach40);
        }
    } else if (mLastPercent >= 70.0f) {
        // The bar stops at the step, not at the exact percent: 85 also ends at 0.7.
        mToFill = 0.7f;
        if (gained == 6) {
            mFromFill = 0.4f;
            Show(mSpriteReach40);
        }
    } else {
        mToFill = 0.4f;
    }
    if (mSpriteProgress) {
        mSpriteProgress->SetFillAmount(mFromFill);
    }
}

void FragPopupMono::Update() {
    if (mFinished) {
        return;
    }
    mElapsed += engine::Time::deltaTime();
    if (mElapsed >= mFillTime) {
        // The time is held at mFillTime so that the bar does not run past its target. This last
        // frame is still drawn, and later calls return at the top.
        mFinished = true;
        mElapsed = mFillTime;
    }
    // From 0.4 to 1.0, a quarter of the time gives 0.4 + 0.6 * 0.25 = 0.55, which shows the 40
    // mark.
    const float fill = mFromFill + (mToFill - mFromFill) * mElapsed / mFillTime;
    if (mSpriteProgress) {
        mSpriteProgress->SetFillAmount(fill);
    }
    // The full bar is compared with a tolerance because the division can round slightly off 1.0.
    // Each frame shows only the highest mark reached; earlier ones stay on since nothing here
    // hides them.
    if (std::fabs(fill - 1.0f) < 1e-6f) {
        Show(mSpriteReach100);
    } else if (fill >= 0.7f) {
        Show(mSpriteReach70);
    } else if (fill >= 0.4f) {
        Show(mSpriteReach40);
    }
}

namespace {

// A link of a widget field: the target's component of the field's type.
template <class Holder, class T>
void LinkSetter(const char* type, const char* name, engine::Ref<T> Holder::*field) {
    // The member pointer is captured by value because the setter runs long after this call has
    // returned. T follows from the field's declared type, and a missing component on either side
    // gives false and leaves the field unchanged.
    TemplateLinks::RegisterSetter(type, name, [field](engine::GameObject& holder, engine::GameObject& target) {
        auto* host = TransformUtils::Component<Holder>(&holder);
        auto* part = TransformUtils::Component<T>(&target);
        if (host == nullptr || part == nullptr) {
            return false;
        }
        host->*field = part;
        return true;
    });
}

// A link of a tween field: the target's tween of that kind.
template <class Tween>
TemplateLinks::Setter TweenLink(engine::Ref<engine::UITweener> RoleFragCollectMono::*field) {
    // These fields are all declared as the base UITweener, so the caller has to name the concrete
    // tween. That keeps a position field from taking a scale tween on the same target.
    return [field](engine::GameObject& holder, engine::GameObject& target) {
        auto* bar = TransformUtils::Component<RoleFragCollectMono>(&holder);
        auto* tween = TransformUtils::Component<Tween>(&target);
        if (bar == nullptr || tween == nullptr) {
            return false;
        }
        bar->*field = tween;
        return true;
    };
}

}  // namespace

void RegisterFragmentTemplateTypes() {
    // This one name stands for the whole set, so a repeated call registers nothing twice. New
    // types and links belong below this check.
    if (engine::ComponentFactory::IsRegistered("FragPopupMono")) {
        return;
    }
    engine::RegisterComponentType<FragPopupMono>("FragPopupMono");
    engine::RegisterComponentType<RoleFragCollectMono>("RoleFragCollectMono");
    engine::RegisterComponentType<RoleFragTimeMono>("RoleFragTimeMono");
    LinkSetter("RoleFragTimeMono", "mLabelTime", &RoleFragTimeMono::mLabelTime);
    LinkSetter("RoleFragCollectMono", "mSpriteBar", &RoleFragCollectMono::mSpriteBar);
    LinkSetter("RoleFragCollectMono", "mLabelNum", &RoleFragCollectMono::mLabelNum);
    LinkSetter("RoleFragCollectMono", "mLabelEffect", &RoleFragCollectMono::mLabelEffect);
    TemplateLinks::RegisterSetter("RoleFragCollectMono", "mTPSprite", TweenLink<engine::TweenPosition>(&RoleFragCollectMono::mTPSprite));
    TemplateLinks::RegisterSetter("RoleFragCollectMono", "mTSSprite", TweenLink<engine::TweenScale>(&RoleFragCollectMono::mTSSprite));
    TemplateLinks::RegisterSetter("RoleFragCollectMono", "mTPLabel", TweenLink<engine::TweenPosition>(&RoleFragCollectMono::mTPLabel));
    TemplateLinks::RegisterSetter("RoleFragCollectMono", "mTALabel", TweenLink<engine::TweenAlpha>(&RoleFragCollectMono::mTALabel));
    LinkSetter("FragPopupMono", "mSpriteProgress", &FragPopupMono::mSpriteProgress);
    LinkSetter("FragPopupMono", "mSpriteReach40", &FragPopupMono::mSpriteReach40);
    LinkSetter("FragPopupMono", "mSpriteReach70", &FragPopupMono::mSpriteReach70);
    LinkSetter("FragPopupMono", "mSpriteReach100", &FragPopupMono::mSpriteReach100);
}

}  // namespace game
