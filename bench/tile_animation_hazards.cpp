// The animation frame step of a full track in view with every routine real: 25 rows of five
// tiles, every tile animated with its AnimType spread over the whole dispatch table, and every
// tile dressed with the parts its routines drive (clip player with its clips, the animated,
// alternate, addition, pickup, slider, shadow and geometry transforms, 17 parts, both particle
// systems and both audio players), so the routines run their full paths instead of their guards.
// "per_tile" is the time per animated tile; "heap_allocs" counts the allocations of the measured
// steps (none are expected). The plain walk of the same tiles is the floor.
#include <benchmark/benchmark.h>

#include "CountedAllocations.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"

namespace {

using game::Tile;
using game::TileAnimator;
using game::TileExternals;
using game::mathutils::IntTrio;

constexpr int kRows = 25;
constexpr int kColumns = 5;
constexpr int kTiles = kRows * kColumns;

std::array<Tile*, kTiles> grid{};
std::array<engine::Transform*, kTiles> extendParts{};  // what each tile's extend parts view

Tile* At(IntTrio index) {
    if (index.x != 0 || index.y < 0 || index.y >= kRows || index.z < 0 || index.z >= kColumns) {
        return nullptr;
    }
    return grid[static_cast<size_t>(index.y * kColumns + index.z)];
}

engine::Transform* Child(engine::Transform* parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object->transform();
}

void Dress(Tile& tile) {
    static const char* const kClips[] = {
        "anim1", "anim2", "anim3", "anim4", "anim5", "anim6", "anim01", "Take 001", "001", "up", "move",
        "enemyTower", "enemyTower_down", "enemyTower_UP", "Restore", "Sign", "HammerTower", "HammerTower_R",
        "Box_one_LtoR", "Box_one_RtoL", "Box_Two_LtoR", "Box_Two_RtoL", "snake", "verticalCannon", "blocksRotate",
        "DownPartOne", "DownPartTwo"};
    engine::Transform* root = tile.transform();
    engine::Transform* anim = Child(root, "anim");
    auto* animation = anim->gameObject()->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    for (const char* clip : kClips) {
        animation->AddClip(clip, 1.0f);
    }
    tile.newAnimTrasFromAnimation = animation;
    tile.RootTransform = root;
    tile.AnimTransform = Child(root, "animPart");
    tile.AltAnimTransform = Child(tile.AnimTransform.Get(), "altAnim");
    tile.SetAdditionTransform(Child(root, "addition"));
    tile.PickupTransform = Child(tile.AdditionTransform(), "pickup");
    tile.SliderTransform = Child(root, "slider");
    tile.ShadowTransform = Child(root, "shadow");
    tile.ShadowAltTransform = Child(root, "shadowAlt");
    tile.SetGeoTransform(Child(root, "geo"));
    for (int i = 0; i < 17; ++i) {
        tile.AnimPartTransforms.emplace_back(Child(tile.AnimTransform.Get(), "part"));
    }
    tile.TileParticle = Child(root, "particle")->gameObject()->AddComponent<engine::ParticleSystem>();
    tile.AnimParticleSystem = Child(root, "animParticle")->gameObject()->AddComponent<engine::ParticleSystem>();
    engine::Transform*& extend = extendParts[static_cast<size_t>(tile.Index.y * kColumns + tile.Index.z)];
    extend = Child(root, "extend");
    tile.extendPartices = std::span(&extend, 1);
    tile.HasAudio = true;
    tile.HasAltAudio = true;
    tile.AudioPlayer = tile.gameObject()->AddComponent<engine::AudioSource>();
    tile.AltAudioPlayer = Child(root, "alt")->gameObject()->AddComponent<engine::AudioSource>();
    tile.yAngle = 20.0f;
}

void BuildTrack() {
    engine::Engine::Reset();
    TileExternals::ResetForTests();
    TileAnimator::ResetForTests();
    game::HazardLinks::ResetForTests();
    TileExternals::GetTile = At;
    game::HazardLinks::CameraGroupPosition = [] { return engine::Vector3(2.5f, -6.0f, -4.0f); };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Tile* tile = engine::GameObject::Create("Root")->AddComponent<Tile>();
            tile->SetAttributes(tile->gameObject(), 0.0f, 0, row, column, column + 0.5f, row + 0.5f, 0.0f, 1,
                                false, game::TileType::Ground, game::TileGroundType::Standard,
                                game::TilePickupType::Null, game::TileDangerType::Danger,
                                game::TileAnimType::Null, game::Direction::Null, game::TileEdge::Null,
                                std::nullopt);
            Dress(*tile);
            grid[static_cast<size_t>(row * kColumns + column)] = tile;
            auto type = static_cast<game::TileAnimType>(1 + (row * kColumns + column) * 37 % 465);
            TileAnimator::Add(IntTrio(0, row, column), type, game::mathutils::Tri(false), game::Direction::Null,
                              2.0f);
        }
    }
}

void TearDown() {
    TileAnimator::ResetForTests();
    TileExternals::ResetForTests();
    game::HazardLinks::ResetForTests();
    engine::Engine::Reset();
}

// The ball sweeps from 20 rows before the track to its end and starts over, so every routine
// meets every one of its windows; a sweep re-queues nothing, so ended entries stay ended.
void BM_DressedAnimationFrameStep(benchmark::State& state) {
    BuildTrack();
    float ball = -20.0f;
    TileAnimator::UpdateAnimation();
    const long long before = bench::Allocations();
    for (auto _ : state) {
        TileAnimator::BallPos.y = ball;
        ball = ball > static_cast<float>(kRows) + 20.0f ? -20.0f : ball + 0.01f;
        TileAnimator::UpdateAnimation();
    }
    state.counters["heap_allocs"] = static_cast<double>(bench::Allocations() - before);
    state.counters["per_tile"] = benchmark::Counter(
        kTiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["rows_active"] = TileAnimator::ActiveRowCount();
    TearDown();
}
BENCHMARK(BM_DressedAnimationFrameStep);

volatile int sink = 0;
void Touch(Tile& tile) {
    sink = sink + (tile.IsInUse ? 1 : 0);
}

void BM_ReferenceWalk(benchmark::State& state) {
    BuildTrack();
    std::vector<IntTrio> indexes;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            indexes.emplace_back(0, row, column);
        }
    }
    void (*volatile call)(Tile&) = Touch;
    for (auto _ : state) {
        for (const IntTrio& index : indexes) {
            Tile* tile = TileExternals::TileAt(index);
            if (tile != nullptr && !tile->IsHidden) {
                call(*tile);
            }
        }
    }
    state.counters["per_tile"] = benchmark::Counter(
        kTiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    TearDown();
}
BENCHMARK(BM_ReferenceWalk);

}  // namespace
