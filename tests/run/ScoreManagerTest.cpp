/*
 * Checks the score, currency, vita and gem counters, which are static and so outlive a single
 * test. Each test starts from a reset and a fresh Initialize over the fixture's store. Later
 * Initialize calls begin a new run, which shows what carries over and what starts again.
 */
#include "run/ScoreManager.h"

#include <gtest/gtest.h>

#include "support/StoreFixture.h"

namespace {

using game::GemsManager;
using game::ScoreManager;

class ScoreManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        // The base set-up runs first and its tear-down last, so the manager is reset and
        // initialized while the fixture is in place.
        StoreFixture::SetUp();
        ScoreManager::ResetForTests();
        ScoreManager::Initialize();
    }
    void TearDown() override {
        ScoreManager::ResetForTests();
        StoreFixture::TearDown();
    }
};

TEST_F(ScoreManagerTest, FractionsOfScoreWaitUntilTheyMakeAWholePoint) {
    ScoreManager::AddScore(0.4f);
    ScoreManager::AddScore(0.4f);
    EXPECT_EQ(0, ScoreManager::Score);
    ScoreManager::AddScore(0.4f);
    EXPECT_EQ(1, ScoreManager::Score);
    EXPECT_EQ(1, ScoreManager::StoredCurrency());  // score and currency grow together
    ScoreManager::AddScore(0.8f);                  // 0.2 was left pending
    EXPECT_EQ(2, ScoreManager::Score);
}

TEST_F(ScoreManagerTest, OnlyAScoreAboveTheHighscoreIsANewHighscore) {
    ScoreManager::SetScore(7);
    EXPECT_TRUE(ScoreManager::HighscoreThisGame);
    EXPECT_EQ(7, ScoreManager::StoredHighscore());

    ScoreManager::Initialize();
    EXPECT_EQ(7, ScoreManager::Highscore);
    ScoreManager::SetScore(7);
    EXPECT_FALSE(ScoreManager::HighscoreThisGame);
    // The fraction is cut off, not rounded: 3.9 gives 3. A lower score replaces Score but leaves
    // the highscore at 7.
    ScoreManager::SetScore(3.9f);
    EXPECT_EQ(3, ScoreManager::Score);
    EXPECT_EQ(7, ScoreManager::Highscore);
}

TEST_F(ScoreManagerTest, CurrencyIsCountedFromTheStoredValueAndNeverTakenBelowZero) {
    ScoreManager::SetCurrency(10);
    ScoreManager::Currency = 99;  // the base of every operation is the stored value
    // 10 + 5 gives 15; counting from the 99 in memory would give 104.
    ScoreManager::AddCurrency(5);
    EXPECT_EQ(15, ScoreManager::Currency);
    ScoreManager::TakeCurrency(20);
    EXPECT_EQ(0, ScoreManager::StoredCurrency());
}

TEST_F(ScoreManagerTest, VitaCountsLivesOfTheRunOnlyAndRestartsWithEveryRun) {
    // Five vita make one life, so each TakeLife below costs five: 5 - 10 = -5 vita, or -1 life.
    for (int gem = 0; gem < 5; ++gem) {
        ScoreManager::AddVita(1);
    }
    EXPECT_FLOAT_EQ(5.0f, ScoreManager::Vita);
    EXPECT_FLOAT_EQ(1.0f, ScoreManager::Lives);
    EXPECT_EQ(1, ScoreManager::LivesAsInt);
    EXPECT_FALSE(ScoreManager::HasLife());  // more than one life is needed

    ScoreManager::TakeLife();
    ScoreManager::TakeLife();
    EXPECT_FLOAT_EQ(-5.0f, ScoreManager::Vita);  // not bounded
    EXPECT_EQ(-1, ScoreManager::LivesAsInt);
    EXPECT_EQ(2, ScoreManager::LivesUsedAsInt);

    ScoreManager::Initialize();
    EXPECT_FLOAT_EQ(0.0f, ScoreManager::Vita);
    EXPECT_FLOAT_EQ(0.0f, ScoreManager::LivesUsed);
}

TEST_F(ScoreManagerTest, GemsAndStoredValuesSurviveARestart) {
    GemsManager::AddGem();
    GemsManager::AddGem();
    ScoreManager::SetCurrency(4);
    ScoreManager::ResetForTests();  // a new process over the same store
    // Read before Initialize on purpose: the gem count must not depend on it.
    EXPECT_EQ(2, GemsManager::GetGemsCollected());
    ScoreManager::Initialize();
    EXPECT_EQ(4, ScoreManager::Currency);
}

}  // namespace
