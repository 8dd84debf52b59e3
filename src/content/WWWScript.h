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
class HttpForm;
class HttpRequest;
}

namespace engine {
class GameObject;
}

namespace game {

using WwwResponse = std::shared_ptr<engine::net::HttpRequest>;
using WwwCallback = std::function<void(const std::string& path, const WwwResponse& response)>;
using WWWErrorEvent = std::function<void(const std::string& path)>;
using WwwResultCallback = std::function<void(const std::map<std::string, WwwResponse>& responses)>;
// One address of a list loaded; after the last one, and for an empty list, the fraction is 1.
using DownloadProgressEvent =
    std::function<void(const std::string& path, const WwwResponse& response, float fraction)>;

// The loader of small web requests: each call runs one request in a routine of this component
// and reports once, on a later frame: the done callback for a complete 2xx answer, else the
// error callback. Stopping the component's routines abandons their requests without callbacks.
class WWWScript : public engine::ComponentOf<WWWScript> {
public:
    void Awake() override;
    void Load(const std::string& wwwPath, WwwCallback wwwEvent, WWWErrorEvent error);
    void SendHeaders(const std::string& wwwPath, std::vector<uint8_t> bytes, std::map<std::string, std::string> headers,
                     WwwCallback wwwEvent, WWWErrorEvent error);
    void Send(const std::string& wwwPath, const engine::net::HttpForm& form, WwwCallback wwwEvent, WWWErrorEvent error);
    // Loads the (distinct) addresses one after another; wwwEvents gets every response at the end.
    void Load(const std::vector<std::string>& wwwPaths, WwwResultCallback wwwEvents, DownloadProgressEvent progress,
              WWWErrorEvent errorEvent);
};

// One list download: the addresses are loaded one after another on one loader, and the first
// failure ends the list.
struct MultiDownloadClosure {
    std::map<std::string, WwwResponse> _wwws;
    std::string _path;
    int32_t _current = 0;
    DownloadProgressEvent progress;
    std::vector<std::string> wwwPaths;
    WwwResultCallback wwwEvents;
    WWWErrorEvent errorEvent;
    engine::Ref<WWWScript> loader;

    void Step(const std::shared_ptr<MultiDownloadClosure>& self);
    void Loaded(const std::shared_ptr<MultiDownloadClosure>& self, const WwwResponse& response);
    void Failed(const std::string& path) const;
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
