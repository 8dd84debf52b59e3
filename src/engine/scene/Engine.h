#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// The frame loop. Step(dt) runs one frame, in this order:
//   1. time advances, 2. input (then the input hook), 3. fixed steps (FixedUpdate, as many
//   0.02 s steps as the scaled time accumulated), 4. Update (Start first, for components not yet
//   started), 5. scheduled async operations advance and routines resume, 6. LateUpdate,
//   7. end-of-frame waits, 8. deferred destroys, then deferred scene loads.
// Every callback and routine step runs inside its own exception boundary.
class Engine {
public:
    static void Step(float dt);
    static void Quit();               // OnApplicationQuit everywhere, then every object destroyed
    static void Pause(bool paused);   // OnApplicationPause(paused)
    static void Focus(bool focused);  // OnApplicationFocus(focused)
    static bool inFrame();            // inside Step
    static bool quitting();           // Quit has run
    static void SetInputHook(std::function<void()> hook);  // runs right after the input step

    // For tests: destroys every object (callbacks run), ends every routine, forgets registered
    // scenes, resets time and input, and starts an empty active scene.
    static void Reset();
};

}  // namespace engine
