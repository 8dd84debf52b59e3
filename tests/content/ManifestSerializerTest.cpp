#include "content/ManifestSerializer.h"

#include <gtest/gtest.h>

#include "content/ContentFixture.h"

namespace game {
namespace {

using nlohmann::json;
using testing::Enciphered;

json File(const std::string& index, const std::string& path, json scale = "4") {
    return {{"index", index}, {"path", path}, {"md5", "bWQ1"}, {"scale", scale}};
}

json Group(const std::string& level, json keys) {
    json list = json::array();
    if (!keys.is_array()) {
        return {{"level", level}, {"keys", keys}};
    }
    for (const auto& key : keys) {
        list.push_back({{"index", key}});
    }
    return {{"level", level}, {"keys", list}};
}

json Root(json theme, json pack = nullptr) {
    return {{"version", "1.80.3"}, {"theme", theme}, {"assetbundle", pack}};
}

std::shared_ptr<RepositoryVersionData> Read(const json& root) {
    return ManifestSerializer::GetRepositorysDataByJson(Enciphered(root), ManifestSerializer::kEnciphered);
}

TEST(ManifestSerializer, ReadsAnEncipheredManifestAndAnswersItsLevelQueries) {
    const json theme = {{"files", {File("4", "T/a.png"), File("9", "T/b.png", nullptr), File("5", "T/c.png")}},
                        {"levelDatas", {Group("3", {"4", "4", "9"}), Group("1", {"9", "5", "77"}), Group("07", {"5"})}},
                        {"thumbnailLevelDatas", {Group("2", {"5"})}}};
    const auto record = Read(Root(theme, {{"files", {File("1", "x.ab")}}, {"levelDatas", {Group("3", {"1"})}},
                                         {"thumbnailLevelDatas", nullptr}}));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->version, "1.80.3");
    const ThemeManifest& t = record->themeManifest;
    const auto paths = [](const std::vector<VersionFileEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) {
            out.push_back(e.path);
        }
        return out;
    };
    EXPECT_EQ(paths(t.GetLevelFiles(3)), (std::vector<std::string>{"T/a.png", "T/a.png", "T/b.png"}));
    EXPECT_EQ(paths(t.GetLevelsFiles({3, 1})), (std::vector<std::string>{"T/a.png", "T/b.png", "T/c.png"}));
    EXPECT_TRUE(t.GetLevelFiles(7).empty());  // "07" is not 7
    EXPECT_TRUE(t.GetLevelFiles(99).empty());
    EXPECT_EQ(t.files.Find("9")->scale, 0);
    EXPECT_EQ(paths(t.GetThumbnailFiles(53)), (std::vector<std::string>{"T/c.png"}));
    EXPECT_TRUE(t.GetThumbnailFiles(0).empty());
    EXPECT_EQ(paths(record->packManifest.GetLevelFiles(3)), (std::vector<std::string>{"x.ab"}));
}

TEST(ManifestSerializer, ListShapesDecideWhatIsRead) {
    const auto objectFiles = Read(Root({{"files", json::object()}, {"levelDatas", {Group("1", {"1"})}},
                                        {"thumbnailLevelDatas", nullptr}}));
    ASSERT_TRUE(objectFiles);
    EXPECT_TRUE(objectFiles->themeManifest.levelDatas.Empty());
    const auto groups = Read(Root({{"files", {File("1", "a")}},
                                   {"levelDatas", {Group("1", json::object()), Group("2", {"1"})}},
                                   {"thumbnailLevelDatas", {Group("1", {"1"}), Group("2", json::object()), Group("3", {"1"})}}}));
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->themeManifest.levelDatas.Count(), 1);  // the bad group is skipped
    EXPECT_EQ(groups->themeManifest.thumbnailLevelDatas.Count(), 1);  // the bad group ends the list
    const auto empty = Read(Root(nullptr, nullptr));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->themeManifest.files.Empty());
}

