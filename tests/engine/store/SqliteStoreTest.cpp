/*
 * Exercises what SqliteStore does with its file: values survive reopening and SIGKILL, only the
 * outermost commit stores a transaction, and a lock held elsewhere delays writes without losing
 * them. Further tests cover stores that cannot be written, rows over the length limit, damaged
 * files and an unusable path. Most tests open a store in a temporary folder, disturb it, then look
 * at the result through a SecondConnection, which sees committed data only, or through a newly
 * opened store. LogCapture counts the messages, since a single report per problem is part of what
 * is checked. The kill tests fork and use POSIX pipes and signals.
 */
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/store/KillSeed.h"
#include "engine/store/SecondConnection.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::KillSeed;
using engine::testing::SecondConnection;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream-buffer iterators skip no whitespace, so the bytes come back exactly as stored. A file
    // that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    // The stream closes when the function returns, so the bytes are written out before a caller
    // opens the file as a store.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, which makes it a prefix test. Names
        // with -wal are left out so that a write-ahead log moved along with its database does not
        // count as a second one.
        if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

std::string TextFor(int32_t i) {
    // The length varies and the number keeps each text distinct: 45 gives five x and then 45.
    // Parent and child both compute it, so only the index has to cross the pipe.
    return std::string(static_cast<size_t>(i % 40), 'x') + std::to_string(i);
}

// A store with enough rows to span many pages, closed so that everything is in the main file.
void FillStore(const fs::path& path) {
    SqliteStore store(path);
    // 400 values of 100 bytes make at least 40,000 bytes, so the file reaches well past the first
    // 4096 bytes even when it is cut in half. The row key1 is among them, and the damage test
    // later checks that it is gone.
    for (int32_t i = 0; i < 400; ++i) {
        store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
}

TEST(SqliteStoreTest, ValuesSurviveReopening) {
    TempFolder folder;
    // The nested folder does not exist yet, so opening the store has to create it.
    const fs::path path = folder / "nested" / "prefs.db";
    {
        SqliteStore store(path);
        EXPECT_TRUE(store.IsDurable());
        store.SetInt("Lives", 3);
        store.SetFloat("Volume", 0.3f);
        store.SetString("Name", "ball");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
    }
    SqliteStore store(path);
    EXPECT_EQ(store.GetInt("Lives"), 3);
    EXPECT_EQ(store.GetFloat("Volume"), 0.3f);
    EXPECT_EQ(store.GetString("Name"), "ball");
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_TRUE(store.Save()) << "nothing waits to be stored";
}

// A child performs sets and reports each one that returned; it is killed at a random moment.
// Every reported value must be in the store when it is opened again.
TEST(SqliteStoreTest, EverySetThatReturnedSurvivesAKill) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    const uint32_t seed = KillSeed();
    SCOPED_TRACE("STORE_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    // Every round opens the same file, so from the second on the child starts from what a killed
    // process left. The prefix keeps the rounds' keys apart.
    for (int round = 0; round < 3; ++round) {
        const std::string prefix = "r" + std::to_string(round) + "_";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The parent has no store open here, because the one below is destroyed at the end of each
        // round. That matters, as an SQLite connection must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SqliteStore store(path);
            for (int32_t i = 0; i < 1000000; ++i) {
                store.SetInt(prefix + "int" + std::to_string(i), i);
                store.SetString(prefix + "text" + std::to_string(i), TextFor(i));
                // An index is sent only after both sets returned, so receiving 12 vouches for
                // int12 and text12 alike. A write this small to a pipe is atomic, so the kill
                // cannot leave half a number behind.
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    // _exit skips the destructors and exit handlers the child inherited from the
                    // test process.
                    _exit(2);
                }
            }
            _exit(0);
        }
        // The parent must drop its own copy of the write end. While one stays open, read does not
        // report the end of the data, and the draining loop after the kill would block forever.
        close(fds[1]);
        const int target = std::uniform_int_distribution<int>(20, 600)(rng);
        int32_t reported = -1;
        int32_t value = 0;
        // Stops after target reports: with a target of 20 the last index read is 19. A read of 0,
        // when the child has gone, ends the loop as well.
        while (reported + 1 < target && read(fds[0], &value, sizeof value) == sizeof value) {
            reported = value;
        }
        // Up to 3 ms more lets the kill land at any point of a set, not just right after a report.
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        // Reports sent between the last read and the kill still lie in the pipe. Their sets
        // returned too, so they raise the number of values that must be found.
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            reported = value;
        }
        close(fds[0]);
        ASSERT_GE(reported, 0);

        // The capture starts before the store opens, so an error logged while SQLite recovers the
        // killed process's file is counted.
        LogCapture log;
        SqliteStore store(path);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        for (int32_t i = 0; i <= reported; ++i) {
            // The default -1 is never a stored index, so a lost row cannot look like a value.
            ASSERT_EQ(store.GetInt(prefix + "int" + std::to_string(i), -1), i) << "round " << round;
            ASSERT_EQ(store.GetString(prefix + "text" + std::to_string(i)), TextFor(i)) << "round " << round;
        }
    }
}

