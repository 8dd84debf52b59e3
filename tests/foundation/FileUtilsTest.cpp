/*
 * Runs the file helpers against a real temporary folder and checks contents, encodings, wildcard
 * matching, recursive copy and delete, and the text of failures. The fixture replaces the platform
 * hooks with fixed answers and counts storage dialog requests, so a test can tell how many guards
 * handled a failure. Missing sources are mostly quiet no-ops, while real failures arrive as
 * IOException with the operation's signature in front. Nested operations each add their own prefix
 * and each ask for the dialog.
 */
#include "foundation/FileUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "engine/store/TempFolder.h"
#include "foundation/GameLog.h"
#include "foundation/FoundationHooks.h"

using engine::testing::TempFolder;
using game::FileUtils;
namespace fs = std::filesystem;

// Members are built before SetUp and destroyed after TearDown, so the folder and the log capture
// exist for the whole test body and for both hook changes.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameLog::m_enabled = true;
        // What the platform bridges and the content downloads answer at run time.
        game::FoundationHooks::GetFreeStorage = [] { return 2048.0f; };
        // The counter is static, so the lambda can change it without capturing the fixture.
        game::FoundationHooks::ShowStorageDialog = [] { ++dialogRequests; };
        // The counter is not reset between tests, so each test compares against the value taken
        // here.
        dialogsBefore = Dialogs();
    }
    void TearDown() override {
        game::GameLog::m_enabled = false;
        game::FoundationHooks::GetFreeStorage = nullptr;
        game::FoundationHooks::ShowStorageDialog = nullptr;
    }
    static int Dialogs() {
        return dialogRequests;
    }
    static inline int dialogRequests = 0;
    // Returns the message of an IOException, or a fixed marker when nothing was thrown. Other
    // exception types pass through and fail the test.
    static std::string FailureOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const engine::IOException& failure) {
            return failure.what();
        }
        return "no failure";
    }

    TempFolder folder;
    engine::LogCapture log;
    int dialogsBefore = 0;
};

TEST_F(FileUtilsTest, MissingSourcesAreQuietNoOps) {
    EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("none.txt")), "");
    EXPECT_FALSE(FileUtils::ReadAllBytes(folder.PathOf("none.bin")).has_value());
    FileUtils::DeleteFile(folder.PathOf("none.txt"));
    FileUtils::DeleteDirectory(folder.PathOf("nodir"));
    // The missing source is noticed before the target folder is made, so "out" must not appear.
    FileUtils::CopyFile(folder.PathOf("none.txt"), folder.PathOf("out/copy.txt"));
    EXPECT_FALSE(fs::exists(folder.PathOf("out")));
    // Unlike the single-file copy, a directory copy creates its target even when the source is
    // missing.
    FileUtils::CopyDirectoryFiles(folder.PathOf("nodir"), folder.PathOf("made"));
    EXPECT_TRUE(fs::is_directory(folder.PathOf("made")));
    EXPECT_EQ(Dialogs(), dialogsBefore);
}

TEST_F(FileUtilsTest, TextsRoundTripInTheirEncodings) {
    FileUtils::WriteAllText(folder.PathOf("plain.txt"), "héllo");
    // Four ASCII letters plus two bytes for é make 6, so this overload writes no byte-order mark.
    EXPECT_EQ(FileUtils::GetFileLength(folder.PathOf("plain.txt")), 6);
    struct Case {
        FileUtils::Encoding encoding;
        int64_t length;
    };
    // UTF8 adds a three-byte mark: 3 + 6 = 9. Unicode is two bytes per character after a two-byte
    // mark: 2 + 5 * 2 = 12. Reading must strip either mark.
    for (Case c : {Case{FileUtils::Encoding::UTF8, 9}, Case{FileUtils::Encoding::Unicode, 12}}) {
        FileUtils::Save(folder.PathOf("enc.txt"), "héllo", c.encoding);
        EXPECT_EQ(FileUtils::GetFileLength(folder.PathOf("enc.txt")), c.length);
        EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("enc.txt")), "héllo");
    }
    FileUtils::WriteAllBytes(folder.PathOf("data.bin"), {1, 2, 3});
    EXPECT_EQ(FileUtils::ReadAllBytes(folder.PathOf("data.bin")), (std::vector<uint8_t>{1, 2, 3}));
    // Length has no neutral answer for a missing file, so it throws where the reads return empty
    // results.
    EXPECT_THROW(FileUtils::GetFileLength(folder.PathOf("none")), engine::FileNotFoundException);
}

