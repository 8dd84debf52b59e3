/*
 * Places walls from a pool at fixed fractions of the level's length and plays their effects as the
 * ball comes near and crosses. PlaceWalls must come first in a run: it returns the earlier walls,
 * fills the list and sets the next index to 0. IsBallAtNextWall, ReachBefore and Reach then work
 * on the wall at that index, and only Reach moves it on. The list is static and shared by all
 * instances, while the index belongs to one instance.
 */
#include "meta/events/ClimbTowerWalls.h"

#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/GameLog.h"
#include "engine/runtime/Numeric.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/PoolItem.h"
#include "framework/PoolRegistry.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "framework/UIHelper.h"

namespace game {
namespace {

PoolItem* WallPool() {
    return Singleton<PoolRegistry>::GetInstance().GetPool(EPoolName::ClimbTowerWall);
}

// Does nothing until ScaleTween is set, and skips a line that the wall lacks.
void Tween(const UIHelper::NameMap& names, bool play) {
    if (!ClimbTowerWalls::ScaleTween) {
        return;
    }
    for (const char* name : {"line (1)", "line (2)"}) {
        if (engine::GameObject* line = names.Find(name)) {
            ClimbTowerWalls::ScaleTween(line->transform(), play);
        }
    }
}

}  // namespace

void ClimbTowerWalls::PlaceWalls() {
    Clear();
    auto* tower = Singleton<DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>("ClimbingTowerDataModule");
    PoolItem* pool = WallPool();
    for (size_t i = 0; i < WallFractions.size(); ++i) {
        // Rewards count from 1, so wall 0 asks about reward 1. Stopping here instead of skipping
        // keeps placedWalls in step with WallFractions: entry i is the wall of fraction i.
        if (tower == nullptr || tower->IsHalfRewardTaken(static_cast<int32_t>(i) + 1)) {
            break;
        }
        engine::GameObject* wall = pool != nullptr ? pool->Out() : nullptr;
        if (wall == nullptr) {
            break;
        }
        // A wall from the pool may have played its tween in an earlier run, so its lines are reset
        // before it is used.
        Tween(UIHelper::MapChildrenByName(wall), false);
        const float length = static_cast<float>(TileTrackLink::LevelLength()) * WallFractions[i];
        // For a level of 300 rows and the fraction 0.5 this gives row 150 and a height of 150.5,
        // the middle of the row.
        const float h = static_cast<float>(engine::FloatToInt(length)) + 0.5f;
        wall->transform()->SetLocalPosition(engine::Vector3(2.5f, h, 0.0f));
        wall->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        placedWalls.emplace_back(h, wall);
    }
    nextWallIndex = 0;
}

// The half added to the position matches the half in the wall's height: a wall at 150.5 is met
// from y = 150 up to, but not including, 151. With no walls placed the answer is false.
bool ClimbTowerWalls::IsBallAtNextWall(engine::Vector3 position) const {
    if (nextWallIndex < 0 || nextWallIndex >= static_cast<int32_t>(placedWalls.size())) {
        return false;
    }
    const float y = position.y + 0.5f;
    const float h = placedWalls[static_cast<size_t>(nextWallIndex)].height;
    return h <= y && y < h + 1.0f;
}

// Leaves the index and the passed mark alone, so calling it again plays the tween again.
void ClimbTowerWalls::ReachBefore() {
    if (nextWallIndex >= static_cast<int32_t>(placedWalls.size())) {
        return;
    }
    GameLog::Log("ReachBefore");
    const WallEntry& entry = placedWalls[static_cast<size_t>(nextWallIndex)];
    if (entry.wallObject) {
        Tween(UIHelper::MapChildrenByName(entry.wallObject.Get()), true);
    }
}

void ClimbTowerWalls::Reach() {
    if (nextWallIndex < static_cast<int32_t>(placedWalls.size())) {
        WallEntry& entry = placedWalls[static_cast<size_t>(nextWallIndex)];
        if (entry.wallObject) {
            const UIHelper::NameMap names = UIHelper::MapChildrenByName(entry.wallObject.Get());
            const engine::Vector3 ball = TileBallLink::BallPosition();
            if (engine::GameObject* marker = names.Find("tx_chenkpoint_after")) {
                // The marker's place is local to its parent: a ball at x = 3 gives 1.
                const float x = static_cast<float>(engine::FloatToInt(ball.x) - 2);
                marker->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
            }
            if (engine::GameObject* burst = names.Find("lizi")) {
                if (auto* particles = TransformUtils::Component<engine::ParticleSystem>(burst)) {
                    particles->Play();
                }
            }
            if (TileBallLink::SoundOn() && !TileExternals::DisableSounds && TileExternals::IsGameStarted()) {
                if (engine::GameObject* sound = names.Find("sound")) {
                    if (auto* source = TransformUtils::Component<engine::AudioSource>(sound)) {
                        source->Play();
                    }
                }
            }
        }
        // Set even if the wall object is gone, so the crossing is recorded without its effects.
        entry.passed = true;
    }
    // The index stops at the last wall instead of running past the list. With the single fraction
    // of 0.5 it stays 0 after the crossing.
    if (nextWallIndex < static_cast<int32_t>(placedWalls.size()) - 1) {
        ++nextWallIndex;
    }
}

// Hidden walls stay in the list, so Clear can still hand them back to the pool.
void ClimbTowerWalls::HidePassedWalls() {
    for (WallEntry& entry : placedWalls) {
        if (entry.passed && entry.wallObject) {
            entry.wallObject->SetActive(false);
        }
    }
}

// The pool is looked up only if there are walls to return. Being static, this can't reset an
// instance's index; the bounds checks in the other methods cover an index left beyond the emptied
// list.
void ClimbTowerWalls::Clear() {
    PoolItem* pool = placedWalls.empty() ? nullptr : WallPool();
    for (WallEntry& entry : placedWalls) {
        if (entry.wallObject && pool != nullptr) {
            pool->In(entry.wallObject.Get());
        }
    }
    placedWalls.clear();
}

// Forgets the walls without handing them to the pool, and removes the tween hook, so a test that
// needs the tween must set it again.
void ClimbTowerWalls::ResetForTests() {
    placedWalls.clear();
    ScaleTween = nullptr;
}

}  // namespace game
