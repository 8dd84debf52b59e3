#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "engine/device/NativeTexturePlugin.h"

namespace engine {

// The texture plug-in of the headless platform. SetTextureData checks the request at once
// (a known texture, a PNG file whose size is the texture's and the one passed) and queues it;
// the render event decodes the file with libpng into the texture's device pixels. Event 2
// completes the requests made with isSync 1, event 1 those made with isSync 0. A file that
// fails to decode at that point leaves the texture marked as failed and its pixels unchanged.
class HeadlessTexturePlugin : public NativeTexturePlugin {
public:
    enum Result : int32_t {
        Accepted = 0,
        UnknownTexture = -1,
        NoFile = -2,
        NotAnImage = -3,
        WrongSize = -4,
        NoPath = -5,
    };

    HeadlessTexturePlugin();
    ~HeadlessTexturePlugin() override;
    HeadlessTexturePlugin(const HeadlessTexturePlugin&) = delete;
    HeadlessTexturePlugin& operator=(const HeadlessTexturePlugin&) = delete;

    int32_t SetTextureData(const uint8_t* pPathName, int32_t nTexId, int32_t texLength, int32_t texWidth,
                           int32_t isSync) override;
    RenderEventFunc GetRenderEventFunc() override;
    int32_t TexClear() override;  // drops every queued request; answers how many

    int32_t PendingRequests() const { return static_cast<int32_t>(requests_.size()); }
    const std::string& LastPath() const { return lastPath_; }  // as decoded from the last call's bytes

private:
    struct Request {
        std::string path;
        int32_t handle;
        bool sync;
    };

    static void OnRenderEvent(int32_t eventId);
    void Complete(bool sync);

    std::deque<Request> requests_;
    std::string lastPath_;
};

}  // namespace engine
