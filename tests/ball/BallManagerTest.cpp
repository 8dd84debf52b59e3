/*
 * Checks which ball a run plays and when a ball the player does not own may be tried. The tests
 * put ownership, trial counts, the current ball and the level tags into the fixture's fresh store
 * as text, call BallManager or dispatch an event, and compare both the answer and what was written
 * back. Ball ids, list order and featured levels come from the sheets the fixture compiles, so a
 * change to those tables can change the expected numbers.
 */
#include <gtest/gtest.h>

#include "BallFixture.h"
#include "framework/EventDispatcher.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace game {
namespace {

constexpr auto kCurrent = EncodeConfig::Key::KEY_CURRENT_USER_BALL;

class BallManagerTest : public BallFixture {
protected:
    BallManager& manager = BallManager::Get();
    // The fallback is not a ball id, so a missing entry cannot pass for a choice.
    std::string Current() { return EncodeConfig::GetConfigUnecode(kCurrent, "absent"); }
    // The count is text rather than a number so that an unreadable one can be stored too.
    static void Trials(const char* key, const char* count) { EncodeConfig::SetConfigUnecode(key, count); }
};

struct TestCase {
    const char* name;
    BallType type;
    bool owned;
    const char* trials;  // nullptr: none stored
    BallTestType expected;
};

class CanTestBallTest : public BallManagerTest, public ::testing::WithParamInterface<TestCase> {};

TEST_P(CanTestBallTest, AnswersByOwnershipTrialsAndKind) {
    const TestCase& c = GetParam();
    if (c.owned) {
        Own(c.type);
    }
    if (c.trials != nullptr) {
        // The key comes from the ball's own row, so one test body serves every case in the list.
        const BallRow* row = tables->GetBallsConfig().GetRow(static_cast<int32_t>(c.type));
        Trials(row->GetStateKey().c_str(), c.trials);
    }
    EXPECT_EQ(manager.IsCanTestBall(c.type), c.expected);
}

// The limit is inclusive: a stored 3 still allows a trial, 4 does not. Ownership is decided before
// the count, so 9 trials do not matter for an owned ball, and an unreadable count closes the trial
// instead of counting as none.
INSTANTIATE_TEST_SUITE_P(
    Balls, CanTestBallTest,
    ::testing::Values(TestCase{"DefaultAlwaysOwned", BallType::DefaultBall, false, "9", BallTestType::OWN},
                      TestCase{"Owned", BallType::EyeBall, true, "9", BallTestType::OWN},
                      TestCase{"NoTrialYet", BallType::EyeBall, false, nullptr, BallTestType::CAN_TEST},
                      TestCase{"AtTheLimit", BallType::EyeBall, false, "3", BallTestType::CAN_TEST},
                      TestCase{"PastTheLimit", BallType::EyeBall, false, "4", BallTestType::NOT_TEST},
                      TestCase{"PastTheLimitMerge", BallType::SoundBall, false, "4", BallTestType::NOT_TEST_MERGE},
                      TestCase{"UnreadableCount", BallType::EyeBall, false, "x", BallTestType::NOT_TEST}),
    [](const auto& info) { return std::string(info.param.name); });

// The first two deaths store 1 and 2 and leave ball 5 in place. The third stores 4, not 3: as 3
// would still allow a trial, the jump to 4 puts the ball past the limit. The choice then goes to
// ball 3, the owned basketball.
TEST_F(BallManagerTest, TrialsEndAfterTheLimitAndHandTheNewestOwnedBallBack) {
    Own(BallType::Basketball);
    SetCurrentBall(BallType::EyeBall);
    auto& events = Singleton<EventDispatcher>::GetInstance();
    for (int death = 1; death <= 2; ++death) {
        events.Dispatch(EventMessage(LocalMessageType::CC_RECORD_TEST_BALL, 5));
        EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_5", ""), std::to_string(death));
        EXPECT_EQ(Current(), "5");
    }
    events.Dispatch(EventMessage(LocalMessageType::CC_RECORD_TEST_BALL, 5));
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_5", ""), "4");
    EXPECT_EQ(Current(), "3");
    EXPECT_EQ(manager.IsCanTestBall(BallType::EyeBall), BallTestType::NOT_TEST);
}

TEST_F(BallManagerTest, DefaultBallDeathsNeverChangeTheChosenBall) {
    // Gives the player another ball to fall back on, so a wrong hand-over would show in Current.
    Own(BallType::Basketball);
    SetCurrentBall(BallType::DefaultBall);
    manager.RecordTestBallNumber(1);
    EXPECT_EQ(Current(), "1");
}

TEST_F(BallManagerTest, RunPlaysTheStoredBallOnlyWhenItMayBePlayed) {
    struct Case {
        const char* stored;
        const char* trials;  // of the eye ball
        BallType expected;
    };
    // The fallback in the cases below: ball 5 with 4 trials, the id 99 and the word "eye" all end
    // at the basketball. A stored 3 is the basketball itself, which is owned, so the trial count
    // of the eye ball has no say.
    Own(BallType::Basketball);
    for (const Case& c : {Case{"5", "0", BallType::EyeBall}, Case{"5", "4", BallType::Basketball},
                          Case{"99", "0", BallType::Basketball}, Case{"eye", "0", BallType::Basketball},
                          Case{"3", "4", BallType::Basketball}}) {
        // The cases share one store, so both values are written anew for each of them.
        EncodeConfig::SetConfigUnecode(kCurrent, c.stored);
        Trials("KEY_BALL_TRIAL_5", c.trials);
        EXPECT_EQ(manager.ChooseRunBallType(), c.expected) << c.stored << " " << c.trials;
    }
}

// Ownership counts only in its encrypted form: the same marker under the same key is ignored as
// plain text and accepted once encrypted.
TEST_F(BallManagerTest, OwnedMarkerWrittenInTheClearGivesNoBall) {
    const BallRow* row = tables->GetBallsConfig().GetRow(static_cast<int32_t>(BallType::FloatBall));
    const PropRow* prop = tables->GetPropConfig().GetById(row->GetPropId());
    engine::PlayerPrefs::SetString(prop->GetCol3(), std::string(PropUtil::kOwnedMarker));
    EXPECT_FALSE(PropUtil::HasBall(row->GetPropId()));
    engine::PlayerPrefs::SetString(prop->GetCol3(),
                                   CryptoUtils::DesEncrypt(PropUtil::kOwnedMarker, CryptoSettings::Key(), CryptoSettings::Iv()));
    EXPECT_TRUE(PropUtil::HasBall(row->GetPropId()));
}

TEST_F(BallManagerTest, NewestBallIsTheFirstOwnedOfTheSortedList) {
    // The default ball heads the sorted list, yet it is the answer only while no other ball is
    // owned; with two more owned, the answer below is 7.
    EXPECT_EQ(manager.GetNewestBallId(), 1);
    Own(BallType::FootBall);
    Own(BallType::SnowBall);
    EXPECT_EQ(manager.GetNewestBallId(), 7);
    const auto& sorted = manager.GetBallsSortetList();
    ASSERT_EQ(sorted.size(), 12u);  // the last row is left out
    EXPECT_EQ(sorted.front()->GetId(), 1);
    EXPECT_EQ(sorted.back()->GetId(), 12);
    const auto& fragSorted = manager.GetBallsFragSortetList();
    ASSERT_EQ(fragSorted.size(), 12u);  // the default ball, needing no fragments, is left out
    EXPECT_EQ(fragSorted.front()->GetCol3(), 2);
}

TEST_F(BallManagerTest, FeaturedBallIsGivenOnceInItsLevelAndTheTagSurvivesARestart) {
    SetCurrentBall(BallType::DefaultBall);
    GameManagerState::WorldNum = 33;  // features the snow ball
    EXPECT_EQ(manager.ChooseRunBallType(), BallType::SnowBall);
    EXPECT_EQ(Current(), "7");  // open to a trial: now the player's ball
    EXPECT_EQ(*manager.GetBallInItsLevel().m_ballTags.Find("7"), "1");
    SetCurrentBall(BallType::DefaultBall);
    // The tag for ball 7 is already 1, so the level no longer overrides the stored choice.
    EXPECT_EQ(manager.ChooseRunBallType(), BallType::DefaultBall);

    // Drops what the manager holds in memory but not the store, so the next answer has to come
    // from the saved JSON.
    manager.ResetForTests();  // a restart reads the stored record
    EXPECT_EQ(manager.ChooseRunBallType(), BallType::DefaultBall);
    EXPECT_EQ(EncodeConfig::getConfig("KEY_BALL_TAG", ""), R"({"m_ballTags":{"7":"1"}})");
}

TEST_F(BallManagerTest, FeaturedBallWithoutTrialsIsUsedOnceWithoutBecomingTheChoice) {
    SetCurrentBall(BallType::DefaultBall);
    // Past the limit of 3, so the float ball is not open to a trial and the stored choice must
    // stay at 1.
    Trials("KEY_BALL_TRIAL_9", "4");
    // A tag of 0 means not given yet: the ball is still played once, and the tag then turns to 1.
    EncodeConfig::setConfig("KEY_BALL_TAG", R"({"m_ballTags":{"9":"0"}})");
    GameManagerState::WorldNum = 40;  // features the float ball
    EXPECT_EQ(manager.ChooseRunBallType(), BallType::FloatBall);
    EXPECT_EQ(Current(), "1");
    EXPECT_EQ(*manager.GetBallInItsLevel().m_ballTags.Find("9"), "1");
}

// The run's ball and the stored choice part here: the tower plays the default ball, while the
// featured eye ball is still written as the current one.
TEST_F(BallManagerTest, TowerRunsPlayTheDefaultBallButStillTag) {
    LevelExternals::IsTowerRun = [] { return true; };
    GameManagerState::WorldNum = 29;  // features the eye ball
    EXPECT_EQ(manager.ChooseRunBallType(), BallType::DefaultBall);
    EXPECT_EQ(Current(), "5");
}

TEST_F(BallManagerTest, UnreadableTagRecordCountsAsEmpty) {
    EncodeConfig::setConfig("KEY_BALL_TAG", "not json");
    EXPECT_EQ(manager.GetBallInItsLevel().m_ballTags.Count(), 0);
    // Entries keep the order they were read in; sorting the keys as text would put "12" before "3"
    // and change the output.
    const auto map = BallLevelMap::FromJson(R"({"m_ballTags":{"3":"1","12":"0"}})");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->ToJson(), R"({"m_ballTags":{"3":"1","12":"0"}})");
}

