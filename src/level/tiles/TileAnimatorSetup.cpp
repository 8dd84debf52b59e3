/*
 * Gets a tile's shown objects ready for its animation and registers the tile with TileAnimator.
 * CreateAnimator is the way in: ClassicSetUp looks up and poses named children of the tile's
 * addition, CachedSetUp takes parts from the pools' cache for that addition, and MarkNeighbours
 * then spreads danger to other cells. The steps share state: the pool pointer left by the cached
 * step decides whether some marks are made, and the transforms and flags stored on the tile steer
 * the closing pose and the registration. Two file-level vectors hold search results and marks, so
 * neither survives the next use. ReceiveChild stands apart and hangs one tile's ground object
 * under another's.
 */
#include "level/tiles/TileAnimatorSetup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "level/GameManagerState.h"
#include "level/animation/TileAnimator.h"
#include "level/track/LevelDesigner.h"
#include "level/tiles/CrownBoxManager.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"
#include "level/tiles/TileMovement.h"
#include "foundation/WithRoom.h"

namespace game {

namespace {

using A = TileAnimType;
using D = TileDangerType;
using V3 = engine::Vector3;
using Mark = TileAnimatorSetup::Mark;

// The finds of the set-up's searches, kept: room made at start-up, so that the first search,
// which may come in a rolling frame, allocates nothing.
std::vector<engine::Transform*> g_foundParts = WithRoom<std::vector<engine::Transform*>>(64);

// The marks of the tile being set up, kept likewise.
std::vector<Mark> g_marks = WithRoom<std::vector<Mark>>(64);

// Child lookups under the tile's addition.
struct Parts {
    // Held by reference, so the const helpers below still write their finds into the tile itself.
    Tile& tile;

    engine::Transform* addition() const { return tile.m_AdditionTransform.Get(); }
    // Goes through FindPart, so it matches in any letter case at any depth below the addition, and
    // a miss is reported there.
    engine::Transform* find(std::string_view name) const { return TileAnimatorSetup::FindPart(name, addition()); }
    // The finds stay valid up to the next search: they are kept, so a new row's set-up allocates nothing.
    const std::vector<engine::Transform*>& findAll(std::string_view name, bool sorted = false) const {
        TransformUtils::FindAllInto(name, addition(), sorted, g_foundParts);
        return g_foundParts;
    }
    // A part that is not found stores null, which also drops whatever reference the tile held
    // before. The code after it therefore tests the reference before use.
    void anim() const { tile.AnimTransform = find("anim"); }
    void alt() const { tile.AltAnimTransform = find("altAnim"); }
    void shadow() const { tile.ShadowTransform = find("shadow"); }
    // Copies the finds into the tile, because the shared result vector is overwritten by the next
    // search. Later code addresses these parts by index, so the order of the search is part of the
    // contract.
    void parts(bool sorted = false) const {
        tile.AnimPartTransforms.clear();
        for (engine::Transform* part : findAll("part", sorted)) {
            tile.AnimPartTransforms.emplace_back(part);
        }
    }
    // Sets the addition's absolute angles, not its local ones. Call it before posing children with
    // absolute angles, since turning the addition afterwards would carry them along.
    void turned(float a, float b, float c) const {
        if (addition() != nullptr) {
            addition()->SetEulerAngles(V3(a, b, c));
        }
    }
    // at() throws for an index past the end, so callers test count() or loop within it first.
    engine::Transform* part(size_t i) const { return tile.AnimPartTransforms.at(i).Get(); }
    size_t count() const { return tile.AnimPartTransforms.size(); }
    void eachPart(const std::function<void(engine::Transform*)>& f) const {
        for (auto& p : tile.AnimPartTransforms) {
            f(p.Get());
        }
    }
};

// Looks at direct children only and compares names exactly, unlike FindPart, which descends and
// ignores letter case. With last set it keeps going and returns the last match instead of the
// first. A null parent gives null, so lookups can be chained without a test between them.
engine::Transform* ChildNamed(engine::Transform* parent, std::string_view name, bool last = false) {
    engine::Transform* found = nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name == name) {
            found = child;
            if (!last) {
                break;
            }
        }
    }
    return found;
}

// A path that leads nowhere is skipped, so the object named is optional in the addition.
void SwitchOff(engine::Transform* at, std::string_view path) {
    if (engine::Transform* found = TransformUtils::FindPath(at, path)) {
        found->gameObject()->SetActive(false);
    }
}

void SetActive(engine::Transform* at, bool on) {
    if (at != nullptr) {
        at->gameObject()->SetActive(on);
    }
}

// The hook may be unset, and that counts as not high: the extra particles of the bean tiles are
// then switched off.
bool BallHigh() {
    return TileAnimatorSetup::BallQualityIsHigh && TileAnimatorSetup::BallQualityIsHigh();
}

// Stacks the parts downwards one unit apart, keeping the last part as a spare that stands in for
// one block of a safe pillar. With n = 5 and animValue 3, k is 2: parts 0 and 1 go to y 0 and -1,
// part 4 takes the place of part 2 at -3, and part 3 goes to -4. That leaves a gap at -2. Any
// other pillar hides part 4 and puts parts 0 to 3 at 0, -1, -2 and -3.
void Pillar(Parts& p) {
    p.anim();
    p.parts();
    Tile& tile = p.tile;
    size_t n = p.count();
    if (n == 0) {
        return;
    }
    bool safe = tile.dangerType == D::PillarSafe || tile.dangerType == D::PillarSafeSlider;
    // animValue counts blocks from 1 and loses its fraction here. Only 1 to n - 1 picks a block;
    // for other values no block is swapped, and the spare is neither hidden nor moved by this
    // function.
    int32_t k = safe ? static_cast<int32_t>(tile.animValue.value_or(0.0f)) - 1 : -1;
    if (!safe) {
        TransformUtils::Hide(p.part(n - 1));
    }
    // Stops one short of the end because the last part is the spare, not a block of the stack. The
    // signed casts let i be compared with k, which can be -1.
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(n); ++i) {
        engine::Transform* placed = p.part(static_cast<size_t>(i));
        if (safe && i == k) {
            placed = p.part(n - 1);
            TransformUtils::Hide(p.part(static_cast<size_t>(k)));
        }
        // The chosen block and all those below it drop by one more unit, which opens the gap. A k
        // of -1 on a safe pillar lowers the whole stack, as every i is then at least k.
        float s = safe && i >= k ? 1.0f : 0.0f;
        placed->SetLocalPosition(V3(0.0f, -(static_cast<float>(i) + s), -0.02f));
    }
}

// Poses the pickup, or the star in its place. An addition without a "pickup" child leaves
// PickupTransform null and nothing else is touched.
void Pickup(Parts& p, bool airBig) {
    Tile& tile = p.tile;
    tile.PickupTransform = p.find("pickup");
    if (!tile.PickupTransform) {
        return;
    }
    engine::Transform* pickup = tile.PickupTransform.Get();
    if (tile.HasStar) {
        pickup->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
        pickup->SetRotation(engine::Quaternion::Euler(V3(90.0f, 180.0f, 0.0f)));
        // Chooses between the two looks of a star. Both children are set each time, one on and the
        // other off, so the result does not depend on how the object was left. The big air pickup
        // shows "crownpart" even on a crown level.
        bool boxes = !airBig && CrownBoxManager::IsCrownLevel();
        SetActive(TileAnimatorSetup::FindPart("crownpart", pickup), !boxes);
        SetActive(TileAnimatorSetup::FindPart("boxpart", pickup), boxes);
    } else {
        // Only an ordinary pickup is raised by 1.5 for the air form; a star sits at the origin in
        // both forms.
        pickup->SetLocalPosition(airBig ? V3(0.0f, 1.5f, 0.0f) : V3(0.0f, 0.0f, 0.0f));
        pickup->SetEulerAngles(V3(270.0f, 0.0f, 0.0f));
    }
}

// Shared by the plain and the flood laser. The addition is turned first and the parts are then
// levelled with local angles, so they end up aligned with it.
void Laser(Parts& p, bool flood) {
    Tile& tile = p.tile;
    p.anim();
    p.alt();
    p.parts();
    p.turned(270.0f, 0.0f, 0.0f);
    p.eachPart([flood](engine::Transform* t) {
        // Flood laser parts keep the positions they already have; only their rotation is reset.
        if (!flood) {
            t->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
        }
        t->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
    });
    // Emission starts switched off and without random force, and a missing emitter or animator
    // component is passed over.
    if (tile.AltAnimTransform) {
        engine::GameObject* alt = tile.AltAnimTransform->gameObject();
        if (auto* emitter = alt->GetComponent<engine::ParticleEmitter>()) {
            emitter->emit = false;
        }
        if (auto* animator = alt->GetComponent<engine::ParticleAnimator>()) {
            animator->rndForce = V3(0.0f, 0.0f, 0.0f);
        }
    }
    // Kept as built: the laser's play step sets its own volume when it sounds.
    int32_t theme = TileExternals::ThemeNumber();
    // In these two themes the plain laser's players are set to 0.3; flood lasers and other themes
    // keep the volume they have.
    if (!flood && (theme == 41 || theme == 42)) {
        if (tile.AudioPlayer) {
            tile.AudioPlayer->volume = 0.3f;
        }
        if (tile.AltAudioPlayer) {
            tile.AltAudioPlayer->volume = 0.3f;
        }
    }
}

