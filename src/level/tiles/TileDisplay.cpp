/*
 * Turns a tile's data into scene objects: it fetches ground and addition geometry through
 * TileExternals, hangs them under the tile's root, picks materials, and sets up frame switches,
 * sound sources and the animator. DisplayRow drives it in two passes, first Display for tiles not
 * yet shown, then ApplyRotationParent for the non-null tiles. Display calls DisplayAddition once
 * the ground is in place, because the addition normally hangs under the ground. The displayed
 * flags on the tile keep each half from being built twice. Material and sound searches share one
 * node list, so neither may run while the other is still reading it.
 */
#include "level/tiles/TileDisplay.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "engine/runtime/Format.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "foundation/Directions.h"
#include "foundation/GameLog.h"
#include "foundation/Randomizer.h"
#include "foundation/TransformUtils.h"
#include "level/GameManagerState.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileAnimatorSetup.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"
#include "level/tiles/TileFrames.h"
#include "render/FrameAnim.h"
#include "foundation/WithRoom.h"

namespace game {

namespace {

using MN = game::MaterialName;
using PN = PrefabName;

// A null root gives a null switch, so callers can pass a ground or beam that was not found. The
// MakeFrames hook, when set, takes the place of TileFrames::Make.
std::shared_ptr<TileFrameSwitch> Frames(engine::Transform* root, std::string_view prefix) {
    if (root == nullptr) {
        return nullptr;
    }
    return TileDisplay::MakeFrames ? TileDisplay::MakeFrames(root, prefix) : TileFrames::Make(root, prefix);
}

// Without a renderer or a loaded material nothing changes, and the node keeps the material it
// wears.
void SetMaterial(engine::Transform* at, MN name) {
    auto* renderer = TransformUtils::Component<engine::Renderer>(at);
    auto material = TileExternals::Material(name);
    if (renderer != nullptr && material) {
        renderer->SetSharedMaterial(material);
    }
}

// Kept, with room for the largest addition made with the program: shown rows allocate nothing for it.
std::vector<engine::Transform*> g_materialNodes = WithRoom<std::vector<engine::Transform*>>(512);

// Shadow or base renderers of the addition: descendants whose names begin with the word.
void SetAdditionMaterial(Tile& tile, const char* word, bool isBase) {
    // Stays empty for a ground material with no matching addition material, which is then logged
    // and leaves the addition as it came.
    std::optional<MN> chosen;
    switch (tile.MaterialName) {
        case MN::General:
        case MN::Fragile:
            chosen = tile.MaterialName;
            break;
        // Only the shadow follows a mover's own material; the base falls back to General. For
        // MoverAuto, "base" nodes get General and "shadow" nodes get MoverAuto.
        case MN::Mover:
        case MN::MoverAuto:
            chosen = isBase ? MN::General : tile.MaterialName;
            break;
        default:
            break;
    }
    if (!chosen) {
        GameLog::Log(engine::Format(isBase ? "TILE: ERROR: Found unexpected addition base on ground material type {0}"
                                           : "TILE: ERROR: Found unexpected addition shadow on ground material type {0}",
                                    engine::EnumToString(tile.MaterialName)));
        return;
    }
    std::string_view prefix(word);
    std::vector<engine::Transform*>& nodes = g_materialNodes;
    tile.m_AdditionTransform->Walk(true, nodes);
    for (engine::Transform* node : nodes) {
        // The match is case-sensitive and by prefix, so "shadow2" is recoloured and "Shadow" is
        // not. The addition's own node is left out even if its name fits.
        if (node != tile.m_AdditionTransform.Get() && node->gameObject()->name.starts_with(prefix)) {
            SetMaterial(node, *chosen);
        }
    }
}

// The addition's own sound, among its hidden parts too: a routine that hid the addition as the
// ball left it (the clown's window) leaves it hidden under its root, and the pool lends it so.
engine::AudioSource* AudioUnder(engine::Transform* addition, std::string_view name) {
    std::vector<engine::Transform*>& nodes = g_materialNodes;
    addition->Walk(true, nodes);
    // Starts at 1 to pass over the addition itself, which relies on the walk putting its starting
    // node first.
    for (size_t i = 1; i < nodes.size(); ++i) {
        const std::string& own = nodes[i]->gameObject()->name;
        // Equal length is checked first, since std::equal takes its length from the first range
        // alone and could otherwise run past the end of the shorter name. Case is ignored, so
        // "altsound" answers to "altSound".
        const bool same = own.size() == name.size() &&
                          std::equal(own.begin(), own.end(), name.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                          });
        if (same) {
            // The first node with the name decides. If it carries no source the result is null,
            // and later nodes of the same name are not tried.
            return TransformUtils::Component<engine::AudioSource>(nodes[i]);
        }
    }
    return nullptr;
}

}  // namespace