TEST(ManifestSerializer, RefusesManifestsThatDoNotFollowTheFormat) {
    const json good = {{"files", {File("1", "a/b.png")}}, {"levelDatas", nullptr}, {"thumbnailLevelDatas", nullptr}};
    ASSERT_TRUE(Read(Root(good)));
    const auto withFile = [&](json file) {
        json theme = good;
        theme["files"] = {file};
        return Root(theme);
    };
    json noScale = File("1", "a");
    noScale.erase("scale");
    json noPack = Root(good);
    noPack.erase("assetbundle");
    const std::vector<std::pair<const char*, json>> cases = {
        {"number index", withFile({{"index", 1}, {"path", "a"}, {"md5", "m"}, {"scale", "1"}})},
        {"no scale", withFile(noScale)},
        {"negative size", withFile(File("1", "a", "-5"))},
        {"size not a number", withFile(File("1", "a", "12kb"))},
        {"parent segment", withFile(File("1", "../../etc/x"))},
        {"absolute path", withFile(File("1", "/etc/x"))},
        {"backslash path", withFile(File("1", "a\\b"))},
        {"null path", withFile({{"index", "1"}, {"path", nullptr}, {"md5", "m"}, {"scale", "1"}})},
        {"no assetbundle", noPack},
        {"null version", {{"version", nullptr}, {"theme", nullptr}, {"assetbundle", nullptr}}},
    };
    for (const auto& [what, root] : cases) {
        EXPECT_FALSE(Read(root)) << what;
    }
    EXPECT_FALSE(ManifestSerializer::GetRepositorysDataByJson("not a manifest", 1));
}

// Plain JSON is not cipher text: it is refused, not read as it stands.
TEST(ManifestSerializer, APlainManifestReadAsEncipheredIsRefused) {
    const json root = Root(nullptr, nullptr);
    EXPECT_FALSE(ManifestSerializer::GetRepositorysDataByJson(root.dump(), ManifestSerializer::kEnciphered));
    EXPECT_TRUE(ManifestSerializer::GetRepositorysDataByJson(root.dump(), 0));
}

// What is written reads back to the same answers, key texts and all; mode 1 enciphers it.
TEST(ManifestSerializer, AWrittenManifestReadsBackToTheSameAnswers) {
    const json theme = {{"files", {File("4", "T/a.png"), File("9", "T/b.png", nullptr), File("4", "T/later.png"),
                                   File(" 5", "T/c.png")}},
                        {"levelDatas", {Group("3", {"4", "4", "9"}), Group("07", {"9"}), Group("1", {" 5", "5"})}},
                        {"thumbnailLevelDatas", {Group("2", {"9"})}}};
    const json pack = {{"files", {File("1", "x.ab")}}, {"levelDatas", {Group("3", {"1"})}}, {"thumbnailLevelDatas", nullptr}};
    const auto record = Read(Root(theme, pack));
    ASSERT_TRUE(record);

    const std::string enciphered = ManifestSerializer::ToRepositorysJson(*record, ManifestSerializer::kEnciphered);
    const std::string plain = ManifestSerializer::ToRepositorysJson(*record, 0);
    EXPECT_FALSE(json::accept(enciphered));
    EXPECT_EQ(CryptoUtils::DesDecrypt(enciphered, CryptoSettings::Key(), CryptoSettings::Iv()), plain);
    const json written = json::parse(plain);
    EXPECT_EQ(written["theme"]["files"][1], (json{{"index", "9"}, {"path", "T/b.png"}, {"md5", "bWQ1"}, {"scale", "0"}}));
    EXPECT_EQ(written["assetbundle"]["thumbnailLevelDatas"], json::array());

    const auto again = ManifestSerializer::GetRepositorysDataByJson(enciphered, ManifestSerializer::kEnciphered);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->version, "1.80.3");
    const auto paths = [](const std::vector<VersionFileEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) {
            out.push_back(e.path + ":" + std::to_string(e.index) + ":" + std::to_string(e.scale));
        }
        return out;
    };
    for (const ManifestSection* section : {&record->themeManifest, &again->themeManifest}) {
        EXPECT_EQ(paths(section->GetLevelFiles(3)),
                  (std::vector<std::string>{"T/later.png:4:4", "T/later.png:4:4", "T/b.png:9:0"}));
        EXPECT_TRUE(section->GetLevelFiles(7).empty());                                   // "07" stays "07"
        EXPECT_EQ(paths(section->GetLevelFiles(1)), (std::vector<std::string>{"T/c.png:5:4"}));  // " 5" is not "5"
        EXPECT_EQ(section->GetThumbnailKeys(2), (std::vector<std::string>{"9"}));
    }
    EXPECT_EQ(paths(again->packManifest.GetLevelFiles(3)), (std::vector<std::string>{"x.ab:1:4"}));

    // A section that was null is written empty and reads back empty; WriteTheme touches "theme" only.
    const auto bare = Read(Root(nullptr, nullptr));
    ASSERT_TRUE(bare);
    json root = {{"other", 1}};
    bare->themeManifest.WriteTheme(root);
    EXPECT_EQ(root, (json{{"other", 1},
                          {"theme", {{"files", json::array()}, {"levelDatas", json::array()},
                                     {"thumbnailLevelDatas", json::array()}}}}));
}

}  // namespace
}  // namespace game
