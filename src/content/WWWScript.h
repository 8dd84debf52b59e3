#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::net {
class HttpRequest;
}

namespace engine {
class GameObject;
}

namespace game {

using WwwResponse = std::shared_ptr<engine::net::HttpRequest>;
using WwwCallback = std::function<void(const std::string& path, const WwwResponse& response)>;
using WWWErrorEvent = std::function<void(const std::string& path)>;

// The loader of small web requests: each call runs one request in a routine of this component
// and reports once, on a later frame: the done callback for a complete 2xx answer, else the
// error callback. Stopping the component's routines abandons their requests without callbacks.
class WWWScript : public engine::ComponentOf<WWWScript> {
public:
    void Awake() override;
    void Load(const std::string& wwwPath, WwwCallback wwwEvent, WWWErrorEvent error);
    void SendHeaders(const std::string& wwwPath, std::vector<uint8_t> bytes, std::map<std::string, std::string> headers,
                     WwwCallback wwwEvent, WWWErrorEvent error);
};

// One loader per channel id, on objects below "wwwParent", kept across scene loads.
class WWWScriptPool {
public:
    static WWWScript* GetLoader(int32_t channel);
    static void LoadOnChannel(const std::string& wwwPath, WwwCallback wwwEvent, WWWErrorEvent error, int32_t channel);
    static void SendOnChannel(const std::string& wwwPath, std::vector<uint8_t> bytes,
                              std::map<std::string, std::string> headers, WwwCallback wwwEvent, WWWErrorEvent error,
                              int32_t channel);
    static void DestroyChannel(int32_t channel);
    static void ResetForTests();
};

}  // namespace game
