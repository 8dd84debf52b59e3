/*
 * Small helpers shared by the shop pages for texts, clicks, visibility and prices. The ones that
 * touch a page part accept an absent one and do nothing, so pages can pass on whatever their
 * template lookup found.
 */
#include "meta/shop/ShopPageParts.h"

#include "foundation/TransformUtils.h"
#include "persistence/SafePrefs.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

std::string ShopPageParts::Text(int32_t textId) {
    return Singleton<LanguageManager>::GetInstance().GetText(textId);
}

void ShopPageParts::SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void ShopPageParts::SetText(const engine::Ref<engine::GameObject>& go, const std::string& text) {
    if (go) {
        SetText(TransformUtils::Component<engine::UILabel>(go), text);
    }
}

void ShopPageParts::OnClick(engine::GameObject* go, std::function<void()> handler) {
    if (go == nullptr) {
        return;
    }
    // The handler is moved into the listener, so whatever it captures must live as long as the
    // listener can fire.
    engine::UIEventListener::Get(go)->onClick = [handler = std::move(handler)](engine::GameObject*) { handler(); };
}

void ShopPageParts::SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) {
        UIHelper::SetActive(go.Get(), active);
    }
}

std::string ShopPageParts::PriceText(const std::string& storeProductId, const std::string& rowPrice) {
    // For the product id "abc" the key is "abc_price"; a cached entry wins over the row's text
    // even if it is empty.
    const std::string key = storeProductId + "_price";
    return SafePrefs::HasKey(key) ? SafePrefs::GetString(key) : rowPrice;
}

}  // namespace game