// Kinds of addition that can stand without a ground. DisplayAddition asks this only to drop the
// ground pointer when the tile has no ground prefab, so that the addition hangs from the root.
bool TileDisplay::IsFreeStanding(PrefabName n) {
    switch (n) {
        case PN::EnemyFloaterAirFallGround:
        case PN::RoadUp:
        case PN::EnemyExtendTile1:
        case PN::EnemyExtendTile2:
        case PN::EnemyExtendTile3:
        case PN::EnemyExtendTile4:
        case PN::EnemyLevel23TileDown:
        case PN::TurnTile:
        case PN::EnemyTileWhite:
        case PN::EnemyTileBlack:
        case PN::PickDownLv25Cube:
        case PN::PickDownLv25Cube1:
        case PN::SimulationJumpTitle:
        case PN::EnemyLv25CubeLive:
        case PN::EnemyLv25CubeDie:
        case PN::EnemyLv25MoveDici:
        case PN::EnemyLv26Dici:
        case PN::EnemyLv26DaDiShuLife:
        case PN::EnemyLv26DaDiShuDie:
        case PN::EnemySimulationDie:
        case PN::BeanBack6Tile:
        case PN::BeanLv34Jump1Tile:
        case PN::EnemyLv34BigCane:
        case PN::EnemyLv37Forward1Tile:
        case PN::EnemyLv37Forward2Tile:
        case PN::EnemyLv37Forward3Tile:
        case PN::EnemyLv37Forward4Tile:
        case PN::EnemyLv37Forward5Tile:
        case PN::EnemyLv40LeftWall:
        case PN::EnemyLv40RightWall:
        case PN::EnemyLv40_5TileLeft:
        case PN::EnemyLv40_5TileRight:
        case PN::EnemyLv40_4TileLeft:
        case PN::EnemyLv40_4TileRight:
        case PN::EnemyLv40_3TileLeft:
        case PN::EnemyLv40_3TileRight:
        case PN::EnemyLv40_2TileLeft:
        case PN::EnemyLv40_2TileRight:
        case PN::BeanLv42ClownDown:
        case PN::EnemyLv44FlyLeft:
        case PN::EnemyLv44FlyRight:
        case PN::EnemyLv44Yellow:
        case PN::EnemyLv44_RightBottom:
        case PN::EnemyLv44_LeftBottom:
        case PN::EnemyLv44_RightTop:
        case PN::EnemyLv44_LeftTop:
        case PN::BeanDouableJumpTile:
            return true;
        default:
            return false;
    }
}

