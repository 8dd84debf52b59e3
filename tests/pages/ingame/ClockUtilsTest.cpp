/*
 * Moves a fake current time and checks what two countdown clocks, one flat and one in 3D, show and
 * when they call back. Initialize starts the countdown and already writes the display; each later
 * change needs a new time through At and then UpdateClock. The time left follows from the current
 * time, not from the number of updates, so tests may jump ahead or even back. Angles come as an
 * array of three, with minutes at 1 and seconds at 2, and feed the hands, the needle and the
 * face's fill.
 */
#include "pages/ingame/ClockUtils.h"

#include <gtest/gtest.h>

#include "foundation/TransformUtils.h"

#include "engine/runtime/Format.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "pages/ingame/IngameFixture.h"

namespace {

using game::ClockUtils;
using Type = game::ClockUtils::ClockType;

class ClockUtilsTest : public uitest::IngameFixture {
protected:
    // Builds the flat clock with its needle, face and counting label as children. No test assigns
    // these parts, so the component has to find them itself, and the child names must stay as they
    // are.
    void SetUp() override {
        IngameFixture::SetUp();
        word = Text(36);
        engine::GameObject* object = Make("clock", nullptr);
        Make("clockNeedle", object);
        Make("clockFace", object)->AddComponent<engine::UISprite>();
        Make("clockCounting", object)->AddComponent<engine::UILabel>();
        clock = object->AddComponent<ClockUtils>();
    }
    // Sets the time to a fixed noon plus the given offset. Calls do not add up: At(80) after
    // At(75) is 80 seconds past noon.
    void At(int32_t seconds, int32_t milliseconds = 0) {
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc) +
                                      engine::TimeSpan::FromMilliseconds(seconds * 1000.0 + milliseconds));
    }
    float NeedleZ() const { return clock->clockNeedle->eulerAngles().z; }

    // Builds the expected text, the number followed by the localised word, as in "75 " plus the
    // word.
    std::string Left(const char* number) const { return std::string(number) + " " + word; }

    ClockUtils* clock = nullptr;
    std::string word;
    int32_t calls = 0;
};

// The three types: the standard clock is refused; the two countdowns differ in what the needle
// and the face show (a full turn is one recharge of 120 s).
TEST_F(ClockUtilsTest, TheThreeClockTypes) {
    // At 120 s a turn, one second is 3 degrees. Countdown shows the 15 s beyond the full minute as
    // 45 degrees, and that minute as 6; CountdownSeconds shows all 75 s as 225 degrees and fills
    // 0.625 of the face.
    const struct {
        Type type;
        bool counts;
        float secondsAngle;  // at 75 s left
        float minutesAngle;
        float fill;
    } cases[] = {
        {Type::Standard, false, 0.0f, 0.0f, 1.0f},
        {Type::Countdown, true, 15.0f * 3.0f, 6.0f, 1.0f},  // 15 s within the minute, 1 minute
        {Type::CountdownSeconds, true, 225.0f, 0.0f, 225.0f / 360.0f},
    };
    for (const auto& c : cases) {
        At(0);
        calls = 0;
        clock->Type = c.type;
        // One clock serves all the cases, so the fill is set back to full; the plain countdown is
        // expected to leave it there.
        clock->clockFace->SetFillAmount(1.0f);
        clock->Initialize(75.0f, [this] { ++calls; });
        EXPECT_TRUE(clock->isInitialized);
        const auto angles = clock->GetAngles(75.0f);
        EXPECT_FLOAT_EQ(angles[0], 0.0f);
        // A standard clock counts as initialized, but it has no text and never calls back, even at
        // 100 s, well past the 75.
        if (!c.counts) {
            EXPECT_EQ(clock->GetTimeLeftAsString(), "") << static_cast<int>(c.type);
            At(100);
            clock->UpdateClock();
            EXPECT_EQ(calls, 0);
            continue;
        }
        EXPECT_FLOAT_EQ(angles[2], c.secondsAngle) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(angles[1], c.minutesAngle) << static_cast<int>(c.type);
        EXPECT_EQ(clock->clockCounting->text, engine::Format(Text(19), Left("75")));
        EXPECT_NEAR(clock->clockFace->fillAmount(), c.fill, 1e-5f);
        // The needle starts from 90 degrees and turns back by the seconds angle, folded into 0 to
        // 360: 90 - 45 = 45, and 90 - 225 = -135, which reads as 225.
        EXPECT_NEAR(NeedleZ(), std::fmod(90.0f - c.secondsAngle + 360.0f, 360.0f), 1e-3f);
        At(80);
        clock->UpdateClock();
        // The second update after the end must not call back again.
        clock->UpdateClock();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(clock->GetTimeLeftAsString(), Left("0"));
    }
}

