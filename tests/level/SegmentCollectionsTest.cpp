/*
 * Checks how segment records behave inside the generic lists: the text they print, the equality
 * used for lookup and the weighted draw with a forced random number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "collections/List.h"
#include "collections/WeightedList.h"
#include "engine/scene/Random.h"
#include "level/track/SegmentTracker.h"

// The segment records kept in the game's collections: their texts and equality.
namespace {

using game::ArrayUtils;

struct Forced {
    // The forced numbers are cleared in the destructor, so they cannot leak into a later test even
    // when an assertion ends this one early.
    explicit Forced(std::initializer_list<float> values) { engine::Random::ForceNext(values); }
    ~Forced() { engine::Random::ClearForced(); }
};

TEST(SegmentCollections, TextsAndEqualityOfSegmentRecords) {
    using game::SegmentTracker;
    ArrayUtils::List<SegmentTracker::SegmentType> types({SegmentTracker::SegmentType::Level});
    EXPECT_EQ("Level", types.ToString());
    ArrayUtils::List<SegmentTracker::SegmentID> ids;
    SegmentTracker::SegmentID id(3, SegmentTracker::SegmentType::End, 42, 1, 10);
    ids.Add(id);
    EXPECT_EQ("42", ids.ToString());
    EXPECT_EQ(0, ids.IndexOf(id));
    // The list holds its own copy, so changing this one field makes the two differ and the lookup
    // fail.
    id.BucketNumber = 2;
    EXPECT_EQ(-1, ids.IndexOf(id));
}

TEST(WeightedListRandom, SegmentTypesWeighByRepetition) {
    using Type = game::SegmentTracker::SegmentType;
    ArrayUtils::WeightedListRandom<Type> types(std::vector<Type>{Type::Level, Type::End, Type::Level});
    EXPECT_EQ("Level, Level, End", types.ToString());
    Forced forced({0.5f});
    EXPECT_EQ(Type::Level, types.GetRandom());  // (3 - 0.6) * 0.5 = 1.2: logical index 1
}

}  // namespace
