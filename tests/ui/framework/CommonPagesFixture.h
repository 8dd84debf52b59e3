#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UITools.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "run/GameManager.h"
#include "ui/framework/DialogViewModule.h"
#include "ui/framework/LoadingViewModule.h"
#include "ui/framework/ProcessingViewModule.h"
#include "ui/framework/PromptViewModule.h"
#include "ui/framework/ToastViewModule.h"
#include "ui/framework/TopViewModule.h"
#include "ui/framework/UIFixture.h"
#include "ui/localisation/LanguageManager.h"

namespace uitest {

using Json = nlohmann::ordered_json;

// Object templates for the common pages, written the way the toolkit reads them.
inline Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
                 std::vector<float> position = {0, 0, 0}) {
    return Json{{"name", name}, {"position", position}, {"components", components}, {"children", children}};
}
inline Json Comp(const std::string& type, Json fields = Json::object()) {
    return Json{{"type", type}, {"fields", fields}};
}
// A tappable button: a 200 x 80 sprite with a collider of its size.
inline Json ButtonNode(const std::string& name, std::vector<float> position, Json children = Json::array(),
                       bool withButton = true) {
    Json comps = Json::array({Comp("UISprite", {{"width", 200}, {"height", 80}}),
                              Comp("BoxCollider", {{"size", {200, 80, 0}}})});
    if (withButton) {
        comps.push_back(Comp("UIButton"));
    }
    return Node(name, comps, children, position);
}
inline Json Label(const std::string& name, std::vector<float> position = {0, 0, 0}) {
    return Node(name, Json::array({Comp("UILabel", {{"width", 400}, {"height", 60}})}), Json::array(), position);
}
inline Json Page(const std::string& name, Json children, Json extra = Json::array()) {
    Json comps = Json::array({Comp("UIPanel")});
    for (auto& c : extra) {
        comps.push_back(c);
    }
    Json root = Node(name, comps, children);
    root["type"] = "GameObject";
    return root;
}

