/*
 * Checks how versions are compared, how a list of served versions is read from JSON and written
 * back, and how an entry is looked up in it. A comparison names the first of three parts that
 * differs, and the updater turns that answer into whether data is compatible. The lookups use the
 * same textual view of the parts, and where several entries match, the last one in the list is
 * returned.
 */
#include "content/VersionData.h"

#include <gtest/gtest.h>

#include "content/LevelDataUpdater.h"

namespace game {
namespace {

TEST(VersionData, ComparesPartByPartAsText) {
    struct Case {
        const char* a;
        const char* b;
        VersionUpdate expected;
    };
    // The result tells which part differs first, not which version is newer: "1.9.0" and "1.81.0"
    // both give TRANSFORMATION against their partners. Parts are compared as text, so "080"
    // differs from "80", and a fourth part is ignored.
    for (const Case& c : {Case{"2.0.0", "1.80.0", VersionUpdate::EVOLUTION}, Case{"1.81.0", "1.80.0", VersionUpdate::TRANSFORMATION},
                          Case{"1.80.7", "1.80.0", VersionUpdate::MODIFY}, Case{"1.80.0", "1.80.0", VersionUpdate::NULL_},
                          Case{"1.80.0.9", "1.80.0", VersionUpdate::NULL_}, Case{"1.9.0", "1.10.0", VersionUpdate::TRANSFORMATION},
                          Case{"1.080.0", "1.80.0", VersionUpdate::TRANSFORMATION}}) {
        const VersionData other(c.b);
        EXPECT_EQ(VersionData(c.a).Compare(&other), c.expected) << c.a << " " << c.b;
    }
    // No version to compare with gives the same answer as a difference in the third part.
    EXPECT_EQ(VersionData("1.2.3").Compare(nullptr), VersionUpdate::MODIFY);
    // The enumerator has an underscore because NULL is a macro; its text form leaves the
    // underscore out.
    EXPECT_EQ(engine::EnumToString(VersionUpdate::NULL_), "NULL");
    // A difference in the second part makes the data incompatible, while one in the third part, as
    // in 1.80.7 against 1.80.0, does not.
    EXPECT_FALSE(LevelDataUpdater::IsCompatible(LevelDataUpdater::CompareVersions("1.79.0", "1.80.0")));
    EXPECT_TRUE(LevelDataUpdater::IsCompatible(LevelDataUpdater::CompareVersions("1.80.7", "1.80.0")));
}

TEST(VersionList, ReadsTheFileAndFindsTheLastServedEntry) {
    const auto list = VersionList::Parse(
        R"({"androidversions":[{"version":"1.80.1"},{"version":"1.80.4"},{"version":"1.81.0"}],"iosversions":null})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->androidVersions.size(), 3u);
    EXPECT_TRUE(list->iosVersions.empty());
    // 1.80.1 and 1.80.4 both share the first two parts with 1.80.0, and the later entry wins.
    // 1.81.0 comes last but differs in its second part.
    const VersionData* found = list->FindVersion(VersionData("1.80.0"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_version, "1.80.4");
    // As numbers "01" and "1" would be equal, but as text they are not, so neither entry matches.
    const auto textual = VersionList::Parse(R"({"androidversions":[{"version":"1.8.0"},{"version":"01.80.0"}],"iosversions":[]})");
    ASSERT_TRUE(textual);
    EXPECT_EQ(textual->FindVersion(VersionData("1.80.0")), nullptr);
    const auto none = VersionList::Parse(R"({"androidversions":null,"iosversions":[]})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->FindVersion(VersionData("1.80.0")), nullptr);
}

TEST(VersionList, RefusesFilesThatDoNotFollowTheFormat) {
    // Both lists must be present, although either may be null. Each entry needs a version with
    // three non-negative numeric parts, and one bad entry refuses the whole file.
    for (const char* bad : {"", "{", R"({"androidversions":[]})", R"({"iosversions":[]})",
                            R"({"androidversions":{},"iosversions":[]})",
                            R"({"androidversions":[{"v":"1.0.0"}],"iosversions":[]})",
                            R"({"androidversions":[{"version":null}],"iosversions":[]})",
                            R"({"androidversions":[{"version":"1.80"}],"iosversions":[]})",
                            R"({"androidversions":[{"version":"1.x.0"}],"iosversions":[]})",
                            R"({"androidversions":[{"version":"1..0"}],"iosversions":[]})",
                            R"({"androidversions":[{"version":"1.80.-1"}],"iosversions":[]})",
                            R"({"androidversions":[3],"iosversions":[]})"}) {
        EXPECT_FALSE(VersionList::Parse(bad)) << bad;
    }
}

TEST(VersionList, TheTwoPartLookupAndTheWriterFollowTheReader) {
    const auto list = VersionList::Parse(
        R"({"androidversions":[{"version":"1.80.1"},{"version":"1.80.4"},{"version":"1.81.0"},{"version":"2.0.3"}],)"
        R"("iosversions":[{"version":"9.9.9"}]})");
    ASSERT_TRUE(list);
    struct Case {
        const char* evolution;
        const char* transformation;
        const char* expected;
    };
    // An empty argument matches any text in its place: "1" with an empty second part reaches
    // 1.81.0, and two empty ones reach the last entry, 2.0.3. A part must match whole, so "8" does
    // not find "80".
    for (const Case& c : {Case{"1", "80", "1.80.4"}, Case{"1", "", "1.81.0"}, Case{"", "", "2.0.3"},
                          Case{"", "80", "1.80.4"}, Case{"1", "8", "none"}, Case{"3", "0", "none"},
                          Case{"9", "9", "none"}}) {  // the other platform's list is never searched
        const VersionData* found = list->FindVersion(c.evolution, c.transformation);
        EXPECT_EQ(found != nullptr ? found->m_version : std::string("none"), c.expected)
            << c.evolution << "." << c.transformation;
    }

    const auto again = VersionList::Parse(list->ToJson());
    ASSERT_TRUE(again);
    // The lists hold shared pointers, and comparing those would compare addresses. Two parsed
    // lists can be equal only in their texts.
    const auto texts = [](const std::vector<std::shared_ptr<VersionData>>& versions) {
        std::vector<std::string> out;
        for (const auto& v : versions) {
            out.push_back(v->m_version);
        }
        return out;
    };
    EXPECT_EQ(texts(again->androidVersions), texts(list->androidVersions));
    EXPECT_EQ(texts(again->iosVersions), (std::vector<std::string>{"9.9.9"}));
    // An empty list must still be written under its key, since the reader refuses a file that
    // lacks one of the two.
    const auto none = VersionList::Parse(R"({"androidversions":null,"iosversions":null})");
    ASSERT_TRUE(none);
    const auto emptyAgain = VersionList::Parse(none->ToJson());
    ASSERT_TRUE(emptyAgain);
    EXPECT_TRUE(emptyAgain->androidVersions.empty() && emptyAgain->iosVersions.empty());
}

}  // namespace
}  // namespace game
