/*
 * Builds the start-up UI by instantiating templates loaded from resources by path. BuildRoot makes
 * the root, and BuildViewPool then makes a holder object carrying the pool component and fills the
 * pool's fields with page objects. A table of name and member-pointer pairs drives that second
 * step, so one loop both finds each template and stores its object in the matching field.
 * BuildViewPool also accepts a null root, which is what BuildRoot returns when it fails.
 */
#include "startup/UIScene.h"

#include <string>
#include <utility>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"

namespace game {

namespace {

using Field = engine::Ref<engine::GameObject> ViewPool::*;

// The pool's page objects in field order, each under its field's name.
const std::pair<const char*, Field> kPageObjects[] = {
    {"m_login", &ViewPool::m_login},
    {"m_logoForMove", &ViewPool::m_logoForMove},
    {"m_tab", &ViewPool::m_tab},
    {"m_selectLevelForMove", &ViewPool::m_selectLevelForMove},
    {"m_selectLevelForDontMove", &ViewPool::m_selectLevelForDontMove},
    {"m_reslutUI", &ViewPool::m_reslutUI},
    {"m_reslutForMove", &ViewPool::m_reslutForMove},
    {"m_chargeForMove", &ViewPool::m_chargeForMove},
    {"m_prompt", &ViewPool::m_prompt},
    {"m_topView", &ViewPool::m_topView},
    {"m_Turorial", &ViewPool::m_Turorial},
    {"m_pastLevel", &ViewPool::m_pastLevel},
    {"m_loadingView", &ViewPool::m_loadingView},
    {"m_mainView", &ViewPool::m_mainView},
    {"m_processView", &ViewPool::m_processView},
    {"m_Dialog", &ViewPool::m_Dialog},
    {"m_dialogYes", &ViewPool::m_dialogYes},
    {"m_UnlockView", &ViewPool::m_UnlockView},
    {"m_Dialog_RedeemViewModule", &ViewPool::m_Dialog_RedeemViewModule},
    {"m_LevelListViewModule", &ViewPool::m_LevelListViewModule},
    {"m_ResultNormalViewModule", &ViewPool::m_ResultNormalViewModule},
    {"m_ResultCountDownViewModule", &ViewPool::m_ResultCountDownViewModule},
};

// Named as in the scene, without the copy's suffix.
engine::GameObject* FromTemplate(const std::string& path) {
    // A template that is missing and one that instantiates to nothing both end as null here, so
    // callers need a single check.
    const auto made = engine::Resources::Load<engine::GameObjectTemplate>(path);
    engine::GameObject* object = made == nullptr ? nullptr : made->Instantiate();
    if (object != nullptr) {
        std::string name = object->name;
        constexpr std::string_view kSuffix = "(Clone)";
        // The size test must come first: for a name shorter than the suffix the unsigned
        // subtraction would wrap. "m_login(Clone)" has 14 characters and the suffix 7, so the
        // compare starts at 7 and "m_login" is left.
        if (name.size() >= kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
            name.erase(name.size() - kSuffix.size());
        }
        object->SetName(name);
    }
    return object;
}

}  // namespace

engine::GameObject* UIScene::BuildRoot() {
    engine::GameObject* root = FromTemplate(kRootTemplate);
    if (root == nullptr) {
        engine::Debug::LogError(std::string("UI: no UI root template at \"") + kRootTemplate + "\"");
        return nullptr;
    }
    engine::DontDestroyOnLoad(root);
    return root;
}

ViewPool* UIScene::BuildViewPool(engine::GameObject* root) {
    engine::GameObject* holder = engine::GameObject::Create("ViewPool");
    engine::DontDestroyOnLoad(holder);
    auto* pool = holder->AddComponent<ViewPool>();
    for (const auto& [name, field] : kPageObjects) {
        // The field name doubles as the template name, so m_login loads
        // "Prefabs/ViewPool/m_login"; renaming one without the other leaves the field empty.
        engine::GameObject* page = FromTemplate(std::string(kPoolFolder) + name);
        if (page == nullptr) {
            engine::Debug::LogWarning(std::string("UI: no page object template for the view pool's ") + name);
            continue;
        }
        if (root != nullptr) {
            page->transform()->SetParent(root->transform(), false);
        } else {
            // With no kept root above it, the page has to be kept across scenes by itself.
            engine::DontDestroyOnLoad(page);
        }
        // Set after the parenting, so that the position counts relative to the root.
        page->transform()->SetLocalPosition(ViewModuleManager::m_hiddenPosition);
        pool->*field = page;
    }
    return pool;
}

}  // namespace game