// Asks for sorted parts because the stacks are posed by index. Part 0 doubles as AnimTransform, so
// the closing step of CreateAnimator poses it as well; without any part AnimTransform is left as
// it was.
void SortedStack(Parts& p) {
    p.parts(true);
    if (p.count() > 0) {
        p.tile.AnimTransform = p.part(0);
    }
}

// The set-ups of the classic track objects; false for an AnimType without one here.
bool ClassicSetUp(Parts& p) {
    Tile& tile = p.tile;
    // Returning true does not end the set-up: CreateAnimator still runs CachedSetUp when the
    // addition has a cache. A type handled here may therefore be finished there.
    switch (tile.animType) {
        case A::SuperJumper:
            p.turned(0.0f, 0.0f, 0.0f);
            return true;
        case A::Riser:
        case A::RiserSlider:
        case A::Tree:
        case A::TreeSlider:
            p.anim();
            p.parts();
            p.eachPart([](engine::Transform* t) { TransformUtils::SetY(t, 0.0f, true); });
            return true;
        case A::Crusher:
            p.anim();
            p.alt();
            p.shadow();
            p.parts();
            // Any state of alternateAnim other than true moves the addition on by one frame, and
            // only if the tile is marked switchable and really has a switch.
            if (!tile.alternateAnim.IsTrue() && tile.IsAdditionSwitchable && tile.tileAdditionSwitch) {
                tile.tileAdditionSwitch->Next();
            }
            return true;
        case A::BinaryHammer:
        case A::Spotlight:
        case A::SpotlightSlider:
            p.anim();
            p.turned(270.0f, 0.0f, 0.0f);
            return true;
        case A::BinarySlasher:
        case A::BinarySlasherMini:
            p.anim();
            p.turned(270.0f, 0.0f, 0.0f);
            // The lookup stays local: this part is turned once for the left or right form and is
            // not stored as AltAnimTransform.
            if (engine::Transform* alt = p.find("altAnim")) {
                alt->SetLocalEulerAngles(tile.alternateAnim.IsTrue() ? V3(0.0f, 0.0f, 0.0f) : V3(180.0f, 0.0f, 0.0f));
            }
            return true;
        case A::Roller:
        case A::ChristmasManRoller:
            p.anim();
            p.alt();
            // The rolling part is also what slides. For a tile with IsSlider set, CreateAnimator
            // later replaces this with the ground object.
            tile.SliderTransform = tile.AnimTransform;
            // Must read alternateAnim before it is overwritten just below, since up to here it
            // still selects the model.
            if (!tile.alternateAnim.IsTrue() && tile.tileAdditionSwitch) {
                tile.tileAdditionSwitch->Next();
            }
            // From here on alternateAnim means the rolling direction: true for Right, false for
            // any other direction. This is the value CreateAnimator hands to TileAnimator.
            tile.alternateAnim = mathutils::Tri(tile.direction == Direction::Right);
            return true;
        case A::Wyrm:
            p.anim();
            p.alt();
            p.parts();
            p.turned(270.0f, 0.0f, 0.0f);
            if (tile.AltAnimTransform) {
                tile.AltAnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
            }
            p.eachPart([](engine::Transform* t) { t->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f)); });
            return true;
        case A::Floater:
            p.anim();
            p.shadow();
            tile.ShadowAltTransform = p.find("shadowAlt");
            p.parts();
            if (tile.ShadowTransform) {
                tile.ShadowTransform->SetEulerAngles(V3(0.0f, 0.0f, 0.0f));
            }
            if (tile.ShadowAltTransform) {
                // The second shadow is an extra for high quality devices and is hidden otherwise.
                // The airborne rule at the end of CreateAnimator hides only ShadowTransform, not
                // this one.
                if (DeviceQualityChecker::QualityIsHigh()) {
                    tile.ShadowAltTransform->SetEulerAngles(V3(0.0f, 0.0f, 0.0f));
                    tile.ShadowAltTransform->SetLocalScale(V3(0.46f, 0.46f, 0.46f));
                } else {
                    TransformUtils::Hide(tile.ShadowAltTransform.Get());
                }
            }
            p.eachPart([](engine::Transform* t) { t->SetLocalEulerAngles(V3(70.45f, 0.0f, 0.0f)); });
            return true;
        case A::Tower:
        case A::TowerSlider:
            SortedStack(p);
            // Starts at 1 because part 0 is AnimTransform and gets its pose at the end of
            // CreateAnimator.
            for (size_t i = 1; i < p.count(); ++i) {
                engine::Transform* t = p.part(i);
                // The index alone says what a part is: 1 and 2 go to height 0.01, 3 to 0.125, 4 to
                // 7 turn by -35 degrees, 8 to 11 by -20 and the rest by -30. Adding or reordering
                // parts in the model shifts these groups.
                if (i <= 2) {
                    TransformUtils::SetY(t, 0.01f, true);
                } else if (i == 3) {
                    TransformUtils::SetY(t, 0.125f, true);
                } else if (i <= 7) {
                    t->SetLocalEulerAngles(V3(0.0f, 0.0f, -35.0f));
                } else if (i <= 11) {
                    t->SetLocalEulerAngles(V3(0.0f, 0.0f, -20.0f));
                } else {
                    t->SetLocalEulerAngles(V3(0.0f, 0.0f, -30.0f));
                }
            }
            p.turned(0.0f, 0.0f, 0.0f);
            return true;
        case A::Building:
        case A::BuildingSlider:
            SortedStack(p);
            p.eachPart([](engine::Transform* t) { t->SetLocalPosition(V3(0.0f, 0.0f, 0.0f)); });
            p.turned(0.0f, 0.0f, 0.0f);
            return true;
        case A::Tesla:
        case A::TeslaSlider: {
            p.anim();
            p.alt();
            engine::Transform* anim = tile.AnimTransform.Get();
            // Takes the last child of this name where several share it, while the pulse below
            // takes the first.
            engine::Transform* tower = ChildNamed(anim, "tesla_tower", true);
            // The particle system sits on the pulse's first child, so a pulse without children is
            // ignored.
            if (engine::Transform* pulse = ChildNamed(anim, "radio_pulse"); pulse != nullptr && pulse->childCount() > 0) {
                tile.AnimParticleSystem = TransformUtils::Component<engine::ParticleSystem>(pulse->GetChild(0));
            }
            // Slot 0 belongs to the tower even when it is null. That keeps the rings in slots 1 to
            // 3, where their start positions are looked up.
            tile.AnimPartTransforms.clear();
            tile.AnimPartTransforms.emplace_back(tower);
            // Without "altAnim" or with fewer than three rings, the routine finds fewer than four
            // segments and reports the tile once instead of animating it.
            if (engine::Transform* rings = tile.AltAnimTransform.Get()) {
                for (int32_t i = 0; i < 3 && i < rings->childCount(); ++i) {
                    tile.AnimPartTransforms.emplace_back(rings->GetChild(i));
                }
            }
            // One start position per slot: the tower at -1.1, then the rings at -0.2, -0.55 and
            // -0.9. The list holds one tower and at most three rings, so the index never passes
            // the four entries; raising the ring limit needs more entries here.
            const V3 places[4] = {V3(0.0f, -1.1f, 0.0f), V3(0.0f, -0.2f, 0.0f), V3(0.0f, -0.55f, 0.0f),
                                  V3(0.0f, -0.9f, 0.0f)};
            for (size_t i = 0; i < tile.AnimPartTransforms.size(); ++i) {
                if (tile.AnimPartTransforms[i]) {
                    tile.AnimPartTransforms[i]->SetLocalPosition(places[i]);
                }
            }
            // The pulse starts switched off.
            if (tile.AnimParticleSystem) {
                tile.AnimParticleSystem->gameObject()->SetActive(false);
            }
            return true;
        }
        case A::PalmTree:
        case A::PalmTreeSlider:
            p.anim();
            p.parts();
            // The first ten parts found are reset by position and the later ones by rotation, so
            // the split depends on the order in which the search returns them.
            for (size_t i = 0; i < p.count(); ++i) {
                if (i < 10) {
                    p.part(i)->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
                } else {
                    p.part(i)->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
                }
            }
            return true;
        case A::Pyramid:
        case A::PyramidSlider:
            p.anim();
            p.alt();
            p.parts();
            p.shadow();
            p.turned(270.0f, 0.0f, 0.0f);
            // The special form shifts this part by half a unit in x and z. The zero rotations here
            // and on AnimTransform must last, which is why CreateAnimator exempts the pyramids
            // from its closing pose.
            if (tile.AltAnimTransform) {
                tile.AltAnimTransform->SetLocalPosition(tile.alternateAnim.IsTrue() ? V3(0.5f, 0.0f, 0.5f)
                                                                                    : V3(0.0f, 0.0f, 0.0f));
                tile.AltAnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
            }
            if (tile.AnimTransform) {
                tile.AnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
            }
            if (tile.ShadowTransform) {
                tile.ShadowTransform->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
            }
            p.eachPart([](engine::Transform* t) { t->SetLocalPosition(V3(0.0f, 0.0f, 0.0f)); });
            return true;
        case A::Pillar:
        case A::PillarSlider:
        case A::LeaningGeneralCube3:
            Pillar(p);
            return true;
        case A::Laser:
        case A::LaserSlider:
            Laser(p, false);
            return true;
        case A::FloodLaser:
        case A::FloodLaserSlider:
            Laser(p, true);
            return true;
        case A::Pickup:
        case A::PickupFloater:
        case A::PickupSlider:
        case A::Star:
        case A::StarFloater:
        case A::StarSlider:
            Pickup(p, false);
            return true;
        case A::PickupAirBig:
            Pickup(p, true);
            return true;
        case A::Turbine:
        case A::TurbineSlider:
            p.anim();
            p.parts();
            p.eachPart([](engine::Transform* t) { t->SetLocalPosition(V3(0.0f, 0.0f, 0.0f)); });
            return true;
        case A::RadioTower: {
            p.turned(270.0f, 0.0f, 0.0f);
            tile.m_targets.clear();
            // Keeps every match, but only the first one is asked for the particle system.
            for (engine::Transform* t : p.findAll("RadioPulse")) {
                tile.m_targets.emplace_back(t);
            }
            if (!tile.m_targets.empty()) {
                if (engine::Transform* system = ChildNamed(tile.m_targets[0].Get(), "Particle System")) {
                    tile.TileParticle = TransformUtils::Component<engine::ParticleSystem>(system);
                }
            }
            return true;
        }
        case A::Turret: {
            const std::vector<engine::Transform*>& anims = p.findAll("anim");
            // Copied before anything else because anims refers to the shared search results. All
            // matches are kept as parts, while only the first is aimed and fitted out below.
            tile.AnimPartTransforms.assign(anims.begin(), anims.end());
            if (anims.empty()) {
                return true;
            }
            // The aimed part is stored as m_target and not as AnimTransform, so the closing pose
            // of CreateAnimator does not undo the turn made here.
            tile.m_target = anims[0];
            engine::Transform* target = anims[0];
            // Right turns the part by 90 degrees about z and Left by -90; any other direction
            // leaves its rotation as it is.
            if (tile.direction == Direction::Right) {
                target->SetEulerAngles(V3(0.0f, 0.0f, 90.0f));
            } else if (tile.direction == Direction::Left) {
                target->SetEulerAngles(V3(0.0f, 0.0f, -90.0f));
            }
            if (engine::Transform* laser = ChildNamed(target, "laser")) {
                // The beam's length comes from the tile. Its renderer is switched off below, so
                // the beam is in place but not drawn until something enables it.
                laser->SetLocalScale(V3(1.0f, 1.0f, tile.turret_laser_z_scale));
                laser->SetLocalPosition(V3(0.0f, 0.0f, -0.3f));
                if (auto* renderer = TransformUtils::Component<engine::Renderer>(laser)) {
                    renderer->SetEnabled(false);
                }
                tile.AltAnimTransform = laser;
            }
            if (engine::Transform* particles = ChildNamed(target, "particles")) {
                tile.AnimParticleSystem = TransformUtils::Component<engine::ParticleSystem>(particles);
                if (tile.AnimParticleSystem) {
                    // The time is set back to 0 before the object is switched off, so the effect
                    // does not resume partway through.
                    tile.AnimParticleSystem->SetTime(0.0f);
                }
                particles->gameObject()->SetActive(false);
            }
            if (engine::Transform* body = ChildNamed(target, "turret_body")) {
                body->SetLocalPosition(V3(0.0f, -0.03f, 0.3f));
            }
            return true;
        }
        case A::Switcher: {
            const std::vector<engine::Transform*>& anims = p.findAll("anim");
            // No match stores null, and then the climb below is skipped and RootTransform keeps
            // its value.
            tile.AnimTransform = anims.empty() ? nullptr : anims[0];
            engine::Transform* up = tile.AnimTransform.Get();
            // Climbs three parents up from the animated part to find the object that stands for
            // the tile's root. If the chain ends sooner, RootTransform is not changed.
            for (int i = 0; i < 3 && up != nullptr; ++i) {
                up = up->parent();
            }
            if (up != nullptr) {
                tile.RootTransform = up;
            }
            return true;
        }
        case A::TetrisDownOneLine01:
        case A::TetrisDownOneLine02:
        case A::TetrisDownOneLine03:
        case A::TetrisDownOneLine04:
        case A::TetrisDownOneLine05:
        case A::TetrisDownOneLine06:
        case A::TetrisDownOneLine07:
        case A::TetrisDownOneLine08:
        case A::EnemyDestroyUp:
        case A::EnemyDestroyMove:
        case A::OneBlockInToOffD:
        case A::OneBlockInToOff:
        case A::OneBlockOffToInD: {
            // Written as an exclusion, so a type added to this group of cases counts as a line
            // drop unless it is also named here.
            bool lineDrop = tile.animType != A::OneBlockInToOffD && tile.animType != A::OneBlockInToOff &&
                            tile.animType != A::OneBlockOffToInD;
            tile.m_targets.clear();
            for (engine::Transform* t : p.findAll("nani")) {
                tile.m_targets.emplace_back(t);
            }
            if (lineDrop) {
                if (tile.m_GeoTransform) {
                    tile.m_GeoTransform->SetEulerAngles(V3(0.0f, 0.0f, 0.0f));
                }
            } else if (p.addition() != nullptr && tile.m_GeoTransform) {
                // Gives the addition the ground's angles with reversed signs: ground at (0, 90, 0)
                // gives (0, -90, 0). Reversed angles undo a turn about one axis, but not in
                // general a turn about several.
                p.addition()->SetLocalEulerAngles(tile.m_GeoTransform->eulerAngles() * -1.0f);
            }
            if (!tile.m_targets.empty()) {
                // Only the first "nani" supplies the clip player and the particle system, although
                // all of them are kept in m_targets. Either child may be missing.
                if (engine::Transform* part1 = ChildNamed(tile.m_targets[0].Get(), "part1")) {
                    tile.newAnimTrasFromAnimation = TransformUtils::Component<engine::Animation>(part1);
                    // Only line drops have the clip applied at once; the three block types just
                    // keep the player.
                    if (lineDrop && tile.newAnimTrasFromAnimation) {
                        tile.newAnimTrasFromAnimation->Sample();
                    }
                }
                if (engine::Transform* particle = ChildNamed(tile.m_targets[0].Get(), "Particle")) {
                    tile.TileParticle = TransformUtils::Component<engine::ParticleSystem>(particle);
                }
            }
            return true;
        }
        case A::ShintoRise:
        case A::ShintoFall: {
            tile.m_targets.clear();
            for (engine::Transform* t : p.findAll("anim")) {
                tile.m_targets.emplace_back(t);
            }
            if (tile.m_targets.empty()) {
                return true;
            }
            engine::Transform* first = tile.m_targets[0].Get();
            // Turns only the direct children of the first match, before its parts are picked out.
            for (int32_t i = 0; i < first->childCount(); ++i) {
                first->GetChild(i)->SetEulerAngles(V3(270.0f, 0.0f, 0.0f));
            }
            // The two parts are nested, "part2" below "part1". Without "part1" both references
            // become null, because ChildNamed accepts a null parent.
            tile.AnimTransform = ChildNamed(first, "part1");
            tile.AltAnimTransform = ChildNamed(tile.AnimTransform.Get(), "part2");
            return true;
        }
        case A::EnemeyLaserBlock:
            p.turned(-90.0f, 0.0f, 0.0f);
            return true;
        case A::BigBean:
        case A::BeanLv40ShowButton:
        case A::BeanLv44ShootBall:
            p.turned(90.0f, 180.0f, 0.0f);
            return true;
        case A::EnemyLv34Snow:
        case A::BeanLv32StartReverse:
        case A::BeanLv32EndReverse:
            p.turned(0.0f, 0.0f, 180.0f);
            return true;
        case A::BackwardQueryLv26shangpoLeft:
        case A::BeanLv28BouncePlate:
            p.turned(0.0f, 180.0f, 0.0f);
            return true;
        case A::BackwardQueryLv26shangpoRight:
            p.turned(0.0f, 180.0f, 180.0f);
            return true;
        case A::BeanJump10Tile:
            // The particle child is dropped unless the ball quality hook reports high.
            if (!BallHigh()) {
                SwitchOff(p.addition(), "state01/jiduan/lizi");
            }
            return true;
        case A::BeanBack6Tile:
            p.turned(-90.0f, 0.0f, 0.0f);
            if (!BallHigh()) {
                SwitchOff(p.addition(), "state01/level_30_fantanban/tx_back/lizi");
            }
            return true;
        // The enemies below take their parts from the pools' part cache; what does not need it:
        case A::EnemyLaser:
        case A::EnemyRedLaserH:
        case A::EnemyGreenLaserH:
        case A::Bean_603_Level50_PipeIn:
        case A::Enemy_647_Level52_lazhu:
            p.turned(0.0f, 0.0f, 0.0f);
            return true;
        case A::EnemyLv26FirePlace: {
            p.turned(0.0f, 180.0f, 180.0f);
            engine::Transform* state = TransformUtils::FindPath(p.addition(), "state01");
            // One of the two fires is shown: blue in theme 43, red in the others. Both are set
            // every time, so an earlier state of the object does not matter.
            bool blue = TileExternals::ThemeNumber() == 43;
            SetActive(TransformUtils::FindPath(state, "blue_fire"), blue);
            SetActive(TransformUtils::FindPath(state, "red_fire"), !blue);
            return true;
        }
        case A::EnemyLv25Gyroscope:
            p.anim();
            return true;
        case A::EnemyLv28NetDie:
            p.turned(90.0f, -180.0f, 0.0f);
            return true;
        case A::EnemyLv32VerticalLever:
            p.turned(0.0f, -90.0f, 90.0f);
            return true;
        case A::EnemyLv32HorizontalLever:
            p.turned(90.0f, 180.0f, 0.0f);
            return true;
        default:
            // Sends the type on to CachedSetUp, the only other place where it can get its parts.
            return false;
    }
}