TEST(SqliteStoreTest, OnlyTheOutermostCommitStoresTheWrites) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    auto store = std::make_shared<SqliteStore>(path);
    store->SetInt("before", 1);
    SecondConnection other(path);
    // Seeing one row here proves that the second connection can read the table. Count answers -1
    // when its query fails, so the zeros expected below really mean uncommitted rows.
    ASSERT_EQ(other.Count("before"), 1);

    PlayerPrefs::SetBackend(store);
    PlayerPrefs::BeginTransaction();
    PlayerPrefs::SetInt("outer", 2);
    {
        // Built without a store, this transaction acts on the installed PlayerPrefs backend. It
        // ends with the scope, inside the transaction begun above.
        StoreTransaction inner;
        PlayerPrefs::SetInt("inner", 3);
    }
    EXPECT_EQ(other.Count("inner"), 0) << "the inner commit stores nothing";
    EXPECT_EQ(other.Count("outer"), 0);
    // The store reads its own uncommitted write, while the other connection does not see it yet.
    EXPECT_EQ(PlayerPrefs::GetInt("inner"), 3);
    PlayerPrefs::CommitTransaction();
    EXPECT_EQ(other.Count("inner"), 1);
    EXPECT_EQ(other.Count("outer"), 1);

    store->SetInt("after", 4);
    EXPECT_EQ(other.Count("after"), 1) << "a set outside a transaction is committed at once";
    // PlayerPrefs shares ownership of the store, so it has to let go of it here, before the
    // temporary folder is destroyed.
    PlayerPrefs::SetBackend(nullptr);
}

// Sets the first option to 50 ms and leaves the others at their defaults, so that a write under a
// held lock gives up soon and the tests stay short.
constexpr SqliteStore::Options kShortWait{std::chrono::milliseconds(50)};

TEST(SqliteStoreTest, AWriteWaitsForALockHeldLessThanTheWait) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    SqliteStore store(path, SqliteStore::Options{std::chrono::milliseconds(3000)});
    SecondConnection holder(path);
    ASSERT_TRUE(holder.HoldWriteLock());
    // The lock is released after 100 ms, far inside the 3000 ms the store may wait. Until the
    // join, only this thread uses the holder's connection.
    std::thread release([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        holder.Release();
    });
    LogCapture log;
    // EXPECT rather than ASSERT matters here: an early return would destroy a thread that is still
    // joinable, and that ends the whole process.
    EXPECT_TRUE(store.SetInt("Lives", 3));
    release.join();
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(SecondConnection(path).Count("Lives"), 1);
}

struct LaterWrite {
    std::string name;
    // Takes the owning pointer by reference because one of the ways closes the store by resetting
    // it. A plain function pointer is enough, as none of the lambdas captures anything.
    void (*write)(std::unique_ptr<SqliteStore>& store);
};

class SqliteStoreLockTest : public ::testing::TestWithParam<LaterWrite> {};