TEST_F(BallManagerTest, LevelsOfTheSortedListMapToTheirBall) {
    // Levels and ball ids are both text here. Find answers a pointer, null for a level that maps
    // to no ball.
    const auto& levels = manager.GetLevel2BallDic();
    EXPECT_EQ(*levels.Find("28"), "3");
    EXPECT_EQ(*levels.Find("47"), "12");
    EXPECT_EQ(levels.Find("52"), nullptr);  // the pumpkin's row is the last one
}

// A ball open to a trial becomes the current one and changes the running ball at once. One past
// its trials opens the shop and leaves the choice alone; this holds for the sound ball too,
// although its state is NOT_TEST_MERGE, so the merge dialog must stay unopened.
TEST_F(BallManagerTest, SwitchingRoutesByTheTrialState) {
    std::vector<std::string> opened;
    int dialogs = 0;
    BallExternals::OpenView = [&](std::string_view v) { opened.emplace_back(v); };
    BallExternals::ShowBallMergeDialog = [&] { ++dialogs; };
    track.Ground(0, 10);
    Ball& b = MakeBall();
    manager.ChangeUseSwitchBall(BallType::EyeBall);
    EXPECT_EQ(Current(), "5");
    EXPECT_EQ(b.Behaviour()->m_data.m_ballType, BallType::EyeBall);  // the run's ball changed
    Trials("KEY_BALL_TRIAL_6", "4");
    manager.ChangeUseSwitchBall(BallType::MechanicsBall);
    Trials("KEY_BALL_TRIAL_8", "4");
    manager.ChangeUseSwitchBall(BallType::SoundBall);
    EXPECT_EQ(opened, (std::vector<std::string>{"ShoppingViewModule", "ShoppingViewModule"}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Current(), "5");
}

TEST_F(BallManagerTest, AnyRoleMayBeTriedWhileTheCurrentBallIsOwned) {
    // Starts as a ball that neither answer gives, so each check shows that the call wrote its
    // argument. On a refusal it is set to the default ball.
    BallType type = BallType::NanguaBall;
    SetCurrentBall(BallType::DefaultBall);
    EXPECT_TRUE(manager.CanAnyRoleBeTried(type));
    EXPECT_EQ(type, BallType::ShieldBall);
    SetCurrentBall(BallType::EyeBall);  // a trial ball in use
    EXPECT_FALSE(manager.CanAnyRoleBeTried(type));
    EXPECT_EQ(type, BallType::DefaultBall);
}

}  // namespace
}  // namespace game
