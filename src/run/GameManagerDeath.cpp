/*
 * Decides whether a danger or a fall ends the run, and carries that end through. KillBall and
 * FallToDeath first look for a prop or cushion that absorbs the hit, and reach OnBallDied only
 * when none does. OnBallDied charges the life or health, stores the results and sets GameOver.
 * From then on UpdateGameOverDelay counts frames until it calls EndOfRun, while OnWorldEnd calls
 * EndOfRun at once. GameOver blocks a second death, and endOfRunDone blocks a second hand-over.
 */
#include <map>
#include <string>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropState.h"
#include "ball/props/PropUtil.h"
#include "ball/props/PropsShield.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Time.h"
#include "foundation/Singleton.h"
#include "level/BeatRowRecorder.h"
#include "level/LevelExternals.h"
#include "level/LevelInfo.h"
#include "level/WorldProgressStore.h"
#include "level/objects/FinishManager.h"
#include "level/track/LevelDesigner.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"

namespace game {
namespace {

PropManager& Props() {
    return Singleton<PropManager>::GetInstance();
}

// FallToDeath lets an open cushion catch a fall only in a run resumed in one of these two ways.
bool Resumed() {
    return RunState::archivingType == EArchivingType::InSitu ||
           RunState::archivingType == EArchivingType::ArchivingPoint;
}

// The recording's title and details; the recorder of this system never records, so this is
// built only for one that does.
std::map<std::string, std::string> RecordingMetaData(int32_t percent, int32_t gems, bool newBest) {
    const std::string world = LevelDesigner::WorldName();
    std::map<std::string, std::string> data;
    data["World"] = world;
    data["Progress"] = std::to_string(percent);
    data["Highscore"] = engine::ToString(newBest);
    std::string title = (newBest ? "New Highscore of " : "I scored ") + engine::Format("{0}% in World {1}", percent, world);
    if (gems > 0) {
        data["Gems"] = std::to_string(gems);
        const int32_t total = LevelInfo::GetGemCount(GameManager::WorldNum());
        // The order of the tests settles small totals: one gem reads "with 1 gem" even if the
        // world has just one or two. With a total of 10, 10 gems give "ALL gems", 9 give "missing
        // only 1 gem" and 8 give "with 8 gems".
        if (gems == 1) {
            title = engine::Format("{0}, with 1 gem", title);
        } else if (gems == total) {
            title = engine::Format("{0}, with ALL gems!", title);
        } else if (total == gems + 1) {
            title = engine::Format("{0}, missing only 1 gem!", title);
        } else {
            title = engine::Format("{0}, with {1} gems", title, gems);
        }
    }
    data["Title"] = title + " #" + std::string(GameManagerConstants::HashTag);
    return data;
}

}  // namespace

// A run without a ball still dies: only the ball's own part of the death is skipped. A run
// already over dies no more: several dangers, or the ball and its clone, met in one frame take
// one life and end the run once.
void GameManager::KillBall(TileDangerType dangerType, bool cloneBall) {
    Ball* ball = theBall_.Get();
    // A ball jumping on the second floor and an open cushion ignore every danger here, whichever
    // way the run was started.
    if (GameOver || Not_Death || Game_Not_Death ||
        (ball != nullptr && ball->state == Ball::State::SecondFloorJumping) ||
        (m_archivingCushion && m_archivingCushion->IsOpen())) {
        return;
    }
    PropManager& props = Props();
    // The mode is traded for the prop before the test below, so the very hit that finds the ball
    // in snowman mode can be absorbed by the shield.
    if (ball != nullptr && !props.IsUsing(PropSnowManShield::kName) && ball->m_snowManModeChanger.IsSnowManMode()) {
        ball->m_snowManModeChanger.ReturnToDefault(true);
        props.SwitchPropState(PropSnowManShield::kName, PropState::Using);
    }
    if (props.IsUsing(PropSnowManShield::kName)) {
        // Several hits may arrive while the prop is already triggered; they are swallowed without
        // entering the trigger state again.
        if (!props.IsTrigger(PropSnowManShield::kName)) {
            props.SwitchPropState(PropSnowManShield::kName, PropState::TriggerEnter);
        }
        return;
    }
    if (PropsShield::IsUseingShield()) {
        PropsShield::TriggerShield();
        return;
    }
    BallBase* behaviour = ball != nullptr ? ball->Behaviour() : nullptr;
    // The passive shield is the last resort, asked for only after the other two have declined. It
    // needs a behaviour, so a run without a ball goes straight to OnBallDied.
    if (!props.IsUsing(PropPassiveShield::kName) && behaviour != nullptr && behaviour->IsCanKillBall()) {
        props.SwitchPropState(PropPassiveShield::kName, PropState::Using);
    }
    if (behaviour == nullptr || !props.IsUsing(PropPassiveShield::kName)) {
        if (ball != nullptr) {
            ball->Destroy(static_cast<int32_t>(dangerType));
        }
        OnBallDied(cloneBall);
        return;
    }
    if (!props.IsTrigger(PropPassiveShield::kName)) {
        props.SwitchPropState(PropPassiveShield::kName, PropState::TriggerEnter);
    }
}

void GameManager::FallToDeath(bool cloneBall) {
    if (GameOver || Not_Death || Game_Not_Death) {
        return;
    }
    // Unlike KillBall, a fall respects the open cushion only in a resumed run, and no shield is
    // consulted: of the props, just the floating one can stop it.
    if (m_archivingCushion && m_archivingCushion->IsOpen() && Resumed()) {
        return;
    }
    Ball* ball = theBall_.Get();
    BallBase* behaviour = ball != nullptr ? ball->Behaviour() : nullptr;
    if (behaviour != nullptr) {
        PropManager& props = Props();
        if (!props.IsUsing(PropPassiveFloating::kName) && behaviour->IsCanFallBall()) {
            props.SwitchPropState(PropPassiveFloating::kName, PropState::Using);
        }
        if (props.IsUsing(PropPassiveFloating::kName)) {
            if (!props.IsTrigger(PropPassiveFloating::kName)) {
                props.SwitchPropState(PropPassiveFloating::kName, PropState::TriggerEnter);
            }
            return;
        }
    }
    if (ball != nullptr) {
        ball->Fall();
    }
    // Fall comes before the run is closed and the faked animations after it, when GameOver is
    // already set.
    OnBallDied(cloneBall);
    if (ball != nullptr) {
        ball->StartFakingWorldAnimations();
    }
}

void GameManager::OnBallDied(bool cloneBall) {
    // The debug overlay calls this directly, without the tests of KillBall, so the guard against a
    // second death is needed here too.
    if (GameOver) {
        return;
    }
    RunExternals::Hud().OnGameplayEnd();
    FinishManager::OnDeath();
    RunExternals::Profiler().OnDeath();
    OnGameplayEnd();
    // A clone's death ends the run but costs nothing. Otherwise a tower run pays with one health
    // and an ordinary run with one life, unless premium was bought.
    if (!cloneBall && !RunExternals::Profiler().HavePurchasedPremium() && !LevelExternals::TowerRun()) {
        LivesManager::TakeLife();
        if (LivesManager::OutOfLives()) {
            LivesManager::StartLivesRecharging();
        }
    }
    if (LevelExternals::TowerRun() && !cloneBall) {
        PropUtil::Set_health(engine::WrapSub(PropUtil::health(), 1));
    }
    // Set after the calls above, so they still see a run in progress; from the next Update on, the
    // row and tile checks give way to the delay.
    GameOver = true;
    worldNeedsClear = true;
    MusicPlayer::mInstance().Stop();
    PublishState();
}

void GameManager::OnGameplayEnd() {
    // These are read before SavePrefs, so the recording describes the results as they stood before
    // saving.
    const int32_t percent = WorldProgressStore::GetLastPercent();
    const int32_t gems = WorldProgressStore::GetLastGems();
    const bool newBest = WorldProgressStore::IsNewBest();
    IGameplayRecorder& recorder = RunExternals::Recorder();
    if (recorder.IsRecording()) {
        recorder.SetMetaData(RecordingMetaData(percent, gems, newBest));
    }
    SavePrefs();
    RunExternals::Profiler().OnGameplayEnd();
    BeatRowRecorder::EndRecording();
}

// The hand-over comes on the first frame after the delay has passed, never on the frame that
// reaches it exactly.
void GameManager::UpdateGameOverDelay() {
    if (endOfRunDone) {
        return;
    }
    gameOverTimer += engine::Time::deltaTime();
    if (gameOverTimer > GameOverDelay) {
        gameOverTimer = 0.0f;
        // The flag is set before the call, and the timer is back at zero for the next count.
        endOfRunDone = true;
        EndOfRun();
    }
}

void GameManager::EndOfRun() {
    // After a death the recorder runs on through the delay and stops here; its title was already
    // set in OnGameplayEnd.
    if (RunExternals::Recorder().IsRecording()) {
        RunExternals::Recorder().StopRecording();
    }
    PropsShield::resetShield();
    SetEnterLevelNum(engine::WrapAdd(EnterLevelNum(), 1));
    RunExternals::Hud().ShowHud();
    RunExternals::ShowResult();
}

void GameManager::StartEndingWorld() {
    // GameOver is not touched here, so frames keep stepping the run until OnWorldEnd closes it.
    if (Ball* ball = theBall_.Get()) {
        ball->StartWorldEnd(WorldEndLength);
    }
    RunExternals::Hud().OnGameplayEnd();
}

void GameManager::OnWorldEnd() {
    static PlayerDataModule players;
    const int32_t level = WorldNum();
    if (!players.IsWorldOver(level)) {
        players.SetWorldOverFlag(level, 1);
    }
    GameOver = true;
    // The end of a game, like a death, leaves the world to be cleared by the next set-up.
    worldNeedsClear = true;
    OnGameplayEnd();
    // Update would otherwise see GameOver, count the delay and call EndOfRun a second time.
    endOfRunDone = true;
    EndOfRun();
    PublishState();
}

int32_t GameManager::EnterLevelNum() {
    int32_t count = 0;
    const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0");
    // Text that does not parse counts as 0, so the next EndOfRun stores 1.
    return engine::TryParseInt(text, count) ? count : 0;
}

void GameManager::SetEnterLevelNum(int32_t count) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, std::to_string(count));
}

}  // namespace game
