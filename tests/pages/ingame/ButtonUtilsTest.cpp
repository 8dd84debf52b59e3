/*
 * Aims a simulated touch at scene objects and checks which candidate the hit tests report, then
 * checks what a single button does with its frames, position and texts. The fixture supplies the
 * HUD and a pause button; PointAt or PointAtScreen sets the touch point, which stays in force for
 * the hit tests that follow until it is set again. Candidates are offered as arrays, lists or
 * keyed maps, and the answer comes back through an out parameter whose type selects the overload.
 * A miss overwrites that parameter with an empty value, so callers cannot go on using an earlier
 * hit.
 */
#include "pages/ingame/ButtonUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "pages/ingame/IngameFixture.h"

namespace {

using game::ButtonUtils;
using Name = game::ButtonUtils::Name;

class ButtonUtilsTest : public uitest::IngameFixture {};

TEST_F(ButtonUtilsTest, ARayFromAScreenPointFindsTheButtonUnderIt) {
    ButtonUtils::ButtonMap buttons;
    engine::GameObject* back = Make("Back", hud, {-2.0f, 0.0f, 0.0f});
    back->AddComponent<engine::BoxCollider>();
    buttons.Add(Name::Back, std::make_shared<ButtonUtils::Button>(Name::Back, back));
    buttons.Add(Name::Pause, std::make_shared<ButtonUtils::Button>(Name::Pause, pause));
    // Both start values differ from any answer expected below, so a matching result proves that
    // the call wrote it.
    Name name = Name::Play;
    int32_t index = 7;
    PointAt(pause);
    EXPECT_TRUE(ButtonUtils::ButtonWasHit(&buttons, name, index));
    EXPECT_EQ(name, Name::Pause);
    // The index is the position in order of adding: Back is 0 and Pause is 1.
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(ButtonUtils::CheckButtonHit(pause));
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(back));
    PointAt(back);
    EXPECT_TRUE(ButtonUtils::ButtonWasHit(&buttons, name));
    EXPECT_EQ(name, Name::Back);
    ButtonUtils::Button hit;
    EXPECT_TRUE(ButtonUtils::ButtonWasHit(&buttons, hit));
    EXPECT_EQ(hit.GetObject(), back);

    PointAtScreen(2.0f, 2.0f);  // nothing there
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(&buttons, name, index));
    // The miss has to replace the Pause and 1 left over from the earlier calls.
    EXPECT_EQ(name, Name::Null);
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(&buttons, hit));
    // This button still held Back from the previous hit; a miss turns it into a null button.
    EXPECT_TRUE(hit.IsNull);
    ButtonUtils::ButtonMap none;
    PointAt(pause);
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(&none, name));
    // A null map counts as one without candidates and does not fail.
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(nullptr, name));
    // A hidden button is moved aside and so off the ray.
    buttons[Name::Pause].Value()->Hide();
    // The touch still points at the place where the pause button was before Hide, so the miss
    // comes from the move alone.
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(&buttons, name));
}

// The map of buttons logs a missing key or a duplicate and answers no button, keeping the first.
TEST_F(ButtonUtilsTest, TheButtonMapLogsAMissingKeyAndADuplicateAndAnswersNoButton) {
    engine::LogCapture log;
    // The switch is static and outlives the test, so its value is kept here and put back at the
    // end.
    const bool logging = game::GameLog::m_enabled;
    game::GameLog::m_enabled = true;
    ButtonUtils::ButtonMap buttons;
    auto first = std::make_shared<ButtonUtils::Button>(Name::Pause, pause);
    // Add answers 0 both for the stored button and for the refused duplicate, so the return value
    // cannot tell them apart; the length and the stored pointer do.
    EXPECT_EQ(0, buttons.Add(Name::Pause, first));
    EXPECT_EQ(0, buttons.Add(Name::Pause, std::make_shared<ButtonUtils::Button>(Name::Pause, nullptr)));
    EXPECT_EQ(1, buttons.Length());
    EXPECT_EQ(first, buttons[Name::Pause].Value());
    EXPECT_TRUE(log.Contains("SMDT: attempt to add a new value of"));
    EXPECT_TRUE(log.Contains("a SmartDict using the duplicate key: 'Pause'"));
    // Indexing with an unknown key still gives an entry that can be read, and its value is a null
    // button pointer.
    EXPECT_EQ(nullptr, buttons[Name::Back].Value());
    EXPECT_TRUE(log.Contains("SMDT: attempt to get value from a SmartDict using the invalid key: 'Back'"));
    game::GameLog::m_enabled = logging;
}