void TileDisplay::Display(Tile& tile) {
    if (tile.IsGeoDisplayed) {
        return;
    }
    // Set before the work starts, so a display that throws halfway is not begun again by a second
    // call.
    tile.IsGeoDisplayed = true;
    // Carried into the error text to show how far the display got: a failure inside
    // DisplayAddition reports 5, one in the beam or sound search reports 6.
    int32_t step = 0;
    try {
        if (tile.RootTransform) {
            tile.RootTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
        }
        step = 1;
        if (!tile.PrefabID.IsNull && !tile.IsGeoHidden) {
            step = 2;
            tile.m_GeoTransform = TileExternals::GetGeo ? TileExternals::GetGeo(tile.PrefabID) : nullptr;
            step = 3;
            if (tile.m_GeoTransform) {
                tile.m_GeoTransform->SetParent(tile.RootTransform.Get(), false);
                tile.m_GeoTransform->SetLocalPosition(tile.IsSecondFloor ? tile.SecondFloorVector3
                                                                         : engine::Vector3(0.0f, 0.0f, 0.0f));
                // geoRotations counts quarter turns: 1 gives -90 degrees about z, 3 gives -270.
                // The root was set back to zero above, before the ground is attached and turned.
                tile.m_GeoTransform->SetEulerAngles(engine::Vector3(0.0f, 0.0f, -90.0f * tile.geoRotations));
                // Only these four materials are applied here; a ground with another one keeps what
                // its prefab came with.
                if (!TileExternals::DisableMaterialSwitching &&
                    (tile.MaterialName == MN::General || tile.MaterialName == MN::Fragile ||
                     tile.MaterialName == MN::Mover || tile.MaterialName == MN::MoverAuto)) {
                    SetGroundMaterial(tile.m_GeoTransform.Get(), tile.MaterialName);
                }
            }
            // Movers and sliders lose ground switching for good, as the flag itself is cleared on
            // the tile, not merely passed over here.
            if (tile.IsMover || tile.IsMoverAuto || tile.IsSlider) {
                tile.IsGroundSwitchable = false;
            } else if (tile.IsGroundSwitchable) {
                step = 4;
                tile.tileGroundSwitch = Frames(tile.m_GeoTransform.Get(), "state");
            }
        }
        // Outside the ground branch on purpose: a tile with a hidden or null ground can still show
        // its addition.
        if (tile.HasAddition && !tile.IsAdditionDisplayed) {
            step = 5;
            DisplayAddition(tile);
        }
        step = 6;
        if (tile.IsBeamSwitchable && tile.m_GeoTransform) {
            engine::Transform* geo = tile.m_GeoTransform.Get();
            // The ground itself may be the beam; otherwise the first descendant named "beam" is
            // taken. With none found, Frames gets null and HideBeam later does nothing.
            engine::Transform* beam = geo->gameObject()->name == "beam" ? geo : nullptr;
            if (beam == nullptr) {
                for (engine::Transform* node : geo->Walk(true)) {
                    if (node != geo && node->gameObject()->name == "beam") {
                        beam = node;
                        break;
                    }
                }
            }
            tile.tileBeamSwitch = Frames(beam, "beam");
        }
        // Sounds live under the addition, so this must follow DisplayAddition. A missing source is
        // only logged, and the display goes on.
        if (tile.HasAudio || tile.HasAltAudio) {
            if (!tile.m_AdditionTransform) {
                GameLog::Log("TILE: ERROR: Attempt to find audio source on empty Addition transform for: " +
                             tile.ToString());
            } else {
                if (tile.HasAudio) {
                    engine::AudioSource* source = AudioUnder(tile.m_AdditionTransform.Get(), "sound");
                    if (source == nullptr) {
                        GameLog::Log("TILE: ERROR: Attempt to find audio source on a tile which didn't have an audio "
                                     "transform, specifically: " +
                                     tile.ToString());
                    } else {
                        tile.AudioPlayer = source;
                    }
                }
                if (tile.HasAltAudio) {
                    engine::AudioSource* source = AudioUnder(tile.m_AdditionTransform.Get(), "altSound");
                    if (source == nullptr) {
                        GameLog::Log("TILE: ERROR: Attempt to find audio alternate source on a tile which didn't have "
                                     "an audio transform, specifically: " +
                                     tile.ToString());
                    } else {
                        tile.AltAudioPlayer = source;
                    }
                }
            }
        }
        if (tile.animType != TileAnimType::Null) {
            step = 7;
            // A slider child joins its parent here, during its own display. Children that turn
            // with a parent wait for ApplyRotationParent. The parent shares the child's x and y
            // and differs only in the third index.
            if (tile.IsAnimChild && tile.IsSlider) {
                if (Tile* parent = TileExternals::TileAt(
                        mathutils::IntTrio(tile.Index.x, tile.Index.y, tile.AnimParentTileNum))) {
                    TileAnimatorSetup::ReceiveChild(*parent, tile.Index);
                }
            }
            // Only the tile that leads a rotation draws an angle, and it does so before its
            // animator is created.
            if (tile.IsNeedRotation && !tile.IsAnimChild) {
                tile.yAngle = 30.0f * static_cast<float>(Randomizer::GetRandomOne());
            }
            if (!tile.IsAnimSkipped) {
                step = 8;
                TileAnimatorSetup::CreateAnimator(tile);
            }
        }
    } catch (const std::exception& error) {
        // The error is logged and thrown again with the step and run state added; DisplayRow
        // catches it per tile. Anything not derived from std::exception passes through without
        // these details.
        engine::Debug::LogError("display = " + engine::EnumToString(tile.AdditionPrefabID.prefabName));
        throw std::runtime_error(engine::Format(
            "Tile.Display==>{0}==>BallKilled:{1}==>worldNum:{2}==>percent:{3}==>ifBallKilled:{4}==>{5}", step,
            TileExternals::debugBallKilled, GameManagerState::WorldNum, ProgressPercent ? ProgressPercent() : 0.0f,
            TileExternals::debugBallKilled, error.what()));
    }
    if (tile.IsHidden) {
        tile.HideRoot(true);  // set up in sight, hidden until shown
    }
}

