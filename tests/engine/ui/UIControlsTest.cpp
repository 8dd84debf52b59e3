/*
 * Buttons, listeners, toggles and text inputs are built here on bare game objects and driven by
 * calling their event methods directly, so no touch routing takes part. The handlers are lambdas
 * that write to local vectors and counters, and the expectations read these back to check which
 * handlers ran, in what order and how often. An exception thrown by a handler is looked for in the
 * captured log, because it must not reach the caller. The toggle tests step a frame before they
 * read a toggle's value, since its starting value takes effect when the component starts; the
 * other tests step no frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

class UIControlsTest : public EngineTest {};

TEST_F(UIControlsTest, AButtonRunsEveryHandlerEvenAfterOneThrows) {
    auto* button = GameObject::Create("Button")->AddComponent<UIButton>();
    std::vector<std::string> ran;
    button->onClick.push_back([&] { ran.push_back("first"); });
    button->onClick.push_back([] { throw std::runtime_error("handler failed"); });
    button->onClick.push_back([&] {
        ran.push_back("third");
        // The static pointer names the sender only while its handlers run. It is still set here,
        // after the handler before this one has thrown.
        EXPECT_EQ(button, UIButton::current);
        button->onClick.clear();  // a handler may change the list it runs from
    });
    // Must still run although the third handler has emptied the list: a click works through the
    // handlers it began with.
    button->onClick.push_back([&] { ran.push_back("fourth"); });
    LogCapture log;
    button->OnClick();
    EXPECT_EQ((std::vector<std::string>{"first", "third", "fourth"}), ran);
    EXPECT_EQ(1, log.CountContaining("handler failed"));
    // The pointer is cleared once the handlers are done, even when one of them threw.
    EXPECT_EQ(nullptr, UIButton::current);
    button->OnClick();
    // The first click left the list empty, so the second adds nothing to the three entries.
    EXPECT_EQ(3u, ran.size());
}

TEST_F(UIControlsTest, AListenerHasOneCallbackOfEachKindAndAssigningReplacesIt) {
    GameObject* go = GameObject::Create("Item");
    UIEventListener* listener = UIEventListener::Get(go);
    // Asking twice for the same object gives the same component, so callbacks set through separate
    // calls to Get end up together.
    EXPECT_EQ(listener, UIEventListener::Get(go));
    std::vector<std::string> seen;
    listener->onClick = [&](GameObject*) { seen.push_back("old"); };
    listener->onClick = [&](GameObject* who) { seen.push_back("click " + who->name); };
    listener->onPress = [&](GameObject*, bool down) { seen.push_back(down ? "down" : "up"); };
    listener->onDrag = [&](GameObject*, Vector2 delta) {
        // The cast drops the fraction: 12.0f is written as "drag 12", where std::to_string on the
        // float would give "12.000000".
        seen.push_back("drag " + std::to_string(static_cast<int>(delta.x)));
    };
    listener->OnPress(true);
    listener->OnDrag({12.0f, 0.0f});
    listener->OnPress(false);
    listener->OnClick();
    listener->OnDragStart();  // not set: nothing
    // "old" is absent, because the second assignment to onClick replaced the first instead of
    // adding to it.
    EXPECT_EQ((std::vector<std::string>{"down", "drag 12", "up", "click Item"}), seen);
    listener->onDragEnd = [&](GameObject*) { seen.push_back("dragend"); };
    listener->OnDragEnd();
    EXPECT_EQ("dragend", seen.back());

    listener->onClick = [](GameObject*) { throw std::runtime_error("listener failed"); };
    LogCapture log;
    listener->OnClick();
    EXPECT_EQ(1, log.CountContaining("listener failed"));
}

TEST_F(UIControlsTest, TogglesOfAGroupAreOneChoice) {
    std::vector<UIToggle*> toggles;
    int changes = 0;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = GameObject::Create("Toggle" + std::to_string(i))->AddComponent<UIToggle>();
        toggle->group = 7;
        // Only Toggle0 starts on, so the group has exactly one choice after the first frame.
        toggle->startsActive = i == 0;
        toggle->onChange.push_back([&] { ++changes; });
        toggles.push_back(toggle);
    }
    StepFrames(1);
    EXPECT_EQ(toggles[0], UIToggle::GetActiveToggle(7));
    toggles[2]->OnClick();
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[2]->value());
    toggles[2]->OnClick();  // the chosen one stays on
    EXPECT_TRUE(toggles[2]->value());
    EXPECT_EQ(toggles[2], UIToggle::GetActiveToggle(7));

    // Left in its default group, this toggle is no part of a choice: a second click turns it off
    // again, unlike the chosen one of group 7.
    auto* single = GameObject::Create("Single")->AddComponent<UIToggle>();
    auto* mark = GameObject::Create("Mark")->AddComponent<UIPlainWidget>();
    single->activeSprite = mark;
    StepFrames(1);
    // The sprite shows the state through its alpha, 0 while off and 1 while on, already from the
    // start.
    EXPECT_FLOAT_EQ(0.0f, mark->alpha());
    single->OnClick();
    EXPECT_TRUE(single->value());
    EXPECT_FLOAT_EQ(1.0f, mark->alpha());
    single->OnClick();
    EXPECT_FALSE(single->value());
}

TEST_F(UIControlsTest, AToggleSetBeforeItStartsTakesThatValueAndACopyKeepsItsGroup) {
    EXPECT_EQ(nullptr, UIToggle::GetActiveToggle(3));
    auto* first = GameObject::Create("First")->AddComponent<UIToggle>();
    first->group = 3;
    int changes = 0;
    first->onChange.push_back([&] { ++changes; });
    first->Set(true);  // before its start: that is the value it starts with
    StepFrames(1);
    EXPECT_TRUE(first->value());
    EXPECT_EQ(first, UIToggle::GetActiveToggle(3));
    // Taken after the start, so that calls made by the start itself do not count against the
    // checks below.
    const int afterStart = changes;
    first->Set(true);
    EXPECT_EQ(afterStart, changes) << "no change, no handler";

    UIToggle* copy = Instantiate(first, nullptr);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(3, copy->group);
    EXPECT_TRUE(copy->startsActive);
    StepFrames(1);
    EXPECT_EQ(copy, UIToggle::GetActiveToggle(3)) << "the copy starts on and takes the group's choice";
    EXPECT_FALSE(first->value());
    // At least two more calls are needed. Both toggles hold the same lambda and so the same
    // counter, which goes up when the copy turns on and again when the first turns off.
    EXPECT_GT(changes, afterStart + 1) << "the copy runs the same change handlers";
}

TEST_F(UIControlsTest, SubmittingAnInputRunsItsSubmitHandlers) {
    auto* input = GameObject::Create("Input")->AddComponent<UIInput>();
    std::vector<std::string> submitted;
    input->onSubmit.push_back([&] {
        // As with buttons, the static pointer is set during the handlers and null again after
        // Submit returns.
        EXPECT_EQ(input, UIInput::current);
        submitted.push_back(input->value());
    });
    input->SetValue("name");
    input->Submit();
    EXPECT_EQ((std::vector<std::string>{"name"}), submitted);
    EXPECT_EQ(nullptr, UIInput::current);
}

// One row of the table: the rule, the text inserted in a single call, and what must be left of it.
struct ValidationCase {
    UIInput::Validation validation;
    const char* typed;
    const char* kept;
};

TEST_F(UIControlsTest, InputsKeepOnlyWhatTheirValidationAccepts) {
    // Integer takes a minus only at the front, so "-12-3.4a" loses its second minus, the point and
    // the letter and leaves "-1234". Float also takes one point: "-1.5.2e" keeps the first, drops
    // the second and the "e", and leaves "-1.52".
    for (const ValidationCase& c : {ValidationCase{UIInput::Validation::Integer, "-12-3.4a", "-1234"},
                                    ValidationCase{UIInput::Validation::Integer, "5-", "5"},
                                    ValidationCase{UIInput::Validation::Float, "-1.5.2e", "-1.52"},
                                    ValidationCase{UIInput::Validation::Float, ".5", ".5"},
                                    ValidationCase{UIInput::Validation::Alphanumeric, "ab c-9", "abc9"},
                                    ValidationCase{UIInput::Validation::None, "a b", "a b"}}) {
        // A new input for each row, since Insert adds to the text already there.
        auto* input = GameObject::Create("Input")->AddComponent<UIInput>();
        input->validation = c.validation;
        input->Insert(c.typed);
        EXPECT_EQ(c.kept, input->value()) << c.typed;
    }
}

TEST_F(UIControlsTest, AnInputShowsItsValueKeepsItsLimitAndTellsOfChanges) {
    GameObject* go = GameObject::Create("Input");
    auto* input = go->AddComponent<UIInput>();
    auto* label = GameObject::Create("Text")->AddComponent<UILabel>();
    input->label = label;
    // Digits pass this rule, so what shortens "12345" below is the limit of 3 alone.
    input->validation = UIInput::Validation::Integer;
    input->characterLimit = 3;
    int changes = 0;
    input->onChange.push_back([&] { ++changes; });
    input->SetValue("12345");
    EXPECT_EQ("123", input->value());
    EXPECT_EQ("123", label->text);
    // One call of SetValue counts as one change, however many characters it brings.
    EXPECT_EQ(1, changes);
    input->SetValue("123");
    EXPECT_EQ(1, changes);  // the same value: no change
    input->Insert("4");
    EXPECT_EQ(1, changes);  // full
    input->SetValue("");
    EXPECT_EQ("", label->text);
    // Emptying the field is a change like any other: from "123" to "" makes the second.
    EXPECT_EQ(2, changes);
    EXPECT_FALSE(input->isSelected());
    input->OnClick();
    EXPECT_TRUE(input->isSelected());
}

}  // namespace
}  // namespace engine
