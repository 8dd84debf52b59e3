/*
 * Collects the parts of a native-ad card by name and hands them over once. Update relies on the
 * references Start has filled, and destroying the component afterwards keeps the hand-over from
 * repeating.
 */
#include "platform/LoadNativeAssets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/TransformUtils.h"
#include "platform/ADUtils.h"

namespace game {
namespace {

engine::GameObject* Descendant(engine::GameObject* root, std::string_view name) {
    engine::Transform* found = TransformUtils::Find(name, root);
    // A name that is not found gives null, so Start does not fail on a card that lacks a part.
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace

void LoadNativeAssets::Start() {
    m_button = Descendant(gameObject(), "btn_native_ad");
    m_buttonLabel = Descendant(gameObject(), "label_btn_native_ad");
    m_explainLabel = Descendant(gameObject(), "label_native_explain");
}

void LoadNativeAssets::Update() {
    ADUtils::ShowNativeAd(m_button.Get(), gameObject(), m_buttonLabel.Get(), m_explainLabel.Get());
    engine::Destroy(this);
}

}  // namespace game
