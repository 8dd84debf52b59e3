/*
 * Checks how the Persistant value types and the UserSettings switches keep their state in
 * PlayerPrefs. A value object reads its key on first use, then answers from memory and writes back
 * on a change, so the tests compare the object's answer with the raw entry in the store. To catch
 * a needless write, they put a marker into the store behind the object's back and look whether it
 * survives. A second object on the same key stands for a restarted process. UserSettings is
 * reached through static functions whose state passes from one test to the next, so there it
 * matters which test makes the first read.
 */
#include "persistence/Persistant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "persistence/PersistantDateTime.h"
#include "persistence/UserSettings.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class PersistantTest : public StoreFixture {};

TEST_F(PersistantTest, FirstReadOfAnAbsentKeyWritesTheStartingValueWithoutHavingAValue) {
    {
        Persistant::Int lives("lives", 5);
        // This read finds no key, so it answers the starting value 5 and also writes it, which the
        // raw read on the next line shows.
        EXPECT_EQ(lives.Get(), 5);
        EXPECT_EQ(PlayerPrefs::GetInt("lives"), 5);
        // HasValue stays false for this object although the key now exists: what it holds came
        // from the starting value, not from the store.
        EXPECT_FALSE(lives.HasValue());
    }
    Persistant::Int restarted("lives", 5);  // a new process
    // No Get comes before this call, so HasValue has to look into the store itself; there it finds
    // the 5 written by the first object.
    EXPECT_TRUE(restarted.HasValue());
}

TEST_F(PersistantTest, InvalidValuesAreWrittenWithoutAStartingValue) {
    Persistant::Int i("i");
    Persistant::Float f("f");
    Persistant::Bool b("b");
    Persistant::String s("s");
    EXPECT_EQ(i.Get(), -1);
    EXPECT_EQ(f.Get(), -1.0f);
    EXPECT_FALSE(b.Get());
    EXPECT_EQ(s.Get(), "");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), -1.0f);
    // The default 9 tells a stored 0 from an absent key; with no default given, both could answer
    // 0.
    EXPECT_EQ(PlayerPrefs::GetInt("b", 9), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
}

TEST_F(PersistantTest, SetBeforeAnyReadIsComparedWithTheStoredValueAndNeverLost) {
    PlayerPrefs::SetInt("k", 9);
    {
        Persistant::Int value("k", 0);
        // The new value equals the starting value 0 but not the stored 9. Were Set to compare with
        // the starting value, it would skip the write, and the restarted object below would read 9
        // again.
        value.Set(0);
        EXPECT_EQ(value.Get(), 0);
    }
    Persistant::Int restarted("k", 0);
    EXPECT_EQ(restarted.Get(), 0);
}

TEST_F(PersistantTest, SetWritesOnlyChangesAndClearAlwaysWrites) {
    Persistant::Float f("f", 0.1f);
    // The read loads the value and writes 0.1 first; the marker must come after it, or the object
    // would load 42 instead.
    f.Get();
    PlayerPrefs::SetFloat("f", 42.0f);  // a marker: any write would replace it
    // Floats near 0.1 lie about 7.5e-9 apart, so adding 1e-9 rounds back to 0.1f and Set sees no
    // change.
    f.Set(0.1f + 1e-9f);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 42.0f);

    Persistant::String s("s");
    s.Get();
    PlayerPrefs::SetString("s", "marker");
    s.Set("");
    EXPECT_EQ(PlayerPrefs::GetString("s"), "marker");

    Persistant::Int i("i", 3);
    EXPECT_EQ(i.Get(), 3);
    EXPECT_FALSE(i.HasValue());
    PlayerPrefs::SetInt("i", 77);
    // Clear goes back to the starting value 3. The object already holds 3, so a Set(3) would have
    // left the marker 77 alone; Clear writes regardless and makes HasValue true.
    i.Clear();
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 3);
    EXPECT_TRUE(i.HasValue());
}

TEST_F(PersistantTest, AppendReadsTheStoreFirstAndWraps) {
    PlayerPrefs::SetInt("n", 7);
    Persistant::Int n("n");
    // Append without an argument adds 1 and is the first use of this object, so it has to load the
    // 7 before adding: 7 + 1 = 8. Starting from the invalid value -1 would give 0.
    EXPECT_EQ(n.Append(), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 8);
    EXPECT_EQ(n.Descend(10), -2);
    n.Set(2147483647);
    // Overflow wraps around: 2147483647 + 1 becomes -2147483648. The expected value is spelled as
    // a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(n.Append(), -2147483647 - 1);
}

