#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "foundation/GameManagerConstants.h"
#include "foundation/IntPair.h"
#include "foundation/ScreenAspect.h"
#include "level/GameManagerState.h"
#include "level/objects/CrownBoxManager.h"
#include "level/pools/PrefabID.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/LevelFragWalls.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileEnums.h"
#include "run/ArchivingController.h"
#include "run/ArchivingCushion.h"
#include "run/RunState.h"
#include "run/RunTuning.h"

namespace game {

class Ball;
class BallTrack;
class PortalAnim;
class RunTrack;
class Tile;

// The component of the main scene that runs one level: its set-up, the per-frame loop, deaths,
// the end of the run, pickups and the small run operations. Almost all of its state is static, so
// that the rest of the game reads the run through it.
class GameManager : public engine::ComponentOf<GameManager>,
                    public GameManagerConstants,
                    public RunTuning,
                    public RunState {
public:
    // ---- the scene's parts, set on the object ----
    engine::Ref<engine::Transform> trackinglight;
    engine::Ref<engine::Transform> background;
    engine::Ref<engine::Transform> scoreText;
    engine::Ref<engine::Transform> pauseButton;
    engine::Ref<engine::Transform> inGameAchieve;
    engine::Ref<engine::Transform> mBallFlyTx;
    engine::Ref<engine::Camera> m_mainCamera;
    std::shared_ptr<engine::AudioClip> jumpSound;
    std::shared_ptr<engine::AudioClip> fragileSound;
    engine::Ref<engine::Renderer> ballFlyRenderer;
    int32_t designWidth = 0;
    int32_t designHeight = 0;

    // ---- the engine's calls ----
    void Start() override;  // creation: the game state, the longest frame step, the set-up
    void Update() override;      // the per-frame step
    void LateUpdate() override;  // the after-frame step
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { SavePrefs(); }
    void OnDestroy() override;
    static void DrawDebugOverlay();  // the change-role switch's overlay, drawn by the immediate-mode pass

    // ---- set-up and start (Parts of the run state) ----
    static int32_t WorldNum();
    static int32_t WorldIndex() { return WorldNum() - 1; }
    static void SetWorldNum(int32_t level, bool fadeIn);
    static bool QueryAndResetFadeInWorld();
    static void StoreWorldNum(int32_t level);
    static void PreStart();
    static void SetTargetFrameRate();
    void SetUpRun();
    void ShowPreGamePrompt();
    void showTutorial();
    static void OnPress();
    static void OnInput(float x);
    static void StartGameplay();
    static void SavePrefs();

    // ---- the frame loop ----
    static void UpdatePlayTime();
    static void UpdateRowProgress();
    static void OnNewRow();
    static void CheckTileUnderBall(Tile* tile, bool cloneBall);
    static bool CheckTallTreeHit();
    static void RecordInSituCheckpoint();
    static void UpdateShield();
    static void UpdateBallVelocity();

    // ---- death and the end of a run ----
    static void KillBall(TileDangerType dangerType, bool cloneBall);
    static void FallToDeath(bool cloneBall);
    static void OnBallDied(bool cloneBall);
    static void OnGameplayEnd();
    static void UpdateGameOverDelay();
    static void EndOfRun();
    static void StartEndingWorld();
    static void OnWorldEnd();
    static int32_t EnterLevelNum();
    static void SetEnterLevelNum(int32_t count);

    // ---- resuming from a checkpoint or in place, and pausing ----
    static void ArchivingEndGame(bool flag);
    static void ArchivingRestart(bool flag);
    void SetUpRunFromCheckpoint();
    void ShowPreGamePromptAfterCheckpoint();
    static void PauseGame();
    static void UnpauseGame();
    static void TryPauseGame();

    // ---- pickups, the portal and the small operations ----
    static void ApplyScoreFor(TilePickupType pickupType, int32_t crownIndex);
    static void ShowScoreFor(int32_t value);
    static void SetWorldEnd(int32_t endLength, int32_t endRow);
    static void PlacePortal(bool isEnd, int32_t row);
    void OpenOrCloseBallFlyTx(bool hide);
    void BallFlyTxAlpha(float alpha);
    void ChangeWindowTxSize();
    void setDesignContentScale();
    static int32_t GetNextWorldNum();
    static int32_t GetNextWorldIndex() { return GetNextWorldNum() - 1; }
    static bool TileIsSolid(int32_t row, int32_t lane);
    static bool IsValidMapIndex(int32_t row, int32_t lane);
    static bool HasTileAt(int32_t row, int32_t lane);
    static std::string IntToChar(int32_t n);
    static bool HasInternet();
    static int32_t GetDistanceToNextSafeTile();
    static void HandleProp(std::string_view propName, int32_t state);
    static void RewardForVideo(bool result);
    static void SetRecording(bool on) { IsRecording = on; }
    static void SetSpeed(float speed);

    // ---- the ball ----
    static Ball* theBall() { return theBall_.Get(); }
    static engine::Vector3 BallPosition();
    static mathutils::IntPair BallTilePosition();
    static int32_t BallRowNum();
    static int32_t BallTileNum();
    static float BallRowPercent();
    static float BallDistance();

    // ---- the built track, the pools and the world outside the run ----
    static void SetTrack(RunTrack* track, BallTrack* ballTrack);  // none: the game's track
    static RunTrack* Track() { return track_; }
    // The geometry pools. Unset on purpose: the game's pools lend and take back; tests stand in.
    static inline std::function<engine::Transform*(PrefabID)> lendGeo;
    // Unset on purpose: as lendGeo.
    static inline std::function<void(engine::Transform*, PrefabID, bool hide)> returnGeo;
    static inline std::function<void()> initializePools;       // Unset on purpose: as lendGeo
    static inline std::function<void(bool full)> reclaimPools;  // Unset on purpose: as lendGeo
    static inline std::function<void(int32_t)> issueRenderEvent;  // the texture plug-in's render event
    static inline std::function<void()> handleBackKey;             // the back key's step
    static inline std::function<void(bool nextLevel)> endGame;     // a pending end of game
    static inline std::function<bool(PrefabID)> hasTemplate;  // Unset on purpose: the pools' template table answers
    static engine::Transform* GetGeo(PrefabID id);
    static void GiveGeo(engine::Transform* instance, PrefabID id, bool hide);
    static void InstallHooks();  // points the lower areas' hooks at the run

    // ---- static state of the run ----
    // The screen's shape against a 9 : 16 portrait screen, read once: at the game manager's
    // first start, the point where its static state is first needed.
    static const ScreenAspect& aspectRatio();
    static inline std::optional<int32_t> chosenWorldNum;
    static inline bool fadeInWorld = false;
    static inline bool runReady = false;
    static inline bool PausedStart = false;
    static inline bool PromptStart = false;
    static inline bool PortalStart = true;
    static inline bool IsRecording = false;
    static inline float PlayTime = 0.0f;
    static inline int32_t GemsThisGame = 0;
    static inline int32_t CrownsThisGame = 0;
    static inline int32_t BallThisGame = 0;
    static inline int32_t ShieldThisGame = 0;
    static inline int32_t WorldEndLength = 0;
    static inline float WorldCenter = 2.5f;
    static inline bool ballActive = false;
    static inline Tile* currentTile = nullptr;
    static inline bool currentTileValid = false;
    static inline Tile* cloneCurrentTile = nullptr;
    // cloneCurrentTile was read in clone mode: on the frame a door starts it, there is none yet.
    static inline bool cloneTileRead = false;
    static inline int32_t lastRowNum = 0;
    static inline std::vector<engine::Vector3>& mOutTileDanger = GameManagerState::mOutTileDanger;
    static constexpr size_t kOutTileDangerRoom = 1024;
    static inline float gameOverTimer = 0.0f;
    static inline bool endOfRunDone = false;
    static inline bool pendingEndGame = false;
    static inline bool worldNeedsClear = false;
    static inline bool Not_Death = false;
    static inline bool& Game_Not_Death = TileBallLink::Game_Not_Death;  // the tiles set it too
    static inline bool Not_Archiving = false;
    static inline bool isDialogShow = false;
    static inline std::unique_ptr<ArchivingController> m_archivingController;
    static inline std::unique_ptr<ArchivingCushion> m_archivingCushion;
    static inline int32_t m_Archiving_Time = 0;
    static inline bool archivingInSituBeforePress = false;
    static inline bool archivingPointBeforePress = false;
    static inline CrownBoxManager m_CrownRandom;
    static inline std::unique_ptr<LevelFragWalls> levelFragManager;  // none: no fragment walls
    static inline std::map<AudioName, std::shared_ptr<engine::AudioClip>> Sounds;
    static inline engine::Ref<GameManager> thisScript;
    static inline engine::Ref<engine::Transform> portalObject;
    static inline engine::Ref<PortalAnim> portalComponent;
    static inline bool portalPlaced = false;
    static inline bool backKeyEnabled = false;
    static inline bool restartInPlace = false;
    static inline bool soundsReady = false;
    static inline bool frameRateSet = false;
    static inline int32_t sGUIShowText = 0;
    static inline bool Mute = false;
    static inline bool ActivityEnable = false;
    static inline bool DisableMaterialSwitching = false;
    static inline std::vector<int32_t> SuccessiveJumpDistance{4, 5, 4, 5};

    // Debug overrides; never set in the product.
    static inline std::optional<int32_t> DebugWorldNum;
    static inline std::optional<int32_t> DebugStart;
    // The forced segment type is GameManagerState::DebugSegmentType, beside the track state that reads it.
    static inline std::optional<int32_t> DebugDifficulty;
    static inline std::optional<int32_t> DebugSegmentNum;
    static inline std::optional<int32_t> DebugQuality;

    static inline const PrefabID BallId{PrefabType::General, PrefabName::Ball};
    static inline const PrefabID PortalId{PrefabType::General, PrefabName::Portal};
    static inline const PrefabID PickupTextId{PrefabType::Pickup, PrefabName::PickupText};

    static void ResetForTests();  // every static back to its start value
    // The menu's start: clears the world a death, the end of a game or leaving left behind.
    static void TryClearWorld();

private:
    void ResetRunFigures();  // the run's figures and flags at every set-up
    static void ApplyPostEffects();
    static void ClearWorld();
    static void TearDown();
    static void UpdateUnlockByProgress();
    static void ApplyInSituRestore();
    static void PublishState();  // the lower areas' copies of the run's flags
    static void ResetBallWideFlags();
    static void ReadyCloneBall(Ball& ball);  // where the level's pools hold a clone door
    engine::Routine PromptAfterDelay(bool afterCheckpoint);
    engine::Routine PauseNextFrame();

    static inline engine::Ref<Ball> theBall_;
    static RunTrack* track_;
    static BallTrack* ballTrack_;
};

}  // namespace game
