/*
 * Keeps the registry of scene builders and gives access to the loaded scenes, both held in the
 * shared SceneRuntime::State. A load or unload asked for during a frame or inside game code is
 * queued in sceneOps; otherwise it is carried out at once and the destroyed objects are flushed.
 * Name lookups return the first match, so of two loaded scenes with the same name the one loaded
 * earlier is found.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

void SceneManager::RegisterScene(std::string name, Builder builder) {
    SceneRuntime::State& s = SceneRuntime::S();
    // The first scene has the fixed index 0 and is not stored in the list. Registering a name
    // again replaces its builder but keeps its index.
    if (name != firstSceneName && std::find(s.buildList.begin(), s.buildList.end(), name) == s.buildList.end()) {
        s.buildList.push_back(name);
    }
    s.builders[std::move(name)] = std::move(builder);
}

int32_t SceneManager::sceneCountInBuildSettings() {
    return 1 + static_cast<int32_t>(SceneRuntime::S().buildList.size());
}

bool SceneManager::HasScene(std::string_view name) {
    const auto& builders = SceneRuntime::S().builders;
    return builders.find(name) != builders.end();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneRuntime::State& s = SceneRuntime::S();
    // Callers may be running code that belongs to the objects a Single load would destroy, so the
    // load has to wait.
    if (s.inFrame || s.callDepth > 0) {
        s.sceneOps.push_back({true, std::string(name), mode});
        return;
    }
    SceneRuntime::DoLoadScene(std::string(name), mode);
    SceneRuntime::RunDeferredDestroys();
    SceneRuntime::FlushGraveyard();
}

void SceneManager::LoadScene(int32_t buildIndex, LoadSceneMode mode) {
    const auto& list = SceneRuntime::S().buildList;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build list");
        return;
    }
    // With A and B registered, the count is 3 and index 2 reads list[1], which is B.
    LoadScene(buildIndex == 0 ? std::string_view(firstSceneName) : std::string_view(list[static_cast<size_t>(buildIndex - 1)]),
              mode);
}

// The only loaded scene stays: there must always be an active scene.
bool SceneManager::UnloadScene(std::string_view name) {
    SceneRuntime::State& s = SceneRuntime::S();
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        return false;
    }
    if (s.scenes.size() < 2) {
        Debug::LogWarning("Unloading the last loaded scene '" + scene->name + "' is not supported");
        return false;
    }
    if (s.inFrame || s.callDepth > 0) {
        // True means queued here. The name is looked up again when the operation runs, and nothing
        // happens if the scene is gone by then.
        s.sceneOps.push_back({false, std::string(name), LoadSceneMode::Additive});
        return true;
    }
    bool unloaded = SceneRuntime::DoUnloadScene(scene);
    SceneRuntime::FlushGraveyard();
    return unloaded;
}

Scene& SceneManager::GetActiveScene() {
    SceneRuntime::State& s = SceneRuntime::S();
    if (s.active == nullptr) {
        // Needs at least one loaded scene.
        s.active = s.scenes.front().get();
    }
    return *s.active;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    SceneRuntime::State& s = SceneRuntime::S();
    // Compares addresses, so a scene that is not in the loaded list is refused, the kept-objects
    // scene included.
    for (const auto& loaded : s.scenes) {
        if (loaded.get() == &scene) {
            s.active = &scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : SceneRuntime::S().scenes) {
        if (scene->name == name) {
            return scene.get();
        }
    }
    return nullptr;
}

int32_t SceneManager::sceneCount() {
    return static_cast<int32_t>(SceneRuntime::S().scenes.size());
}

Scene& SceneManager::GetSceneAt(int32_t index) {
    auto& scenes = SceneRuntime::S().scenes;
    if (index < 0 || static_cast<size_t>(index) >= scenes.size()) {
        throw ArgumentException("Index out of bounds");
    }
    return *scenes[static_cast<size_t>(index)];
}

}  // namespace engine
