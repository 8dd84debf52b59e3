/*
 * Shows the country codes of the config table as a grid and passes the chosen one to the
 * change-name popup. OnOpen loads the codes and builds one CountryCodeItem for each; a click on an
 * item moves the shared selectedItem pointer of the dialog and the highlight with it.
 * OnClickConfirm hands over the code of that item and stores nothing itself. The dialog owns the
 * items, so selectedItem must be cleared whenever they are freed.
 */
#include "meta/social/DialogChoiceCountryViewModule.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/ui/UIControls.h"
#include "foundation/Singleton.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "meta/social/DialogChangeNameViewModule.h"
#include "meta/social/LeaderboardItem.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
// The click handler keeps a pointer to this item, so the item must stay at one address and live as
// long as its object can be clicked. The dialog therefore holds items through unique_ptr.
CountryCodeItem::CountryCodeItem(engine::GameObject* instance, DialogChoiceCountryViewModule& dialog)
    : root_(instance), dialog_(dialog) {
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(instance);
    mLabel = names.Find("mLabel");
    mSprite = names.Find("mSprite");
    mDefaultUITexture = names.Find("mDefaultUITexture");
    engine::UIEventListener::Get(instance)->onClick = [this](engine::GameObject*) { OnClick(); };
}

// Shows the default picture for "Default" and the text for other codes. The item whose code equals
// the stored one registers itself as the dialog's selection; if none does, selectedItem stays
// null.
void CountryCodeItem::setText(const std::string& code, const std::string& selectedCode) {
    UIHelper::SetActive(mDefaultUITexture.Get(), code == "Default");
    UIHelper::SetActive(mLabel.Get(), code != "Default");
    SetLabel(mLabel.Get(), code);
    m_Code = code;
    if (selectedCode == code) {
        dialog_.selectedItem = this;
        SetTint(mSprite.Get(), kSelected);
    } else {
        SetTint(mSprite.Get(), kNotSelected);
    }
}

void CountryCodeItem::reset() {
    SetTint(mSprite.Get(), kNotSelected);
}

// The old item is reset before the new one is tinted. In the other order, a second click on the
// selected item would leave it looking unselected.
void CountryCodeItem::OnClick() {
    if (dialog_.selectedItem != nullptr) {
        dialog_.selectedItem->reset();
    }
    dialog_.selectedItem = this;
    SetTint(mSprite.Get(), kSelected);
}

engine::GameObject* DialogChoiceCountryViewModule::OnCreate() {
    m_root = InstantiateRequired(kTemplate);  // a page without its template does not open
    TakeParts(m_root, kTemplate, [this] {
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
        m_yesLabel = names.Get("yesLabel");
        m_scrollView = names.Get("Scroll View");
        engine::UIEventListener::Get(names.Get("yesButton"))->onClick = [this](engine::GameObject*) { OnClickConfirm(); };
        engine::UIEventListener::Get(names.Get("All_close"))->onClick = [this](engine::GameObject*) { OnClickClose(); };
    });
    return m_root.Get();
}

void DialogChoiceCountryViewModule::OnOpen() {
    ShowCountryItems(LoadCountryCodes());
    RefreshTexts();
}

std::vector<std::string> DialogChoiceCountryViewModule::LoadCountryCodes() const {
    std::vector<std::string> codes;
    for (const CountryListRow* row : Singleton<ConfigTables>::GetInstance().GetCountryListConfig().GetAll()) {
        codes.push_back(row->GetCol3());
    }
    return codes;
}

// An opening over an open picker replaces its items: the old objects go first, since their
// click handlers point at the items freed here.
void DialogChoiceCountryViewModule::ShowCountryItems(const std::vector<std::string>& codes) {
    for (const auto& entry : items_) {
        if (engine::GameObject* old = entry->root()) {
            engine::DestroyImmediate(old);
        }
    }
    items_.clear();
    // This pointed into the list just emptied; a click would otherwise call reset on a freed item.
    selectedItem = nullptr;
    const auto item = ResourceCache::Load<engine::GameObjectTemplate>(kItemTemplate);
    std::string selected = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
    // The same fallback as in the change-name popup, so the "Default" item is highlighted while no
    // code is stored.
    if (selected.empty()) {
        selected = "Default";
    }
    if (codes.empty() || item == nullptr || !m_scrollView) {
        return;
    }
    for (size_t i = 0; i < codes.size(); ++i) {
        engine::GameObject* instance = item->Instantiate();
        auto entry = std::make_unique<CountryCodeItem>(instance, *this);
        // This may store the item's address in selectedItem. The address stays valid after the
        // push_back below, since moving a unique_ptr does not move the item it owns.
        entry->setText(codes[i], selected);
        instance->transform()->SetParent(m_scrollView->transform(), false);
        // Even indexes go left and odd ones right, and the integer division gives both of a pair
        // the same row. Index 3 lands at x 125, y 280 - 110 * 1 = 170; index 4 starts the next row
        // at x -125, y 60.
        const float x = i % 2 == 0 ? -125.0f : 125.0f;
        const float y = 280.0f - 110.0f * static_cast<float>(i / 2);
        instance->transform()->SetLocalPosition({x, y, 0.0f});
        instance->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        items_.push_back(std::move(entry));
    }
}

void DialogChoiceCountryViewModule::RefreshTexts() {
    if (!m_root) {
        return;
    }
    SetLabel(m_yesLabel.Get(), Singleton<LanguageManager>::GetInstance().GetText(195));
}

void DialogChoiceCountryViewModule::OnClickConfirm() {
    // With nothing selected the picker stays open.
    if (selectedItem == nullptr) {
        return;
    }
    // If the change-name popup is not found, the choice is dropped and the picker still closes.
    if (auto* dialog = Views().GetView<DialogChangeNameViewModule>("DialogChangeNameViewModule")) {
        dialog->SetCountryCode(selectedItem->code());
    }
    Close();
}

void DialogChoiceCountryViewModule::OnClickClose() {
    Close();
}

void DialogChoiceCountryViewModule::OnClose() {
    // Cleared together with the items it points into, before the page's objects are released.
    selectedItem = nullptr;
    items_.clear();
    m_scrollView = nullptr;
    Release(m_root, kTemplate, true);
}

}  // namespace game
