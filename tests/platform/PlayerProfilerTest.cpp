/*
 * Checks what the player profile writes to the key-value store and how it reads it back, together
 * with the recorder commands and the local promotion that depend on stored or static state. Many
 * tests look at the raw keys as well as the getters, because the stored layout has to stay
 * readable for existing players. Several swap the store or edit it behind the profile to show that
 * the store, not memory, decides. A test that swaps the backend puts the fixture's store back
 * before it ends.
 */
#include "platform/PlayerProfiler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/store/MemoryStore.h"
#include "persistence/PersistantDictionary.h"
#include "persistence/PersistantSecured.h"
#include "persistence/EncodeConfig.h"
#include "platform/LumbrelDataModule.h"
#include "platform/PlatformFixture.h"
#include "platform/VideoSharingManager.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

// Adds nothing of its own; the store used throughout is inherited and is the backend to which
// tests return after a swap.
class PlayerProfilerTest : public testing::PlatformFixture {};

TEST_F(PlayerProfilerTest, CountersAreKeptInTheStore) {
    PlayerProfiler::OnGameplayStart();
    PlayerProfiler::OnDeath();
    PlayerProfiler::OnGameplayEnd();
    PlayerProfiler::OnGameplayStart();
    PlayerProfiler::OnTutorial();
    PlayerProfiler::AddNewSurvived(1);
    PlayerProfiler::AddNewSurvived(1);
    // A type outside the known ones is dropped: it raises no error and leaves no count, as the 0
    // for type 7 below shows.
    PlayerProfiler::AddNewSurvived(7);  // no such segment type
    EXPECT_TRUE(PlayerProfiler::GameplayRunning());
    // Games are counted at their start, so the second one is included although it has not ended.
    EXPECT_EQ(2, store->GetInt("PP_GAMES", 0)) << "in the store, not only in memory";
    EXPECT_EQ(2, PlayerProfiler::GameNumber());
    EXPECT_EQ(1, PlayerProfiler::TutorialNumber());
    EXPECT_EQ(1, PlayerProfiler::DeathNumber());
    EXPECT_EQ(2, PlayerProfiler::SurvivedCount(1));
    EXPECT_EQ(0, PlayerProfiler::SurvivedCount(7));
}

// Survived and died segments by type in two sorted dictionaries; the play time and segment count
// of the last ten deaths in two lists of ten, and of every death in two running values.
TEST_F(PlayerProfilerTest, TheTrackStatisticsAreKeptUnderTheirKeys) {
    int32_t segments = 0;
    int32_t type = 0;
    // Both hooks refer to the locals, so the loop sets the segment and type that the next OnDeath
    // will read.
    PlayerProfiler::CurrentSegmentCount = [&segments] { return segments; };
    PlayerProfiler::CurrentSegmentTypeAsInt = [&type] { return type; };
    // -1 means that no death has been recorded yet, which keeps it apart from a real count.
    EXPECT_EQ(-1, PlayerProfiler::LastSegmentCount());
    // Type 0 passes once and type 2 three times, while 9 is dropped. The dictionary therefore
    // holds keys 0, 2 with values 1, 3.
    for (int32_t survived : {2, 2, 0, 2, 9}) {
        PlayerProfiler::AddNewSurvived(survived);
    }
    for (int32_t death = 0; death < 11; ++death) {  // death i: i seconds, i + 1 segments
        PlayerProfiler::OnGameplayStart();
        // Four steps of 0.25 s make one second. 0.25 is exact in binary, so the play times come
        // out whole and no rounding disturbs the stored integers.
        for (int32_t quarter = 0; quarter < 4 * death; ++quarter) {
            engine::Engine::Step(0.25f);
        }
        segments = death + 1;
        // Of the deaths 0 to 10, the six even ones are of type 2 and the five odd ones of type 1,
        // which gives the died values 5 and 6 for keys 1 and 2.
        type = death % 2 == 0 ? 2 : 1;
        PlayerProfiler::OnDeath();
        PlayerProfiler::OnGameplayEnd();
    }
    // The lists hold ten entries, so the eleventh death pushes out the first, which had 0 seconds
    // and 1 segment. PlayTimes then runs from 1 to 10 and Segments from 2 to 11. The running sums
    // keep all eleven deaths: 0 + ... + 10 = 55 and 1 + ... + 11 = 66. The key spelling "Sgements"
    // is part of the stored format and must stay as it is.
    const std::vector<std::pair<std::string, int32_t>> stored = {
        {"TypeSurvivedKeys", 2},    {"TypeSurvivedKeys[0]", 0}, {"TypeSurvivedKeys[1]", 2},
        {"TypeSurvivedValues[0]", 1}, {"TypeSurvivedValues[1]", 3},
        {"TypeDiedKeys", 2},        {"TypeDiedKeys[0]", 1},     {"TypeDiedKeys[1]", 2},
        {"TypeDiedValues[0]", 5},   {"TypeDiedValues[1]", 6},
        {"PlayTimes", 10},          {"PlayTimes[0]", 1},        {"PlayTimes[9]", 10},
        {"Segments", 10},           {"Segments[0]", 2},         {"Segments[9]", 11},
        {"PlayTimeSum", 55},        {"PlayTimeCount", 11},      {"SgementsSum", 66}, {"SgementsCount", 11},
        {"PP_DEATHS", 11},
    };
    for (const auto& [key, value] : stored) {
        // The default -99 is not an expected value, so a missing key cannot pass for a stored 0.
        EXPECT_EQ(value, store->GetInt(key, -99)) << key;
    }
    EXPECT_EQ(3, PlayerProfiler::SurvivedCount(2));
    EXPECT_EQ(0, PlayerProfiler::SurvivedCount(1));
    EXPECT_EQ(6, PlayerProfiler::DiedCount(2));
    EXPECT_EQ(0, PlayerProfiler::DiedCount(0));
    EXPECT_EQ(11, PlayerProfiler::LastSegmentCount());
    // The last ten deaths give 55 / 10 = 5.5 s and 65 / 10 = 6.5 segments. The running averages
    // below divide by all eleven: 55 / 11 = 5 and 66 / 11 = 6.
    EXPECT_FLOAT_EQ(5.5f, PlayerProfiler::AveragePlayTime());
    EXPECT_FLOAT_EQ(6.5f, PlayerProfiler::AverageSegmentCount());
    EXPECT_FLOAT_EQ(5.0f, PlayerProfiler::RunningAveragePlayTime());
    EXPECT_FLOAT_EQ(6.0f, PlayerProfiler::RunningAverageSegmentCount());
}

