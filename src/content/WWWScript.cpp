#include "content/WWWScript.h"

#include <utility>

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