// Of two candidates on the ray, the first the engine returns wins, not the first of the map.
TEST_F(ButtonUtilsTest, TheEnginesOrderOfHitsDecidesBetweenCandidatesOnTheRay) {
    engine::GameObject* behind = Make("Behind", hud, {3.0f, 6.0f, 5.0f});
    behind->AddComponent<engine::BoxCollider>();
    ButtonUtils::ButtonMap buttons;
    // Back goes in first, so a search that followed the map's order would answer Back instead of
    // Pause.
    buttons.Add(Name::Back, std::make_shared<ButtonUtils::Button>(Name::Back, behind));
    buttons.Add(Name::Pause, std::make_shared<ButtonUtils::Button>(Name::Pause, pause));
    Name name = Name::Null;
    PointAt(pause);
    EXPECT_TRUE(ButtonUtils::ButtonWasHit(&buttons, name));
    EXPECT_EQ(name, Name::Pause);  // nearest first
    // The two single-object checks differ: ButtonWasHit accepts an object anywhere on the ray,
    // even behind another, while CheckButtonHit refuses one that is not the first hit.
    EXPECT_TRUE(ButtonUtils::ButtonWasHit(behind));
    EXPECT_FALSE(ButtonUtils::CheckButtonHit(behind));
    int32_t index = -1;
    // The array also lists the farther object first, yet the answer is index 1, the nearer one.
    EXPECT_TRUE(ButtonUtils::ButtonWasHit(std::vector<engine::GameObject*>{behind, pause}, index));
    EXPECT_EQ(index, 1);
}

TEST_F(ButtonUtilsTest, PressFramesFollowTheStateChildren) {
    ButtonUtils::Button two(Name::Pause, pause);
    EXPECT_TRUE(two.IsNotPressed());
    two.Press();
    EXPECT_TRUE(two.IsPressed());
    two.SetPressedTo(false);
    EXPECT_TRUE(two.IsNotPressed());
    // The frame that is not showing is pushed far away along x, so its position tells which frame
    // is up.
    EXPECT_TRUE(pause->transform()->Find("state1")->localPosition().x < -50000.0f);

    engine::GameObject* single = Make("Single", hud);
    Make("State", single);
    ButtonUtils::Button one(Name::Back, single);
    EXPECT_TRUE(one.IsPressed());  // its first frame is its last
    EXPECT_FALSE(one.IsNotPressed());
    ButtonUtils::Button bare(Name::Back, Make("Bare", hud));
    // With no state children there is no frame to switch to, so Press changes nothing and the
    // button does not read as pressed.
    bare.Press();
    EXPECT_FALSE(bare.IsPressed());

    ButtonUtils::Button null;
    // A null button accepts Show and answers false to both halves of each pair, so "not shown"
    // must not be read as "hidden", nor "not pressed" as the opposite of "pressed".
    null.Show();
    EXPECT_FALSE(null.IsShown());
    EXPECT_FALSE(null.IsHidden());
    EXPECT_FALSE(null.IsPressed());
    EXPECT_FALSE(null.IsNotPressed());
    // A name alone does not make a button; without an object it is null too.
    EXPECT_FALSE(ButtonUtils::Button(Name::Pause, nullptr).IsNotNull());
}

