/*
 * Shows the recommended level's card and leads the player on to the home page at that level.
 * OnCreate builds the page and gathers its controls, OnOpen reads the level number from the stored
 * configuration, then ShowPicture picks a texture and Paint fills in words and colours. The number
 * stays in recommendedLevel, where 0 means there is none, so that a language change can repaint
 * the card and the go button can hand the level on. The controls are raw pointers into the page
 * object, set in OnCreate and cleared in OnClose.
 */
#include "pages/recommend/RecommendLevelViewModule.h"

#include "engine/assets/Texture2D.h"
#include "engine/runtime/Parse.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "level/LoginDataModule.h"
#include "persistence/EncodeConfig.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "pages/recommend/RecommendLevelDataModule.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;
using TexturePtr = std::shared_ptr<engine::Texture2D>;

// The file's texture when the file is there and it loads; none otherwise.
TexturePtr FromFile(ArrayUtils::Array<QtxPathData>& records, int32_t index) {
    // A level beyond the end of the path table counts as having no file, so the caller goes on to
    // its next fallback.
    if (index < 0 || index >= records.Length()) {
        return nullptr;
    }
    const QtxPathData record = records[index].Value();
    if (!NativeTextureLoader::HasLocalFile(record)) {
        return nullptr;
    }
    TexturePtr texture = NativeTextureLoader::LoadTexture(record);
    return texture;
}

// Bounds-checked lookup: an index outside the list gives no texture instead of reading past its
// end.
TexturePtr Entry(const MaterialManager::Textures& textures, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(textures.size()) ? textures[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void RecommendLevelViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

// The words again, in the new language, while the popup shows a level.
void RecommendLevelViewModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE) && m_root && recommendedLevel != 0) {
        Paint(recommendedLevel);
    }
}

engine::GameObject* RecommendLevelViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    // Without an object the page stays empty, and OnOpen and HandleEvent both return early on the
    // unset m_root.
    if (!m_root) {
        return nullptr;
    }
    m_data = Singleton<DataModuleManager>::GetInstance().GetModule<RecommendLevelDataModule>(
        "RecommendLevelDataModule");
    // The parts are found by child name, so renaming one of these objects in the prefab needs the
    // same change here.
    TakeParts(m_root, kTemplate, [this] {
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
        m_picture = names.Component<engine::UITexture>("texture_level");
        m_light = names.Component<engine::UISprite>("sprite_light");
        m_title = names.Component<engine::UILabel>("label_title");
        m_subtitle = names.Component<engine::UILabel>("label_subtitle");
        m_explain = names.Component<engine::UILabel>("label_explain");
        m_banner = names.Component<engine::UISprite>("banner");
        m_front = names.Component<engine::UISprite>("bg_front");
        m_goLabel = names.Component<engine::UILabel>("label_go");
        m_goButton = names.Get("btn_go");
        m_closeButton = names.Get("close_pic");
    });
    return m_root.Get();
}

void RecommendLevelViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    engine::UIEventListener::Get(m_closeButton.Get())->onClick = [this](engine::GameObject* go) { OnCloseClick(go); };
    engine::UIEventListener::Get(m_goButton.Get())->onClick = [this](engine::GameObject* go) { OnGoClick(go); };
    // Written before the level is read, so the popup counts as shown even when it closes at once
    // for want of a level.
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
    recommendedLevel = 0;
    engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"), recommendedLevel);
    if (recommendedLevel == 0) {
        Close();
        return;
    }
    ShowPicture(recommendedLevel);
    Paint(recommendedLevel);
}

// The full picture when the level is on the device, else the thumbnail; from files when the
// pictures come from files, falling back to the thumbnail file and then the built-in default.
void RecommendLevelViewModule::ShowPicture(int32_t level) {
    // Levels count from 1 and the picture lists from 0, so level 1 reads entry 0.
    const int32_t index = level - 1;
    const MaterialManager* materials = MaterialManager::m_materialManager();
    // A missing material manager also selects the file route, which is what lets the other branch
    // use materials without a null check.
    const bool fromFiles = materials == nullptr || materials->IsReadQtx();
    const auto* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
    const bool onDevice = login != nullptr && login->IsLevelFlagSet(level);
    TexturePtr texture;
    if (fromFiles) {
        if (onDevice) {
            texture = FromFile(MaterialManager::m_worldShowQtxPaths(), index);
        }
        // Reached without a texture either because the level is not on the device or because its
        // full picture could not be loaded.
        if (texture == nullptr) {
            texture = FromFile(MaterialManager::m_worldThumbnailQtxPaths(), index);
        }
        if (texture == nullptr) {
            texture = ResourceCache::Load<engine::Texture2D>(kDefaultPicture);
        }
    } else {
        // Here the choice is between two lists already in memory; an index outside the chosen one
        // leaves the picture without a texture, as the default picture belongs to the file route.
        texture = Entry(onDevice ? materials->WorldShowTextures : materials->WorldThumbnailTextures, index);
    }
    m_picture->mainTexture = texture;
}

void RecommendLevelViewModule::Paint(int32_t level) {
    RecommendLevelDataModule::RecommendCardStyle style;
    bool styled = false;
    if (m_data != nullptr) {
        // Looked up with find, because indexing the map would insert an empty card for an unknown
        // level and make it look styled next time.
        const auto found = m_data->cardStyles.find(level);
        styled = found != m_data->cardStyles.end();
        if (styled) {
            style = found->second;
        }
    }
    m_title->text = Text(326);
    // A level without a card takes its name from text 10000 plus its number, so level 60 would use
    // text 10060.
    m_subtitle->text = Text(styled ? style.levelNameTextId : 10000 + level);
    m_explain->text = Text(327);
    if (styled) {  // a level without a card keeps the template's colours
        m_title->SetColor(style.titleColor);
        m_subtitle->SetColor(style.subtitleColor);
        m_light->SetColor(style.lightColor);
        m_banner->SetColor(style.bannerColor);
        m_front->SetColor(style.frontColor);
    }
    m_goLabel->text = Text(149);
}

// The pointers are dropped before the object they point into is released, so none is left
// dangling.
void RecommendLevelViewModule::OnClose() {
    m_picture = nullptr;
    m_title = m_subtitle = m_explain = m_goLabel = nullptr;
    m_light = m_banner = m_front = nullptr;
    m_goButton = nullptr;
    m_closeButton = nullptr;
    Release(m_root, kTemplate, true);
}

void RecommendLevelViewModule::OnCloseClick(engine::GameObject*) {
    Close();
}

void RecommendLevelViewModule::OnGoClick(engine::GameObject*) {
    // Copied first, because closing all views closes this popup too and the rest should not depend
    // on its fields.
    const int32_t level = recommendedLevel;
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.CloseAllViews();
    // The level is set before the home page is opened, so it is already in place when that page
    // starts; with no home view to be had, the page is opened without it.
    if (LoginViewModule* home = views.GetView<LoginViewModule>("LoginViewModule")) {
        home->m_levelToShow = level;
    }
    views.OpenView("LoginViewModule");
}

}  // namespace game
