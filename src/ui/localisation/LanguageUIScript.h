#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class LogogramRow;

// One entry of the language page: a language's name on a background that takes taps and
// shows whether it is the language in use.
class LanguageUIScript : public engine::ComponentOf<LanguageUIScript> {
public:
    void Instantiate(const LogogramRow& row);  // binds the item to the row
    void SetLanguageSelect(bool selected);    // the background's colour

    int32_t RedeemClicks() const { return mRedeemClick; }
    engine::UISprite* BgSprite() const { return m_bgSprite.Get(); }
    engine::UILabel* LanguageLabel() const { return m_languageLabel.Get(); }

    // The toolkit's language name of a language code; none for a code outside the twelve.
    static std::optional<std::string> ToolkitLanguageName(std::string_view code);

private:
    void OnClickItem();  // applies the row's language

    engine::Ref<engine::UISprite> m_bgSprite;
    engine::Ref<engine::UILabel> m_languageLabel;
    const LogogramRow* m_row = nullptr;
    int32_t mRedeemClick = 0;
};

}  // namespace game
