/*
 * Fills one entry of the level list and reacts to a click on it. Bind must run first, as it looks
 * up the children that SetData then writes to. SetData stores the node and draws its stars, gems,
 * progress, crowns and picture from the saved progress, and it can be called again to show another
 * level in the same entry. OnClick uses the stored node to tell the home page, through events,
 * which level was picked.
 */
#include "pages/levels/LevelListItem.h"

#include <algorithm>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelInfo.h"
#include "level/WorldProgressStore.h"
#include "content/RepositoryPaths.h"
#include "framework/DataModuleManager.h"
#include "framework/ResourceCache.h"
#include "level/LoginDataModule.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "render/textures/QtxPathData.h"
#include "run/MenuViewOptions.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

// Without a color the label keeps the one it has, so plain texts such as the name and the index do
// not lose their styling.
void SetLabel(const engine::Ref<engine::GameObject>& go, const std::string& text, std::optional<engine::Color> color = {}) {
    if (!go) {
        return;
    }
    if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
        label->text = text;
        if (color) {
            label->SetColor(*color);
        }
    }
}

void Place(const engine::Ref<engine::GameObject>& go, engine::Vector3 position) {
    if (go) {
        go->transform()->SetLocalPosition(position);
    }
}

template <class T>
void Post(LocalMessageType id, T&& payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, std::forward<T>(payload)));
}

}  // namespace

void LevelListItem::Bind() {
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(gameObject());
    mLevel_Icon = names.Get("mLevel_Icon");
    mNewLogo = names.Get("mNewLogo");
    for (size_t k = 0; k < mStart.size(); ++k) {
        // The children are numbered from 1 and the array from 0, so mStart[0] holds "mStart1"; the
        // crowns follow the same rule.
        mStart[k] = names.Get("mStart" + std::to_string(k + 1));
    }
    for (size_t k = 0; k < mCrown.size(); ++k) {
        mCrown[k] = names.Get("mCrown" + std::to_string(k + 1));
    }
    mCrownGroup = names.Get("mCrownGroup");
    mCrownGroupBg = names.Get("mCrownGroupBg");
    mLevelName = names.Get("mLevelName");
    mDiamond = names.Get("mDiamond");
    mDiamondSprite = names.Get("mDiamondSprite");
    mProgress = names.Get("mProgress");
    mBg = names.Get("mBg");
    mGuangQuan = names.Get("mGuangQuan");
    m_bgLight = names.Get("m_bgLight");
    // Looked up with Find, unlike the others, and tested in SetData: an entry without an index
    // label is a valid layout.
    m_indexLabel = names.Find("m_indexLabel");
}

void LevelListItem::SetData(const WorldNode& node) {
    const int32_t level = node.m_levelNumber;
    // Saved progress is kept by zero-based world, while gem totals, crown support and the picture
    // are asked for by level number.
    const int32_t world = level - 1;
    mData = node;
    for (size_t k = 0; k < mStart.size(); ++k) {
        // A difficulty of 3 shows the first three stars. The others are switched off explicitly,
        // because the entry may have shown a harder level before.
        UIHelper::SetActive(mStart[k].Get(), node.m_LevelDifficulty >= static_cast<int32_t>(k + 1));
    }
    LanguageManager& words = Singleton<LanguageManager>::GetInstance();
    SetLabel(mLevelName, words.GetText(node.m_skinFonts.m_levelNameLanguageID));
    // The logo belongs to level 53 and stays hidden when the language index is 2.
    UIHelper::SetActive(mNewLogo.Get(), words.GetLanguageIndex() != 2 && level == 53);
    const int32_t best = WorldProgressStore::GetBestGems(world);
    const int32_t total = LevelInfo::GetGemCount(level);
    // The full color needs the exact total: 9/10 is partial and 10/10 is full. A level without
    // gems reads 0/0 and counts as full.
    SetLabel(mDiamond, std::to_string(best) + "/" + std::to_string(total), best == total ? kFull : kPartial);
    const int32_t percent = WorldProgressStore::GetBestPercent(world);
    SetLabel(mProgress, std::to_string(percent) + "%", percent >= 100 ? kComplete : kPartial);
    const bool crowns = LevelInfo::HasCrowns(level);
    UIHelper::SetActive(mCrownGroup.Get(), crowns);
    UIHelper::SetActive(mCrownGroupBg.Get(), crowns);
    // The gem and progress displays sit 15 units lower when the crown group is shown. Both
    // branches set the positions, so an entry reused for a level of the other kind does not keep
    // the old layout.
    if (crowns) {
        const int32_t won = WorldProgressStore::GetCrowns(world);
        for (size_t k = 0; k < mCrown.size(); ++k) {
            UIHelper::SetActive(mCrown[k].Get(), static_cast<int32_t>(k + 1) <= won);
        }
        Place(mProgress, {197.0f, -89.0f, 0.0f});
        Place(mDiamondSprite, {148.0f, -43.0f, 0.0f});
    } else {
        Place(mProgress, {197.0f, -74.0f, 0.0f});
        Place(mDiamondSprite, {148.0f, -28.0f, 0.0f});
    }
    SetLevelTexture(ChoosePicture(level));
    if (m_indexLabel) {
        // m_index counts from 0 and the label from 1: index 4 of 20 reads "5/20".
        SetLabel(m_indexLabel, std::to_string(m_index + 1) + "/" + std::to_string(m_allCount));
    }
}

