#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Moves in place between the menu scene and the main scene (the scene of a run), two sets of
// objects inside the one engine scene: hides, destroys or creates named objects, sets the
// ambient colour, merges or splits the world's geometry pools and, back in the menu, hands over
// to the launcher. Callers find it by its object's name "SceneSwitcher".
class SceneSwitcher : public engine::ComponentOf<SceneSwitcher> {
public:
    enum class SceneEnum : int32_t { Menu = 0, Main = 1 };

    void SwitchToSceneMain();
    void SwitchToSceneMenu();
    void ReLoadSceneMain();
    static SceneSwitcher* Find();  // the component on the object "SceneSwitcher", or none

    engine::Color menuSceneAmbientColor{0.2f, 0.2f, 0.2f, 1.0f};
    engine::Color mainSceneAmbientColor{0.2f, 0.2f, 0.2f, 1.0f};
    std::vector<std::string> menuSceneNameListToHide;
    std::vector<std::string> menuSceneNameListToDestroy;
    std::vector<std::string> menuSceneNameListToLoad;
    std::vector<std::string> mainSceneNameListToHide;
    std::vector<std::string> mainSceneNameListToDestroy;
    std::vector<std::string> mainSceneNameListToLoad;

    std::vector<engine::Ref<engine::GameObject>> menuSceneObjListToHide;
    std::vector<engine::Ref<engine::GameObject>> mainSceneObjListToHide;
    static inline SceneEnum currentScene = SceneEnum::Menu;

    // The launcher's switch to the menu state, called on the object "GameLaunger"; the pool
    // moves (unset: the game's geometry pools).
    static inline std::function<void(engine::GameObject* launcher)> launcherSwitchToSceneMenu;
    static inline std::function<void()> mergeBuffers;  // Unset on purpose: the game's geometry pools move
    static inline std::function<void()> splitBuffers;  // Unset on purpose: as mergeBuffers

    static void ResetForTests();

private:
    engine::Routine SlowSwitchToSceneMain();
    engine::Routine SlowSwitchToSceneMenu();
    engine::Routine SlowLoadMain();
    static void HideList(const std::vector<std::string>& names, std::vector<engine::Ref<engine::GameObject>>& hidden);
    static void DestroyList(const std::vector<std::string>& names);
    static void LoadList(const std::vector<std::string>& paths);
    static void ShowList(const std::vector<engine::Ref<engine::GameObject>>& hidden);
    static void Merge();
    static void Split();
};

}  // namespace game