// Writes made while another connection holds the lock past the wait are reported, answered by
// reads, and stored together by whatever writes next once the lock is free.
TEST_P(SqliteStoreLockTest, WritesThatCannotTakeTheLockAreKeptAndStoredLater) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    auto store = std::make_unique<SqliteStore>(path, kShortWait);
    store->SetInt("Lives", 1);
    store->SetString("Name", "old");
    store->SetInt("Gone", 1);
    {
        SecondConnection holder(path);
        ASSERT_TRUE(holder.HoldWriteLock());
        LogCapture log;
        // False means not stored yet, not refused: the reads below already answer the new values.
        EXPECT_FALSE(store->SetInt("Lives", 3));
        EXPECT_FALSE(store->SetString("Name", "new"));
        EXPECT_FALSE(store->DeleteKey("Gone"));
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(log.Count(LogType::Warning), 1) << "one warning for the lock, not one per write";
        EXPECT_EQ(log.CountContaining("is locked by another program"), 1);
        EXPECT_EQ(store->GetInt("Lives"), 3);
        EXPECT_EQ(store->GetString("Name"), "new");
        EXPECT_FALSE(store->HasKey("Gone"));
        // a kept value read as another type, or a kept removal, answers the default
        EXPECT_EQ(store->GetString("Lives", "none"), "none");
        EXPECT_EQ(store->GetFloat("Lives", 2.5f), 2.5f);
        EXPECT_EQ(store->GetInt("Name", 9), 9);
        EXPECT_EQ(store->GetString("Gone", "none"), "none");
        EXPECT_EQ(store->GetInt("Gone", 4), 4);
        EXPECT_FALSE(store->Save()) << "still locked";
        holder.Release();
        // Runs after the release, so this is the first write able to take the lock, and it has to
        // carry the kept ones with it.
        GetParam().write(store);
    }
    // Closes the store for the ways that left it open and does nothing after Close, so the
    // reopened store can answer only from what reached the disk.
    store.reset();
    LogCapture log;
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Lives"), 3);
    EXPECT_EQ(reopened.GetString("Name"), "new");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SqliteStoreLockTest,
    ::testing::Values(LaterWrite{"Save", [](std::unique_ptr<SqliteStore>& s) { EXPECT_TRUE(s->Save()); }},
                      LaterWrite{"NextSet",
                                 [](std::unique_ptr<SqliteStore>& s) { EXPECT_TRUE(s->SetInt("Next", 1)); }},
                      LaterWrite{"NextCommit",
                                 [](std::unique_ptr<SqliteStore>& s) {
                                     // The kept writes must go in together with the transaction's
                                     // own, and Commit answers true only when that worked.
                                     StoreTransaction transaction(*s);
                                     s->SetInt("Next", 1);
                                     EXPECT_TRUE(transaction.Commit());
                                 }},
                      LaterWrite{"Close", [](std::unique_ptr<SqliteStore>& s) { s.reset(); }}),
    [](const auto& info) { return info.param.name; });

// A purchase's writes while the lock is held elsewhere: none is stored until all of them are.
TEST(SqliteStoreTest, ATransactionThatCannotTakeTheLockIsStoredWholeLater) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    SqliteStore store(path, kShortWait);
    store.SetInt("Gems", 10);
    SecondConnection other(path);
    SecondConnection holder(path);
    ASSERT_TRUE(holder.HoldWriteLock());
    {
        LogCapture log;
        StoreTransaction purchase(store);
        // Inside a transaction a set answers true although the lock is held elsewhere, since
        // nothing is due on disk yet. The failure shows at Commit, unlike a lone set, which
        // answers false at once.
        EXPECT_TRUE(store.SetInt("Gems", 5));
        EXPECT_TRUE(store.SetInt("Lives", 3));
        EXPECT_TRUE(store.SetString("Receipt", "r1"));
        EXPECT_EQ(store.GetInt("Gems"), 5);
        EXPECT_FALSE(purchase.Commit());
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(log.Count(LogType::Warning), 1);
        EXPECT_TRUE(log.Contains("is locked by another program"));
    }
    // Looks for a partly stored purchase: neither key may be in the file while the lock is held,
    // and the same sum must be 2 after Save.
    EXPECT_EQ(other.Count("Lives") + other.Count("Receipt"), 0);
    EXPECT_EQ(store.GetString("Receipt"), "r1");
    holder.Release();
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(other.Count("Lives") + other.Count("Receipt"), 2);
    EXPECT_EQ(SqliteStore(path).GetInt("Gems"), 5);
}

