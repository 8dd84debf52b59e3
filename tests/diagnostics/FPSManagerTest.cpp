/*
 * Tests the frame-rate counter, the installer that adds it to an object and the static drop-frame
 * values, under a clock that moves only when a test sets it. Some tests call UpdateFps themselves,
 * one call standing for one frame; others let Engine::Step run the component and its
 * immediate-mode drawing. The installer hook, the engine and FPSManager::m_test are static state,
 * so the fixture clears them before and after a test. The GUI is not part of that clean-up, which
 * is why the drawing test resets it at both ends.
 */
#include "diagnostics/FPSManager.h"

#include <limits>

#include "engine/runtime/Clock.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GUI.h"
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
        // The engine is reset before the base fixture is torn down, the reverse of the order in
        // SetUp.
        engine::Engine::Reset();
        FPSManager::m_test = nullptr;
        DebugToolsInstaller::NativeBuildConfig = nullptr;
        StoreFixture::TearDown();
    }
    // The argument is an offset from start, not a step from the current time: SetClock(1000) after
    // SetClock(999) moves the clock by one millisecond, and a negative value puts it before start.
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
    // The expected rate is frames * 1000 / elapsed milliseconds: 60 frames in 1000 ms give 60, 59
    // in 1016 ms give 58.07 and show as 58, 100 in 2500 ms give 40.
    const Case cases[] = {{60, 1000, 60}, {59, 1016, 58}, {100, 2500, 40}};
    for (const Case& c : cases) {
        FPSManager counter;
        // The previous case left the clock at its closing time. It goes back to 0 before the first
        // update, so that the new window is measured from 0.
        SetClock(0);
        // Starting at 1 makes one call fewer than c.frames; the update after the clock has moved
        // is the last frame and is counted in the window it closes.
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
    // One millisecond short of the limit: both frames stay in the count and the shown number stays
    // at 0.
    SetClock(999);
    counter.UpdateFps();
    EXPECT_EQ(0, counter.m_fps);
    EXPECT_EQ(2, counter.m_frameCount);
}

// A count whose rate, in floats, rounds past the int64 range shows the top of the range.
TEST_F(FPSManagerTest, ARateBeyondTheIntegerRangeIsHeldAtItsTop) {
    FPSManager counter;
    counter.UpdateFps();
    // One below the maximum, so the increment in the next update lands on the maximum and does not
    // overflow. As a float, 2^63 - 1 rounds up to 2^63, which int64_t cannot hold.
    counter.m_frameCount = std::numeric_limits<int64_t>::max() - 1;
    SetClock(1000);
    counter.UpdateFps();
    EXPECT_EQ(counter.m_fps, std::numeric_limits<int64_t>::max());
}

TEST_F(FPSManagerTest, AClockSetBackHoldsTheShownNumber) {
    FPSManager counter;
    counter.UpdateFps();
    SetClock(1000);
    counter.UpdateFps();
    const int64_t shown = counter.m_fps;
    // The clock jumps from 1000 ms to -5000 ms, so a plain difference from the last window would
    // be negative.
    SetClock(-5000);
    counter.UpdateFps();
    EXPECT_EQ(shown, counter.m_fps);
}

TEST_F(FPSManagerTest, TheInstallerAsksOnlyForAPresentObjectAndAddsOneCounter) {
    int asked = 0;
    // The hook refers to a local variable, so it must not be called once this test has ended; the
    // second hook below replaces it.
    DebugToolsInstaller::NativeBuildConfig = [&asked] {
        ++asked;
        return true;
    };
    const DebugToolsInstaller installer;
    installer.InstallFpsManager(nullptr);
    EXPECT_EQ(0, asked);
    engine::GameObject* launcher = engine::GameObject::Create("GameLaunger");
    installer.InstallFpsManager(launcher);
    // The second call finds the counter that the first one added and leaves the object with one.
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

// The label is what the immediate-mode pass drew: red, size 40, in the top-left 400 x 400,
// the number of the last closed window, through the shared label style, so a label drawn
// after it in that style is red and large too; a counter switched off draws nothing.
TEST_F(FPSManagerTest, TheImmediateModePassDrawsTheLastWindowsNumberInRed) {
    engine::GUI::ResetForTests();
    engine::GameObject* holder = engine::GameObject::Create("Counter");
    auto* counter = holder->AddComponent<FPSManager>();
    // Its address is the key under which the drawer is added and later removed; the value is not
    // used.
    static const int later = 0;
    engine::GUI::AddDrawer(&later, [] { engine::GUI::Label({0.0f, 400.0f, 100.0f, 100.0f}, "later"); });
    // Two labels are expected, the counter's first and the test's own after it. With another
    // number it answers an empty Drawn, so the comparisons fail without reading the front of an
    // empty list.
    const auto label = [] {
        const auto& shown = engine::GUI::Shown();
        return shown.size() == 2 ? shown.front() : engine::GUI::Drawn{};
    };
    engine::Engine::Step(0.02f);
    EXPECT_EQ(label().text, "fps:0");
    // The clock is set before the step, so the frame sees its own time. Forty steps of 25 ms reach
    // 1000 ms, where the window closes at about 40 frames per second; the check asks for more than
    // 30 and does not depend on how the first frame counts.
    for (int64_t ms = 25; ms <= 1000; ms += 25) {
        SetClock(ms);
        engine::Engine::Step(0.025f);
    }
    const engine::GUI::Drawn drawn = label();
    EXPECT_EQ(drawn.kind, "label");
    EXPECT_EQ(drawn.text, "fps:" + std::to_string(counter->m_fps));
    EXPECT_GT(counter->m_fps, 30);
    EXPECT_EQ(drawn.fontSize, 40);
    EXPECT_EQ(drawn.color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(drawn.rect.x, 0.0f);
    EXPECT_EQ(drawn.rect.y, 0.0f);
    EXPECT_EQ(drawn.rect.width, 400.0f);
    EXPECT_EQ(drawn.rect.height, 400.0f);
    const engine::GUI::Drawn after = engine::GUI::Shown().back();
    EXPECT_EQ(after.text, "later");
    EXPECT_EQ(after.color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(after.fontSize, 40);
    counter->SetEnabled(false);
    // The test's own drawer has to go as well, or its label would keep the list from being empty.
    engine::GUI::RemoveDrawer(&later);
    engine::Engine::Step(0.02f);
    EXPECT_TRUE(engine::GUI::Shown().empty());
    engine::GUI::ResetForTests();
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
