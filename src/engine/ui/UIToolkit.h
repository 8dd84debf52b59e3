#pragma once

namespace engine {

// The one switch of the whole UI toolkit, on at start. While it is off the toolkit does no
// per-frame work: no input through the UI camera, no layout, panel, root-scale, widget or
// tween updates. Every toolkit component asks Running() before its per-frame step.
class UIToolkit {
public:
    static bool Running() { return running_; }
    static void SetRunning(bool value) { running_ = value; }

private:
    static inline bool running_ = true;
};

}  // namespace engine
