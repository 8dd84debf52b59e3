#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>

#include "engine/store/SqliteStore.h"
#include "persistence/Persistant.h"
#include "persistence/PersistantSecured.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

constexpr int kKeys = 4;

std::string PlainKey(int j) {
    return "plain" + std::to_string(j);
}
std::string SecuredKey(int j) {
    return "secured" + std::to_string(j);
}

// Sets values 1, 2, 3, ... over the durable store, reporting each set once it has returned.
[[noreturn]] void RunWriter(const std::filesystem::path& path, int reportFd) {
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
        if (write(reportFd, &i, sizeof i) != sizeof i) {
            _exit(2);
        }
    }
    _exit(0);
}

class DurabilityTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("durability-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        StoreFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(DurabilityTest, EveryReturnedSetSurvivesAKillAndSecuredValuesStillPassTheirCheck) {
    for (int32_t killAfter : {25, 140, 333}) {
        SCOPED_TRACE(killAfter);
        auto path = folder / ("store" + std::to_string(killAfter) + ".db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        close(fds[1]);
        std::array<int32_t, kKeys> lastReported{};
        int32_t reports = 0;
        int32_t value = 0;
        bool killed = false;
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            lastReported[static_cast<size_t>(value % kKeys)] = value;
            if (++reports == killAfter) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(killed);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(path));
        log.Clear();
        for (int j = 0; j < kKeys; ++j) {
            Persistant::Int plain(PlainKey(j), 0);
            PersistantSecured::Int secured(SecuredKey(j), 0);
            EXPECT_GE(plain.Get(), lastReported[static_cast<size_t>(j)]) << j;
            EXPECT_TRUE(secured.IsCurrentValueSecure()) << j;
            EXPECT_GE(secured.Get(), lastReported[static_cast<size_t>(j)]) << j;
        }
        EXPECT_EQ(log.CountContaining("PRST"), 0);
        engine::PlayerPrefs::SetBackend(nullptr);
    }
}

}  // namespace
}  // namespace game
