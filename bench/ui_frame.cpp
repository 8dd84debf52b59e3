// One frame of the UI toolkit over a page of 200 active widgets (sprites, labels and plain
// widgets with colliders, in one panel below the UI root and its UI camera), 20 of them with a
// running tween (alpha, position, scale, rotation and width, looping or ping-ponging), through
// the engine's frame loop. "per_widget" is the frame's time per widget; "allocs" is heap
// allocations per frame, which must be none. The reference is the same page without tweens.
#include <benchmark/benchmark.h>

#include <string>

#include "CountedAllocations.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UITweener.h"

namespace {

// kTweens has to divide kWidgets and be no larger than it. The page takes kWidgets / kTweens as
// the spacing between tweened widgets, here 200 / 20 = 10, and a spacing of 0 would be a division
// by zero in the modulo.
constexpr int kWidgets = 200;
constexpr int kTweens = 20;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Spreads the tweens so that they don't run in step. Durations grow from 0.5 at index 0 to 1.45 at
// index 19, even indices loop and odd ones ping-pong, and the method cycles through the values 0
// to 5.
template <class T>
void Loop(T* tween, int i) {
    tween->duration = 0.5f + 0.05f * static_cast<float>(i);
    tween->style = i % 2 == 0 ? engine::UITweener::Style::Loop : engine::UITweener::Style::PingPong;
    tween->method = static_cast<engine::UITweener::Method>(i % 6);
}

// Resets the engine before building, so a page left by an earlier benchmark doesn't add to the
// measured frame. The flag only decides whether tweens are added; the widgets are the same either
// way, which keeps the two benchmarks comparable.
void MakePage(bool withTweens) {
    engine::Engine::Reset();
    engine::Screen::ResetForTests();
    engine::UIToolkit::SetRunning(true);
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    engine::GameObject* eye = Child(root, "Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.0f;
    camera->nearClipPlane = -10.0f;
    camera->farClipPlane = 10.0f;
    eye->AddComponent<engine::UICamera>();
    engine::GameObject* panel = Child(root, "Panel");
    panel->AddComponent<engine::UIPanel>();
    for (int i = 0; i < kWidgets; ++i) {
        engine::GameObject* go = Child(panel, "Widget" + std::to_string(i));
        // Ten columns and twenty rows, 60 apart, so the 50 by 50 widgets don't overlap at rest.
        // Widget 37 is in column 7, row 3: x = 420 - 300 = 120, y = 180 - 600 = -420. The division
        // i / 10 is on integers and must stay so.
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 10) * 60.0f - 300.0f, static_cast<float>(i / 10) * 60.0f - 600.0f, 0.0f});
        engine::UIWidget* widget = nullptr;
        switch (i % 3) {
            case 0: {
                auto* sprite = go->AddComponent<engine::UISprite>();
                sprite->spriteName = "ball_1";
                widget = sprite;
                break;
            }
            case 1:
                widget = go->AddComponent<engine::UILabel>();
                break;
            default:
                widget = go->AddComponent<engine::UIPlainWidget>();
                break;
        }
        // Each widget gets a depth of its own, so no two of them tie.
        widget->SetDepth(i);
        widget->SetDimensions(50, 50);
        go->AddComponent<engine::BoxCollider>();
        // Comes after both the size and the collider are set, as it needs the two of them.
        widget->ResizeCollider();
        if (!withTweens || i % (kWidgets / kTweens) != 0) {
            continue;
        }
        // Widgets 0, 10, ... 190 give t = 0 to 19, so the five kinds of tween below appear four
        // times each.
        const int t = i / (kWidgets / kTweens);
        switch (t % 5) {
            case 0:
                Loop(go->AddComponent<engine::TweenAlpha>(), t);
                break;
            case 1: {
                auto* move = go->AddComponent<engine::TweenPosition>();
                // Read after the widget was placed, so the move starts from its own cell: widget
                // 10 goes from x = -300 to -270.
                move->from = go->transform()->localPosition();
                move->to = move->from + engine::Vector3{30.0f, 0.0f, 0.0f};
                Loop(move, t);
                break;
            }
            case 2: {
                auto* grow = go->AddComponent<engine::TweenScale>();
                grow->to = {1.2f, 1.2f, 1.0f};
                Loop(grow, t);
                break;
            }
            case 3: {
                auto* turn = go->AddComponent<engine::TweenRotation>();
                turn->to = {0.0f, 0.0f, 180.0f};
                Loop(turn, t);
                break;
            }
            default: {
                auto* widen = go->AddComponent<engine::TweenWidth>();
                // Starts at the width given by SetDimensions above.
                widen->from = 50;
                widen->to = 80;
                Loop(widen, t);
                break;
            }
        }
    }
    engine::Engine::Step(0.02f);  // the Start pass happens once, outside the measure
}

// Building the page and its first step come before the allocation count is read, so only the
// frames of the loop are counted.
void Run(benchmark::State& state, bool withTweens) {
    MakePage(withTweens);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::Engine::Step(0.02f);
    }
    const long long allocations = bench::Allocations() - before;  // before the counters' own
    // The rate flag multiplies 200 by the iterations and divides by the time; the inversion turns
    // that into seconds per widget. 1000 frames in 20 ms give 10 million widgets a second, shown
    // as 100 ns.
    state.counters["per_widget"] = benchmark::Counter(
        kWidgets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Averaged over the frames, so a rare allocation shows as a fraction: 5 in 1000 frames read
    // 0.005.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    engine::Engine::Reset();
}

void BM_UIFrame(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_UIFrame);

void BM_UIFrameWithoutTweens(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_UIFrameWithoutTweens);

}  // namespace