TEST_F(PersistantTest, FloatsAppendAndDescendFromTheStoredValue) {
    PlayerPrefs::SetFloat("f", 1.5f);
    Persistant::Float f("f");
    // The steps build on each other: 1.5 + 0.25 = 1.75, minus the default step 1 is 0.75, minus 2
    // is -1.25, plus the default step 1 is -0.25. The store holds the last result.
    EXPECT_FLOAT_EQ(f.Append(0.25f), 1.75f);
    EXPECT_FLOAT_EQ(f.Desend(), 0.75f);
    EXPECT_FLOAT_EQ(f.Descend(2.0f), -1.25f);
    EXPECT_FLOAT_EQ(f.Append(), -0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), -0.25f);
}

TEST_F(PersistantTest, BoolReadsTrueOnlyForOne) {
    PlayerPrefs::SetInt("b", 2);
    Persistant::Bool b("b", true);
    // The stored 2 counts as false, and since the key exists the starting value true is not used
    // either.
    EXPECT_FALSE(b.Get());
    EXPECT_EQ(b.ToString(), "False");
    EXPECT_EQ(b.ToIntSign(), -1.0f);
}

TEST_F(PersistantTest, RequiredLoadingIsFalseOnlyForTheReadingCall) {
    Persistant::Int value("v", 1);
    bool requiredLoading = true;
    // The call that reads the store sets the flag to false; the second call is answered from
    // memory and sets it to true. The flag is assigned both times, so the caller's earlier value
    // does not matter.
    value.Get(requiredLoading);
    EXPECT_FALSE(requiredLoading);
    value.Get(requiredLoading);
    EXPECT_TRUE(requiredLoading);
}

