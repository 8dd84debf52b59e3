/*
 * Builds small archives in a scratch folder, runs ZipUtility's packing and unpacking on them, and
 * compares the resulting folder trees with what was there before. Unpacking is held to an
 * all-or-nothing rule: an install adds or replaces the archive's files and keeps the others, while
 * a refused or killed one leaves the target's files as they were. Refusals are recognised by the
 * prefix of the exception text, and the staging folder must be gone after successes and refusals
 * alike. Tree and Failure carry most of these checks. The size and entry caps are static, so a
 * test that lowers them relies on TearDown to restore them.
 */
#include "content/ZipUtility.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <random>

#include "content/ContentFixture.h"
#include "engine/runtime/Exceptions.h"
#include "engine/store/KillSeed.h"

namespace game {
namespace {

using testing::ContentFixture;
using testing::MakeZip;
using testing::ReadFile;
using testing::WriteFile;
namespace fs = std::filesystem;

class ZipUtilityTest : public ContentFixture {
protected:
    void TearDown() override {
        // The caps are static members shared by the whole process. GoogleTest runs TearDown after
        // failed assertions too, so a test that lowered them cannot make later archives fail.
        ZipUtility::MaxEntries = 65536;
        ZipUtility::MaxTotalBytes = 2ull * 1024 * 1024 * 1024;
        ContentFixture::TearDown();
    }
    // The trailing slash marks the text as a folder; the path itself is not created here, which
    // lets a test check that a failed call did not create it.
    std::string Target() const { return (root / "target").string() + "/"; }

    // Every file below the folder with its text.
    static std::map<std::string, std::string> Tree(const fs::path& folder) {
        std::map<std::string, std::string> files;
        // A folder that does not exist gives an empty map instead of an exception, because
        // recursive_directory_iterator throws on a missing path.
        if (!fs::exists(folder)) {
            return files;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // Folders are left out, so empty ones need their own is_directory check. The test
            // follows a link to a file, which is then listed with the text it points at, but the
            // iterator does not descend into linked folders.
            if (entry.is_regular_file()) {
                files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
            }
        }
        return files;
    }