void TileDisplay::DisplayAddition(Tile& tile) {
    if (!tile.HasAddition || tile.IsAdditionDisplayed) {
        return;
    }
    // Set before the geometry is fetched, so an addition that came back null is not asked for
    // again.
    tile.IsAdditionDisplayed = true;
    if (IsFreeStanding(tile.AdditionPrefabID.prefabName) && tile.PrefabID.prefabName == PN::Null) {
        tile.m_GeoTransform = nullptr;
    }
    tile.m_AdditionTransform = TileExternals::GetGeo ? TileExternals::GetGeo(tile.AdditionPrefabID) : nullptr;
    if (!tile.m_AdditionTransform) {
        GameLog::Log(engine::Format("TILE: ERROR: Recieved null addition transform for {0}, with Addition PrefabID {1}",
                                    tile.ToString(), tile.AdditionPrefabID.ToString()));
        return;  // nothing to place; the rest of the display goes on
    }
    engine::Transform* addition = tile.m_AdditionTransform.Get();
    // Position and angles are zeroed after parenting, and the offset comes last because zeroing
    // would wipe it out.
    addition->SetParent(tile.m_GeoTransform ? tile.m_GeoTransform.Get() : tile.RootTransform.Get(), false);
    addition->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    addition->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (tile.AdditionOffset.has_value()) {
        TransformUtils::MoveX(addition, static_cast<float>(*tile.AdditionOffset), false, false);
    }
    if (tile.IsMobileTrigger) {
        // Half the direction value is the wanted number of quarter turns. The ground above already
        // supplies geoRotations of them, so only the difference is added: direction value 4 gives
        // q = 2, and with geoRotations 1 the addition turns a further -90, making -180 in all.
        float q = Directions::ToFloat(tile.direction) * 0.5f;
        if (q != tile.geoRotations) {
            addition->Rotate(engine::Vector3(0.0f, 0.0f, -1.0f) * ((q - tile.geoRotations) * 90.0f), engine::Space::Self);
        }
        // A mobile trigger is switchable whatever its data said, so that IsAdditionSwitched can
        // report on it.
        tile.IsAdditionSwitchable = true;
        tile.tileAdditionSwitch = Frames(addition, "state");
    } else if (tile.IsAdditionSwitchable) {
        tile.tileAdditionSwitch = Frames(addition, "state");
    }
    if (!TileExternals::DisableMaterialSwitching && tile.HasAdditionShadow) {
        SetAdditionMaterial(tile, "shadow", false);
    }
    if (!TileExternals::DisableMaterialSwitching && tile.HasAdditionBase) {
        SetAdditionMaterial(tile, "base", true);
    }
}