TEST_F(FileUtilsTest, EveryEncodingOfTheEncodedWrites) {
    struct Case {
        FileUtils::Encoding encoding;
        std::vector<uint8_t> bytes;
        const char* readBack;
    };
    // Bytes are checked apart from the text read back, since a writer and reader that were wrong
    // in the same way would still round-trip. ASCII is the lossy case.
    const Case cases[] = {
        {FileUtils::Encoding::UTF8WithoutMark, {'h', 0xC3, 0xA9}, "hé"},
        {FileUtils::Encoding::ASCII, {'h', '?'}, "h?"},  // outside ASCII becomes '?'
        {FileUtils::Encoding::Unicode, {0xFF, 0xFE, 'h', 0, 0xE9, 0}, "hé"},
    };
    for (const Case& c : cases) {
        FileUtils::WriteAllText(folder.PathOf("enc.txt"), "hé", c.encoding);
        EXPECT_EQ(FileUtils::ReadAllBytes(folder.PathOf("enc.txt")), c.bytes);
        EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("enc.txt")), c.readBack);
    }
    FileUtils::WriteAllBytes(folder.PathOf("big.txt"), {0xFE, 0xFF, 0, 'h', 0, 0xE9});  // big-endian mark
    EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("big.txt")), "hé");
}

TEST_F(FileUtilsTest, PatternsMatchWildcardsOverTheWholeName) {
    for (const char* name : {"a.txt", "ab.txt", "abc.log", "b.txt"}) {
        FileUtils::WriteAllText(folder.PathOf(name), "x");
    }
    // Returns bare file names in sorted order, so the expectations depend neither on the folder's
    // path nor on listing order.
    auto names = [&](std::vector<std::string> patterns) {
        std::vector<std::string> found;
        for (const std::string& path : FileUtils::GetFiles(folder.PathOf(""), patterns)) {
            found.push_back(fs::path(path).filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    // A question mark stands for exactly one character, so "a.txt" is not matched.
    EXPECT_EQ(names({"a?.txt"}), (std::vector<std::string>{"ab.txt"}));
    EXPECT_EQ(names({"a*"}), (std::vector<std::string>{"a.txt", "ab.txt", "abc.log"}));
    EXPECT_EQ(names({"*.t*"}), (std::vector<std::string>{"a.txt", "ab.txt", "b.txt"}));
    // Stars may match nothing, including the doubled one at the end.
    EXPECT_EQ(names({"*b*.log**"}), (std::vector<std::string>{"abc.log"}));
    // "abc.log" contains a c but does not start with one, so a match inside the name is not
    // enough.
    EXPECT_TRUE(names({"c*"}).empty());
}

// Malformed UTF-8 reads as U+FFFD, with or without the byte-order mark, and from bytes alike.
TEST_F(FileUtilsTest, MalformedUtf8ReadsAsReplacementCharacters) {
    // E4 B8 begins a three-byte sequence that z cuts short, and FF can never occur in UTF-8. Each
    // of the three bad bytes becomes its own U+FFFD, and z survives.
    const std::vector<uint8_t> broken{'a', 0xE4, 0xB8, 'z', 0xFF};
    const std::string repaired = "a\xEF\xBF\xBD\xEF\xBF\xBDz\xEF\xBF\xBD";
    // The same bytes behind a UTF-8 mark; the mark must vanish from the text and not change the
    // repair.
    std::vector<uint8_t> marked{0xEF, 0xBB, 0xBF};
    marked.insert(marked.end(), broken.begin(), broken.end());
    for (const auto& bytes : {broken, marked}) {
        FileUtils::WriteAllBytes(folder.PathOf("broken.txt"), bytes);
        EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("broken.txt")), repaired);
    }
    EXPECT_EQ(FileUtils::BytesToText(broken), repaired);
    EXPECT_EQ(FileUtils::BytesToText({'h', 0xC3, 0xA9}), "h\xC3\xA9");
}

TEST_F(FileUtilsTest, CopyReplacesAnExistingTargetAndLeavesNoTemporaryFile) {
    FileUtils::WriteAllText(folder.PathOf("from.txt"), "new");
    FileUtils::CreateDirectory(folder.PathOf("deep/er"));
    FileUtils::WriteAllText(folder.PathOf("deep/er/to.txt"), "old");
    FileUtils::CopyFile(folder.PathOf("from.txt"), folder.PathOf("deep/er/to.txt"));
    EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("deep/er/to.txt")), "new");
    // Exactly one entry may remain in the folder, which would expose a leftover temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.PathOf("deep/er")), fs::directory_iterator()), 1);
}

