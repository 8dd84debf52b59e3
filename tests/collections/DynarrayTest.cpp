/*
 * Checks a list of fixed capacity that refuses values once full, and arrays whose values move
 * between an active and an inactive list, with a paused list in the advanced kind. The list hands
 * out snapshots that are replaced, not edited, when its content changes. The active arrays append
 * a moved value to the end of its new list, so the expected texts depend on the order of the calls
 * before them. Joined turns a list, or its absence, into text for those comparisons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/ActiveArray.h"
#include "collections/Dynarray.h"
#include "engine/scene/Random.h"

namespace {

using game::ArrayUtils;

TEST(Dynarray, NewOneIsEmptyAndAnswersDefaults) {
    ArrayUtils::Dynarray<int> d(3);
    EXPECT_EQ(0, d.Length());
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_FALSE(d.IsFull());
    EXPECT_EQ(nullptr, d.GetStored());
    EXPECT_EQ("Null", d.ToString());
    // Starting from 5 proves that a failed pick overwrites the out parameter with the default 0.
    int value = 5;
    EXPECT_FALSE(d.CanGetRandom(value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(0, d.GetRandom());
}

TEST(Dynarray, FillsToCapacityRemovesAndSnapshots) {
    ArrayUtils::Dynarray<int> d(3);
    EXPECT_TRUE(d.Add(3));
    EXPECT_TRUE(d.Add(-1));
    EXPECT_TRUE(d.Add(12));
    EXPECT_TRUE(d.IsFull());
    EXPECT_FALSE(d.Add(4));
    EXPECT_EQ("3, -1, 12", d.ToString());
    auto first = d.GetStored();
    EXPECT_EQ(first, d.GetStored());  // same array until the content changes
    EXPECT_TRUE(d.Remove(-1));
    EXPECT_FALSE(d.IsFull());
    auto second = d.GetStored();
    EXPECT_NE(first, second);
    EXPECT_EQ((std::vector<int>{3, 12}), *second);
    EXPECT_EQ((std::vector<int>{3, -1, 12}), *first);  // a kept snapshot stays as it was
    EXPECT_FALSE(d.Remove(9));
    d.Reset();
    EXPECT_TRUE(d.IsEmpty());
    d.Add(8);
    EXPECT_EQ("8", d.ToString());
}

TEST(Dynarray, DuplicatesAndAddNew) {
    ArrayUtils::Dynarray<int> d(4);
    d.Add(1);
    d.Add(2);
    d.Add(1);
    int found = -1;
    EXPECT_TRUE(d.Contains(1, found));
    EXPECT_EQ(0, found);
    // Only the first match goes: 1, 2, 1 becomes 2, 1, with the later values closing the gap.
    d.Remove(1);
    EXPECT_EQ("2, 1", d.ToString());
    EXPECT_FALSE(d.AddNew(2));
    EXPECT_TRUE(d.AddNew(5));
    EXPECT_EQ("2, 1, 5", d.ToString());
}

TEST(Dynarray, CapacityFromStartingValues) {
    // A capacity below the number of starting values cuts them off: 3 is dropped and the list is
    // already full.
    ArrayUtils::Dynarray<int> capped(2, std::vector<int>{1, 2, 3});
    EXPECT_EQ("1, 2", capped.ToString());
    EXPECT_TRUE(capped.IsFull());
    // An empty starting vector gives capacity 0. Callers cannot wait for IsFull() to learn that
    // such a list takes nothing; the answer of Add tells them.
    ArrayUtils::Dynarray<int> none(std::vector<int>{});
    EXPECT_EQ(0, none.MaxLength());
    EXPECT_FALSE(none.Add(1));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(none.IsFull());  // never full, yet nothing goes in
    EXPECT_TRUE(none.IsNotFull());
    EXPECT_FALSE(none.Add(1));
    none.Reset();
    EXPECT_FALSE(none.IsFull());
    ArrayUtils::Dynarray<int> negative(-3);
    EXPECT_FALSE(negative.Add(1));
    EXPECT_FALSE(negative.IsFull());
    EXPECT_TRUE(negative.IsEmpty());
    EXPECT_EQ(nullptr, negative.GetStored());
}

TEST(Dynarray, RandomPickUsesTheSharedSource) {
    ArrayUtils::Dynarray<int> d(3);
    d.Add(10);
    d.Add(20);
    d.Add(30);
    engine::Random::ForceNext({0.0f, 1.0f, 0.5f});
    EXPECT_EQ(10, d.GetRandom());
    // A forced 1.0 gives (3 - 0.6) * 1.0 = 2.4, hence index 2: the top of the random range still
    // lands on the last value.
    EXPECT_EQ(30, d.GetRandom());
    EXPECT_EQ(20, d.GetRandom());  // (3 - 0.6) * 0.5 = 1.2
    // The forced values live in the shared source, so they are cleared here to keep them out of
    // later tests.
    engine::Random::ClearForced();
}

TEST(Dynarray, TextJoinsEmptyTextsByTheJoiningRule) {
    ArrayUtils::Dynarray<std::string> d(3);
    d.Add("");
    d.Add("b");
    d.Add("");
    // No separator is written while the text so far is empty, so the leading empty value leaves no
    // trace. The last one still gets its separator after "b".
    EXPECT_EQ("b, ", d.ToString());
}

// The getters hand out a null pointer instead of an empty list, so null has to be handled before
// the dereference.
std::string Joined(const std::shared_ptr<std::vector<int>>& values) {
    return values ? ArrayUtils::IntArrayToString(*values) : "null";
}

TEST(ActiveArray, CountingArrayMovesValuesBetweenLists) {
    // The argument is the last value, not the count: 3 gives the values 0 to 3, four slots that
    // start inactive.
    ArrayUtils::ActiveCount count(3);
    EXPECT_EQ(4, count.Length());
    EXPECT_TRUE(count.AllInactive());
    EXPECT_TRUE(count.NoneActive());
    EXPECT_EQ(4, count.TotalInactive());
    EXPECT_EQ("Inactive: 0, 1, 2, 3", count.ToString().value());
    EXPECT_TRUE(count.Activate(2));
    EXPECT_TRUE(count.Activate(0));
    // The active list keeps the order of activation, not slot order, so 2 stands before 0. In the
    // same way 2 goes behind 1 and 3 when it is deactivated below.
    EXPECT_EQ("2, 0", Joined(count.GetActives()));
    EXPECT_EQ("1, 3", Joined(count.GetInactives()));
    EXPECT_TRUE(count.Deactivate(2));
    EXPECT_EQ("0", Joined(count.GetActives()));
    EXPECT_EQ("1, 3, 2", Joined(count.GetInactives()));
    EXPECT_EQ("Active: 0, Inactive: 1, 3, 2", count.ToString().value());
    // A change to the state a value already has is refused, and so is a value outside the array,
    // such as 9.
    EXPECT_FALSE(count.Activate(0));
    EXPECT_FALSE(count.Deactivate(1));
    EXPECT_FALSE(count.Activate(9));
}

TEST(ActiveArray, RangesValidityAndFullLists) {
    // The last value comes first and the starting value second, so (5, 3) holds 3, 4, 5 while (2,
    // 5) has nothing to count and is invalid.
    ArrayUtils::ActiveCount range(5, 3);
    EXPECT_EQ(3, range.Length());
    EXPECT_EQ("Inactive: 3, 4, 5", range.ToString().value());
    ArrayUtils::ActiveCount none(2, 5);
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.Activate(2));
    EXPECT_FALSE(none.ToString().has_value());
    // Both calls must simply return on an invalid array; the checks after them show that it still
    // has no slots.
    none.Clear();
    none.Reset();
    // Invalid arrays have no slots: none of them is active, and none is inactive either.
    EXPECT_FALSE(none.AllActive());
    EXPECT_FALSE(none.AllInactive());
    EXPECT_TRUE(none.NoneActive());
    EXPECT_TRUE(none.NoneInactive());
    ArrayUtils::ActiveAdvCount noneAdv(-1);
    EXPECT_FALSE(noneAdv.IsValid());
    EXPECT_FALSE(noneAdv.AllActive());
    EXPECT_FALSE(noneAdv.AllInactive());
    EXPECT_FALSE(noneAdv.AllPaused());
    EXPECT_FALSE(noneAdv.Pause(0));

    ArrayUtils::ActiveCount pair(1);
    pair.Activate(0);
    pair.Activate(1);
    EXPECT_TRUE(pair.AllActive());
    EXPECT_TRUE(pair.NoneInactive());
    int value = 7;
    EXPECT_FALSE(pair.CanGetRandomInactive(value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(nullptr, pair.GetInactives());
    EXPECT_TRUE(pair.IsValidIndex(0));
    EXPECT_FALSE(pair.IsValidIndex(-1));
    EXPECT_FALSE(pair.IsValidIndex(2));
}

TEST(ActiveArray, BooleansTextAndClear) {
    ArrayUtils::ActiveCount count(1);
    count.Activate(1);
    // The second line lists the active state in slot order, whatever the order of the lists: slot
    // 0 is False, slot 1 True.
    EXPECT_EQ("Active: 1, Inactive: 0\n  False, True", count.ToString(true));
    // Clear drops the slots themselves, so index 0 stops being valid and Activate is refused.
    // Reset, tested below, keeps the slots and makes them inactive.
    count.Clear();
    EXPECT_EQ("Null", count.ToString().value());
    EXPECT_FALSE(count.IsValidIndex(0));
    EXPECT_FALSE(count.Activate(0));
    EXPECT_EQ(0, count.TotalInactive());
}

TEST(ActiveArray, ResetRefillsTheInactiveListInSlotOrder) {
    ArrayUtils::ActiveCount count(3);
    count.Activate(2);
    count.Activate(1);
    // Before this call the inactive list is 0, 3. Appending the active values 2 and 1 would give
    // 0, 3, 2, 1, so the expected order proves a rebuild from the slots.
    count.Reset();
    EXPECT_TRUE(count.NoneActive());
    EXPECT_EQ("0, 1, 2, 3", Joined(count.GetInactives()));
    EXPECT_TRUE(count.Activate(3));
    EXPECT_EQ("0, 1, 2", Joined(count.GetInactives()));
}

TEST(ActiveArrayAdv, PausingTakesValuesOutOfTheirStateList) {
    ArrayUtils::ActiveAdvCount count(3);
    EXPECT_TRUE(count.NonePaused());
    EXPECT_TRUE(count.Pause(1));
    EXPECT_EQ("0, 2, 3", Joined(count.GetInactives()));
    EXPECT_EQ("Inactive: 0, 2, 3, Paused: 1", count.ToString().value());
    EXPECT_FALSE(count.Pause(1));
    EXPECT_TRUE(count.Unpause(1));
    EXPECT_FALSE(count.Unpause(1));
    // An unpaused value joins the end of its list; it does not return to its old place between 0
    // and 2.
    EXPECT_EQ("0, 2, 3, 1", Joined(count.GetInactives()));

    count.Activate(2);
    count.Pause(2);
    EXPECT_TRUE(count.NoneActive());
    count.Unpause(2);
    EXPECT_EQ("2", Joined(count.GetActives()));
    count.Pause(0);
    count.Reset();
    EXPECT_TRUE(count.NonePaused());
    EXPECT_EQ("0, 1, 2, 3", Joined(count.GetInactives()));
}

// A paused value stays only in the paused list while its active state changes, and joins the
// list of its state by then when it is unpaused: no value is ever listed twice.
TEST(ActiveArrayAdv, StateChangesOfAPausedValueWaitForUnpause) {
    ArrayUtils::ActiveAdvCount count(2);
    EXPECT_TRUE(count.Pause(1));
    EXPECT_TRUE(count.Activate(1));
    EXPECT_TRUE(count.NoneActive());
    EXPECT_EQ("0, 2", Joined(count.GetInactives()));
    // The first Activate already changed the state, although 1 is still listed as paused, so a
    // second one changes nothing and is refused.
    EXPECT_FALSE(count.Activate(1));
    EXPECT_TRUE(count.Unpause(1));
    EXPECT_EQ("1", Joined(count.GetActives()));
    EXPECT_EQ("0, 2", Joined(count.GetInactives()));

    EXPECT_TRUE(count.Pause(1));
    EXPECT_TRUE(count.Deactivate(1));
    EXPECT_TRUE(count.NoneActive());
    EXPECT_TRUE(count.Unpause(1));
    EXPECT_TRUE(count.NoneActive());
    EXPECT_EQ("0, 2, 1", Joined(count.GetInactives()));
    // The three lists together must cover the three slots exactly once: 0 + 3 + 0.
    EXPECT_EQ(3, count.TotalActive() + count.TotalInactive() + count.TotalPaused());
}

TEST(ActiveArray, ObjectValues) {
    ArrayUtils::ActiveArrayAdv<std::string> names(std::vector<std::string>{"a", "b"});
    // Calls take the value itself, not its index.
    EXPECT_TRUE(names.Activate("b"));
    EXPECT_EQ("Active: b, Inactive: a", names.ToString().value());
    EXPECT_EQ(2, names.Length());
    EXPECT_TRUE(names.Pause("a"));
    EXPECT_TRUE(names.AllPaused() == false);
}

}  // namespace
