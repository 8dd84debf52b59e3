/*
 * Switches between menu and main by hiding, destroying, loading and showing objects found by name.
 * Each switch has two halves: the side being left is taken down at once, and a coroutine brings up
 * the other side after the end of the frame. What one switch hides is kept by reference and shown
 * again by the opposite one. During a switch currentScene changes only in the second half, so
 * until then it still names the side being left.
 */
#include "run/SceneSwitcher.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderSettings.h"
#include "foundation/TransformUtils.h"
#include "level/pools/BufferManager.h"
#include "run/RunExternals.h"

namespace game {
namespace {

void RemoveAll(std::string& text, std::string_view what) {
    // The search resumes where the text was cut, so adjacent copies go too: "Tile(Clone)(Clone)"
    // becomes "Tile". An empty pattern must not be passed, as it would match without end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

}  // namespace

SceneSwitcher* SceneSwitcher::Find() {
    engine::GameObject* object = engine::GameObject::Find("SceneSwitcher");
    return TransformUtils::Component<SceneSwitcher>(object);
}

void SceneSwitcher::HideList(const std::vector<std::string>& names, std::vector<engine::Ref<engine::GameObject>>& hidden) {
    // Earlier references are dropped first, so the list holds just what this call hid.
    hidden.clear();
    for (const std::string& name : names) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) {
            hidden.emplace_back(object);
            object->SetActive(false);
        }
    }
}

void SceneSwitcher::DestroyList(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) {
            engine::Destroy(object);
        }
    }
}

void SceneSwitcher::LoadList(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const auto prefab = engine::Resources::Load<engine::GameObjectTemplate>(path);
        // A path that yields no template is skipped, and the remaining ones still load.
        if (!prefab) {
            continue;
        }
        engine::GameObject* object = prefab->Instantiate();
        std::string name = object->name;
        // HideList and DestroyList search by the listed names, so a leftover suffix would keep a
        // later switch from finding this object.
        RemoveAll(name, "(Clone)");
        object->SetName(std::move(name));
    }
}

void SceneSwitcher::ShowList(const std::vector<engine::Ref<engine::GameObject>>& hidden) {
    for (const auto& object : hidden) {
        // An object may be gone since it was hidden; such references are passed over.
        if (object) {
            object->SetActive(true);
        }
    }
}

void SceneSwitcher::Merge() {
    // A set hook replaces the BufferManager call, here and in Split.
    if (mergeBuffers) {
        mergeBuffers();
    } else {
        BufferManager::mergeBuffers();
    }
}

void SceneSwitcher::Split() {
    if (splitBuffers) {
        splitBuffers();
    } else {
        BufferManager::splitBuffers();
    }
}

void SceneSwitcher::SwitchToSceneMain() {
    engine::RenderSettings::ambientLight = mainSceneAmbientColor;
    HideList(menuSceneNameListToHide, menuSceneObjListToHide);
    DestroyList(menuSceneNameListToDestroy);
    engine::Resources::UnloadUnusedAssets();
    StartRoutine(SlowSwitchToSceneMain());
}

engine::Routine SceneSwitcher::SlowSwitchToSceneMain() {
    // Loading waits until the frame that hid and destroyed the menu objects has ended.
    co_await engine::WaitForEndOfFrame{};
    currentScene = SceneEnum::Main;
    // The buffers are merged before main objects are loaded or shown; the way back splits them
    // before those objects are destroyed.
    Merge();
    LoadList(mainSceneNameListToLoad);
    ShowList(mainSceneObjListToHide);
}

void SceneSwitcher::SwitchToSceneMenu() {
    engine::RenderSettings::ambientLight = menuSceneAmbientColor;
    // Comes first, while the main objects still exist, undoing the merge made on entering main.
    Split();
    DestroyList(mainSceneNameListToDestroy);
    HideList(mainSceneNameListToHide, mainSceneObjListToHide);
    engine::Resources::UnloadUnusedAssets();
    StartRoutine(SlowSwitchToSceneMenu());
}

engine::Routine SceneSwitcher::SlowSwitchToSceneMenu() {
    co_await engine::WaitForEndOfFrame{};
    currentScene = SceneEnum::Menu;
    LoadList(menuSceneNameListToLoad);
    ShowList(menuSceneObjListToHide);
    // Looked up after loading and showing, so the launcher can be one of the objects just brought
    // back.
    if (engine::GameObject* launcher = engine::GameObject::Find("GameLaunger")) {
        if (launcherSwitchToSceneMenu) {
            launcherSwitchToSceneMenu(launcher);
        }
    }
    // Runs whether or not a launcher was found.
    RunExternals::CloseView("TopViewModule");
}

void SceneSwitcher::ReLoadSceneMain() {
    StartRoutine(SlowLoadMain());
}

engine::Routine SceneSwitcher::SlowLoadMain() {
    co_await engine::WaitForEndOfFrame{};
    Split();
    DestroyList(mainSceneNameListToDestroy);
    // A second wait puts teardown and loading in different frames, so the destroy by name above
    // has finished its lookups before new objects with the same names appear.
    co_await engine::WaitForEndOfFrame{};
    Merge();
    ShowList(mainSceneObjListToHide);
    LoadList(mainSceneNameListToLoad);
}

// Only the scene marker and the three hooks go back; the name lists, colours and hidden objects
// keep their values.
void SceneSwitcher::ResetForTests() {
    currentScene = SceneEnum::Menu;
    launcherSwitchToSceneMenu = nullptr;
    mergeBuffers = nullptr;
    splitBuffers = nullptr;
}

}  // namespace game
