/*
 * Runs one entry of the language page. Instantiate ties the item to a table row, finds its
 * background and label among the children and hooks up the tap. A tap then tells the native
 * bridge, posts the language event, and sets and saves the toolkit's language, in that order. A
 * separate tap counter opens the redeem page.
 */
#include "ui/localisation/LanguageUIScript.h"

#include <array>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/assets/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "tables/LanguageTables.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LocalisationExternals.h"

namespace game {
namespace {

// Taps on the same item that open the redeem page.
constexpr int32_t kRedeemTaps = 5;

// Keys are compared exactly, so "zh_cn" is found but "zh-CN" is not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kToolkitNames = {{
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"de", "German"},
    {"it", "Italian"},
    {"nl", "Dutch"},
    {"ru", "Russian"},
    {"ar", "Arabic"},
    {"ko", "Korean"},
    {"ja", "Japanese"},
    {"zh_cn", "ChineseSimplified"},
    {"zh_tw", "ChineseTraditional"},
}};

// Turns 0 to 255 channels into the engine's 0 to 1 range: 255 becomes 1.0 and 205 about 0.80.
constexpr engine::Color Rgba255(int r, int g, int b, int a) {
    return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace

std::optional<std::string> LanguageUIScript::ToolkitLanguageName(std::string_view code) {
    for (const auto& [known, name] : kToolkitNames) {
        if (code == known) {
            return std::string(name);
        }
    }
    return std::nullopt;
}

void LanguageUIScript::Instantiate(const LogogramRow& row) {
    // Only the address is kept, so the row must outlive the item.
    m_row = &row;
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(gameObject());
    m_bgSprite = map.Component<engine::UISprite>("bgSprite");
    m_languageLabel = map.Component<engine::UILabel>("languageLabel");
    // The handler holds an engine reference instead of a bare this, and checks it at each tap, so
    // a tap that arrives after the item is destroyed does nothing.
    engine::Ref<LanguageUIScript> self(this);
    engine::UIEventListener::Get(map.Get("bgSprite"))->onClick = [self](engine::GameObject*) {
        if (LanguageUIScript* item = self.Get()) {
            item->OnClickItem();
        }
    };
    m_languageLabel->text = row.GetCol5();
}

void LanguageUIScript::SetLanguageSelect(bool selected) {
    if (engine::UISprite* sprite = m_bgSprite.Get()) {
        sprite->SetColor(selected ? Rgba255(138, 191, 221, 205) : Rgba255(170, 201, 233, 243));
    }
}

// The language event may close the page and so destroy this item: what the later steps need
// is taken before it.
void LanguageUIScript::OnClickItem() {
    // An item that was never bound to a row ignores taps and doesn't count them.
    if (m_row == nullptr) {
        return;
    }
    mRedeemClick += 1;
    if (mRedeemClick == kRedeemTaps) {
        Singleton<ViewModuleManager>::GetInstance().OpenView("RedeemViewModule");
        // Counting starts over, so ten taps open the page twice. The count has no time limit, and
        // the fifth tap still applies the language below.
        mRedeemClick = 0;
    }
    const std::string code = m_row->GetCol4();
    // Row ids start one above the language indexes: id 5 posts 4, which is LanguageType::Japanese.
    const int32_t language = m_row->GetId() - 1;
    if (LocalisationExternals::ChangeGameLanguage) {
        LocalisationExternals::ChangeGameLanguage(code);
    }
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, language));
    // From here on only the local code is used, never a member. A code the toolkit doesn't know
    // has already been announced to the bridge and the listeners; only the toolkit's setting and
    // its saved name stay as they were.
    const std::optional<std::string> name = ToolkitLanguageName(code);
    if (!name) {
        return;
    }
    engine::Localization::SetLanguage(*name);
    engine::PlayerPrefs::SetString("cache_language", *name);
}

}  // namespace game
