/*
 * Follows the midground strip, a ring of thirty slots, through filling, renewal, rising, sinking
 * and clearing. Initialize fills the slots, UpdateMidground renews the oldest one as the position
 * advances and moves the blocks, StartGeneratingFor sinks the present blocks for a new theme, and
 * TryClear hands them back. The strip is static and its random draws come from shared generators,
 * so the fixture resets the strip and seeds the draws before each test.
 */
#include "render/MidgroundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "foundation/GameLog.h"
#include "foundation/Randomizer.h"
#include "render/DisplayExternals.h"

namespace {

using game::MidgroundManager;

// Pools that lend a fresh object for every block and note what comes back.
class MidgroundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        MidgroundManager::ResetForTests();
        game::DisplayExternals::ResetForTests();
        game::DeviceQualityChecker::SetDeviceQuality(game::DeviceQuality::High);
        game::Randomizer::SeedRandom(35);
        game::DisplayExternals::GetGeo = [this](int32_t type, int32_t name) {
            EXPECT_EQ(game::DisplayPrefabType::Midground, type);
            ++lent;
            lastName = name;
            return engine::GameObject::Create("block")->transform();
        };
        // Blocks are expected back with hide set, whichever path returns them.
        game::DisplayExternals::GiveGeo = [this](engine::Transform*, int32_t, int32_t, bool hide) {
            ++given;
            EXPECT_TRUE(hide);
        };
    }
    void TearDown() override {
        // The pool functions installed in SetUp capture this fixture, so they must be replaced
        // before it is destroyed.
        MidgroundManager::ResetForTests();
        game::DisplayExternals::ResetForTests();
        game::DeviceQualityChecker::SetDeviceQuality(game::DeviceQuality::High);
        engine::Engine::Reset();
    }

    // The slots' rows (y before rising) from the front backwards, empty rows included.
    std::vector<float> RowsOf() const {
        std::vector<float> rows;
        for (const auto& block : MidgroundManager::Blocks()) {
            rows.push_back(block.defaultPosition.y);
        }
        return rows;
    }

    int lent = 0;
    int given = 0;
    int32_t lastName = 0;
};

TEST_F(MidgroundManagerTest, TheLowestQualityHasNoMidground) {
    // Overrides the High of SetUp and must come before Initialize. Since the strip is then never
    // set up, the three later calls neither borrow nor return a block.
    game::DeviceQualityChecker::SetDeviceQuality(game::DeviceQuality::Pour);
    MidgroundManager::Initialize(0);
    MidgroundManager::UpdateMidground(5.0f);
    MidgroundManager::StartGeneratingFor(1);
    MidgroundManager::TryClear();
    EXPECT_FALSE(MidgroundManager::isInitialized);
    EXPECT_EQ(0, lent);
    EXPECT_EQ(0, given);
}

TEST_F(MidgroundManagerTest, ANewStripFillsThirtyRowsAndRenewsItsOldestAtTheFront) {
    MidgroundManager::Initialize(2);  // BlankChances 0: every row holds a block
    EXPECT_EQ(30, lent);
    for (int32_t slot = 0; slot < 30; ++slot) {
        // The strip begins three rows behind the origin: slot 0 lies at row -3 and slot 29 at row
        // 26.
        EXPECT_FLOAT_EQ(static_cast<float>(slot) - 3.0f, MidgroundManager::Blocks()[slot].defaultPosition.y);
        EXPECT_TRUE(MidgroundManager::Blocks()[slot].HasTransform);
    }
    EXPECT_EQ(29, MidgroundManager::currentBlock.Value);  // the front
    // Going from 0.9 to 1.1 passes one whole row. The oldest block, slot 0 at row -3, is given
    // back and a new one is put at row 27, one beyond the front at 26, which makes 31 borrowed and
    // 1 returned.
    MidgroundManager::lastPosition = 0.9f;
    MidgroundManager::UpdateMidground(1.1f);
    EXPECT_EQ(0, MidgroundManager::currentBlock.Value);
    EXPECT_FLOAT_EQ(27.0f, MidgroundManager::Blocks()[0].defaultPosition.y);
    EXPECT_EQ(1, given);
    EXPECT_EQ(31, lent);

    MidgroundManager::UpdateMidground(4.1f);  // three rows at once: one renewal only
    EXPECT_EQ(1, MidgroundManager::currentBlock.Value);
    EXPECT_FLOAT_EQ(28.0f, MidgroundManager::Blocks()[1].defaultPosition.y);
    MidgroundManager::UpdateMidground(3.5f);  // backwards: nothing renewed
    EXPECT_EQ(1, MidgroundManager::currentBlock.Value);
}

