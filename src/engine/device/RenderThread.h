#pragma once
#include <cstdint>

#include "engine/device/NativeTexturePlugin.h"

namespace engine {

// The engine's render-thread plug-in events. Issued events run later, in order, when the
// render thread takes its turn: the host runs it after each frame's main-thread work.
class GL {
public:
    static void IssuePluginEvent(RenderEventFunc callback, int32_t eventId);  // a null callback is dropped
};

class RenderThread {
public:
    static int32_t Run();  // runs every event issued so far, including those they issue; answers how many
    static int32_t PendingEvents();
    static void ResetForTests();  // drops the pending events
};

}  // namespace engine
