/*
 * Pins down the results of the static Randomizer helpers and the number of engine draws each one
 * uses. Forced values are consumed in call order, so a helper that drew once more or once less
 * would shift every later result in the same test. The draw counter and the alternating sign are
 * shared by the whole process, so tests compare against a value read beforehand and not against a
 * fixed one.
 */
#include <gtest/gtest.h>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Random.h"
#include "foundation/Randomizer.h"
#include "foundation/GameLog.h"

namespace test_enums {
enum class SegmentType { Start = 0, End = 1, Level = 2 };
}
// Registers the names that the conversion error message prints, such as SegmentType and Start.
ENGINE_ENUM_NAMES(test_enums::SegmentType, Start, End, Level)

namespace {
using game::Randomizer;

// Counts the engine draws an expression consumes, with the drawn values forced.
class RandomizerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Random::ClearForced(); }
    int64_t start_ = engine::Random::DrawCount();
    int64_t Draws() const { return engine::Random::DrawCount() - start_; }
};

TEST_F(RandomizerTest, SameSeedSameSequence) {
    Randomizer::SeedRandom(35);
    // A float draw followed by an integer draw; after reseeding, both must repeat in the same
    // order.
    float a = Randomizer::GetRandom();
    int32_t b = Randomizer::GetRandomInt(0, 100);
    Randomizer::SeedRandom(35);
    EXPECT_EQ(a, Randomizer::GetRandom());
    EXPECT_EQ(b, Randomizer::GetRandomInt(0, 100));
}

TEST_F(RandomizerTest, IntDrawsUseTheSpacerAndTruncateTowardZero) {
    struct Case {
        int32_t min, max;
        float r;
        int32_t result;
    };
    // The results fit a draw spread over max - min + 0.4 and then cut to an integer. For 0 to 3, a
    // value just under 2 / 3.4 gives about 1.997, so 1, and 0.999 gives about 3.397, so 3. Cutting
    // toward zero raises negative numbers: -3 + 0.7 × 3.4 = -0.62 becomes 0, and -2 + 0.1 × 0.4 =
    // -1.96 becomes -1, one above the given maximum.
    for (Case c :
         {Case{0, 3, 0.999f, 3}, Case{0, 3, 2.0f / 3.4f - 0.001f, 1}, Case{0, 3, 3.0f / 3.4f - 0.001f, 2},
          Case{5, 5, 0.7f, 5}, Case{-3, 0, 0.0f, -3}, Case{-3, 0, 0.2f, -2}, Case{-3, 0, 0.5f, -1},
          Case{-3, 0, 0.7f, 0}, Case{-2, -2, 0.0f, -2}, Case{-2, -2, 0.1f, -1}}) {
        engine::Random::ForceNext({c.r});
        EXPECT_EQ(c.result, Randomizer::GetRandomInt(c.min, c.max)) << c.min << ".." << c.max << " r=" << c.r;
    }
    // The float overload adds no spacer: 2 + 0.99 × 3 = 4.97 is cut to 4, and 5 appears only when
    // the draw is exactly 1.
    engine::Random::ForceNext({0.99f, 1.0f});
    EXPECT_EQ(4, Randomizer::GetRandomInt(2.0f, 5.0f));
    EXPECT_EQ(5, Randomizer::GetRandomInt(2.0f, 5.0f));
    engine::Random::ForceNext({0.0f, 0.999f});
    EXPECT_EQ(2, Randomizer::GetRandomIndex(5, 2));  // minIndex is the lowest index drawn
    EXPECT_EQ(4, Randomizer::GetRandomIndex(5, 2));
    // A length of 0 answers index 0 just as a length of 1 does, so the caller must check for an
    // empty array before using the index.
    engine::Random::ForceNext({0.9f, 0.9f});
    EXPECT_EQ(0, Randomizer::GetRandomIndex(1));
    EXPECT_EQ(0, Randomizer::GetRandomIndex(0));
}

TEST_F(RandomizerTest, DrawCountsPerOperation) {
    struct Case {
        const char* name;
        std::function<void()> call;
        int64_t draws;
    };
    std::vector<int> entries{4, 5, 6};
    // A bare nullptr would carry no element type, so the missing array is passed as a typed
    // pointer.
    const std::vector<int>* none = nullptr;
    std::vector<Case> cases{
        {"GetRandomSigned(min,max)", [] { Randomizer::GetRandomSigned(1.0f, 2.0f); }, 2},
        {"GetRandomSignedAppetite", [] { Randomizer::GetRandomSignedAppetite(0.6f, 0.2f, 0.5f); }, 2},
        {"GetRandomVector3", [] { Randomizer::GetRandomVector3(1.0f, 1.0f, 1.0f); }, 3},
        {"GetMinimumAppetite", [] { Randomizer::GetMinimumAppetite(0.6f, 0.2f, 0.5f); }, 0},
        {"GetRandomOne", [] { Randomizer::GetRandomOne(); }, 0},
        {"RandomEntry(none)", [none] { Randomizer::RandomEntry(none); }, 0},
        {"RandomEntry", [&entries] { Randomizer::RandomEntry(&entries); }, 1},
        {"GetRandomEntry", [&entries] { Randomizer::GetRandomEntry(entries); }, 1},
        {"FlipACoin", [] { Randomizer::FlipACoin(); }, 1},
    };
    for (const Case& c : cases) {
        // Read anew for each case, since the counter runs on through the whole table.
        int64_t before = engine::Random::DrawCount();
        c.call();
        EXPECT_EQ(c.draws, engine::Random::DrawCount() - before) << c.name;
    }
}

