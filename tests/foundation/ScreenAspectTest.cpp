/*
 * Checks two helpers that capture their input once: the screen ratios when the object is built,
 * the log paths on first use. Both tests change the engine's global state after the capture to
 * show that the results hold, then reset that state for the tests that follow.
 */
#include "foundation/ScreenAspect.h"

#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/store/TempFolder.h"

TEST(ScreenAspectTest, RatiosFollowTheScreenAtConstruction) {
    struct Case {
        int32_t width;
        int32_t height;
        float aspect;
        float referenceOverAspect;
        float aspectOverReference;
    };
    // The second screen is narrower than the reference: 1080/2160 = 0.5, so 0.5625/0.5 = 1.125 and
    // the inverse is 0.8888889.
    for (Case c : {Case{1080, 1920, 0.5625f, 1.0f, 1.0f}, Case{1080, 2160, 0.5f, 1.125f, 0.8888889f}}) {
        engine::Screen::SetResolution(c.width, c.height);
        game::ScreenAspect shape(0.5625f);
        engine::Screen::SetResolution(100, 100);  // later changes are not seen
        EXPECT_FLOAT_EQ(shape.Aspect(), c.aspect);
        EXPECT_FLOAT_EQ(shape.ReferenceOverAspect(), c.referenceOverAspect);
        EXPECT_FLOAT_EQ(shape.AspectOverReference(), c.aspectOverReference);
    }
    engine::Screen::ResetForTests();
}

// The paths are fixed on first use, under the data folder of that moment.
TEST(DebugLogPathsTest, PathsLieUnderTheDataFolderAndStayFixed) {
    engine::testing::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.Path().string());
    // Drops paths that an earlier use may already have fixed; otherwise the expectations below
    // could meet another folder.
    game::DebugLogPaths::ResetForTests();
    const std::string data = engine::Application::persistentDataPath();
    EXPECT_EQ(game::DebugLogPaths::ResourceFolder(), data + "/ANDROID/Resources/");
    EXPECT_EQ(game::DebugLogPaths::LogFile(), data + "/ANDROID/outLog.txt");
    engine::Application::SetPersistentDataPath((folder.Path() / "later").string());
    EXPECT_EQ(game::DebugLogPaths::ResourceFolder(), data + "/ANDROID/Resources/");
    EXPECT_EQ(game::DebugLogPaths::LogFile(), data + "/ANDROID/outLog.txt");
    engine::Application::ResetForTests();
    // Without this, later tests would keep paths into a folder that is deleted when this test
    // ends.
    game::DebugLogPaths::ResetForTests();
}