// The axis setters write one world coordinate and keep the other two; a null button stays put.
TEST_F(ButtonUtilsTest, AxisSettersWriteOneWorldCoordinate) {
    // With the parent away from the origin, a setter that wrote the local coordinate would miss
    // the expected world position. The start is read after this move for the same reason.
    hud->transform()->SetPosition(engine::Vector3(5.0f, 6.0f, 7.0f));  // world and local differ
    const engine::Vector3 start = pause->transform()->position();
    ButtonUtils::Button button(Name::Pause, pause);
    button.SetX(1.0f);
    EXPECT_EQ(pause->transform()->position(), engine::Vector3(1.0f, start.y, start.z));
    button.SetY(2.0f);
    EXPECT_EQ(pause->transform()->position(), engine::Vector3(1.0f, 2.0f, start.z));
    button.SetZ(3.0f);
    EXPECT_EQ(pause->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));

    ButtonUtils::Button null;
    // There is no transform to compare here; the calls pass by returning normally.
    null.SetX(9.0f);
    null.SetY(9.0f);
    null.SetZ(9.0f);
}

TEST_F(ButtonUtilsTest, SlidingMovesBetweenTheOnAndOffScreenCoordinatesClamped) {
    ButtonUtils::Button button(Name::Pause, pause);
    const engine::Vector3 before = pause->transform()->localPosition();
    button.SetPosition(1.0f);  // before any range: logged, not moved along any axis
    EXPECT_EQ(pause->transform()->localPosition(), before);
    EXPECT_FLOAT_EQ(pause->transform()->localPosition().y, 4.0f);
    // The 2 is an offset from the on-screen y of 4, which puts the off-screen end at 6, and the
    // button is there as soon as the call returns.
    button.SetOffscreenY(2.0f, true);
    EXPECT_FLOAT_EQ(pause->transform()->localPosition().y, 6.0f);
    // Percent 0 is on screen and 1 is off screen, with y = 4 + 2 * percent in between: 0.5 gives
    // 5. Values outside the range stop at the ends, so -3 gives 4 and 7 gives 6.
    const struct {
        float percent;
        float y;
    } cases[] = {{0.0f, 4.0f}, {1.0f, 6.0f}, {0.5f, 5.0f}, {-3.0f, 4.0f}, {7.0f, 6.0f}};
    for (const auto& c : cases) {
        button.SetPosition(c.percent);
        EXPECT_FLOAT_EQ(pause->transform()->localPosition().y, c.y) << c.percent;
    }
    // The two slides count in opposite directions, so a quarter of the way in is the same place as
    // three quarters of the way out.
    button.SlideOnscreen(0.25f);
    const float on = pause->transform()->localPosition().y;
    button.SlideOffscreen(0.75f);
    EXPECT_FLOAT_EQ(pause->transform()->localPosition().y, on);
    button.Reset();
    EXPECT_FALSE(button.offscreenRangeSet);
}

TEST_F(ButtonUtilsTest, TextsGoToEveryTextOfTheButton) {
    engine::GameObject* labelled = Make("Labelled", hud);
    auto* on = Make("On", labelled)->AddComponent<engine::TextMesh>();
    auto* off = Make("Off", labelled)->AddComponent<engine::TextMesh>();
    ButtonUtils::Button button(Name::Music, labelled);
    EXPECT_TRUE(button.HasText);
    button.SetText("x");
    EXPECT_EQ(on->text, "x");
    EXPECT_EQ(off->text, "x");
    // With two arguments the first text found takes the first string and the second takes the
    // other, here in the order the children were made.
    button.SetText("on", "off");
    EXPECT_EQ(on->text, "on");
    EXPECT_EQ(off->text, "off");
    ButtonUtils::Button(Name::Pause, pause).SetText("ignored");  // no texts
}

