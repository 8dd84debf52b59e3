/*
 * Maps each tile animation type to a row naming the routine to run, its values and whether a
 * slider step goes before or after it. MakeTable builds the whole table at compile time: small
 * helpers shape a row and Table::Bind copies it to one or more types. At run time
 * AnimDispatch::Step looks the row up, swaps one value when WorldNum is 20, and RunRow hands the
 * work to AnimRoutines. The table is constant, so progress must live outside it, in what the row
 * and entry indices and the tile refer to.
 */
#include "level/animation/AnimDispatch.h"

#include <initializer_list>

#include "level/GameManagerState.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {

using AT = TileAnimType;
using R = AnimRoutine;

// Rows are indexed by the enum's numeric value, so the count has to be greater than the highest
// value bound in MakeTable.
constexpr size_t kRows = static_cast<size_t>(kAnimTypeCount);

// Used as a builder inside MakeTable and read-only afterwards, as kTable.
struct Table {
    std::array<AnimDispatchRow, kRows> rows{};
    // How often each type was bound. 0 means it was left out, 1 is the normal case, and 2 or more
    // means that a later Bind replaced an earlier row.
    std::array<uint8_t, kRows> bindings{};

    // Gives every listed type its own copy of the row, so changing the local row afterwards has no
    // effect on types already bound. A repeated type does not stop the build: the last row wins
    // and the count shows it.
    constexpr void Bind(const AnimDispatchRow& row, std::initializer_list<AT> types) {
        for (AT type : types) {
            // An index past the table cannot be a constant expression, so a type value beyond
            // kRows stops the build while kTable is being evaluated.
            auto i = static_cast<size_t>(type);
            rows[i] = row;
            bindings[i] = static_cast<uint8_t>(bindings[i] + 1);
        }
    }
};

// The base of the other helpers. Everything not passed here keeps the defaults of AnimDispatchRow
// and its args, including worldTest, which InWorld20 switches on.
constexpr AnimDispatchRow Plain(R routine, SliderStep slider = SliderStep::None) {
    AnimDispatchRow row;
    row.routine = routine;
    row.slider = slider;
    return row;
}

// The four thresholds are plain floats in a fixed order, so two swapped numbers still compile.
// Check them against the order show, shown, start, hide. The clip name stays at its default, which
// is what sets these rows apart from the named ones.
constexpr AnimDispatchRow ClipWindow(float showBelow, float shownAbove, float startBelow, float hideBelow) {
    AnimDispatchRow row = Plain(R::AnimateClipWindow);
    row.args.ShowBelow = showBelow;
    row.args.ShownAbove = shownAbove;
    row.args.StartBelow = startBelow;
    row.args.HideBelow = hideBelow;
    return row;
}

constexpr AnimDispatchRow Window(R routine, float showBelow, float shownAbove, float startBelow,
                                 float hideBelow, std::string_view clip, bool playSound, AT hideType) {
    AnimDispatchRow row = ClipWindow(showBelow, shownAbove, startBelow, hideBelow);
    // ClipWindow has already put its own routine in the row, so it is replaced after the
    // thresholds are in.
    row.routine = routine;
    row.args.clip = clip;
    row.args.playSound = playSound;
    // Passed on to the routine as a value. It is separate from the type the row is bound to, and
    // the rows below give either TeslaSlider or EnemyLv32Cannon.
    row.args.hideType = hideType;
    return row;
}

// The helper with an optional slider step, which is set after Window has built the row. Leaving
// the last argument out means no slide.
constexpr AnimDispatchRow Named(float showBelow, float shownAbove, float startBelow, float hideBelow,
                                std::string_view clip, bool playSound, AT hideType,
                                SliderStep slider = SliderStep::None) {
    AnimDispatchRow row = Window(R::AnimateNamedClipWindow, showBelow, shownAbove, startBelow, hideBelow,
                                 clip, playSound, hideType);
    row.slider = slider;
    return row;
}

// Same thresholds as a named window but another routine. Sound is off and the hide type fixed, so
// a late window that needs either changed has to call Window directly.
constexpr AnimDispatchRow Late(float showBelow, float shownAbove, float startBelow, float hideBelow,
                               std::string_view clip) {
    return Window(R::AnimateLateClipWindow, showBelow, shownAbove, startBelow, hideBelow, clip, false,
                  AT::TeslaSlider);
}

// Takes three thresholds, not four: the third number is HideBelow, and StartBelow is fixed at 0. A
// list of numbers copied from a ClipWindow row does not fit here.
constexpr AnimDispatchRow AdditionWindow(float showBelow, float shownAbove, float hideBelow) {
    AnimDispatchRow row = ClipWindow(showBelow, shownAbove, 0.0f, hideBelow);
    row.routine = R::AnimateAdditionWindow;
    return row;
}

// Fills in ShowBelow, HideBelow and the clip. ShownAbove and StartBelow keep the defaults of the
// args.
constexpr AnimDispatchRow ParticleWindow(float showBelow, float hideBelow, std::string_view clip) {
    AnimDispatchRow row = Plain(R::AnimateParticleClipWindow);
    row.args.ShowBelow = showBelow;
    row.args.HideBelow = hideBelow;
    row.args.clip = clip;
    return row;
}

// Has a start threshold but sets no show or hide ones, which keep their defaults.
constexpr AnimDispatchRow Destroy(float startBelow, std::string_view clip) {
    AnimDispatchRow row = Plain(R::AnimateEnemyDestroy);
    row.args.StartBelow = startBelow;
    row.args.clip = clip;
    return row;
}

// Wraps a finished row and returns a changed copy. The ordinary StartBelow stays in args and the
// second value sits beside it, so Step can choose between them at each call. No other value can
// differ by world this way.
constexpr AnimDispatchRow InWorld20(AnimDispatchRow row, float startBelow) {
    row.worldTest = true;
    row.startBelowInWorld20 = startBelow;
    return row;
}

// Shared by the clip and the addition routine, which is why the routine is a parameter. The offset
// is given per axis, while HomeBelow is 5 for each row made here.
constexpr AnimDispatchRow SlideHome(R routine, float x, float y, float z) {
    AnimDispatchRow row = Plain(routine);
    row.args.offsetX = x;
    row.args.offsetY = y;
    row.args.offsetZ = z;
    row.args.HomeBelow = 5.0f;
    return row;
}

// One routine serves every distance: the number of tiles travels in args.count rather than in a
// routine of its own.
constexpr AnimDispatchRow Advance(int32_t count) {
    AnimDispatchRow row = Plain(R::AnimateAdditionAdvance);
    row.args.count = count;
    return row;
}

constexpr AnimDispatchRow AltTurn(float angle) {
    AnimDispatchRow row = Plain(R::AnimateAltTurn);
    row.args.angle = angle;
    return row;
}

