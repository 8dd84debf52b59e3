#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "meta/events/PresentGiftDataModule.h"
#include "framework/UIHelper.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class PresentGiftMono;

// The collection event's three gifts, opened at 3, 8 and 15 collected items, each once for a
// fixed set of props; a way to the event's level and a pack that buys more items.
class PresentGiftViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/PresentGiftUI";
    static constexpr int32_t kProduct = 1013;
    static constexpr int32_t kSnowBall = 106;
    enum class Gift : int32_t { Low, Medium, High };

    EOpenType openType = EOpenType::Login;  // set by the opener

    std::string GetName() const override { return "PresentGiftViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    bool WantsTexts() const override { return mRoot && IsOpen(); }  // made and open
    void RefreshTexts() override;

    int32_t CollectedCount() const { return mCollectCount; }

private:
    struct GiftParts {
        engine::UISprite* sprite = nullptr;
        engine::GameObject* light = nullptr;
    };
    GiftParts& Parts(Gift gift);
    bool IsTaken(Gift gift) const;
    void RefreshGifts();
    void UpdateGift(Gift gift);
    void ShowOpened(Gift gift);
    void TakeGift(Gift gift);
    void OnFree();
    void OnPurchase();
    void OnPurchased();
    void OnHelp();

    engine::Ref<engine::GameObject> mRoot;
    UIHelper::NameMap mChildren;
    PresentGiftDataModule* mGiftData = nullptr;
    PresentGiftMono* mWidget = nullptr;
    GiftParts mLow, mMedium, mHigh;
    engine::UILabel* mTitle = nullptr;
    engine::UILabel* mSubtitle = nullptr;
    engine::UILabel* mPurchaseLabel = nullptr;
    engine::UILabel* mFreeLabel = nullptr;
    bool mEventOverShown = false;  // the subtitle says the event is over
    int32_t mCollectCount = 0;
};

}  // namespace game
