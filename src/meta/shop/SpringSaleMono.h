#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"

namespace game {

class RoleFragCollectDataModule;

// The spring-sale page's role-fragment progress: the bar fills to the count out of 200 with its
// marker following, then the virtual bar fills to full, then the role sprite shakes; 2 s each,
// once per page object. A phase that ends hands the rest of the frame to the next.
class SpringSaleMono : public engine::ComponentOf<SpringSaleMono> {
public:
    static constexpr float kFullCount = 200.0f;
    static constexpr float kMarkerTravel = 422.0f;  // the marker's x runs from -211 to 211

    engine::Ref<engine::UISprite> mSpriteBar;
    engine::Ref<engine::UISprite> mSpriteFront;
    engine::Ref<engine::UISprite> mSpriteVirtual;
    engine::Ref<engine::UISprite> mSpriteRole;

    void Start() override;
    void Update() override;

    static void RegisterType();  // the component and its four sprite links, for templates

private:
    void Fill(float dt);
    void VirtualFill(float dt);
    void Shake(float dt);

    float mDuration = 2.0f;
    float mFillTime = 0.0f;
    float mFillTarget = 0.0f;
    bool mFillDone = false;
    float mVirtualTime = 0.0f;
    float mVirtualFrom = 0.0f;
    bool mVirtualIdle = true;
    float mShakeTime = 2.0f;
    bool mShakeIdle = true;
    RoleFragCollectDataModule* fragments_ = nullptr;
};

}  // namespace game