// Each statement shapes a row and binds it to its types. The order of the statements matters only
// when a type appears twice. Clip names are views of string literals, which live as long as the
// program, so the finished table can hold them without copies.
constexpr Table MakeTable() {
    Table t;
    // Routines that take nothing beyond the row and the entry.
    t.Bind(Plain(R::AnimateJump), {AT::Jump});
    // Types in one list get identical rows, and RunRow does not pass the type on. Whatever should
    // differ between them has to come from the entry or the tile; otherwise they need separate
    // rows.
    t.Bind(Plain(R::AnimateMoveJumpLeft), {AT::MoveJumpLeft, AT::GroundTileLeft});
    t.Bind(Plain(R::AnimateMoveJumpRight), {AT::MoveJumpRight, AT::GroundTileRight});
    t.Bind(Plain(R::AnimateRiser), {AT::Riser});
    t.Bind(Plain(R::AnimateCrusher), {AT::Crusher, AT::CrusherFaller});
    t.Bind(Plain(R::AnimateBinaryHammer), {AT::BinaryHammer});
    t.Bind(Plain(R::AnimateBinarySlasher), {AT::BinarySlasher});
    t.Bind(Plain(R::AnimateBinarySlasherMini), {AT::BinarySlasherMini});
    t.Bind(Plain(R::AnimateRoller), {AT::Roller});
    t.Bind(Plain(R::AnimateFloater), {AT::Floater});
    t.Bind(Plain(R::AnimateTower), {AT::Tower});
    t.Bind(Plain(R::AnimateBuilding), {AT::Building});
    t.Bind(Plain(R::AnimateTesla), {AT::Tesla});
    t.Bind(Plain(R::AnimateTree), {AT::Tree});
    t.Bind(Plain(R::AnimatePalmTree), {AT::PalmTree});
    t.Bind(Plain(R::AnimatePyramid), {AT::Pyramid});
    // LeaningGeneralCube3 borrows the pillar routine with no slide. Changing AnimatePillar
    // therefore affects it along with Pillar and PillarSlider.
    t.Bind(Plain(R::AnimatePillar), {AT::Pillar, AT::LeaningGeneralCube3});
    t.Bind(Plain(R::AnimateLaser), {AT::Laser});
    t.Bind(Plain(R::AnimateFloodLaser), {AT::FloodLaser});
    t.Bind(Plain(R::AnimateSpotlight), {AT::Spotlight});
    t.Bind(Plain(R::AnimatePickup), {AT::Pickup});
    t.Bind(Plain(R::AnimateCollect), {AT::PickupCollect, AT::StarCollect});
    t.Bind(Plain(R::AnimateStar), {AT::Star, AT::StarFloater});
    // Here the slide is the routine itself, with no slider step around it. Adding Before or After
    // would move the slider twice in one call.
    t.Bind(Plain(R::StepSlider), {AT::Slider});
    // The slider forms reuse the routine of their plain type and put a StepSlider call in front of
    // it. TowerSlider, for instance, runs StepSlider and then AnimateTower on the same entry, so a
    // change to a plain routine reaches its slider form too.
    t.Bind(Plain(R::AnimateRiser, SliderStep::Before), {AT::RiserSlider});
    t.Bind(Plain(R::AnimateTower, SliderStep::Before), {AT::TowerSlider});
    t.Bind(Plain(R::AnimateBuilding, SliderStep::Before), {AT::BuildingSlider});
    t.Bind(Plain(R::AnimateTesla, SliderStep::Before), {AT::TeslaSlider});
    t.Bind(Plain(R::AnimateTree, SliderStep::Before), {AT::TreeSlider});
    t.Bind(Plain(R::AnimatePalmTree, SliderStep::Before), {AT::PalmTreeSlider});
    t.Bind(Plain(R::AnimatePyramid, SliderStep::Before), {AT::PyramidSlider});
    t.Bind(Plain(R::AnimatePillar, SliderStep::Before), {AT::PillarSlider});
    t.Bind(Plain(R::AnimateLaser, SliderStep::Before), {AT::LaserSlider});
    t.Bind(Plain(R::AnimateFloodLaser, SliderStep::Before), {AT::FloodLaserSlider});
    t.Bind(Plain(R::AnimateSpotlight, SliderStep::Before), {AT::SpotlightSlider});
    t.Bind(Plain(R::AnimatePickup, SliderStep::Before), {AT::PickupSlider});
    t.Bind(Plain(R::AnimateStar, SliderStep::Before), {AT::StarSlider});
    // Its plain counterpart is bound a few lines further down. That is harmless, as neither row is
    // built from the other.
    t.Bind(Plain(R::AnimateTurbine, SliderStep::Before), {AT::TurbineSlider});
    t.Bind(Plain(R::AnimateMover), {AT::Mover});
    t.Bind(Plain(R::AnimateFaller), {AT::Faller});
    t.Bind(Plain(R::AnimateTurbine), {AT::Turbine});
    t.Bind(Plain(R::AnimateRadioTower), {AT::RadioTower});
    t.Bind(Plain(R::AnimateTurret), {AT::Turret});
    t.Bind(Plain(R::AnimateSwitcher), {AT::Switcher});
    // Each of the eight variants has a routine of its own, so there are no values here to tune.
    t.Bind(Plain(R::AnimateTetrisDownOneLine01), {AT::TetrisDownOneLine01});
    t.Bind(Plain(R::AnimateTetrisDownOneLine02), {AT::TetrisDownOneLine02});
    t.Bind(Plain(R::AnimateTetrisDownOneLine03), {AT::TetrisDownOneLine03});
    t.Bind(Plain(R::AnimateTetrisDownOneLine04), {AT::TetrisDownOneLine04});
    t.Bind(Plain(R::AnimateTetrisDownOneLine05), {AT::TetrisDownOneLine05});
    t.Bind(Plain(R::AnimateTetrisDownOneLine06), {AT::TetrisDownOneLine06});
    t.Bind(Plain(R::AnimateTetrisDownOneLine07), {AT::TetrisDownOneLine07});
    t.Bind(Plain(R::AnimateTetrisDownOneLine08), {AT::TetrisDownOneLine08});
    // The two types share one routine although just one of them carries the D suffix;
    // OneBlockOffToInD has its own routine.
    t.Bind(Plain(R::AnimateOneBlockInToOff), {AT::OneBlockInToOffD, AT::OneBlockInToOff});
    t.Bind(Plain(R::AnimateOneBlockOffToInD), {AT::OneBlockOffToInD});
    t.Bind(Plain(R::AnimateShintoRise), {AT::ShintoRise});
    t.Bind(Plain(R::AnimateShintoFall), {AT::ShintoFall});
    t.Bind(Plain(R::AnimateEnemyLaser), {AT::EnemyLaser});
    t.Bind(Plain(R::AnimateEnemyLaserH), {AT::EnemyRedLaserH, AT::EnemyGreenLaserH});
    t.Bind(Plain(R::AnimateEnemyFloaterAirFallGround), {AT::EnemyFloaterAirFallGround});
    t.Bind(Plain(R::AnimateEnemyRotateFourBlock), {AT::EnemyRotateFourBlock});
    t.Bind(Plain(R::AnimateEnemyLv9TakeBack), {AT::EnemyLv9TakeBack});
    t.Bind(Plain(R::AnimateEnemyRetroSnaker01), {AT::EnemyRetroSnaker01});
    t.Bind(Plain(R::AnimateEnemyRetroSnaker02), {AT::EnemyRetroSnaker02});
    // Right and left share a row, so this table holds no direction for them. The EnemyJumpFrom
    // types further down do the opposite, with a routine for each side.
    t.Bind(Plain(R::AnimateEnemySnakerWall), {AT::EnemySnakerWallRight, AT::EnemySnakerWallLeft});
    t.Bind(Plain(R::AnimateEnemySnakerFrontMove), {AT::EnemySnakerFrontMove});
    t.Bind(Plain(R::AnimateEnemySnakerCoiled01), {AT::EnemySnakerCoiled01});
    t.Bind(Plain(R::AnimateEnemySnakerSideMove), {AT::EnemySnakerLeftMove, AT::EnemySnakerRightMove});
    t.Bind(Plain(R::AnimateEnemyVerticalCannon), {AT::EnemyVerticalCannon});
    t.Bind(Plain(R::AnimateRoadUp), {AT::RoadUp});
    t.Bind(Plain(R::AnimateRotation), {AT::Rotation});
    t.Bind(Plain(R::AnimateEnemyJumpFromL1), {AT::EnemyJumpFromL1});
    t.Bind(Plain(R::AnimateEnemyJumpFromR1), {AT::EnemyJumpFromR1});
    t.Bind(Plain(R::AnimateEnemyJumpFromL2), {AT::EnemyJumpFromL2});
    t.Bind(Plain(R::AnimateEnemyJumpFromR2), {AT::EnemyJumpFromR2});
    t.Bind(Plain(R::AnimateEnemyLeaningRiser), {AT::EnemyLeaningRiser});
    t.Bind(Plain(R::AnimateEnemyMiracle), {AT::EnemyMiracle});
    t.Bind(Plain(R::AnimateEnemyLeaningTower), {AT::EnemyLeaningTower});
    t.Bind(Plain(R::AnimateEnemyCollapseTower), {AT::EnemyCollapseTower});
    t.Bind(Plain(R::AnimateEnemyTower), {AT::EnemyTower});
    // Left and right are separate routines here, unlike the pendulum and stakes pairs below, which
    // share one. A correction to one hammer has to be repeated in the other.
    t.Bind(Plain(R::AnimateEnemyFallHammerL), {AT::EnemyFallHammerL});
    t.Bind(Plain(R::AnimateEnemyFallHammerR), {AT::EnemyFallHammerR});
    t.Bind(Plain(R::AnimateEnemyTombstone), {AT::EnemyTombstone});
    t.Bind(Plain(R::AnimateEnemyGhost), {AT::EnemyGhost});
    t.Bind(Plain(R::AnimateEnemyGhostL), {AT::EnemyGhostL});
    t.Bind(Plain(R::AnimateEnemyGhostR), {AT::EnemyGhostR});
    t.Bind(Plain(R::AnimateEnemyUFO), {AT::EnemyUFO});
    t.Bind(Plain(R::AnimateChristmasManRoller), {AT::ChristmasManRoller});
    t.Bind(Plain(R::AnimateEnemyPanda), {AT::EnemyPanda});
    t.Bind(Plain(R::AnimateEnemyPendulum), {AT::EnemyPendulumL, AT::EnemyPendulumR});
    t.Bind(Plain(R::AnimateEnemyStakes), {AT::EnemyStakesL, AT::EnemyStakesR});
    t.Bind(Plain(R::AnimateEnemyLv25Gyroscope), {AT::EnemyLv25Gyroscope});
    t.Bind(Plain(R::AnimateGroundTileBefore), {AT::GroundTileBefore});
    t.Bind(Plain(R::AnimateGroundTileAfter), {AT::GroundTileAfter});
    t.Bind(Plain(R::AnimateBeanLv42ClownDown), {AT::BeanLv42ClownDown});
    t.Bind(Plain(R::AnimateEnemyLv42Door), {AT::EnemyLv42Door});
    t.Bind(Plain(R::AnimateBeanLv44Net), {AT::BeanLv44_Net});
    t.Bind(Plain(R::AnimatePickupAirBig), {AT::PickupAirBig});
    t.Bind(Plain(R::AnimateParticlesLv44Lihua), {AT::ParticlesLv44Lihua});

    // The clip windows: ShowBelow, ShownAbove, StartBelow, HideBelow (rows), clip, sound, hide type.
    t.Bind(ClipWindow(15.0f, -5.0f, 11.0f, -8.0f), {AT::EnemyWitchSoup});
    // Differs from the row above in StartBelow alone, 5 in place of 11: both become due for
    // showing at 15, but this start threshold lies six rows lower.
    t.Bind(ClipWindow(15.0f, -5.0f, 5.0f, -8.0f), {AT::EnemySkeletonHand});
    t.Bind(ClipWindow(19.0f, -5.0f, 18.0f, -8.0f), {AT::EnemySkeletonL, AT::EnemySkeletonR});
    t.Bind(ClipWindow(16.0f, -5.0f, 15.0f, -8.0f), {AT::EnemySkeleton1, AT::EnemySkeleton2});
    t.Bind(ClipWindow(22.0f, -5.0f, 20.0f, -8.0f), {AT::EnemyGhostFormation1, AT::EnemyGhostFormation2});
    t.Bind(ClipWindow(11.0f, -5.0f, 10.0f, -8.0f), {AT::EnemyPumpkinLantern});
    // A wide gap between showing and starting: the thresholds are 19 and 3, sixteen rows apart.
    // For most of the window types above the gap is one to four rows.
    t.Bind(ClipWindow(19.0f, -5.0f, 3.0f, -8.0f), {AT::EnemyDoorOpen, AT::EnemyDoorClose});
    // These rows hide at -10 where the group above uses -8. The following rows mostly vary
    // StartBelow, so a new card or figure with the same visible range needs just its own start
    // value.
    t.Bind(ClipWindow(22.0f, -5.0f, 10.0f, -10.0f),
           {AT::EnemyChrisCard_Tree, AT::EnemyChrisCard_Snowman, AT::EnemyChrisCard_Spirit,
            AT::EnemyChrisCard_GingerbreadMan, AT::ChristmasMan3D, AT::SnowMan3D});
    t.Bind(ClipWindow(22.0f, -5.0f, 14.0f, -10.0f), {AT::EnemyChrisCard_Reindeer});
    t.Bind(ClipWindow(22.0f, -5.0f, 9.0f, -10.0f), {AT::EnemyChrisCard_Environmental});
    t.Bind(ClipWindow(22.0f, -5.0f, 11.0f, -10.0f), {AT::EnemyChrisCard_SantaClaus});
    t.Bind(ClipWindow(15.0f, -5.0f, 14.0f, -10.0f), {AT::ChristmasTreeTo3D});
    t.Bind(ClipWindow(22.0f, -5.0f, 7.0f, -10.0f), {AT::SnowManTo3D, AT::ChristmasManTo3D});
    t.Bind(ClipWindow(22.0f, -5.0f, 12.0f, -10.0f), {AT::CakeManTo3D, AT::CakeManToLeft, AT::CakeManToRight});
    // HideBelow is -14, four rows past the -10 of its neighbours, so this window stays open longer
    // at the far end.
    t.Bind(ClipWindow(22.0f, -5.0f, 6.0f, -14.0f), {AT::JingleDoorRing});
    t.Bind(ClipWindow(22.0f, -5.0f, 8.0f, -10.0f), {AT::GiftBallnoon});
    t.Bind(ClipWindow(22.0f, -5.0f, 15.0f, -10.0f), {AT::RotateChristmasTree});

    t.Bind(Named(13.0f, -5.0f, 7.0f, -10.0f, "bee", false, AT::TeslaSlider), {AT::EnemyBee});
    t.Bind(Named(20.0f, -13.0f, 13.0f, -5.0f, "gamepad", true, AT::TeslaSlider), {AT::EnemyGamePad});
    t.Bind(Named(20.0f, -13.0f, 13.0f, -5.0f, "plane", true, AT::TeslaSlider), {AT::EnemyPlane});
    // Three groups of cubes share ShowBelow 20 and ShownAbove -3 and the clip "anim1". They are
    // kept apart by their start and hide values: 9 and -6 here, 13 and -5 next, 13 and -10 for
    // EnemyCube5.
    t.Bind(Named(20.0f, -3.0f, 9.0f, -6.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyCube1, AT::EnemyCube3Pillar, AT::EnemyCube3, AT::EnemyCube6, AT::EnemyCube9,
            AT::EnemyCube4, AT::EnemyHalfround});
    t.Bind(Named(20.0f, -3.0f, 13.0f, -5.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyCubeHob, AT::EnemyCubeTurn});
    t.Bind(Named(20.0f, -3.0f, 13.0f, -10.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyCube5});
    t.Bind(Named(20.0f, -3.0f, 11.0f, -13.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLevel23TileDown});
    // The five turn tiles have equal thresholds and differ in the clip name alone. A change to
    // their timing has to be made in all five rows to keep them in step.
    t.Bind(Named(18.0f, -3.0f, 4.0f, -10.0f, "center", false, AT::TeslaSlider), {AT::TurnTileCenter});
    t.Bind(Named(18.0f, -3.0f, 4.0f, -10.0f, "left1", false, AT::TeslaSlider), {AT::TurnTileLeft1});
    t.Bind(Named(18.0f, -3.0f, 4.0f, -10.0f, "left2", false, AT::TeslaSlider), {AT::TurnTileLeft2});
    t.Bind(Named(18.0f, -3.0f, 4.0f, -10.0f, "right1", false, AT::TeslaSlider), {AT::TurnTileRight1});
    t.Bind(Named(18.0f, -3.0f, 4.0f, -10.0f, "right2", false, AT::TeslaSlider), {AT::TurnTileRight2});
    t.Bind(Named(20.0f, -3.0f, 9.5f, -15.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLv20Roller});
    t.Bind(Named(20.0f, -3.0f, 15.0f, -15.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyPoker1});
    t.Bind(Named(15.0f, -3.0f, 10.0f, -20.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyPoker2Left, AT::EnemyPoker2Right, AT::EnemyPoker3Left, AT::EnemyPoker3Right,
            AT::EnemyBigJoker, AT::EnemySmallJoker, AT::EnemyLv25DownLightning});
    t.Bind(Named(20.0f, -3.0f, 13.0f, -15.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyMagicDove});
    t.Bind(Named(15.0f, -3.0f, 10.0f, -10.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyPoker1Lean});
    t.Bind(Named(20.0f, -3.0f, 10.0f, -20.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyPokerTree});
    // The one row that slides after its routine. Its values repeat those of EnemyPokerTree, so the
    // two should be changed together. RunRow plays the clip window first and then calls
    // StepSlider, and the slide happens even on a tile without a clip player.
    t.Bind(Named(20.0f, -3.0f, 10.0f, -20.0f, "anim1", false, AT::TeslaSlider, SliderStep::After),
           {AT::EnemyPokerTreeSlider});
    t.Bind(Named(18.0f, -3.0f, 5.0f, -11.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyTileWhite, AT::EnemyTileBlack});
    // Thresholds are floats, so half rows are allowed: 13.5 lies between the 13 and 14 used by
    // other rows.
    t.Bind(Named(18.0f, -3.0f, 13.5f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyUmbrellaLeft, AT::EnemyUmbrellaRight, AT::EnemySoldierLeft, AT::EnemySoldierRight,
            AT::EnemyLv25SoundLeft, AT::EnemyLv25SoundRight});
    t.Bind(Named(15.0f, -3.0f, 13.0f, -20.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyPokerDoor});
    t.Bind(Named(18.0f, -3.0f, 11.0f, -20.0f, "anim1", false, AT::TeslaSlider),
           {AT::PickDownLv25Cube, AT::PickDownLv25Cube1});
    t.Bind(Named(18.0f, -3.0f, 10.0f, -11.0f, "anim1", false, AT::TeslaSlider),
           {AT::BeanLv25BrigdeUp, AT::BeanLv25BrigdeDown, AT::EnemyLv25Brigde, AT::EnemyLv25AirEye});
    t.Bind(Named(18.0f, -3.0f, 11.0f, -15.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLv25Sound});
    // The lowest HideBelow in the table: -30 against a ShownAbove of -3 leaves 27 rows between the
    // two thresholds, where the usual -15 leaves 12.
    t.Bind(Named(18.0f, -3.0f, 15.0f, -30.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv25XiaoBianLeft, AT::EnemyLv25XiaoBianRight, AT::EnemyLv26God1});
    t.Bind(Named(18.0f, -3.0f, 10.0f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv25Tape,           AT::EnemyLv25Sound3,    AT::EnemyLv25CocountTree,
            AT::EnemyLv28BlackPlayer,    AT::EnemyLv28HatPlayer, AT::EnemyLv28Tyre,
            AT::EnemyLv28Doors,          AT::EnemyLv28Doors2,    AT::EnemyLv30Corpse,
            AT::EnemyLv30WitchRight,     AT::EnemyLv30Pumpkin,   AT::EnemyLv30Tombstone,
            AT::EnemyLv30Vampire,        AT::EnemyLv30Pumpkin2,  AT::EnemyLv30Vampire2,
            AT::EnemyLv30WitchLeft,      AT::EnemyLv46door,      AT::EnemyLv46Column1,
            AT::EnemyLv46Column2,        AT::EnemyLv46Column3,   AT::EnemyLv46Column4,
            AT::EnemyLv46JiguanAnimation});
    // ShownAbove is 0 instead of the -3 of the group above; the other values are the same. The
    // pair therefore cannot simply be folded into that list.
    t.Bind(Named(18.0f, 0.0f, 10.0f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv25CubeLive, AT::EnemyLv25CubeDie});
    t.Bind(Named(18.0f, -3.0f, 13.5f, -20.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLv25MoveDici});
    t.Bind(Named(18.0f, -3.0f, 7.0f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv25Spring, AT::EnemyLv26Pillars1, AT::EnemyLv26Pillars2, AT::EnemyLv26Dici,
            AT::EnemyLv26God2, AT::EnemyLv26DaDiShuDie, AT::EnemyLv28PlayerLeft, AT::EnemyLv28PlayerRight});
    t.Bind(Named(18.0f, -3.0f, 9.0f, -15.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLv26Door});
    t.Bind(Named(18.0f, -3.0f, 12.0f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv26Castle, AT::Enemy_554_Level48zhuzi, AT::Enemy_578_Level48ClockLeft,
            AT::Enemy_579_Level48ClockRight, AT::Enemy_580_Level48baizhong});
    // StartBelow is 0, so the start threshold is the entry's own zero point rather than some rows
    // ahead of it, as in the neighbouring rows.
    t.Bind(Named(18.0f, -3.0f, 0.0f, -20.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv26DaDiShuLife, AT::BeanLv28Button});
    t.Bind(Named(18.0f, -3.0f, 10.0f, -20.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLv26Owl});
    t.Bind(Named(18.0f, -3.0f, 13.0f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv26Tree, AT::EnemyLv28Wall, AT::BeanLv28SuperJump, AT::Enemy_571_Level48Downxing});
    t.Bind(Named(18.0f, -3.0f, 10.0f, -15.0f, "", false, AT::TeslaSlider),
           {AT::BeanLv28BasketballStandsLeft, AT::BeanLv28BasketballStandsRight,
            AT::BeanLv28BasketballStandsCenter});
    t.Bind(Named(18.0f, -3.0f, 15.0f, -15.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLv30Frankenstein});
    // The same window and clip as the large 18, -3, 10, -15 group, but with sound on. The flag
    // belongs to the row, so a type that needs sound has to leave the group and get a Bind of its
    // own.
    t.Bind(Named(18.0f, -3.0f, 10.0f, -15.0f, "anim1", true, AT::TeslaSlider), {AT::EnemyLv30Door});
    t.Bind(Named(18.0f, -3.0f, 5.0f, -15.0f, "anim1", true, AT::TeslaSlider),
           {AT::EnemyLv30MoveAfterTile, AT::EnemyLv30MoveBeforeTile});
    // The largest shared row: editing a number here changes every type in the list. To tune a
    // single one, take it out and bind it separately. If it stays in the list as well, the later
    // Bind wins and its count becomes 2.
    t.Bind(Named(18.0f, -3.0f, 8.0f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::BeanLv30Cobweb,
            AT::EnemyLv40Column1,
            AT::EnemyLv40Column2,
            AT::EnemyLv42ThreeGlass,
            AT::EnemyLv42Rise,
            AT::EnemyLv42PendulumLeft,
            AT::EnemyLv42PendulumRight,
            AT::EnemyLv44SlowPlayer,
            AT::EnemyLv44AD,
            AT::EnemyLv44Flag,
            AT::EnemyLv44Trophy,
            AT::EnemyLv44TriangularLeft,
            AT::EnemyLv44TriangularRight,
            AT::EnemyLv44Red,
            AT::EnemyLv44Yellow,
            AT::EnemyLv46Light1,
            AT::EnemyLv46Light2,
            AT::EnemyLv46fan,
            AT::EnemyLv46door2,
            AT::EnemyLv46DoubleTriangle,
            AT::EnemyLv46Triangle,
            AT::EnemyLv46Circle,
            AT::EnemyLv46ColumnLeft,
            AT::EnemyLv46ColumnRight,
            AT::EnemyLv46Club1,
            AT::Enemy_550_Level48DoorLife,
            AT::Enemy_551_Level48DoorDie,
            AT::Enemy_552_Level48sanjiao,
            AT::Enemy_553_Level48xingxing,
            AT::Enemy_555_Level48door,
            AT::Enemy_556_Level48clockLeft,
            AT::Enemy_557_Level48clockRight,
            AT::Enemy_558_Level48sanjiao,
            AT::Enemy_560_Level48ClubForward,
            AT::Enemy_563_Level48Left,
            AT::Enemy_564_Level48Right,
            AT::Enemy_565_Level48CenterLeft,
            AT::Enemy_566_Level48dunzi,
            AT::Enemy_567_Level48dunzi,
            AT::Enemy_568_Level48dunzi,
            AT::Enemy_569_Level48dunzi,
            AT::Enemy_570_Level48dunzi,
            AT::Enemy_576_Level48zhuziLeft,
            AT::Enemy_577_Level48zhuziRight,
            AT::Enemy_582_Level48CenterRight,
            AT::Enemy_595_Level50_sanjiao,
            AT::Enemy_596_Level50_Monster,
            AT::Enemy_597_Level50_Dunzi,
            AT::Enemy_598_Level50_ShanziRight,
            AT::Enemy_599_Level50_ShanziLeft,
            AT::Enemy_600_Level50_Door,
            AT::Enemy_601_Level50_DoorDie,
            AT::Enemy_602_Level50_Cake,
            AT::Enemy_605_Level50_String_3,
            AT::Enemy_606_Level50_String_Y,
            AT::Enemy_607_Level50_String_E,
            AT::Enemy_608_Level50_String_A,
            AT::Enemy_609_Level50_String_R,
            AT::Enemy_610_Level50_String_S,
            AT::Enemy_611_Level50_3Years,
            AT::Enemy_612_Level50_star});
    // Sound is on and the hide type is EnemyLv32Cannon, not TeslaSlider. Those two values are what
    // separates this row from the 10-row start groups above.
    t.Bind(Named(18.0f, -3.0f, 10.0f, -15.0f, "anim1", true, AT::EnemyLv32Cannon),
           {AT::EnemyLv32Door, AT::EnemyLv32LightLeft, AT::EnemyLv32LightRight});
    t.Bind(Named(18.0f, -3.0f, 8.0f, -15.0f, "anim1", true, AT::TeslaSlider), {AT::EnemyLv42ClownUp});
    // The window and clip of the largest group, with another hide type. Merging the two lists
    // would change what the routine is told to do on hiding.
    t.Bind(Named(18.0f, -3.0f, 8.0f, -15.0f, "anim1", false, AT::EnemyLv32Cannon),
           {AT::EnemyLv42TrojanLeft, AT::EnemyLv42TrojanRight});
    // The Enemy_560 types divide one family by clip: ClubForward plays "anim1" in the large group,
    // ClubLeft "anim2" here and ClubRight "anim3" further down, all with the same thresholds.
    t.Bind(Named(18.0f, -3.0f, 8.0f, -15.0f, "anim2", false, AT::TeslaSlider),
           {AT::EnemyLv44QuicklyPlayer, AT::Enemy_560_Level48ClubLeft});
    // Six scoreboards with one window and the clips "anim1" to "anim6". The first type has no
    // number in its name, so Scoreboard02 goes with "anim2" and so on.
    t.Bind(Named(18.0f, -3.0f, 6.0f, -15.0f, "anim1", false, AT::TeslaSlider), {AT::EnemyLv44Scoreboard});
    t.Bind(Named(18.0f, -3.0f, 6.0f, -15.0f, "anim2", false, AT::TeslaSlider), {AT::EnemyLv44Scoreboard02});
    t.Bind(Named(18.0f, -3.0f, 6.0f, -15.0f, "anim3", false, AT::TeslaSlider), {AT::EnemyLv44Scoreboard03});
    t.Bind(Named(18.0f, -3.0f, 6.0f, -15.0f, "anim4", false, AT::TeslaSlider), {AT::EnemyLv44Scoreboard04});
    t.Bind(Named(18.0f, -3.0f, 6.0f, -15.0f, "anim5", false, AT::TeslaSlider), {AT::EnemyLv44Scoreboard05});
    t.Bind(Named(18.0f, -3.0f, 6.0f, -15.0f, "anim6", false, AT::TeslaSlider), {AT::EnemyLv44Scoreboard06});
    t.Bind(Named(18.0f, -3.0f, 10.0f, -15.0f, "anim1", false, AT::EnemyLv32Cannon),
           {AT::Enemy_559_Level48sanjiaoLeft, AT::Enemy_572_Level48lowDunLeft,
            AT::Enemy_573_Level48lowDunRight, AT::Enemy_574_Level48hightDunLeft,
            AT::Enemy_575_Level48hightDunRight, AT::Enemy_581_Level48sanjiaoRight});
    t.Bind(Named(18.0f, -3.0f, 8.0f, -15.0f, "anim3", false, AT::TeslaSlider),
           {AT::Enemy_560_Level48ClubRight});
    // The thresholds equal those of the largest group, but the clip is "Take 001". The name is
    // matched as written, space included, so these types cannot join the "anim1" list.
    t.Bind(Named(18.0f, -3.0f, 8.0f, -15.0f, "Take 001", false, AT::TeslaSlider),
           {AT::Enemy_629_Level52_Dapao, AT::Enemy_631_Level52_Bianfu, AT::Enemy_641_Level52_Kulou1,
            AT::Enemy_643_Level52_Kulou2, AT::Enemy_645_Level52_YanjinrenLeft, AT::Enemy_661_Level52_Door3,
            AT::Enemy_665_Level52_Nanguaguai_Left, AT::Enemy_667_Level52_Nanguaguai_Right});
    t.Bind(Named(18.0f, -3.0f, 15.0f, -15.0f, "Take 001", false, AT::TeslaSlider),
           {AT::Enemy_633_Level52_Guiwawa_Right, AT::Enemy_635_Level52_Guiwawa_Left});
    t.Bind(Named(18.0f, -3.0f, 12.0f, -15.0f, "Take 001", false, AT::TeslaSlider),
           {AT::Enemy_637_Level52_Nanguaren_Left, AT::Enemy_639_Level52_Nanguaren_Right});
    t.Bind(Named(18.0f, -3.0f, 10.0f, -15.0f, "Take 001", false, AT::TeslaSlider),
           {AT::Enemy_649_Level52_Hand_Left, AT::Enemy_651_Level52_Hand_Right,
            AT::Enemy_669_Level52_Nanguaguai_Forword});
    // Same values as the Nanguaren row except for the sound flag, which is on here.
    t.Bind(Named(18.0f, -3.0f, 12.0f, -15.0f, "Take 001", true, AT::TeslaSlider),
           {AT::Enemy_653_Level52_Dianju_Left, AT::Enemy_655_Level52_Dianju_Right});
    t.Bind(Named(18.0f, -3.0f, 6.0f, -15.0f, "Take 001", false, AT::TeslaSlider),
           {AT::Enemy_657_Level52_Door1});
    t.Bind(Named(18.0f, -3.0f, 14.0f, -15.0f, "Take 001", false, AT::TeslaSlider),
           {AT::Enemy_659_Level52_Door2});
    t.Bind(Named(18.0f, -3.0f, 5.0f, -15.0f, "Take 001", false, AT::TeslaSlider),
           {AT::Enemy_663_Level52_Nanguatang});

    // The numbers and clip match the largest named group, but the routine is
    // AnimateLateClipWindow. Moving a type between the two lists changes which routine runs, not
    // its timing values.
    t.Bind(Late(18.0f, -3.0f, 8.0f, -15.0f, "anim1"), {AT::EnemyLv34AirStart,
                                                       AT::EnemyLv34AirPaintball,
                                                       AT::EnemyLv34AirBell,
                                                       AT::EnemyLv34AirSocks,
                                                       AT::EnemyLv34BigCane,
                                                       AT::EnemyLv34Lollipop,
                                                       AT::EnemyLv34Tree1,
                                                       AT::BeanLv34GiftBox,
                                                       AT::EnemyLv34Lutou,
                                                       AT::EnemyLv34FirePlace,
                                                       AT::EnemyLv34Door1,
                                                       AT::EnemyLv34Door2,
                                                       AT::EnemyLv34FatherChristmas,
                                                       AT::EnemyLv34GiftBox2,
                                                       AT::EnemyLv34LollipopRight,
                                                       AT::EnemyLv34LollipopLeft,
                                                       AT::EnemyLv37Frisbee,
                                                       AT::EnemyLv37Pan,
                                                       AT::EnemyLv37Sound,
                                                       AT::EnemyLv37RobotLeft,
                                                       AT::EnemyLv37RobotRight,
                                                       AT::EnemyLv37Door,
                                                       AT::EnemyLv37KeyboardRight,
                                                       AT::EnemyLv37Gear,
                                                       AT::EnemyLv37KeyboardLeft,
                                                       AT::EnemyLv40PyramidBack,
                                                       AT::EnemyLv40PyramidRight,
                                                       AT::EnemyLv40PyramidLeft,
                                                       AT::EnemyLv40Bug,
                                                       AT::EnemyLv40Door,
                                                       AT::EnemyLv40Eye,
                                                       AT::EnemyLv40BackTriangle,
                                                       AT::EnemyLv40Triangle,
                                                       AT::EnemyLv40Snake,
                                                       AT::EnemyLv40LeftWall,
                                                       AT::EnemyLv40RightWall,
                                                       AT::EnemyLv40_5TileLeft,
                                                       AT::EnemyLv40_5TileRight,
                                                       AT::EnemyLv40_4TileLeft,
                                                       AT::EnemyLv40_4TileRight,
                                                       AT::EnemyLv40_3TileLeft,
                                                       AT::EnemyLv40_3TileRight,
                                                       AT::EnemyLv40_2TileLeft,
                                                       AT::EnemyLv40_2TileRight,
                                                       AT::EnemyLv40_CrossLeft,
                                                       AT::EnemyLv40_CrossRight,
                                                       AT::EnemyLv44FlyLeft,
                                                       AT::EnemyLv44FlyRight});
    // Apart from the main late group because of its start value, 10 rather than 8.
    t.Bind(Late(18.0f, -3.0f, 10.0f, -15.0f, "anim1"), {AT::EnemyLv34SmallCane});
    t.Bind(Late(18.0f, -3.0f, 5.0f, -15.0f, "anim1"), {AT::BeanLv44_Hand});
    t.Bind(Late(18.0f, -3.0f, 20.0f, -15.0f, "anim1"), {AT::BeanLv48Fly});

    // The other routines with values.
    AnimDispatchRow batSwarm = Plain(R::AnimateEnemyBatSwarm);
    // BurstBelow and StopBelow have no helper that fills them, so the row is built by hand. Bind
    // then gives the swarm and the fireworks equal copies of it.
    batSwarm.args.BurstBelow = 10.0f;
    batSwarm.args.StopBelow = -15.0f;
    t.Bind(batSwarm, {AT::EnemyBatSwarm, AT::Fireworks});
    AnimDispatchRow extend = Plain(R::AnimateEnemyExtendTile);
    extend.args.StartBelow = 2.5f;
    // StartBelow is normally 2.5 and becomes 5 when WorldNum is 20, so there the start threshold
    // is met 2.5 rows sooner.
    t.Bind(InWorld20(extend, 5.0f), {AT::EnemyExtendTile});
    t.Bind(Destroy(8.0f, "up"), {AT::EnemyDestroyUp});
    // Here the world value goes the other way: 13 normally and 11 in world 20, a start two rows
    // later. The clip "move" is the same in both.
    t.Bind(InWorld20(Destroy(13.0f, "move"), 11.0f), {AT::EnemyDestroyMove});
    // The addition rows from here on share ShowBelow 18 and differ mainly in the last number,
    // HideBelow. Their StartBelow is the 0 set by AdditionWindow.
    t.Bind(AdditionWindow(18.0f, -3.0f, -5.0f), {AT::EnemyLv26FirePlace, AT::BeanLv32EndReverse});
    t.Bind(AdditionWindow(18.0f, -3.0f, -15.0f), {AT::EnemyLv34Snow});
    t.Bind(AdditionWindow(18.0f, -3.0f, -10.0f),
           {AT::BackwardQueryLv26shunyiStart, AT::BackwardQueryLv26shunyiEnd, AT::BeanJump10Tile});
    t.Bind(AdditionWindow(18.0f, -5.0f, -5.0f),
           {AT::BeanBack6Tile, AT::BeanLv32StartReverse, AT::EnemyLv42Circle, AT::EnemyLv44Triangular,
            AT::EnemyLv46JiguanNotAnimation, AT::EnemyLv46Club2, AT::BeanDouableJumpTile,
            AT::Bean_604_Level50_PipeOut});
    AnimDispatchRow wall2 = AdditionWindow(18.0f, -3.0f, -15.0f);
    // Borrows the thresholds of an addition window but runs another routine, so the routine is
    // replaced before the row is bound.
    wall2.routine = R::AnimateEnemyLv28Wall2;
    t.Bind(wall2, {AT::EnemyLv28Wall2});
    // Calls Window directly, because Named and Late each fix the routine. The values are read in
    // the same order as in the named rows.
    t.Bind(Window(R::AnimateClipWindowFreeze, 18.0f, -3.0f, 10.0f, -15.0f, "anim1", false, AT::TeslaSlider),
           {AT::EnemyLv30SpiderDie, AT::EnemyLv30SpiderLife, AT::EnemyLv32AirWheel});
    // The type being bound is also the hide type of this row, whereas elsewhere EnemyLv32Cannon is
    // given as the hide type of other types.
    t.Bind(Window(R::AnimatorPlayShakeCamerastatic, 18.0f, -3.0f, 7.0f, -15.0f, "anim1", true,
                  AT::EnemyLv32Cannon),
           {AT::EnemyLv32Cannon});
    t.Bind(Advance(1), {AT::EnemyLv37Forward1Tile});
    t.Bind(Advance(2), {AT::EnemyLv37Forward2Tile});
    t.Bind(Advance(3), {AT::EnemyLv37Forward3Tile});
    t.Bind(Advance(4), {AT::EnemyLv37Forward4Tile});
    t.Bind(Advance(5), {AT::EnemyLv37Forward5Tile});
    AnimDispatchRow monocycle = Plain(R::AnimateEnemyLv42Monocycle);
    // Both directions get the same positive travel. The row says nothing about which way to go, so
    // the sign cannot be changed here for one of them alone.
    monocycle.args.travel = 2.0f;
    t.Bind(monocycle, {AT::EnemyLv42MonocycleRight, AT::EnemyLv42MonocycleLeft});
    // The side is carried by the sign of the angle: -180 for the right pair and 180 for the left.
    // Top and bottom share a row.
    t.Bind(AltTurn(-180.0f), {AT::EnemyLv44_RightBottom, AT::EnemyLv44_RightTop});
    t.Bind(AltTurn(180.0f), {AT::EnemyLv44_LeftBottom, AT::EnemyLv44_LeftTop});
    // For the clubs, left and right are -1 and 1 on x, and forward and back are 1 and -1 on z.
    t.Bind(SlideHome(R::AnimateClipSlideHome, -1.0f, 0.0f, 0.0f), {AT::EnemyLv46ClubMoveLeft});
    t.Bind(SlideHome(R::AnimateClipSlideHome, 1.0f, 0.0f, 0.0f), {AT::EnemyLv46ClubMoveRight});
    t.Bind(SlideHome(R::AnimateClipSlideHome, 0.0f, 0.0f, 1.0f), {AT::EnemyLv46ClubMoveForword});
    t.Bind(SlideHome(R::AnimateClipSlideHome, 0.0f, 0.0f, -1.0f), {AT::EnemyLv46ClubMoveBack});
    // The tiles use other axes and signs than the clubs: left is +1 on x, and forward is +1 on y
    // instead of z. Offsets cannot be copied from one set of rows to the other.
    t.Bind(SlideHome(R::AnimateAdditionSlideHome, 1.0f, 0.0f, 0.0f), {AT::EnemyLv46TileMoveLeft});
    t.Bind(SlideHome(R::AnimateAdditionSlideHome, -1.0f, 0.0f, 0.0f), {AT::EnemyLv46TileMoveRight});
    t.Bind(SlideHome(R::AnimateAdditionSlideHome, 0.0f, 1.0f, 0.0f), {AT::EnemyLv46TileMoveForword});
    t.Bind(SlideHome(R::AnimateAdditionSlideHome, 0.0f, -1.0f, 0.0f), {AT::EnemyLv46TileMoveBack});
    t.Bind(ParticleWindow(18.0f, -5.0f, "anim1"), {AT::Bean_603_Level50_PipeIn});
    // Same thresholds as the row above; the clip name is the difference.
    t.Bind(ParticleWindow(18.0f, -5.0f, "Take 001"), {AT::Enemy_647_Level52_lazhu});

    // The rows that do nothing: their entries stay queued until the row or the tile is cleared.
    t.Bind(Plain(R::Nothing), {AT::Wyrm,
                               AT::PickupFloater,
                               AT::Speeder,
                               AT::Save,
                               AT::EnemeyLaserBlock,
                               AT::BigBean,
                               AT::EnemyLv20FlyCube,
                               AT::BackwardQueryLv26shangpoLeft,
                               AT::BackwardQueryLv26shangpoRight,
                               AT::EnemyLv28NetDie,
                               AT::BeanLv28BouncePlate,
                               AT::BeanLv28Net,
                               AT::EnemyLv32VerticalLever,
                               AT::BeanLv32Button,
                               AT::EnemyLv32HorizontalLever,
                               AT::BeanLv34Jump1Tile,
                               AT::BeanLv34FatherChristmaShow,
                               AT::BeanLv34FatherChristmaHide,
                               AT::EnemyLv37GunLun,
                               AT::BeanLv40ShowButton,
                               AT::BeanLv40HideButton,
                               AT::EnemyLv42Column,
                               AT::EnemyLv42FieryRings,
                               AT::BeanLv44ShootBall});
    // A type bound to Nothing has a count of 1, while a type missing from the whole function keeps
    // the default row and a count of 0. Binding the idle types explicitly is what lets BindingsOf
    // tell a deliberate gap from a forgotten one, so a new type that does nothing belongs in the
    // list too.
    return t;
}

