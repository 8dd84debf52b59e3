#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace game {

class ProductRow;

// The small popup of the checkpoint revive: a title, a subtitle with a count and a buy button
// labelled with the store price of product 16. Nothing opens it and its buy button buys nothing.
class ArchivingPopViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ArchivingPopUI";
    static constexpr int32_t kProduct = 16;

    std::string GetName() const override { return "ArchivingPopViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { ShowTexts(); }

    void OnCloseClick();
    void OnBuyClick() {}
    // Restarts the run from its checkpoint once product 16 is bought; nothing calls it yet.
    void OnPurchaseSuccess(const ProductRow& product);

private:
    void ShowTexts();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_labelTitle;
    engine::Ref<engine::GameObject> m_labelSubTitle;
    engine::Ref<engine::GameObject> m_btn;
    engine::Ref<engine::GameObject> m_close;
    engine::Ref<engine::GameObject> m_labelBtnTitle;
    engine::Ref<engine::GameObject> m_icon;
    engine::Ref<engine::GameObject> m_iconNormal;
    engine::Ref<engine::GameObject> m_labelAdd;
    engine::Ref<engine::GameObject> m_labelSub;
};

}  // namespace game