// An earlier build kept the survived counts as plain ints; they move into the dictionary once.
TEST_F(PlayerProfilerTest, SurvivedCountsOfAnEarlierBuildAreMovedOnce) {
    store->SetInt("PP_SURVIVED_1", 4);
    store->SetInt("PP_SURVIVED_2", 7);
    // The old count is already visible through the getter before a new segment is added.
    EXPECT_EQ(7, PlayerProfiler::SurvivedCount(2));
    PlayerProfiler::AddNewSurvived(1);
    // The 4 carried over plus the segment just passed. Both old keys are gone afterwards, type 2's
    // as well, so the move takes all types at once.
    EXPECT_EQ(5, PlayerProfiler::SurvivedCount(1));
    EXPECT_FALSE(store->HasKey("PP_SURVIVED_1"));
    EXPECT_FALSE(store->HasKey("PP_SURVIVED_2"));
    EXPECT_EQ(2, store->GetInt("TypeSurvivedKeys", 0));
    store->SetInt("PP_SURVIVED_1", 40);  // not read again once the dictionary is stored
    EXPECT_EQ(5, PlayerProfiler::SurvivedCount(1));
}

// What the survived dictionary leaves in a store: its counts and every element it names.
std::vector<std::string> SurvivedEntries(engine::KeyValueStore& kept) {
    std::vector<std::string> entries;
    for (const char* part : {"TypeSurvivedKeys", "TypeSurvivedValues"}) {
        // A missing count is written as "-", so that it differs from a stored 0.
        entries.push_back(std::string(part) + "=" + (kept.HasKey(part) ? std::to_string(kept.GetInt(part, 0)) : "-"));
        // Looks at fixed indices rather than stopping at the stored count, so elements left behind
        // past the end show up in the comparison too.
        for (int32_t i = 0; i < 12; ++i) {
            const std::string key = std::string(part) + "[" + std::to_string(i) + "]";
            if (kept.HasKey(key)) {
                entries.push_back(key + "=" + std::to_string(kept.GetInt(key, 0)));
            }
        }
    }
    return entries;
}