TEST_F(PersistantTest, ConversionsReadTheStoredValueAndPassTheLoadingFlagOn) {
    PlayerPrefs::SetInt("i", -42);
    PlayerPrefs::SetFloat("f", -2.75f);
    struct Row {
        const char* name;
        std::function<std::string(bool&)> convert;  // a flag form on a value not read yet
        std::string expected;
    };
    // Each lambda builds a fresh object, so the conversion itself makes the first read. D5 pads to
    // five digits without counting the sign, the conversion to int cuts -2.75 toward zero to -2,
    // and the format 0.0 rounds it away from zero to -2.8.
    const std::vector<Row> rows = {
        {"int text", [](bool& f) { return Persistant::Int("i").ToString(f); }, "-42"},
        {"int format", [](bool& f) { return Persistant::Int("i").ToString("D5", f); }, "-00042"},
        {"int float", [](bool& f) { return engine::ToString(Persistant::Int("i").ToFloat(f)); }, "-42"},
        {"float int", [](bool& f) { return engine::ToString(Persistant::Float("f").GetAsInt(f)); }, "-2"},
        {"float text", [](bool& f) { return Persistant::Float("f").GetAsString(f); }, "-2.75"},
        {"float format", [](bool& f) { return Persistant::Float("f").GetAsString("0.0", f); }, "-2.8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts as true so that the false expected below can only come from the conversion
        // handing the flag on to the read.
        bool requiredLoading = true;
        EXPECT_EQ(row.convert(requiredLoading), row.expected);
        EXPECT_FALSE(requiredLoading);
    }

    Persistant::Int i("i");
    EXPECT_EQ(i.ToString(), "-42");
    EXPECT_EQ(i.ToString("D5"), "-00042");
    bool requiredLoading = false;
    // This object was loaded by the conversions above, so the flag now turns from false to true.
    EXPECT_EQ(i.ToString(requiredLoading), "-42");
    EXPECT_TRUE(requiredLoading);
    Persistant::Float f("f");
    EXPECT_EQ(f.GetAsInt(), -2);
    EXPECT_EQ(f.GetAsString(), "-2.75");
    EXPECT_EQ(f.GetAsString("0.0"), "-2.8");

    Persistant::Bool yes("yes", true);
    Persistant::Bool no("no", false);
    EXPECT_EQ(yes.ToInt(), 1.0f);
    EXPECT_EQ(no.ToInt(), 0.0f);
    // The Sign forms answer -1 for false where the plain forms answer 0; for true both answer 1.
    EXPECT_EQ(yes.ToIntSign(), 1.0f);
    EXPECT_EQ(no.ToIntSign(), -1.0f);
    EXPECT_EQ(yes.ToFloat(), 1.0f);
    EXPECT_EQ(no.ToFloat(), 0.0f);
    EXPECT_EQ(yes.ToFloatSign(), 1.0f);
    EXPECT_EQ(no.ToFloatSign(), -1.0f);
    EXPECT_EQ(yes.ToString(), "True");
}

TEST_F(PersistantTest, AStartingValueHolderWithoutAValueLogsAndAnswersTheDefault) {
    PersistantNullable<int32_t> none;
    EXPECT_EQ(none.ToString(), "Null");
    // Reading a holder without a value is no hard error: it logs and answers the zero of its type,
    // here 0 and further down False. The log names the type as Int32 or Boolean, not by its C++
    // name.
    EXPECT_EQ(none.Value(), 0);
    EXPECT_TRUE(log.Contains("PSNL: Attempt to get Nullable<Int32>'s value before any value was defined!  "
                             "Returning 0 instead"));
    EXPECT_EQ(PersistantNullable<float>(2.5f).ToString(), "2.5");
    EXPECT_EQ(PersistantNullable<bool>(true).Value(), true);
    EXPECT_EQ(PersistantNullable<bool>().Value(), false);
    EXPECT_TRUE(log.Contains("Nullable<Boolean>'s value before any value was defined!  Returning False instead"));
}

TEST_F(PersistantTest, DisplayNamesCarryTheOwner) {
    EXPECT_EQ(Persistant::Int("k", "Currency", "ScoreManager").Name(), "ScoreManager's Currency");
    EXPECT_EQ(Persistant::Int("k2").Name(), "k2");
    // The object that configured k2 was a temporary and is gone by now, so a key's registration
    // outlives the object.
    EXPECT_TRUE(Persistant::IsKeyRegistered("k2"));
    // A string literal converts to bool by a built-in conversion, which overload resolution
    // prefers to building a string class. This line guards against the text ending up as the
    // starting value true.
    EXPECT_EQ(Persistant::Bool("k3", "name").Name(), "name");  // a text is a name, not a starting value
    EXPECT_FALSE(Persistant::IsKeyRegistered("never configured"));
    EXPECT_EQ(Persistant::Int("k2", "Again").Name(), "Again");  // a key configured twice is kept once, quietly
    EXPECT_FALSE(log.Contains("SMDT"));
}

TEST_F(PersistantTest, DateTimeStoresWholeSecondsInvariantTextAndAnswersSpans) {
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 10, 15, 30, 700, engine::DateTimeKind::Utc));
    Persistant::DateTime moment("when", "When");
    // The object keeps the full moment 30.7 s in memory, while the text in the store ends at whole
    // seconds.
    moment.SetAsNow();
    EXPECT_EQ(PlayerPrefs::GetString("when"), "2024-03-01 10:15:30");
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 10, 15, 31, engine::DateTimeKind::Utc));
    // Measured from the value in memory: 31.0 - 30.7 = 0.3 seconds. The restarted object below has
    // only the stored text, so it counts from 30.0 and answers 1.0.
    EXPECT_NEAR(moment.GetSecondsSinceNow(), 0.3f, 1e-4f);
    Persistant::DateTime restarted("when", "When");
    EXPECT_FLOAT_EQ(restarted.GetSecondsSinceNow(), 1.0f);

    engine::DateTime base(2024, 2, 29, 0, 0, 0, engine::DateTimeKind::Utc);
    PlayerPrefs::SetString("leap", "2024-02-29 00:00:00");
    Persistant::DateTime leap("leap");
    // January has 31 days, so February 29 is day 31 + 29 = 60.
    EXPECT_EQ(leap.GetDayOfYear(), 60);
    EXPECT_EQ(leap.GetMonth(), 2);
    // Whole hours are cut toward zero on both sides: 179 minutes are 2.98 hours and give 2, and
    // -90 minutes are -1.5 hours and give -1, not -2.
    EXPECT_EQ(leap.GetHoursSinceAsInt(base.AddMinutes(179)), 2);
    EXPECT_EQ(leap.GetHoursSinceAsInt(base.AddMinutes(-90)), -1);
    EXPECT_FLOAT_EQ(leap.GetDaysSince(base.AddHours(36)), 1.5f);
}