TEST_F(RandomizerTest, SignedDrawTakesMagnitudeThenSign) {
    // 0.5 picks 1.5 from 1 to 2, then 0.9 makes it negative. In the opposite order the magnitude
    // would be 1.9.
    engine::Random::ForceNext({0.5f, 0.9f});
    EXPECT_EQ(-1.5f, Randomizer::GetRandomSigned(1.0f, 2.0f));
}

TEST_F(RandomizerTest, CoinAndRollIncludeTheirBound) {
    // A roll succeeds when the draw is at or below the chance: 0.0 passes against 0, while 0.0001
    // does not.
    engine::Random::ForceNext({0.5f, 0.0f, 0.0001f, 1.0f});
    EXPECT_TRUE(Randomizer::FlipACoin());
    EXPECT_TRUE(Randomizer::RollAgainst(0.0f));
    EXPECT_FALSE(Randomizer::RollAgainst(0.0f));
    EXPECT_TRUE(Randomizer::RollAgainst(1.0f));
}

TEST_F(RandomizerTest, AlternatingSignIsNotRestartedBySeeding) {
    // Either sign may come first, depending on how often earlier tests called GetRandomOne, so
    // only the alternation is checked.
    int32_t first = Randomizer::GetRandomOne();
    Randomizer::SeedRandom(35);
    EXPECT_EQ(-first, Randomizer::GetRandomOne());
    EXPECT_EQ(first, Randomizer::GetRandomOne());
}

TEST_F(RandomizerTest, ShapedDraws) {
    struct Case {
        float weight, minimum;
    };
    // The minimum is 0 at a low weight, peaks at 0.4 for weight 0.6 and falls back to 0 at weight
    // 1. Weight 0.8 lies halfway down that slope and gives 0.2.
    for (Case c :
         {Case{0.1f, 0.0f}, Case{0.5f, 0.3f}, Case{0.6f, 0.4f}, Case{0.8f, 0.2f}, Case{1.0f, 0.0f}}) {
        EXPECT_NEAR(c.minimum, Randomizer::GetMinimumAppetite(0.6f, 0.2f, c.weight), 1e-6f) << c.weight;
    }
    EXPECT_NEAR(-0.5f, Randomizer::GetTrustReward(1.3f, 1.0f), 1e-5f);
    EXPECT_EQ(0.5f, Randomizer::GetTrustReward(0.5f, 1.0f));
}

TEST_F(RandomizerTest, EntriesAndEnums) {
    std::vector<int> entries{4, 5, 6};
    engine::Random::ForceNext({0.99f});
    EXPECT_EQ(6, Randomizer::RandomEntry(&entries, 10));  // a too-large maxIndex draws over the array
    std::vector<int> empty;
    // An empty array answers the element type's default, here 0.
    EXPECT_EQ(0, Randomizer::RandomEntry(&empty));
    engine::Random::ForceNext({0.99f});
    EXPECT_EQ(test_enums::SegmentType::Level, Randomizer::GetRandomEnum<test_enums::SegmentType>(0, 2));

    engine::LogCapture capture;
    // This fixture does not manage the log switch, so the test turns it on for the one call that
    // reports and off again afterwards.
    game::GameLog::m_enabled = true;
    // 0.99 picks 7 from 5 to 7, which no enumerator has, so the default Start is returned and the
    // failure is logged.
    engine::Random::ForceNext({0.99f});
    EXPECT_EQ(test_enums::SegmentType::Start, Randomizer::GetRandomEnum<test_enums::SegmentType>(5, 7));
    game::GameLog::m_enabled = false;
    EXPECT_TRUE(
        capture.Contains("MTUT: ERROR: Unable to convert random integer 7 to a SegmentType enum - returning "
                         "default SegmentType of "
                         "Start instead"));
}

TEST_F(RandomizerTest, ScaledSignedAndVectorDrawsFromForcedValues) {
    engine::Random::ForceNext({0.25f, 0.25f, 0.75f, 0.75f, 0.5f, 0.25f, 0.5f, 0.75f, 0.5f});
    EXPECT_EQ(2.0f, Randomizer::GetRandom(8.0f));
    EXPECT_EQ(-0.5f, Randomizer::GetRandomSigned());
    EXPECT_EQ(2.0f, Randomizer::GetRandomSigned(4.0f));  // 0.75 × 4 × 2 − 4
    // Uses up the fourth forced value, 0.75. Without that draw the three calls below would each
    // read the wrong numbers.
    const float sign = Randomizer::GetRandomIntSign();
    EXPECT_TRUE(sign == 1.0f || sign == -1.0f);
    EXPECT_EQ(10.0f, Randomizer::GetRandomWeight(2.0f, 10.0f));  // 0.5 of 8..12
    EXPECT_EQ(2, Randomizer::GetRandomInt(8.0f));                // 0.25 × 8
    const engine::Vector3 v = Randomizer::GetRandomVector3(engine::Vector3(0, -4, 10), engine::Vector3(4, 4, 20));
    EXPECT_EQ(engine::Vector3(2, 2, 15), v);  // 0.5 of 0..4, 0.75 of -4..4, 0.5 of 10..20
    // With the last argument true each axis runs from minus its bound to plus its bound: 0.0 gives
    // -2, 1.0 gives 4 and 0.5 gives 0. Without it each axis starts at 0.
    engine::Random::ForceNext({0.0f, 1.0f, 0.5f});
    const engine::Vector3 signed3 = Randomizer::GetRandomVector3(2.0f, 4.0f, 6.0f, true);
    EXPECT_EQ(engine::Vector3(-2, 4, 0), signed3);
    engine::Random::ForceNext({1.0f, 0.5f, 0.0f});
    EXPECT_EQ(engine::Vector3(2, 2, 0), Randomizer::GetRandomVector3(2.0f, 4.0f, 6.0f));
}

}  // namespace
