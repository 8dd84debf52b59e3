/*
 * Checks a list that separates stored values from the logical entries pointing at them, a weighted
 * list that repeats such entries, and a random picker that avoids recent picks. Length() counts
 * entries while LengthReal() counts stored values, and many checks compare the two views. Tests of
 * exact picks queue the random numbers first, so each draw can be worked out by hand. Log tests
 * switch logging on and capture the messages before making the calls they judge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/GeniList.h"
#include "collections/WeightedList.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Random.h"
#include "foundation/GameLog.h"

namespace {

using game::ArrayUtils;

// The unnamed namespace keeps this type local to its source file, so another test source can
// define its own LogOn without a clash at link time.
struct LogOn {
    LogOn() { game::GameLog::m_enabled = true; }
    ~LogOn() { game::GameLog::m_enabled = false; }
};

// Queues the numbers for the next random draws. Clearing in the destructor keeps unused ones from
// leaking into later draws, so each scope must cover the calls it is meant to steer.
struct Forced {
    explicit Forced(std::initializer_list<float> values) { engine::Random::ForceNext(values); }
    ~Forced() { engine::Random::ClearForced(); }
};

TEST(GeniList, EqualValuesShareOneStoredEntry) {
    ArrayUtils::GeniList<std::string> list;
    EXPECT_EQ(0, list.Length());
    EXPECT_EQ(0, list.LengthReal());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ("Null", list.ToString());
    EXPECT_EQ(0, list.Add("a"));
    EXPECT_EQ(1, list.Add("b"));
    // Nothing new is stored: the values stay a, b and the entries become 0, 1, 0.
    list.Add("a");
    EXPECT_EQ(3, list.Length());
    EXPECT_EQ(2, list.LengthReal());
    EXPECT_EQ("a, b, a", list.ToString());
    EXPECT_EQ("a, b", list.ToString(true));
    EXPECT_EQ(1, list.IndexOf("b"));
    EXPECT_EQ("a", list.First());
    // Last() answers from the stored values, so it gives "b" although the last logical entry is
    // "a".
    EXPECT_EQ("b", list.Last());
    // The write goes through entry 2 to stored value 0, which entry 0 shares, so both places
    // change to "c".
    list[2] = "c";
    EXPECT_EQ("c, b, c", list.ToString());
    EXPECT_EQ("c, b", list.ToString(true));
}

TEST(GeniList, StartingValuesAreStoredWithoutLogicalEntries) {
    ArrayUtils::GeniList<float> list(std::optional<std::vector<float>>(std::vector<float>{1.5f, 2.25f}));
    EXPECT_EQ(0, list.Length());
    EXPECT_EQ(2, list.LengthReal());
    EXPECT_EQ(1, list.Add(2.25f));  // found stored: one entry, the root's last index
    EXPECT_EQ(1, list.Length());
    EXPECT_EQ(2.25f, list[0].Value());
    EXPECT_EQ("2.25", list.ToString(std::string_view("0.0")));  // the logical view; a format changes nothing
    // Add returns the index of the stored value, here 2, not the logical position, which is 1. The
    // starting value 1.5 never appears in the text because no entry points at it.
    EXPECT_EQ(2, list.Add(4.0f));
    EXPECT_EQ("2.25, 4", list.ToString());
    ArrayUtils::GeniList<int> sized(4);
    EXPECT_EQ(0, sized.Length());
    EXPECT_EQ("Null", sized.ToString());
}

TEST(GeniList, BadLogicalIndexIsLoggedByTheIndexList) {
    LogOn on;
    ArrayUtils::GeniList<std::string> list;
    list.Add("a");
    list.Add("b");
    list.Add("a");
    engine::LogCapture capture;
    // The bad index is logged, yet the read still answers "a", the value stored at index 0.
    EXPECT_EQ("a", list[5].Value());
    // The refused write logs the same "get value" text, because the logical index has to be looked
    // up before anything can be written. No stored value changes.
    list[5] = "z";
    ASSERT_EQ(2u, capture.Entries().size());
    EXPECT_EQ(
        "LIST: attempt to get value from List using the invalid index: 5 (outside of current index range 0 "
        "to 3 (3)",
        capture.Entries()[0].message);
    EXPECT_EQ(capture.Entries()[0].message, capture.Entries()[1].message);
    EXPECT_EQ("a, b, a", list.ToString());
}

TEST(GeniList, RemovingAStoredValueDropsItsEntriesAndRenumbers) {
    ArrayUtils::GeniList<std::string> list;
    list.Add("a");
    list.Add("b");
    list.Add("a");
    // The entries 0, 1, 0 lose the one for "b" and become 0, 0.
    list.RemoveAt(1);
    EXPECT_EQ(2, list.Length());
    EXPECT_EQ("a, a", list.ToString());

    ArrayUtils::GeniList<std::string> front;
    for (const char* v : {"a", "b", "c", "b"}) {
        front.Add(v);
    }
    // Stored a, b, c with entries 0, 1, 2, 1 become stored b, c with entries 0, 1, 0. Without the
    // renumbering the remaining entries would point one value too far.
    front.RemoveAt(0);  // b and c move down; their entries follow them
    EXPECT_EQ("b, c, b", front.ToString());
    front.Clear();
    EXPECT_EQ(0, front.Length());
    EXPECT_EQ("Null", front.ToString());
}

TEST(WeightedList, WeightsRepeatTheTrueIndex) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::WeightedList<std::string> list;
    // A weight of 3 stores "x" once and adds three entries for it; the result is the index of the
    // stored value.
    EXPECT_EQ(0, list.Add("x", 3));
    EXPECT_EQ(3, list.Length());
    EXPECT_EQ(1, list.LengthReal());
    EXPECT_EQ("x, x, x", list.ToString());
    EXPECT_EQ(1, list.Add("y", 1));
    EXPECT_EQ("x, x, x, y", list.ToString());
    // A weight of zero is refused silently, while a negative one is also logged. Both return -1
    // and store nothing.
    EXPECT_EQ(-1, list.Add("z", 0));
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(-1, list.Add("z", -2));
    ASSERT_EQ(1u, capture.Entries().size());
    EXPECT_EQ(
        "WTLT: Input error: received invalid value of -2 for weights in Weighted List.Add() - please enter a "
        "value "
        "of 1 or more",
        capture.Entries()[0].message);
    EXPECT_EQ(2, list.LengthReal());
    list.AddNew("y");
    EXPECT_EQ(2, list.LengthReal());
    EXPECT_EQ(4, list.Length());
}

TEST(WeightedList, SmartAddMergesEqualValues) {
    ArrayUtils::WeightedList<std::string> list;
    // Equal values are counted first and become weights, in order of first appearance: A 3, B 1, C
    // 1.
    EXPECT_EQ(3, list.SmartAdd(std::vector<std::string>{"A", "B", "A", "C", "A"}));
    EXPECT_EQ("A, A, A, B, C", list.ToString());
    EXPECT_EQ(3, list.LengthReal());
    ArrayUtils::WeightedList<std::string> empty;
    EXPECT_EQ(0, empty.SmartAdd(std::vector<std::string>{}));
    EXPECT_EQ(0, empty.SmartAdd(nullptr));
    EXPECT_EQ("Null", empty.ToString());
    ArrayUtils::WeightedList<std::string> twice;
    twice.Add("x", 2);
    // Plain Add does not merge, unlike SmartAdd: the second "x" is stored again, with its own
    // weight.
    twice.Add("x", 1);
    EXPECT_EQ(2, twice.LengthReal());
}

TEST(WeightedListRandom, EmptyListLogsAndAnswersDefaults) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::WeightedListRandom<int> list;
    int index = 5;
    EXPECT_EQ(0, list.GetRandom(index));
    EXPECT_EQ(-1, index);
    EXPECT_EQ(-1, list.GetRandomIndex());
    EXPECT_EQ(0, list.GetRandomNext());
    // Clearing before any pick is harmless and silent, so only the three getters have logged.
    list.ClearPrevious();
    ASSERT_EQ(3u, capture.Entries().size());
    EXPECT_EQ(
        "ARUT.WTRN: ERROR: Attempt to GetRandom() from WeightedListRandom BEFORE any entries were added.  "
        "Returning default Int32 value of '0' instead",
        capture.Entries()[0].message);
    EXPECT_EQ(
        "ARUT.WTRN: ERROR: Attempt to GetRandomIndex() from WeightedListRandom BEFORE any entries were "
        "added.  "
        "Returning index of -1 instead",
        capture.Entries()[1].message);
    EXPECT_EQ(
        "ARUT.WTRN: ERROR: Attempt to GetRandomNext() from WeightedListRandom BEFORE any entries were added. "
        " "
        "Returning default Int32 value of '0' instead",
        capture.Entries()[2].message);
}

TEST(WeightedListRandom, WindowSizes) {
    struct Case {
        const char* name;
        ArrayUtils::WeightedListRandom<int>* list;
        int capacity;
    };
    ArrayUtils::WeightedListRandom<int> none, ten(10), tenZero(10, 0), fromValues(std::vector<int>{1, 2});
    const std::vector<Case> cases = {
        {"()", &none, 1}, {"(10)", &ten, 6}, {"(10, 0)", &tenZero, 1}, {"(values)", &fromValues, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.list->Add(7);
        c.list->Add(8);
        c.list->Add(9);
        // Six picks are enough to fill the largest window expected here. The size is read from the
        // backing array, so it shows capacity and not how many picks are held.
        for (int i = 0; i < 6; ++i) {
            c.list->GetRandomNext();
        }
        EXPECT_EQ(c.capacity, static_cast<int>(c.list->Previous()->ToArray()->size()));
    }
}

TEST(WeightedListRandom, WindowOfOneAlternatesBetweenTwoValues) {
    ArrayUtils::WeightedListRandom<int> list;
    list.Add(1);
    list.Add(2);
    // No forced numbers are needed: the window holds the last pick, which leaves one other value
    // to return whatever is drawn.
    int last = list.GetRandomNext();
    for (int i = 0; i < 20; ++i) {
        const int next = list.GetRandomNext();
        EXPECT_NE(last, next);
        last = next;
    }
}

TEST(WeightedListRandom, CyclicSearchAndFallback) {
    LogOn on;
    ArrayUtils::WeightedListRandom<std::string> list(3, 2);
    list.Add("A");
    list.Add("B");
    list.Add("C");
    {
        // With three entries the draw is 2.4 × r truncated, so 0.0 gives index 0 (A) and 1.0 gives
        // index 2 (C). Both then fill the window of two.
        Forced forced({0.0f, 1.0f});
        EXPECT_EQ("A", list.GetRandomNext());
        EXPECT_EQ("C", list.GetRandomNext());
    }
    {
        // Three draws all hit A or C: the cyclic search after the last draw (index 2) finds B.
        Forced forced({0.0f, 1.0f, 1.0f});
        // From index 2 the search wraps to 0 (A, recent) and stops at 1. Recording B pushes out A,
        // the oldest pick.
        EXPECT_EQ("B", list.GetRandomNext());
    }
    EXPECT_EQ("A", list.GetRandomNext());  // only A is outside the window (C, B)

    ArrayUtils::WeightedListRandom<std::string> single;
    single.Add("S");
    engine::LogCapture capture;
    EXPECT_EQ("S", single.GetRandomNext());
    // The only entry is already in the window, so this call logs the warning and still returns
    // "S". The closing 0 in the message is the tracked index, not a count.
    EXPECT_EQ("S", single.GetRandomNext());
    ASSERT_EQ(1u, capture.Entries().size());
    EXPECT_EQ(engine::LogType::Warning, capture.Entries()[0].type);
    EXPECT_EQ(
        "ARUT.WTRN: ERROR: Unable to GetRandomNext() entry for WeightedListRandom, as there are apparently "
        "NO "
        "available entries that have not recently been returned\n  Total entries: 1\n  Total previous "
        "tracked "
        "indexes: 1\n  Entries: S\n  Previously tracked indexes: 0",
        capture.Entries()[0].message);
    EXPECT_EQ(1, single.Previous()->Length());
}

TEST(WeightedListRandom, GetRandomLeavesTheWindowAndClearPreviousEmptiesIt) {
    ArrayUtils::WeightedListRandom<int> list;
    list.Add(1);
    list.Add(2);
    {
        Forced forced({0.0f});
        EXPECT_EQ(1, list.GetRandomNext());
    }
    {
        Forced forced({0.0f, 0.0f, 0.0f});
        // GetRandom neither consults nor updates the window, so it may repeat the value 1 that
        // GetRandomNext just returned.
        EXPECT_EQ(1, list.GetRandom());
        EXPECT_EQ(1, list.GetRandom());
        EXPECT_EQ(2, list.GetRandomNext());  // 1 is still the recent pick
    }
    list.ClearPrevious();
    {
        Forced forced({1.0f});
        // Draw 1.0 gives index 1, the value 2 picked last. Had the window still held it, the
        // answer would be 1.
        EXPECT_EQ(2, list.GetRandomNext());  // the window was emptied
    }
}

// The draw spans the logical indexes, one per weight: (L - 0.6) × r truncated.
TEST(WeightedListRandom, DrawsSpanEveryWeightNotEveryStoredValue) {
    ArrayUtils::WeightedListRandom<std::string> list;
    list.Add("a", 3);
    list.Add("b", 1);
    struct Case {
        float r;
        int index;
        const char* value;
    };
    // Four entries give 3.4 × r: 0.9 makes 3.06, index 3, and 0.8 makes 2.72, index 2. Even r =
    // 1.0 gives 3.4, so truncation stays within the last index. The index reported is the logical
    // one: "b" is stored at 1 but answers 3.
    for (Case c : {Case{0.9f, 3, "b"}, Case{0.8f, 2, "a"}, Case{0.0f, 0, "a"}, Case{1.0f, 3, "b"}}) {
        Forced forced({c.r});
        int index = -1;
        EXPECT_EQ(c.value, list.GetRandom(index)) << c.r;
        EXPECT_EQ(c.index, index) << c.r;
    }
    ArrayUtils::WeightedListRandom<int> pair;
    pair.Add(1);
    pair.Add(2);
    {
        Forced forced({0.7f, 0.72f});
        EXPECT_EQ(0, pair.GetRandomIndex());  // 1.4 × 0.7 = 0.98
        // 1.4 × 0.72 = 1.008, just past the step to index 1.
        EXPECT_EQ(1, pair.GetRandomIndex());
    }
}

}  // namespace