// A session's writes while another program holds the lock the whole time: with the default
// options no write waits, every one is kept and answered, one warning tells of it, and all are
// stored once the lock is free; a lock taken again later is told of again.
TEST(SqliteStoreTest, ALockHeldForLongKeepsEveryWriteWithOneWarningUntilItIsReleased) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    SqliteStore store(path);
    store.SetInt("Lives", 1);
    SecondConnection other(path);
    SecondConnection holder(path);
    ASSERT_TRUE(holder.HoldWriteLock());
    {
        LogCapture log;
        // Writes Key0 to Key18. Key3 is deleted further down while the lock is still held, so 18
        // of the 19 must reach the file in the end.
        for (int32_t i = 0; i < 19; ++i) {
            store.SetInt("Key" + std::to_string(i), i);
        }
        {
            StoreTransaction run(store);
            store.SetInt("Lives", 2);
            store.SetString("Best", "100");
        }
        store.DeleteKey("Key3");
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Count(LogType::Warning), 1);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(store.GetInt("Key18"), 18);
        EXPECT_EQ(store.GetInt("Lives"), 2);
        EXPECT_FALSE(store.HasKey("Key3"));
        EXPECT_EQ(other.Count("Key"), 0) << "nothing is written under the lock";
    }
    holder.Release();
    {
        LogCapture log;
        // The first set after the release stores the whole backlog along with its own value and
        // without a further message.
        EXPECT_TRUE(store.SetInt("After", 1));
        EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
    }
    EXPECT_EQ(other.Count("Key"), 18);
    EXPECT_EQ(other.Text("Lives"), "2");
    EXPECT_EQ(other.Text("Best"), "100");

    // Storing the backlog ended the first hold, so this one has to be reported anew, though again
    // once for its two sets.
    ASSERT_TRUE(holder.HoldWriteLock());
    LogCapture log;
    store.SetInt("Again", 1);
    store.SetInt("Again", 2);
    EXPECT_EQ(log.CountContaining("is locked by another program"), 1) << "a new hold is told of again";
    holder.Release();
}

