#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "CountedAllocations.h"
#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropsShield.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/Singleton.h"

// One ball step inside a run-like frame: the ball's update, the props' step and the tests of the
// tile under the ball, on an endless track of ground rows with a jump pad every twelfth row.
namespace {

using game::Ball;
using game::BallTileFacts;
using game::Tile;
using game::TileVal;

struct Cell {
    BallTileFacts facts;
};

class EndlessTrack final : public game::BallTrack {
public:
    EndlessTrack() {
        ground_.facts.typeVal = TileVal::Ground;
        pad_.facts.typeVal = TileVal::Jump;
        pad_.facts.isJump = true;
    }
    Tile* TileAt(int32_t row, int32_t lane) const override {
        if (lane < 0 || lane > 4 || row < 0) {
            return nullptr;
        }
        const Cell* cell = row % 12 == 6 && lane == 2 ? &pad_ : &ground_;
        return reinterpret_cast<Tile*>(const_cast<Cell*>(cell));
    }
    bool IsHidden(const Tile*) const override { return false; }
    BallTileFacts Facts(const Tile* tile) const override { return reinterpret_cast<const Cell*>(tile)->facts; }
    int32_t LaneOf(const Tile*) const override { return 2; }
    bool TileIsSolid(int32_t row, int32_t lane, bool) const override { return TileAt(row, lane) != nullptr; }
    bool IsRowBeforeWorldEnd(int32_t) const override { return true; }
    int32_t LastWorldRow() const override { return 1 << 30; }
    float VelocityMin() const override { return 6.0f; }
    float GetVelocity(int32_t) const override { return 6.0f; }
    int32_t CurrentWorldThemeNumber() const override { return 1; }
    void SetAnimatorBallPos(engine::Vector3 position) override { ballPos = position; }
    bool TryPickup(Tile*, bool, bool) override { return false; }
    void TouchFragile(Tile*, float) override {}
    void TouchMover(Tile*, float) override {}
    void JumpFrom(Tile*, bool) override { ++jumps; }
    bool KillsAtTakeOff(Tile*, engine::Vector3, game::TileDangerType&) override { return false; }

    engine::Vector3 ballPos;
    int64_t jumps = 0;

private:
    Cell ground_;
    Cell pad_;
};

// withModel false: the same frame with a behaviour that has no geometry to roll and lean, as the
// reference for the share of the model's transform work.
void BallStep(benchmark::State& state, bool withModel) {
    engine::Engine::Reset();
    game::BallExternals::ResetForTests();
    game::BallExternals::SmoothDeltaTime = [] { return 1.0f / 60.0f; };
    EndlessTrack track;
    auto* go = engine::GameObject::Create("Ball");
    Ball* ball = go->AddComponent<Ball>();
    ball->track = &track;
    ball->Initialize(2.5f, 2.0f, 0.0f);
    ball->StartRolling();
    if (ball->Behaviour() == nullptr || ball->Behaviour()->Poly() == nullptr) {
        state.SkipWithError("the ball's model did not load");
        return;
    }
    if (!withModel) {
        ball->Behaviour()->m_quality = static_cast<game::DeviceQuality>(3);  // no geometry of its quality
        ball->Behaviour()->m_poly.Reset();
        ball->Behaviour()->m_polyParent.Reset();
    }
    auto& props = game::Singleton<game::PropManager>::GetInstance();
    int32_t frame = 0;
    for (int i = 0; i < 600; ++i) {  // warm up: every state of the cycle has been stepped once
        ball->UpdateBall();
    }
    const long long before = bench::Allocations();
    for (auto _ : state) {
        ball->SetTargetHorizontalWorldXPos((++frame & 64) != 0 ? 1.5f : 3.5f);
        ball->UpdateBall();
        props.OnUpdate();
        game::PropsShield::UpdateProps();
        Tile* tile = ball->CurrentTile();
        benchmark::DoNotOptimize(ball->CanFall(tile));
        benchmark::DoNotOptimize(track.ballPos);
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["jumps"] = benchmark::Counter(static_cast<double>(track.jumps));
    engine::Engine::Reset();
}
void BM_BallStepInARun(benchmark::State& state) {
    BallStep(state, true);
}
BENCHMARK(BM_BallStepInARun);

void BM_BallStepInARunWithoutModel(benchmark::State& state) {
    BallStep(state, false);
}
BENCHMARK(BM_BallStepInARunWithoutModel);

}  // namespace
