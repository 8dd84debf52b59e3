/*
 * Checks that the result page's hook, once wired, sets the tickets popup's open state from a plain
 * number: 1 gives USEUPANDPASS and 2 gives PASS.
 */
#include "startup/LevelPagesWiring.h"

#include "support/StoreFixture.h"
#include "pages/levels/TicketsUseUpViewModule.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

class LevelPagesWiringTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        InstallLevelPagesWiring();
    }
    void TearDown() override {
        // The hooks and m_openState are static and outlive the fixture, so both are put back
        // before the next test.
        ResultNeighbours::ResetForTests();
        TicketsUseUpViewModule::m_openState = TicketsUseUpViewModule::EOpenState::USEUP;
        StoreFixture::TearDown();
    }
};

TEST_F(LevelPagesWiringTest, TheResultPageChoosesTheTicketsPopupsState) {
    ResultNeighbours::Call(ResultNeighbours::SetTicketsOpenState, 1);
    EXPECT_EQ(TicketsUseUpViewModule::m_openState, TicketsUseUpViewModule::EOpenState::USEUPANDPASS);
    ResultNeighbours::Call(ResultNeighbours::SetTicketsOpenState, 2);
    EXPECT_EQ(TicketsUseUpViewModule::m_openState, TicketsUseUpViewModule::EOpenState::PASS);
}

}  // namespace
}  // namespace game
