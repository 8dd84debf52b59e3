/*
 * Checks that persisted values survive a killed process and a file locked by another connection,
 * using a real SqliteStore on disk. In the first test a forked child writes rising numbers and
 * reports them through a pipe; the parent kills it, reopens the file and compares. In the second,
 * another connection holds the write lock and shows what is really in the file, while this process
 * keeps working with its newer values. A secured value has a check string under a second key, and
 * the two must change together.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/store/KillSeed.h"
#include "engine/store/SecondConnection.h"
#include "engine/store/SqliteStore.h"
#include "persistence/Persistant.h"
#include "persistence/PersistantSecured.h"
#include "persistence/SafePrefs.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

// Value i goes to key i % kKeys, so 1, 5, 9 and so on reach key 1. The numbers under one key never
// fall, which lets a plain comparison tell whether a set was lost.
constexpr int kKeys = 4;

std::string PlainKey(int j) {
    return "plain" + std::to_string(j);
}
std::string SecuredKey(int j) {
    return "secured" + std::to_string(j);
}

// Sets values 1, 2, 3, ... over the durable store, reporting each set once it has returned.
[[noreturn]] void RunWriter(const std::filesystem::path& path, int reportFd) {
    // The child opens its own store after the fork; an SQLite connection must not be carried
    // across one.
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(path));
    GameLog::m_enabled = false;
    std::vector<std::unique_ptr<Persistant::Int>> plain;
    std::vector<std::unique_ptr<PersistantSecured::Int>> secured;
    for (int j = 0; j < kKeys; ++j) {
        plain.push_back(std::make_unique<Persistant::Int>(PlainKey(j), 0));
        secured.push_back(std::make_unique<PersistantSecured::Int>(SecuredKey(j), 0));
    }
    for (int32_t i = 1; i < 1000000; ++i) {
        plain[static_cast<size_t>(i % kKeys)]->Set(i);
        secured[static_cast<size_t>(i % kKeys)]->Set(i);
        // The report goes out after both sets have returned, so a number in the pipe is a promise
        // that both values are stored.
        if (write(reportFd, &i, sizeof i) != sizeof i) {
            _exit(2);
        }
    }
    // _exit skips the exit handlers and stream buffers that the child inherited from the test
    // program.
    _exit(0);
}

class DurabilityTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("durability-" + std::to_string(getpid()));
        // A folder left by an earlier run with the same process id would otherwise bring old
        // stores into this one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        StoreFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

// The writer is killed after a random count of reports and a random pause, so the kill falls
// anywhere inside a set.
TEST_F(DurabilityTest, EveryReturnedSetSurvivesAKillAndSecuredValuesStillPassTheirCheck) {
    const uint32_t seed = engine::testing::KillSeed();
    // The trace shows the seed on a failure, so the same counts and pauses can be drawn again,
    // though process timing still varies.
    SCOPED_TRACE("STORE_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    for (int round = 0; round < 3; ++round) {
        const int32_t killAfter = std::uniform_int_distribution<int32_t>(1, 400)(rng);
        const auto pause = static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 2000)(rng));
        SCOPED_TRACE("kill after " + std::to_string(killAfter) + " reports and " + std::to_string(pause) + " us");
        auto path = folder / ("store" + std::to_string(round) + ".db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // RunWriter never returns, which keeps the child from running on into the parent's
            // half of the test.
            RunWriter(path, fds[1]);
        }
        // The parent has to close its copy of the write end; otherwise read would wait forever
        // once the child is dead.
        close(fds[1]);
        // Keys that were never reported stay at 0, which matches the default of the values read
        // back.
        std::array<int32_t, kKeys> lastReported{};
        int32_t reports = 0;
        int32_t value = 0;
        bool killed = false;
        // The loop goes on after the kill until the pipe is drained: reports still waiting there
        // belong to sets that had returned, so they count too.
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            lastReported[static_cast<size_t>(value % kKeys)] = value;
            if (++reports == killAfter) {
                usleep(pause);
                kill(child, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // Without this check, a child that stopped early on its own would pass as a survived kill.
        ASSERT_TRUE(killed);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(path));
        log.Clear();
        for (int j = 0; j < kKeys; ++j) {
            Persistant::Int plain(PlainKey(j), 0);
            PersistantSecured::Int secured(SecuredKey(j), 0);
            // The stored value may be newer than the last report: if the child dies after storing
            // 9 but before reporting it, the last report is 5 and 9 is read.
            EXPECT_GE(plain.Get(), lastReported[static_cast<size_t>(j)]) << j;
            EXPECT_TRUE(secured.IsCurrentValueSecure()) << j;
            EXPECT_GE(secured.Get(), lastReported[static_cast<size_t>(j)]) << j;
        }
        EXPECT_EQ(log.CountContaining("PRST"), 0);
        engine::PlayerPrefs::SetBackend(nullptr);
    }
}

// Another program holds the file's write lock past the store's wait: the lock is reported once,
// this process goes on with the sets, and the file keeps a whole pair until they are stored.
TEST_F(DurabilityTest, SetsWhileAnotherConnectionHoldsTheLockAreNeverLostOrTorn) {
    using engine::testing::SecondConnection;
    const auto path = folder / "locked.db";
    // The short wait makes a set give up on the lock after 50 ms, which keeps the test quick.
    const engine::SqliteStore::Options shortWait{std::chrono::milliseconds(50)};
    const std::string checkKey = SecurityString::KeyFor("gems");
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(path, shortWait));
    PersistantSecured::Int gems("gems", "Gems", 0);
    Persistant::Int lives("lives", 0);
    gems.Set(10);
    lives.Set(1);

    SecondConnection other(path);
    ASSERT_TRUE(other.HoldWriteLock());
    log.Clear();
    EXPECT_TRUE(gems.Set(25));
    lives.Set(3);
    EXPECT_EQ(log.CountContaining("is locked by another program"), 1);
    // The other connection still sees the old pair in the file, while new objects in this process
    // already read 25 and 3.
    EXPECT_EQ(other.Text("gems").value_or(""), "10");
    EXPECT_EQ(other.Text(checkKey).value_or(""), SecurityString::CalculateSecurityStringFor(10));
    EXPECT_EQ(other.Text("lives").value_or(""), "1");
    EXPECT_EQ(PersistantSecured::Int("gems", "Gems", 0).Get(), 25);
    EXPECT_EQ(Persistant::Int("lives", 0).Get(), 3);

    other.Release();
    // With the lock gone, Save brings the waiting values into the file.
    EXPECT_TRUE(SafePrefs::Save());
    EXPECT_EQ(other.Text("gems").value_or(""), "25");
    EXPECT_EQ(other.Text(checkKey).value_or(""), SecurityString::CalculateSecurityStringFor(25));
    EXPECT_EQ(other.Text("lives").value_or(""), "3");

    // The process ends before the lock is free: the file keeps the whole stored pair, and the
    // next start stores the kept one whole.
    ASSERT_TRUE(other.HoldWriteLock());
    EXPECT_TRUE(gems.Set(40));
    engine::PlayerPrefs::SetBackend(nullptr);
    // The lock message is in this same log, so it must have been logged under a type other than
    // Error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(other.Text("gems").value_or(""), "25");
    EXPECT_EQ(other.Text(checkKey).value_or(""), SecurityString::CalculateSecurityStringFor(25));
    other.Release();

    engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(path));
    log.Clear();
    PersistantSecured::Int restarted("gems", "Gems", 0);
    EXPECT_TRUE(restarted.IsCurrentValueSecure());
    EXPECT_EQ(restarted.Get(), 40);
    // No Save was called after the reopening: the value kept from the last run has reached the
    // file by itself.
    EXPECT_EQ(other.Text("gems").value_or(""), "40");
    EXPECT_EQ(other.Text(checkKey).value_or(""), SecurityString::CalculateSecurityStringFor(40));
    EXPECT_EQ(log.CountContaining("PRST"), 0);
    engine::PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
}  // namespace game
