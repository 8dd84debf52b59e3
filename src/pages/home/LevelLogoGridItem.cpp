/*
 * Fills one level card and routes a tap on it. SetWorldLevelNumber stores the level and the
 * last-level flag that OnClick and OnLanguageChange read afterwards, so it has to run before a tap
 * can lead anywhere; until then the level is -1 and taps are ignored.
 */
#include "pages/home/LevelLogoGridItem.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelInformationDataModule.h"
#include "level/LevelSetDataModule.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/LevelLauncher.h"
#include "run/MenuViewOptions.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

void LevelLogoGridItem::SetWorldLevelNumber(int32_t level, CardType type, bool isLastLevel) {
    // The old picture is released only when the level changes; setting the same level again, for
    // instance 12 over 12, keeps the texture that is still in use.
    if (level != m_CurrentLevelNumber) {
        WorldTextureLoader::ReleaseWorldTextures(m_CurrentLevelNumber);
    }
    if (Texture_World) {
        if (auto* texture = TransformUtils::Component<engine::UITexture>(Texture_World)) {
            texture->mainTexture = WorldTextureLoader::GetWorldTexture(level, "Base/Texture/default_world");
        }
    }
    mType = type;
    m_isLastLevel = isLastLevel;
    m_CurrentLevelNumber = level;
    UIHelper::SetActive(Sprite_Lock_icon.Get(), false);
    UIHelper::SetActive(Label_last_level.Get(), true);
    // Called last because the caption depends on m_isLastLevel, set above.
    OnLanguageChange();
}

void LevelLogoGridItem::OnLanguageChange() {
    if (!Label_last_level) {
        return;
    }
    if (auto* label = TransformUtils::Component<engine::UILabel>(Label_last_level)) {
        label->text = Singleton<LanguageManager>::GetInstance().GetText(m_isLastLevel ? 368 : 162);
    }
}

void LevelLogoGridItem::OnClick() {
    const int32_t level = m_CurrentLevelNumber;
    if (level == -1) {
        return;
    }
    // The order decides: a level with an information record is entered at once, and the level set
    // is asked only about the others.
    if (LevelInformationDataModule::HasRecord(level)) {
        LevelLauncher::EnterLevel(level);
        return;
    }
    auto* sets = Singleton<DataModuleManager>::GetInstance().GetModule<LevelSetDataModule>("LevelSetDataModule");
    if (sets != nullptr && sets->SelectForSpecialOpen(level)) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelSet));
        return;
    }
    LevelLauncher::ShowLevelOnHome(level);
}

}  // namespace game
