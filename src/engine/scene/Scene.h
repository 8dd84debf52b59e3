#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: a name and its root objects in order. Valid while it stays loaded.
class Scene {
public:
    std::string name;

    bool isLoaded() const { return loaded_; }
    int32_t rootCount() const { return static_cast<int32_t>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const { return roots_; }

private:
    friend class SceneRuntime;
    friend class SceneManager;
    friend class Transform;
    std::vector<GameObject*> roots_;
    bool loaded_ = true;
};

// Named scenes built by registered code. LoadScene in Single mode destroys the objects of every
// loaded scene except those kept by DontDestroyOnLoad, then builds the new one; Additive adds
// a scene beside the others. Called during a frame, a load or unload happens at the end of that
// frame (after the deferred destroys); between frames it happens at once.
// The build list numbers the scenes: index 0 is the first scene, the one the engine starts
// with, and the other scenes follow in the order they were registered.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;  // creates the scene's objects
    static constexpr const char* firstSceneName = "Main";

    static void RegisterScene(std::string name, Builder builder);  // an empty builder: an empty scene
    static bool HasScene(std::string_view name);
    static void LoadScene(std::string_view name,
                          LoadSceneMode mode = LoadSceneMode::Single);  // unknown: logged
    static void LoadScene(int32_t buildIndex,
                          LoadSceneMode mode = LoadSceneMode::Single);  // outside the list or unregistered: logged
    static int32_t sceneCountInBuildSettings();
    static bool UnloadScene(std::string_view name);                     // false when no such scene is loaded
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);             // new objects go to the active scene
    static Scene* GetSceneByName(std::string_view name);  // a loaded scene, or null
    static int32_t sceneCount();                          // loaded scenes (without the kept-objects scene)
    static Scene& GetSceneAt(int32_t index);

    static inline Event<Scene&, LoadSceneMode> sceneLoaded;  // after a scene's builder ran
    static inline Event<Scene&> sceneUnloaded;               // after a scene's objects were destroyed
};

}  // namespace engine