// The profile counts a passed segment straight in the store; what it leaves is what the sorted
// dictionary's own Increment leaves, for new types before, between and after the stored ones,
// and for a stored dictionary it does not read in place (keys out of order, parts of two lengths).
TEST_F(PlayerProfilerTest, SurvivedSegmentsAreStoredAsTheSortedDictionaryStoresThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> stored;  // before the counts
        std::vector<int32_t> survived;
    };
    // From nothing, the order 2, 2, 0, 1, 2, 0 puts 0 before the stored 2 and then 1 between them,
    // ending in keys 0, 1, 2 with values 2, 1, 3. Over the stored counts 9 and 3, the segments 1,
    // 2, 0 give values 10, 1, 4. The last two cases start from damaged layouts, where the two ways
    // must still agree.
    const std::vector<Case> cases = {
        {"from nothing", {}, {2, 2, 0, 1, 2, 0, 7}},
        {"over stored counts", {{"TypeSurvivedKeys", 2}, {"TypeSurvivedKeys[0]", 0}, {"TypeSurvivedKeys[1]", 2},
                                {"TypeSurvivedValues", 2}, {"TypeSurvivedValues[0]", 9}, {"TypeSurvivedValues[1]", 3}},
         {1, 2, 0}},
        {"keys out of order", {{"TypeSurvivedKeys", 2}, {"TypeSurvivedKeys[0]", 2}, {"TypeSurvivedKeys[1]", 0},
                               {"TypeSurvivedValues", 2}, {"TypeSurvivedValues[0]", 1}, {"TypeSurvivedValues[1]", 8}},
         {1, 0}},
        {"fewer values than keys", {{"TypeSurvivedKeys", 2}, {"TypeSurvivedKeys[0]", 0}, {"TypeSurvivedKeys[1]", 2},
                                    {"TypeSurvivedValues", 1}, {"TypeSurvivedValues[0]", 6}},
         {0, 2, 1}},
    };
    for (const Case& c : cases) {
        auto byDictionary = std::make_shared<engine::MemoryStore>();
        // The dictionary and the profile both write to the current backend, so each run gets its
        // own store, made current before it is filled.
        engine::PlayerPrefs::SetBackend(byDictionary);
        for (const auto& [key, value] : c.stored) {
            byDictionary->SetInt(key, value);
        }
        for (const int32_t type : c.survived) {
            // The dictionary would take 7 as a key like any other. The profile drops it itself, so
            // it is filtered out here to compare the same segments.
            if (type <= 2) {  // a segment type
                PersistantCollection::IntDictionary("TypeSurvived", "BucketType Survived List", true).Increment(type);
            }
        }
        auto byProfile = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(byProfile);
        for (const auto& [key, value] : c.stored) {
            byProfile->SetInt(key, value);
        }
        for (const int32_t type : c.survived) {
            PlayerProfiler::AddNewSurvived(type);
        }
        EXPECT_EQ(SurvivedEntries(*byDictionary), SurvivedEntries(*byProfile)) << c.name;
    }
    // Without this the last local store would stay the backend beyond this test.
    engine::PlayerPrefs::SetBackend(store);
}

// Nothing of the counts is kept in memory between segments: a count changed or deleted in the
// store under the profile, or another store read in its place, is what the next segment adds to.
TEST_F(PlayerProfilerTest, SurvivedCountsFollowTheStoreAsItIsNow) {
    PlayerProfiler::AddNewSurvived(1);
    PlayerProfiler::AddNewSurvived(2);
    // Type 1 sits at index 0 and type 2 at index 1, as the keys are sorted; the next segment must
    // make 41 out of this 40.
    store->SetInt("TypeSurvivedValues[1]", 40);  // type 2's count changed under the profile
    PlayerProfiler::AddNewSurvived(2);
    EXPECT_EQ(41, PlayerProfiler::SurvivedCount(2));
    for (const char* key : {"TypeSurvivedKeys", "TypeSurvivedKeys[0]", "TypeSurvivedKeys[1]", "TypeSurvivedValues",
                            "TypeSurvivedValues[0]", "TypeSurvivedValues[1]"}) {
        // With all six entries gone the next segment starts a dictionary of one key, so type 2 has
        // 1 and type 1 is back to 0.
        store->DeleteKey(key);
    }
    PlayerProfiler::AddNewSurvived(2);
    EXPECT_EQ(1, PlayerProfiler::SurvivedCount(2));
    EXPECT_EQ(0, PlayerProfiler::SurvivedCount(1));
    EXPECT_EQ(1, store->GetInt("TypeSurvivedKeys", 0));

    auto readAnew = std::make_shared<engine::MemoryStore>();  // as a store read from disk
    readAnew->SetInt("TypeSurvivedKeys", 1);
    readAnew->SetInt("TypeSurvivedKeys[0]", 2);
    readAnew->SetInt("TypeSurvivedValues", 1);
    readAnew->SetInt("TypeSurvivedValues[0]", 7);
    engine::PlayerPrefs::SetBackend(readAnew);
    // Goes to the store that is current now: 7 becomes 8 there, and the 1 in the earlier store
    // stays.
    PlayerProfiler::AddNewSurvived(2);
    EXPECT_EQ(8, readAnew->GetInt("TypeSurvivedValues[0]", 0));
    EXPECT_EQ(1, store->GetInt("TypeSurvivedValues[0]", 0)) << "the earlier store is left as it was";
    engine::PlayerPrefs::SetBackend(store);
}