// Every form over its own kind of candidates: the hit one's index, object or key when the touch
// is on a candidate, the empty value of each out when it is on none or when there are none.
TEST_F(ButtonUtilsTest, EveryFormOfTheHitTestAnswersTheCandidateUnderTheTouch) {
    engine::GameObject* back = Make("Back", hud, {-2.0f, 0.0f, 0.0f});
    back->AddComponent<engine::BoxCollider>();
    // Each kind of container holds back at 0 and pause at 1, so one set of expectations serves all
    // the forms.
    std::vector<engine::GameObject*> array{back, pause};
    game::ArrayUtils::List<engine::GameObject*> list{back, pause};
    ButtonUtils::ButtonsBy<std::string> buttons;
    buttons.Add("back", std::make_shared<ButtonUtils::Button>(Name::Back, back));
    buttons.Add("pause", std::make_shared<ButtonUtils::Button>(Name::Pause, pause));
    ButtonUtils::ObjectsBy<std::string> objects;
    objects.Add("back", back);
    objects.Add("pause", pause);

    // The odd defaults show whether a value was written: -7 is neither an index nor the miss value
    // -1, and "unset" marks a form that gives no key.
    struct Outs {
        bool hit = false;
        int32_t index = -7;
        engine::GameObject* object = nullptr;
        std::string key = "unset";
    };
    struct Form {
        const char* name;
        // Runs the overloads of one form at the current touch point, requires them to agree on the
        // hit, and returns what they wrote.
        std::function<Outs()> ask;
    };
    const std::vector<Form> forms = {
        {"array", [&] {
             Outs o;
             o.hit = ButtonUtils::ButtonWasHit(array, o.index);
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(array, o.object));
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(array));
             return o;
         }},
        {"list", [&] {
             Outs o;
             o.hit = ButtonUtils::ButtonWasHit(&list, o.index);
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(&list, o.object));
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(&list));
             return o;
         }},
        {"button map", [&] {
             Outs o;
             o.hit = ButtonUtils::ButtonWasHit(&buttons, o.index);
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(&buttons, o.object));
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(&buttons));
             // The key is worked out from the index here: 0 is "back", 1 is "pause", and a miss
             // gives the empty key that the object map's own overload would write.
             o.key = o.hit ? (o.index == 0 ? "back" : "pause") : "";
             return o;
         }},
        {"object map", [&] {
             Outs o;
             o.hit = ButtonUtils::ButtonWasHit(&objects, o.key);
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(&objects, o.index));
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(&objects, o.object));
             EXPECT_EQ(o.hit, ButtonUtils::ButtonWasHit(&objects));
             return o;
         }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        PointAt(pause);
        Outs on = form.ask();
        EXPECT_TRUE(on.hit);
        EXPECT_EQ(on.index, 1);
        EXPECT_EQ(on.object, pause);
        // The array and list forms have no keys and leave "unset", so the key check is skipped for
        // them.
        if (on.key != "unset") {
            EXPECT_EQ(on.key, "pause");
        }
        PointAt(back);
        EXPECT_EQ(form.ask().object, back);
        PointAtScreen(2.0f, 2.0f);  // nothing there
        Outs off = form.ask();
        EXPECT_FALSE(off.hit);
        EXPECT_EQ(off.index, -1);
        EXPECT_EQ(off.object, nullptr);
        if (off.key != "unset") {
            EXPECT_EQ(off.key, "");
        }
    }
    // No candidates at all.
    PointAt(pause);
    game::ArrayUtils::List<engine::GameObject*> emptyList;
    ButtonUtils::ObjectsBy<std::string> emptyObjects;
    std::string key = "unset";
    // Starting from a real object makes the null below proof that the call cleared it.
    engine::GameObject* object = pause;
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(std::vector<engine::GameObject*>{}, object));
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(&emptyList));
    // The cast picks the list overload; a bare nullptr would fit several pointer types.
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(static_cast<game::ArrayUtils::List<engine::GameObject*>*>(nullptr)));
    EXPECT_FALSE(ButtonUtils::ButtonWasHit(&emptyObjects, key));
    EXPECT_EQ(key, "");
}

}  // namespace