TEST_F(ClockUtilsTest, TheTimeLeftTextHasOneDecimalBelowTenSeconds) {
    // Out of 30 s, 20.04 s elapsed leaves 9.96, which is below ten and so rounds to "10.0"; 19.6
    // leaves 10.4, shown as "10", and 19.4 leaves 10.6, shown as "11". At the end the text is "0",
    // without a decimal.
    const struct {
        int32_t elapsedMs;
        const char* number;
    } cases[] = {{20040, "10.0"}, {19600, "10"}, {19400, "11"}, {25500, "4.5"}, {30000, "0"}};
    At(0);
    clock->Initialize(30.0f);
    for (const auto& c : cases) {
        At(0, c.elapsedMs);
        clock->UpdateClock();
        EXPECT_EQ(clock->GetTimeLeftAsString(), Left(c.number)) << c.elapsedMs;
    }
}

TEST_F(ClockUtilsTest, ACountdownOfNothingCallsOnceDuringItsSetUp) {
    At(0);
    clock->Initialize(0.0f, [this] { ++calls; });
    // The callback has already run inside Initialize, so whatever it uses must be ready before
    // that call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock->GetTimeLeftAsString(), Left("0"));
    clock->UpdateClock();
    EXPECT_EQ(calls, 1);
    clock->Initialize(0.0f, [this] { ++calls; });  // re-armed
    EXPECT_EQ(calls, 2);
}

// A recharge tuned above 120 s counts its real time and calls when it is over, not at once.
TEST_F(ClockUtilsTest, ACountdownAboveTwoMinutesReadsItsRealTime) {
    At(0);
    clock->Initialize(300.0f, [this] { ++calls; });
    EXPECT_EQ(calls, 0);
    // The 300 s are more than two full turns of the needle, but the seconds left are not cut to
    // one turn.
    EXPECT_FLOAT_EQ(clock->SecondsLeft, 300.0f);
    EXPECT_EQ(clock->GetTimeLeftAsString(), Left("300"));
    At(299);
    clock->UpdateClock();
    EXPECT_EQ(calls, 0);
    // The countdown is over at exactly 300 s, not some time after it.
    At(300);
    clock->UpdateClock();
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockUtilsTest, ACounterClockwiseClockTurnsTheOtherWayWithAPositiveFill) {
    At(0);
    // Type and direction are set before Initialize because that call already writes the fill
    // checked below.
    clock->Type = Type::CountdownSeconds;
    clock->Clockwise = false;
    clock->Initialize(30.0f);
    // 30 s at 3 degrees each is 90, negative for this direction; the fill uses its size, 90 / 360
    // = 0.25.
    EXPECT_FLOAT_EQ(clock->GetAngles(30.0f)[2], -90.0f);
    EXPECT_NEAR(clock->clockFace->fillAmount(), 0.25f, 1e-5f);
}

