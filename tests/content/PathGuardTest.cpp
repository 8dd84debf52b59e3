/*
 * Checks which content paths are accepted, first by their text alone and then against a real
 * folder. The fixture supplies a temporary root and a data folder, where links and plain files are
 * planted so that a path that reads well can still be refused.
 */
#include "content/PathGuard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/ContentFixture.h"

namespace game {
namespace {

using testing::ContentFixture;
namespace fs = std::filesystem;

TEST(PathGuard, RefusesEveryPathThatCouldLeaveItsFolder) {
    for (const char* bad : {"", "/abs", "../x", "a/../../x", "a/./b", "./a", "a//b", "a\\..\\..\\x", "a\\b", "C:x",
                            "c:/windows", "a/\x01b", "a/b\x7f", "..", ".", "/", "a/b/.."}) {
        EXPECT_FALSE(PathGuard::IsSafeRelative(bad)) << bad;
    }
    // The length is given because a plain literal would stop at the zero byte and leave "a", which
    // is accepted.
    EXPECT_FALSE(PathGuard::IsSafeRelative(std::string("a\0b", 3)));
    // The player's folder and the store's and logs' files are never content.
    for (const char* playerData : {"player", "player/", "player/x.png", "prefs.db", "prefs.db-wal", "prefs.db-shm",
                                   "prefs.db.corrupt-1", "Theme/prefs.db", "analytics.log", "a/analytics.log"}) {
        EXPECT_FALSE(PathGuard::IsSafeRelative(playerData)) << playerData;
    }
    // "a/player" passes while "player/x.png" does not: that folder is refused only as the first
    // part, but "Theme/prefs.db" is refused below a folder too.
    for (const char* good : {"a", "a/b.png", "Repositorys/ANDROID/Resources/x.ab", "dir/", "a.b/c..d", "a/player",
                             "players/x", "prefs.txt"}) {
        EXPECT_TRUE(PathGuard::IsSafeRelative(good)) << good;
    }
}

class PathGuardFolders : public ContentFixture {};

TEST_F(PathGuardFolders, ResolvesInsideItsFolderAndRefusesLinkedParents) {
    const std::string base = Data().string();
    EXPECT_EQ(PathGuard::Resolve(base, "a/b.txt"), base + "a/b.txt");
    fs::create_directories(root / "outside");
    fs::create_symlink(root / "outside", Data("link"));
    EXPECT_FALSE(PathGuard::Resolve(base, "link/b.txt"));
    EXPECT_FALSE(PathGuard::Resolve(base, "link"));  // the link itself is never replaced
    // A plain file cannot serve as a parent folder either.
    testing::WriteFile(Data("file"), "x");
    EXPECT_FALSE(PathGuard::Resolve(base, "file/b.txt"));
    EXPECT_FALSE(PathGuard::Resolve("relative-root", "a"));
    EXPECT_EQ(PathGuard::RelativeTo(base, base + "a/b"), "a/b");
    EXPECT_FALSE(PathGuard::RelativeTo(base, base + "a/../../b"));
    EXPECT_FALSE(PathGuard::RelativeTo(base, "/elsewhere/a"));
}

}  // namespace
}  // namespace game
