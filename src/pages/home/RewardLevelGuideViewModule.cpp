/*
 * Shows a popup that introduces a reward level with a picture and localised texts. An open event
 * brings the level number; the handler stores it, loads the matching picture and asks the view
 * manager to open the page if the load gave one. Building the page then finds the template's parts
 * and wires its two buttons, and opening it fills in texts and picture and records that the guide
 * was shown. The stored level and picture link the event to these later calls, so the event has to
 * come first for the page to show the right level. A language event redoes just the texts.
 */
#include "pages/home/RewardLevelGuideViewModule.h"

#include "engine/assets/Texture2D.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/AssetBundleCache.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "persistence/EncodeConfig.h"
#include "render/materials/MaterialManager.h"
#include "run/MenuViewOptions.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"

namespace game {

namespace {

// An unfound part or one without a label is skipped, so callers need no checks of their own.
void SetLabel(const engine::Ref<engine::GameObject>& go, const std::string& text) {
    if (!go) {
        return;
    }
    if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
        label->text = text;
    }
}

}  // namespace

void RewardLevelGuideViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void RewardLevelGuideViewModule::HandleEvent(const EventMessage& message) {
    // The language event returns before the payload is read, so m_level changes on an open event
    // alone.
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) {
        OnLanguageChange();
        return;
    }
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE)) {
        return;
    }
    m_level = message.PayloadAs<int32_t>();
    // The level number completes the asset path: level 12 loads a picture whose name ends in
    // RewardGuide12.
    const std::string name = kPicturePrefix + std::to_string(m_level);
    // Without a material manager the picture comes from ResourceCache, the same source as when
    // IsReadQtx is false.
    const MaterialManager* materials = MaterialManager::m_materialManager();
    m_picture = materials != nullptr && materials->IsReadQtx() ? AssetBundleCache::Load<engine::Texture2D>(name)
                                                               : ResourceCache::Load<engine::Texture2D>(name);
    if (m_picture) {
        Singleton<ViewModuleManager>::GetInstance().OpenView(GetName());
    }
}

engine::GameObject* RewardLevelGuideViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_background = names.Get("bgTexture");
    m_flagLabel = names.Get("Label_flag");
    m_infoLabel = names.Get("Label_info");
    m_guideLabel = names.Get("Label_guide");
    m_guideButton = names.Get("Button_guide");
    m_closeSprite = names.Get("Sprite_close");
    m_levelNameLabel = names.Get("Label_Level_Name");
    engine::UIEventListener::Get(m_closeSprite.Get())->onClick = [this](engine::GameObject*) { OnCloseClicked(); };
    // A button component is added just when the template has none, so the object does not end up
    // with two.
    if (m_guideButton->GetComponent<engine::UIButton>() == nullptr) {
        m_guideButton->AddComponent<engine::UIButton>();
    }
    UIHelper::AddButtonClick(m_guideButton.Get(), [this] { OnGuideClicked(); });
    return m_root.Get();
}

void RewardLevelGuideViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    // The texts depend on m_level, which may have changed since the page was built, so they are
    // set on each opening.
    OnLanguageChange();
    if (m_background) {
        if (auto* texture = TransformUtils::Component<engine::UITexture>(m_background)) {
            texture->mainTexture = m_picture;
        }
    }
    // The key is separate for each level: level 12 stores OpenOver under KEY_REWARD_GUIDE12. The
    // line after it stores one time for all levels, so each opening replaces the last.
    EncodeConfig::setConfig("KEY_REWARD_GUIDE" + std::to_string(m_level), "OpenOver");
    EncodeConfig::SetConfigUnecode("KEY_XIAO_KAIPING_TIME", std::to_string(engine::Clock::Now().Ticks()));
}

// A level without a world node gets no info lines: their numbers come from the node.
void RewardLevelGuideViewModule::OnLanguageChange() {
    if (!m_root) {
        return;
    }
    SetLabel(m_flagLabel, Text(145));
    const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    const WorldNode* node = pool == nullptr ? nullptr : pool->FindWorld(m_level);
    if (node != nullptr) {
        const int32_t n = node->m_levelNumber;
        // The second line names the number after the node's own: 3 goes into the first line and 4
        // into the second.
        SetLabel(m_infoLabel, engine::Format(Text(146), n) + "\n" + engine::Format(Text(147), n + 1));
    }
    SetLabel(m_guideLabel, Text(149));
    if (m_level >= 1) {  // opened by name before any guide event: no level to name
        // Level names are texts numbered from 10000 up, so level 12 uses text 10012.
        SetLabel(m_levelNameLabel, Text(10000 + m_level));
    }
}

void RewardLevelGuideViewModule::OnGuideClicked() {
    const LoginViewModule* home = LoginViewModule::Find();
    // The key falls back to 0 when there is no home page, and the flag passed with it is true for
    // key 1 alone.
    const int32_t key = home == nullptr ? 0 : home->GetNodeIndexOfLevel(m_level);
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions(key, key == 1, 0.3f, false)));
    Close();
}

void RewardLevelGuideViewModule::OnCloseClicked() {
    Close();
}

void RewardLevelGuideViewModule::OnClose() {
    m_flagLabel = nullptr;
    m_infoLabel = nullptr;
    m_guideLabel = nullptr;
    m_guideButton = nullptr;
    m_closeSprite = nullptr;
    // The references are dropped along with the object, and the empty m_root makes a later
    // language event return early.
    if (m_root) {
        engine::Destroy(m_root.Get());
    }
    m_root = nullptr;
    ResourceCache::ReleaseUnused();
}

}  // namespace game
