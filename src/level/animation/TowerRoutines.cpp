/*
 * Raises tall obstacles out of the track as their row comes nearer. Each routine ignores rows more
 * than 15 away, turns the row distance into clamped progress through P, and sets heights and
 * angles of the tile's parts straight from it, so a pose depends on the current distance and not
 * on earlier frames. Building, tree and palm tree queue their own removal once their window has
 * passed, whereas the tower stays queued so that its head can keep turning towards the ball.
 */
#include "level/animation/TowerRoutines.h"

#include <array>

#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "foundation/Easing.h"
#include "foundation/GameLog.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileBallLink.h"

namespace game {

namespace {
using H = HazardLinks;

// Clamped progress of x from a to b with its two flags.
struct Progress {
    float p = 0.0f;
    bool notStarted = false;
    bool passed = false;
};
// The start may be larger than the end, as it is for distances, which shrink: P(9, 12, 6) gives
// 0.5. Before the start notStarted is set, and beyond the end p stays at 1 with passed set.
Progress P(float x, float a, float b) {
    Progress r;
    r.p = MathUtils::ToPercent01(x, a, b, r.notStarted, r.passed);
    return r;
}

// Gives null for an index past the tile's parts, so callers can ask for fixed slots such as 16 on
// a tile with fewer.
engine::Transform* PartAt(Tile& tile, size_t i) {
    return i < tile.AnimPartTransforms.size() ? tile.AnimPartTransforms[i].Get() : nullptr;
}

void SetHeight(engine::Transform* part, float y) {
    if (part != nullptr) {
        TransformUtils::SetY(part, y, true);
    }
}

// Opening angle in degrees by part index. AnimateTower asks from part 4 on; parts from 16 up get 0
// and so do not swing.
float BranchAngle(size_t c) {
    if (c <= 7) {
        return 35.0f;
    }
    if (c <= 11) {
        return 20.0f;
    }
    if (c <= 15) {
        return 30.0f;
    }
    return 0.0f;
}
}  // namespace

void TowerRoutines::AnimateTower(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (d > 15.0f) {
        return;
    }
    Progress g = P(d, 8.65f, 2.65f);
    if (g.notStarted) {
        return;
    }
    // The first three parts each take a fifth of the progress, and the fourth runs from 0.6 to 0.7
    // together with the branches. At distance 5.65 the progress is 0.5, so two parts are up, the
    // third is halfway through its share and the fourth has not begun.
    for (int32_t l = 0; l < 4; ++l) {
        Progress s = l < 3 ? P(g.p, 0.2f * static_cast<float>(l), 0.2f * static_cast<float>(l + 1))
                           : P(g.p, 0.6f, 0.7f);
        if (s.notStarted) {
            continue;
        }
        float w = Easing::EaseWobbleLate(s.p, 0.1f);
        auto part = static_cast<size_t>(l);
        if (l < 3) {
            SetHeight(PartAt(tile, part), 0.01f + (0.5f - 0.01f) * w);
            continue;
        }
        SetHeight(PartAt(tile, part), 0.125f + (0.25f - 0.125f) * w);
        if (row.IsFirstStep(entryIndex)) {
            tile.PlaySound();
        }
        // Branches swing from their full angle to 0 as the stage completes; part 9 starts at -20
        // degrees and stands at -10 halfway.
        for (size_t c = 4; c < tile.AnimPartTransforms.size(); ++c) {
            if (engine::Transform* branch = tile.AnimPartTransforms[c].Get()) {
                branch->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -(1.0f - s.p) * BranchAngle(c)));
            }
        }
    }
    // The head is part 16, which the branch loop above also sets, to angle 0, so its turn has to
    // be written after that loop.
    engine::Transform* head = H::Part(PartAt(tile, 16), tile, "head", "AnimateTower");
    if (head == nullptr) {
        return;
    }
    float xDistance = TileBallLink::BallPosition().x - head->position().x;
    float angle = MathUtils::Clamp(TransformUtils::GetLookAtAngle(xDistance, -d), -90.0f, 90.0f);
    head->SetLocalEulerAngles(engine::Vector3(0.0f, angle, 0.0f));
}

