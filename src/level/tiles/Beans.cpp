/*
 * Applies the effect of a bean tile to the ball, picking it in EatBean from the tile's raw value.
 * The ball is reached only through TileBallLink: its fields are written, its state is changed and
 * its hooks are called, with the small wrappers here skipping a hook that is not set. Some beans
 * work in pairs through state left on the ball: PipeIn sets the travelling state that PipeOut
 * waits for, and the bounce plate sets the jump state that the nets let pass. The isEat flag on
 * the tile records that its effect is done.
 */
#include "level/tiles/Beans.h"

#include <cmath>

#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/TransformUtils.h"
#include "level/TileVal.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileContact.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"

namespace game {

namespace {

using V = TileVal;
using S = TileBallState;
using J = TileBallJumpState;
using B = TileBallLink;

bool Is(const Tile& tile, V value) {
    return tile.TypeVal == static_cast<int32_t>(value);
}

bool SoundAllowed() {
    return B::SoundOn() && !TileExternals::DisableSounds;
}

// An unset hook turns this and the wrappers after it into no effect, so the calling case still
// runs on and can mark its tile eaten.
void SetState(S state) {
    if (B::SetState) {
        B::SetState(state);
    }
}

void SetJumpState(J state) {
    if (B::SetJumpState) {
        B::SetJumpState(state);
    }
}

void Sound(TileBallSound sound) {
    if (B::PlayBallSound) {
        B::PlayBallSound(sound);
    }
}

void Kill(TileDangerType danger) {
    if (B::KillBall) {
        B::KillBall(danger, false);
    }
}

void Fall() {
    if (B::FallToDeath) {
        B::FallToDeath(false);
    }
}

void Shake(float strength) {
    if (TileExternals::ShakeCamera) {
        TileExternals::ShakeCamera(strength, false);
    }
}

void Effect(const char* name, bool on) {
    if (B::ShowEffect) {
        B::ShowEffect(name, on);
    }
}

void Detonate() {
    if (B::Detonate) {
        B::Detonate(PrefabName::Particles_PickupBig);
    }
}

int32_t BallRow() {
    return B::RowNum ? B::RowNum() : 0;
}

engine::Transform* Below(const Tile& tile, const char* path) {
    return TransformUtils::FindPath(tile.m_AdditionTransform, path);
}

void PlayParticles(const Tile& tile, const char* path) {
    engine::Transform* at = Below(tile, path);
    auto* particles = TransformUtils::Component<engine::ParticleSystem>(at);
    if (particles != nullptr) {
        particles->Play();
    }
}

void PlayClip(const Tile& tile, const char* path, const char* clip) {
    engine::Transform* at = Below(tile, path);
    auto* clips = TransformUtils::Component<engine::Animation>(at);
    if (clips != nullptr) {
        clips->Play(clip);
    }
}

void AdvanceAddition(Tile& tile) {
    if (tile.IsAdditionSwitchable && tile.tileAdditionSwitch) {
        tile.tileAdditionSwitch->Next();
    }
}

void DeactivateAnimation(Tile& tile) {
    if (tile.newAnimTrasFromAnimation) {
        tile.newAnimTrasFromAnimation->gameObject()->SetActive(false);
    }
}

// Shared by Net and the back-six tile. The counter field is written before either state hook is
// called.
void BackJump() {
    B::Set(TileBallField::mBackTileNumber, 0.0f);
    SetState(S::BackJump);
    SetJumpState(J::BackJump);
}

// Decides hit or miss by how far the ball is from the middle of the tile's lane, with 0.4 allowed
// to each side. For lane 2 the middle is 2.5, so a ball at x 2.2 scores and one at 3.0 misses. A
// hit sends the ball into ShootBall with the lane's middle as its x target; a miss shows the miss
// effect and makes the ball fall. The tile is eaten either way.
void Basket(Tile& tile) {
    float centre = static_cast<float>(tile.Index.z) + 0.5f;
    if (std::fabs(B::BallPosition().x - centre) <= 0.4f) {
        if (B::SetTempBallPos) {
            B::SetTempBallPos(engine::Vector3(0.0f, 0.0f, 0.0f));
        }
        Shake(0.3f);
        // The target x is stored before the state changes, so it is in place when the state hook
        // runs.
        B::Set(TileBallField::mChangeBallXPostion, centre);
        SetState(S::ShootBall);
    } else {
        engine::Transform* miss = Below(tile, "nani/part1/tx_Miss");
        if (miss != nullptr) {
            miss->gameObject()->SetActive(true);
            if (auto* particles = TransformUtils::Component<engine::ParticleSystem>(miss)) {
                particles->Play();
            }
        }
        Fall();
    }
    tile.isEat = true;
}

// The jump state decides the outcome. A super jump is thrown back, a ball already in BackJump or
// ShootBasketball passes, and any other ball is killed. Since the throw-back itself sets BackJump,
// a net met afterwards in that state does not kill the ball.
void Net(Tile& tile) {
    J state = B::JumpState();
    if (state == J::SuperJump) {
        BackJump();
    } else if (state != J::BackJump && state != J::ShootBasketball) {
        Kill(TileDangerType::TallTree);
    }
    tile.isEat = true;
}

void Slow(Tile& tile) {
    // The coefficient is set, not multiplied, so it replaces the 2.0 or 1.6 left by an
    // accelerating bean.
    B::Set(TileBallField::mBallSpeedcoefficient, 0.5f);
    if (SoundAllowed()) {
        Sound(TileBallSound::DecelerationSound);
    }
    tile.isEat = true;
}

// Toggles the reversed controls at most once for a row, by remembering the row of the last toggle.
// With the ball in row 40 the first tile toggles and stores 40; a second tile met in that row
// finds 40 and skips the toggle, but still plays its particles and archives its state.
void Reverse(Tile& tile) {
    int32_t row = BallRow();
    // Without a getter the last row counts as -1, which no row from 0 up equals, so the toggle
    // goes ahead.
    float last = B::GetField ? B::GetField(TileBallField::mRevserBallNumber) : -1.0f;
    if (static_cast<int32_t>(last) != row) {
        if (B::ToggleReverse) {
            B::ToggleReverse();
        }
        // Read after the toggle, so the effect follows the new direction.
        Effect("XunYun", B::IsReverse && B::IsReverse());
    }
    B::Set(TileBallField::mRevserBallNumber, static_cast<float>(row));
    engine::Transform* at = Below(tile, "state01/tx_chenkpoint_after/lizi");
    if (at != nullptr) {
        // Moves the particles under the ball: the x is taken relative to 2.5, the middle of the
        // five lanes, so a ball at 3.5 gives 1.0.
        at->SetLocalPosition(engine::Vector3(B::BallPosition().x - 2.5f, 0.0f, 0.0f));
        if (auto* particles = TransformUtils::Component<engine::ParticleSystem>(at)) {
            particles->Play();
        }
    }
    // The archived value comes from the tile's type and not from the toggle, so it is written even
    // when the toggle was skipped for this row.
    if (B::ArchiveReverseState) {
        if (Is(tile, V::BeanLv32StartReverse)) {
            B::ArchiveReverseState(true);
        } else if (Is(tile, V::BeanLv32EndReverse)) {
            B::ArchiveReverseState(false);
        }
    }
    tile.isEat = true;
}

// The pipe entry acts only at the exact floor height; the ball assigns that height every frame.
void PipeIn(Tile& tile, float floorHeight) {
    if (B::BallPosition().z != floorHeight) {
        return;
    }
    // Marked before the exit is looked up, so an entry that finds no exit is not tried again and
    // leaves the ball as it is.
    tile.isEat = true;
    Tile* exit = TileContact::QueryBackTile(tile, static_cast<int32_t>(V::Bean_604_Level50_PipeOut));
    if (exit == nullptr) {
        exit = TileContact::QueryBackTile(tile, static_cast<int32_t>(V::Second_Bean_627_Level50_PipeOut));
    }
    if (exit == nullptr) {
        return;
    }
    if (B::ChangeMouseXPos) {
        B::ChangeMouseXPos(true);
    }
    // The exit's floor picks the travelling state. PipeOut acts only on these two states, so a new
    // one added here must be accepted there too.
    SetState(exit->IsSecondFloor ? S::ChangeSecondXPos : S::ChangeXPos);
    B::Set(TileBallField::mChangeBallYPostion, 0.0f);
    B::Set(TileBallField::mChangeBallXPostion, static_cast<float>(tile.Index.z));
    if (B::SetTempBallPos) {
        // This holds an offset and not a position: the lanes and rows from entry to exit. An entry
        // with z 1 and y 4 and an exit with z 3 and y 12 give (2, 8, 0).
        B::SetTempBallPos(engine::Vector3(static_cast<float>(exit->Index.z - tile.Index.z),
                                          static_cast<float>(exit->Index.y - tile.Index.y), 0.0f));
    }
    // Raised only once an exit is found, and lowered again by PipeOut.
    B::Game_Not_Death = true;
}

// Ends the travel begun by PipeIn. A ball in any other state merely uses the tile up, with no
// change to camera, state or input.
void PipeOut(Tile& tile) {
    S state = B::State();
    if (state != S::ChangeSecondXPos && state != S::ChangeXPos) {
        tile.isEat = true;
        return;
    }
    // The exit's own floor sets both the rolling state and the camera, which stands at -6 for the
    // second floor and at 0 for the first.
    if (tile.IsSecondFloor) {
        SetState(S::SecondFloorRolling);
        if (B::PlaceCameraAtFloor) {
            B::PlaceCameraAtFloor(-6.0f);
        }
    } else {
        if (B::PlaceCameraAtFloor) {
            B::PlaceCameraAtFloor(0.0f);
        }
        SetState(S::Rolling);
    }
    tile.IsJump = true;
    if (B::ChangeMouseXPos) {
        B::ChangeMouseXPos(false);
    }
    B::Game_Not_Death = false;
    if (tile.newAnimTrasFromAnimation) {
        tile.newAnimTrasFromAnimation->Play("anim1");
    }
    PlayParticles(tile, "nani/part1/50_yantong1002/glow06");
    tile.isEat = true;
}

// Lets a ball above the floor bounce on and kills one that is not. Height grows towards negative
// z, so -0.6 passes, while exactly -0.5 is killed. The side of the slope chooses the state and the
// danger type.
void Slope(Tile& tile, bool left) {
    float height = B::LocalHeight ? B::LocalHeight() : B::BallPosition().z;
    if (height < -0.5f) {
        // The old state must be read before SetState below replaces it: it tells whether the ball
        // came straight from the opposite slope, which stores 1 in that side's scale field, or
        // from anything else, which stores 0.
        S was = B::State();
        B::Set(TileBallField::mTempTime, 0.05f);
        B::Set(TileBallField::mPauseBall, 0.0f);
        if (left) {
            B::Set(TileBallField::mShangPoRightScaleBall, was == S::ShangPoRighting ? 1.0f : 0.0f);
            SetState(S::ShangPoLeft);
        } else {
            B::Set(TileBallField::mShangPoLeftScaleBall, was == S::ShangPoLefting ? 1.0f : 0.0f);
            SetState(S::ShangPoRight);
        }
        if (B::SoundOn()) {
            Sound(TileBallSound::SuccessiveJumperSound);
        }
    } else {
        Kill(left ? TileDangerType::BackwardQueryLv26shangpoLeft : TileDangerType::BackwardQueryLv26shangpoRight);
    }
    tile.isEat = true;
}

}  // namespace

void Beans::EatBean(Tile& tile) {
    auto value = static_cast<V>(tile.TypeVal);
    // Read once before the switch, so the cases that use it judge the state in which the ball
    // arrived, whatever they change afterwards.
    S state = B::State();
    switch (value) {
        case V::BeanLv28BasketballStandsCenter:
        case V::BeanLv28BasketballStandsLeft:
        case V::BeanLv28BasketballStandsRight:
            Basket(tile);
            break;
        case V::BeanSimulationNet:
        case V::BeanLv28Net:
        case V::BeanLv44_Hand:
            Net(tile);
            break;
        case V::BeanLv28BouncePlate:
            if (state != S::Jumping) {
                Shake(0.25f);
                // This jump state is what later lets the ball through Net and past SimulationGoal
                // unharmed. A jumping ball does not get it and leaves the plate uneaten.
                SetJumpState(J::ShootBasketball);
                tile.isEat = true;
            }
            break;
        case V::EnemySimulationDie:
            Fall();
            tile.isEat = true;
            break;
        case V::BeanLv28Button: {
            int32_t theme = TileExternals::ThemeNumber();
            // The same button works on a door in themes 50 and 51 and on a wall elsewhere, each
            // looked up with its own clip name. The tile returned is not needed here.
            if (theme == 50 || theme == 51) {
                TileContact::QueryBackTile(tile, static_cast<int32_t>(V::EnemyLv32Door), "anim2");
            } else {
                TileContact::QueryBackTile(tile, static_cast<int32_t>(V::EnemyLv28Wall2), "anim1");
            }
            tile.isEat = true;
            break;
        }
        case V::BeanJump10Tile:
            // A ball already in the air does not use the tile up, so it can still act once the
            // ball has come down on it.
            if (state == S::Jumping || B::JumpState() == J::SuperJump) {
                break;
            }
            B::Set(TileBallField::mIsBackJumping, 0.0f);
            // Both flags are set before B::Jump is handed this tile, so the hook can read them
            // from it.
            tile.IsJump = true;
            tile.IsSuperJump = true;
            PlayParticles(tile, "state01/chufa");
            if (B::Jump) {
                B::Jump(&tile, false, false);
            }
            tile.isEat = true;
            break;
        case V::BeanBack6Tile:
            // Up is negative z and the ball's height on the first floor is -0.5, so this accepts a
            // ball no more than 0.1 above that floor. A ball at -0.8 is still too high and leaves
            // the tile uneaten.
            if (B::BallPosition().z >= -0.6f) {
                B::Set(TileBallField::inSuperJump, 1.0f);
                // The running jump is ended first, so that the states set by BackJump are the last
                // ones written and are not overwritten by the end of the jump.
                if (B::EndJump) {
                    B::EndJump();
                }
                BackJump();
                PlayClip(tile, "state01/level_30_fantanban", "anim1");
                if (SoundAllowed()) {
                    Sound(TileBallSound::DecelerationSound);
                }
                tile.isEat = true;
            }
            break;
        case V::BeanLv30Cobweb:
        case V::BeanSimulationDeceleration:
        case V::BeanLv25Deceleration:
            Slow(tile);
            break;
        case V::BeanLv32StartReverse:
        case V::BeanLv32EndReverse:
            Reverse(tile);
            break;
        case V::BeanLv25Accelerate: {
            int32_t theme = TileExternals::ThemeNumber();
            // Themes 72 and 73 speed the ball up less than the others do.
            B::Set(TileBallField::mBallSpeedcoefficient, theme == 72 || theme == 73 ? 1.6f : 2.0f);
            if (SoundAllowed()) {
                Sound(TileBallSound::AccelerateSound);
            }
            tile.isEat = true;
            break;
        }
        case V::BeanLv25BrigdeUp:
            SetState(S::BrideUp);
            tile.isEat = true;
            break;
        case V::BeanLv25BrigdeDown:
            SetState(S::BrideDown);
            tile.isEat = true;
            break;
        case V::SimulationAirKillBall:
            // Only a ball in the air can be killed here; one that rolls through just uses the tile
            // up.
            if (B::Jumping()) {
                float x = B::BallPosition().x;
                float centre = static_cast<float>(tile.Index.z) + 0.5f;
                Tile* left = TileExternals::TileAt(mathutils::IntTrio(tile.Index.x, tile.Index.y, tile.Index.z - 1));
                bool fromLeft = left != nullptr && (Is(*left, V::EnemyLv42Circle) || Is(*left, V::EnemyLv44Scoreboard));
                // The deadly half is the one next to the obstacle. In lane 3 the middle is 3.5:
                // with a circle or scoreboard in lane 2 a ball at 3.2 dies and one at 3.8 passes,
                // and otherwise it is the other way round. A ball exactly on the middle dies in
                // both cases. No tile on the left counts as no obstacle there.
                if (fromLeft ? x <= centre : x >= centre) {
                    Kill(TileDangerType::EnemyLv42Door);
                }
            }
            tile.isEat = true;
            break;
        case V::BeanLv44_Net:
            if (!B::Jumping()) {
                PlayParticles(tile, "nani/lizi");
            }
            tile.isEat = true;
            break;
        case V::SimulationGoal: {
            // Kept as built: the remainder of (y x 10) by 10 is the fraction of the row in tenths.
            float y = B::BallPosition().y;
            // The limit of 0.7 tenths is 0.07 of a row. At y 12.05 the remainder is 0.5 and the
            // ball passes; at 12.3 it is 3 and the ball dies unless it is in ShootBasketball. The
            // tile is eaten only by a kill, so a passing ball is tested again at each call.
            if (std::fmod(y * 10.0f, 10.0f) >= 0.7f && B::JumpState() != J::ShootBasketball) {
                Kill(TileDangerType::EnemyLv42Door);
                tile.isEat = true;
            }
            break;
        }
        case V::BeanLv44ShootBall:
            B::Set(TileBallField::mBallSpeedcoefficient, 2.0f);
            if (SoundAllowed()) {
                Sound(TileBallSound::AccelerateSound);
            }
            tile.isEat = true;
            break;
        case V::EnemyLv46door2:
            // Opens the span with the cloned ball, in camera state 1; the merging door below
            // closes it with the effect off and camera state 2.
            Effect("CloneBall", true);
            if (B::SwitchCameraState) {
                B::SwitchCameraState(1);
            }
            tile.isEat = true;
            break;
        case V::EnemyLv46door2MergeBall:
            Effect("CloneBall", false);
            if (B::SwitchCameraState) {
                B::SwitchCameraState(2);
            }
            tile.isEat = true;
            break;
        case V::BeanLv48Fly:
            SetState(S::StartFlyBall);
            B::Set(TileBallField::mBackTileRow, static_cast<float>(BallRow()));
            DeactivateAnimation(tile);
            tile.isEat = true;
            break;
        case V::BeanDouableJumpTile:
            // Works only in mid-air: a rolling ball leaves the bean uneaten, and a jumping one
            // goes on to the second floor with its present row recorded.
            if (B::Jumping()) {
                SetState(S::SecondFloorJumping);
                B::Set(TileBallField::mBackTileRow, static_cast<float>(BallRow()));
                Detonate();
                AdvanceAddition(tile);
                tile.isEat = true;
            }
            break;
        case V::Bean_603_Level50_PipeIn:
            // The two heights are the ball's z on the first and the second floor, six apart like
            // the camera positions in PipeOut. Both are exact in binary floating point, so the
            // equality test in PipeIn can hold.
            PipeIn(tile, -0.5f);
            break;
        case V::Second_Bean_626_Level50_PipeIn:
            PipeIn(tile, -6.5f);
            break;
        case V::Bean_604_Level50_PipeOut:
        case V::Second_Bean_627_Level50_PipeOut:
            PipeOut(tile);
            break;
        case V::EnemyBigBean:
            B::breakEnable = true;
            Effect("CollapsingForce", true);
            Detonate();
            AdvanceAddition(tile);
            tile.isEat = true;
            if (tile.AudioPlayer) {
                tile.PlaySound();
            }
            break;
        case V::BackwardQueryLv26shangpoLeft:
            Slope(tile, true);
            break;
        case V::BackwardQueryLv26shangpoRight:
            Slope(tile, false);
            break;
        case V::BeanLv34Jump1Tile:
            // Not jumping is the only condition, and being marked eaten is the whole effect here.
            if (state != S::Jumping) {
                tile.isEat = true;
            }
            break;
        case V::BeanLv34GiftBox:
            if (state != S::Jumping) {
                if (B::EnterSnowManMode) {
                    B::EnterSnowManMode();
                }
                DeactivateAnimation(tile);
                engine::Transform* sound = Below(tile, "sound");
                auto* source = TransformUtils::Component<engine::AudioSource>(sound);
                // Needs both a source under the "sound" child and sound allowed; the box is eaten
                // whether or not anything is heard.
                if (source != nullptr && SoundAllowed()) {
                    source->Play();
                }
                tile.isEat = true;
            }
            break;
        case V::BeanLv34FatherChristmaShow:
            Effect("Gift", true);
            tile.isEat = true;
            break;
        case V::BeanLv34FatherChristmaHide:
            Effect("Gift", false);
            tile.isEat = true;
            break;
        case V::BeanLv40ShowButton:
            PlayParticles(tile, "state01/tx_button");
            PlayClip(tile, "state01/level40_anniu", "anim1");
            // Stays raised until a hide button lowers it.
            B::IsLv4OHiddenMode = true;
            tile.isEat = true;
            break;
        case V::BeanLv40HideButton:
            B::IsLv4OHiddenMode = false;
            tile.isEat = true;
            break;
        // A value with no case changes nothing, and the tile is not marked eaten.
        default:
            break;
    }
}

}  // namespace game
