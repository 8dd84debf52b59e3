/*
 * Loads PNG files into texture storage in two steps. SetTextureData checks a request, marks the
 * storage Pending and queues it; the render event later decodes the file and leaves the storage
 * Filled or Failed. The event callback is a static function with no object of its own, so the
 * instances register in livePlugins() and one event reaches all of them.
 */
#include "engine/device/HeadlessTexturePlugin.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/device/GpuTextures.h"
#include "engine/device/PngFile.h"
#include "engine/scene/Debug.h"

namespace engine {

namespace {

// The pointers are not owned. The constructor adds an instance and the destructor removes it, so
// an event does not reach a destroyed plug-in.
std::vector<HeadlessTexturePlugin*>& livePlugins() {
    static std::vector<HeadlessTexturePlugin*> live;
    return live;
}

// The path bytes carry one character per byte (ISO-8859-1); the file system takes UTF-8.
std::string Latin1ToUtf8(const uint8_t* bytes) {
    std::string text;
    for (const uint8_t* p = bytes; *p != 0; ++p) {
        if (*p < 0x80) {
            text += static_cast<char>(*p);
        } else {
            // Bytes from 0x80 up become two UTF-8 bytes: 0xE9 turns into 0xC3 0xA9. The input must
            // end with a zero byte.
            text += static_cast<char>(0xC0 | (*p >> 6));
            text += static_cast<char>(0x80 | (*p & 0x3F));
        }
    }
    return text;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file.
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

HeadlessTexturePlugin::HeadlessTexturePlugin() {
    livePlugins().push_back(this);
}

HeadlessTexturePlugin::~HeadlessTexturePlugin() {
    auto& live = livePlugins();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

int32_t HeadlessTexturePlugin::SetTextureData(const uint8_t* pPathName, int32_t nTexId, int32_t texLength,
                                              int32_t texWidth, int32_t isSync) {
    // Kept before any check, so LastPath also shows the path of a rejected call. A null path
    // becomes an empty one.
    lastPath_ = pPathName != nullptr ? Latin1ToUtf8(pPathName) : std::string();
    if (lastPath_.empty()) {
        return NoPath;
    }
    TextureStorage* storage = GpuTextures::Find(nTexId);
    if (storage == nullptr) {
        return UnknownTexture;
    }
    if (!IsFile(lastPath_)) {
        return NoFile;
    }
    const auto header = PngFile::ReadHeader(lastPath_);
    if (!header) {
        Debug::LogWarning("nativeulmec: not a PNG image: " + lastPath_);
        return NotAnImage;
    }
    // texLength is compared with the width and texWidth with the height: an image 256 wide and 128
    // high needs 256 and 128 in that order.
    if (header->width != texLength || header->height != texWidth || storage->width != texLength ||
        storage->height != texWidth) {
        Debug::LogWarning("nativeulmec: size of " + lastPath_ + " differs from its texture");
        return WrongSize;
    }
    storage->state = TextureStorage::Fill::Pending;
    // Exactly 1 means sync; other values wait for event 1.
    requests_.push_back({lastPath_, nTexId, isSync == 1});
    return Accepted;
}

RenderEventFunc HeadlessTexturePlugin::GetRenderEventFunc() {
    return &HeadlessTexturePlugin::OnRenderEvent;
}

int32_t HeadlessTexturePlugin::TexClear() {
    // Counted before the queue is cleared, since this is the answer.
    const int32_t dropped = PendingRequests();
    for (const Request& request : requests_) {
        if (TextureStorage* storage = GpuTextures::Find(request.handle); storage != nullptr) {
            storage->state = TextureStorage::Fill::Empty;
        }
    }
    requests_.clear();
    return dropped;
}

void HeadlessTexturePlugin::OnRenderEvent(int32_t eventId) {
    if (eventId != 1 && eventId != 2) {
        return;
    }
    for (HeadlessTexturePlugin* plugin : livePlugins()) {
        plugin->Complete(eventId == 2);
    }
}

// Decodes the queued requests of one kind, oldest first.
void HeadlessTexturePlugin::Complete(bool sync) {
    // Requests of the other kind go back into the queue in their old order, to wait for their own
    // event.
    std::deque<Request> kept;
    std::deque<Request> due;
    for (Request& request : requests_) {
        (request.sync == sync ? due : kept).push_back(std::move(request));
    }
    requests_ = std::move(kept);
    for (const Request& request : due) {
        // The texture may have been released since it was queued; its request is then dropped
        // without a warning.
        TextureStorage* storage = GpuTextures::Find(request.handle);
        if (storage == nullptr) {
            continue;
        }
        auto image = PngFile::Read(request.path);
        // The file may have changed since its header was checked, so the decoded size is compared
        // again before the pixels are taken.
        if (!image || image->width != storage->width || image->height != storage->height) {
            Debug::LogWarning("nativeulmec: cannot decode " + request.path);
            storage->state = TextureStorage::Fill::Failed;
            continue;
        }
        storage->pixels = std::move(image->rgba);
        storage->state = TextureStorage::Fill::Filled;
    }
}

}  // namespace engine