void TowerRoutines::AnimateBuilding(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    static constexpr std::array<float, 5> kHeights = {0.685f, 0.88f, 0.505f, 1.559f, 0.723f};
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    if (d > 15.0f) {
        return;
    }
    Progress p = P(d, 12.0f, 6.0f);
    if (p.notStarted) {
        return;
    }
    float w = Easing::EaseWobbleLate(p.p, 0.1f);
    // Only five parts have a height. Any further one is laid flat at 0 and reported when logging
    // is on.
    for (size_t i = 0; i < tile.AnimPartTransforms.size(); ++i) {
        if (i < kHeights.size()) {
            SetHeight(tile.AnimPartTransforms[i].Get(), kHeights[i] * w);
        } else {
            SetHeight(tile.AnimPartTransforms[i].Get(), 0.0f);
            if (GameLog::m_enabled) {
                GameLog::LogWarning(
                    engine::Format("Tile Animator: Warning: Received unhandled case of {0} in RiseBuilding",
                                   static_cast<int32_t>(i)));
            }
        }
    }
    // Progress is clamped at 1, so the last heights are already set in this same step before the
    // entry is marked for removal.
    if (p.passed) {
        tile.PlaySound();
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
    }
}

void TowerRoutines::AnimateTree(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (d > 15.0f) {
        return;
    }
    // The flag picks between two ways to grow: special lifts the trunk through the whole window
    // with the parts rising together, otherwise the parts rise one by one and the trunk comes
    // last. c is the height scale of the parts and a that of the trunk.
    bool special = row.GetEntry(entryIndex).alternateAnim.IsSpecialTrue();
    float c = special ? 0.075f : 0.3f;
    float b = special ? 1.6666666f : 1.1666666f;
    float a = special ? 0.85f : 0.4f;
    Progress p = P(d, 12.65f, 2.65f);
    if (p.notStarted) {
        return;
    }
    size_t n = tile.AnimPartTransforms.size();
    engine::Transform* trunk = tile.AnimTransform.Get();
    if (special) {
        SetHeight(trunk, a * Easing::EaseWobbleEarly(p.p, 0.125f));
        if (p.p >= 0.25f) {
            float y = c * Easing::EaseScaledSplit(P(p.p, 0.25f, 0.4f).p, b, 0.5f);
            for (auto& part : tile.AnimPartTransforms) {
                SetHeight(part.Get(), y);
            }
            if (row.IsFirstStep(entryIndex)) {
                tile.PlaySound();
            }
        }
    } else {
        // The window is cut into n + 2 equal shares, one for each part and two for the trunk. With
        // 3 parts a share is 0.2, so the trunk starts at progress 0.6, which is distance 6.65.
        // With no parts it takes the whole window.
        float e = 1.0f / static_cast<float>(n + 2);
        for (size_t i = 0; i < n; ++i) {
            float fi = static_cast<float>(i);
            SetHeight(tile.AnimPartTransforms[i].Get(),
                      c * Easing::EaseScaledSplit(P(p.p, e * fi, e * (fi + 1.0f)).p, b, 0.5f));
        }
        float trunkStart = e * static_cast<float>(n);
        if (p.p >= trunkStart) {
            SetHeight(trunk, a * Easing::EaseWobbleEarly(P(p.p, trunkStart, 1.0f).p, 0.1f));
            if (row.IsFirstStep(entryIndex)) {
                tile.PlaySound();
            }
        }
    }
    if (p.passed) {
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
    }
}

void TowerRoutines::AnimatePalmTree(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (d > 15.0f) {
        return;
    }
    Progress g = P(d, 6.0f, 4.0f);
    if (!g.notStarted) {
        if (row.IsFirstStep(entryIndex)) {
            tile.PlaySound();
        }
        // Ten trunk parts rise in turn, each over a tenth of the window from 6 to 4 rows. At
        // distance 5 the first five are at 0.2 and the sixth is about to start.
        for (size_t i = 0; i < 10; ++i) {
            float fi = static_cast<float>(i);
            SetHeight(H::Part(PartAt(tile, i), tile, "trunk part", "AnimatePalmTree"),
                      0.2f * P(g.p, 0.1f * fi, 0.1f * (fi + 1.0f)).p);
        }
    }
    Progress h = P(d, 6.0f, 2.25f);
    if (h.notStarted) {
        return;
    }
    float w = Easing::EaseWobble(h.p, 0.1f);
    for (size_t i = 10; i < tile.AnimPartTransforms.size(); ++i) {
        if (engine::Transform* leaf = tile.AnimPartTransforms[i].Get()) {
            leaf->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 120.0f * w));
        }
    }
    // Removal waits for the leaves, whose window ends at 2.25 rows, after the trunk's at 4.
    if (h.passed) {
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
    }
}

}  // namespace game