// A built-in picture when the world has one; else a downloaded file decoded into the entry's own
// texture, so moving through the list makes no texture; else the built-in default.
std::shared_ptr<engine::Texture2D> LevelListItem::ChoosePicture(int32_t level) {
    // Levels 0 and 1 both map to index 0, so a level below 1 cannot turn into a huge unsigned
    // index.
    const size_t i = static_cast<size_t>(std::max(level - 1, 0));
    const LoginDataModule* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
    const bool perfect = login != nullptr && login->IsLevelFlagSet(level);
    const MaterialManager* materials = MaterialManager::m_materialManager();
    // Gives null when there is no material manager or the list is too short, which the code below
    // takes as "no built-in picture".
    const auto builtIn = [materials, i](const MaterialManager::Textures& textures) -> std::shared_ptr<engine::Texture2D> {
        return materials != nullptr && i < textures.size() ? textures[i] : nullptr;
    };
    // Each failure, from a missing texture to a file that cannot be decoded, returns null so that
    // the caller moves on to the next source. On success the entry's one texture has been
    // overwritten, and the picture it held before is gone.
    const auto fromFile = [this, i](ArrayUtils::Array<QtxPathData>& records) -> std::shared_ptr<engine::Texture2D> {
        if (m_texture == nullptr || static_cast<int32_t>(i) >= records.Length()) {
            return nullptr;
        }
        const QtxPathData record = records[static_cast<int32_t>(i)].Value();
        if (!NativeTextureLoader::HasLocalFile(record) ||
            !NativeTextureLoader::FillTexture(m_texture, RepositoryPaths::DataRoot() + record.m_savePath, 1)) {
            return nullptr;
        }
        return m_texture;
    };
    // The show list decides whether a world has a built-in picture, even for a level without the
    // flag, which then takes its thumbnail. If that thumbnail is missing, the search goes on with
    // the downloaded one.
    const bool shown = materials != nullptr && builtIn(materials->WorldShowTextures) != nullptr;
    if (shown) {
        m_defaultTexture = builtIn(perfect ? materials->WorldShowTextures : materials->WorldThumbnailTextures);
        if (m_defaultTexture != nullptr) {
            return m_defaultTexture;
        }
    } else if (perfect) {
        // A flagged level tries its downloaded show picture first and falls back to the thumbnail
        // file below, then to the default.
        if (auto texture = fromFile(MaterialManager::m_worldShowQtxPaths())) {
            return texture;
        }
    }
    if (auto texture = fromFile(MaterialManager::m_worldThumbnailQtxPaths())) {
        return texture;
    }
    m_defaultTexture = ResourceCache::Load<engine::Texture2D>("Base/Texture/default_world");
    return m_defaultTexture;
}

void LevelListItem::SetLevelTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (mLevel_Icon) {
        if (auto* widget = TransformUtils::Component<engine::UITexture>(mLevel_Icon)) {
            widget->mainTexture = std::move(texture);
        }
    }
}

void LevelListItem::SetbgLightActive(bool on) { UIHelper::SetActive(m_bgLight.Get(), on); }
void LevelListItem::SetGuangQuanShow(bool on) { UIHelper::SetActive(mGuangQuan.Get(), on); }

void LevelListItem::OnClick() {
    // Until SetData has stored a node there is no level to report, so the click is ignored.
    if (!mData) {
        return;
    }
    const int32_t level = mData->m_levelNumber;
    Post(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn);
    const LoginViewModule* home = LoginViewModule::Find();
    // Without a home page the page number sent is 0.
    const int32_t page = home == nullptr ? 0 : home->GetNodeIndexOfLevel(level);
    Post(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions(page, false, 0.3f, false));
    Post(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level);
}

}  // namespace game
