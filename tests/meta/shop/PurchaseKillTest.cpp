#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "ShopFixture.h"
#include "engine/store/KillSeed.h"
#include "engine/store/SqliteStore.h"
#include "meta/shop/PurchaseLedger.h"

namespace shoptest {
namespace {

using game::IAPManager;
using game::PropUtil;

constexpr const char* kShields = "com.pelmarin.shields6";

std::string OrderId(int32_t n) {
    return "GPA.3374-" + std::to_string(n);
}

// Buys six shields again and again over the durable store, reporting each purchase once its
// success callback ran.
[[noreturn]] void RunBuyer(const std::filesystem::path& path, int reportFd) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(path));
    PropUtil::ResetForTests();  // the starting counts of this store
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    game::GameLog::m_enabled = false;
    for (int32_t i = 1; i < 100000; ++i) {
        bool done = false;
        IAPManager::PurchaseProduct(IAPManager::getProductInfo(3), [&done](const game::ProductRow*) { done = true; },
                                    nullptr);
        engine::PurchaseService::Flush();
        if (!done || write(reportFd, &i, sizeof i) != sizeof i) {
            _exit(2);
        }
    }
    _exit(0);
}

class PurchaseKillTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("purchase-kill-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        engine::PlayerPrefs::SetBackend(nullptr);
        std::filesystem::remove_all(folder);
        ShopFixture::TearDown();
    }
    std::filesystem::path folder;
};

// The buyer is killed after a random count of purchases and a random pause, so the kill falls
// anywhere inside a purchase's writes. After the restart every order is either granted with its
// goods or not at all, and replaying the store's messages grants nothing twice.
TEST_F(PurchaseKillTest, AKillDuringAPurchaseLeavesNothingHalfGrantedAndNothingGrantedTwice) {
    const uint32_t seed = engine::testing::KillSeed();
    SCOPED_TRACE("STORE_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    for (int round = 0; round < 3; ++round) {
        const int32_t killAfter = std::uniform_int_distribution<int32_t>(1, 60)(rng);
        const auto pause = static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(rng));
        SCOPED_TRACE("kill after " + std::to_string(killAfter) + " purchases and " + std::to_string(pause) + " us");
        const auto path = folder / ("store" + std::to_string(round) + ".db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunBuyer(path, fds[1]);
        }
        close(fds[1]);
        int32_t reported = 0;
        int32_t value = 0;
        bool killed = false;
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            reported = value;
            if (value == killAfter) {
                usleep(pause);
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
        PropUtil::ResetForTests();
        int32_t granted = 0;
        while (game::PurchaseLedger::IsGranted(OrderId(granted + 1))) {
            ++granted;
        }
        EXPECT_GE(granted, reported);
        EXPECT_FALSE(game::PurchaseLedger::IsGranted(OrderId(granted + 2)));
        const int32_t shields = PropUtil::Get_Shield();
        EXPECT_EQ(shields, 3 + 6 * granted);

        // The store sends every order again, and one more that was never answered.
        IAPManager::Instance().InitializePurchasing();
        for (int32_t n = 1; n <= granted + 1; ++n) {
            engine::PurchaseService::Send("onPayCallBack", SignedPayment(100, OrderId(n), kShields));
        }
        engine::PurchaseService::Flush();
        EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);
        engine::PlayerPrefs::SetBackend(nullptr);
    }
}

}  // namespace
}  // namespace shoptest
