#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace game {

class DialogChoiceCountryViewModule;

// One item of the country grid: the code as text (or the default picture) on a background
// whose colour marks the selection.
class CountryCodeItem {
public:
    CountryCodeItem(engine::GameObject* instance, DialogChoiceCountryViewModule& dialog);
    void setText(const std::string& code, const std::string& selectedCode);
    void reset();
    void OnClick();
    const std::string& code() const { return m_Code; }
    engine::GameObject* root() const { return root_.Get(); }

    static constexpr engine::Color kSelected{119 / 255.0f, 177 / 255.0f, 238 / 255.0f, 1.0f};
    static constexpr engine::Color kNotSelected{80 / 255.0f, 128 / 255.0f, 185 / 255.0f, 1.0f};

private:
    engine::Ref<engine::GameObject> root_, mLabel, mSprite, mDefaultUITexture;
    DialogChoiceCountryViewModule& dialog_;
    std::string m_Code;
};

// Lists every code of the country sheet as a two-column grid and hands the chosen one to the
// change-name dialog.
class DialogChoiceCountryViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/DialogChoiceCountry";
    static constexpr const char* kItemTemplate = "Prefab/UI/ChoiceCountryItem";

    std::string GetName() const override { return "DialogChoiceCountryViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override;

    void OnClickConfirm();
    void OnClickClose();
    CountryCodeItem* selectedItem = nullptr;
    const std::vector<std::unique_ptr<CountryCodeItem>>& Items() const { return items_; }

private:
    std::vector<std::string> LoadCountryCodes() const;
    void ShowCountryItems(const std::vector<std::string>& codes);

    engine::Ref<engine::GameObject> m_root, m_yesLabel, m_scrollView;
    std::vector<std::unique_ptr<CountryCodeItem>> items_;
};

}  // namespace game