TEST_F(PlayerProfilerTest, PremiumIsTheSecuredMarkerOrAnActivePlayPackage) {
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPremium());
    bool package = true;
    // The hook refers to the local flag, so the package can expire below without a new hook.
    PlayerProfiler::PlayPackageActive = [&package] { return package; };
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPremium());
    // An active package makes the player premium for now but leaves no marker, and the permanent
    // question looks at the marker alone.
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPermanentPremium());
    package = false;
    PlayerProfiler::OnPremiumModePurchase();
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPermanentPremium());
    EXPECT_FALSE(PlayerProfiler::HaveNotPurchasedPremium());
    // The marker is kept as a value between asks, yet each ask reads the store as it is now.
    store->DeleteKey("PPREMIUM");
    // The marker is stored in secured form with a companion key, so both entries have to go for it
    // to count as deleted.
    store->DeleteKey(SecurityString::KeyFor("PPREMIUM"));
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPermanentPremium()) << "deleted under the profile";
    auto readAnew = std::make_shared<engine::MemoryStore>();
    engine::PlayerPrefs::SetBackend(readAnew);
    // Buys while the other store is current. The value the profile keeps from this purchase must
    // not answer for the first store once that is back.
    PlayerProfiler::OnPremiumModePurchase();
    engine::PlayerPrefs::SetBackend(store);
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPermanentPremium()) << "bought in the other store only";
}

TEST_F(PlayerProfilerTest, RecordingIsExplainedOnce) {
    EXPECT_TRUE(PlayerProfiler::HaveNotExplainedRecording());
    PlayerProfiler::OnExplainedRecording();
    EXPECT_FALSE(PlayerProfiler::HaveNotExplainedRecording());
}

TEST_F(PlayerProfilerTest, TheRecorderTakesCommandsOnlyWhileSharingIsEnabled) {
    // The fixture does not reset the recorder, so commands from elsewhere are removed here.
    engine::GameplayRecorder::ResetForTests();
    VideoSharingManager::PauseRecording();
    VideoSharingManager::ResumeRecording();
    EXPECT_TRUE(engine::GameplayRecorder::Commands().empty());
    EXPECT_FALSE(VideoSharingManager::IsRecording());
    // Stop is passed on where pause and resume were not, so a recording can still be ended.
    VideoSharingManager::StopRecording();
    EXPECT_EQ(std::vector<std::string>{"stop"}, engine::GameplayRecorder::Commands());
}

TEST_F(PlayerProfilerTest, TheLocalPromotionCountsItsShowsInOneCycle) {
    // With this value the promotion finds its cycle unchanged, so the stored 4 survives
    // construction and two shows make it 6.
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, "53");
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, "4");
    // The time of a show is stored in local time: 08:30 UTC with an offset of two hours is kept as
    // 10:30.
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(2));
    engine::Clock::SetNowForTests(engine::DateTime(2026, 5, 1, 8, 30, 0, engine::DateTimeKind::Utc));
    {
        LocalLumbrelDataModule promotion;
        promotion.CountShow();
        promotion.CountShow();
    }
    EXPECT_EQ("6", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, ""));
    EXPECT_EQ("2026-05-01 10:30:00", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, ""));

    // A different value starts a new cycle. It is noticed in the constructor, which clears count
    // and time before a show is counted.
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, "52");
    LocalLumbrelDataModule newCycle;
    EXPECT_EQ("", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, ""));
    EXPECT_EQ("", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, ""));
    // The cleared, empty count is taken as 0, so this show stores "1".
    newCycle.CountShow();
    EXPECT_EQ("1", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, ""));

    LocalLumbrelDataModule::IsNewUser = [] { return true; };
    EXPECT_FALSE(newCycle.ShouldShow());
    // The hook is static and not reset by the fixture. Without a hook the player does not count as
    // new, so the promotion may show again.
    LocalLumbrelDataModule::IsNewUser = nullptr;
    EXPECT_TRUE(newCycle.ShouldShow());
}

}  // namespace
}  // namespace game