// Being constexpr, the table is ready before any dynamic initialisation runs, and mistakes such as
// an index out of range appear as build errors.
constexpr Table kTable = MakeTable();
// Lets RowOf return a reference even for a type outside the dispatched range, without pointing at
// a temporary.
const AnimDispatchRow kEmptyRow{};

// Takes the args separately from the row, so that Step can pass its world 20 copy without touching
// the constant table. The same args go to the slider step and to the routine.
void RunRow(const AnimDispatchRow& row, const AnimArgs& args, int32_t rowIndex, int32_t entryIndex,
            Tile& tile) {
    // Before slides first, so the routine that follows sees the tile as the slide left it. After
    // reverses that order. A row holds one setting, so StepSlider is added at most once per call.
    if (row.slider == SliderStep::Before) {
        AnimRoutines::Run(AnimRoutine::StepSlider, rowIndex, entryIndex, tile, args);
    }
    // A clip window never runs on a tile whose set-up gave it no clip player.
    if (!AnimRoutines::NeedsClipPlayer(row.routine) || tile.newAnimTrasFromAnimation) {
        AnimRoutines::Run(row.routine, rowIndex, entryIndex, tile, args);
    }
    if (row.slider == SliderStep::After) {
        AnimRoutines::Run(AnimRoutine::StepSlider, rowIndex, entryIndex, tile, args);
    }
}