// The set-ups that take their parts from the pools' part cache of the addition.
AdditionPartCache* CacheOf(Tile& tile) {
    // A result other than null therefore also proves that the tile has an addition, and
    // CachedSetUp relies on that.
    if (!tile.m_AdditionTransform) {
        return nullptr;
    }
    // Uses find so that a lookup never adds an entry. The pointer leads into the dictionary, which
    // keeps ownership, and is good only as long as that entry lives.
    auto found = GameManagerState::additionDic.find(tile.m_AdditionTransform.Get());
    return found == GameManagerState::additionDic.end() ? nullptr : &found->second;
}

// Lists the types whose whole cached set-up is Clip. It is asked only from the default branch of
// CachedSetUp, so a type with a case of its own there does not belong here. A new clip enemy
// missing from both gets neither rotation nor clip player, and nothing reports it.
bool IsPlainClipEnemy(A type) {
    switch (type) {
        case A::EnemyJumpFromL1: case A::EnemyJumpFromR1: case A::EnemyJumpFromL2: case A::EnemyJumpFromR2:
        case A::EnemyLeaningRiser: case A::EnemyMiracle: case A::EnemyLeaningTower: case A::EnemyCollapseTower:
        case A::EnemyTower: case A::EnemyFallHammerL: case A::EnemyFallHammerR: case A::EnemyTombstone:
        case A::EnemyGhost: case A::EnemyGhostL: case A::EnemyGhostR: case A::EnemyWitchSoup:
        case A::EnemySkeletonHand: case A::EnemySkeletonL: case A::EnemyPumpkinLantern: case A::EnemyUFO:
        case A::ChristmasTreeTo3D: case A::SnowManTo3D: case A::ChristmasManTo3D: case A::CakeManTo3D:
        case A::JingleDoorRing: case A::ChristmasMan3D: case A::SnowMan3D: case A::CakeManToLeft:
        case A::CakeManToRight: case A::GiftBallnoon: case A::EnemyPendulumL: case A::EnemyPendulumR:
        case A::EnemyStakesL: case A::EnemyStakesR: case A::EnemyBee: case A::EnemyGamePad: case A::EnemyPlane:
        case A::EnemyCube1: case A::EnemyCube3Pillar: case A::EnemyCube3: case A::EnemyCube6: case A::EnemyCube9:
        case A::EnemyCube4: case A::EnemyCubeHob: case A::EnemyCube5: case A::EnemyHalfround: case A::EnemyLv20Roller:
        case A::EnemyLevel23TileDown: case A::EnemyPoker1: case A::EnemyPoker2Left: case A::EnemyPoker2Right:
        case A::EnemyPoker3Left: case A::EnemyPoker3Right: case A::EnemyMagicDove: case A::EnemyPoker1Lean:
        case A::EnemyPokerTree: case A::EnemyPokerTreeSlider: case A::EnemyTileWhite: case A::EnemyTileBlack:
        case A::EnemyUmbrellaLeft: case A::EnemyUmbrellaRight: case A::EnemyPokerDoor: case A::EnemyBigJoker:
        case A::EnemySmallJoker: case A::EnemySoldierLeft: case A::EnemySoldierRight: case A::PickDownLv25Cube:
        case A::PickDownLv25Cube1: case A::EnemyLv25Brigde: case A::EnemyLv25Sound: case A::EnemyLv25XiaoBianLeft:
        case A::EnemyLv25XiaoBianRight: case A::EnemyLv25Tape: case A::EnemyLv25CubeLive: case A::EnemyLv25CubeDie:
        case A::EnemyLv25MoveDici: case A::EnemyLv25DownLightning: case A::BeanLv25BrigdeUp:
        case A::BeanLv25BrigdeDown: case A::EnemyLv25CocountTree: case A::EnemyLv26Pillars1: case A::EnemyLv26Dici:
        case A::EnemyLv26God2: case A::EnemyLv26DaDiShuDie: case A::EnemyLv26Owl: case A::EnemyLv26Tree:
        case A::EnemyLv28BlackPlayer: case A::EnemyLv28PlayerLeft: case A::EnemyLv28PlayerRight:
        case A::BeanLv28SuperJump: case A::BeanLv28Button: case A::EnemyLv26DaDiShuLife:
        case A::BeanLv28BasketballStandsCenter: case A::EnemyLv30Corpse: case A::EnemyLv30WitchRight:
        case A::EnemyLv30SpiderDie: case A::EnemyLv30SpiderLife: case A::EnemyLv30Pumpkin: case A::EnemyLv30Vampire2:
        case A::EnemyLv30WitchLeft: case A::BeanLv30Cobweb: case A::EnemyLv32LightLeft: case A::EnemyLv32LightRight:
        case A::BeanLv34Jump1Tile: case A::EnemyLv34AirStart: case A::EnemyLv34AirPaintball: case A::EnemyLv34AirBell:
        case A::EnemyLv34AirSocks: case A::EnemyLv34BigCane: case A::EnemyLv34Lollipop: case A::EnemyLv34Tree1:
        case A::EnemyLv34SmallCane: case A::BeanLv34GiftBox: case A::EnemyLv37Forward1Tile:
        case A::EnemyLv37Forward2Tile: case A::EnemyLv37Forward3Tile: case A::EnemyLv37Forward4Tile:
        case A::EnemyLv37Forward5Tile: case A::EnemyLv37Frisbee: case A::EnemyLv37Pan: case A::EnemyLv37Sound:
        case A::EnemyLv40Column1: case A::EnemyLv40Column2: case A::EnemyLv40BackTriangle: case A::EnemyLv40Snake:
        case A::EnemyLv40LeftWall: case A::EnemyLv40RightWall: case A::EnemyLv40_5TileLeft:
        case A::EnemyLv40_5TileRight: case A::EnemyLv40_4TileLeft: case A::EnemyLv40_4TileRight:
        case A::EnemyLv40_3TileLeft: case A::EnemyLv40_3TileRight: case A::EnemyLv40_2TileLeft:
        case A::EnemyLv40_2TileRight: case A::EnemyLv42Column: case A::EnemyLv42Rise: case A::EnemyLv42ClownUp:
        case A::BeanLv44_Net: case A::BeanLv44_Hand: case A::EnemyLv44SlowPlayer: case A::EnemyLv44QuicklyPlayer:
        case A::EnemyLv44Flag: case A::EnemyLv44Trophy: case A::EnemyLv44Scoreboard: case A::EnemyLv44Scoreboard02:
        case A::EnemyLv44Scoreboard03: case A::EnemyLv44Scoreboard04: case A::EnemyLv44Scoreboard05:
        case A::EnemyLv44Scoreboard06: case A::EnemyLv44Triangular: case A::EnemyLv44FlyLeft:
        case A::EnemyLv44FlyRight: case A::EnemyLv44Red: case A::EnemyLv44Yellow: case A::EnemyLv46Light1:
        case A::EnemyLv46Light2: case A::EnemyLv46fan: case A::EnemyLv46DoubleTriangle: case A::EnemyLv46Triangle:
        case A::EnemyLv46Column1: case A::EnemyLv46Column2: case A::EnemyLv46Column3: case A::EnemyLv46Column4:
        case A::EnemyLv46Circle: case A::EnemyLv46JiguanNotAnimation: case A::EnemyLv46ColumnLeft:
        case A::EnemyLv46ColumnRight: case A::EnemyLv46Club1: case A::EnemyLv46Club2: case A::EnemyLv46ClubMoveLeft:
        case A::EnemyLv46ClubMoveRight: case A::EnemyLv46ClubMoveForword: case A::EnemyLv46ClubMoveBack:
        case A::EnemyLv46TileMoveLeft: case A::EnemyLv46TileMoveRight: case A::EnemyLv46TileMoveForword:
        case A::EnemyLv46TileMoveBack: case A::BeanLv48Fly: case A::Enemy_552_Level48sanjiao:
        case A::Enemy_553_Level48xingxing: case A::Enemy_554_Level48zhuzi: case A::Enemy_558_Level48sanjiao:
        case A::Enemy_559_Level48sanjiaoLeft: case A::Enemy_560_Level48ClubForward: case A::Enemy_566_Level48dunzi:
        case A::Enemy_568_Level48dunzi: case A::Enemy_569_Level48dunzi: case A::Enemy_571_Level48Downxing:
        case A::Enemy_572_Level48lowDunLeft: case A::Enemy_573_Level48lowDunRight:
        case A::Enemy_574_Level48hightDunLeft: case A::Enemy_575_Level48hightDunRight:
        case A::Enemy_578_Level48ClockLeft: case A::Enemy_579_Level48ClockRight: case A::Enemy_581_Level48sanjiaoRight:
        case A::Enemy_595_Level50_sanjiao: case A::Enemy_596_Level50_Monster: case A::Enemy_597_Level50_Dunzi:
        case A::Enemy_602_Level50_Cake: case A::Bean_604_Level50_PipeOut: case A::Enemy_605_Level50_String_3:
        case A::Enemy_606_Level50_String_Y: case A::Enemy_607_Level50_String_E: case A::Enemy_608_Level50_String_A:
        case A::Enemy_609_Level50_String_R: case A::Enemy_610_Level50_String_S: case A::Enemy_629_Level52_Dapao:
        case A::Enemy_631_Level52_Bianfu: case A::Enemy_641_Level52_Kulou1: case A::Enemy_643_Level52_Kulou2:
        case A::Enemy_663_Level52_Nanguatang: case A::Enemy_665_Level52_Nanguaguai_Left:
        case A::Enemy_667_Level52_Nanguaguai_Right: case A::Enemy_669_Level52_Nanguaguai_Forword:
        // the enemies that also mark cells, with a clip
        case A::EnemySkeletonR: case A::EnemySkeleton1: case A::EnemySkeleton2: case A::EnemyGhostFormation1:
        case A::EnemyGhostFormation2: case A::EnemyDoorOpen: case A::EnemyDoorClose: case A::EnemyChrisCard_Tree:
        case A::EnemyChrisCard_Snowman: case A::EnemyChrisCard_Reindeer: case A::EnemyChrisCard_SantaClaus:
        case A::EnemyChrisCard_Spirit: case A::EnemyChrisCard_GingerbreadMan: case A::EnemyChrisCard_Environmental:
        case A::RotateChristmasTree: case A::EnemyLv25SoundLeft: case A::EnemyLv25SoundRight: case A::EnemyLv25AirEye:
        case A::EnemyLv25Sound3: case A::EnemyLv25Spring: case A::EnemyLv26Door: case A::EnemyLv26Castle:
        case A::EnemyLv26Pillars2: case A::EnemyLv28Wall: case A::EnemyLv28Wall2: case A::EnemyLv28Doors:
        case A::EnemyLv28Doors2: case A::EnemyLv30Vampire: case A::EnemyLv32Door: case A::EnemyLv34Lutou:
        case A::EnemyLv34Door2: case A::EnemyLv37Gear: case A::EnemyLv40Bug: case A::EnemyLv44AD:
        case A::EnemyLv46JiguanAnimation: case A::Enemy_551_Level48DoorDie: case A::Enemy_565_Level48CenterLeft:
        case A::Enemy_580_Level48baizhong: case A::Enemy_582_Level48CenterRight: case A::Enemy_601_Level50_DoorDie:
        case A::EnemyLv26God1: case A::BeanLv28BasketballStandsLeft: case A::BeanLv28BasketballStandsRight:
        case A::EnemyLv28HatPlayer: case A::EnemyLv28Tyre: case A::EnemyLv30Frankenstein: case A::EnemyLv30Tombstone:
        case A::EnemyLv30Pumpkin2: case A::EnemyLv30Door: case A::EnemyLv30MoveAfterTile: case A::EnemyLv40PyramidBack:
        case A::EnemyLv30MoveBeforeTile: case A::EnemyLv32AirWheel: case A::EnemyLv32Cannon: case A::EnemyLv34FirePlace:
        case A::EnemyLv34Door1: case A::EnemyLv40Door: case A::EnemyLv46door: case A::EnemyLv46door2:
        case A::Enemy_550_Level48DoorLife: case A::Enemy_600_Level50_Door: case A::EnemyLv34FatherChristmas:
        case A::EnemyLv34GiftBox2: case A::EnemyLv34LollipopRight: case A::EnemyLv42MonocycleRight:
        case A::EnemyLv34LollipopLeft: case A::EnemyLv42MonocycleLeft: case A::EnemyLv37RobotLeft:
        case A::EnemyLv37KeyboardLeft: case A::EnemyLv40PyramidLeft: case A::EnemyLv40_CrossLeft:
        case A::EnemyLv42PendulumLeft: case A::EnemyLv42TrojanLeft: case A::Enemy_560_Level48ClubLeft:
        case A::Enemy_577_Level48zhuziRight: case A::EnemyLv37RobotRight: case A::EnemyLv37KeyboardRight:
        case A::EnemyLv40PyramidRight: case A::EnemyLv40_CrossRight: case A::EnemyLv42PendulumRight:
        case A::EnemyLv42TrojanRight: case A::Enemy_560_Level48ClubRight: case A::Enemy_567_Level48dunzi:
        case A::Enemy_576_Level48zhuziLeft: case A::EnemyLv37Door: case A::EnemyLv40Eye: case A::Enemy_556_Level48clockLeft:
        case A::Enemy_563_Level48Left: case A::Enemy_570_Level48dunzi: case A::EnemyLv40Triangle:
        case A::EnemyLv42ThreeGlass: case A::EnemyLv42FieryRings: case A::EnemyLv44TriangularLeft:
        case A::EnemyLv44TriangularRight: case A::Enemy_555_Level48door: case A::Enemy_557_Level48clockRight:
        case A::Enemy_564_Level48Right: case A::Enemy_598_Level50_ShanziRight: case A::Enemy_599_Level50_ShanziLeft:
        case A::Enemy_611_Level50_3Years: case A::Enemy_612_Level50_star: case A::Enemy_633_Level52_Guiwawa_Right:
        case A::Enemy_635_Level52_Guiwawa_Left: case A::Enemy_637_Level52_Nanguaren_Left:
        case A::Enemy_649_Level52_Hand_Left: case A::Enemy_653_Level52_Dianju_Left:
        case A::Enemy_639_Level52_Nanguaren_Right: case A::Enemy_651_Level52_Hand_Right:
        case A::Enemy_655_Level52_Dianju_Right: case A::Enemy_657_Level52_Door1: case A::Enemy_659_Level52_Door2:
        case A::Enemy_661_Level52_Door3:
            return true;
        default:
            return false;
    }
}

