#include "engine/scene/GUI.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

class GUITest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(GUITest, AClickIsTakenOnceByTheButtonDrawnUnderItInTheNextPass) {
    int clicks = 0;
    GUI::AddDrawer(this, [&clicks] {
        GUI::BeginArea({200.0f, 0.0f, 300.0f, 300.0f});
        if (GUI::Button({100.0f, 0.0f, 100.0f, 100.0f}, "B")) {
            ++clicks;
        }
        GUI::EndArea();
        GUI::Label({0.0f, 0.0f, 500.0f, 400.0f}, "note", {1.0f, 0.0f, 0.0f, 1.0f}, 100);
    });
    GUI::ClickAt({150.0f, 50.0f});  // left of the button once the area is applied
    Engine::Step(0.02f);
    EXPECT_EQ(clicks, 0);
    GUI::ClickAt({350.0f, 50.0f});
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(GUI::Shown().size(), 2u);
    EXPECT_EQ(GUI::Shown()[0].kind, "button");
    EXPECT_FLOAT_EQ(GUI::Shown()[0].rect.x, 300.0f);
    EXPECT_EQ(GUI::Shown()[1].fontSize, 100);
    GUI::RemoveDrawer(this);
    Engine::Step(0.02f);
    EXPECT_TRUE(GUI::Shown().empty());
}

TEST_F(GUITest, AFailingDrawerEndsItsOwnDrawingOnly) {
    static int other = 0;
    GUI::AddDrawer(&other, [] { throw std::runtime_error("broken"); });
    GUI::AddDrawer(this, [] { GUI::Label({0, 0, 10, 10}, "still drawn"); });
    Engine::Step(0.02f);
    ASSERT_EQ(GUI::Shown().size(), 1u);
    EXPECT_EQ(GUI::Shown()[0].text, "still drawn");
}

}  // namespace
}  // namespace engine
