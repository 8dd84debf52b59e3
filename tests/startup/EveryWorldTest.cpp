#include <string>
#include <vector>

#include "HeadlessRunFixture.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/LevelLoader.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "run/ViewCalls.h"

namespace startup_tests {
namespace {

constexpr int32_t kStretchFrames = 4 * 60;  // simulated seconds of play at the default step

// Log lines that mean a world's content did not resolve, or asks a pool for more than it holds.
bool IsContentFault(const engine::LogEntry& entry) {
    const std::string& m = entry.message;
    return m.find("Unable to find a geoBuffer") != std::string::npos || m.find("LVLD: ERROR") != std::string::npos ||
           m.find("Geo Buffer not large enough:") != std::string::npos ||
           m.find("Exception in") != std::string::npos || m.find("was not loaded") != std::string::npos;
}

// The world's own content: its Level bucket and its pool list.
std::string MissingContent(int32_t level) {
    const std::string bucket = game::LevelLoader::BucketPath(level, game::SegmentTracker::SegmentType::Level);
    const std::string pools = "BufferInfo/geoBuffer" + std::to_string(level);
    std::string missing;
    for (const std::string& path : {bucket, pools}) {
        if (engine::Resources::Load<engine::TextAsset>(path) == nullptr) {
            missing += missing.empty() ? path : ", " + path;
        }
    }
    return missing;
}

struct Stretch {
    bool started = false;
    bool over = false;
    int32_t startRow = 0;
    int32_t row = 0;
    int32_t builtTo = 0;
    std::vector<std::string> faults;
};

}  // namespace

// Every level in turn from the ready menu, the way a player enters it once it is unlocked: a
// few seconds of play with the autopilot, then back to the menu. A world whose content is not
// shipped yet is named and left out.
TEST_F(HeadlessRunTest, EveryWorldBuildsItsRowsAndIsPlayedForAStretchWithTheBallAliveAndMoving) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    std::vector<int32_t> notShipped;
    for (int32_t level = 1; level <= game::LoginDataModule::kLevelCount; ++level) {
        if (!MissingContent(level).empty()) {
            notShipped.push_back(level);
            continue;
        }
        SCOPED_TRACE("world " + std::to_string(level));
        // What buying the level with keys leaves in the store.
        game::UnlockDataModule::SetLockState(level, game::UnlockDataModule::eLockState::UNLOCK);
        Stretch s;
        const engine::Debug::Sink previous = engine::Debug::GetSink();
        engine::Debug::SetSink([&s](const engine::LogEntry& entry) {
            if (IsContentFault(entry)) {
                s.faults.push_back(entry.message);
            }
        });
        game::GameLog::m_enabled = true;  // the pools' warnings are game log lines

        run->SetLevel(level);
        run->ResetResult();
        run->SetPilotActive(true);
        run->Launch();
        const auto playing = [level] {
            return LevelSetUp() && game::GameManagerState::WorldNum == level && GameManager::GameStarted;
        };
        run->StepUntil(playing, 900);
        s.started = playing();
        s.startRow = GameManager::BallRowNum();
        run->StepUntil([] { return GameManager::GameOver; }, kStretchFrames);
        s.row = GameManager::BallRowNum();
        s.builtTo = game::GameManagerState::TileBoard.GetEndRow();
        s.over = GameManager::GameOver;
        game::GameLog::m_enabled = false;
        engine::Debug::SetSink(previous);

        EXPECT_TRUE(s.started);
        EXPECT_FALSE(s.over) << "the ball died on row " << s.row;
        EXPECT_GE(s.row - s.startRow, 10) << "the ball is not moving (rows " << s.startRow << " to " << s.row << ")";
        EXPECT_GT(s.builtTo, s.row + 10) << "no rows built ahead of the ball";
        EXPECT_TRUE(s.faults.empty()) << (s.faults.empty() ? "" : s.faults.front());

        // Paused and left, or the result flow's pages closed and left: back at the ready menu.
        run->SetPilotActive(false);
        if (s.over) {
            game::ViewCalls::CloseAllViews();
        } else {
            run->PressEscape();
        }
        run->PressEscape();
        run->StepUntil(InMenu, 600);
        ASSERT_TRUE(InMenu()) << "the level was not left";
    }
    run->SetLevel(1);
    if (!notShipped.empty()) {
        std::string names;
        for (int32_t level : notShipped) {
            names += (names.empty() ? "" : ", ") + std::to_string(level);
        }
        std::printf("worlds without their Level bucket or pool list, not played: %s\n", names.c_str());
    }
    EXPECT_LT(notShipped.size(), static_cast<size_t>(game::LoginDataModule::kLevelCount));  // world 1 ships
}

}  // namespace startup_tests
