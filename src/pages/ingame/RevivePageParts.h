#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// The small steps the revive chain's pages share: texts by id, labels, showing, clicks and the
// gain and spend animations of their "+n" and "-n" labels. Absent objects are skipped.
class RevivePageParts {
public:
    static std::string Text(int32_t textId);
    static void SetLabel(engine::GameObject* go, std::string_view text);
    static void SetLabelText(engine::GameObject* go, int32_t textId);
    static void Show(engine::GameObject* go, bool shown);
    // The object's single click handler (its button's, else its listener's); none removes it.
    static void OnClick(engine::GameObject* go, std::function<void()> handler);
    static void SetClickArea(engine::GameObject* go, bool on);   // the touch area: off swallows nothing
    static void SetButtonEnabled(engine::GameObject* go, bool on);  // a disabled button runs nothing
    // Restarts the label's position and alpha tweens; `then` runs once the alpha tween ends.
    static void PlayLabelTweens(engine::GameObject* label, std::function<void()> then);
    // The store's cached price of a product ("<store id>_price"), else the product's own text.
    static std::string ProductPriceText(int32_t product);

    enum class ResultPageOrder { CloseFirst, CloseLast };  // when the page closes beside the result page
    // Giving a revive offer up: in a tower run the retain popup takes over and the page stays
    // open; else the checkpoint revive when it may be offered; else the run's gems and crowns are
    // saved and the normal result page opens. `close` closes the page.
    static void CloseAndContinue(const std::function<void()>& close, ResultPageOrder order);
};

}  // namespace game
