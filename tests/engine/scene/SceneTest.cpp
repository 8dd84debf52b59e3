/*
 * Checks how scenes are registered, loaded, unloaded and found through SceneManager. The fixture
 * registers two builder functions, "Menu" and "Game", which make one root object each when their
 * scene loads. Game's root carries a Recorder, and the journal it writes shows the order of
 * teardown and construction. Outside a frame a load takes effect before the call returns; a load
 * or unload asked for from Update waits until the end of the frame, which two small components
 * below exercise.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Recorder.h"

namespace engine {
namespace {

using testing_support::JournalText;
using testing_support::Recorder;

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Menu", [](Scene&) { GameObject::Create("MenuRoot"); });
        SceneManager::RegisterScene("Game",
                                    [](Scene&) { GameObject::Create("GameRoot")->AddComponent<Recorder>(); });
        // Reading the journal also empties it, so this call discards older entries and each test
        // starts with a blank one.
        JournalText();
    }
};

TEST_F(SceneTest, LoadingASceneReplacesItsObjectsButKeepsTheSurvivors) {
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded.Add([&loaded](Scene& scene, LoadSceneMode) { loaded.push_back(scene.name); });
    SceneManager::LoadScene("Menu");
    EXPECT_EQ("Menu", SceneManager::GetActiveScene().name);
    // Made while Menu is active, so it would go with Menu if it were not marked to survive; the
    // child is covered by its parent's mark.
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("KeeperChild");
    child->transform()->SetParent(keeper->transform());
    DontDestroyOnLoad(keeper);
    // The Ref turns false once its object is destroyed, so it can be tested after the load, when a
    // raw pointer would dangle.
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(menuRoot);

    SceneManager::LoadScene("Game");
    EXPECT_EQ("Game", SceneManager::GetActiveScene().name);
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(keeper, GameObject::Find("Keeper"));
    EXPECT_EQ(child, GameObject::Find("Keeper/KeeperChild"));
    EXPECT_NE(nullptr, GameObject::Find("GameRoot"));
    EXPECT_EQ("r.Awake r.OnEnable", JournalText());
    EXPECT_EQ((std::vector<std::string>{"Menu", "Game"}), loaded);

    SceneManager::LoadScene("Game");  // reloading builds it afresh
    // The old Recorder is disabled and destroyed before the new one wakes, so the two never
    // overlap.
    EXPECT_EQ("r.OnDisable r.OnDestroy r.Awake r.OnEnable", JournalText());
    // Only the new GameRoot counts: the earlier one is gone, and Keeper isn't among the active
    // scene's roots.
    EXPECT_EQ(1, SceneManager::GetActiveScene().rootCount());
}

// Kept outside the component because it is read after the component has been destroyed.
bool g_loaderDestroyed = false;

// Asks for a load in the middle of a frame and at once notes which scene is active, to show that
// the request is still pending.
class Loader : public ComponentOf<Loader> {
public:
    void Update() override {
        SceneManager::LoadScene("Game");
        sceneDuringFrame = SceneManager::GetActiveScene().name;
    }
    void OnDestroy() override { g_loaderDestroyed = true; }
    static inline std::string sceneDuringFrame;
};

TEST_F(SceneTest, ALoadRequestedDuringAFrameHappensAtItsEnd) {
    // The flag is global and keeps its value between tests, so it is cleared before use.
    g_loaderDestroyed = false;
    SceneManager::LoadScene("Menu");
    GameObject::Create("Loader")->AddComponent<Loader>();
    Engine::Step(0.02f);
    EXPECT_EQ("Menu", Loader::sceneDuringFrame);
    EXPECT_TRUE(g_loaderDestroyed);
    EXPECT_EQ("Game", SceneManager::GetActiveScene().name);
    EXPECT_NE(nullptr, GameObject::Find("GameRoot"));
}

TEST_F(SceneTest, AdditiveScenesLoadAndUnloadBesideTheActiveOne) {
    LogCapture log;
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    EXPECT_EQ("Menu", SceneManager::GetActiveScene().name);
    EXPECT_EQ(2, SceneManager::sceneCount());
    EXPECT_NE(nullptr, GameObject::Find("GameRoot"));
    // The builder's objects belong to the scene being loaded, even though Menu stays the active
    // one.
    EXPECT_EQ("Game", GameObject::Find("GameRoot")->scene()->name);
    EXPECT_TRUE(SceneManager::UnloadScene("Game"));
    EXPECT_EQ(nullptr, GameObject::Find("GameRoot"));
    EXPECT_FALSE(SceneManager::UnloadScene("Menu")) << "the last loaded scene stays";
    // Unloading Game passed without a warning, so the one counted here comes from the refusal to
    // unload the last scene.
    EXPECT_EQ(1, log.Count(LogType::Warning));
    EXPECT_NE(nullptr, GameObject::Find("MenuRoot"));
}

TEST_F(SceneTest, ScenesAreFoundByNameAndIndexAndNewObjectsGoToTheActiveOne) {
    EXPECT_TRUE(SceneManager::HasScene("Menu"));
    // Scene names are matched with their case.
    EXPECT_FALSE(SceneManager::HasScene("menu"));
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    ASSERT_EQ(2, SceneManager::sceneCount());
    EXPECT_EQ("Menu", SceneManager::GetSceneAt(0).name);
    EXPECT_EQ("Game", SceneManager::GetSceneAt(1).name);
    // Valid indices run from 0 to sceneCount() - 1, here 0 and 1.
    EXPECT_THROW(SceneManager::GetSceneAt(2), ArgumentException);
    EXPECT_THROW(SceneManager::GetSceneAt(-1), ArgumentException);
    Scene* game = SceneManager::GetSceneByName("Game");
    ASSERT_NE(nullptr, game);
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Nowhere"));
    EXPECT_FALSE(SceneManager::UnloadScene("Nowhere"));

    EXPECT_TRUE(SceneManager::SetActiveScene(*game));
    EXPECT_EQ(game, &SceneManager::GetActiveScene());
    // New objects follow the active scene, not the one loaded first.
    EXPECT_EQ(game, GameObject::Create("Spawned")->scene());
    // Built on the stack and never loaded, so the manager must refuse it and keep the current
    // choice.
    Scene stray;
    EXPECT_FALSE(SceneManager::SetActiveScene(stray));  // not a loaded scene
    EXPECT_EQ(game, &SceneManager::GetActiveScene());
}

// Records the answer to an unload request and whether the scene's object is still there right
// after it.
class Unloader : public ComponentOf<Unloader> {
public:
    void Update() override {
        answered = SceneManager::UnloadScene("Game");
        stillThere = GameObject::Find("GameRoot") != nullptr;
    }
    static inline bool answered = false;
    static inline bool stillThere = false;
};

TEST_F(SceneTest, AnUnloadRequestedDuringAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    GameObject::Create("Unloader")->AddComponent<Unloader>();
    Unloader::answered = false;
    Engine::Step(0.02f);
    // True means that the request was accepted; the objects stay until the frame ends.
    EXPECT_TRUE(Unloader::answered);
    EXPECT_TRUE(Unloader::stillThere);
    EXPECT_EQ(nullptr, GameObject::Find("GameRoot"));
    EXPECT_EQ(1, SceneManager::sceneCount());
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndNothingChanges) {
    LogCapture log;
    SceneManager::LoadScene("Menu");
    // A failed load has to be refused before Menu is torn down, or its root would be lost.
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(1, log.Count(LogType::Error));
    EXPECT_EQ("Menu", SceneManager::GetActiveScene().name);
    EXPECT_NE(nullptr, GameObject::Find("MenuRoot"));
}

// Build index 0 is the first scene; the others follow in registration order. An index outside
// the list, or a first scene with nothing registered to build it, is logged and changes nothing.
TEST_F(SceneTest, ScenesLoadByBuildIndex) {
    LogCapture log;
    // The first scene counts even without a builder, so the list is first scene 0, Menu 1 and Game
    // 2.
    EXPECT_EQ(3, SceneManager::sceneCountInBuildSettings());
    SceneManager::LoadScene(2);
    EXPECT_EQ("Game", SceneManager::GetActiveScene().name);
    SceneManager::LoadScene(1);
    EXPECT_EQ("Menu", SceneManager::GetActiveScene().name);
    // Indices -1 and 3 lie outside the list, and 0 has no builder yet; each adds one error, hence
    // three below.
    for (const int32_t outside : {-1, 3, 0}) {
        SceneManager::LoadScene(outside);
        EXPECT_EQ("Menu", SceneManager::GetActiveScene().name) << outside;
    }
    EXPECT_EQ(3, log.Count(LogType::Error));
    SceneManager::RegisterScene(SceneManager::firstSceneName, [](Scene&) { GameObject::Create("Launcher"); });
    SceneManager::RegisterScene("Menu", [](Scene&) {});  // built anew, not listed again
    EXPECT_EQ(3, SceneManager::sceneCountInBuildSettings());
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::firstSceneName, SceneManager::GetActiveScene().name);
    EXPECT_NE(nullptr, GameObject::Find("Launcher"));
    // Registering Menu again replaced its builder but left it at index 1.
    SceneManager::LoadScene(1);
    EXPECT_EQ("Menu", SceneManager::GetActiveScene().name);
}

TEST_F(SceneTest, DontDestroyOnLoadOnAChildOnlyWarns) {
    LogCapture log;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    // Only a root can be kept. The child stays under Root and is destroyed with it by the next
    // load.
    DontDestroyOnLoad(child);
    EXPECT_EQ(1, log.Count(LogType::Warning));
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(nullptr, GameObject::Find("Child"));
}

}  // namespace
}  // namespace engine
