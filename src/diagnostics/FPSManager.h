#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The frame-drop timer and its interval; the launcher's drop-frame step clears both.
class VSyncSettings {
public:
    static void ClearFlags();
    static inline float dropFrameTimer = 0.0f;
    static inline float dropFrameInterval = 0.0f;
};

// The frame-rate counter: frames counted over windows of at least one second of wall-clock
// time, shown as "fps:" and the number of the last finished window. One per process.
class FPSManager : public engine::ComponentOf<FPSManager> {
public:
    void OnEnable() override;
    void Start() override;
    void Update() override { UpdateFps(); }
    void OnDisable() override;
    void UpdateFps();
    void OnGUI() const;  // the label, in each pass of the immediate-mode interface
    std::string Label() const { return "fps:" + std::to_string(m_fps); }  // the label's text
    static int64_t TickToMilliSec(int64_t ticks) { return ticks / 10000; }

    static inline engine::Ref<FPSManager> m_test;
    int64_t m_frameCount = 0;
    int64_t m_lastSampleMs = 0;
    int64_t m_fps = 0;
};

// Installs the frame-rate counter when the native build configuration asks for it.
class DebugToolsInstaller {
public:
    bool GetBuildConfig() const;  // the native "getBuildConfig"; false while the bridge is off
    void InstallFpsManager(engine::GameObject* object) const;

    static inline std::function<bool()> NativeBuildConfig;  // set at start-up
};

}  // namespace game
