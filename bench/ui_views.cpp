/*
 * Measures how long the view manager takes to open and close a popup that has already been built,
 * and how many heap allocations each round makes. A small view module builds its object tree in
 * OnCreate, and the benchmark registers it below a UI root with a camera. One open and close runs
 * before the measure, so that the loop repeats the pair on existing objects.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CountedAllocations.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "framework/EventDispatcher.h"
#include "framework/IViewModule.h"
#include "framework/ViewModuleManager.h"
#include "framework/XTSPanel.h"

namespace {

// A page of the size of a typical popup: a panel, a background, a title, ten rows of an icon,
// a label and a button.
class BenchPage : public game::IViewModule {
public:
    // The same string is passed to OpenView and CloseView below; change them together.
    std::string GetName() const override { return "BenchPopupViewModule"; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    // Builds 43 objects: the page, its background and title, and ten rows of four (the row itself,
    // icon, label and button). A changed count shifts the measured time, so results are comparable
    // only for the same tree.
    engine::GameObject* OnCreate() override {
        engine::GameObject* page = engine::GameObject::Create("BenchPopup");
        page->AddComponent<game::XTSPanel>();
        Add(page, "Background")->AddComponent<engine::UISprite>()->SetDimensions(600, 900);
        Add(page, "Title")->AddComponent<engine::UILabel>()->text = "Title";
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* row = Add(page, "Row" + std::to_string(i));
            Add(row, "Icon")->AddComponent<engine::UISprite>();
            Add(row, "Label")->AddComponent<engine::UILabel>();
            engine::GameObject* button = Add(row, "Button");
            button->AddComponent<engine::UISprite>();
            button->AddComponent<engine::BoxCollider>();
            button->AddComponent<engine::UIButton>();
        }
        return page;
    }
    void OnOpen() override { ++opens; }
    void OnClose() override {}
    // Raised by each OnOpen and read after the loop.
    int opens = 0;

private:
    static engine::GameObject* Add(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

// Opening and closing a page whose objects exist (every open after the first).
void BM_OpenAndCloseView(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetParent(root->transform(), false);
    eye->AddComponent<engine::Camera>()->orthographic = true;
    eye->AddComponent<engine::UICamera>();
    // Declared before the manager that is constructed with it, so it is destroyed after the
    // manager.
    game::EventDispatcher dispatcher;
    game::ViewModuleManager views(dispatcher);
    views.SetRoot(root);
    // Held here as well as passed to RegisterView, so the open count can still be read after the
    // loop.
    auto page = std::make_shared<BenchPage>();
    views.RegisterView(page, game::ViewLayer::VL_NORMAL, game::MutexType::MUTEX_ONE);
    // This first round takes the cost of creating the page, which would otherwise be averaged into
    // the result.
    views.OpenView("BenchPopupViewModule");
    views.CloseView("BenchPopupViewModule");
    const long long before = bench::Allocations();
    int64_t opens = 0;
    for (auto _ : state) {
        views.OpenView("BenchPopupViewModule");
        views.CloseView("BenchPopupViewModule");
        ++opens;
    }
    // An average per round: 3000 allocations over 1000 rounds read 3. The fallback to 1 avoids
    // dividing by zero when no round ran.
    state.counters["allocs_per_open"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(opens > 0 ? opens : 1);
    benchmark::DoNotOptimize(page->opens);
    engine::Engine::Reset();
}
// A fixed count of rounds, in place of one the library picks by running time.
BENCHMARK(BM_OpenAndCloseView)->Iterations(1000);

}  // namespace
