/*
 * Counts frames and turns them into a rate about once a second, shown by a drawer that is
 * registered while the component is enabled. The first counter enabled claims the shared
 * reference, and a later one destroys its own game object instead of drawing a second label. The
 * installer adds a counter only when the build configuration hook is set and answers true.
 */
#include "diagnostics/FPSManager.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/GUI.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

int64_t NowMs() {
    return FPSManager::TickToMilliSec(engine::Clock::Now().Ticks());
}

}  // namespace

void VSyncSettings::ClearFlags() {
    dropFrameInterval = 0.0f;
    // Copies the interval, so the interval has to be cleared first.
    dropFrameTimer = dropFrameInterval;
}

void FPSManager::OnEnable() {
    if (m_test && m_test.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    m_test = this;
    engine::GUI::AddDrawer(this, [this] { OnGUI(); });
}

void FPSManager::OnDisable() {
    engine::GUI::RemoveDrawer(this);
}

// The default label style is shared: every later label drawn with it is red and large too.
void FPSManager::OnGUI() const {
    engine::GUIStyle& style = engine::GUI::skin().label;
    style.normal.textColor = {1.0f, 0.0f, 0.0f, 1.0f};
    style.fontSize = 40;
    engine::GUI::Label({0.0f, 0.0f, 400.0f, 400.0f}, Label());
}

void FPSManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

void FPSManager::UpdateFps() {
    ++m_frameCount;
    const int64_t now = NowMs();
    // Zero means no window has begun. Without this start, the first window would span the clock's
    // whole value and show a rate near zero.
    if (m_lastSampleMs == 0) {
        m_lastSampleMs = NowMs();
    }
    const int64_t elapsed = now - m_lastSampleMs;
    if (elapsed < 1000) {
        return;
    }
    const float seconds = static_cast<float>(elapsed) / 1000.0f;
    // For example, 90 frames over 1500 ms give 90 / 1.5 = 60.
    m_fps = engine::FloatToLong(static_cast<float>(m_frameCount) / seconds);  // truncated, held in range
    m_frameCount = 0;
    m_lastSampleMs = now;
}

bool DebugToolsInstaller::GetBuildConfig() const {
    return NativeBuildConfig && NativeBuildConfig();
}

void DebugToolsInstaller::InstallFpsManager(engine::GameObject* object) const {
    if (object == nullptr || !GetBuildConfig() || object->GetComponent<FPSManager>() != nullptr) {
        return;
    }
    object->AddComponent<FPSManager>();
}

}  // namespace game
