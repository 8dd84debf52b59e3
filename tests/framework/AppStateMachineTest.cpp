/*
 * Pins down the order of a state change: the new state is entered first, the old one is exited
 * next, and the old one still counts as current while Enter runs. Two recording states write their
 * calls into a log owned by the fixture, and an Enter entry also notes whether MenuState was
 * current at that moment. The tests read that log together with IsCurrentState to tell what
 * happened and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/AppStateMachine.h"

namespace {

class RecordingState : public game::AppState {
public:
    RecordingState(std::string name, std::vector<std::string>& log, game::AppStateMachine& machine)
        : name_(std::move(name)), log_(log), machine_(machine) {}
    void Enter() override {
        // what the old state sees while the new one is entering
        log_.push_back(name_ + ".Enter menuCurrent=" +
                       (machine_.IsCurrentState(game::AppStateNames::MenuState) ? "1" : "0"));
        // The call is logged before it fails, so a failing Enter still leaves one entry.
        if (failEnter) {
            throw std::runtime_error("enter failed");
        }
    }
    void Exit() override { log_.push_back(name_ + ".Exit"); }
    std::string GetName() const override { return name_; }
    bool failEnter = false;

private:
    std::string name_;
    std::vector<std::string>& log_;
    game::AppStateMachine& machine_;
};

// Same behaviour under a type of its own: GetState<OtherState> finds GameState but not MenuState,
// while asking for the base type finds GameState too.
class OtherState : public RecordingState {
    using RecordingState::RecordingState;
};

struct AppStateMachineTest : ::testing::Test {
    void SetUp() override {
        menu = std::make_shared<RecordingState>("MenuState", log, machine);
        gameState = std::make_shared<OtherState>("GameState", log, machine);
        machine.RegisterState(menu);
        machine.RegisterState(gameState);
    }
    // The states built in SetUp keep references to log and machine, so both must exist as long as
    // a state can be entered or exited.
    std::vector<std::string> log;
    game::AppStateMachine machine;
    std::shared_ptr<RecordingState> menu;
    std::shared_ptr<OtherState> gameState;
};

TEST_F(AppStateMachineTest, RegisteringEntersNothingAndNoStateIsCurrent) {
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(machine.IsCurrentState("MenuState"));
    EXPECT_FALSE(machine.IsCurrentState("GameState"));
}

TEST_F(AppStateMachineTest, ChangeEntersNewStateBeforeLeavingOld) {
    machine.ChangeState("MenuState");
    machine.ChangeState("GameState");
    EXPECT_EQ((std::vector<std::string>{"MenuState.Enter menuCurrent=0", "GameState.Enter menuCurrent=1",
                                        "MenuState.Exit"}),
              log);
    EXPECT_TRUE(machine.IsCurrentState("GameState"));
    EXPECT_FALSE(machine.IsCurrentState("MenuState"));
}

TEST_F(AppStateMachineTest, UnknownNameChangesNothing) {
    machine.ChangeState("MenuState");
    log.clear();
    // Names are matched with their case, so this one is unknown, and MenuState is not even exited.
    machine.ChangeState("menustate");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(machine.IsCurrentState("MenuState"));
    EXPECT_FALSE(machine.IsCurrentState("Nope"));
}

TEST_F(AppStateMachineTest, ChangingToCurrentStateEntersThenExitsIt) {
    machine.ChangeState("MenuState");
    log.clear();
    machine.ChangeState("MenuState");
    EXPECT_EQ((std::vector<std::string>{"MenuState.Enter menuCurrent=1", "MenuState.Exit"}), log);
    EXPECT_TRUE(machine.IsCurrentState("MenuState"));
}

TEST_F(AppStateMachineTest, FailingEnterLeavesOldStateCurrentAndNotExited) {
    machine.ChangeState("MenuState");
    gameState->failEnter = true;
    log.clear();
    EXPECT_THROW(machine.ChangeState("GameState"), std::runtime_error);
    // The one entry is the Enter that threw; a second would mean MenuState had been exited.
    EXPECT_EQ(1u, log.size());
    EXPECT_TRUE(machine.IsCurrentState("MenuState"));
}

TEST_F(AppStateMachineTest, GetStateAnswersOnlyTheMatchingType) {
    EXPECT_EQ(gameState.get(), machine.GetState<OtherState>("GameState"));
    EXPECT_EQ(gameState.get(), machine.GetState<RecordingState>("GameState"));
    EXPECT_EQ(nullptr, machine.GetState<OtherState>("MenuState"));
    EXPECT_EQ(nullptr, machine.GetState<OtherState>("Missing"));
}

}  // namespace