// Levels the addition and hands over the cached clip player, which may be null. It starts nothing;
// callers that need a first pose play a clip themselves.
void Clip(Parts& p, const AdditionPartCache& cache) {
    p.turned(0.0f, 0.0f, 0.0f);
    p.tile.newAnimTrasFromAnimation = cache.partAnimation;
}

// Accepts null, as a cache need not hold a particle system.
void SwitchedOff(engine::ParticleSystem* system) {
    if (system != nullptr) {
        system->gameObject()->SetActive(false);
    }
}

// Fills the tile from the cache of its addition. For types that ClassicSetUp has already handled
// it adds only what the cache knows, and types without a case here that are not plain clip enemies
// gain nothing but the pool pointer.
void CachedSetUp(Parts& p) {
    Tile& tile = p.tile;
    AdditionPartCache* cache = CacheOf(tile);
    // Without a cache the tile is left untouched, m_tilePool included. MarkNeighbours then makes
    // no marks for the types that need a cache, provided the pointer was null before.
    if (cache == nullptr) {
        return;
    }
    // Set before the switch, so it holds for types that leave early or have no case of their own.
    tile.m_tilePool = cache;
    engine::Transform* addition = p.addition();
    // Needs no null test: CacheOf finds a cache only for a tile with an addition.
    auto at = [addition](V3 v) { addition->SetLocalPosition(v); };
    switch (tile.animType) {
        case A::EnemyLaser:
            tile.AnimParticleSystem = cache->particles;
            SwitchedOff(cache->particles);
            return;
        case A::EnemyRedLaserH:
        case A::EnemyGreenLaserH:
            // ClassicSetUp has already levelled the addition, so this absolute turn of 90 degrees
            // is not disturbed. Being m_target and not AnimTransform, the part also escapes the
            // closing pose.
            tile.m_target = cache->anim;
            if (cache->anim != nullptr) {
                cache->anim->SetEulerAngles(V3(0.0f, 0.0f, 90.0f));
            }
            tile.AltAnimTransform = cache->altAnim;
            tile.AnimParticleSystem = cache->particles;
            SwitchedOff(cache->particles);
            return;
        case A::EnemyFloaterAirFallGround:
            tile.AnimTransform = cache->anim;
            // Only cells with this raw level value are moved to the second floor position; others
            // keep the position of the addition.
            if (tile.TypeVal == 621) {
                at(tile.SecondFloorVector3);
            }
            return;
        case A::EnemyRotateFourBlock:
            p.turned(90.0f, 180.0f, 0.0f);
            at(V3(0.0f, 0.0f, 0.0f));
            tile.newAnimTrasFromAnimation = cache->partAnimation;
            return;
        case A::EnemyLv9TakeBack:
            at(V3(0.0f, 0.0f, -1.0f));
            tile.AnimTransform = cache->anim;
            return;
        case A::EnemySnakerLeftMove:
        case A::EnemySnakerRightMove:
            tile.newAnimTrasFromAnimation = cache->partAnimation;
            p.turned(90.0f, 180.0f, 0.0f);
            at(V3(0.0f, 0.0f, 0.0f));
            return;
        case A::EnemyRetroSnaker01:
        case A::EnemyRetroSnaker02:
        case A::EnemySnakerWallRight:
        case A::EnemySnakerWallLeft:
        case A::EnemySnakerFrontMove:
        case A::EnemySnakerCoiled01:
            tile.newAnimTrasFromAnimation = cache->partAnimation;
            p.turned(90.0f, 180.0f, 0.0f);
            // The first type sits at 0.005 and the other five at 0.001.
            at(V3(0.0f, 0.0f, tile.animType == A::EnemyRetroSnaker01 ? 0.005f : 0.001f));
            return;
        case A::EnemyVerticalCannon:
            p.turned(-90.0f, 0.0f, 0.0f);
            at(V3(0.0f, 0.0f, 0.0f));
            tile.newAnimTrasFromAnimation = cache->partAnimation;
            return;
        case A::RoadUp:
            // An empty part list gives null, and the closing pose in CreateAnimator is then
            // skipped.
            tile.AnimTransform = cache->parts.empty() ? nullptr : cache->parts.front();
            return;
        case A::EnemyPanda:
            p.turned(90.0f, 180.0f, 0.0f);
            tile.newAnimTrasFromAnimation = cache->partAnimation;
            return;
        case A::EnemyBatSwarm:
        case A::Fireworks:
            p.turned(0.0f, 0.0f, 0.0f);
            tile.TileParticle = cache->particle;
            return;
        case A::EnemyExtendTile: {
            // The clip is started at once so that the tile shows its first pose, and the particle
            // children are prepared below for later use.
            tile.newAnimTrasFromAnimation = cache->partAnimation;
            if (cache->partAnimation != nullptr) {
                cache->partAnimation->Play("0");
            }
            // A view of the cache's vector and not a copy: it must not be used after that vector
            // is changed or its dictionary entry goes away.
            tile.extendPartices = cache->shrinkParts;
            int32_t theme = TileExternals::ThemeNumber();
            const auto& colours = LevelDesigner::ExtendTileColor();
            // Themes 34 to 36 have a colour each, 50 and 51 share one, and the rest use the
            // default under -1. So theme 35 looks up 35, theme 51 looks up 50 and theme 40 looks
            // up -1.
            int32_t key = theme >= 34 && theme <= 36 ? theme : theme == 50 || theme == 51 ? 50 : -1;
            auto colour = colours.find(key);
            // A theme key without an entry falls back to the default. If that is missing too, the
            // particle systems keep their own colour.
            if (colour == colours.end()) {
                colour = colours.find(-1);
            }
            for (engine::Transform* child : cache->shrinkParts) {
                if (child == nullptr) {
                    continue;
                }
                if (auto* system = child->gameObject()->GetComponent<engine::ParticleSystem>();
                    system != nullptr && colour != colours.end()) {
                    system->main().startColor = colour->second;
                }
                // Done for every child that exists, with or without a particle system, so all of
                // them start hidden.
                child->gameObject()->SetActive(false);
            }
            return;
        }
        case A::TurnTileCenter:
        case A::TurnTileLeft1:
        case A::TurnTileLeft2:
        case A::TurnTileRight1:
        case A::TurnTileRight2: {
            Clip(p, *cache);
            // The case labels admit five types, so the last name can only stand for
            // TurnTileRight2. A further type added to the labels would silently play that clip.
            const char* clip = tile.animType == A::TurnTileCenter  ? "center_s"
                               : tile.animType == A::TurnTileLeft1 ? "left1_s"
                               : tile.animType == A::TurnTileLeft2 ? "left2_s"
                               : tile.animType == A::TurnTileRight1 ? "right1_s"
                                                                    : "right2_s";
            if (cache->partAnimation != nullptr) {
                cache->partAnimation->Play(clip);
            }
            return;
        }
        case A::BackwardQueryLv26shunyiStart:
        case A::BackwardQueryLv26shunyiEnd:
            // The offset goes on the addition, and its "state01" child is put back to the origin
            // so that the two do not add up.
            at(V3(0.0f, 0.0f, -0.6f));
            if (engine::Transform* state = TransformUtils::FindPath(addition, "state01")) {
                state->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
            }
            p.turned(90.0f, 0.0f, 0.0f);
            return;
        case A::BeanLv42ClownDown:
            tile.AnimTransform = cache->anim;
            tile.AltAnimTransform = cache->altAnim;
            return;
        case A::EnemyLv42Circle:
            tile.AnimTransform = cache->anim;
            return;
        case A::EnemyLv44_RightBottom:
        case A::EnemyLv44_LeftBottom:
        case A::EnemyLv44_RightTop:
        case A::EnemyLv44_LeftTop:
            tile.AltAnimTransform = cache->altAnim;
            return;
        case A::ParticlesLv44Lihua:
            p.turned(0.0f, 0.0f, 0.0f);
            tile.AnimParticleSystem = cache->particles;
            return;
        case A::BeanDouableJumpTile:
            // Needs only the pool pointer stored above.
            return;
        case A::Bean_603_Level50_PipeIn:
        case A::Enemy_647_Level52_lazhu:
            Clip(p, *cache);
            tile.AnimParticleSystem = cache->particles;
            SwitchedOff(cache->particles);
            return;
        case A::Enemy_645_Level52_YanjinrenLeft:
            Clip(p, *cache);
            // A negative x scale mirrors the model for this one level value. The plain scale is
            // written as well, so an addition mirrored earlier does not stay mirrored for another
            // cell.
            addition->SetLocalScale(tile.TypeVal == 645 ? V3(-1.0f, 1.0f, 1.0f) : V3(1.0f, 1.0f, 1.0f));
            return;
        case A::EnemyLv42Door:
            Clip(p, *cache);
            tile.AnimParticleSystem = cache->particles;
            SwitchedOff(cache->particles);
            return;
        default:
            if (IsPlainClipEnemy(tile.animType)) {
                Clip(p, *cache);
            }
            return;
    }
}

