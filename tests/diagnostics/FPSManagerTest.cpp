#include "diagnostics/FPSManager.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

class FPSManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan());
        SetClock(0);
        FPSManager::m_test = nullptr;
        DebugToolsInstaller::NativeBuildConfig = nullptr;
    }
    void TearDown() override {
        engine::Engine::Reset();
        FPSManager::m_test = nullptr;
        DebugToolsInstaller::NativeBuildConfig = nullptr;
        StoreFixture::TearDown();
    }
    void SetClock(int64_t ms) {
        engine::Clock::SetNowForTests(start + engine::TimeSpan::FromMilliseconds(static_cast<double>(ms)));
    }

    engine::DateTime start{2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(FPSManagerTest, AWindowClosesInTheFirstFrameASecondAfterItOpened) {
    struct Case {
        int frames;
        int64_t closingMs;
        int64_t fps;
    };
    const Case cases[] = {{60, 1000, 60}, {59, 1016, 58}, {100, 2500, 40}};
    for (const Case& c : cases) {
        FPSManager counter;
        SetClock(0);
        for (int i = 1; i < c.frames; ++i) {
            counter.UpdateFps();
        }
        EXPECT_EQ("fps:0", counter.Label()) << "no window closed yet";
        SetClock(c.closingMs);
        counter.UpdateFps();
        EXPECT_EQ(c.fps, counter.m_fps) << c.frames << " frames";
        EXPECT_EQ(0, counter.m_frameCount);
        EXPECT_EQ("fps:" + std::to_string(c.fps), counter.Label());
    }
}

TEST_F(FPSManagerTest, AWindowStaysOpenBelowOneSecond) {
    FPSManager counter;
    counter.UpdateFps();
    SetClock(999);
    counter.UpdateFps();
    EXPECT_EQ(0, counter.m_fps);
    EXPECT_EQ(2, counter.m_frameCount);
}

TEST_F(FPSManagerTest, AClockSetBackHoldsTheShownNumber) {
    FPSManager counter;
    counter.UpdateFps();
    SetClock(1000);
    counter.UpdateFps();
    const int64_t shown = counter.m_fps;
    SetClock(-5000);
    counter.UpdateFps();
    EXPECT_EQ(shown, counter.m_fps);
}

TEST_F(FPSManagerTest, TheInstallerAsksOnlyForAPresentObjectAndAddsOneCounter) {
    int asked = 0;
    DebugToolsInstaller::NativeBuildConfig = [&asked] {
        ++asked;
        return true;
    };
    const DebugToolsInstaller installer;
    installer.InstallFpsManager(nullptr);
    EXPECT_EQ(0, asked);
    engine::GameObject* launcher = engine::GameObject::Create("GameLaunger");
    installer.InstallFpsManager(launcher);
    installer.InstallFpsManager(launcher);
    EXPECT_EQ(1u, launcher->GetComponents<FPSManager>().size());

    DebugToolsInstaller::NativeBuildConfig = [] { return false; };
    engine::GameObject* other = engine::GameObject::Create("Other");
    installer.InstallFpsManager(other);
    EXPECT_EQ(nullptr, other->GetComponent<FPSManager>());
}

TEST_F(FPSManagerTest, ASecondCounterDestroysItsWholeObject) {
    engine::GameObject* first = engine::GameObject::Create("First");
    first->AddComponent<FPSManager>();
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<FPSManager>();
    engine::Engine::Step(0.02f);
    EXPECT_EQ(nullptr, engine::GameObject::Find("Second"));
    EXPECT_NE(nullptr, engine::GameObject::Find("First"));
}

TEST_F(FPSManagerTest, ClearingTheFlagsZeroesTimerAndInterval) {
    VSyncSettings::dropFrameTimer = 3.0f;
    VSyncSettings::dropFrameInterval = 2.0f;
    VSyncSettings::ClearFlags();
    EXPECT_EQ(0.0f, VSyncSettings::dropFrameTimer);
    EXPECT_EQ(0.0f, VSyncSettings::dropFrameInterval);
}

}  // namespace
}  // namespace game
