#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIPointer.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "run/GameManager.h"
#include "support/pages/PageHarness.h"
#include "ui/framework/DialogViewModule.h"
#include "ui/framework/LoadingViewModule.h"
#include "ui/framework/ProcessingViewModule.h"
#include "ui/framework/PromptViewModule.h"
#include "ui/framework/ToastViewModule.h"
#include "ui/framework/TopViewModule.h"
#include "ui/localisation/LanguageManager.h"

namespace uitest {

// Every common page registered with the view registry as the start-up leaves it: the scene's
// page objects made from their generated templates under the harness's UI root, the pages'
// own templates among the built-in resources. Pages are touched and read through the harness.
class CommonPagesFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        harness =
            std::make_unique<game::pages::PageHarness>(game::pages::PageHarness::Options{720, 1280, kFrame});
        auto* holder = engine::GameObject::Create("ViewPool");
        pool = holder->AddComponent<game::ViewPool>();
        pool->m_Dialog = Place("m_Dialog");
        pool->m_dialogYes = Place("m_dialogYes");
        pool->m_topView = Place("m_topView");
        pool->m_loadingView = Place("m_loadingView");
        pool->m_processView = Place("m_processView");
        pool->m_prompt = Place("m_prompt");
        views = &game::Singleton<game::ViewModuleManager>::GetInstance();
        views->SetViewPool(pool);
        Register(std::make_shared<game::LoadingViewModule>());
        Register(std::make_shared<game::TopViewModule>());
        Register(std::make_shared<game::PromptViewModule>());
        Register(std::make_shared<game::ProcessingViewModule>());
        Register(std::make_shared<game::DialogViewModule>());
        Register(std::make_shared<game::DialogYesViewModule>());
        Register(std::make_shared<game::DialogAllScreenTipsViewModule>());
        Register(std::make_shared<game::ToastViewModule>());
        game::GameManager::isDialogShow = false;
        game::DialogYesViewModule::ResetForTests();
        game::TopViewModule::IsBaseLevel = [](int32_t level) { return level < 40; };
        for (int32_t id : {30, 233, 285, 286, 293, 294}) {
            SetText(id, "text " + std::to_string(id));
        }
    }
    void TearDown() override {
        game::EventDispatcher& events = game::Singleton<game::EventDispatcher>::GetInstance();
        for (auto& view : registered) {
            for (auto id :
                 {game::LocalMessageType::CC_REFRESH_LANGUAGE, game::LocalMessageType::CC_LOADING_AMMOUNT,
                  game::LocalMessageType::CC_CLOSE_VIEW}) {
                events.RemoveListener(id, view.get());
            }
        }
        game::RoutineSlots::StopAllRoutines();
        harness.reset();
        views->SetViewPool(nullptr);
        game::TopViewModule::IsBaseLevel = nullptr;
        game::DialogYesViewModule::ResetForTests();
        game::DialogAllScreenTipsViewModule::GetSelectType = nullptr;
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        engine::UIPointer::ResetForTests();
        engine::Resources::ResetForTests();
    }

    // The language table of the build may lack these ids: tests that can, give them texts.
    template <class M = game::LanguageManager>
    static void SetText(int32_t id, const std::string& text) {
        if constexpr (requires(M & m) { m.SetText(id, text); }) {
            game::Singleton<M>::GetInstance().SetText(id, text);
        }
    }
    static std::string Text(int32_t id) {
        return game::Singleton<game::LanguageManager>::GetInstance().GetText(id);
    }

    template <class T>
    T* View(const char* name) const {
        return views->GetView<T>(name);
    }
    // The harness's path of an object of a page: the page's root name, then the path below it.
    std::string PathOf(const std::string& viewName, const std::string& path) const {
        engine::GameObject* page = views->GetViewObject(viewName);
        std::string name = page == nullptr ? viewName : page->name;
        if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) {
            name.erase(clone);
        }
        return path.empty() ? name : name + "/" + path;
    }
    engine::GameObject* Object(const std::string& viewName, const std::string& path) const {
        engine::GameObject* page = views->GetViewObject(viewName);
        engine::Transform* found = page == nullptr ? nullptr : page->transform()->Find(path);
        return found == nullptr ? nullptr : found->gameObject();
    }
    template <class T>
    T* Part(const std::string& viewName, const std::string& path) const {
        engine::GameObject* go = Object(viewName, path);
        return go == nullptr ? nullptr : go->GetComponent<T>();
    }
    // A pool object's part before its page was ever opened.
    template <class T>
    static T* PoolPart(engine::GameObject* page, const std::string& path) {
        engine::Transform* found = page->transform()->Find(path);
        return found == nullptr ? nullptr : found->gameObject()->GetComponent<T>();
    }
    std::string LabelText(const std::string& viewName, const std::string& path) const {
        return harness->Text(PathOf(viewName, path));
    }
    // A tap on a page object, routed through the UI camera as a player's finger would land;
    // the object must be the one a touch there reaches (it may be gone after the tap).
    void TapOn(const std::string& viewName, const std::string& path) {
        const std::string at = PathOf(viewName, path);
        ASSERT_EQ(harness->ObjectAt(harness->ScreenPoint(at)), harness->Find(at)) << at;
        harness->Tap(at);
    }
    static void Seconds(float seconds, float dt = kFrame) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(dt);
        }
    }

    std::unique_ptr<game::pages::PageHarness> harness;
    game::ViewPool* pool = nullptr;
    game::ViewModuleManager* views = nullptr;
    std::vector<std::shared_ptr<game::IViewModule>> registered;

    void Register(std::shared_ptr<game::IViewModule> view) {
        registered.push_back(view);
        views->RegisterView(view, game::ViewLayer::VL_NORMAL, game::MutexType::NONE_MUTEX);
    }
    // Named as in the scene, parked out of sight under the UI root.
    engine::GameObject* Place(const std::string& field) {
        auto made = engine::Resources::Load<engine::GameObjectTemplate>("Prefabs/ViewPool/" + field);
        EXPECT_NE(made, nullptr) << field;
        if (made == nullptr) {
            return nullptr;
        }
        engine::GameObject* page = made->Instantiate();
        page->SetName(field);
        page->transform()->SetParent(harness->root()->transform(), false);
        page->transform()->SetLocalPosition(game::ViewModuleManager::m_hiddenPosition);
        return page;
    }
};

}  // namespace uitest