// Each pair is a row offset followed by a column offset, counted from the marking tile. The danger
// type applies to the whole call, so a pattern with two types needs two calls.
void Add(std::vector<Mark>& marks, std::initializer_list<std::pair<int32_t, int32_t>> cells, D type = D::Danger) {
    for (auto [r, c] : cells) {
        marks.push_back(Mark{r, c, type});
    }
}

bool SameName(std::string_view a, std::string_view b) {
    // Comparing the sizes first keeps std::equal inside b. The cast to unsigned char is needed
    // because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Searches depth first and never tests the starting node, which must not be null. An earlier
// child's whole subtree comes before the next sibling: with children "body" and "anim", where
// "body" holds its own "anim", the inner one is returned.
engine::Transform* FirstNamed(engine::Transform* node, std::string_view name) {
    for (int32_t i = 0; i < node->childCount(); ++i) {
        engine::Transform* child = node->GetChild(i);
        if (SameName(child->gameObject()->name, name)) {
            return child;
        }
        if (engine::Transform* below = FirstNamed(child, name)) {
            return below;
        }
    }
    return nullptr;
}

// The hook is optional; without it a miss passes unreported and the caller just gets null.
void TellMiss(std::string_view name, const engine::Transform* addition) {
    if (TransformUtils::LookupMissed) {
        TransformUtils::LookupMissed(TransformUtils::LookupKind::ChildName, name, addition);
    }
}

}  // namespace

