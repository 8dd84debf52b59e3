#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class UILabel;
}

namespace game {

// The few steps every shop page takes with its template's parts.
struct ShopPageParts {
    static std::string Text(int32_t textId);  // the language table's, in the chosen language
    static void SetText(engine::UILabel* label, const std::string& text);  // no label: skipped
    static void SetText(const engine::Ref<engine::GameObject>& go, const std::string& text);  // its label, if any
    static void OnClick(engine::GameObject* go, std::function<void()> handler);  // replaces the last one
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool active);  // absent: skipped
    // A product's price: the store's cached "<product id>_price", else the row's own text.
    static std::string PriceText(const std::string& storeProductId, const std::string& rowPrice);
};

}  // namespace game