// The 3D clock counts the same countdown and writes its numbers around the face.
TEST_F(ClockUtilsTest, TheThreeDimensionalClockWritesItsHandsAndNumbers) {
    engine::GameObject* object = Make("clock3d", nullptr);
    auto* three = object->AddComponent<game::Clock>();
    three->secondsHand = Make("seconds", object)->transform();
    three->minutesHand = Make("minutes", object)->transform();
    three->timeLeft = Make("left", object)->AddComponent<engine::TextMesh>();
    // Four numbers divide the 120 s turn into steps of 30, so the one at index 3 reads "90".
    for (int32_t i = 0; i < 4; ++i) {
        three->numbers.emplace_back(Make("n", object)->AddComponent<engine::TextMesh>());
    }
    At(0);
    int32_t done = 0;
    three->Initialize(75.0f, [&done] { ++done; });
    EXPECT_EQ(three->numbers[3]->text, "90");
    EXPECT_NEAR(three->secondsHand->localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(three->minutesHand->localEulerAngles().z, 6.0f, 1e-3f);
    // Comparing three characters checks the number and the space and leaves out the localised
    // word.
    EXPECT_EQ(three->timeLeft->text.substr(0, 3), "75 ");
    At(76);
    three->UpdateClock();
    EXPECT_EQ(done, 1);
}

// The 3D clock's face fills by its material: a seconds clock by the seconds hand, the others by
// the minutes hand with the seconds hand as the second value; the face takes its own copy of
// the shared material.
TEST_F(ClockUtilsTest, TheThreeDimensionalClockFillsItsFaceByItsHands) {
    for (const auto type : {game::Clock::ClockType::Countdown, game::Clock::ClockType::CountdownSeconds}) {
        SCOPED_TRACE(static_cast<int32_t>(type));
        engine::GameObject* object = Make("clock3d", nullptr);
        auto* three = object->AddComponent<game::Clock>();
        three->Type = type;
        three->secondsHand = Make("seconds", object)->transform();
        three->minutesHand = Make("minutes", object)->transform();
        engine::GameObject* face = Make("face", object);
        auto shared = std::make_shared<engine::Material>();
        auto* renderer = face->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        // The face must be in place before Initialize, which writes the fill without waiting for
        // an update.
        three->clockFace = face->transform();
        At(0);
        three->Initialize(75.0f);
        const auto material = renderer->material();
        // If both were the same material, the last two checks would contradict each other, so the
        // test stops here.
        ASSERT_NE(material, shared);
        const std::array<float, 3> angles = three->GetAngles(75.0f);
        if (type == game::Clock::ClockType::CountdownSeconds) {
            EXPECT_FLOAT_EQ(material->GetFloat("_Ammount"), angles[2] / 360.0f);
        } else {
            EXPECT_FLOAT_EQ(material->GetFloat("_Ammount"), angles[1] / 360.0f);
            EXPECT_FLOAT_EQ(material->GetFloat("_AmmountAlt"), angles[2] / 360.0f);
        }
        // Without this, the comparisons above would also pass if the angles were zero and nothing
        // had been written.
        EXPECT_NE(material->GetFloat("_Ammount"), 0.0f);
        EXPECT_EQ(shared->GetFloat("_Ammount"), 0.0f);
    }
}

// A seconds-only clock moves its minutes and hours hands aside; they stay active.
TEST_F(ClockUtilsTest, ASecondsClockHidesItsOtherHandsByMovingThemAside) {
    engine::GameObject* object = Make("clock3d", nullptr);
    auto* three = object->AddComponent<game::Clock>();
    three->Type = game::Clock::ClockType::CountdownSeconds;
    three->secondsHand = Make("seconds", object)->transform();
    three->minutesHand = Make("minutes", object)->transform();
    three->hoursHand = Make("hours", object)->transform();
    At(0);
    three->Initialize(30.0f);
    for (engine::Transform* hand : {three->minutesHand.Get(), three->hoursHand.Get()}) {
        EXPECT_TRUE(hand->gameObject()->activeSelf()) << hand->gameObject()->name;
        EXPECT_FLOAT_EQ(hand->localPosition().x, -game::TransformUtils::hideDistance) << hand->gameObject()->name;
    }
    EXPECT_FLOAT_EQ(three->secondsHand->localPosition().x, 0.0f);
    // A hand that is moved aside can still be found by name under the clock.
    EXPECT_EQ(game::TransformUtils::FindChild(object->transform(), "minutes"), three->minutesHand.Get());
}

}  // namespace
