/*
 * Draws walls from a pool, stands them at fractions of the level's length and follows the ball
 * from one to the next. Build has to run first: it fills two static lists, the wall objects and
 * their row entries, which every LevelFragWalls instance shares, while the index of the next wall
 * belongs to the instance. A caller asks IsCrossingNextWall with a position and reports the
 * crossing through OnWallPassed, which marks the entry, plays the effects and moves the index on.
 * HidePassedWalls then works from those marks, and Clear gives the walls back to the pool.
 */
#include "level/tiles/LevelFragWalls.h"

#include "engine/runtime/Format.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/PoolRegistry.h"
#include "framework/PoolItem.h"
#include "level/LevelExternals.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"
#include "tables/ConfigTables.h"

namespace game {

namespace {

constexpr int32_t kWallPassed = 72;

PoolItem* WallPool() {
    return Singleton<PoolRegistry>::GetInstance().GetPool(EPoolName::LevelFragWall);
}

// The last descendant of that name, as a name map of the wall would hold it.
engine::Transform* Named(engine::GameObject* wall, const char* name) {
    static std::vector<engine::Transform*> walked;  // kept between calls: passing a wall in play allocates nothing
    wall->transform()->Walk(true, walked);
    // The loop runs on after a match, so a later node of the same name replaces an earlier one.
    engine::Transform* found = nullptr;
    for (engine::Transform* node : walked) {
        if (node->gameObject()->name == name) {
            found = node;
        }
    }
    // A miss is reported through the hook when one is set, and the caller still gets null, so each
    // use of the result tests it.
    if (found == nullptr && TransformUtils::LookupMissed) {
        TransformUtils::LookupMissed(TransformUtils::LookupKind::ChildName, name, wall->transform());
    }
    return found;
}

void Tween(engine::GameObject* wall, bool play) {
    if (!LevelFragWalls::ScaleTween) {
        return;
    }
    for (const char* name : {"line (1)", "line (2)"}) {
        if (engine::Transform* line = Named(wall, name)) {
            LevelFragWalls::ScaleTween(line, play);
        }
    }
}

// Empties the shared list and hands each live wall back to the pool. Without a pool the references
// are only dropped.
void ReturnAll() {
    PoolItem* pool = WallPool();
    for (engine::Ref<engine::GameObject>& wall : LevelFragWalls::s_wallObjects) {
        if (wall && pool != nullptr) {
            pool->In(wall.Get());
        }
        wall = nullptr;
    }
    LevelFragWalls::s_wallObjects.clear();
}

}  // namespace

// The fractions rise within each set, so the index of the next wall follows the order in which the
// ball meets them.
const std::map<int32_t, std::vector<float>> LevelFragWalls::s_wallSets = {
    {1, {0.4f, 0.8f}},       {2, {0.4f, 0.8f}},       {3, {0.4f, 0.8f}},
    {4, {0.3f, 0.6f, 0.9f}}, {5, {0.3f, 0.6f, 0.9f}}, {6, {0.3f, 0.6f, 0.9f}},
};

std::optional<int32_t> LevelFragWalls::TableWallSet(int32_t levelId) {
    for (const LevelAttributeRow* row : LevelExternals::Tables().GetLevelAttributeConfig().GetAllRows()) {
        if (row->GetLevelNumber() == levelId) {
            return row->GetCol11();
        }
    }
    return std::nullopt;
}

// The result is a key of s_wallSets in every case, which the constructor and Build rely on when
// they call at() with it.
int32_t LevelFragWalls::WallSetOfLevel(int32_t levelId) {
    const std::optional<int32_t> set = WallSetOf ? WallSetOf(levelId) : TableWallSet(levelId);
    if (!set.has_value()) {
        return 1;
    }
    if (!s_wallSets.contains(*set)) {
        GameLog::Log(engine::Format("LFWL: WARNING: level {0} names wall set {1}, which does not exist; set 1 is used",
                                    levelId, *set));
        return 1;
    }
    return *set;
}

LevelFragWalls::LevelFragWalls(int32_t levelId) : m_levelId(levelId) {
    m_wallSet = WallSetOfLevel(levelId);
    m_fractions = s_wallSets.at(m_wallSet);
    m_nextWall = 0;
}

void LevelFragWalls::Build() {
    s_entries.clear();
    m_wallSet = WallSetOfLevel(m_levelId);
    m_fractions = s_wallSets.at(m_wallSet);
    // The old walls go back before new ones are taken, so a rebuild can use the same objects
    // again.
    ReturnAll();
    PoolItem* pool = WallPool();
    for (float f : m_fractions) {
        engine::GameObject* wall = pool != nullptr ? pool->Out() : nullptr;
        if (wall == nullptr) {
            // A fraction that gets no wall adds to neither list, so s_wallObjects and s_entries
            // keep matching indexes.
            continue;
        }
        Tween(wall, false);
        // The row is cut to a whole number and then centred: a length of 103 at 0.4 gives 41.2,
        // then 41, then 41.5.
        float r = static_cast<float>(static_cast<int32_t>(static_cast<float>(TileTrackLink::LevelLength()) * f)) + 0.5f;
        wall->transform()->SetLocalPosition(engine::Vector3(2.5f, r, 0.0f));
        wall->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        s_wallObjects.emplace_back(wall);
        s_entries.push_back(FragWallEntry{r, false});
    }
}

bool LevelFragWalls::IsCrossingNextWall(engine::Vector3 position) const {
    if (m_nextWall < 0 || m_nextWall >= static_cast<int32_t>(s_entries.size())) {
        return false;
    }
    // The half added here cancels the half in m_row: a wall at 41.5 is being crossed while
    // position.y is from 41.0 up to, but not including, 42.0.
    float y = position.y + 0.5f;
    const FragWallEntry& e = s_entries[static_cast<size_t>(m_nextWall)];
    return e.m_row <= y && y < e.m_row + 1.0f && !e.m_passed;
}

void LevelFragWalls::PlayApproachEffect() {
    if (m_nextWall >= static_cast<int32_t>(m_fractions.size())) {
        return;
    }
    GameLog::Log("ReachBefore");
    if (m_nextWall < static_cast<int32_t>(s_wallObjects.size()) && s_wallObjects[static_cast<size_t>(m_nextWall)]) {
        Tween(s_wallObjects[static_cast<size_t>(m_nextWall)].Get(), true);
    }
}

// The event, the mark and the effects need a wall object at the index; the index moves on even
// without one.
void LevelFragWalls::OnWallPassed() {
    if (m_nextWall < static_cast<int32_t>(s_wallObjects.size()) && s_wallObjects[static_cast<size_t>(m_nextWall)]) {
        engine::GameObject* wall = s_wallObjects[static_cast<size_t>(m_nextWall)].Get();
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(kWallPassed));
        if (m_nextWall < static_cast<int32_t>(s_entries.size())) {
            // The mark stops IsCrossingNextWall from reporting this wall again, which matters most
            // for the last wall, where the index stays put.
            s_entries[static_cast<size_t>(m_nextWall)].m_passed = true;
        }
        if (engine::Transform* after = Named(wall, "tx_chenkpoint_after")) {
            // The ball's x is cut to its whole lane and shifted by two: 3.7 gives 3 and then 1,
            // while 2.5 gives 0.
            float x = static_cast<float>(static_cast<int32_t>(TileBallLink::BallPosition().x)) - 2.0f;
            after->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
        }
        if (engine::Transform* lizi = Named(wall, "lizi")) {
            if (auto* particles = TransformUtils::Component<engine::ParticleSystem>(lizi)) {
                particles->Play();
            }
        }
        if (TileBallLink::SoundOn() && !TileExternals::DisableSounds && TileExternals::IsGameStarted()) {
            if (engine::Transform* sound = Named(wall, "sound")) {
                if (auto* source = TransformUtils::Component<engine::AudioSource>(sound)) {
                    source->Play();
                }
            }
        }
    }
    // The index stops at the last fraction and does not run past the end.
    if (m_nextWall < static_cast<int32_t>(m_fractions.size()) - 1) {
        m_nextWall += 1;
    }
}

// Passed walls are only switched off here. They stay in the list, and so out of the pool, until
// Build or Clear returns them.
void LevelFragWalls::HidePassedWalls() {
    for (size_t i = 0; i < s_wallObjects.size() && i < s_entries.size(); ++i) {
        if (s_entries[i].m_passed && s_wallObjects[i]) {
            s_wallObjects[i]->SetActive(false);
        }
    }
}

void LevelFragWalls::Clear() {
    ReturnAll();
    s_entries.clear();
}

void LevelFragWalls::ResetForTests() {
    // The references are dropped without going through the pool, unlike in Clear.
    s_wallObjects.clear();
    s_entries.clear();
    WallSetOf = nullptr;
    ScaleTween = nullptr;
}

}  // namespace game
