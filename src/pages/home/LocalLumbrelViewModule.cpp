/*
 * Builds the popup from its template, fills it on opening and releases it on closing. OnCreate
 * must succeed first: with no root, OnOpen and OnLanguageChange return without doing anything.
 * Both buttons end in Close, and the go button then posts the event that selects the level-set
 * tab.
 */
#include "pages/home/LocalLumbrelViewModule.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/MenuViewOptions.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

void SetText(engine::GameObject* go, int32_t textId) {
    // An object that carries no label is skipped.
    if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
        label->text = Singleton<LanguageManager>::GetInstance().GetText(textId);
    }
}

}  // namespace

engine::GameObject* LocalLumbrelViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_go = names.Get("btn_go");
    m_texture = names.Get("texture_level");
    m_labelGo = names.Get("label_go");
    m_labelNewLevel = names.Get("label_new_level");
    m_close = names.Get("close");
    // The handlers capture this, so the module has to outlive the buttons' listeners.
    engine::UIEventListener::Get(m_go.Get())->onClick = [this](engine::GameObject*) { OnGoClicked(); };
    engine::UIEventListener::Get(m_close.Get())->onClick = [this](engine::GameObject*) { OnCloseClick(); };
    return m_root.Get();
}

// The picture follows level 53's own content flag (not its neighbour's).
void LocalLumbrelViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    if (CountShow) {
        CountShow();
    }
    if (auto* texture = TransformUtils::Component<engine::UITexture>(m_texture)) {
        texture->mainTexture = WorldTextureLoader::GetWorldTexture(kNewLevel, "Base/Texture/default_world");
    }
    // The captions are set on each opening, since the language may have changed while the popup
    // was closed.
    OnLanguageChange();
}

// Also on a language change while open, so the captions never stay in the old language.
void LocalLumbrelViewModule::OnLanguageChange() {
    if (!m_root) {
        return;
    }
    SetText(m_labelNewLevel.Get(), 284);
    SetText(m_labelGo.Get(), 149);
}

void LocalLumbrelViewModule::OnClose() {
    Release(m_root, kTemplate, true);
}

void LocalLumbrelViewModule::OnGoClicked() {
    // Closing is asked for before the event goes out, so the popup does not wait for the home
    // page's tab change.
    Close();
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelSet));
}

void LocalLumbrelViewModule::OnCloseClick() {
    Close();
}

}  // namespace game