std::vector<fs::path> KeptAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Matches the files that hold changes a close could not store, not the damaged databases
        // that MovedAside finds. No suffix is left out, so a count of 1 also rules out side files
        // next to it.
        if (entry.path().filename().string().rfind("prefs.db.pending-", 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A lock another program keeps past the end of two sessions: neither close waits longer than
// its bound nor loses a change; each session reads back what the one before kept, and the first
// start with the lock free stores it all and leaves no file behind.
TEST(SqliteStoreTest, ALockHeldPastTheCloseKeepsEveryChangeForTheNextStart) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    SqliteStore::Options options;
    // Bounds how long closing the store may wait for the lock; every close under the held lock
    // would otherwise use the default wait.
    options.closeWait = std::chrono::milliseconds(50);
    {
        SqliteStore store(path);
        store.SetInt("Lives", 1);
        store.SetString("Gone", "x");
        store.SetString("Other", "o");
    }
    SecondConnection holder(path);
    ASSERT_TRUE(holder.HoldWriteLock());
    {
        LogCapture log;
        {
            SqliteStore store(path, options);
            store.SetInt("Lives", 3);
            store.SetFloat("Speed", 1.5f);
            store.DeleteKey("Gone");
            // The length 3 keeps the zero byte, which the file of kept changes has to carry
            // through two sessions.
            store.SetString("Bytes", std::string("a\0b", 3));
        }
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(log.Count(LogType::Warning), 1);
        EXPECT_EQ(KeptAside(folder.Path()).size(), 1u);
        EXPECT_EQ(holder.Text("Lives"), "1") << "nothing is written under the lock";

        // This session starts while the lock is still held, so it has to lay the kept changes over
        // the database: the file says Lives is 1, the answer must be 3.
        SqliteStore store(path, options);
        EXPECT_EQ(store.GetInt("Lives"), 3);
        EXPECT_EQ(store.GetFloat("Speed"), 1.5f);
        EXPECT_FALSE(store.HasKey("Gone"));
        // Lives changes for the second time and Other is removed only now, so the next kept file
        // has to merge this session with the first: Lives 4, Speed 1.5, and both Gone and Other
        // removed.
        store.SetInt("Lives", 4);
        store.DeleteKey("Other");
    }
    EXPECT_EQ(KeptAside(folder.Path()).size(), 1u) << "the second close keeps both sessions in one file";
    holder.Release();

    LogCapture log;
    {
        // With the lock free, opening is enough to store the kept changes; this session writes
        // nothing itself.
        SqliteStore store(path);
        EXPECT_EQ(store.GetInt("Lives"), 4);
        EXPECT_EQ(store.GetString("Bytes"), std::string("a\0b", 3));
    }
    EXPECT_TRUE(KeptAside(folder.Path()).empty());
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
    SecondConnection after(path);
    EXPECT_EQ(after.Text("Lives"), "4");
    // 1.5 is exact in binary, so its text form has no rounding digits.
    EXPECT_EQ(after.Text("Speed"), "1.5");
    // Gone was removed in the first session and Other in the second, so a zero sum shows that both
    // kept removals were applied.
    EXPECT_EQ(after.Count("Gone") + after.Count("Other"), 0);
}

// Removing everything while the lock is held elsewhere: the removal goes first when the kept
// writes are stored, whether at the next transaction or, past the close, at the next start.
TEST(SqliteStoreTest, ADeleteAllKeptUnderTheLockRemovesOnlyWhatCameBeforeIt) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    SqliteStore::Options options;
    options.closeWait = std::chrono::milliseconds(50);
    auto store = std::make_unique<SqliteStore>(path, options);
    store->SetInt("Lives", 1);
    store->SetString("Name", "old");
    SecondConnection holder(path);
    ASSERT_TRUE(holder.HoldWriteLock());
    LogCapture warned;
    // The removal is only kept, yet it must hide the rows still in the file, as the HasKey check
    // on Lives shows.
    EXPECT_FALSE(store->DeleteAll());
    EXPECT_FALSE(store->SetInt("Fresh", 1));
    EXPECT_FALSE(store->HasKey("Lives"));
    EXPECT_EQ(warned.CountContaining("is locked by another program"), 1);
    holder.Release();
    {
        // The backlog goes in with this transaction, the removal first. In any other order it
        // would also wipe Fresh or Inside, which were set after it.
        StoreTransaction transaction(*store);
        EXPECT_TRUE(store->SetInt("Inside", 2));
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(holder.Count("Lives") + holder.Count("Name"), 0);
    EXPECT_EQ(holder.Text("Fresh"), "1");
    EXPECT_EQ(holder.Text("Inside"), "2");

    ASSERT_TRUE(holder.HoldWriteLock());
    {
        LogCapture log;
        // The same order now has to survive a close: the kept file must say that everything older
        // goes while Late, set after the removal, stays.
        store->DeleteAll();
        store->SetString("Late", "x");
        store.reset();
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
    EXPECT_EQ(KeptAside(folder.Path()).size(), 1u);
    holder.Release();
    SqliteStore reopened(path);
    EXPECT_FALSE(reopened.HasKey("Fresh"));
    EXPECT_FALSE(reopened.HasKey("Inside"));
    EXPECT_EQ(reopened.GetString("Late"), "x");
    EXPECT_TRUE(KeptAside(folder.Path()).empty());
}

// A kept file that cannot be read is left where it is, with an error, and the store opens.
TEST(SqliteStoreTest, AKeptFileThatCannotBeReadIsLeftInPlace) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    const fs::path kept = folder / "prefs.db.pending-20270131-093000";
    // The name starts the way the store names its kept files, so opening picks it up, but the
    // content is plain text and no database.
    WriteAll(kept, "not a store");
    LogCapture log;
    SqliteStore store(path);
    EXPECT_TRUE(store.SetInt("Lives", 2));
    EXPECT_EQ(log.CountContaining("cannot be read; the file is left in place"), 1);
    EXPECT_EQ(ReadAll(kept), "not a store");
}

// A store that can be read but not written: the player's values are there, the session's
// writes are answered from memory, one warning says they will not be kept, and the file is
// left as it was.
TEST(SqliteStoreTest, AStoreThatCannotBeWrittenIsReadWithOneWarningAndLeftAsItWas) {
    enum class Way { Option, Folder, File };
    struct Case {
        const char* name;
        Way way;
    };
    for (const Case c : {Case{"opened for reading", Way::Option}, Case{"folder not writable", Way::Folder},
                         Case{"file not writable", Way::File}}) {
        SCOPED_TRACE(c.name);
        // The superuser may write in spite of the permission bits, so the store would not turn out
        // read-only and the two permission cases would fail.
        if (c.way != Way::Option && geteuid() == 0) {
            continue;  // permissions do not bind the superuser
        }
        TempFolder folder;
        const fs::path path = folder / "prefs.db";
        {
            SqliteStore store(path);
            store.SetInt("Lives", 7);
            store.SetString("Unlocked", "2,3");
        }
        SqliteStore::Options options;
        options.readOnly = c.way == Way::Option;
        if (c.way == Way::Folder) {
            // The execute right stays because without it no file inside the folder could be opened
            // at all.
            fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        }
        // Both permission cases take the write right from the file; the folder case also keeps
        // SQLite from creating its side files next to it.
        if (c.way != Way::Option) {
            fs::permissions(path, fs::perms::owner_read);
        }
        {
            LogCapture log;
            SqliteStore store(path, options);
            EXPECT_TRUE(store.IsReadOnly());
            // Read-only still counts as durable: the values come from the real file. Only a store
            // that had to fall back to memory answers false.
            EXPECT_TRUE(store.IsDurable());
            EXPECT_EQ(store.GetInt("Lives"), 7);
            EXPECT_EQ(store.GetString("Unlocked"), "2,3");
            // Fifty refused writes, a failed commit, a removal and a failed Save must together
            // bring one warning, not one each.
            for (int32_t i = 0; i < 50; ++i) {
                store.SetInt("Lives", i);
            }
            {
                StoreTransaction run(store);
                store.SetString("Unlocked", "2,3,4");
                EXPECT_FALSE(run.Commit());
            }
            store.DeleteAll();
            store.SetInt("New", 1);
            EXPECT_EQ(store.GetInt("New"), 1);
            // The removal is seen by this session only; the file must still hold Lives as 7
            // afterwards.
            EXPECT_FALSE(store.HasKey("Lives"));
            EXPECT_FALSE(store.Save());
            EXPECT_EQ(log.Count(LogType::Warning), 1);
            EXPECT_EQ(log.CountContaining("the session's changes will not be kept"), 1);
            EXPECT_EQ(log.Count(LogType::Error), 0);
        }
        // Adds the owner's rights back to whatever is left, so the connection below can open the
        // file for reading and writing as it asks to.
        fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        SecondConnection after(path);
        EXPECT_EQ(after.Text("Lives"), "7");
        EXPECT_EQ(after.Text("Unlocked"), "2,3");
        EXPECT_EQ(after.Count("New"), 0);
    }
}

TEST(SqliteStoreTest, RowsOverTheLengthLimitAreRefusedWithoutWrapping) {
    struct Case {
        size_t key;
        size_t value;
        int64_t limit;
        bool fits;
    };
    // RowFits takes sizes only, so rows of many gigabytes are tested without allocating them.
    // Adding SIZE_MAX to itself wraps round to SIZE_MAX - 1, so a plain sum could mislead, and a
    // limit of 0 admits not even an empty row.
    const Case cases[] = {
        {3, 6, 1000000000, true},
        {3, (size_t{1} << 32) + 6, 1000000000, false},  // 6 once narrowed to an int
        {3, size_t{1} << 31, 2147483647, false},        // negative once narrowed
        {(size_t{1} << 32) + 1, 0, 1000000000, false},
        {SIZE_MAX, SIZE_MAX, 1000000000, false},
        {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SqliteStore::RowFits(c.key, c.value, c.limit), c.fits) << c.key << " + " << c.value;
    }
}

TEST(SqliteStoreTest, ValuesAndKeysOverTheLimitAreRefusedAndThePreviousValueStays) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    constexpr int32_t kLimit = 1000;
    const std::string key = "Name";
    size_t longest = 0;
    // Asks RowFits for the longest value instead of repeating its arithmetic, so atLimit fits
    // exactly and one more byte does not.
    while (SqliteStore::RowFits(key.size(), longest + 1, kLimit)) {
        ++longest;
    }
    // Guards against a limit that turns away far too much: with the 4-byte key and at least 901
    // bytes of value, at most 95 of the 1000 remain for anything else.
    ASSERT_GT(longest, 900u);
    const std::string atLimit(longest, 'a');
    {
        SqliteStore store(path, SqliteStore::Options{.lockWait = std::chrono::milliseconds(2000), .lengthLimit = kLimit});
        EXPECT_EQ(store.LengthLimit(), kLimit);
        EXPECT_TRUE(store.SetString(key, atLimit));
        EXPECT_EQ(store.GetString(key), atLimit);

        LogCapture log;
        EXPECT_FALSE(store.SetString(key, std::string(longest + 1, 'b')));
        EXPECT_EQ(store.GetString(key), atLimit);
        // The key alone uses up the whole limit, so even a small int beside it is refused.
        const std::string longKey(kLimit, 'k');
        EXPECT_FALSE(store.SetInt(longKey, 1));
        EXPECT_FALSE(store.HasKey(longKey));
        EXPECT_EQ(store.GetInt(longKey, 7), 7);
        EXPECT_TRUE(store.DeleteKey(longKey)) << "no row holds such a key";
        // Counts the refused text and the refused long key. Reading, looking up or deleting such a
        // key must log nothing.
        EXPECT_EQ(log.CountContaining("refused"), 2);
        EXPECT_EQ(log.Count(LogType::Error), 2);

        StoreTransaction transaction(store);
        EXPECT_TRUE(store.SetInt("Lives", 2));
        EXPECT_FALSE(store.SetString(key, std::string(longest + 1, 'c')));
        EXPECT_TRUE(transaction.Commit()) << "a refused write leaves the transaction whole";
    }
    // Opened with the default limit, so the old value found here is what the file holds and not an
    // effect of the small limit.
    SqliteStore store(path);
    EXPECT_EQ(store.GetString(key), atLimit);
    EXPECT_EQ(store.GetInt("Lives"), 2);
}