TEST_F(PersistantTest, DateTimeWithoutStoredTextUsesTheStartingValueAndWritesNothing) {
    engine::DateTime start(2020, 1, 2, engine::DateTimeKind::Utc);
    Persistant::DateTime withStart("a", start);
    EXPECT_EQ(withStart.Get(), start);
    // A DateTime differs here from the Int above: a starting value counts as having a value, and
    // the read leaves the store untouched.
    EXPECT_TRUE(withStart.HasValue());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    PlayerPrefs::SetString("b", "not a date");
    // Text that cannot be read as a date is treated like no value; with no starting value either,
    // the object answers tick 0.
    Persistant::DateTime damaged("b");
    EXPECT_EQ(damaged.GetTicks(), 0);
    EXPECT_FALSE(damaged.HasValue());
    // The span from tick 0 to 2020 is far more seconds than an int32_t can hold, so the result
    // stops at the largest int instead of wrapping.
    EXPECT_EQ(damaged.GetSecondsSinceAsInt(engine::DateTime(2020, 1, 1)), 2147483647);
}

TEST_F(PersistantTest, DateTimeSetOfTheSameMomentWritesNothing) {
    engine::DateTime moment(2024, 3, 1, 10, 15, 30, engine::DateTimeKind::Utc);
    Persistant::DateTime value("when", "When");
    value.Set(moment);
    PlayerPrefs::SetString("when", "marker");  // a write would replace it
    value.Set(moment);
    EXPECT_EQ(PlayerPrefs::GetString("when"), "marker");
}

TEST_F(PersistantTest, UserSettingsSetToTheCurrentStateWritesNothing) {
    EXPECT_TRUE(UserSettings::IsSoundOn());
    PlayerPrefs::SetInt("Sound Effects", 7);  // a marker: a write would replace it
    // The switch is already on, so nothing is written and the marker stays.
    UserSettings::SetSoundTo(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound Effects"), 7);
    UserSettings::ToggleSound();
    EXPECT_EQ(PlayerPrefs::GetInt("Sound Effects"), 0);
    // Also leaves the switch on for the tests that follow, which share its state.
    UserSettings::SetSoundTo(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound Effects"), 1);
}

TEST_F(PersistantTest, UserSettingsStartOnAndToggleThroughTheStore) {
    EXPECT_TRUE(UserSettings::IsMusicOn());
    // The first read writes the starting state 1. This holds only while no earlier test in the
    // process has read the music switch.
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    UserSettings::ToggleMusic();
    EXPECT_TRUE(UserSettings::IsMusicOff());
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 0);
    UserSettings::ToggleMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    UserSettings::SetMusicTo(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 0);
    UserSettings::SetMusicTo(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    EXPECT_FALSE(UserSettings::IsSoundOff());
}

// The music and sound switches have their own tests, which rely on making their first read.
TEST_F(PersistantTest, EachOtherSwitchSetsAndTogglesItsOwnKey) {
    struct Row {
        const char* key;
        // Plain function pointers are enough, as the switches are static functions without an
        // object.
        bool (*isOn)();
        bool (*isOff)();
        void (*setTo)(bool);
        void (*toggle)();
    };
    const std::vector<Row> rows = {
        {"Alerts", UserSettings::AreAlertsOn, UserSettings::AreAlertsOff, UserSettings::SetAlertsTo,
         UserSettings::ToggleAlerts},
        {"Auto-Pause", UserSettings::IsAutoPauseOn, UserSettings::IsAutoPauseOff, UserSettings::SetAutoPauseTo,
         UserSettings::ToggleAutoPause},
        {"Recording", UserSettings::IsRecordingOn, UserSettings::IsRecordingOff, UserSettings::SetRecordingTo,
         UserSettings::ToggleRecording},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(row.isOn());  // the switches start on and every test leaves them on
        row.setTo(false);
        // With 9 as the default, a 0 here proves that the key was written.
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, 9), 0);
        EXPECT_TRUE(row.isOff());
        EXPECT_FALSE(row.isOn());
        for (const Row& other : rows) {
            // Comparing the pointers works because both loops walk the same rows: a row's key is
            // the same pointer as itself, and different literals have different addresses.
            if (other.key != row.key) {
                EXPECT_TRUE(other.isOn()) << other.key;
            }
        }
        // Besides testing the toggle, this turns the switch on again before the next row expects
        // its neighbours to be on.
        row.toggle();
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, 9), 1);
        EXPECT_TRUE(row.isOn());
        PlayerPrefs::SetInt(row.key, 7);  // a marker: a write would replace it
        row.setTo(true);
        EXPECT_EQ(PlayerPrefs::GetInt(row.key), 7);
    }
}

}  // namespace
}  // namespace game
