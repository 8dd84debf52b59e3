/*
 * Drives the menu and game states through the state machine and checks which containers they show,
 * when their controllers are built or destroyed, and which dispatched events reach those
 * controllers. The fixture supplies the surroundings: a scene with container objects, and builder
 * and destroyer callbacks that count calls and hand out stub controllers. Events posted to the
 * shared dispatcher end up in one list of ids, whichever controller took them. The pool, the
 * callbacks and the dispatcher are reached through statics or singletons, so TearDown has to undo
 * what SetUp installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/AppStateMachine.h"
#include "framework/EventDispatcher.h"
#include "framework/GameState.h"
#include "framework/MenuState.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"

namespace {

using game::LocalMessageType;

// Stands in for the game and menu controllers: a component that records what it is handed.
class ControllerStub : public engine::ComponentOf<ControllerStub>, public game::IEventHandler {
public:
    void HandleEvent(const game::EventMessage& message) override { received->push_back(message.id); }
    std::vector<int32_t>* received = nullptr;
};

class AppStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::GameObject* poolObject = engine::GameObject::Create("ViewPool");
        pool = poolObject->AddComponent<game::ViewPool>();
        // The tests read activeSelf on several of these, so the slots get real objects before the
        // first state change.
        for (auto* slot : {&pool->m_login, &pool->m_loadingView, &pool->m_mainView, &pool->m_reslutUI,
                           &pool->m_prompt, &pool->m_Turorial}) {
            *slot = engine::GameObject::Create("Container");
        }
        game::Singleton<game::ViewModuleManager>::GetInstance().SetViewPool(pool);
        // These callbacks are static and capture this fixture, so one left behind would point to a
        // destroyed object in the next test.
        game::GameState::m_controllerBuilder = [this] { return Build(gameController); };
        game::GameState::m_controllerDestroyer = [this] { Destroy(gameController); };
        game::MenuState::m_controllerBuilder = [this] { return Build(menuController); };
        game::MenuState::m_controllerDestroyer = [this] { Destroy(menuController); };
        machine.RegisterState(menu);
        machine.RegisterState(gameState);
    }
    void TearDown() override {
        // Exit comes first, while the pool, the destroyers and the scene are still there for it to
        // use.
        menu->Exit();
        gameState->Exit();
        game::Singleton<game::ViewModuleManager>::GetInstance().SetViewPool(nullptr);
        game::GameState::m_controllerBuilder = nullptr;
        game::GameState::m_controllerDestroyer = nullptr;
        game::MenuState::m_controllerBuilder = nullptr;
        game::MenuState::m_controllerDestroyer = nullptr;
        engine::Engine::Reset();
    }
    // The reference selects gameController or menuController, and the matching Destroy later finds
    // the object through the same slot.
    engine::Component* Build(engine::GameObject*& slot) {
        ++built;
        auto* controller = engine::GameObject::Create("Controller")->AddComponent<ControllerStub>();
        controller->received = &received;
        slot = controller->gameObject();
        return controller;
    }
    void Destroy(engine::GameObject*& slot) {
        ++destroyed;
        engine::DestroyImmediate(slot);
        slot = nullptr;
    }
    static void Post(LocalMessageType id) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(id));
    }

    game::ViewPool* pool = nullptr;
    engine::GameObject* gameController = nullptr;
    engine::GameObject* menuController = nullptr;
    int built = 0;
    int destroyed = 0;
    std::vector<int32_t> received;
    game::AppStateMachine machine;
    std::shared_ptr<game::MenuState> menu = std::make_shared<game::MenuState>();
    std::shared_ptr<game::GameState> gameState = std::make_shared<game::GameState>();
};

TEST_F(AppStatesTest, MenuStateShowsStartContainersAndForwardsItsEvents) {
    machine.ChangeState("MenuState");
    EXPECT_TRUE(pool->m_login->activeSelf());
    EXPECT_TRUE(pool->m_loadingView->activeSelf());
    EXPECT_FALSE(pool->m_mainView->activeSelf());
    EXPECT_FALSE(pool->m_Turorial->activeSelf());
    Post(LocalMessageType::CC_REFRESH_GAMETYPE);
    Post(LocalMessageType::CC_REFRESH_MISUSE);
    Post(LocalMessageType::CC_GAME_ESC);
    // GAMETYPE arrives as 2 and MISUSE as 17; the ESC posted last is missing, since the menu state
    // does not forward it.
    EXPECT_EQ((std::vector<int32_t>{2, 17}), received);
    EXPECT_EQ(1, built);
}

TEST_F(AppStatesTest, GameControllerReceivesEscOnlyWhileGameStateIsCurrent) {
    machine.ChangeState("MenuState");
    machine.ChangeState("GameState");
    EXPECT_EQ(2, built);
    EXPECT_EQ(1, destroyed);  // the menu controller went after the game's was built
    EXPECT_TRUE(pool->m_mainView->activeSelf());
    EXPECT_FALSE(pool->m_login->activeSelf());
    received.clear();
    Post(LocalMessageType::CC_GAME_ESC);
    Post(LocalMessageType::CC_REFRESH_GAMETYPE);
    // ESC, id 10, arrives alone: GAMETYPE was for the menu controller, which no longer listens.
    EXPECT_EQ((std::vector<int32_t>{10}), received);
    machine.ChangeState("MenuState");
    received.clear();
    Post(LocalMessageType::CC_GAME_ESC);
    EXPECT_TRUE(received.empty());
}

TEST_F(AppStatesTest, ReEnterRebuildsTheControllerWithoutRegistering) {
    // Called directly, not through the machine, so a controller exists although the game state was
    // never entered, and ESC does not reach it.
    gameState->ReEnter();
    EXPECT_EQ(1, built);
    gameState->ReEnter();
    EXPECT_EQ(1, built);  // one is held already
    Post(LocalMessageType::CC_GAME_ESC);
    EXPECT_TRUE(received.empty());
}

}  // namespace
