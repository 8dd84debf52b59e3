/*
 * Builds the page from a template and adds one item for each row of the language sheet, kept by
 * row id so that a refresh can mark the language in use. OnCreate finds the controls, OnOpen fills
 * in the texts and the mark, and OnClose drops the references and releases the root.
 */
#include "ui/framework/SelectLanguageViewModule.h"

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/LanguageUIScript.h"

namespace game {
namespace {

// Distances between neighbouring items, in the local units of their parent.
constexpr float kColumnStep = 292.0f;
constexpr float kRowStep = 137.0f;

}  // namespace

engine::GameObject* SelectLanguageViewModule::OnCreate() {
    m_items.clear();
    engine::GameObject* root = InstantiateRequired(kTemplatePath);
    m_root = root;
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(root);
    m_closeButton = map.Component<engine::UIButton>("CloseButton");
    m_languagesParent = map.Get("LanguagesObject");
    m_titleLabel = map.Component<engine::UILabel>("TitleLabel");
    const auto& rows = LanguageManager::Tables().GetLogogramTableHolder().GetAll();
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* item = InstantiateRequired(kItemTemplatePath);
        engine::Transform* t = item->transform();
        // False keeps the item's local values instead of its world placement; scale and position
        // are then set relative to the new parent.
        t->SetParent(m_languagesParent->transform(), false);
        t->SetLocalScale(engine::Vector3::one());
        const auto column = static_cast<float>(i % 2);
        const auto line = static_cast<float>(i / 2);
        t->SetLocalPosition(engine::Vector3{column * kColumnStep, -line * kRowStep, 0.0f});
        auto* script = item->AddComponent<LanguageUIScript>();
        script->Instantiate(*rows[i]);
        m_items[rows[i]->GetId()] = script;
    }
    UIHelper::AddButtonClick(m_closeButton->gameObject(), [this] { OnClickClose(); });
    return root;
}

void SelectLanguageViewModule::OnOpen() {
    RefreshTexts();
}

void SelectLanguageViewModule::OnClose() {
    m_closeButton = nullptr;
    m_titleLabel = nullptr;
    m_languagesParent = nullptr;
    // The map holds plain pointers to scripts on items below the root, so it must not outlive
    // them.
    m_items.clear();
    Release(m_root, kTemplatePath, true);
}

void SelectLanguageViewModule::RefreshTexts() {
    // A refresh without a root does nothing, so the item pointers are not followed then.
    if (!m_root) {
        return;
    }
    LanguageManager& language = Singleton<LanguageManager>::GetInstance();
    if (engine::UILabel* title = m_titleLabel.Get()) {
        title->text = language.GetText(kTitleTextId);
    }
    const int32_t current = language.GetLanguageIndex();
    for (const auto& [id, item] : m_items) {
        // Row ids run one ahead of the language index: index 0 marks the row with id 1.
        item->SetLanguageSelect(id == current + 1);
    }
}

void SelectLanguageViewModule::OnClickClose() {
    Close();
}

}  // namespace game
