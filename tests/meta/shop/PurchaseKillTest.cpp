#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string_view>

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

// The durable store, killing its process at one write of its run: just before that write
// reaches the file, or just after.
class KillingStore final : public engine::KeyValueStore {
public:
    KillingStore(const std::filesystem::path& path, int32_t killAt, bool afterWrite)
        : store_(path), killAt_(killAt), afterWrite_(afterWrite) {}

    int32_t GetInt(std::string_view key, int32_t value) override { return store_.GetInt(key, value); }
    float GetFloat(std::string_view key, float value) override { return store_.GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) override { return store_.GetString(key, value); }
    bool SetInt(std::string_view key, int32_t value) override {
        return Write([&] { return store_.SetInt(key, value); });
    }
    bool SetFloat(std::string_view key, float value) override {
        return Write([&] { return store_.SetFloat(key, value); });
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return Write([&] { return store_.SetString(key, value); });
    }
    bool HasKey(std::string_view key) override { return store_.HasKey(key); }
    bool DeleteKey(std::string_view key) override {
        return Write([&] { return store_.DeleteKey(key); });
    }
    bool DeleteAll() override { return store_.DeleteAll(); }
    bool Save() override { return store_.Save(); }
    void BeginTransaction() override { store_.BeginTransaction(); }
    bool CommitTransaction() override {
        return Write([&] { return store_.CommitTransaction(); });
    }

private:
    template <class F>
    bool Write(F write) {
        const bool kill = ++writes_ == killAt_;
        if (kill && !afterWrite_) {
            ::kill(getpid(), SIGKILL);
        }
        const bool written = write();
        if (kill) {
            ::kill(getpid(), SIGKILL);
        }
        return written;
    }

    engine::SqliteStore store_;
    int32_t killAt_;
    bool afterWrite_;
    int32_t writes_ = 0;
};

// Buys six shields again and again over the durable store, reporting each purchase once its
// success callback ran, until the store kills the process.
[[noreturn]] void RunBuyer(const std::filesystem::path& path, int32_t killAt, bool afterWrite, int reportFd) {
    engine::PlayerPrefs::SetBackend(std::make_shared<KillingStore>(path, killAt, afterWrite));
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

// The buyer is killed at a random one of its writes, before or after it, so the kill falls
// anywhere inside a purchase's writes. After the restart every order is either granted with its
// goods or not at all, and replaying the store's messages grants nothing twice.
TEST_F(PurchaseKillTest, AKillDuringAPurchaseLeavesNothingHalfGrantedAndNothingGrantedTwice) {
    const uint32_t seed = engine::testing::KillSeed();
    SCOPED_TRACE("STORE_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    for (int round = 0; round < 8; ++round) {
        const int32_t killAt = std::uniform_int_distribution<int32_t>(1, 200)(rng);
        const bool afterWrite = std::uniform_int_distribution<int32_t>(0, 1)(rng) == 1;
        SCOPED_TRACE("kill at write " + std::to_string(killAt) + (afterWrite ? " after it" : " before it"));
        const auto path = folder / ("store" + std::to_string(round) + ".db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunBuyer(path, killAt, afterWrite, fds[1]);
        }
        close(fds[1]);
        int32_t reported = 0;
        int32_t value = 0;
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            reported = value;
        }
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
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
