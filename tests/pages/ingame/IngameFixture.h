/*
 * Gives the in-run page tests a fresh world for each test: set-up clears static state, places and
 * registers the pages, installs the HUD and builds its scene objects. A derived fixture then
 * passes Parts() to the HUD, aims the pointer with PointAt, moves time with Frames and reads the
 * posted events from the recorder. Hooks and listeners refer to members of the fixture, so
 * tear-down has to detach them before those members go.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/AdMediation.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/TextMesh.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/TimeManager.h"
#include "level/tiles/CrownBoxManager.h"
#include "render/DisplayExternals.h"
#include "ball/BallExternals.h"
#include "run/LivesManager.h"
#include "run/RunCallLog.h"
#include "run/RunExternals.h"
#include "run/RunTuning.h"
#include "ui/framework/CommonPagesFixture.h"
#include "pages/ingame/ButtonUtils.h"
#include "pages/ingame/ClockUtils.h"
#include "pages/ingame/GameHud.h"
#include "pages/ingame/MainViewModule.h"
#include "pages/ingame/TutorialViewModule.h"

namespace uitest {

// The in-run pages over the common ones: the overlay and the tutorial on their pool objects,
// the HUD installed, and the HUD's three parts on a camera of their own, far from the UI, so
// that the 3D pause button is hit by a ray from that camera through a screen point.
class IngameFixture : public CommonPagesFixture {
protected:
    // Set-up and tear-down both walk this list, so an event added here is recorded and also
    // detached. An event not listed does not reach the recorder.
    static constexpr game::LocalMessageType kEvents[] = {
        game::LocalMessageType::CC_ON_GAMEPLAY_START, game::LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN,
        game::LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, game::LocalMessageType::UNPAUSE_GAME,
        game::LocalMessageType::CC_SHIELD_ADD, game::LocalMessageType::CC_PROP_REFRESH,
        game::LocalMessageType::CC_CHANGE_BALL, game::LocalMessageType::CC_ON_OPEN_START_WELFARE,
        game::LocalMessageType::CC_TUORIAL_BUTTON_SHOW, game::LocalMessageType::CC_LIVE_PERRECHARGE,
        game::LocalMessageType::CC_LIVE_PERVIDEO, game::LocalMessageType::CC_GAME_ESC};

    // Notes the HUD's events in order, with the countdown texts.
    struct Recorder : game::IEventHandler {
        std::vector<int32_t> ids;
        // Gets an entry just for events with a string payload, so its indexes do not match those
        // of ids: three events of which one carries a text give three ids and one text.
        std::vector<std::string> texts;
        void HandleEvent(const game::EventMessage& message) override {
            ids.push_back(message.id);
            if (const std::string* text = message.PayloadIf<std::string>()) {
                texts.push_back(*text);
            }
        }
        int32_t Count(game::LocalMessageType id) const {
            return static_cast<int32_t>(std::count(ids.begin(), ids.end(), static_cast<int32_t>(id)));
        }
    };

    void SetUp() override {
        // Comes before the base set-up, so that preferences used from there on go to an empty
        // store in memory instead of values left by another test.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        CommonPagesFixture::SetUp();
        // These resets have to come before Install and the hooks below, or they would undo them.
        game::RunExternals::ResetForTests();
        game::GameHud::ResetForTests();
        game::TimeManager::ResetForTests();
        game::LivesManager::ResetForTests();
        game::RunCallLog::Clear();
        // A fixed time keeps anything computed from the clock the same in every run.
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        pool->m_mainView = Place("m_mainView");
        pool->m_Turorial = Place("m_Turorial");
        // Registered before the page below is placed, because the HUD's clock lookup expects this
        // component on the placed page's child.
        game::ClockUtils::RegisterType();  // the lives clock on the page's child "clock"
        pool->m_ResultCountDownViewModule = Place("m_ResultCountDownViewModule");
        overlay = std::make_shared<game::MainViewModule>();
        tutorial = std::make_shared<game::TutorialViewModule>();
        Register(overlay);
        Register(tutorial);
        game::GameHud::Install();
        // The clock of the result-countdown page's object, which start-up hands the HUD.
        game::GameHud::GetLivesClock = [this]() -> game::ClockUtils* {
            // Looked up at each call, and null when the page has no such child.
            engine::Transform* clock = pool->m_ResultCountDownViewModule->transform()->Find("clock");
            return clock == nullptr ? nullptr : clock->gameObject()->GetComponent<game::ClockUtils>();
        };
        for (auto id : kEvents) {
            events().AddListener(id, &recorder);
        }
        crownLevel = false;
        // Reads crownLevel at each call, so a test can change the level kind after set-up: 2 with
        // the flag on, 0 with it off.
        game::CrownBoxManager::LevelKindOf = [this](int32_t) { return crownLevel ? 2 : 0; };
        BuildHudParts();
    }
    void TearDown() override {
        // The dispatcher is a singleton and was given plain pointers to the recorder, so the
        // listeners must go while the recorder and the pages still exist.
        for (auto id : kEvents) {
            events().RemoveListener(id, &recorder);
            events().RemoveListener(id, overlay.get());
            events().RemoveListener(id, tutorial.get());
        }
        game::ButtonUtils::PointerPosition = nullptr;
        // This hook captures the fixture and would point to a destroyed object in the next test.
        game::CrownBoxManager::LevelKindOf = nullptr;
        game::DisplayExternals::ResetForTests();
        game::BallExternals::ResetForTests();
        game::CrownBoxManager::ResetMoveIcon = nullptr;
        game::GameHud::ResetForTests();
        game::RunExternals::ResetForTests();
        game::MainViewModule::DailyShieldOfferOpen = nullptr;
        engine::AdMediation::ResetForTests();  // a video left ready would shorten the next test's lives clock
        engine::Clock::SetNowForTests(std::nullopt);
        CommonPagesFixture::TearDown();
    }

    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }

    // The position is local to the parent, or a world position without one. The HUD at z 10 under
    // the camera at x 5000 therefore stands at (5000, 0, 10).
    engine::GameObject* Make(const char* name, engine::GameObject* parent, engine::Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent != nullptr) {
            go->transform()->SetParent(parent->transform(), false);
        }
        go->transform()->SetLocalPosition(at);
        return go;
    }
    // A camera 5000 units aside looking along +z; the HUD 10 units ahead of it.
    void BuildHudParts() {
        engine::GameObject* eye = Make("Main Camera", nullptr, {5000.0f, 0.0f, 0.0f});
        eye->tag = "MainCamera";
        mainCamera = eye->AddComponent<engine::Camera>();
        hud = Make("Hud", eye, {0.0f, 0.0f, 10.0f});
        score = Make("ScoreText", hud, {0.0f, 4.8f, 0.0f});
        score->AddComponent<engine::TextMesh>();
        pause = Make("PauseButton", hud, {2.0f, 4.0f, 0.0f});
        // The pause button is the one HUD object built here with a collider, so a ray through the
        // score or the icons finds nothing to hit.
        pause->AddComponent<engine::BoxCollider>();
        Make("state0", pause);
        Make("state1", pause);
        achieve = Make("InGameAchieve", hud, {0.0f, 3.0f, 0.0f});
        achieve->AddComponent<game::InGameAchieve>();
        for (const char* kind : {"Crowns", "Balls", "Shields"}) {
            engine::GameObject* icon = Make(kind, achieve);
            // The text child is named after its icon, as in "CrownsNum" under "Crowns".
            Make((std::string(kind) + "Num").c_str(), icon)->AddComponent<engine::TextMesh>();
        }
    }
    // Needs the objects from BuildHudParts, so it can be called once SetUp has run.
    game::HudParts Parts() const {
        game::HudParts parts;
        parts.Set(game::HudPart::ScoreText, score->transform());
        parts.Set(game::HudPart::PauseButton, pause->transform());
        parts.Set(game::HudPart::InGameAchieve, achieve->transform());
        return parts;
    }
    // The pointer where the object shows on the main camera's screen.
    void PointAt(engine::GameObject* target) {
        // Static because the hook is called after this method returns, and its lambda captures
        // nothing. The point is worked out once: if the target or the camera moves, call PointAt
        // again.
        static engine::Vector3 at;
        at = mainCamera->WorldToScreenPoint(target->transform()->position());
        game::ButtonUtils::PointerPosition = [] { return at; };
    }
    void PointAtScreen(float x, float y) {
        // Separate from the static in PointAt; whichever method was called last decides the
        // pointer, since each replaces the hook.
        static engine::Vector3 at;
        at = {x, y, 0.0f};
        game::ButtonUtils::PointerPosition = [] { return at; };
    }
    // The object must carry a TextMesh itself, as the score does; the result of the lookup is used
    // without a check.
    std::string HudText(engine::GameObject* go) const { return go->GetComponent<engine::TextMesh>()->text; }
    // Updates the HUD by hand after each engine step, so it sees the scene as that step left it.
    // Frames(10, 0.25f) lets 2.5 seconds pass.
    static void Frames(int32_t n, float dt = kFrame) {
        for (int32_t i = 0; i < n; ++i) {
            engine::Engine::Step(dt);
            game::GameHud::UpdateHud();
        }
    }

    // Held here as well as registered, so that tests can call the pages directly and tear-down can
    // detach them.
    std::shared_ptr<game::MainViewModule> overlay;
    std::shared_ptr<game::TutorialViewModule> tutorial;
    Recorder recorder;
    bool crownLevel = false;
    // The scene pointers are null until BuildHudParts fills them at the end of SetUp. The fixture
    // refers to these objects but does not delete them itself.
    engine::Camera* mainCamera = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* score = nullptr;
    engine::GameObject* pause = nullptr;
    engine::GameObject* achieve = nullptr;
};

}  // namespace uitest
