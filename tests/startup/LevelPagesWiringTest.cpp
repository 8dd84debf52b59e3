#include "startup/LevelPagesWiring.h"

#include <memory>
#include <optional>

#include "content/LevelDataUpdater.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "level/LoginDataModule.h"
#include "run/LevelLauncher.h"
#include "support/StoreFixture.h"
#include "ui/levels/TicketsUseUpViewModule.h"
#include "ui/result/ResultNeighbours.h"

namespace game {
namespace {

class LevelPagesWiringTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Singleton<LevelDataUpdater>::GetInstance().ResetForTests();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(std::make_shared<LoginDataModule>());
        InstallLevelPagesWiring();
    }
    void TearDown() override {
        Singleton<DataModuleManager>::GetInstance().Remove("LoginDataModule");
        Singleton<LevelDataUpdater>::GetInstance().ResetForTests();
        LevelLauncher::services = {};
        ResultNeighbours::ResetForTests();
        TicketsUseUpViewModule::m_openState = TicketsUseUpViewModule::EOpenState::USEUP;
        StoreFixture::TearDown();
    }
    static std::optional<bool> Check(int32_t level) {
        std::optional<bool> answer;
        LevelLauncher::services.CheckLevelFiles(level, [&answer](bool intact) { answer = intact; });
        return answer;
    }
};

TEST_F(LevelPagesWiringTest, TheResultPageChoosesTheTicketsPopupsState) {
    ResultNeighbours::Call(ResultNeighbours::SetTicketsOpenState, 1);
    EXPECT_EQ(TicketsUseUpViewModule::m_openState, TicketsUseUpViewModule::EOpenState::USEUPANDPASS);
    ResultNeighbours::Call(ResultNeighbours::SetTicketsOpenState, 2);
    EXPECT_EQ(TicketsUseUpViewModule::m_openState, TicketsUseUpViewModule::EOpenState::PASS);
}

// A built-in level has its files; any other is checked against the content repository, here
// never loaded, so nothing counts as present.
TEST_F(LevelPagesWiringTest, TheLaunchersFileCheckIsTheContentUpdatersOverTheBuiltInLevels) {
    ASSERT_TRUE(LevelLauncher::services.CheckLevelFiles);
    EXPECT_EQ(Check(1), std::optional<bool>(true));
    EXPECT_EQ(Check(99), std::optional<bool>(false));
    EXPECT_TRUE(log.Contains("Check a level -> Start check"));
}

}  // namespace
}  // namespace game
