/*
 * Checks the growing collection on which the array and list kinds rest: when storage is built, how
 * it grows and shrinks, which hooks run, and how searching, removing, filling and printing behave.
 * Length counts entries and can be less than the number of storage slots, a difference many tests
 * turn on. Storage may be absent until first use, and a collection built full comes back full
 * after a clear. Recorder notes its hook calls in order, so tests can compare whole sequences. Bad
 * indices give a default value and, while logging is on, a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "collections/List.h"
#include "engine/runtime/EnumNames.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "foundation/GameLog.h"

namespace collections_test {
// Unnamed is left out of the registered names below, so that the text tests have a value that must
// print as its number, 7.
enum class Shade : int32_t { Dark = 0, Light = 1, Unnamed = 7 };
}
ENGINE_ENUM_NAMES(collections_test::Shade, Dark, Light)

namespace {

using game::ArrayUtils;
using game::GameLog;

// Messages appear only while the switch is on. The destructor turns it off so that a test without
// the guard, such as the one for the switched-off log, starts from the off state.
struct LogOn {
    LogOn() { GameLog::m_enabled = true; }
    ~LogOn() { GameLog::m_enabled = false; }
};

// Copies the entries alone, not the spare slots behind them. A missing array gives an empty
// vector, so tests that care about the difference check ToArray() for null as well.
std::vector<int> Entries(ArrayUtils::ClassTypeSmartCollectionLight<int>& c) {
    std::vector<int> out;
    auto array = c.ToArray();
    for (int i = 0; array && i < c.Length(); ++i) {
        out.push_back((*array)[i]);
    }
    return out;
}

// A kind that writes down every hook call, and can refuse growth.
class Recorder : public ArrayUtils::ClassTypeSmartCollection<int> {
public:
    // The set-up runs in this constructor's body, where virtual calls already reach the overrides
    // below and calls already exists. Hooks called from a base class constructor would not be
    // recorded.
    explicit Recorder(int startingSize = 1, bool full = false) {
        InitializeSmartCollection(startingSize, full, "RCRD", "Recorder");
    }
    // Runs the set-up again on a live object with another code and name, to show that the old
    // state is replaced.
    void SetUp(int startingSize, bool full, const char* code) {
        InitializeSmartCollection(startingSize, full, code, "Other");
    }
    // Construction already fills this list, so tests clear it just before the step they examine.
    std::vector<std::string> calls;
    bool refuseGrowth = false;

    using ClassTypeSmartCollectionLight<int>::EnactContract;
    using ClassTypeSmartCollectionLight<int>::ErrorString;
    using ClassTypeSmartCollectionLight<int>::Function;
    using ClassTypeSmartCollectionLight<int>::ClassCode;
    using ClassTypeSmartCollectionLight<int>::startingSize;
    // Makes the slot count visible to tests, to be compared with Length(), which counts entries.
    int Size() const { return size(); }

protected:
    void PreInitialize() override { calls.push_back("PreInitialize"); }
    // The recorded text tells whether starting values came with the set-up; the pointer is null
    // without them.
    void OnInitialize(const std::vector<int>* v) override {
        calls.push_back(v ? "OnInitialize(v)" : "OnInitialize");
    }
    // The flag is written as 1 or 0: Clear gives 1, while Reset and the set-up give 0.
    void PreClear(bool r) override { calls.push_back(std::string("PreClear(") + (r ? "1)" : "0)")); }
    void OnClear(bool r) override { calls.push_back(std::string("OnClear(") + (r ? "1)" : "0)")); }
    void PreChange(int i, const int& v) override {
        calls.push_back("PreChange(" + std::to_string(i) + "," + std::to_string(v) + ")");
    }
    void OnChange(int i, const int& v) override {
        calls.push_back("OnChange(" + std::to_string(i) + "," + std::to_string(v) + ")");
    }
    // The second part is 1 for a value appended at the end and 0 for one inserted at an index.
    void OnAdd(int i, bool end) override {
        calls.push_back("OnAdd(" + std::to_string(i) + (end ? ",1)" : ",0)"));
    }
    // An empty index, recorded as "none", stands for growth at the end; an insert into a full
    // collection passes its index.
    void OnExtend(std::optional<int> i) override {
        calls.push_back("OnExtend(" + (i ? std::to_string(*i) : std::string("none")) + ")");
    }
    void OnContract(int i, int n) override {
        calls.push_back("OnContract(" + std::to_string(i) + "," + std::to_string(n) + ")");
    }
    // Growth is asked for here first, so answering false lets a test see what Add does when it
    // gets no new slot.
    bool ShouldExtend() override {
        calls.push_back("ShouldExtend");
        return !refuseGrowth;
    }
};

TEST(SmartCollectionLifeCycle, NewListHasNoArrayUntilFirstRead) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::List<int> list;
    EXPECT_EQ(nullptr, list.ToArray());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(-1, list.LastIndex());
    EXPECT_EQ("Null", list.ToString());
    // The index is refused because there are no entries, yet the read builds the storage. The text
    // therefore changes from "Null" for no storage to "Empty" for storage without entries.
    EXPECT_EQ(0, static_cast<int>(list[0]));
    ASSERT_EQ(1u, capture.Entries().size());
    EXPECT_EQ(
        "LIST: attempt to get value from List using the invalid index: 0 (outside of current index range 0 "
        "to 0 (0)",
        capture.Entries()[0].message);
    ASSERT_NE(nullptr, list.ToArray());
    EXPECT_EQ(1u, list.ToArray()->size());
    EXPECT_EQ("Empty", list.ToString());
}

TEST(SmartCollectionLifeCycle, StateAfterConstructionByKind) {
    struct Case {
        const char* name;
        ArrayUtils::ClassTypeSmartCollectionLight<int>* c;
        int length, size;
        bool empty, full;
    };
    // Sizes below 1 and an empty list of values still give an Array one entry, since this kind is
    // full from the start. A List made from an empty vector gets one spare slot and no entries,
    // while one made from nullopt has no storage at all.
    ArrayUtils::Array<int> array3(3);
    ArrayUtils::Array<int> array0(0), arrayNeg(-2), arrayEmpty(std::vector<int>{});
    ArrayUtils::Array<int> arrayValues({4, 5});
    ArrayUtils::List<int> listValues({1, 2}), listEmptyValues(std::vector<int>{});
    ArrayUtils::List<int> listNull(std::nullopt);
    ArrayUtils::SmartCollection<int> fullFour(4, true);
    // For a bool collection the lone true gives one existing entry, so the next Add goes to index
    // 1.
    ArrayUtils::SmartCollection<bool> fullBool(true);
    const std::vector<Case> cases = {
        {"Array(3)", &array3, 3, 3, false, true},
        {"Array(0)", &array0, 1, 1, false, true},
        {"Array(-2)", &arrayNeg, 1, 1, false, true},
        {"Array({})", &arrayEmpty, 1, 1, false, true},
        {"Array({4,5})", &arrayValues, 2, 2, false, true},
        {"List({1,2})", &listValues, 2, 2, false, true},
        {"List({})", &listEmptyValues, 0, 1, true, false},
        {"List(null)", &listNull, 0, 0, true, false},
        {"SmartCollection(4,full)", &fullFour, 4, 4, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.length, c.c->Length());
        // Absent storage counts as size 0, which separates List(null) from List({}) in the table.
        EXPECT_EQ(c.size, c.c->ToArray() ? static_cast<int>(c.c->ToArray()->size()) : 0);
        EXPECT_EQ(c.empty, c.c->IsEmpty());
        EXPECT_EQ(c.full, c.c->IsFull());
    }
    EXPECT_EQ((std::vector<int>{4, 5}), Entries(arrayValues));
    EXPECT_EQ("0, 0, 0", array3.ToString());
    EXPECT_EQ(1, fullBool.Length());
    EXPECT_EQ(1, fullBool.Add(true));
    EXPECT_EQ(2, fullBool.Length());
}

TEST(SmartCollectionLifeCycle, ClearedFullArrayComesBackFullOnNextRead) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::Array<int> array(3);
    array[1] = 7;
    array.Clear();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(0, array.Length());
    // The read rebuilds all three slots as default entries before the index is checked. Index 0 is
    // valid again, nothing is logged, and the 7 written earlier is gone.
    EXPECT_EQ(0, static_cast<int>(array[0]));
    EXPECT_EQ(3, array.Length());
    EXPECT_EQ((std::vector<int>{0, 0, 0}), Entries(array));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(SmartCollectionLifeCycle, HooksOfSetUpClearAndResetRunInOrder) {
    Recorder r(4, true);
    // A full collection builds its storage during set-up, so OnInitialize comes last, after the
    // old content has been cleared.
    EXPECT_EQ((std::vector<std::string>{"PreInitialize", "PreClear(0)", "OnClear(0)", "OnInitialize"}),
              r.calls);
    r.calls.clear();
    r.Clear();
    r.Reset();
    EXPECT_EQ((std::vector<std::string>{"PreClear(1)", "OnClear(1)", "PreClear(0)", "OnClear(0)"}), r.calls);
    EXPECT_EQ("RCRD", r.ClassCode());
    EXPECT_EQ(4, r.startingSize());
    r.calls.clear();
    r.SetUp(2, false, "AGAN");
    // This set-up is not full, so storage waits for first use: OnInitialize is missing and
    // ToArray() is null.
    EXPECT_EQ((std::vector<std::string>{"PreInitialize", "PreClear(0)", "OnClear(0)"}), r.calls);
    EXPECT_EQ("AGAN", r.ClassCode());
    EXPECT_EQ(nullptr, r.ToArray());
}

TEST(SmartCollectionAccess, BadIndexLogsCodedTextAndAnswersDefault) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::List<int> list({1, 2, 3});
    EXPECT_EQ(0, static_cast<int>(list[5]));
    EXPECT_EQ(0, static_cast<int>(list[-1]));
    // Index 3 equals the length and is refused like any other beyond the last entry; the upper
    // bound in the message is the length, not the last valid index.
    EXPECT_EQ(0, static_cast<int>(list[3]));
    ArrayUtils::Array<int> array(4);
    array[-1] = 7;
    ArrayUtils::List<std::string> texts({"a", "b"});
    // Insert needs an existing entry at the index, so inserting at the length is refused and does
    // not append.
    texts.Insert(2, "x");
    ASSERT_EQ(5u, capture.Entries().size());
    EXPECT_EQ(
        "LIST: attempt to get value from List using the invalid index: 5 (outside of current index range 0 "
        "to 3 (3)",
        capture.Entries()[0].message);
    EXPECT_NE(std::string::npos, capture.Entries()[1].message.find("invalid index: -1 ("));
    EXPECT_EQ(
        "ARAY: attempt to set value of 7 for Array using the invalid index: -1 (outside of current index "
        "range 0 to 4 "
        "(4).  Returning default Int32 value of 0",
        capture.Entries()[3].message);
    EXPECT_EQ(
        "LIST: attempt to insert new value of x into List using the invalid index: 2 (outside of current "
        "index range 0 "
        "to 2 (2)",
        capture.Entries()[4].message);
    EXPECT_EQ("a, b", texts.ToString());
}

TEST(SmartCollectionAccess, LogSwitchOffChangesNoAnswer) {
    // No guard here: the refused read must still answer the default, and only the message is
    // missing.
    engine::LogCapture capture;
    ArrayUtils::List<int> list({1});
    EXPECT_EQ(0, static_cast<int>(list[4]));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(SmartCollectionAccess, SetRunsChangeHooksAroundTheWrite) {
    Recorder r(3, true);
    r.calls.clear();
    r[1] = 9;
    // Both hooks receive the new value, so neither argument list shows what was overwritten.
    EXPECT_EQ((std::vector<std::string>{"PreChange(1,9)", "OnChange(1,9)"}), r.calls);
    EXPECT_EQ(9, static_cast<int>(r[1]));
}

TEST(SmartCollectionGrowth, AppendGrowsOneSlotAndCallsExtendThenAdd) {
    Recorder r;
    r.calls.clear();
    // The first add builds the single starting slot and fits into it, so growth is not asked for.
    // The second finds the storage full, asks, grows from one slot to two and only then adds.
    EXPECT_EQ(0, r.Add(5));
    EXPECT_TRUE(r.IsFull());
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_EQ(1, r.Size());
    EXPECT_EQ((std::vector<std::string>{"OnInitialize", "OnAdd(0,1)"}), r.calls);
    r.calls.clear();
    EXPECT_EQ(1, r.Add(6));
    EXPECT_EQ(2, r.Size());
    EXPECT_EQ((std::vector<std::string>{"ShouldExtend", "OnExtend(none)", "OnAdd(1,1)"}), r.calls);
}

TEST(SmartCollectionGrowth, InsertIntoFullCollectionGrowsAtTheIndex) {
    Recorder r;
    r.Add(1);
    r.Add(2);
    r.calls.clear();
    r.Insert(0, 9);
    EXPECT_EQ((std::vector<int>{9, 1, 2}), Entries(r));
    EXPECT_EQ(3, r.Size());
    // Growth receives the insert index, so the gap is opened while the storage grows, before OnAdd
    // reports the new entry.
    EXPECT_EQ((std::vector<std::string>{"ShouldExtend", "OnExtend(0)", "OnAdd(0,0)"}), r.calls);

    // Removing the entry at index 2 leaves its slot free. The next insert shifts 9 and 1 within
    // the three slots, so no growth hooks appear.
    r.EnactContract(2, 1);
    r.calls.clear();
    r.Insert(0, 8);
    EXPECT_EQ((std::vector<int>{8, 9, 1}), Entries(r));
    EXPECT_EQ((std::vector<std::string>{"OnAdd(0,0)"}), r.calls);
}

TEST(SmartCollectionGrowth, RefusedGrowthOverwritesLastEntry) {
    Recorder r(2, true);
    r.refuseGrowth = true;
    // Both slots hold entries and no third may be made, so 7 replaces the last one: Add answers
    // index 1 and the length stays 2.
    EXPECT_EQ(1, r.Add(7));
    EXPECT_EQ(2, r.Length());
    EXPECT_EQ((std::vector<int>{0, 7}), Entries(r));
}

TEST(SmartCollectionGrowth, ExtendOfClearedFullKindRebuildsThenGrows) {
    ArrayUtils::SmartCollection<int> c(2, true);
    c.Clear();
    // The two default entries are rebuilt first and one slot is added after them. The new slot
    // counts as an entry, so the collection is full at 3.
    c.Extend();
    EXPECT_EQ(3, c.Length());
    EXPECT_EQ(3, static_cast<int>(c.ToArray()->size()));
    EXPECT_TRUE(c.IsFull());
}

TEST(SmartCollectionGrowth, HandedOutArraySharesWritesUntilGrowth) {
    ArrayUtils::List<int> list;
    list.Add(7);
    list.Add(8);
    auto array = list.ToArray();
    EXPECT_EQ((std::vector<int>{7, 8}), *array);
    // The list and the handed-out array share storage at this point, so a write on either side is
    // seen on the other.
    list[0] = 1;
    (*array)[1] = 2;
    EXPECT_EQ(1, (*array)[0]);
    EXPECT_EQ(2, static_cast<int>(list[1]));
    list.Add(9);  // replaces the storage: the old array stays valid and separate
    list[0] = 5;
    EXPECT_EQ((std::vector<int>{1, 2}), *array);
    EXPECT_EQ((std::vector<int>{5, 2, 9}), *list.ToArray());
}

TEST(SmartCollectionGrowth, ListKindsFromTheEdgeCases) {
    ArrayUtils::List<int> sized(4);
    // The argument reserves four slots without making entries, so the first value goes to index 0
    // and three slots stay free.
    EXPECT_EQ(0, sized.Add(5));
    EXPECT_FALSE(sized.IsFull());
    EXPECT_EQ((std::vector<int>{5, 0, 0, 0}), *sized.ToArray());

    ArrayUtils::List<int> list({1, 3});
    list.AddNew(3);
    EXPECT_EQ((std::vector<int>{1, 3}), Entries(list));
    list.AddNew(4);
    EXPECT_EQ((std::vector<int>{1, 3, 4}), Entries(list));
    list.Insert(1, 9);
    EXPECT_EQ((std::vector<int>{1, 9, 3, 4}), Entries(list));

    ArrayUtils::List<int> three;
    three.Add(1);
    three.Add(2);
    three.Add(3);
    three.RemoveAt(0);
    // The removal left a spare slot, so this insert shifts 2 and 3 up inside the existing storage
    // and must not lose the last value.
    three.Insert(0, 9);
    EXPECT_EQ((std::vector<int>{9, 2, 3}), Entries(three));

    ArrayUtils::SmartCollection<int> sc(2, true);
    sc.Clear(true);
    // The two default entries come back before the value is appended, so 5 lands at index 2, not
    // 0.
    EXPECT_EQ(2, sc.Add(5));
    EXPECT_EQ((std::vector<int>{0, 0, 5}), Entries(sc));

    ArrayUtils::List<int> empty;
    // An empty list has no entry at index 0, so even this insert is refused and a first value has
    // to come through Add.
    empty.Insert(0, 9);
    EXPECT_EQ(0, empty.Length());
}

TEST(SmartCollectionContract, RemovalsCloseTheGapAndKeepSlots) {
    Recorder r(3, true);
    r[0] = 1;
    r[1] = 2;
    r[2] = 3;
    r.calls.clear();
    r.EnactContract(1, 1);
    EXPECT_EQ((std::vector<int>{1, 3}), Entries(r));
    EXPECT_FALSE(r.IsFull());
    // The slot behind the last entry still holds the old 3. Code that reads the array directly
    // must stop at Length().
    EXPECT_EQ(3, (*r.ToArray())[2]);
    EXPECT_EQ((std::vector<std::string>{"OnContract(1,1)"}), r.calls);
    r.calls.clear();
    // Asking for three when two entries are left empties the collection: the storage is dropped
    // through the clear hooks, and OnContract still reports the 3 that was asked for.
    r.EnactContract(0, 3);
    EXPECT_EQ(nullptr, r.ToArray());
    EXPECT_EQ((std::vector<std::string>{"PreClear(1)", "OnClear(1)", "OnContract(0,3)"}), r.calls);
}

TEST(SmartCollectionContract, OutOfRangeContractionsNeverLeaveZeroToSize) {
    struct Case {
        int index, total;
        std::vector<int> expected;
    };
    // Totals below 1 and indices outside the entries change nothing. {2, 2} is cut to the one
    // entry behind index 2, while {1, 5} asks for more than the collection holds and empties it,
    // entry 0 included.
    const std::vector<Case> cases = {
        {0, 0, {1, 2, 3}}, {1, -2, {1, 2, 3}}, {-1, 1, {1, 2, 3}}, {5, 1, {1, 2, 3}},
        {3, 1, {1, 2, 3}}, {2, 2, {1, 2}},     {1, 2, {1}},        {1, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "," + std::to_string(c.total));
        Recorder r(3, true);
        r[0] = 1;
        r[1] = 2;
        r[2] = 3;
        r.calls.clear();
        r.EnactContract(c.index, c.total);
        EXPECT_EQ(c.expected, Entries(r));
        const int removed = 3 - static_cast<int>(c.expected.size());
        // A cut request reports the real number: {2, 2} removes one entry, so the hook gets (2,1).
        // Cases that remove nothing or clear everything are left out of this check.
        if (removed > 0 && !c.expected.empty()) {  // the hook sees what actually went
            EXPECT_EQ("OnContract(" + std::to_string(c.index) + "," + std::to_string(removed) + ")",
                      r.calls.back());
        }
        // The invariant under test is 0 <= Length() <= slot count, whatever was asked for.
        EXPECT_LE(r.Length(), r.Size());
        EXPECT_GE(r.Length(), 0);
    }
}

TEST(SmartCollectionSearch, SearchAndCountByTable) {
    ArrayUtils::List<int> list({3, 4, 3});
    // -7 cannot be an index or the not-found answer -1, so the check shows that the search wrote
    // its result.
    int found = -7;
    EXPECT_TRUE(list.Contains(3, found));
    EXPECT_EQ(0, found);
    EXPECT_EQ(1, list.IndexOf(4));
    EXPECT_EQ(-1, list.IndexOf(9));
    int first = -7;
    EXPECT_EQ(2, list.TotalOf(3, first));
    EXPECT_EQ(0, first);
    // Only the first run counts: the second 3 stands behind the 4, so the run is 1 long although
    // the total is 2.
    EXPECT_EQ(1, list.TotalConsequetiveOf(3));
    EXPECT_FALSE(list.ContainsNot(4));

    ArrayUtils::List<int> runs({5, 5, 7, 5});
    EXPECT_EQ(3, runs.TotalOf(5));
    EXPECT_EQ(2, runs.TotalConsequetiveOf(5));
    int total = 0;
    EXPECT_TRUE(runs.Contains(5, first, total));
    // The third argument receives the length of the first run, 2, and not the total of 3.
    EXPECT_EQ(2, total);

    ArrayUtils::List<int> pair({3, 4});
    const std::vector<int> none;
    EXPECT_TRUE(pair.ContainsAll(std::vector<int>{4, 3}));
    EXPECT_FALSE(pair.ContainsAll(std::vector<int>{4, 9}));
    // An empty list of wanted values answers false, not the true that a plain loop over nothing
    // would give, and a null one is treated the same way. ContainsNotAll is the exact opposite.
    EXPECT_FALSE(pair.ContainsAll(none));
    EXPECT_TRUE(pair.ContainsNotAll(none));
    EXPECT_FALSE(pair.ContainsAll(nullptr));
    EXPECT_TRUE(pair.ContainsAny(std::vector<int>{9, 4}));
    EXPECT_TRUE(pair.ContainsNotAny(std::vector<int>{9}));
    EXPECT_TRUE(pair.ContainsNotAny(nullptr));

    EXPECT_TRUE(pair.ContainsIndex(0));
    EXPECT_FALSE(pair.ContainsIndex(2));
    EXPECT_FALSE(pair.ContainsIndex(-1));
    ArrayUtils::List<int> fresh;
    EXPECT_FALSE(fresh.ContainsIndex(0));
}

TEST(SmartCollectionSearch, FloatEqualityMatchesNaNAndSignedZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ArrayUtils::List<float> floats({nan, 0.0f});
    // The operator == says NaN differs from itself, so this search needs its own float comparison.
    // That comparison still treats 0 and -0 as equal.
    EXPECT_TRUE(floats.Contains(nan));
    EXPECT_TRUE(floats.Contains(-0.0f));
    ArrayUtils::List<std::optional<bool>> optionals({std::nullopt, true});
    // An empty optional is a value that can be searched for, distinct from false.
    EXPECT_EQ(0, optionals.IndexOf(std::nullopt));
    EXPECT_EQ(1, optionals.IndexOf(true));
    EXPECT_EQ(-1, optionals.IndexOf(false));
}

TEST(SmartCollectionRemove, RemovalsByTable) {
    using Op = void (*)(ArrayUtils::List<int>&);
    // The op lambdas capture nothing, which lets them convert to the plain function pointer. The
    // cleared field says whether the storage itself must be gone, not merely empty.
    struct Case {
        const char* name;
        std::vector<int> start;
        Op op;
        std::vector<int> expected;
        bool cleared;
    };
    // Removals by value take the first match or first run and leave later ones. Removing as many
    // entries as there are, or more, drops the storage whatever the start index, so RemoveAt(1,5)
    // takes entry 0 too. RemoveLast() on an empty list also drops the spare slot such a list
    // starts with.
    const std::vector<Case> cases = {
        {"RemoveConsequetive(5)",
         {1, 5, 5, 2, 5},
         [](ArrayUtils::List<int>& l) { l.RemoveConsequetive(5); },
         {1, 2, 5},
         false},
        {"RemoveConsequetive absent",
         {1, 2},
         [](ArrayUtils::List<int>& l) { l.RemoveConsequetive(5); },
         {1, 2},
         false},
        {"Remove(3)", {3, 4, 3}, [](ArrayUtils::List<int>& l) { l.Remove(3); }, {4, 3}, false},
        {"RemoveAt(5)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveAt(5); }, {1, 2, 3}, false},
        {"RemoveAt(0) of one", {1}, [](ArrayUtils::List<int>& l) { l.RemoveAt(0); }, {}, true},
        {"RemoveAt(1,5)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveAt(1, 5); }, {}, true},
        {"RemoveLast(2)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveLast(2); }, {1}, false},
        {"RemoveLast(3)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveLast(3); }, {}, true},
        {"RemoveLast(7)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveLast(7); }, {}, true},
        {"RemoveFirst(2)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveFirst(2); }, {3}, false},
        {"RemoveFirst()", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveFirst(); }, {2, 3}, false},
        {"RemoveLast() on empty", {}, [](ArrayUtils::List<int>& l) { l.RemoveLast(); }, {}, true},
        {"RemoveFirst(3)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveFirst(3); }, {}, true},
        {"RemoveFirst(9)", {1, 2, 3}, [](ArrayUtils::List<int>& l) { l.RemoveFirst(9); }, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArrayUtils::List<int> list(c.start);
        c.op(list);
        EXPECT_EQ(c.expected, Entries(list));
        EXPECT_EQ(c.cleared, list.ToArray() == nullptr);
        if (c.cleared) {
            EXPECT_EQ("Null", list.ToString());
        }
    }
}

TEST(SmartCollectionFill, FillWithMakesEverySlotAnEntry) {
    ArrayUtils::List<int> fresh(4);
    // Nothing was added before, yet all four slots become entries: the fill covers the storage and
    // raises the length to match.
    fresh.FillWith(7);
    EXPECT_EQ((std::vector<int>{7, 7, 7, 7}), Entries(fresh));
    EXPECT_TRUE(fresh.IsFull());

    ArrayUtils::List<int> list(4);
    list.Add(1);
    list.Add(2);
    list.Add(3);
    list.FillWith(7);
    // The fourth slot was spare, so the length goes from 3 to 4 and no old value survives.
    EXPECT_EQ((std::vector<int>{7, 7, 7, 7}), Entries(list));
}

TEST(SmartCollectionText, TextsOfElementTypes) {
    ArrayUtils::List<float> floats({1.5f, 1.0f / 3.0f, 1e-5f, -2.0f});
    // Floats print with up to seven significant digits, without trailing zeros, and with a
    // two-digit exponent for very small values.
    EXPECT_EQ("1.5, 0.3333333, 1E-05, -2", floats.ToString());
    ArrayUtils::List<bool> bools({true, false});
    // The number format has no effect on bools.
    EXPECT_EQ("True, False", bools.ToString("0.0"));
    ArrayUtils::List<std::optional<float>> optionals({std::nullopt, 2.5f});
    // An empty optional prints as nothing but keeps its separator, even in first place. Dynarray
    // differs here, as it writes no separator after a leading empty text.
    EXPECT_EQ(", 2.5", optionals.ToString());
    using collections_test::Shade;
    ArrayUtils::List<Shade> shades({Shade::Light, Shade::Dark, Shade::Unnamed});
    EXPECT_EQ("Light, Dark, 7", shades.ToString());
}

TEST(SmartCollectionText, KeyFormOfTheErrorTextNamesTheKeyAlone) {
    Recorder r(2, true);
    // The key form carries no index range and no note on a returned default, since neither applies
    // to a key. Without a value argument the set form prints the element type's default, 0.
    EXPECT_EQ("RCRD: attempt to get value from Recorder using the unound key: k",
              r.ErrorString("k", Recorder::Function::GetKey));
    EXPECT_EQ("RCRD: attempt to set value of 0 for Recorder using the unound key: k",
              r.ErrorString("k", Recorder::Function::SetKey));
    EXPECT_EQ(
        "RCRD: attempt to set value of 4 for Recorder using the invalid index: 9 (outside of current index "
        "range 0 to 2 (2).  Returning default Int32 value of 0",
        r.ErrorString(9, Recorder::Function::Set, 4));
}

TEST(SmartCollectionText, ObjectReferencesCompareByIdentityAndWriteTheirName) {
    engine::Object first("Tile");
    engine::Object second("Tile");
    ArrayUtils::List<engine::Object*> objects({&first, nullptr});
    EXPECT_EQ(0, objects.IndexOf(&first));
    // Both objects are called "Tile", so only a comparison by address can miss the second one
    // here.
    EXPECT_EQ(-1, objects.IndexOf(&second));
    EXPECT_EQ(1, objects.IndexOf(nullptr));
    // The null entry prints as empty text after its separator.
    EXPECT_EQ("Tile, ", objects.ToString());
}

TEST(ArrayUtilsStatics, IntArrayTextAndCountOut) {
    // A missing array and an empty one give different texts, so a log line can tell them apart.
    EXPECT_EQ("NULL", ArrayUtils::IntArrayToString(nullptr));
    EXPECT_EQ("EMPTY", ArrayUtils::IntArrayToString(std::vector<int>{}));
    EXPECT_EQ("4, -1", ArrayUtils::IntArrayToString(std::vector<int>{4, -1}));
    // The end comes first and is included: (5, 2) counts 2, 3, 4, 5, and equal bounds give one
    // value. An end below the start gives null, so callers must check before dereferencing.
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5}), *ArrayUtils::CountOutArray(5, 2));
    EXPECT_EQ((std::vector<int>{2}), *ArrayUtils::CountOutArray(2, 2));
    EXPECT_EQ(nullptr, ArrayUtils::CountOutArray(1, 2));
}

}  // namespace