    // Returns the exception's text, or an empty string when nothing was thrown. The callers look
    // for a prefix at position 0, which an empty string does not have, so an archive that was
    // wrongly accepted fails the check.
    std::string Failure(const std::string& archive, const std::string& target) {
        try {
            ZipUtility::UnzipFile(archive, target);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(ZipUtilityTest, ExtractsFoldersAndFilesAndReplacesWhatWasThere) {
    const std::string archive = (root / "a.zip").string();
    // A name that ends in a slash stands for a folder; empty.txt has the same empty text but must
    // become a file of size 0.
    MakeZip(archive, {{"a/b/", ""}, {"c.txt", "top"}, {"d/e/f.txt", "deep"}, {"empty.txt", ""}});
    WriteFile(root / "target/c.txt", "old");
    WriteFile(root / "target/keep.txt", "kept");
    WriteFile(root / "target/d/e/f.txt", "old deep");
    WriteFile(root / "target/d/e/g.txt", "kept deep");
    WriteFile(root / "target/d/h/i.txt", "kept folder");
    // Here the existing item has another type than the entry: a/b is a file on disk and a folder
    // in the archive, and the archive wins.
    WriteFile(root / "target/a/b", "a file where the archive brings a folder");
    fs::create_symlink(root / "target/keep.txt", root / "target/d/link");
    EXPECT_TRUE(ZipUtility::UnzipFile(archive, Target()));
    EXPECT_TRUE(fs::is_directory(root / "target/a/b"));
    EXPECT_EQ(ReadFile(root / "target/c.txt"), "top");
    EXPECT_EQ(ReadFile(root / "target/d/e/f.txt"), "deep");
    EXPECT_EQ(fs::file_size(root / "target/empty.txt"), 0u);
    EXPECT_EQ(ReadFile(root / "target/keep.txt"), "kept");
    EXPECT_EQ(ReadFile(root / "target/d/e/g.txt"), "kept deep");
    EXPECT_EQ(ReadFile(root / "target/d/h/i.txt"), "kept folder");
    // is_symlink looks at the link itself, so the check would notice if the link had been swapped
    // for a copy of keep.txt.
    EXPECT_TRUE(fs::is_symlink(root / "target/d/link"));
    EXPECT_EQ(fs::read_symlink(root / "target/d/link"), root / "target/keep.txt");
    EXPECT_FALSE(fs::exists(root / "target" / ZipUtility::kStagingName));

    // Four signature bytes and 18 zero bytes form the 22-byte end record, which is all that an
    // empty zip contains. The counted constructors are needed because a plain literal would end at
    // the first zero byte.
    WriteFile(archive, std::string("PK\x05\x06", 4) + std::string(18, '\0'));  // an archive without entries
    EXPECT_TRUE(ZipUtility::UnzipFile(archive, (root / "fresh").string() + "/"));
    EXPECT_TRUE(fs::is_directory(root / "fresh"));
    MakeZip(archive, {{"x/y.txt", "y"}});
    EXPECT_TRUE(ZipUtility::UnzipFile(archive, ""));  // into the archive's own folder
    EXPECT_EQ(ReadFile(root / "x/y.txt"), "y");

    const fs::path working = fs::current_path();
    // The working folder belongs to the whole process. It is moved so that the bare name resolves
    // inside the scratch folder, and moved back before the result is read through an absolute
    // path.
    fs::current_path(root);
    MakeZip(root / "bare.zip", {{"z.txt", "z"}});
    EXPECT_TRUE(ZipUtility::UnzipFile("bare.zip", ""));  // named without a folder: beside it
    fs::current_path(working);
    EXPECT_EQ(ReadFile(root / "z.txt"), "z");
}

TEST_F(ZipUtilityTest, MissingArchivesFailUnwrappedBeforeAnythingIsCreated) {
    // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
    // An exception of another type passes the inner catch by and fails the outer check.
    EXPECT_THROW(
        {
            try {
                ZipUtility::UnzipFile("", Target());
            } catch (const engine::FileNotFoundException& e) {
                EXPECT_STREQ(e.what(), "压缩文件不不能为空！");
                throw;
            }
        },
        engine::FileNotFoundException);
    const std::string missing = (root / "none.zip").string();
    EXPECT_EQ(Failure(missing, Target()), "压缩文件: " + missing + " 不存在!");
    // Shows that the archive is looked for before the target folder is made.
    EXPECT_FALSE(fs::exists(Target()));
}

// Each archive is refused whole: the target keeps exactly what it had and no staging is left.
TEST_F(ZipUtilityTest, RefusesUnsafeArchivesBeforeWritingAnything) {
    WriteFile(root / "target/Repositorys/old.txt", "old");
    const auto before = Tree(root / "target");
    const std::string archive = (root / "bad.zip").string();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> links;
    };
    std::vector<std::pair<std::string, std::string>> many;
    // Eleven entries, one more than the cap of 10 set below.
    for (int i = 0; i < 11; ++i) {
        many.push_back({"Repositorys/f" + std::to_string(i), "x"});
    }
    // Several cases put an acceptable entry ahead of the refused one, so that a file written
    // before the refusal would show up in the tree. The third member names the entries to be
    // stored as links. In the normalising case, Repositorys/d and Repositorys/d/ differ as text
    // but lead to one path.
    const std::vector<Case> cases = {
        {"parent segment", {{"Repositorys/new.txt", "n"}, {"../x", "x"}}, {}},
        {"absolute", {{"/abs", "x"}}, {}},
        {"parent segments written with backslashes", {{"Repositorys\\new.txt", "n"}, {"a\\..\\..\\x", "x"}}, {}},
        {"parent segment first, with a backslash", {{"..\\x", "x"}}, {}},
        {"absolute, with a backslash", {{"\\abs", "x"}}, {}},
        {"drive letter", {{"C:\\x", "x"}}, {}},
        {"colon in a segment", {{"Repositorys\\a:b", "x"}}, {}},
        {"duplicate across separators", {{"Repositorys/d.txt", "a"}, {"Repositorys\\d.txt", "b"}}, {}},
        {"symlink", {{"Repositorys/new.txt", "n"}, {"Repositorys/link", "/etc/passwd"}}, {"Repositorys/link"}},
        {"duplicate after normalising", {{"Repositorys/d", "file"}, {"Repositorys/d/", ""}}, {}},
        {"too many entries", many, {}},
        {"too large", {{"Repositorys/big", std::string(200, 'b')}}, {}},
        {"the staging folder's own name", {{std::string(ZipUtility::kStagingName) + "/x", "x"}}, {}},
    };
    // The low caps are reached by just two cases: 11 entries against 10, and 200 bytes against
    // 100. The other cases hold at most two entries with short texts, so they must be refused for
    // the reason they are named after.
    ZipUtility::MaxEntries = 10;
    ZipUtility::MaxTotalBytes = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeZip(archive, c.entries, c.links);
        // rfind with position 0 can match only at the start, which makes it a prefix test; the
        // reason after the prefix is left open.
        EXPECT_EQ(Failure(archive, Target()).rfind("Unzip ---->\n", 0), 0u);
        EXPECT_EQ(Tree(root / "target"), before);
        // From root/target, both ../x and a\..\..\x would come out at root/x, outside the folder
        // that the tree comparison covers.
        EXPECT_FALSE(fs::exists(root / "x"));
        EXPECT_FALSE(fs::exists(root / "target" / ZipUtility::kStagingName));
    }
    // The text starts with the signature of a zip entry but has no directory of entries behind it,
    // so it covers a failure to read the archive rather than a rejected name.
    WriteFile(archive, "PK\x03\x04 this is no archive");
    EXPECT_EQ(Failure(archive, Target()).rfind("Unzip ---->\n", 0), 0u);
    EXPECT_EQ(Tree(root / "target"), before);
}

// Stored backslashes separate folders like "/": the entry lands at the converted path with its
// folders, and an archive that mixes both separators installs whole.
TEST_F(ZipUtilityTest, BackslashesInEntryNamesSeparateFolders) {
    const std::string archive = (root / "mixed.zip").string();
    MakeZip(archive, {{"a\\b\\c.txt", "c"}, {"Repositorys/ANDROID\\Repository.maggic", "manifest"},
                      {"Theme\\", ""}, {"Theme/w1.png", "world one"}, {"d\\e/", ""}});
    EXPECT_TRUE(ZipUtility::UnzipFile(archive, Target()));
    EXPECT_EQ(Tree(root / "target"), (std::map<std::string, std::string>{{"Repositorys/ANDROID/Repository.maggic", "manifest"},
                                                                          {"Theme/w1.png", "world one"},
                                                                          {"a/b/c.txt", "c"}}));
    // This folder holds no file, so Tree does not list it.
    EXPECT_TRUE(fs::is_directory(root / "target/d/e"));
    // On Linux a backslash is a legal character in a file name, so an unconverted entry would
    // appear as one file with this literal name.
    EXPECT_FALSE(fs::exists(root / "target/a\\b\\c.txt"));
}

// A refusal that comes late in the install (a linked folder in the target, met after other
// items) still leaves every item of the target as it was.
TEST_F(ZipUtilityTest, ALateRefusalLeavesEveryItemOfTheTargetAsItWas) {
    WriteFile(root / "target/Repositorys/ANDROID/Repository.maggic", "old manifest");
    WriteFile(root / "target/Theme/w1.png", "old theme");
    WriteFile(root / "elsewhere/kept.txt", "outside");
    // The name sorts after the other items and its entry also comes last in the archive, so the
    // link is met late whether the install goes by name or by archive order.
    fs::create_symlink(root / "elsewhere", root / "target/zz-linked");
    const auto before = Tree(root / "target");
    const std::string archive = (root / "late.zip").string();
    MakeZip(archive, {{"Repositorys/ANDROID/Repository.maggic", "new manifest"},
                      {"Theme/w1.png", "new theme"},
                      {"a.txt", "a"},
                      {"b/c.txt", "c"},
                      {"zz-linked/planted.txt", "x"}});
    EXPECT_EQ(Failure(archive, Target()).rfind("Unzip ---->\n", 0), 0u);
    EXPECT_EQ(Tree(root / "target"), before);
    EXPECT_FALSE(fs::exists(root / "target/a.txt"));
    // Tree does not enter linked folders, so a file written through the link has to be looked for
    // at its real place.
    EXPECT_FALSE(fs::exists(root / "elsewhere/planted.txt"));
    EXPECT_FALSE(fs::exists(root / "target" / ZipUtility::kStagingName));
}

// The bytes this process has written so far, as the kernel counts them.
uint64_t WrittenBytes() {
    // The kernel lists one "name: value" pair per line, and reading by words leaves the colon on
    // the name. wchar counts the bytes handed to write calls, including those still in the page
    // cache, so no flush is needed before reading it.
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "wchar:") {
            return value;
        }
    }
    return 0;
}

// Sets the uncompressed size of the archive's only entry, in its local and central headers.
void DeclareSize(const std::string& archive, uint32_t size) {
    std::string bytes = ReadFile(archive);
    // Writes four bytes with the lowest first, as zip headers store numbers: 16 becomes 10 00 00
    // 00 in hex.
    const auto put = [&](size_t at) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xff);
        }
    };
    const size_t local = bytes.find(std::string("PK\x03\x04", 4));
    const size_t central = bytes.find(std::string("PK\x01\x02", 4));
    // A failed ASSERT returns from this helper, which is possible because it returns void.
    ASSERT_NE(local, std::string::npos);
    ASSERT_NE(central, std::string::npos);
    // The uncompressed size sits 22 bytes into a local header and 24 bytes into a central one.
    // Both are changed so that the two headers agree.
    put(local + 22);
    put(central + 24);
    WriteFile(archive, bytes);
}

