/*
 * Puts the static state through which tiles reach the ball, run, camera and input back to its
 * start: flags off, hooks unset.
 */
#include "level/tiles/TileBallLink.h"

namespace game {

// A hook added to the struct has to be cleared here too, or the function one test installs stays
// in place for the next.
void TileBallLink::ResetForTests() {
    breakEnable = false;
    IsLv4OHiddenMode = false;
    Game_Not_Death = false;
    GetState = nullptr;
    SetState = nullptr;
    GetJumpState = nullptr;
    SetJumpState = nullptr;
    IsJumping = nullptr;
    Position = nullptr;
    LocalHeight = nullptr;
    RowNum = nullptr;
    GetField = nullptr;
    SetField = nullptr;
    SetTempBallPos = nullptr;
    PlayBallSound = nullptr;
    Jump = nullptr;
    EndJump = nullptr;
    ShowEffect = nullptr;
    EnterSnowManMode = nullptr;
    KillBall = nullptr;
    FallToDeath = nullptr;
    StartEndingWorld = nullptr;
    Detonate = nullptr;
    IsSoundOn = nullptr;
    ChangeMouseXPos = nullptr;
    ToggleReverse = nullptr;
    IsReverse = nullptr;
    ArchiveReverseState = nullptr;
    SwitchCameraState = nullptr;
    PlaceCameraAtFloor = nullptr;
    ProgressPercent = nullptr;
}

}  // namespace game
