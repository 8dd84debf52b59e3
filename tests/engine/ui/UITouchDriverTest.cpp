/*
 * Puts simulated fingers through whole engine frames and checks which widgets the touches reach
 * and which events those widgets record. A test places widgets under the root, works out a screen
 * point and hands it to the driver, which steps the engine itself during taps and drags. Expected
 * points are offsets from the screen centre, kCentreX and kCentreY.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UIScene.h"
#include "engine/ui/UITouchDriver.h"

namespace engine::uitest {
namespace {

class UITouchDriverTest : public UIScene {
protected:
    // The driver moves time on through this callback. Both arguments use kDt, so the frame length
    // it is told agrees with the one the engine steps by.
    UITouchDriver driver{[] { Engine::Step(kDt); }, kDt};
};

TEST_F(UITouchDriverTest, ATapAtAnObjectsPointClicksWhatIsInFrontThere) {
    auto* panel = Panel(root, "Panel", 0);
    UIWidget* button = Widget(panel->gameObject(), "Button", {100.0f, -200.0f, 0.0f}, 40, 40);
    auto* log = button->gameObject()->AddComponent<EventLog>();
    ASSERT_EQ(UITouchDriver::CameraOf(root), uiCamera);

    const Vector2 point = UITouchDriver::ScreenPointOf(*button->gameObject(), *uiCamera);
    EXPECT_FLOAT_EQ(kCentreX + 100.0f, point.x);
    EXPECT_FLOAT_EQ(kCentreY - 200.0f, point.y);
    EXPECT_EQ(button->gameObject(), driver.Tap(point).Get());
    EXPECT_EQ((std::vector<std::string>{"press", "release", "click"}), log->events);
    EXPECT_FALSE(driver.held());

    // Something laid over it takes the next tap instead, as on a screen.
    UIWidget* cover = Widget(panel->gameObject(), "Cover", {}, 400, 600, 5);
    // Cover is centred and 400 by 600, so it reaches 200 to each side and 300 up and down, which
    // takes in the button's point at 100, -200.
    EXPECT_EQ(cover->gameObject(), driver.Tap(point).Get());
    EXPECT_EQ(1, log->Count("click"));
}

TEST_F(UITouchDriverTest, AMoveBeyondTheThresholdDragsAndDoesNotClick) {
    auto* panel = Panel(root, "Panel", 0);
    UIWidget* button = Widget(panel->gameObject(), "Button", {}, 200, 200);
    auto* log = button->gameObject()->AddComponent<EventLog>();
    // The final false leaves the finger down after the move, so the drag stays open until Release.
    driver.Touch({kCentreX, kCentreY}, {kCentreX + 60.0f, kCentreY}, 3, false);
    EXPECT_TRUE(driver.held());
    EXPECT_EQ(1, log->Count("dragstart"));
    driver.Release();
    EXPECT_EQ(0, log->Count("click"));
    EXPECT_EQ(1, log->Count("dragend"));
    EXPECT_FLOAT_EQ(60.0f, log->dragged.x);
}

TEST_F(UITouchDriverTest, ThePointOfAnObjectIsItsWidgetsCentreOrElseItsPosition) {
    auto* panel = Panel(root, "Panel", 0);
    GameObject* label = Child(panel->gameObject(), "Label", {50.0f, 0.0f, 0.0f});
    auto* widget = label->AddComponent<UIPlainWidget>();  // no collider
    widget->SetDimensions(100, 40);
    widget->pivot = UIPivot::Left;
    Vector2 point = UITouchDriver::ScreenPointOf(*label, *uiCamera);
    // A pivot on the left edge puts the centre half a width to its right: 50 + 100 / 2 = 100.
    EXPECT_FLOAT_EQ(kCentreX + 100.0f, point.x);
    EXPECT_FLOAT_EQ(kCentreY, point.y);
    GameObject* marker = Child(panel->gameObject(), "Marker", {-30.0f, 20.0f, 0.0f});
    point = UITouchDriver::ScreenPointOf(*marker, *uiCamera);
    EXPECT_FLOAT_EQ(kCentreX - 30.0f, point.x);
    EXPECT_FLOAT_EQ(kCentreY + 20.0f, point.y);

    // This UICamera sits on an object that was given no Camera, and the conversion throws instead
    // of returning a made-up point.
    auto* blind = GameObject::Create("Blind")->AddComponent<UICamera>();
    EXPECT_THROW(UITouchDriver::ScreenPointOf(*marker, *blind), std::runtime_error);
}

TEST_F(UITouchDriverTest, ANewTouchWhileHeldLiftsTheFirstAndAGoneDriverLeavesNoTouch) {
    auto* panel = Panel(root, "Panel", 0);
    auto* first = Widget(panel->gameObject(), "First", {-100.0f, 0.0f, 0.0f}, 80, 80)
                      ->gameObject()
                      ->AddComponent<EventLog>();
    auto* second = Widget(panel->gameObject(), "Second", {100.0f, 0.0f, 0.0f}, 80, 80)
                       ->gameObject()
                       ->AddComponent<EventLog>();
    driver.Touch({kCentreX - 100.0f, kCentreY}, {kCentreX - 100.0f, kCentreY}, 0, false);
    EXPECT_TRUE(driver.held());
    // A driver holds one finger at a time. Tapping elsewhere first lifts the held one where it
    // stands, and as that finger had not moved, First gets a full click.
    driver.Tap({kCentreX + 100.0f, kCentreY});
    EXPECT_EQ((std::vector<std::string>{"press", "release", "click"}), first->events);
    EXPECT_EQ((std::vector<std::string>{"press", "release", "click"}), second->events);
    driver.Release();  // nothing held: nothing happens
    EXPECT_EQ(3u, first->events.size());

    {
        UITouchDriver brief{[] { Engine::Step(kDt); }, kDt};
        brief.Touch({kCentreX + 100.0f, kCentreY}, {kCentreX + 100.0f, kCentreY}, 0, false);
        EXPECT_EQ(1, Input::touchCount());
    }
    // One more frame is stepped before the count is read, to give the lift a frame to take effect
    // in.
    Engine::Step(kDt);
    EXPECT_EQ(0, Input::touchCount()) << "the finger lifts with the driver";
}

TEST_F(UITouchDriverTest, ATapOnNothingReachesNothing) {
    EXPECT_FALSE(driver.Tap({5.0f, 5.0f}));
    EXPECT_EQ(nullptr, UITouchDriver::CameraOf(nullptr));
}

}  // namespace
}  // namespace engine::uitest