// An entry whose data runs past the size it declares is stopped there: the archive's cap
// counted the declared size, so nothing beyond it may reach the disk.
TEST_F(ZipUtilityTest, AnEntryIsNeverWrittenPastItsDeclaredSize) {
    WriteFile(root / "target/Repositorys/old.txt", "old");
    const auto before = Tree(root / "target");
    const std::string archive = (root / "bomb.zip").string();
    // Four MiB of one repeated byte that will claim to be 16 bytes long. The claim is far below
    // the total cap, so the cap does not refuse the archive and the limit on the entry itself is
    // what gets tested.
    MakeZip(archive, {{"Repositorys/bomb.ab", std::string(4 << 20, '\0')}});
    DeclareSize(archive, 16);
    // Read after the archive has been built and patched, so those writes are not counted.
    const uint64_t start = WrittenBytes();
    EXPECT_EQ(Failure(archive, Target()).rfind("Unzip ---->\n", 0), 0u);
    // Writing the entry in full would cost 4 MiB, 16 times this limit. The 256 KiB leave room for
    // other small writes of the process.
    EXPECT_LT(WrittenBytes() - start, 256u * 1024);
    EXPECT_EQ(Tree(root / "target"), before);
    EXPECT_FALSE(fs::exists(root / "target" / ZipUtility::kStagingName));
}

