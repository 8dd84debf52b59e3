#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

namespace game {

class LanguageUIScript;

// The language page: the languages of the language-code sheet in a grid of two columns, the
// one in use marked; a tap switches the game to that language. Built from its template on
// each creation and destroyed on close.
class SelectLanguageViewModule : public PageBase {
public:
    std::string GetName() const override { return "SelectLanguageViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    const std::map<int32_t, LanguageUIScript*>& Items() const { return m_items; }  // by row id
    engine::UILabel* TitleLabel() const { return m_titleLabel.Get(); }
    engine::UIButton* CloseButton() const { return m_closeButton.Get(); }

    static constexpr const char* kTemplatePath = "Prefab/UI/SelectLanguageUI";
    static constexpr const char* kItemTemplatePath = "Prefab/UI/LanguageUI";
    static constexpr int32_t kTitleTextId = 1;

private:
    void RefreshTexts() override;
    void OnClickClose();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UIButton> m_closeButton;
    engine::Ref<engine::UILabel> m_titleLabel;
    engine::Ref<engine::GameObject> m_languagesParent;
    std::map<int32_t, LanguageUIScript*> m_items;
};

}  // namespace game