TEST_F(FileUtilsTest, DirectoryCopyAndPatternDeleteWalkSubfolders) {
    FileUtils::CreateDirectory(folder.PathOf("src/sub"));
    FileUtils::WriteAllText(folder.PathOf("src/one.a"), "1");
    FileUtils::WriteAllText(folder.PathOf("src/two.b"), "2");
    FileUtils::WriteAllText(folder.PathOf("src/keep.c"), "3");
    FileUtils::WriteAllText(folder.PathOf("src/sub/three.a"), "4");
    FileUtils::CopyDirectoryFiles(folder.PathOf("src"), folder.PathOf("dst"));
    EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("dst/sub/three.a")), "4");
    EXPECT_TRUE(log.Contains("拷贝文件 --->"));

    // Files directly in the folder come before those in subfolders, so three.a follows two.b
    // although its pattern is listed first.
    EXPECT_EQ(FileUtils::GetFiles(folder.PathOf("src"), {"*.a", "*.b"}),
              (std::vector<std::string>{folder.PathOf("src/one.a"), folder.PathOf("src/two.b"),
                                        folder.PathOf("src/sub/three.a")}));
    // An empty pattern list selects nothing, not everything.
    FileUtils::DeleteFiles(folder.PathOf("src"), {});
    EXPECT_TRUE(fs::exists(folder.PathOf("src/one.a")));
    FileUtils::DeleteFiles(folder.PathOf("src"), {"*.a", "*.b"});
    EXPECT_FALSE(fs::exists(folder.PathOf("src/one.a")));
    EXPECT_FALSE(fs::exists(folder.PathOf("src/sub/three.a")));
    EXPECT_TRUE(fs::exists(folder.PathOf("src/keep.c")));
    // Pattern deletion removes files only; a subfolder stays even once it is empty.
    EXPECT_TRUE(fs::is_directory(folder.PathOf("src/sub")));
}

TEST_F(FileUtilsTest, DeleteDirectoryRemovesReadOnlyFilesAndNeverFollowsLinks) {
    FileUtils::CreateDirectory(folder.PathOf("outside"));
    FileUtils::CreateDirectory(folder.PathOf("tree/sub"));
    FileUtils::WriteAllText(folder.PathOf("outside/kept.txt"), "kept");
    FileUtils::WriteAllText(folder.PathOf("tree/sub/ro.txt"), "ro");
    fs::permissions(folder.PathOf("tree/sub/ro.txt"), fs::perms::owner_read);
    // The link points at a folder beside the tree. Deletion has to remove the link itself, or
    // kept.txt would be lost with it.
    fs::create_directory_symlink(folder.PathOf("outside"), folder.PathOf("tree/link"));
    FileUtils::DeleteDirectory(folder.PathOf("tree"));
    EXPECT_FALSE(fs::exists(folder.PathOf("tree")));
    EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("outside/kept.txt")), "kept");
}