// A child makes committed sets and a committed transaction, then opens a transaction it never
// ends and keeps setting inside it until it is killed: none of those writes may be stored.
TEST(SqliteStoreTest, AKillInsideATransactionKeepsNoneOfItsWrites) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    const uint32_t seed = KillSeed();
    SCOPED_TRACE("STORE_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    for (int round = 0; round < 3; ++round) {
        const std::string prefix = "r" + std::to_string(round) + "_";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SqliteStore store(path);
            for (int32_t i = 0; i < 10; ++i) {
                store.SetInt(prefix + "before" + std::to_string(i), i);
            }
            {
                // Ends with its scope and so is committed before the unfinished one begins; its
                // ten texts must outlive the kill.
                StoreTransaction committed(store);
                for (int32_t i = 0; i < 10; ++i) {
                    store.SetString(prefix + "committed" + std::to_string(i), TextFor(i));
                }
            }
            StoreTransaction unfinished(store);
            for (int32_t i = 0; i < 1000000; ++i) {
                store.SetInt(prefix + "inside" + std::to_string(i), i);
                // Overwrites rows that are already committed, so the check covers old values
                // coming back as well as new rows being absent.
                store.SetString(prefix + "before" + std::to_string(i % 10), "overwritten");
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    _exit(2);
                }
            }
            _exit(0);  // leaves without committing
        }
        close(fds[1]);
        const int target = std::uniform_int_distribution<int>(20, 3000)(rng);
        int32_t reported = -1;
        int32_t value = 0;
        while (reported + 1 < target && read(fds[0], &value, sizeof value) == sizeof value) {
            reported = value;
        }
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The pipe is not drained here: reports only show that the child was well inside its
        // transaction, and none of the writes they stand for may survive.
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        ASSERT_GE(reported, 0);

        LogCapture log;
        SqliteStore store(path);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(SecondConnection(path).Count(prefix + "inside"), 0) << "round " << round;
        for (int32_t i = 0; i < 10; ++i) {
            ASSERT_EQ(store.GetInt(prefix + "before" + std::to_string(i), -1), i) << "round " << round;
            ASSERT_EQ(store.GetString(prefix + "committed" + std::to_string(i)), TextFor(i))
                << "round " << round;
        }
    }
}