// Lists the stored names, folders included, in sorted order so that the order of packing does not
// matter. An archive that cannot be opened gives an empty list, which fails the comparisons below.
std::vector<std::string> EntryNames(const std::string& archive) {
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    std::vector<std::string> names;
    if (zip == nullptr) {
        return names;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        // libzip owns the returned text, so it is copied into a string before the archive is
        // closed.
        names.push_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    }
    // Closes the archive without writing anything back.
    zip_discard(zip);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ZipUtilityTest, PacksAFolderUnderItsNameOrItsContentsAndUnpacksThemAgain) {
    WriteFile(root / "d/logs/a.txt", "a");
    WriteFile(root / "d/logs/old/b.txt", "b");
    const std::string folder = (root / "d/logs").string();
    // With no archive name given, the result lies beside the folder under its name plus .zip.
    EXPECT_TRUE(ZipUtility::Zip(folder, ""));
    EXPECT_EQ(EntryNames(folder + ".zip"), (std::vector<std::string>{"logs/", "logs/a.txt", "logs/old/", "logs/old/b.txt"}));
    const std::string contents = (root / "contents.zip").string();
    EXPECT_TRUE(ZipUtility::ZipFolderContents(folder, contents));
    // Compared with Zip above, the leading logs/ is missing from each name, so unpacking puts
    // old/b.txt directly into the target.
    EXPECT_EQ(EntryNames(contents), (std::vector<std::string>{"a.txt", "old/", "old/b.txt"}));
    EXPECT_TRUE(ZipUtility::UnzipFile(contents, Target()));
    EXPECT_EQ(ReadFile(root / "target/old/b.txt"), "b");
    const std::string single = (root / "single.zip").string();
    EXPECT_TRUE(ZipUtility::Zip(folder + "/a.txt", single, " secret "));
    EXPECT_EQ(EntryNames(single), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(Failure(single, (root / "locked").string() + "/").rfind("Unzip ---->\n", 0), 0u);  // needs a password

    // A missing source is reported in two ways: these two calls return false and leave no archive
    // behind, while ZipSingleFile throws.
    EXPECT_FALSE(ZipUtility::Zip((root / "none").string(), ""));
    EXPECT_FALSE(ZipUtility::ZipDirectory((root / "none").string(), "", ""));
    EXPECT_FALSE(fs::exists(root / "none.zip"));
    EXPECT_THROW(ZipUtility::ZipSingleFile((root / "none").string(), "", ""), engine::FileNotFoundException);
}

// The writer is killed at a random moment of an install over an older repository: afterwards
// the repository is the old one or the old one with all of the archive's files, never a part
// of them, and the next install succeeds.
TEST_F(ZipUtilityTest, AKilledInstallLeavesTheOldRepositoryOrTheNewOne) {
    // The seed fixes the sequence of pauses; the trace below adds the pause to any failure
    // message.
    const uint32_t seed = engine::testing::KillSeed();
    std::mt19937 rng(seed);
    std::vector<std::pair<std::string, std::string>> entries;
    std::map<std::string, std::string> fresh;
    for (int i = 0; i < 400; ++i) {
        const std::string name = "Repositorys/ANDROID/Resources/f" + std::to_string(i) + ".ab";
        // Length and letter vary with the index, for example 2027 bytes of 'b' for file 27, so a
        // cut or mixed-up file differs from the expected text.
        entries.push_back({name, std::string(2000 + i, static_cast<char>('a' + i % 26))});
        // The leading folder is cut off because the trees below are taken from inside Repositorys.
        fresh[name.substr(std::string("Repositorys/").size())] = entries.back().second;
    }
    const std::string archive = (root / "new.zip").string();
    MakeZip(archive, entries);
    for (int round = 0; round < 4; ++round) {
        fs::remove_all(root / "target");
        std::map<std::string, std::string> old;
        for (int i = 0; i < 50; ++i) {
            const std::string name = "ANDROID/Resources/old" + std::to_string(i) + ".ab";
            WriteFile(root / "target/Repositorys" / name, "old" + std::to_string(i));
            old[name] = "old" + std::to_string(i);
        }
        // The pause, from 0 to 40000 microseconds, may end before the install begins or after it
        // is done; the check accepts both outcomes.
        const auto pause = std::uniform_int_distribution<int>(0, 40000)(rng);
        SCOPED_TRACE("kill after " + std::to_string(pause) + " us");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // No exception may leave this block, or the child would go on running the test program
            // as a second copy. _exit also skips the exit handlers and buffered output inherited
            // from the parent.
            try {
                ZipUtility::UnzipFile(archive, Target());
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        usleep(static_cast<useconds_t>(pause));
        // SIGKILL cannot be caught, so no destructor or cleanup code runs in the child. If the
        // child has already ended, its process id stays reserved until waitpid collects it, so the
        // signal cannot hit another process.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The names old0 to old49 and f0 to f399 do not overlap, so the merged map has 450 files.
        // Any count other than 50 or 450 means a partial install.
        std::map<std::string, std::string> both = old;
        both.insert(fresh.begin(), fresh.end());
        const auto now = Tree(root / "target/Repositorys");
        EXPECT_TRUE(now == old || now == both) << now.size() << " files";
        // Runs over whatever the killed child left behind, so leftovers must not block or spoil
        // the next install.
        EXPECT_TRUE(ZipUtility::UnzipFile(archive, Target()));
        EXPECT_EQ(Tree(root / "target/Repositorys"), both);
    }
}

}  // namespace
}  // namespace game
