/*
 * Checks the NodeQueries searches, filters and sums against small stand-alone types over vectors,
 * maps, shared pointers and plain values. Node searches return the first match, whereas the
 * version search runs on and keeps the last one, so the order of the input matters to both.
 */
#include "foundation/NodeQueries.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using game::NodeQueries;

namespace {
// The queries accept these local types, so they depend on member names rather than on a particular
// class; renaming a member here breaks compilation.
struct Node {
    int32_t m_levelNumber = 0;
    std::vector<int32_t> m_childLevNums;
};
struct Version {
    std::string m_evolution;
    std::string m_transformation;
};
struct Entry {
    std::string path;
    int32_t scale = 0;
};
}  // namespace

TEST(NodeQueriesTest, NodesAreFoundByTheirFirstMatch) {
    auto a = std::make_shared<Node>(Node{5, {}});
    auto b = std::make_shared<Node>(Node{12, {30, 31}});
    auto c = std::make_shared<Node>(Node{12, {}});
    std::vector<std::shared_ptr<Node>> nodes{a, b, c};
    EXPECT_EQ(NodeQueries::FindNodeByLevel(nodes, 12), b);
    EXPECT_EQ(NodeQueries::FindNodeByLevel(nodes, 7), nullptr);
    EXPECT_EQ(NodeQueries::FindNodeByChildLevel(nodes, 31), b);
    EXPECT_EQ(NodeQueries::GetLevelNumbers(nodes), (std::vector<int32_t>{5, 12, 12}));
    std::map<int32_t, std::shared_ptr<Node>> pages{{0, a}, {3, b}};
    EXPECT_EQ(NodeQueries::FindNodeKeyByLevel(pages, 12), 3);
    // An unknown level yields the same key as level 5, which sits at key 0. The key alone cannot
    // tell the two apart, but the null result of FindNodeByLevel can.
    EXPECT_EQ(NodeQueries::FindNodeKeyByLevel(pages, 99), NodeQueries::FindNodeKeyByLevel(pages, 5));
    EXPECT_EQ(NodeQueries::FindNodeByLevel(pages, 99), nullptr);
}

TEST(NodeQueriesTest, AbsentNodesAreSkippedByEveryQuery) {
    auto a = std::make_shared<Node>(Node{5, {7}});
    // The leading null comes before the match, so a search that dereferenced it would fail before
    // reaching a.
    std::vector<std::shared_ptr<Node>> nodes{nullptr, a, nullptr};
    EXPECT_EQ(NodeQueries::GetLevelNumbers(nodes), (std::vector<int32_t>{5}));
    EXPECT_EQ(NodeQueries::FindNodeByLevel(nodes, 5), a);
    EXPECT_EQ(NodeQueries::FindNodeByChildLevel(nodes, 7), a);
}

TEST(NodeQueriesTest, AListOfNodesByValueAnswersAPointerIntoIt) {
    std::vector<Node> nodes{{5, {}}, {12, {1}}, {12, {2}}};
    // The pointer refers to the vector's own element and is valid only until the vector
    // reallocates.
    EXPECT_EQ(NodeQueries::FindNodeByLevel(nodes, 12), &nodes[1]);
    EXPECT_EQ(NodeQueries::FindNodeByLevel(nodes, 7), nullptr);
    const std::vector<Node>& view = nodes;
    EXPECT_EQ(NodeQueries::FindNodeByLevel(view, 5), &nodes[0]);
}

TEST(NodeQueriesTest, VersionFiltersKeepTheLastMatch) {
    std::vector<Version> records{{"a", "x"}, {"a", "y"}, {"a", "x"}, {"b", "x"}};
    std::vector<const Version*> list;
    for (const Version& v : records) {
        list.push_back(&v);
    }
    EXPECT_EQ(NodeQueries::FindVersion(list, "a", "x"), &records[2]);
    EXPECT_EQ(NodeQueries::FindVersion(list, "a", ""), &records[2]);
    EXPECT_EQ(NodeQueries::FindVersion(list, "", "x"), &records[3]);
    EXPECT_EQ(NodeQueries::FindVersion(list, "", ""), &records[3]);
    EXPECT_EQ(NodeQueries::FindVersion(list, "c", ""), nullptr);
    EXPECT_EQ(NodeQueries::FindVersion(list, Version{"a", "y"}), &records[1]);
}

TEST(NodeQueriesTest, DownloadEntriesListAndSum) {
    std::vector<Entry> entries{{"a/1", 10}, {"b/2", 2147483647}};
    EXPECT_EQ(NodeQueries::SelectEntryTexts(entries), (std::vector<std::string>{"a/1", "b/2"}));
    EXPECT_EQ(NodeQueries::SelectEntrySizes(entries), (std::vector<int32_t>{10, 2147483647}));
    // 10 + 2147483647 = 2147483657, and subtracting 2^32 leaves -2147483639.
    EXPECT_EQ(NodeQueries::SumEntrySizes(entries), -2147483639);  // 32-bit wrapping
    EXPECT_EQ(NodeQueries::SumEntrySizes(std::vector<Entry>{}), 0);
}
