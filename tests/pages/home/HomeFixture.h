#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelFixture.h"
#include "level/LoginDataModule.h"
#include "level/LevelSetDataModule.h"
#include "run/LevelLauncher.h"
#include "run/MenuViewOptions.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "pages/home/WorldSelectPanel.h"

namespace game {

// Records the events the home screen and the selector post, with their payloads.
class PostRecorder : public IEventHandler {
public:
    struct Post {
        int32_t id;
        int32_t value;  // the int or enumeration payload, the page of a page move; -1 for none
    };
    void HandleEvent(const EventMessage& m) override {
        int32_t value = -1;
        if (const auto* options = m.PayloadIf<ViewOpenOptions>()) {
            value = options->key;
        } else if (m.HasPayload() && m.payload.Is<int32_t>()) {
            value = m.PayloadAs<int32_t>();
        }
        posts.push_back({m.id, value});
    }
    std::vector<Post> posts;
};

// A UI root and the view pool's home objects as the scene gives them, n worlds (levels 1..n)
// and the home screen registered with the view registry, not yet opened.
class HomeFixture : public LevelFixture {
protected:
    static constexpr int32_t kRecorded[] = {1, 38, 39, 45, 17};

    void SetUp() override {
        LevelFixture::SetUp();
        // The words come from this test's sheets, never into the game's own table registry.
        words = std::make_unique<ConfigTables>();
        LanguageManager::UseTablesForTests(words.get());
        engine::Engine::Reset();
        LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        pool = engine::GameObject::Create("ViewPool")->AddComponent<ViewPool>();
        pool->m_login = Child("m_login", root);
        engine::GameObject* move = Child("Move", pool->m_login.Get());
        Child("Worlds", move);
        Child("loginBackGround", pool->m_login.Get());
        Child("MoreGames", pool->m_login.Get());
        pool->m_logoForMove = FromTemplate("Prefabs/ViewPool/m_logoForMove");
        pool->m_tab = FromTemplate("Prefabs/ViewPool/m_tab");
        pool->m_selectLevelForMove = Child("m_selectLevelForMove", root);
        pool->m_selectLevelForDontMove = Child("m_selectLevelForDontMove", root);
        for (const char* name : {"RightButton", "LeftButton", "RightButtonBg", "LeftButtonBg"}) {
            Child(name, pool->m_selectLevelForDontMove.Get())->AddComponent<engine::UISprite>();
        }
        for (const char* name : {"RightButtonCollider", "LeftButtonCollider", "LevelButton", "backToStartBtn",
                                 "LevelListPanel", "CloseButton"}) {
            Child(name, pool->m_selectLevelForDontMove.Get());
        }
        views().SetRoot(root);
        views().SetViewPool(pool);
        for (int32_t id : kRecorded) {
            events().AddListener(id, &recorder);
        }
    }
    void TearDown() override {
        if (home) {
            for (int32_t id : LoginViewModule::kEvents) {
                events().RemoveListener(id, home.get());
            }
            views().Remove("LoginViewModule");
        }
        for (int32_t id : kRecorded) {
            events().RemoveListener(id, &recorder);
        }
        views().SetViewPool(nullptr);
        RoutineSlots::StopAllRoutines();
        engine::Engine::Reset();
        home.reset();
        LoginViewModule::services = {};
        LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
        LanguageManager::UseTablesForTests(nullptr);
        LevelFixture::TearDown();
    }

    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    engine::GameObject* FromTemplate(const char* path) const {
        const auto made = engine::Resources::Load<engine::GameObjectTemplate>(path);
        EXPECT_NE(made, nullptr) << path;
        engine::GameObject* go = made->Instantiate();
        go->transform()->SetParent(root->transform(), false);
        return go;
    }
    engine::GameObject* Part(engine::GameObject* rootObject, const char* name) const {
        return UIHelper::MapChildrenByName(rootObject).Get(name);
    }
    static ViewModuleManager& views() { return Singleton<ViewModuleManager>::GetInstance(); }
    static EventDispatcher& events() { return Singleton<EventDispatcher>::GetInstance(); }

    // n main worlds, levels 1..n, and the home screen built and opened on the start page.
    void Worlds(int32_t n) {
        infos.clear();
        pool->m_worlds.clear();
        for (int32_t level = 1; level <= n; ++level) {
            WorldNodeInfo info;
            info.m_levelNumber = level;
            infos.push_back(info);
            WorldNode node;
            node.m_levelNumber = level;
            pool->m_worlds.push_back(node);
        }
        LevelExternals::GetWorldNodes = [this] { return &infos; };
    }
    void Open(int32_t worlds = 10) {
        Worlds(worlds);
        home = std::make_shared<LoginViewModule>();
        views().RegisterView(home, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        views().OpenView("LoginViewModule");
        Seconds(0.7f);
        recorder.posts.clear();
    }
    static void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            engine::Engine::Step(0.05f);
        }
    }
    template <class T>
    static void Post(LocalMessageType id, T&& payload) {
        events().Dispatch(EventMessage(id, std::forward<T>(payload)));
    }
    static void Post(LocalMessageType id) { events().Dispatch(EventMessage(id)); }
    void GoTo(int32_t page) { Post(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions{page, false, 0.3f, false}); }
    WorldSelectPanel& selector() const { return *home->worldSelectPanel(); }
    std::vector<int32_t> CardLevels() const {
        std::vector<int32_t> levels;
        for (const auto& card : home->Cards()) {
            levels.push_back(card->GetComponent<WorldNodeScript>()->levelNumber);
        }
        std::sort(levels.begin(), levels.end());
        return levels;
    }
    float StripX() const { return home->Strip()->transform()->localPosition().x; }
    bool Posted(int32_t id, int32_t value) const {
        for (const auto& p : recorder.posts) {
            if (p.id == id && p.value == value) {
                return true;
            }
        }
        return false;
    }

    engine::GameObject* root = nullptr;
    ViewPool* pool = nullptr;
    std::vector<WorldNodeInfo> infos;
    std::shared_ptr<LoginViewModule> home;
    PostRecorder recorder;
    std::unique_ptr<ConfigTables> words;
};

}  // namespace game
