/*
 * Plays a three-step progress animation on four sprites. Start turns the fragment count into a
 * fill goal, and Update runs the steps, each held back by a flag that the step before it changes.
 * The timers are members that nothing sets back, so the sequence does not replay on the same
 * component.
 */
#include "meta/shop/SpringSaleMono.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/TransformUtils.h"
#include "framework/TemplateLinks.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "meta/fragments/RoleFragCollectDataModule.h"

namespace game {

void SpringSaleMono::Start() {
    fragments_ = Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
        "RoleFragCollectDataModule");
    const int32_t count = fragments_ == nullptr ? 0 : fragments_->GetRoleFragCount();
    // 150 fragments give 0.75; 260 would give 1.3 and are held at 1. Without the module the count
    // is 0 and the bar stays empty.
    mFillTarget = std::min(1.0f, static_cast<float>(count) / kFullCount);
    // Hidden until Fill ends, but Fill moves it all the while, so it appears at its final place.
    if (mSpriteFront) {
        mSpriteFront->gameObject()->SetActive(false);
    }
}

// The order of the checks matters: a step that ends changes the next one's flag before that flag
// is tested, so the next step starts in the same frame, with the same dt.
void SpringSaleMono::Update() {
    const float dt = engine::Time::deltaTime();
    if (!mFillDone) {
        Fill(dt);
    }
    if (!mVirtualIdle) {
        VirtualFill(dt);
    }
    if (!mShakeIdle) {
        Shake(dt);
    }
}

void SpringSaleMono::Fill(float dt) {
    mFillTime += dt;
    // Holding the time at the duration makes the last fraction exactly 1, so the bar stops on its
    // goal.
    if (mFillTime >= mDuration) {
        mFillTime = mDuration;
        mFillDone = true;
        mVirtualIdle = false;
        if (mSpriteFront) {
            mSpriteFront->gameObject()->SetActive(true);
        }
        mVirtualFrom = mFillTarget;
    }
    // The flags are already set here, so the later steps run even without a bar sprite.
    if (!mSpriteBar) {
        return;
    }
    mSpriteBar->SetFillAmount(mFillTime / mDuration * mFillTarget);
    if (mSpriteFront) {
        const float f = mSpriteBar->fillAmount();
        // With a goal of 0.75, one second of two gives a fill of 0.375 and a marker x of 422 *
        // 0.375 - 211 = -52.75.
        mSpriteFront->transform()->SetLocalPosition({kMarkerTravel * f - kMarkerTravel / 2.0f, 0.0f, 0.0f});
    }
}

void SpringSaleMono::VirtualFill(float dt) {
    mVirtualTime += dt;
    if (mVirtualTime >= mDuration) {
        mVirtualIdle = true;
        mShakeIdle = false;
    }
    if (mSpriteVirtual) {
        // Starts where the real bar stopped: from 0.75, one second of two gives 0.875.
        mSpriteVirtual->SetFillAmount(mVirtualFrom + (1.0f - mVirtualFrom) * mVirtualTime / mDuration);
    }
}

// The timer counts down and also drives the sine, which swings the role by up to 15 degrees either
// way. The last angle is seldom zero, hence the reset to identity at the end.
void SpringSaleMono::Shake(float dt) {
    mShakeTime -= dt;
    engine::Transform* role = mSpriteRole ? mSpriteRole->transform() : nullptr;
    if (role != nullptr) {
        role->SetLocalEulerAngles({0.0f, 0.0f, 15.0f * sinf(40.0f * mShakeTime)});
    }
    if (mShakeTime <= 0.0f) {
        mShakeIdle = true;
        if (role != nullptr) {
            role->SetLocalRotation(engine::Quaternion::identity());
        }
    }
}

void SpringSaleMono::RegisterType() {
    // Makes a repeated call harmless, as neither the type nor its links are registered twice.
    if (engine::ComponentFactory::IsRegistered("SpringSaleMono")) {
        return;
    }
    engine::RegisterComponentType<SpringSaleMono>("SpringSaleMono");
    using Field = engine::Ref<engine::UISprite> SpringSaleMono::*;
    const std::pair<const char*, Field> fields[] = {{"mSpriteBar", &SpringSaleMono::mSpriteBar},
                                                    {"mSpriteFront", &SpringSaleMono::mSpriteFront},
                                                    {"mSpriteVirtual", &SpringSaleMono::mSpriteVirtual},
                                                    {"mSpriteRole", &SpringSaleMono::mSpriteRole}};
    for (const auto& [name, field] : fields) {
        // Each setter captures its own member pointer, so one body serves all four links; it
        // returns false and assigns nothing if either object lacks its component.
        TemplateLinks::RegisterSetter("SpringSaleMono", name, [field](engine::GameObject& holder, engine::GameObject& target) {
            auto* mono = TransformUtils::Component<SpringSaleMono>(&holder);
            auto* sprite = TransformUtils::Component<engine::UISprite>(&target);
            if (mono == nullptr || sprite == nullptr) {
                return false;
            }
            mono->*field = sprite;
            return true;
        });
    }
}

}  // namespace game
