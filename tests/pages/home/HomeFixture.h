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
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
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
#include "support/pages/PageHarness.h"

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

// The harness's UI root and the view pool's home objects made from their templates as the scene
// makes them, n worlds (levels 1..n) and the home screen registered with the view registry, not
// yet opened. Taps go through the harness's touch driver.
class HomeFixture : public LevelFixture {
protected:
    static constexpr int32_t kRecorded[] = {1, 38, 39, 45, 17};
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        LevelFixture::SetUp();
        // The words come from this test's sheets, never into the game's own table registry.
        words = std::make_unique<ConfigTables>();
        LanguageManager::UseTablesForTests(words.get());
        engine::Engine::Reset();
        LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
        // The UI root with its UI camera, as the harness builds it: taps reach the home page.
        harness = std::make_unique<pages::PageHarness>(pages::PageHarness::Options{720, 1280, kFrame});
        root = harness->root();
        pool = engine::GameObject::Create("ViewPool")->AddComponent<ViewPool>();
        pool->m_login = Place("m_login");
        pool->m_logoForMove = Place("m_logoForMove");
        pool->m_tab = Place("m_tab");
        pool->m_selectLevelForMove = Place("m_selectLevelForMove");
        pool->m_selectLevelForDontMove = Place("m_selectLevelForDontMove");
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
        harness.reset();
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
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        LevelFixture::TearDown();
    }

    engine::GameObject* FromTemplate(const char* path) const {
        const auto made = engine::Resources::Load<engine::GameObjectTemplate>(path);
        EXPECT_NE(made, nullptr) << path;
        engine::GameObject* go = made->Instantiate();
        go->transform()->SetParent(root->transform(), false);
        return go;
    }
    // A view pool object named as in the scene, parked where the registry keeps closed pages.
    engine::GameObject* Place(const std::string& field) const {
        engine::GameObject* go = FromTemplate(("Prefabs/ViewPool/" + field).c_str());
        go->SetName(field);
        go->transform()->SetLocalPosition(ViewModuleManager::m_hiddenPosition);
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
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            engine::Engine::Step(kFrame);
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
    // A player's tap on an object of the open pages, through the touch driver; the object must be
    // what a touch at its point reaches (no collider missing, none in front of it).
    void Tap(const std::string& path) {
        engine::GameObject* target = harness->Find(path);
        ASSERT_NE(target, nullptr) << path;
        const engine::GameObject* reached = harness->ObjectAt(harness->ScreenPoint(path));
        ASSERT_EQ(reached, target) << path << " is not reached: the touch finds "
                                   << (reached == nullptr ? std::string("nothing") : reached->name);
        harness->Tap(path);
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

    std::unique_ptr<pages::PageHarness> harness;
    engine::GameObject* root = nullptr;  // the harness's
    ViewPool* pool = nullptr;
    std::vector<WorldNodeInfo> infos;
    std::shared_ptr<LoginViewModule> home;
    PostRecorder recorder;
    std::unique_ptr<ConfigTables> words;
};

}  // namespace game