TEST_F(MidgroundManagerTest, TheFrontRisesLeastAndTheOldestMost) {
    MidgroundManager::Initialize(0, 0.0f);  // Height 5, rise 15: from 20 deep
    MidgroundManager::UpdateMidground(0.0f);
    const auto& blocks = MidgroundManager::Blocks();
    auto depthOf = [&](int32_t slot) {
        return blocks[slot].transform ? blocks[slot].transform->position().z : -1.0f;
    };
    for (int32_t slot = 0; slot < 30; ++slot) {
        // This setting leaves some rows empty, and those slots have no transform to measure.
        if (!blocks[slot].HasTransform) {
            continue;
        }
        // Counts back from the front, with depth easing out as a square. Slot 29 has i = 0 and
        // stays at 20; slot 14 has i = 15, left = 0.5 and a rise of 0.75 * 15 = 11.25, so it lies
        // at 8.75; slot 0 comes close to 5.
        const float i = static_cast<float>(29 - slot);
        const float left = 1.0f - i / 30.0f;
        EXPECT_NEAR(20.0f - (1.0f - left * left) * 15.0f, depthOf(slot), 1e-4f) << slot;
        EXPECT_FLOAT_EQ(static_cast<float>(slot) - 3.0f, blocks[slot].transform->position().y);
    }
}

TEST_F(MidgroundManagerTest, TheSideOfABlockFollowsTheRowDraw) {
    const auto& data = MidgroundManager::blockData(2);
    struct Case {
        float rowDraw;  // GetRandomInt(0, 1): (1.4 * u) truncated
        float direction;
    };
    for (const Case c : {Case{0.1f, 1.0f}, Case{0.9f, -1.0f}}) {
        // The second draw decides the side: 1.4 * 0.1 truncates to 0 and gives 1, while 1.4 * 0.9
        // truncates to 1 and gives -1. The third draw of 0.5 lands half way in the offset range, 4
        // + 0.5 * 5 = 6.5.
        engine::Random::ForceNext({0.0f, c.rowDraw, 0.5f});
        bool placed = false;
        float offset = 0.0f;
        float direction = 0.0f;
        data.GetPrefab(placed, offset, direction);
        EXPECT_TRUE(placed);
        EXPECT_FLOAT_EQ(c.direction, direction);
        EXPECT_FLOAT_EQ(6.5f * c.direction, offset);  // half way between 4 and 9
    }
    engine::Random::ClearForced();
    const auto& sparse = MidgroundManager::blockData(3);  // BlankChances 12
    engine::Random::ForceNext({0.0f, 0.9f});
    // The outputs start at values an empty row must not leave behind, so the checks show that
    // GetPrefab writes them even when it places nothing.
    bool placed = true;
    float offset = 1.0f;
    float direction = 1.0f;
    sparse.GetPrefab(placed, offset, direction);
    EXPECT_FALSE(placed);
    EXPECT_FLOAT_EQ(0.0f, direction);
    engine::Random::ClearForced();
}

TEST_F(MidgroundManagerTest, TheTableGivesEveryWorldIndexItsSetting) {
    struct Case {
        int32_t index;
        MidgroundManager::BlockName first;
        float startingHeight;
        int32_t blankChances;
    };
    // Index 75 lies one past the last setting, 74, and is expected to read the same values as
    // index 0. Index 20 shares the first prefab and height of index 0 and differs in its blank
    // chances.
    for (const Case c : {Case{0, 80, 20.0f, 4}, Case{39, 80, 20.0f, 4}, Case{20, 80, 20.0f, 2},
                         Case{2, 82, 34.5f, 0}, Case{53, 84, 28.75f, 12},
                         Case{21, 98, 26.0f, 6}, Case{31, 96, 24.0f, 6},
                         Case{34, 233, 20.0f, 6}, Case{74, 100, 20.0f, 6},
                         Case{75, 80, 20.0f, 4}}) {
        const auto& data = MidgroundManager::blockData(c.index);
        EXPECT_EQ(c.first, data.Prefabs.front()) << c.index;
        EXPECT_FLOAT_EQ(c.startingHeight, data.StartingHeight) << c.index;
        EXPECT_EQ(c.blankChances, data.BlankChances) << c.index;
    }
}