TEST_F(FileUtilsTest, AFullDiskReportsTheFreeSpaceAfterTheStorageDialog) {
    // On Linux, writes to /dev/full fail with a no-space error, which gives a full disk without
    // filling one.
    std::string message = FailureOf([] { FileUtils::WriteAllBytes("/dev/full", {1, 2, 3}); });
    // Searching backwards from position 0 makes rfind a prefix test, so the system's own wording
    // after it is free to vary. The 2048 comes from the hook set in SetUp.
    EXPECT_EQ(message.rfind("WriteAllBytes(string path, byte[] bytes) ------>2048b    \nDisk full", 0), 0u)
        << message;
    EXPECT_EQ(Dialogs(), dialogsBefore + 1);
}

TEST_F(FileUtilsTest, NestedFailuresCarryEveryPrefix) {
    FileUtils::WriteAllText(folder.PathOf("blocker"), "a file where a folder is wanted");
    std::string message =
        FailureOf([&] { FileUtils::DeleteFiles(std::vector<std::string>{folder.PathOf("blocker/x")}); });
    EXPECT_EQ(message, "no failure");  // a path below a file is simply not there

    // The source exists, so the copy goes ahead and fails only when it has to create a folder
    // below a plain file. The inner CreateDirectory failure is wrapped again by CopyFile,
    // outermost prefix first.
    message = FailureOf(
        [&] { FileUtils::CopyFile(folder.PathOf("blocker"), folder.PathOf("blocker/inner/copy")); });
    EXPECT_EQ(message.rfind(".CopyFile(string from, string to) ------>\nCreateDirectory ------>\n", 0), 0u)
        << message;
    EXPECT_TRUE(log.Contains("CreateDirectory is miss  "));
    // The DeleteFiles call above asked for no dialog, so both requests belong to the copy.
    EXPECT_EQ(Dialogs(), dialogsBefore + 2);  // asked by each guard
}

TEST_F(FileUtilsTest, WritingAReadOnlyFileFailsWithTheOperationsPrefix) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root from writing";
    }
    FileUtils::WriteAllText(folder.PathOf("locked.txt"), "old");  // the folder exists already
    fs::permissions(folder.PathOf("locked.txt"), fs::perms::owner_read);
    std::string message = FailureOf([&] { FileUtils::WriteAllText(folder.PathOf("locked.txt"), "new"); });
    EXPECT_EQ(message.rfind("WriteAllText(string path, string info) ------>\nAccess to the path", 0), 0u)
        << message;
    // The refused write must leave the old content intact.
    EXPECT_EQ(FileUtils::ReadAllText(folder.PathOf("locked.txt")), "old");
}

TEST_F(FileUtilsTest, AnOrdinaryWriteFailureCarriesThePrefixAndALineBreak) {
    // A folder in the file's place makes the write fail whatever the user's permissions, so this
    // case needs no skip for root.
    FileUtils::CreateDirectory(folder.PathOf("taken"));
    std::string message =
        FailureOf([&] { FileUtils::Save(folder.PathOf("taken"), "x", FileUtils::Encoding::UTF8); });
    EXPECT_EQ(message.rfind("Save(string path, string info, Encoding enconding) ------>\n", 0), 0u)
        << message;
    EXPECT_EQ(message.find("Disk full"), std::string::npos);
    // The dialog is requested for ordinary failures too; only the full-disk text carries the
    // free-space figure.
    EXPECT_EQ(Dialogs(), dialogsBefore + 1);
    EXPECT_TRUE(fs::is_directory(folder.PathOf("taken")));
}