bool IsDispatched(TileAnimType animType) {
    // The signed cast lets the lower bound turn away negative values as well. Both ends are
    // inclusive. Callers index the table directly after this test, so the last dispatched value
    // has to stay below kRows.
    auto i = static_cast<int32_t>(animType);
    return i >= kFirstDispatchedAnimType && i <= kLastDispatchedAnimType;
}

}  // namespace

void AnimDispatch::Step(TileAnimType animType, int32_t rowIndex, int32_t entryIndex, Tile& tile) {
    // Must come before the lookup, which has no bounds check of its own. A type outside the range
    // is ignored and its entry is left as it is.
    if (!IsDispatched(animType)) {
        return;
    }
    const AnimDispatchRow& row = kTable.rows[static_cast<size_t>(animType)];
    // WorldNum is read at each step, so a change of world takes effect from the next call. Rows
    // without worldTest skip the copy below and use the table's args in place.
    if (row.worldTest && GameManagerState::WorldNum == 20) {
        // A copy, because the table is constant and the ordinary value has to survive for other
        // worlds. StartBelow is the single field replaced: for EnemyDestroyMove, 13 becomes 11.
        AnimArgs inWorld20 = row.args;
        inWorld20.StartBelow = row.startBelowInWorld20;
        RunRow(row, inWorld20, rowIndex, entryIndex, tile);
        return;
    }
    RunRow(row, row.args, rowIndex, entryIndex, tile);
}

const AnimDispatchRow& AnimDispatch::RowOf(TileAnimType animType) {
    // The reference stays valid for the whole run of the program. The args hold the ordinary
    // StartBelow whatever the current world is; the world 20 value is in startBelowInWorld20.
    return IsDispatched(animType) ? kTable.rows[static_cast<size_t>(animType)] : kEmptyRow;
}

// Checks against the size of the table, not the dispatched range, so it also reports a Bind made
// for a type that Step would ignore. A negative value turns into a huge index and gives 0.
int32_t AnimDispatch::BindingsOf(TileAnimType animType) {
    auto i = static_cast<size_t>(animType);
    return i < kRows ? kTable.bindings[i] : 0;
}

bool AnimDispatch::NeedsClipPlayer(TileAnimType animType) {
    // Applies the same routine test as RunRow, so the answer agrees with what a step will demand
    // of the tile. The range test comes first, so a type that is never dispatched gives false
    // whatever the empty row's routine is.
    return IsDispatched(animType) && AnimRoutines::NeedsClipPlayer(RowOf(animType).routine);
}

}  // namespace game