TEST_F(MidgroundManagerTest, ANewThemeSinksThePresentBlocksOverTwoSeconds) {
    engine::LogCapture log;
    // The error text reaches the capture through the game log, which is switched on for this test
    // and off again at its end.
    game::GameLog::m_enabled = true;
    MidgroundManager::Initialize(2);
    // Lets the blocks take their risen places before the sinking starts.
    MidgroundManager::UpdateMidground(0.0f);
    MidgroundManager::StartGeneratingFor(75);
    EXPECT_TRUE(log.Contains("BGMN: ERROR: Attempt to StartGeneratingFor() new world num with a value of 75 - "
                             "outside of value range 0 to 74.  Indexing back within range"));
    EXPECT_EQ(0, MidgroundManager::currentWorldNum.Value);
    const auto& oldest = MidgroundManager::Blocks()[0];
    const float startY = oldest.defaultPosition.y;
    const float startZ = oldest.defaultPosition.z;
    // 130 frames of 1/60 s are about 2.17 s, just past the two seconds. Had the call at frame 60
    // started the clock again, the block would need three seconds and would not be down by the
    // end.
    for (int frame = 0; frame < 130; ++frame) {
        if (frame == 60) {
            MidgroundManager::StartGeneratingFor(0);  // a sinking block keeps its own two seconds
        }
        engine::Engine::Step(1.0f / 60.0f);
        MidgroundManager::UpdateMidground(0.0f);
    }
    EXPECT_TRUE(oldest.isLowered);
    EXPECT_FLOAT_EQ(startY - 10.0f, oldest.transform->position().y);
    EXPECT_FLOAT_EQ(startZ + 15.0f, oldest.transform->position().z);  // its rise undone
    MidgroundManager::StartGeneratingFor(0);  // sunk blocks do not sink again
    // The block still counts as lowering after it has arrived, and the repeated call clears
    // neither mark.
    EXPECT_TRUE(oldest.isNotLowering() == false && oldest.isLowered);
    game::GameLog::m_enabled = false;
}

// At each renewal the block that was the front takes one step of its own before the strip's
// step, so a sinking former front is a step further on than its neighbour.
TEST_F(MidgroundManagerTest, TheFormerFrontTakesAStepOfItsOwnAtARenewal) {
    // A fixed step makes the sunk distance exact, independent of the engine's clock.
    game::DisplayExternals::SmoothedDeltaTime = [] { return 0.1f; };
    MidgroundManager::Initialize(2);  // no empty rows in this setting
    MidgroundManager::UpdateMidground(0.0f);
    MidgroundManager::UpdateMidground(1.0f);  // slot 0 renewed: slot 29 was the front
    MidgroundManager::StartGeneratingFor(0);
    MidgroundManager::UpdateMidground(2.0f);
    const auto& blocks = MidgroundManager::Blocks();
    const auto sunk = [](const MidgroundManager::Block& block) {
        return block.defaultPosition.y - block.transform->position().y;
    };
    // The drop is 10 times the square of the elapsed share of two seconds: 0.2 s is a share of 0.1
    // and gives 0.1, while 0.1 s is a share of 0.05 and gives 0.025.
    EXPECT_NEAR(10.0f * 0.1f * 0.1f, sunk(blocks[29]), 1e-5f);    // two steps of 0.1 s of 2 s
    EXPECT_NEAR(10.0f * 0.05f * 0.05f, sunk(blocks[28]), 1e-5f);  // one step
}

TEST_F(MidgroundManagerTest, ClearingGivesEveryBlockBackAndStopsTheStrip) {
    // World 2 has no empty rows, so thirty blocks are out and thirty must come back.
    MidgroundManager::Initialize(2);
    MidgroundManager::TryClear();
    EXPECT_EQ(30, given);
    EXPECT_FALSE(MidgroundManager::isInitialized);
    // Once cleared, the strip ignores movement, and a second clear must not return the same blocks
    // twice. Both counts therefore stay at 30.
    MidgroundManager::UpdateMidground(10.0f);
    MidgroundManager::TryClear();
    EXPECT_EQ(30, given);
    EXPECT_EQ(30, lent);
}

}  // namespace
