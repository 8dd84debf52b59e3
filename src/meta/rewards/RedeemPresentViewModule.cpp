/*
 * Shows either a won ball or an unlocked level in the same popup, chosen by the static
 * ShowLevelUnlock at the moment of opening. OnOpen copies that flag into m_levelMode, which the
 * texts and the closing step follow, so a change of the static while the popup stands does not
 * switch its mode. OnClose clears both flags, and in level mode hands control to the stored
 * callback.
 */
#include "meta/rewards/RedeemPresentViewModule.h"

#include "engine/assets/Texture2D.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ResourceCache.h"
#include "level/LevelInformationDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/shop/ShopPageParts.h"

namespace game {
engine::GameObject* RedeemPresentViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    m_children = UIHelper::MapChildrenByName(m_root.Get());
    ShopPageParts::OnClick(m_children.Get("btn_confirm"), [this] { Close(); });
    return m_root.Get();
}

void RedeemPresentViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    m_levelMode = ShowLevelUnlock;
    // The icon belongs to the ball, the texture and its label to the level. Each is set on or off
    // at every opening, so neither mode depends on what the prefab had active.
    UIHelper::SetActive(m_children.Get("sprite_icon"), !m_levelMode);
    UIHelper::SetActive(m_children.Get("texture_level"), m_levelMode);
    UIHelper::SetActive(m_children.Get("label_level"), m_levelMode);
    if (m_levelMode) {
        const auto* info = Singleton<DataModuleManager>::GetInstance().GetModule<LevelInformationDataModule>(
            "LevelInformationDataModule");
        const LevelInformationRecord* record = info != nullptr ? info->GetCurrentLevelInfo() : nullptr;
        // Without a current record the picture and label keep what they had; the popup still opens
        // and gets its title below.
        if (record != nullptr) {
            auto* picture = m_children.Component<engine::UITexture>("texture_level");
            picture->mainTexture = ResourceCache::Load<engine::Texture2D>(record->m_redeemPicturePath);
            picture->texturePath = record->m_redeemPicturePath;
            auto* label = m_children.Component<engine::UILabel>("label_level");
            label->text = record->m_title;
            label->SetColor(record->m_titleColor);
        }
    } else if (const auto* store = Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
                   "RoleFragCollectDataModule")) {
        const auto found = store->mBallFragInfos.find(store->GetTargetBallType());
        // The target ball may have no entry in the map; the icon then keeps its present sprite.
        if (found != store->mBallFragInfos.end()) {
            m_children.Component<engine::UISprite>("sprite_icon")->spriteName = found->second.GetIconSpriteName();
        }
    }
    RefreshTexts();
}

void RedeemPresentViewModule::RefreshTexts() {
    if (!m_root) {
        return;
    }
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_confirm"), ShopPageParts::Text(262));
    // The level title is a fixed text with no name in it, so this mode finishes here and never
    // needs the fragment store.
    if (m_levelMode) {
        ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_title"), ShopPageParts::Text(284));
        return;
    }
    const auto* store =
        Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>("RoleFragCollectDataModule");
    if (store == nullptr) {
        return;
    }
    const auto found = store->mBallFragInfos.find(store->GetTargetBallType());
    // A negative text id means the ball has no name text. That case and a missing entry both put
    // an empty name into the title's format, so the title is still set.
    const std::string name = found != store->mBallFragInfos.end() && found->second.GetNameTextId() >= 0
                                 ? ShopPageParts::Text(found->second.GetNameTextId())
                                 : std::string();
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_title"),
                           engine::Format(ShopPageParts::Text(311), name));
}

void RedeemPresentViewModule::OnClose() {
    Release(m_root, kTemplate, true);
    m_children = UIHelper::NameMap();
    // Kept in a local because the field is reset before the test below.
    const bool levelMode = m_levelMode;
    m_levelMode = false;
    // Cleared before the callback runs, so a callback that sets the flag again for a next popup
    // keeps its setting.
    ShowLevelUnlock = false;
    if (levelMode && DismissCallback) {
        // Moved out and unset before the call: the callback can then store a new DismissCallback
        // without losing it on return, and the old one cannot run twice. The explicit nullptr is
        // needed because a moved-from std::function is not guaranteed to be empty. A ball-mode
        // close leaves a stored callback waiting.
        std::function<void()> callback = std::move(DismissCallback);
        DismissCallback = nullptr;
        callback();
    }
}

}  // namespace game
