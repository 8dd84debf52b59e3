#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "level/LevelSetDataModule.h"
#include "framework/UIHelper.h"

namespace engine {
class Transform;
class UISprite;
class UIScrollView;
}  // namespace engine

namespace game {

class UpdateDelegate;

// The level-set page: a row of level cards over a panel that says how the next level opens and
// sells it, or all remaining levels, for diamonds. Made afresh at every open.
class LevelSetViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/LevelSetUI";
    static constexpr const char* kItemTemplate = "Prefab/UI/LevelSetItem";
    static constexpr const char* kFallbackPicture = "Base/Texture/halloween_world";
    static constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr int32_t kRoleBall = 112;

    struct LevelSetItemSlot {
        engine::Ref<engine::Transform> m_transform;
        engine::Ref<engine::UISprite> m_glow;
        LevelSetEntry m_entry;
    };

    std::string GetName() const override { return "LevelSetViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 87, 19 and the language
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void RefreshGetRoleButton();
    void RefreshBottomPanel();
    void RefreshItems();
    void BindItem(const LevelSetEntry& entry, engine::Transform* card, ELevelSetName set);
    void ScrollToItem(int32_t index);
    void UpdateItemFade();
    void OnClickUnlockOne();
    void OnClickUnlockAll();
    void OnClickGetRole();
    void OnEntryBought(int32_t productId);
    void OnSpendFailure(int32_t productId);
    void PlayRememberedEntry();
    void OnCountdownFinished();
    bool IsCurrentOrder(const LevelSetEntry& entry) const { return entry.m_order + 1 == m_lastProductId; }

    // Routing to a level (the card taps, play now, after a purchase).
    void OnClickItem(engine::GameObject* card);
    void OnClickPlayNow(engine::GameObject* button);
    void GoToLevel(int32_t level);
    static void OnItemLevelChecked(int32_t level, bool ok);
    static void OnPlayNowLevelChecked(int32_t level, bool ok);
    static void OnBoughtLevelChecked(int32_t level, bool ok);

    static int32_t ProductPrice(int32_t productId);  // the token product's diamonds; 0 without a row
    // The stored start of the one-minute wait; a value that does not read counts as long past.
    static engine::DateTime WaitStart();

    const std::vector<LevelSetItemSlot>& Items() const { return m_items[ELevelSetName::HalloWeen]; }

    float m_fadeDistance = 470.0f;
    int32_t m_lastProductId = 0;

    static constexpr int32_t kTallTopBottomOffset = -370;  // pixels below the top part's bottom edge
    static constexpr float kTallGroupOffsetY = -70.0f;       // pixels, the lock and unlock groups

private:
    struct Placement {
        engine::Vector3 position;
        int32_t height = 0;
    };
    void FitScreenShape();  // the tall-screen offsets, from the template's own layout
    void StartCountdown(engine::GameObject* labelObject, int32_t index, bool refreshAtEnd);
    int32_t LevelOfCard(const std::string& name) const;
    bool IsOpen() const;

    LevelSetDataModule* m_dataModule = nullptr;
    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    engine::Ref<engine::UIScrollView> m_scrollView;
    UpdateDelegate* m_updateDelegate = nullptr;
    std::map<std::string, Placement> m_layout;  // "tex_top_bg", "lock", "unlock" as made
    mutable std::map<ELevelSetName, std::vector<LevelSetItemSlot>> m_items;
};

}  // namespace game