engine::Transform* TileAnimatorSetup::FindPart(std::string_view name, engine::Transform* addition) {
    if (addition == nullptr) {
        // A missing addition is left to TransformUtils, so that case is handled in one place and
        // the recursive search always starts from a real node.
        return TransformUtils::Find(name, addition);
    }
    engine::Transform* found = FirstNamed(addition, name);
    if (found == nullptr) {
        TellMiss(name, addition);
    }
    return found;
}

// Names the types that have nothing to prepare; the rest of the valid range counts as having a
// set-up. A new type is accepted by default, even if neither set-up function knows it.
bool TileAnimatorSetup::HasSetUp(TileAnimType animType) {
    switch (animType) {
        case A::Jump:
        case A::CrusherFaller:
        case A::PickupCollect:
        case A::StarCollect:
        case A::Slider:
        case A::Speeder:
        case A::Save:
        case A::Mover:
        case A::Faller:
        case A::EnemyCubeTurn:
        case A::EnemyLv20FlyCube:
        case A::BeanLv28Net:
        case A::BeanLv32Button:
        case A::BeanLv34FatherChristmaShow:
        case A::BeanLv34FatherChristmaHide:
        case A::GroundTileBefore:
        case A::GroundTileAfter:
        case A::EnemyLv37GunLun:
        case A::BeanLv40HideButton:
        case A::Null:
            return false;
        default:
            // Also turns away values that are no AnimType at all, such as a negative number or
            // kAnimTypeCount itself.
            return static_cast<int32_t>(animType) >= 0 && static_cast<int32_t>(animType) < kAnimTypeCount;
    }
}