struct Damage {
    std::string name;
    // Has to leave a file at the path with no connection open on it, since the test reads its
    // bytes and then opens a store there.
    void (*apply)(const fs::path& path);
};

class SqliteStoreDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteStoreDamageTest, ADamagedFileIsMovedAsideAndANewStoreStarts) {
    TempFolder folder;
    const fs::path path = folder / "prefs.db";
    GetParam().apply(path);
    // Taken before the store opens, as the copy that the file moved aside has to match byte for
    // byte.
    const std::string damaged = ReadAll(path);
    {
        LogCapture log;
        SqliteStore store(path);
        EXPECT_TRUE(store.IsDurable());
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("Lives", 5);
    }
    const auto aside = MovedAside(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadAll(aside[0]) == damaged) << "the damaged file is kept as it was";

    {
        LogCapture log;
        SqliteStore store(path);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(store.GetInt("Lives"), 5);
    }

    // damaged again at once: the first file moved aside is not overwritten
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // Side files left from the healthy store must go too, or SQLite could apply an old
        // write-ahead log to the newly damaged file. Removing a file that does not exist is no
        // error.
        fs::remove(path.string() + suffix);
    }
    GetParam().apply(path);
    {
        LogCapture log;
        SqliteStore store(path);
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    EXPECT_EQ(MovedAside(folder.Path()).size(), 2u);
    // Uses the path remembered from the first time, so the order in which the folder is listed
    // does not matter.
    EXPECT_TRUE(ReadAll(aside[0]) == damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SqliteStoreDamageTest,
    ::testing::Values(Damage{"ShortText", [](const fs::path& p) { WriteAll(p, "this is not a database"); }},
                      Damage{"GarbagePage",
                             [](const fs::path& p) {
                                 // The fixed seed gives the same bytes on every run, so a failure
                                 // can be repeated.
                                 std::mt19937 rng(7);
                                 std::string bytes(8192, '\0');
                                 for (char& c : bytes) {
                                     c = static_cast<char>(rng());
                                 }
                                 WriteAll(p, bytes);
                             }},
                      Damage{"TruncatedToHalf",
                             [](const fs::path& p) {
                                 FillStore(p);
                                 // The start of the file survives with its header, so it still
                                 // looks like a database, but the pages in its second half are
                                 // missing.
                                 fs::resize_file(p, fs::file_size(p) / 2);
                             }},
                      Damage{"TruncatedInsideTheHeader",
                             [](const fs::path& p) {
                                 FillStore(p);
                                 // SQLite's file header is 100 bytes long, so at 60 not even that
                                 // is complete.
                                 fs::resize_file(p, 60);
                             }},
                      Damage{"OverwrittenPages",
                             [](const fs::path& p) {
                                 FillStore(p);
                                 std::string bytes = ReadAll(p);
                                 // The first 4096 bytes keep the header intact, so the damage lies
                                 // only further in, where every seventh byte is changed.
                                 for (size_t i = 4096; i < bytes.size(); i += 7) {
                                     bytes[i] = static_cast<char>(0xA5);
                                 }
                                 WriteAll(p, bytes);
                             }},
                      Damage{"DatabaseOfAnotherShape",
                             [](const fs::path& p) {
                                 sqlite3* db = nullptr;
                                 sqlite3_open(p.string().c_str(), &db);
                                 // A sound SQLite file whose prefs table lacks the key and value
                                 // columns, so the store has to check the table's shape and not
                                 // just the file's format.
                                 sqlite3_exec(
                                     db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')",
                                     nullptr, nullptr, nullptr);
                                 sqlite3_close(db);
                             }}),
    [](const auto& info) { return info.param.name; });

TEST(SqliteStoreTest, AnUnusableLocationKeepsValuesInMemory) {
    TempFolder folder;
    WriteAll(folder / "file", "a file, not a folder");
    LogCapture log;
    // The parent of this path is a regular file, so no folder can be created there and there is
    // nothing to move aside either; the store has to work from memory after one error.
    SqliteStore store(folder / "file" / "prefs.db");
    EXPECT_FALSE(store.IsDurable());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    store.SetInt("Lives", 2);
    EXPECT_EQ(store.GetInt("Lives"), 2);
}

}  // namespace
}  // namespace engine
