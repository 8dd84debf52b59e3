#include "engine/scene/GUI.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

// A drawer may remove itself and others, or add one, while the pass runs: the removed ones draw
// no more from that moment, the added one from the next pass.
TEST_F(GUITest, DrawersRemovedOrAddedDuringAPassTakeEffectAtOnceOrFromTheNextPass) {
    static int first = 0, second = 0, third = 0;
    std::string big(200, 'x');  // a capture too large to be kept inside the function
    GUI::AddDrawer(&first, [big] {
        GUI::Label({0, 0, 10, 10}, "first");
        GUI::RemoveDrawer(&first);
        GUI::RemoveDrawer(&second);
        GUI::AddDrawer(&third, [] { GUI::Label({0, 0, 10, 10}, "third"); });
        GUI::Label({0, 0, 10, 10}, std::to_string(big.size()));  // its capture is still there
    });
    GUI::AddDrawer(&second, [] { GUI::Label({0, 0, 10, 10}, "second"); });
    Engine::Step(0.02f);
    ASSERT_EQ(GUI::Shown().size(), 2u);
    EXPECT_EQ(GUI::Shown()[0].text, "first");
    EXPECT_EQ(GUI::Shown()[1].text, "200");
    Engine::Step(0.02f);
    ASSERT_EQ(GUI::Shown().size(), 1u);
    EXPECT_EQ(GUI::Shown()[0].text, "third");
}

// The skin's label style is shared by every label drawn without a style of its own.
TEST_F(GUITest, TheSkinsLabelStyleShowsInEveryLabelDrawnWithIt) {
    GUI::AddDrawer(this, [] {
        GUI::Label({0, 0, 10, 10}, "before");
        GUI::skin().label.normal.textColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
        GUI::skin().label.fontSize = 40;
        GUI::Label({0, 0, 10, 10}, "after");
        GUI::Label({0, 0, 10, 10}, "own", Color::white(), 12);
    });
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    ASSERT_EQ(GUI::Shown().size(), 3u);
    EXPECT_EQ(GUI::Shown()[0].color, (Color{1.0f, 0.0f, 0.0f, 1.0f})) << "set in the pass before";
    EXPECT_EQ(GUI::Shown()[1].fontSize, 40);
    EXPECT_EQ(GUI::Shown()[2].color, Color::white());
    EXPECT_EQ(GUI::Shown()[2].fontSize, 12);
    GUI::ResetForTests();
    EXPECT_EQ(GUI::skin().label.fontSize, 0);
    EXPECT_EQ(GUI::skin().label.normal.textColor, Color::white());
}

}  // namespace
}  // namespace engine