// Turns a tile's AnimType into a list of cell offsets with their danger types. It only reads the
// tile; applying the marks is up to MarkNeighbours. A type without a case gives an empty list.
void TileAnimatorSetup::MarksOf(const Tile& tile, std::optional<TileSecondDangerType>& secondFloor,
                                bool& onlyCached, std::vector<Mark>& m) {
    // All three outputs are reset first because the vector is reused and still holds the previous
    // tile's marks.
    m.clear();
    secondFloor.reset();
    onlyCached = false;
    const D light = D::EnemyLv32LightLeft;
    const D dici = D::EnemyLv26Dici;
    switch (tile.animType) {
        case A::EnemyLv26FirePlace:
            Add(m, {{0, 0}});
            break;
        case A::EnemyLv25Gyroscope:
            // The direction picks the side: Right marks the column to the left, Left the one to
            // the right, and any other direction neither. The cell one row back is marked in each
            // case.
            if (tile.direction == Direction::Right) {
                Add(m, {{0, -1}});
            } else if (tile.direction == Direction::Left) {
                Add(m, {{0, 1}});
            }
            Add(m, {{-1, 0}});
            break;
        case A::EnemyRetroSnaker01:
        case A::EnemyRetroSnaker02:
            // These types spread danger only when their addition came with a cache; MarkNeighbours
            // checks that before using the list.
            onlyCached = true;
            Add(m, {{0, -1}, {0, 1}});
            break;
        case A::EnemySnakerWallRight:
            onlyCached = true;
            Add(m, {{0, -1}});
            break;
        case A::EnemySnakerWallLeft:
            onlyCached = true;
            Add(m, {{0, 1}});
            break;
        case A::EnemySnakerFrontMove:
            onlyCached = true;
            Add(m, {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}});
            break;
        case A::EnemySnakerCoiled01:
            onlyCached = true;
            // Builds a closed ring five cells wide. The loop gives rows -1 and 3 in columns -2 to
            // 2, ten cells, and the next one adds columns -2 and 2 in rows 0 to 2, six more. The
            // 16 marks are the longest list made here.
            for (int32_t c = -2; c <= 2; ++c) {
                Add(m, {{-1, c}, {3, c}});
            }
            for (int32_t r = 0; r <= 2; ++r) {
                Add(m, {{r, -2}, {r, 2}});
            }
            break;
        case A::EnemyGhostFormation1:
            Add(m, {{3, 0}, {4, -1}, {4, 1}, {5, 0}});
            break;
        case A::EnemyGhostFormation2:
            Add(m, {{2, 0}, {4, -1}, {4, 1}, {6, 0}});
            break;
        case A::EnemyDoorOpen:
        case A::EnemyDoorClose:
            Add(m, {{0, -2}, {0, 2}, {1, -1}, {1, 1}}, light);
            break;
        case A::EnemyChrisCard_Snowman:
        case A::EnemyChrisCard_Reindeer:
        case A::EnemyChrisCard_SantaClaus:
            Add(m, {{0, -1}, {0, 1}});
            break;
        case A::EnemyChrisCard_Spirit:
            Add(m, {{0, -1}, {0, 1}, {0, -2}, {0, 2}});
            break;
        case A::EnemyChrisCard_GingerbreadMan:
            Add(m, {{0, -1}, {0, 1}, {0, -2}});
            break;
        case A::EnemyChrisCard_Environmental:
            Add(m, {{0, 1}});
            break;
        case A::RotateChristmasTree:
            Add(m, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}});
            break;
        case A::EnemyLv25SoundLeft:
            Add(m, {{0, -1}, {0, -2}, {0, 1}});
            break;
        case A::EnemyLv25SoundRight:
            Add(m, {{0, 1}, {0, 2}, {0, -1}});
            break;
        case A::EnemyLv25AirEye:
            Add(m, {{2, -2}, {2, 2}, {-2, -2}, {-2, 2}});
            break;
        case A::EnemyLv25Sound3:
            Add(m, {{0, 0}, {0, -1}, {0, 1}});
            break;
        case A::EnemyLv25Spring:
            Add(m, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
            break;
        case A::EnemyLv26Door:
        case A::EnemyLv26Castle:
        case A::EnemyLv26Pillars2:
        case A::EnemyLv28Wall:
        case A::EnemyLv28Wall2:
        case A::EnemyLv28Doors:
        case A::EnemyLv28Doors2:
        case A::EnemyLv30Vampire:
        case A::EnemyLv32Door:
        case A::EnemyLv34Lutou:
        case A::EnemyLv34Door2:
        case A::EnemyLv37Gear:
        case A::EnemyLv40Bug:
        case A::EnemyLv44AD:
        case A::EnemyLv46JiguanAnimation:
        case A::Enemy_551_Level48DoorDie:
        case A::Enemy_565_Level48CenterLeft:
        case A::Enemy_580_Level48baizhong:
        case A::Enemy_582_Level48CenterRight:
        case A::Enemy_601_Level50_DoorDie:
            Add(m, {{0, -1}, {0, 1}});
            break;
        case A::EnemyLv26God1:
            Add(m, {{-1, -1}, {-1, 1}});
            break;
        case A::BeanLv28BasketballStandsLeft:
            Add(m, {{0, -1}}, D::TallTree);
            break;
        case A::BeanLv28BasketballStandsRight:
            Add(m, {{0, 1}}, D::TallTree);
            break;
        case A::EnemyLv28HatPlayer:
            Add(m, {{0, 0}}, D::FloaterAir);
            break;
        case A::EnemyLv28Tyre:
            Add(m, {{4, 0}});
            break;
        case A::EnemyLv28NetDie:
            Add(m, {{0, -1}, {0, 1}}, D::TallTree);
            break;
        case A::EnemyLv30Frankenstein:
        case A::EnemyLv30Tombstone:
        case A::EnemyLv30Pumpkin2:
            Add(m, {{-1, 0}});
            break;
        case A::EnemyLv30Door:
            Add(m, {{0, -2}, {0, 2}}, D::TallTree);
            break;
        case A::EnemyLv30MoveAfterTile:
        case A::EnemyLv40PyramidBack:
            Add(m, {{2, 0}});
            break;
        case A::EnemyLv30MoveBeforeTile:
            Add(m, {{-2, 0}});
            break;
        case A::EnemyLv32VerticalLever:
            Add(m, {{-1, 0}, {1, 0}}, dici);
            break;
        case A::EnemyLv32AirWheel:
            Add(m, {{0, -1}, {0, 1}}, D::FloaterAir);
            break;
        case A::EnemyLv32HorizontalLever:
            Add(m, {{0, -1}, {0, 1}}, dici);
            break;
        case A::EnemyLv32Cannon:
            Add(m, {{-1, 0}, {-2, 0}, {-3, 0}}, dici);
            break;
        case A::EnemyLv34FirePlace:
            Add(m, {{0, -1}}, light);
            break;
        case A::EnemyLv34Door1:
        case A::EnemyLv40Door:
        case A::EnemyLv46door:
        case A::EnemyLv46door2:
        case A::Enemy_550_Level48DoorLife:
        case A::Enemy_600_Level50_Door:
            Add(m, {{0, -1}, {0, 1}}, light);
            break;
        case A::EnemyLv34FatherChristmas:
            // The eight cells around the tile; the tile's own cell is left out.
            Add(m, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}});
            break;
        case A::EnemyLv34GiftBox2:
            Add(m, {{0, 1}});
            Add(m, {{0, -1}}, light);
            break;
        case A::EnemyLv34LollipopRight:
        case A::EnemyLv42MonocycleRight:
            Add(m, {{0, 2}}, dici);
            break;
        case A::EnemyLv34LollipopLeft:
        case A::EnemyLv42MonocycleLeft:
            Add(m, {{0, -2}}, dici);
            break;
        case A::EnemyLv37RobotLeft:
        case A::EnemyLv37KeyboardLeft:
        case A::EnemyLv40PyramidLeft:
        case A::EnemyLv40_CrossLeft:
        case A::EnemyLv42PendulumLeft:
        case A::EnemyLv42TrojanLeft:
        case A::Enemy_560_Level48ClubLeft:
        case A::Enemy_577_Level48zhuziRight:
            Add(m, {{0, -1}});
            break;
        case A::EnemyLv37RobotRight:
        case A::EnemyLv37KeyboardRight:
        case A::EnemyLv40PyramidRight:
        case A::EnemyLv40_CrossRight:
        case A::EnemyLv42PendulumRight:
        case A::EnemyLv42TrojanRight:
        case A::Enemy_560_Level48ClubRight:
        case A::Enemy_567_Level48dunzi:
        case A::Enemy_576_Level48zhuziLeft:
            Add(m, {{0, 1}});
            break;
        case A::EnemyLv37Door:
            Add(m, {{0, -1}, {0, 1}, {0, -2}, {0, 2}}, D::TallTree);
            break;
        case A::EnemyLv40Eye:
        case A::Enemy_556_Level48clockLeft:
        case A::Enemy_563_Level48Left:
        case A::Enemy_570_Level48dunzi:
            Add(m, {{0, 1}}, light);
            break;
        case A::EnemyLv40Triangle:
            Add(m, {{0, -2}, {0, 2}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}});
            Add(m, {{-1, 0}, {1, 0}}, light);
            break;
        case A::EnemyLv42ThreeGlass:
            Add(m, {{0, -1}, {0, 1}, {2, 0}});
            break;
        case A::EnemyLv42FieryRings:
            Add(m, {{1, -1}, {1, 1}}, light);
            break;
        case A::EnemyLv42Door:
            Add(m, {{0, -1}, {0, 1}, {0, -2}, {0, 2}}, light);
            break;
        case A::EnemyLv44TriangularLeft:
            Add(m, {{1, -1}});
            break;
        case A::EnemyLv44TriangularRight:
            Add(m, {{1, 1}});
            break;
        case A::Enemy_555_Level48door:
            Add(m, {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}}, light);
            Add(m, {{1, 0}}, D::FloaterAir);
            break;
        case A::Enemy_557_Level48clockRight:
        case A::Enemy_564_Level48Right:
            Add(m, {{0, -1}}, light);
            break;
        case A::Enemy_598_Level50_ShanziRight:
            Add(m, {{0, -1}}, D::Enemy_598_Level50_ShanziRight);
            // This value matters only for a tile on the second floor, where it replaces the danger
            // type given with the marks.
            secondFloor = TileSecondDangerType::RollOnDeath;
            break;
        case A::Enemy_599_Level50_ShanziLeft:
            Add(m, {{0, 1}}, D::Enemy_598_Level50_ShanziRight);
            secondFloor = TileSecondDangerType::RollOnDeath;
            break;
        case A::Enemy_611_Level50_3Years:
            Add(m, {{0, -1}, {1, -1}, {1, 0}}, light);
            Add(m, {{1, 1}, {0, 1}});
            break;
        case A::Enemy_612_Level50_star:
            // Includes the tile's own cell, so the tile marks itself too.
            Add(m, {{0, -1}, {1, -1}, {1, 0}, {0, 0}}, light);
            Add(m, {{1, 1}});
            secondFloor = TileSecondDangerType::RollOnDeath;
            break;
        case A::Enemy_633_Level52_Guiwawa_Right:
            Add(m, {{1, -1}});
            secondFloor = TileSecondDangerType::NotJumpToDeath;
            break;
        case A::Enemy_635_Level52_Guiwawa_Left:
            Add(m, {{1, 1}});
            secondFloor = TileSecondDangerType::NotJumpToDeath;
            break;
        case A::Enemy_637_Level52_Nanguaren_Left:
        case A::Enemy_649_Level52_Hand_Left:
        case A::Enemy_653_Level52_Dianju_Left:
            Add(m, {{0, -1}});
            secondFloor = TileSecondDangerType::NotJumpToDeath;
            break;
        case A::Enemy_639_Level52_Nanguaren_Right:
        case A::Enemy_651_Level52_Hand_Right:
        case A::Enemy_655_Level52_Dianju_Right:
            Add(m, {{0, 1}});
            secondFloor = TileSecondDangerType::NotJumpToDeath;
            break;
        case A::Enemy_657_Level52_Door1:
        case A::Enemy_659_Level52_Door2:
        case A::Enemy_661_Level52_Door3:
            Add(m, {{0, -1}, {0, 1}});
            secondFloor = TileSecondDangerType::RollOnDeath;
            break;
        default:
            break;
    }
}

