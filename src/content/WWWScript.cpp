#include "content/WWWScript.h"

#include <utility>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "foundation/GameLog.h"

namespace game {
namespace {

engine::Routine Run(WwwResponse request, std::string path, WwwCallback done, WWWErrorEvent error) {
    request->Send();
    co_await request;
    if (!request->ok()) {
        if (error) {
            error(path);
        }
        co_return;
    }
    if (done) {
        done(path, request);
    }
}

struct Pool {
    std::map<int32_t, engine::Ref<WWWScript>> loaders;
    engine::Ref<engine::GameObject> parent;
};

Pool& P() {
    static Pool pool;
    return pool;
}

}  // namespace

void WWWScript::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void WWWScript::Load(const std::string& wwwPath, WwwCallback wwwEvent, WWWErrorEvent error) {
    StartRoutine(Run(engine::net::HttpRequest::Get(wwwPath), wwwPath, std::move(wwwEvent), std::move(error)));
}

void WWWScript::SendHeaders(const std::string& wwwPath, std::vector<uint8_t> bytes,
                            std::map<std::string, std::string> headers, WwwCallback wwwEvent, WWWErrorEvent error) {
    auto request = engine::net::HttpRequest::Post(wwwPath, std::move(bytes), std::move(headers));
    StartRoutine(Run(std::move(request), wwwPath, std::move(wwwEvent), std::move(error)));
}

void WWWScript::Send(const std::string& wwwPath, const engine::net::HttpForm& form, WwwCallback wwwEvent,
                     WWWErrorEvent error) {
    StartRoutine(Run(engine::net::HttpRequest::Post(wwwPath, form), wwwPath, std::move(wwwEvent), std::move(error)));
}

void WWWScript::Load(const std::vector<std::string>& wwwPaths, WwwResultCallback wwwEvents,
                     DownloadProgressEvent progress, WWWErrorEvent errorEvent) {
    auto closure = std::make_shared<MultiDownloadClosure>();
    closure->progress = std::move(progress);
    closure->wwwPaths = wwwPaths;
    closure->wwwEvents = std::move(wwwEvents);
    closure->errorEvent = std::move(errorEvent);
    closure->loader = this;
    closure->Step(closure);
}

// An empty list ends at once; otherwise the current address is requested on the loader, whose
// destruction ends the list without a callback.
void MultiDownloadClosure::Step(const std::shared_ptr<MultiDownloadClosure>& self) {
    if (wwwPaths.empty()) {
        if (wwwEvents) {
            wwwEvents(_wwws);
        }
        if (progress) {
            progress(std::string(), WwwResponse(), 1.0f);
        }
        return;
    }
    WWWScript* host = loader.Get();
    if (host == nullptr) {
        return;
    }
    _path = wwwPaths[static_cast<size_t>(_current)];
    host->Load(
        _path, [self](const std::string&, const WwwResponse& response) { self->Loaded(self, response); },
        [self](const std::string& path) { self->Failed(path); });
}

// The second-to-last address reports (n - 0.1) / n, every other one k / n.
void MultiDownloadClosure::Loaded(const std::shared_ptr<MultiDownloadClosure>& self, const WwwResponse& response) {
    _wwws[_path] = response;
    const auto count = static_cast<int32_t>(wwwPaths.size());
    const int32_t loaded = _current;
    _current = loaded + 1;
    if (progress) {
        const float done = static_cast<float>(loaded) + (loaded + 2 == count ? 1.9f : 1.0f);
        progress(_path, response, done / static_cast<float>(count));
    }
    if (_current == count) {
        if (wwwEvents) {
            wwwEvents(_wwws);
        }
        return;
    }
    Step(self);
}

void MultiDownloadClosure::Failed(const std::string& path) const {
    if (errorEvent) {
        errorEvent(path);
    }
}

WWWScript* WWWScriptPool::GetLoader(int32_t channel) {
    Pool& pool = P();
    const auto found = pool.loaders.find(channel);
    if (found != pool.loaders.end() && found->second) {
        return found->second.Get();
    }
    if (!pool.parent) {
        engine::GameObject* parent = engine::GameObject::Create("wwwParent");
        engine::DontDestroyOnLoad(parent);
        pool.parent = parent;
    }
    engine::GameObject* object = engine::GameObject::Create("wwwscript" + std::to_string(channel));
    WWWScript* loader = object->AddComponent<WWWScript>();
    object->transform()->SetParent(pool.parent->transform());
    pool.loaders[channel] = loader;
    return loader;
}

void WWWScriptPool::LoadOnChannel(const std::string& wwwPath, WwwCallback wwwEvent, WWWErrorEvent error,
                                  int32_t channel) {
    GetLoader(channel)->Load(wwwPath, std::move(wwwEvent), std::move(error));
}

void WWWScriptPool::SendOnChannel(const std::string& wwwPath, std::vector<uint8_t> bytes,
                                  std::map<std::string, std::string> headers, WwwCallback wwwEvent,
                                  WWWErrorEvent error, int32_t channel) {
    GetLoader(channel)->SendHeaders(wwwPath, std::move(bytes), std::move(headers), std::move(wwwEvent),
                                    std::move(error));
}

void WWWScriptPool::DestroyChannel(int32_t channel) {
    Pool& pool = P();
    const auto found = pool.loaders.find(channel);
    if (found == pool.loaders.end()) {
        return;
    }
    GameLog::Log("www manger 卸载" + std::to_string(channel));
    if (WWWScript* loader = found->second.Get()) {
        loader->StopAllRoutines();
        engine::Destroy(loader->gameObject());
    }
    pool.loaders.erase(found);
}

void WWWScriptPool::ResetForTests() {
    P().loaders.clear();
    P().parent = nullptr;
}

}  // namespace game