// Hands a turning child over to its parent; other tiles, and children whose parent is not found,
// are left alone.
void TileDisplay::ApplyRotationParent(Tile& tile) {
    if (!tile.IsNeedRotation || !tile.IsAnimChild) {
        return;
    }
    if (Tile* parent = TileExternals::TileAt(mathutils::IntTrio(tile.Index.x, tile.Index.y, tile.AnimParentTileNum))) {
        TileAnimatorSetup::ReceiveChild(*parent, tile.Index);
    }
}

void TileDisplay::RecolorGround(Tile& tile) {
    if (!tile.IsGroundRecolorable) {
        return;
    }
    if (!tile.IsFragile) {
        GameLog::Log(engine::Format("TILE: ERROR: Attempt to recolor non-fragile tile {0}.  This functionality has only "
                                    "been coded for fragile tiles, so recheck logic",
                                    tile.ToString()));
        return;
    }
    if (!TileExternals::DisableMaterialSwitching) {
        // The ground may be null here, as for a hidden one; SetGroundMaterial then does nothing.
        SetGroundMaterial(tile.m_GeoTransform.Get(), MN::FragileActive);
    }
}

void TileDisplay::SetGroundMaterial(engine::Transform* ground, MaterialName name) {
    if (ground == nullptr) {
        return;
    }
    auto* body = TransformUtils::Component<engine::Renderer>(ground);
    // Must be read before the ground is recoloured, since the loop below compares the frames with
    // the old material.
    const std::shared_ptr<engine::Material> worn = body != nullptr ? body->sharedMaterial() : nullptr;
    SetMaterial(ground, name);
    for (int32_t i = 0; i < ground->childCount(); ++i) {
        engine::Transform* child = ground->GetChild(i);
        auto* frame = StartsWithIgnoringCase(child->gameObject()->name, "state")
                          ? child->gameObject()->GetComponent<engine::Renderer>()
                          : nullptr;
        // Only direct children named "state..." that wore the ground's old material change with
        // it. If the ground and "state1" wear A and "state2" wears B, the first two take the new
        // material and "state2" keeps B.
        if (frame != nullptr && frame->sharedMaterial() == worn) {
            SetMaterial(child, name);
        }
    }
}

// False also when no switch was made, for example before the addition is displayed.
bool TileDisplay::IsAdditionSwitched(const Tile& tile) {
    return tile.IsAdditionSwitchable && tile.tileAdditionSwitch && tile.tileAdditionSwitch->IsAtLast();
}

void TileDisplay::HideBeam(Tile& tile) {
    if (tile.IsBeamSwitchable && tile.tileBeamSwitch) {
        tile.tileBeamSwitch->Hide();
    }
}

// The whole row is shown before any tile joins its rotation parent: a side tile before its
// middle one (or the middle one before a side tile) would otherwise be handed over without a
// ground, and would neither hang under the middle ground nor turn with it.
void TileDisplay::DisplayRow(Tile* const* tiles, int count) {
    for (int i = 0; i < count; ++i) {
        Tile* tile = tiles[i];
        if (tile == nullptr || !tile->IsGeoNotDisplayed()) {
            continue;
        }
        // Caught tile by tile, so one failed display does not keep the rest of the row from being
        // shown.
        try {
            Display(*tile);
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
        }
    }
    // Runs over tiles shown by an earlier call too, not just those displayed in the pass above.
    for (int i = 0; i < count; ++i) {
        Tile* tile = tiles[i];
        if (tile == nullptr) {
            continue;
        }
        try {
            ApplyRotationParent(*tile);
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
        }
    }
}

}  // namespace game