// Must run after CachedSetUp, which stores the pool pointer tested here. The marks live in the
// shared vector, so the loop depends on the TileMovement calls not setting up another tile
// meanwhile.
void TileAnimatorSetup::MarkNeighbours(Tile& tile) {
    std::optional<TileSecondDangerType> secondFloor;
    bool onlyCached = false;
    std::vector<Mark>& marks = g_marks;
    MarksOf(tile, secondFloor, onlyCached, marks);
    if (onlyCached && tile.m_tilePool == nullptr) {
        return;
    }
    for (const Mark& mark : marks) {
        // Offsets are relative to the tile: row 7, column 2 with the mark (0, -1) gives row 7,
        // column 1. Nothing is clipped here, so a mark at the border can give -1 or a column above
        // 4, and that is passed to TileMovement as it is.
        int32_t row = tile.Index.y + mark.rows;
        int32_t column = tile.Index.z + mark.columns;
        // Both conditions are needed. A second floor tile whose type names no second floor danger
        // still marks in the ordinary way, with the type of each mark.
        if (tile.IsSecondFloor && secondFloor.has_value()) {
            TileMovement::SetAppointSecondTileDanger(tile, row, column, *secondFloor);
        } else {
            TileMovement::SetAppointTileDanger(tile, row, column, mark.type);
        }
    }
}

// The order matters: parts are found and posed, neighbours are marked, the common pose is applied,
// and the tile is registered last. Types without a set-up skip the first two steps but still go
// through the rest, so they are registered and flagged as animated too.
void TileAnimatorSetup::CreateAnimator(Tile& tile) {
    // The pyramids give AnimTransform a zero local rotation in their own set-up, which the common
    // pose below would overwrite.
    bool keepsPose = tile.animType == A::Pyramid || tile.animType == A::PyramidSlider;
    if (!HasSetUp(tile.animType)) {
        if (GameLog::m_enabled) {  // the text is built only for a log that shows it
            GameLog::Log(engine::Format("TILE: ERROR: Unexpected AnimType of {0} for tile {1} - please extend function "
                                        "CreateAnimator to allow for {0} type Animations",
                                        engine::EnumToString(tile.animType), tile.ToString()));
        }
    } else {
        Parts parts{tile};
        // ClassicSetUp must run first, as its result decides the rest and its turn of the addition
        // comes before the poses from the cache. The cached step follows if the type was not
        // handled or if a cache exists, so some types go through both.
        if (!ClassicSetUp(parts) || CacheOf(tile) != nullptr) {
            CachedSetUp(parts);
        }
        MarkNeighbours(tile);
    }
    // Comes after the set-up so that the ground object wins over the part a roller stored as its
    // sliding transform.
    if (tile.IsSlider) {
        tile.SliderTransform = tile.m_GeoTransform;
    }
    // The common start pose. The angles are absolute, so this has to follow any turn of the
    // addition, which would otherwise carry the part along. Types that must keep their own pose
    // either are exempted above or store the part somewhere other than AnimTransform.
    if (!keepsPose && tile.AnimTransform) {
        tile.AnimTransform->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
        tile.AnimTransform->SetEulerAngles(V3(270.0f, 0.0f, 0.0f));
    }
    // An airborne tile shows no main shadow. The test has to wait until here because the set-up is
    // what finds the shadow.
    if (tile.ShadowTransform && tile.IsAirbourne) {
        TransformUtils::Hide(tile.ShadowTransform.Get());
    }
    // Registered last because the set-up can change what is passed on: a roller replaces
    // alternateAnim with its direction.
    TileAnimator::Add(tile.Index, tile.animType, tile.alternateAnim, tile.direction, tile.animValue);
    tile.IsAnimated = true;
}

// Links a child tile's ground object to the parent's so that both move as one. An index that leads
// to no tile changes nothing.
void TileAnimatorSetup::ReceiveChild(Tile& parent, mathutils::IntTrio childIndex) {
    Tile* child = TileExternals::TileAt(childIndex);
    if (child == nullptr) {
        return;
    }
    // Both ground objects must exist for the move; if either is missing, the child is still
    // recorded below, possibly with a null transform.
    if (child->m_GeoTransform && parent.m_GeoTransform) {
        child->m_GeoTransform->SetParent(parent.m_GeoTransform.Get());
    }
    // The list is created with the first child, so an empty optional means that none was ever
    // received.
    if (!parent.childrenTileGeos) {
        parent.childrenTileGeos.emplace();
    }
    // Stores the cell index next to the transform, so the child tile can be found again. Nothing
    // checks for repeats: receiving the same child twice adds two entries.
    parent.childrenTileGeos->emplace_back(childIndex.x, childIndex.y, childIndex.z, child->m_GeoTransform.Get());
    parent.HasChildGeosDisplayed = true;
}

}  // namespace game
