// The game's executable. Until the launcher exists it boots the engine, builds the sample track
// from its object template, steps frames headless and prints a one-line summary.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/device/HeadlessTexturePlugin.h"
#include "engine/device/RenderThread.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/store/SqliteStore.h"
#include "persistence/CryptoUtils.h"
#include "startup/AppOptions.h"
#include "startup/LayerHooks.h"

namespace {

// Moves the track towards the camera, wrapping after its length.
class TrackScroller : public engine::ComponentOf<TrackScroller> {
public:
    float speed = 1.0f;
    float length = 100.0f;

    void Update() override {
        engine::Vector3 p = transform()->localPosition();
        p.z -= speed * engine::Time::deltaTime();
        if (p.z < -length) {
            p.z += length;
        }
        transform()->SetLocalPosition(p);
    }
};

class Spinner : public engine::ComponentOf<Spinner> {
public:
    float degreesPerSecond = 90.0f;

    void Update() override { transform()->Rotate(0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f); }
};

void RegisterSampleComponents() {
    using engine::TemplateFields;
    engine::RegisterComponentType<TrackScroller>("TrackScroller");
    engine::RegisterComponentType<Spinner>("Spinner");
    TemplateFields::Register<TrackScroller>("TrackScroller",
                                            {TemplateFields::Field("speed", &TrackScroller::speed),
                                             TemplateFields::Field("length", &TrackScroller::length)});
    TemplateFields::Register<Spinner>(
        "Spinner", {TemplateFields::Field("degreesPerSecond", &Spinner::degreesPerSecond)});
}

int Usage(std::string_view problem) {
    std::fprintf(stderr, "game_app: %.*s\n%.*s\n", static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(game::AppOptions::kUsage.size()), game::AppOptions::kUsage.data());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    game::AppOptions options;
    if (std::string problem; !game::AppOptions::Parse(argc, argv, options, problem)) {
        return Usage(problem);
    }
    if (options.dataDir) {
        engine::Application::SetPersistentDataPath(*options.dataDir);
    }
    engine::Random::InitState(options.seed);
    // Enciphered values must never fall back to clear text: stop here if DES is unavailable.
    try {
        game::CryptoUtils::Initialize();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "game_app: %s\n", error.what());
        return 1;
    }
    game::InstallLayerHooks();
    const auto store = engine::SqliteStore::InstallInDataFolder(engine::Application::persistentDataPath());
    // The native texture library that ships with the app.
    engine::NativePlugins::InstallTexturePlugin("nativeulmec",
                                                std::make_shared<engine::HeadlessTexturePlugin>());
    RegisterSampleComponents();

    const auto track = engine::Resources::Load<engine::GameObjectTemplate>("Prefabs/SampleTrack");
    if (!track) {
        std::fprintf(stderr, "game_app: the sample template Prefabs/SampleTrack is missing\n");
        return 1;
    }
    track->Instantiate();
    int32_t frames = 0;
    while (frames < options.frames && !engine::Application::QuitRequested()) {
        engine::Engine::Step(options.dt);
        engine::RenderThread::Run();  // the render thread's turn: plug-in events issued this frame
        ++frames;
    }
    const auto alive = engine::FindObjectsOfType<engine::Transform>(true).size();
    const std::string summary =
        engine::Format("game: {0} frames, {1:0.00} simulated seconds, {2} objects alive, store {3}{4}",
                       frames, engine::Time::realtimeSinceStartup(), static_cast<int32_t>(alive),
                       store->Path().string(), store->IsDurable() ? "" : " (in memory)");
    std::printf("%s\n", summary.c_str());
    engine::Engine::Quit();
    return 0;
}