// Every common page registered with the view registry, its pool objects under a UI root and
// its own templates among the built-in resources, the way the start-up leaves them.
class CommonPagesFixture : public UIFixture {
protected:
    void SetUp() override {
        SetUpScreen(720, 1280);
        engine::BuiltinComponents::Register();
        engine::UITools::RegisterComponents();
        folder = std::filesystem::temp_directory_path() /
                 ("common-pages-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteTemplates();
        engine::Resources::AddRoot(folder);
        auto* holder = engine::GameObject::Create("ViewPool");
        pool = holder->AddComponent<game::ViewPool>();
        pool->m_Dialog = Place("Prefabs/ViewPool/m_Dialog");
        pool->m_dialogYes = Place("Prefabs/ViewPool/m_dialogYes");
        pool->m_topView = Place("Prefabs/ViewPool/m_topView");
        pool->m_loadingView = Place("Prefabs/ViewPool/m_loadingView");
        pool->m_processView = Place("Prefabs/ViewPool/m_processView");
        pool->m_prompt = Place("Prefabs/ViewPool/m_prompt");
        views = &game::Singleton<game::ViewModuleManager>::GetInstance();
        views->SetRoot(root);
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
        for (int32_t id : {30, 233, 285, 286, 293, 294, 411}) {
            SetText(id, "text " + std::to_string(id));
        }
        engine::Engine::Step(1.0f / 60.0f);
    }
    void TearDown() override {
        game::EventDispatcher& events = game::Singleton<game::EventDispatcher>::GetInstance();
        for (auto& view : registered) {
            for (auto id : {game::LocalMessageType::CC_REFRESH_LANGUAGE, game::LocalMessageType::CC_LOADING_AMMOUNT,
                            game::LocalMessageType::CC_CLOSE_VIEW}) {
                events.RemoveListener(id, view.get());
            }
        }
        game::RoutineSlots::StopAllRoutines();
        views->SetViewPool(nullptr);
        views->SetRoot(nullptr);
        game::TopViewModule::IsBaseLevel = nullptr;
        game::DialogYesViewModule::ResetForTests();
        game::DialogAllScreenTipsViewModule::GetSelectType = nullptr;
        UIFixture::TearDown();
        engine::Resources::ResetForTests();
        std::filesystem::remove_all(folder);
    }

    // The language table of the build may lack these ids: tests that can, give them texts.
    template <class M = game::LanguageManager>
    static void SetText(int32_t id, const std::string& text) {
        if constexpr (requires(M& m) { m.SetText(id, text); }) {
            game::Singleton<M>::GetInstance().SetText(id, text);
        }
    }
    static std::string Text(int32_t id) { return game::Singleton<game::LanguageManager>::GetInstance().GetText(id); }

    template <class T>
    T* View(const char* name) const {
        return views->GetView<T>(name);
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
    std::string LabelText(const std::string& viewName, const std::string& path) const {
        auto* label = Part<engine::UILabel>(viewName, path);
        return label == nullptr ? "<none>" : label->text;
    }
    // A tap on a page object's centre, as a player's finger would land on it.
    void TapOn(const std::string& viewName, const std::string& path) {
        engine::GameObject* go = Object(viewName, path);
        ASSERT_NE(go, nullptr) << path;
        const engine::Vector3 at = camera->WorldToScreenPoint(go->transform()->position());
        Tap(at.x, at.y);
    }
    void Seconds(float seconds, float dt = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(dt);
        }
    }

    std::filesystem::path folder;
    game::ViewPool* pool = nullptr;
    game::ViewModuleManager* views = nullptr;
    std::vector<std::shared_ptr<game::IViewModule>> registered;

private:
    void Register(std::shared_ptr<game::IViewModule> view) {
        registered.push_back(view);
        views->RegisterView(view, game::ViewLayer::VL_NORMAL, game::MutexType::NONE_MUTEX);
    }
    engine::GameObject* Place(const std::string& path) {
        auto made = engine::Resources::Load<engine::GameObjectTemplate>(path);
        EXPECT_NE(made, nullptr) << path;
        engine::GameObject* page = made->Instantiate();
        page->transform()->SetParent(root->transform(), false);
        page->transform()->SetLocalPosition(game::ViewModuleManager::m_hiddenPosition);
        return page;
    }
    void Write(const std::string& path, const Json& json) {
        const std::filesystem::path file = folder / (path + ".prefab");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json.dump(1);
    }
    void WriteTemplates() {
        Write("Prefabs/ViewPool/m_Dialog",
              Page("m_Dialog", Json::array({Node("bg", Json::array({Comp("UISprite", {{"width", 600}, {"height", 300}, {"depth", -1}})})),
                                            Label("getfreeleabel", {0, 40, 0}),
                                            ButtonNode("yesButton", {160, -80, 0}, Json::array({Label("yesLabel")})),
                                            ButtonNode("noButton", {-160, -80, 0}, Json::array({Label("noLabel")})),
                                            ButtonNode("All_close", {280, 250, 0}, Json::array(), false)})));
        Write("Prefabs/ViewPool/m_dialogYes",
              Page("m_dialogYes", Json::array({Node("bg", Json::array({Comp("UISprite", {{"width", 600}, {"height", 290}, {"depth", -1}})})),
                                               Label("getfreeleabel", {-250, 200, 0}),
                                               ButtonNode("yesButton", {0, -67, 0}, Json::array({Label("yesLabel")}))})));
        Write("Prefab/UI/DialogAllScreenTips",
              Page("DialogAllScreenTips", Json::array({Label("Label_Tips", {0, 200, 0}),
                                                       Node("Leaderboard", Json::array({Comp("UISprite")}), Json::array(), {5, 5, 0}),
                                                       ButtonNode("Button_OK", {0, -400, 0}, Json::array({Label("Label_ok")}))})));
        Write("Prefab/UI/ToastUI",
              Page("ToastUI", Json::array({Node("sprite_label_bg",
                                                Json::array({Comp("UISprite"), Comp("TweenAlpha", {{"from", 0.0}, {"to", 1.0}, {"duration", 0.5}, {"enabled", false}})}),
                                                Json::array({Label("label_content")}))})));
        Write("Prefabs/ViewPool/m_topView",
              Page("m_topView", Json::array({Node("Loading", Json::array({Comp("UISprite")}), Json::array({Label("Label_process"), Node("BarsLoading")}))}),
                   Json::array({Comp("TweenAlpha", {{"from", 0.0}, {"to", 1.0}, {"duration", 0.4}, {"enabled", false}})})));
        Write("Prefabs/ViewPool/m_loadingView",
              Page("m_loadingView", Json::array({Label("mMessage"),
                                                 Node("LoadingBarFilled", Json::array({Comp("UITexture", {{"type", "Filled"}, {"fillAmount", 0.0}})}))})));
        Write("Prefabs/ViewPool/m_processView",
              Page("m_processView", Json::array({Node("rotate", Json::array({Comp("UISprite"),
                                                                             Comp("TweenRotation", {{"from", {0, 0, 0}}, {"to", {0, 0, -360}}, {"duration", 1.0}, {"style", "Loop"}, {"enabled", false}})}))})));
        Write("Prefabs/ViewPool/m_prompt",
              Page("m_prompt", Json::array({Node("finger", Json::array({Comp("UISprite"),
                                                                       Comp("TweenPosition", {{"from", {0, -200, 0}}, {"to", {0, 200, 0}}, {"duration", 1.0}, {"style", "Loop"}, {"enabled", false}})})),
                                            Label("label_tips")})));
    }
};

}  // namespace uitest
