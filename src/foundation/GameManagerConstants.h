/*
 * Supplies fixed numbers, switches and names as static constexpr members, with no functions and no
 * state that changes at run time. Such members are implicitly inline, so the header can be
 * included in many source files without a separate definition, and a derived class reaches them by
 * plain name. A changed value takes effect only in code that is compiled again. Several values
 * depend on one another by sum, product or order but are written as plain numbers, so linked ones
 * have to be changed together.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// The game manager's compile-time tuning constants, kept on the ground floor so that the tiles,
// the ball and the tile animations can name them without pulling in the game manager; the game
// manager derives from this so that GameManager::JumpDistance reads as the other areas expect.
// Distances are in rows or track units (one tile is one unit), times in seconds, angles in degrees.
struct GameManagerConstants {
    static constexpr int32_t RandomSeed = 35;  // seeds the shared random source at every run set-up

    // Build and debug switches.
    static constexpr bool GodMode = false;
    // These are compile-time values: an ordinary if on a false switch still has its skipped branch
    // checked by the compiler, so that code must keep compiling.
    static constexpr bool CinematicMode = false;
    static constexpr bool DebugPostEffects = false;
    // The Disable names are negative, so false means the feature is not disabled. World themes,
    // ball shadow scaling and world blending are the ones set to true.
    static constexpr bool DisableNone = false;
    static constexpr bool DisableAll = false;
    static constexpr bool DisableMidgrounds = false;
    static constexpr bool DisableMaterials = false;
    static constexpr bool DisableWorldThemes = true;
    static constexpr bool DisableHud = false;
    static constexpr bool DisableRiserBlocking = false;
    static constexpr bool DisableAnimation = false;
    static constexpr bool DisableBallShadowScaling = true;
    static constexpr bool DisableBallShadows = false;
    static constexpr bool DisableParticles = false;
    static constexpr bool DisablePersistantBuffering = false;
    static constexpr bool DisablePreBuffering = false;
    static constexpr bool DisableRowBuffering = false;
    static constexpr bool DisableSegmentBuffering = false;
    static constexpr bool DisableWorldBlending = true;
    static constexpr bool ManualSegmentControl = false;
    // A different constant from PersistentMusic further down, which is spelled with an e and is
    // false. The spelling decides which value a caller gets.
    static constexpr bool PersistantMusic = true;
    static constexpr bool DestructiveBuffers = true;
    static constexpr bool AllowAutoGameOverHits = false;
    static constexpr bool FragmentedBallStart = true;
    static constexpr bool PersistChoices = false;
    static constexpr bool ReuseScene = true;
    static constexpr bool ExplainIapEveryTime = true;
    static constexpr bool Benchmark = false;
    static constexpr bool DebugSegmentsInGame = false;
    static constexpr bool DebugSegmentsOnDeath = false;
    static constexpr bool DebugSegmentAdding = false;
    static constexpr bool DebugBallDeaths = false;
    static constexpr bool DebugPreGameTime = false;
    static constexpr bool DebugPlayTime = true;
    static constexpr bool DebugSpeed = false;
    static constexpr bool DebugRandomSeed = true;
    static constexpr bool DebugCurrentSegment = true;
    static constexpr bool DebugRowOnSpace = true;
    static constexpr bool ShowSaves = false;

    // Identity.
    static constexpr std::string_view HashTag = "Vostrel";
    static constexpr int32_t SceneMenu = 0;
    static constexpr int32_t SceneMain = 1;
    static constexpr int32_t SceneDebug = 2;
    // Holds the same value as VersionNumberFloat, so raise both together. As a float 3.3 is stored
    // slightly low, about 3.29999995, and a comparison with the double 3.3 fails.
    static constexpr float VersionNumber = 3.3f;
    static constexpr float VersionNumberFloat = 3.3f;

    // Jumps, safety and track distances.
    static constexpr int32_t JumpDistance = 4;
    // The jump lengths are whole rows: this is half of JumpDistance (4), and SuperJumpDistance (8)
    // is twice it.
    static constexpr int32_t SmartJumpDistance = 2;
    static constexpr int32_t SuperJumpDistance = 8;
    static constexpr int32_t SuperJumperFictitiousDistance = 6;
    static constexpr int32_t SuperJumper10Tile = 10;
    static constexpr float JumpHeight = 2.0f;
    // Three quarters of JumpHeight over half the rows, so the smart jump is steeper: 1.5 over 2
    // rows against 2.0 over 4.
    static constexpr float SmartJumpHeight = 1.5f;
    static constexpr float ShootBasketballJumpHeight = 2.5f;
    static constexpr int32_t FragileSafeDistance = 1;
    static constexpr int32_t TotalWorlds = 53;  // levels with parameters of their own
    static constexpr float PreGameDelay = 1.5f;
    static constexpr int32_t BallLeadDistance = 15;
    // Twice the longest jump length listed above, the 10 of SuperJumper10Tile.
    static constexpr int32_t MaxSafeJumpDistance = 20;
    static constexpr int32_t SafeImmunityDistance = 3;
    static constexpr float BallAirBuffer = 0.15f;
    static constexpr float TileMoverAutoDistance = 0.35f;
    static constexpr int32_t StartingRowOffset = 2;  // the ball's starting row height
    static constexpr float DangerWidth = 0.125f;
    // Four times DangerWidth. Both are exact in binary, so no rounding enters when they are
    // compared or added.
    static constexpr float LaserDangerWidth = 0.5f;
    static constexpr float IdealLandingPosition = 0.25f;
    static constexpr float LiftRange = 3.5f;
    // Must equal JumpDistance. The float form avoids integer division: 3 / 4 is 0 in integers,
    // while 3 / 4.0f is 0.75.
    static constexpr float NormalJumpDistanceAsFloat = 4.0f;

    // Pickup values.
    static constexpr int32_t CrownsPerWorld = 3;
    static constexpr int32_t ValuePerPickup = 1;
    static constexpr bool HasMiniPickups = false;
    // With ValuePerPickup at 1 this is the value of five pickups; changing either one changes that
    // ratio.
    static constexpr int32_t ValuePerLife = 5;
    static constexpr bool RewardHighscore = true;

    // Behaviour switches.
    static constexpr bool PersistentMusic = false;
    static constexpr bool DevMode = false;
    static constexpr bool AllowEmptyLocations = false;
    static constexpr bool IsolateJumps = true;
    static constexpr bool ObviousSafeRisers = true;
    static constexpr bool SkipTutorials = true;
    static constexpr bool PitchShift = false;
    static constexpr bool RecolorWorldEnd = false;
    static constexpr bool LeadWarningsEnabled = false;
    static constexpr bool AnimatedSaving = false;

    // Volumes, sound distances and pans, slow-motion pitch, super-jump wings.
    static constexpr float GameMusicVolume = 1.0f;
    static constexpr float GameSoundVolume = 1.0f;
    static constexpr float GameMusicVolumePreGame = 0.3f;
    static constexpr float ExplodeSoundVolume = 0.5f;
    static constexpr float PickupSoundVolume = 1.0f;
    static constexpr float MiniPickupSoundVolume = 0.25f;
    static constexpr float JumpSoundVolume = 0.6f;
    static constexpr float FragileSoundVolume = 0.8f;
    static constexpr float EnemyRiseSoundVolume = 0.3f;
    static constexpr float EnemyRiseQuietSoundVolume = 0.5f;
    static constexpr float EnemySharpenSoundVolume = 0.3f;
    static constexpr float GameMusicSlowMoPitch = 0.9f;
    static constexpr float HammerSoundDistanceMin = 1.0f;
    // Hammer and crusher use the same range, 1 to 15. Its width is 14, so a distance of 8 lies
    // halfway: (8 - 1) / 14 = 0.5.
    static constexpr float HammerSoundDistanceMax = 15.0f;
    static constexpr float HammerSoundPan = 1.0f;
    static constexpr float CrusherSoundDistanceMin = 1.0f;
    static constexpr float CrusherSoundDistanceMax = 15.0f;
    static constexpr float CrusherSoundPan = 3.0f;
    static constexpr float LaserSoundPan = 3.0f;
    // More than a full turn: 600 is 360 + 240. As a resting angle it looks the same as 240, and
    // only motion through the whole range shows the extra turn.
    static constexpr float BallPowerupSuperJumpWingAngle = 600.0f;
    static constexpr float BallPowerupSuperJumpWingUpdateSpeed = 12.0f;

    // Child object names in tile and pickup objects.
    static constexpr std::string_view AnimName = "anim";
    // These texts have to equal the object names exactly, capitals included. The word order
    // varies: shadowAlt puts Alt last, while altAnim and altSound put it first.
    static constexpr std::string_view PickupName = "pickup";
    static constexpr std::string_view ShadowName = "shadow";
    static constexpr std::string_view ShadowAltName = "shadowAlt";
    static constexpr std::string_view AltAnimName = "altAnim";
    static constexpr std::string_view BaseName = "base";
    static constexpr std::string_view PartName = "part";
    static constexpr std::string_view PartSetName = "allParts";
    static constexpr std::string_view BeamName = "beam";
    static constexpr std::string_view SoundName = "sound";
    static constexpr std::string_view AltSoundName = "altSound";
    static constexpr std::string_view ExtendPartices = "tx_shensuo";
    static constexpr std::string_view newAnimTrasFrom = "nani";

    // Tile geometry, fragile tiles and tile moves.
    static constexpr float ShadowHeight = -0.01f;
    static constexpr float tileThickness = 0.2f;
    static constexpr float tileGroundHeight = 0.15f;
    static constexpr float FragileTriggerDistance = 1.0f;
    static constexpr float FragileShakeDistance = 0.5f;
    static constexpr float FragileFallDistance = 4.0f;
    // Equals FragileFallDistance plus FragileShakeDistance, 4.0 + 0.5, so look here when either of
    // them changes.
    static constexpr float FragileAnimDistance = 4.5f;
    static constexpr float FragileShakeAmmount = 0.05f;
    static constexpr int32_t FragileShakes = 2;
    static constexpr float FragileShakeAngle = 0.5f;
    static constexpr float FragileFallAmmount = 10.0f;
    static constexpr float FragileFallAngle = 90.0f;
    static constexpr float TileMoveDistance = 1.0f;
    // Twice TileMoveDistance: a tile jump spans two units where a plain move spans one.
    static constexpr float TileJumpDistance = 2.0f;
    static constexpr float TileJumpHeight = 0.5f;
    static constexpr float SaveAnimDistance = 0.5f;

    // Enemies: react distances in rows, heights, periods, angles.
    static constexpr float EnemyCrushserRiseOffsetSafe = -0.6f;
    // Both rise offsets are negative, and the safe one lies lower. The way from -0.6 up to -0.1725
    // is 0.4275.
    static constexpr float EnemyCrushserRiseOffsetDanger = -0.1725f;
    static constexpr float EnemyCrusherRotarSpeed = 1000.0f;
    static constexpr float EnemyCrusherRisePeriod = 12.0f;
    static constexpr float EnemyCrusherRiseHeight = 2.0f;
    // The range runs through zero and is 1.25 wide, so position 0 is not its start but a fifth of
    // the way in: 0.25 / 1.25 = 0.2.
    static constexpr float EnemyCrusherSpinRangeMin = -0.25f;
    static constexpr float EnemyCrusherSpinRangeMax = 1.0f;
    static constexpr float EnemyCrusherSpinAmntMin = 0.05f;
    static constexpr float EnemyCrusherSpinnerExtension = 0.2f;
    static constexpr float EnemyCrusherShadowScaleMin = 0.7f;
    static constexpr float EnemyCrusherShadowScaleMax = 1.0f;
    static constexpr float EnemyCrusherPulseWeight = 0.85f;
    static constexpr float EnemyHitMarginHeight = 0.5f;
    static constexpr float EnemyHitMarginDepth = 0.2f;
    // React distances count down as the gap closes, so Start is the larger number. Progress is
    // (Start - distance) / (Start - End): at 6.5 rows it is 3.5 / 7 = 0.5. Start and End must
    // differ, or this divides by zero.
    static constexpr float TurbineReactDistanceStart = 10.0f;
    static constexpr float TurbineReactDistanceEnd = 3.0f;
    static constexpr float TurbineSpinnerExtension = 0.5f;
    static constexpr float TurbineRotarSpeed = 1100.0f;
    // End is listed before Start here. The window runs from 5.65 down to 2.65, which is three
    // rows.
    static constexpr float EnemyRiserReactEnd = 2.65f;
    static constexpr float EnemyRiserReactStart = 5.65f;
    static constexpr float EnemyRiserRiseHeight = 0.625f;
    static constexpr float EnemyRiserPartInterval = 0.225f;
    static constexpr float EnemyRiserPartGap = 1.4444447f;
    // Names ending in Percent hold fractions from 0 to 1, not values up to 100: this one is 87.25
    // percent.
    static constexpr float EnemyRiserCinematicPercent = 0.8725f;
    static constexpr float EnemyFloaterRiseHeight = 2.0f;
    static constexpr float EnemyFloaterRiseStart = 10.0f;
    static constexpr float EnemyFloaterRiseEnd = 3.0f;
    // The floater's two windows do not overlap: the rise runs from 10 to 3 rows, the reaction from
    // 2 to 1, with one row between them.
    static constexpr float EnemyFloaterReactStart = 2.0f;
    static constexpr float EnemyFloaterReactEnd = 1.0f;
    static constexpr float EnemyFloaterFlushAngle = 70.45f;
    static constexpr float EnemyFloaterTwitchAmmount = 7.5f;
    static constexpr float EnemyFloaterTileOffset = 0.1f;
    static constexpr float EnemyFloaterShadowAltScaleMin = 0.5f;
    static constexpr float EnemyFloaterShadowScaleMin = 0.46f;
    static constexpr float EnemyFloaterShadowScaleMax = 1.0f;
    // Half a turn, in degrees.
    static constexpr float EnemyRollerRollAmmount = 180.0f;
    static constexpr float EnemyRollerPeriod = 20.0f;
    static constexpr float EnemyRollerOffset = 0.0f;
    static constexpr float EnemyRollerHitMargin = 0.5f;
    static constexpr float EnemyHammerPeriod = 6.0f;
    static constexpr float EnemyHammerOffset = 0.0f;
    static constexpr float EnemyHammerTorque = 3.0f;
    static constexpr float EnemyHammerArc = 146.0f;
    static constexpr float EnemySlasherPeriod = 4.0f;
    static constexpr float EnemySlasherOffset = 0.0f;
    static constexpr float EnemyBinaryMiniPeriod = 4.0f;
    static constexpr float EnemyBinaryMiniOffset = 0.0f;
    static constexpr float EnemyBinaryMiniVolume = 0.75f;
    static constexpr float EnemySmallTree1LeafHeight = 0.3f;
    // Taken as a factor on the leaf height it gives 0.3 * 1.1666666 = 0.35, which is 0.05 above
    // the final height. The second small tree also ends up 0.05 above: 0.075 * 1.6666666 = 0.125.
    static constexpr float EnemySmallTree1LeafOvershoot = 1.1666666f;
    static constexpr float EnemySmallTree1TrunkHeight = 0.4f;
    static constexpr float EnemySmallTree1ReactEnd = 2.65f;
    // Small trees, tall tree, tower and riser share the end value 2.65 and differ in the start:
    // the windows are 10 rows for the trees, 6 for the tower and 3 for the riser.
    static constexpr float EnemySmallTree1ReactStart = 12.65f;
    static constexpr float EnemySmallTree2LeafHeight = 0.075f;
    static constexpr float EnemySmallTree2LeafOvershoot = 1.6666666f;
    static constexpr float EnemySmallTree2TrunkHeight = 0.85f;
    static constexpr float EnemySmallTree2ReactEnd = 2.65f;
    static constexpr float EnemySmallTree2ReactStart = 12.65f;
    static constexpr float EnemySmallTree2BobAmmount = 0.125f;
    // Start is smaller than End here, unlike in the react distances, so these two count upwards.
    static constexpr float EnemySmallTree2LeafStart = 0.25f;
    static constexpr float EnemySmallTree2LeafEnd = 0.4f;
    // The five tall tree values equal those of the first small tree but are separate constants, so
    // tuning one tree leaves the other as it is.
    static constexpr float EnemyTallTreeLeafHeight = 0.3f;
    static constexpr float EnemyTallTreeLeafOvershoot = 1.1666666f;
    static constexpr float EnemyTallTreeTrunkHeight = 0.4f;
    static constexpr float EnemyTallTreeReactEnd = 2.65f;
    static constexpr float EnemyTallTreeReactStart = 12.65f;
    static constexpr float EnemyTowerReactEnd = 2.65f;
    static constexpr float EnemyTowerReactStart = 8.65f;
    // Lies below EnemyTowerReactEnd (2.65), so 0.65 rows remain between the end of the reaction
    // and this point.
    static constexpr float EnemyTowerAimEnd = 2.0f;
    static constexpr float EnemyTowerSectionHeightMin = 0.01f;
    // The top section has a narrower range than the other sections: 0.125 to 0.25 lies inside 0.01
    // to 0.5.
    static constexpr float EnemyTowerTopSectionHeightMin = 0.125f;
    static constexpr float EnemyTowerSectionHeightMax = 0.5f;
    static constexpr float EnemyTowerTopSectionHeightMax = 0.25f;
    static constexpr int32_t EnemyTowerTotalSections = 4;
    static constexpr float EnemyTowerBaseSpikeAngle = 35.0f;
    static constexpr float EnemyTowerMidSpikeAngle = 20.0f;
    static constexpr float EnemyTowerTopSpikeAngle = 30.0f;
    static constexpr int32_t EnemyTowerAimerIndex = 16;
    static constexpr float EnemyBuildingReactEnd = 6.0f;
    static constexpr float EnemyBuildingReactStart = 12.0f;
    // The five section heights differ and add up to 4.352, so changing one changes the full height
    // by the same amount.
    static constexpr float EnemyBuildingSection1Height = 0.685f;
    static constexpr float EnemyBuildingSection2Height = 0.88f;
    static constexpr float EnemyBuildingSection3Height = 0.505f;
    static constexpr float EnemyBuildingSection4Height = 1.559f;
    static constexpr float EnemyBuildingSection5Height = 0.723f;
    static constexpr int32_t EnemyPalmTreeTrunkParts = 10;
    static constexpr float EnemyPalmTreeTrunkOvershoot = 1.1f;
    // Ten trunk parts of 0.2 make a trunk of 2.0; with the overshoot factor of 1.1 that is 2.2 at
    // the peak.
    static constexpr float EnemyPalmTreeTrunkPartHeight = 0.2f;
    static constexpr float EnemyPalmTreeRiseEnd = 4.0f;
    static constexpr float EnemyPalmTreeRiseStart = 6.0f;
    // Growing starts at 4.25 rows, before the rise ends at 4.0, so the two phases overlap by a
    // quarter row. Each is two rows long.
    static constexpr float EnemyPalmTreeGrowEnd = 2.25f;
    static constexpr float EnemyPalmTreeGrowStart = 4.25f;
    static constexpr int32_t EnemyPalmTreeLeaves = 4;
    static constexpr int32_t EnemyPalmTreeLeafParts = 10;
    // EnemyPalmTreeLeafParts plus one for the base.
    static constexpr int32_t EnemyPalmTreeLeafPartsWithBase = 11;
    // Leaves times parts with base, 4 * 11. A fifth leaf would need 55 here, and one more part per
    // leaf 12 above and 48 here.
    static constexpr int32_t EnemyPalmTreeLeafPartsTotal = 44;
    static constexpr float EnemyPalmTreeLeafRotation = 30.0f;
    static constexpr float EnemyPalmTreeLeafRebound = 0.1f;
    static constexpr float EnemyPalmTreeLeafOvershoot = 1.1f;
    static constexpr float EnemyPalmTreeLeafOvershootTime = 0.75f;
    static constexpr float EnemyPyramidReactEnd = 1.0f;
    static constexpr float EnemyPyramidReactStart = 10.0f;
    static constexpr float EnemyPyramidRotation = 0.0f;
    // The pyramid fractions must stay in rising order: 0.4, 0.8, 0.85. Laid over the react window
    // from 10 to 1 rows they fall at 6.4, 2.8 and 2.35 rows.
    static constexpr float EnemyPyramidBuildStartPercent = 0.4f;
    static constexpr float EnemyPyramidBuildEndPercent = 0.8f;
    static constexpr float EnemyPyramidFallPercent = 0.85f;
    static constexpr float EnemyPyramidBuildSpacing = 0.3f;
    static constexpr float EnemyPillarReactEnd = 3.0f;
    static constexpr float EnemyPillarReactStart = 13.0f;
    static constexpr float EnemyPillarReactDistance = 2.5f;
    static constexpr float EnemyPillarFallStart = 0.5f;
    // Negative distances lie beyond the zero point. The fall runs from 0.5 to -3.5 and so covers
    // four rows across it.
    static constexpr float EnemyPillarFallEnd = -3.5f;
    static constexpr float EnemyPillarRebound = 0.0125f;
    // Sorted by falling distance, the laser values read 15 and 5 for the reaction, 4.5 for the
    // recoil, 1 for firing, 0 for the reset and the start of closing, and -1 for its end. Keep
    // that order when moving one of them.
    static constexpr float EnemyLaserFireDistance = 1.0f;
    static constexpr float EnemyLaserReactDistanceEnd = 5.0f;
    static constexpr float EnemyLaserReactDistanceStart = 15.0f;
    static constexpr float EnemyLaserRecoilDistance = 4.5f;
    static constexpr float EnemyLaserResetDistance = 0.0f;
    static constexpr float EnemyLaserCloseDistanceStart = 0.0f;
    static constexpr float EnemyLaserCloseDistanceEnd = -1.0f;
    static constexpr float EnemyLaserEyeOpenAmmount = 0.05f;
    static constexpr float EnemyLaserRecoilPoint = 0.125f;
    static constexpr float EnemyLaserShakeAmplitude = 0.075f;
    static constexpr float EnemyLaserShakeFrequency = 15.0f;
    static constexpr float EnemyLaserRecoilAmmount = 0.25f;
    static constexpr int32_t EnemyLaserChargeParticlesMax = 50;
    // Smaller than EnemyLaserHeatProximity (2.0), so the heat zone reaches well beyond the deadly
    // one.
    static constexpr float EnemyLaserKillProximity = 0.55f;
    static constexpr float EnemyLaserHeatProximity = 2.0f;

    // Impacts and camera shake.
    static constexpr float EnemyMaxImpactDistance = 20.0f;
    static constexpr float EnemyMaxWooshDistance = 20.0f;
    // The same 20 as the impact and woosh limits above, but a constant of its own; change all
    // three to keep the effects ending at one distance.
    static constexpr float CameraShakeMaxDistance = 20.0f;
    static constexpr int32_t CameraShakesMax = 7;
    static constexpr float CameraShakeForceMax = 0.5f;
    // Equal to CameraShakeForceMax, so for a force capped at that maximum the choice between
    // "greater" and "greater or equal" decides whether this value can be reached.
    static constexpr float CameraShakeVibrateForce = 0.5f;
    static constexpr float EnemyCrusherShakeForce = 0.5f;
    static constexpr float EnemyPounderShakeForce = 0.5f;
    static constexpr float EnemyLaserShakeForce = 0.8f;

    // Pickup motion.
    static constexpr float PickupBigCollectionTime = 0.2f;
    static constexpr float PickupMiniCollectionTime = 0.4f;
    static constexpr float PickupHiddenCollectionTime = 0.3f;
    // Big, mini and hidden pickups have shrinking ranges: 0.375, 0.25 and 0.05. The collection
    // times do not follow that order, as the mini one takes longest.
    static constexpr float PickupBigCollectionRange = 0.375f;
    static constexpr float PickupMiniCollectionRange = 0.25f;
    static constexpr float PickupHiddenCollectionRange = 0.05f;
    static constexpr float PickupTargetOffsetZ = 0.5f;
    static constexpr float PickupReactDistancePosMin = 1.75f;
    static constexpr float PickupReactDistancePosMax = 12.0f;
    // The Neg distances are stored without a sign, as amounts from 0 to 1, so a signed distance
    // has to be negated before it is compared with them.
    static constexpr float PickupReactDistanceNegMin = 0.0f;
    static constexpr float PickupReactDistanceNegMax = 1.0f;
    static constexpr float PickupRiseHeightMax = 0.7f;
    static constexpr int32_t PickupMaxCurrenyToDisplay = 150;
    static constexpr float PickupSpinSpeed = 20.0f;
    // Half of PickupSpinSpeed per second, so a steady spin-up from rest takes two seconds.
    static constexpr float PickupSpinAcceleration = 10.0f;
    static constexpr float PickupFloaterGroundHeight = 0.0f;
    static constexpr float PickupFloaterRisenHeight = 3.0f;

    // Sliders.
    static constexpr float SliderPacePeriod = 20.0f;
    static constexpr float SliderPaceOffset = 0.0125f;

    // Screen, menus and HUD.
    static constexpr float WorkingAspectRatio = 0.5623053f;
    static constexpr float popupWaitTimeMax = 2.0f;
    static constexpr float menuSlideTime = 0.5f;
    // Exactly 9 / 16, width to height in portrait. WorkingAspectRatio is about 0.0002 smaller, so
    // the two never compare equal and are not interchangeable.
    static constexpr float aspectRatioDefault = 0.5625f;
    static constexpr float starsPopTime = 0.5f;
    static constexpr float starsPopAmmountComplete = 0.1f;
    // A perfect result pops two and a half times as far as a complete one, 0.25 against 0.1.
    static constexpr float starsPopAmmountPerfect = 0.25f;
    static constexpr float starsPopSpeed = 0.6f;
    static constexpr float hudWorldWidth = 0.65f;
    static constexpr float slideBarFadeOutTime = 1.5f;
    static constexpr float slidePromptFadeOutTime = 0.5f;
    static constexpr float slidePromptFadeInTime = 1.0f;
    static constexpr float backgroundXPanAmnt = 0.01f;
    static constexpr float backgroundYPanAmnt = 0.1f;
    static constexpr float backgroundPanUpdate = 1.0f;
    // One hundredth of backgroundXPanAmnt, the smaller of the two pan amounts. It has to stay well
    // below them, or it would swallow the movement it is measured against.
    static constexpr float backgroundPanMargin = 0.0001f;

    // Ball destruction fragments.
    static constexpr float destructionTime = 3.0f;
    static constexpr float destructionGravity = 1.0f;
    static constexpr float destructionForceUpMin = 2.0f;
    static constexpr float destructionForceUpMax = 10.0f;
    static constexpr float destructionMaxMoveY = 8.0f;
    // Both lower bounds for sideways movement must stay below destructionMaxMoveX (1.25), or a
    // random range built from them would be reversed.
    static constexpr float destructionLowerMinMoveX = 0.25f;
    static constexpr float destructionHigherMinMoveX = 1.0f;
    static constexpr float destructionMaxMoveX = 1.25f;
    static constexpr float destructionMaxTorque = 10.0f;

    // Camera.
    static constexpr float CameraRatioX = 0.75f;
    static constexpr float CameraRatioMultX = 1.0f;
    static constexpr float CameraPosSpeedX = 6.5f;
    static constexpr float CameraPosMarginX = 0.001f;
    static constexpr float CameraPosYStart = 3.0f;
    // Over the transition the camera goes up by 0.5 while its Z value shrinks from 5 to 4;
    // halfway, a linear blend stands at 3.25 and 4.5.
    static constexpr float CameraPosYEnd = 3.5f;
    static constexpr float CameraPosTransitionTime = 1.0f;
    static constexpr float CameraPosZStart = 5.0f;
    static constexpr float CameraPosZEnd = 4.0f;
    static constexpr float BallDeathShakeForce = 0.5f;

    // Materials.
    static constexpr int32_t materialSets = 2;
    static constexpr std::string_view colorNameDefault = "_Color";
    // Material property names are matched by exact text, so the leading underscore and the
    // capitals are part of the name.
    static constexpr std::string_view textureNameDefault = "_MainTex";
    static constexpr std::string_view colorGlowNameDefault = "_GlowAmnt";

    // Other.
    static constexpr int32_t retriesTillUnlock = 5;
    static constexpr int32_t minFps = 30;
    // Longer than one frame at minFps, which is about 0.033 s, so frame rates from 18 to 30 keep
    // their true step. At 10 frames per second a step of 0.1 s is cut to 0.0556 s, and the game
    // runs slower instead of skipping ahead.
    static constexpr float maxDeltaTime = 0.055555556f;  // the longest frame step, 1/18 s
    static constexpr float scoreMin = 0.1f;
    // Capital letters in order, so index 0 is "A" and index 25 is "Z"; valid indexes end at 25.
    static constexpr std::string_view AlphaCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Despite the m_ prefix this is a shared constant, not a per-object field. The in-situ
    // duration has the same value but can be tuned separately.
    static constexpr float m_archivingCushionDuration = 3.0f;
    static constexpr float m_archivingCushionInsituDuration = 3.0f;
};

}  // namespace game
