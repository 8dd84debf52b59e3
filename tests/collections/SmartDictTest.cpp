/*
 * Checks that a dictionary built on a key list and a value list keeps insertion order, answers
 * refused keys and indices with defaults, and words its log messages exactly. Each test builds its
 * own dictionary, and many compare ToString() output because one string covers keys, values and
 * order together. Tests that judge log output put a logging switch and a capture in scope before
 * the calls, then read the captured entries in call order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/SmartDict.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace {

using game::ArrayUtils;
using Dict = ArrayUtils::SmartDict<std::string, std::string>;

// The flag is static, so it is tied to a scope: the destructor turns logging off even when a
// failed ASSERT leaves the test early. It sets false instead of restoring the earlier value, so an
// inner LogOn would also end logging for an outer one.
struct LogOn {
    LogOn() { game::GameLog::m_enabled = true; }
    ~LogOn() { game::GameLog::m_enabled = false; }
};

void AddThreePairs(Dict& dict) {
    dict.Add("a", "1");
    dict.Add("b", "2");
    dict.Add("c", "3");
}

TEST(SmartDict, NewDictionaryIsEmpty) {
    Dict dict;
    EXPECT_EQ(0, dict.Length());
    EXPECT_EQ(-1, dict.LastIndex());
    EXPECT_EQ("Null", dict.ToString());
    EXPECT_FALSE(dict.ContainsKey("a"));
    EXPECT_EQ(-1, dict.IndexOfKey("a"));
    // Before the first pair there is no key list at all, so a caller must test for null before
    // dereferencing.
    EXPECT_EQ(nullptr, dict.Keys());
}

TEST(SmartDict, AddsKeepOrderAndKeysFindTheirValues) {
    Dict dict;
    EXPECT_EQ(0, dict.Add("a", "1"));
    EXPECT_EQ(1, dict.Add("b", "2"));
    EXPECT_EQ(2, dict.Add("c", "3"));
    EXPECT_EQ("2", dict["b"].Value());
    dict["b"] = "9";
    EXPECT_EQ("a:1, b:9, c:3", dict.ToString());
    EXPECT_EQ("a=1; b=9; c=3", dict.ToString("; ", "="));
    EXPECT_EQ("3", dict.Last());
    EXPECT_EQ(2, dict.IndexOfValue("3"));
}

TEST(SmartDict, RefusedKeysAndIndicesLogCodedTexts) {
    LogOn on;
    engine::LogCapture capture;
    Dict dict;
    AddThreePairs(dict);
    EXPECT_EQ("", dict["x"].Value());
    // Assigning through a missing key adds no pair: the write is logged and dropped, as the final
    // ToString() shows.
    dict["x"] = "v";
    // A refused duplicate answers with the index of the existing pair, here 1, and leaves its
    // value "2" alone. The result therefore does not tell whether anything was added.
    EXPECT_EQ(1, dict.Add("b", "7"));
    std::string value = "keep";
    EXPECT_FALSE(dict.TryGetValueByIndex(3, value));
    // A failed read overwrites the out argument with the default, so "keep" is lost.
    EXPECT_EQ("", value);
    std::string key = "keep";
    EXPECT_FALSE(dict.TryGetKeyByIndex(-1, key));
    EXPECT_FALSE(dict.TrySetValueByIndex(5, "q"));
    // AddNew with a known key, RemoveAt(-1) and Remove of an unknown key log nothing, which keeps
    // the count below at six.
    EXPECT_EQ(1, dict.AddNew("b", "8"));
    dict.RemoveAt(-1);
    dict.Remove("zz");

    ASSERT_EQ(6u, capture.Entries().size());
    const auto& e = capture.Entries();
    EXPECT_EQ("SMDT: attempt to get value from a SmartDict using the invalid key: 'x'", e[0].message);
    EXPECT_EQ(engine::LogType::Warning, e[0].type);
    EXPECT_EQ(
        "SMDT: attempt to set value of 'v' for a SmartDict using the invalid key: 'x'.  Returning String "
        "value of ",
        e[1].message);
    EXPECT_EQ("SMDT: attempt to add a new value of '7' to a SmartDict using the duplicate key: 'b'",
              e[2].message);
    EXPECT_EQ(
        "SMDT: attempt to get value from a SmartDict using the invalid index: 3 (outside of current index "
        "range "
        "of 0 to 2)",
        e[3].message);
    EXPECT_EQ(engine::LogType::Log, e[3].type);
    EXPECT_NE(std::string::npos, e[4].message.find("invalid index: -1 ("));
    EXPECT_EQ(
        "SMDT: attempt to set value of 'q' for a SmartDict using the invalid index: 5 (outside of current "
        "index "
        "range of 0 to 2).  Returning String value of ",
        e[5].message);
    EXPECT_EQ("a:1, b:2, c:3", dict.ToString());
}

TEST(SmartDict, DuplicatesAllowedActOnTheFirstPair) {
    Dict dict(true);
    dict.Add("k", "1");
    EXPECT_EQ(1, dict.Add("k", "2"));
    EXPECT_EQ("1", dict["k"].Value());
    EXPECT_EQ(0, dict.IndexOfKey("k"));
    // Only the first "k" goes, so the second pair moves to the front and its "2" becomes reachable
    // by key.
    dict.Remove("k");
    EXPECT_EQ("2", dict["k"].Value());
}

TEST(SmartDict, RemovalAndPositionalWrites) {
    Dict dict;
    AddThreePairs(dict);
    dict.Remove("a");
    EXPECT_EQ("b:2, c:3", dict.ToString());
    EXPECT_EQ(3u, dict.Keys()->size());          // storage never shrinks
    // The keys are now b, b. Lookup stops at the first match, so dict["b"] still reads "2" and not
    // the "3" at index 1.
    EXPECT_TRUE(dict.TrySetKeyByIndex(1, "b"));  // no duplicate test
    EXPECT_EQ("2", dict["b"].Value());
    bool valid = false;
    EXPECT_EQ("b", dict.GetKeyByIndex(1, valid));
    EXPECT_TRUE(valid);
    dict.Clear();
    EXPECT_EQ(0, dict.Length());
    EXPECT_EQ(nullptr, dict.Keys());
    EXPECT_EQ(0, dict.Add("z", "0"));
}

TEST(SmartDict, EmptyLastAndNullValuesText) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::SmartDict<std::string, std::shared_ptr<int>> dict;
    // An empty dictionary passes its last index, -1, on to the value list, so the message starts
    // with LIST and not SMDT.
    EXPECT_EQ(nullptr, dict.Last());
    EXPECT_EQ(1u, capture.Entries().size());
    EXPECT_EQ(0u, capture.Entries()[0].message.find(
                      "LIST: attempt to get value from List using the invalid index: -1"));
    dict.Add("a", std::make_shared<int>(1));
    dict.Add("b", nullptr);
    EXPECT_EQ(nullptr, dict["zz"].Value());
}

TEST(SmartDict, SharesTheListsItWasGiven) {
    auto keys = std::make_shared<ArrayUtils::List<std::string>>();
    auto values = std::make_shared<ArrayUtils::List<int>>();
    // The dictionary works on the caller's own lists, so a pair added through it shows up in both
    // of them.
    ArrayUtils::SmartDict<std::string, int> dict(keys, values);
    dict.Add("a", 4);
    EXPECT_EQ(1, keys->Length());
    EXPECT_EQ(4, static_cast<int>((*values)[0]));
}

TEST(SmartDict, PositionalReadsWritesAndRemovalsOnValidIndices) {
    Dict dict;
    AddThreePairs(dict);
    EXPECT_EQ(3, dict.AddNew("d", "4"));  // a new key is added
    EXPECT_EQ("4", dict.Last());
    std::string value;
    EXPECT_TRUE(dict.TryGetValueByIndex(1, value));
    EXPECT_EQ("2", value);
    EXPECT_TRUE(dict.TrySetValueByIndex(1, "20"));
    EXPECT_EQ("20", dict["b"].Value());
    // Only the key changes: "x" takes over the value "3" that "c" had at index 2.
    EXPECT_TRUE(dict.TrySetKeyByIndex(2, "x"));
    EXPECT_EQ("3", dict["x"].Value());
    EXPECT_FALSE(dict.ContainsKey("c"));
    dict.RemoveAt(0);
    EXPECT_EQ("b:20, x:3, d:4", dict.ToString());
    EXPECT_EQ(2, dict.LastIndex());
    const std::string text = (*dict.Values())[0];
    EXPECT_EQ("20", text);  // the storage moved down with the removal
}

TEST(SmartDict, KeyWritesOutsideTheRangeAreRefusedAndTheIndexerConverts) {
    LogOn on;
    engine::LogCapture capture;
    Dict dict;
    AddThreePairs(dict);
    EXPECT_FALSE(dict.TrySetKeyByIndex(9, "k"));
    ASSERT_EQ(1u, capture.Entries().size());
    EXPECT_NE(std::string::npos, capture.Entries()[0].message.find("invalid index: 9"));
    EXPECT_EQ("a:1, b:2, c:3", dict.ToString());
    const std::string read = dict["b"];  // the indexer reads as the value itself
    EXPECT_EQ("2", read);
}

}  // namespace
