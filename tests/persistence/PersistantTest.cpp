#include "persistence/Persistant.h"

#include <gtest/gtest.h>

#include "engine/runtime/Clock.h"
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
        EXPECT_EQ(lives.Get(), 5);
        EXPECT_EQ(PlayerPrefs::GetInt("lives"), 5);
        EXPECT_FALSE(lives.HasValue());
    }
    Persistant::Int restarted("lives", 5);  // a new process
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
    EXPECT_EQ(PlayerPrefs::GetInt("b", 9), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
}

TEST_F(PersistantTest, SetBeforeAnyReadIsComparedWithTheStoredValueAndNeverLost) {
    PlayerPrefs::SetInt("k", 9);
    {
        Persistant::Int value("k", 0);
        value.Set(0);
        EXPECT_EQ(value.Get(), 0);
    }
    Persistant::Int restarted("k", 0);
    EXPECT_EQ(restarted.Get(), 0);
}

TEST_F(PersistantTest, SetWritesOnlyChangesAndClearAlwaysWrites) {
    Persistant::Float f("f", 0.1f);
    f.Get();
    PlayerPrefs::SetFloat("f", 42.0f);  // a marker: any write would replace it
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
    i.Clear();
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 3);
    EXPECT_TRUE(i.HasValue());
}

TEST_F(PersistantTest, AppendReadsTheStoreFirstAndWraps) {
    PlayerPrefs::SetInt("n", 7);
    Persistant::Int n("n");
    EXPECT_EQ(n.Append(), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 8);
    EXPECT_EQ(n.Descend(10), -2);
    n.Set(2147483647);
    EXPECT_EQ(n.Append(), -2147483647 - 1);
}

TEST_F(PersistantTest, BoolReadsTrueOnlyForOne) {
    PlayerPrefs::SetInt("b", 2);
    Persistant::Bool b("b", true);
    EXPECT_FALSE(b.Get());
    EXPECT_EQ(b.ToString(), "False");
    EXPECT_EQ(b.ToIntSign(), -1.0f);
}

TEST_F(PersistantTest, RequiredLoadingIsFalseOnlyForTheReadingCall) {
    Persistant::Int value("v", 1);
    bool requiredLoading = true;
    value.Get(requiredLoading);
    EXPECT_FALSE(requiredLoading);
    value.Get(requiredLoading);
    EXPECT_TRUE(requiredLoading);
}

TEST_F(PersistantTest, DisplayNamesCarryTheOwner) {
    EXPECT_EQ(Persistant::Int("k", "Currency", "ScoreManager").Name(), "ScoreManager's Currency");
    EXPECT_EQ(Persistant::Int("k2").Name(), "k2");
    EXPECT_TRUE(Persistant::IsKeyRegistered("k2"));
    EXPECT_EQ(Persistant::Bool("k3", "name").Name(), "name");  // a text is a name, not a starting value
    EXPECT_FALSE(Persistant::IsKeyRegistered("never configured"));
    EXPECT_EQ(Persistant::Int("k2", "Again").Name(), "Again");  // a key configured twice is kept once, quietly
    EXPECT_FALSE(log.Contains("SMDT"));
}

TEST_F(PersistantTest, DateTimeStoresWholeSecondsInvariantTextAndAnswersSpans) {
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 10, 15, 30, 700, engine::DateTimeKind::Utc));
    Persistant::DateTime moment("when", "When");
    moment.SetAsNow();
    EXPECT_EQ(PlayerPrefs::GetString("when"), "2024-03-01 10:15:30");
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 10, 15, 31, engine::DateTimeKind::Utc));
    EXPECT_NEAR(moment.GetSecondsSinceNow(), 0.3f, 1e-4f);
    Persistant::DateTime restarted("when", "When");
    EXPECT_FLOAT_EQ(restarted.GetSecondsSinceNow(), 1.0f);

    engine::DateTime base(2024, 2, 29, 0, 0, 0, engine::DateTimeKind::Utc);
    PlayerPrefs::SetString("leap", "2024-02-29 00:00:00");
    Persistant::DateTime leap("leap");
    EXPECT_EQ(leap.GetDayOfYear(), 60);
    EXPECT_EQ(leap.GetMonth(), 2);
    EXPECT_EQ(leap.GetHoursSinceAsInt(base.AddMinutes(179)), 2);
    EXPECT_EQ(leap.GetHoursSinceAsInt(base.AddMinutes(-90)), -1);
    EXPECT_FLOAT_EQ(leap.GetDaysSince(base.AddHours(36)), 1.5f);
}

TEST_F(PersistantTest, DateTimeWithoutStoredTextUsesTheStartingValueAndWritesNothing) {
    engine::DateTime start(2020, 1, 2, engine::DateTimeKind::Utc);
    Persistant::DateTime withStart("a", start);
    EXPECT_EQ(withStart.Get(), start);
    EXPECT_TRUE(withStart.HasValue());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    PlayerPrefs::SetString("b", "not a date");
    Persistant::DateTime damaged("b");
    EXPECT_EQ(damaged.GetTicks(), 0);
    EXPECT_FALSE(damaged.HasValue());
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
    UserSettings::SetSoundTo(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound Effects"), 7);
    UserSettings::ToggleSound();
    EXPECT_EQ(PlayerPrefs::GetInt("Sound Effects"), 0);
    UserSettings::SetSoundTo(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound Effects"), 1);
}

TEST_F(PersistantTest, UserSettingsStartOnAndToggleThroughTheStore) {
    EXPECT_TRUE(UserSettings::IsMusicOn());
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    UserSettings::ToggleMusic();
    EXPECT_TRUE(UserSettings::IsMusicOff());
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 0);
    UserSettings::ToggleMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
}

}  // namespace
}  // namespace game
