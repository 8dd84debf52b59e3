#pragma once
#include <memory>
#include <string_view>

#include "level/tiles/TileFrameSwitch.h"
#include "render/FrameAnim.h"

namespace game {

// A tile's switchable display over the renderer's child frame list: the descendants of a root
// whose names begin with a prefix, one shown at a time.
class TileFrames : public TileFrameSwitch {
public:
    TileFrames(engine::Transform* root, std::string_view prefix) : frames_(root, prefix) {}

    // A frame list as new over root. Pooled geometry is shown again and again, so the list of
    // an instance is kept and rebuilt in place when nobody holds it any more.
    static std::shared_ptr<TileFrameSwitch> Make(engine::Transform* root, std::string_view prefix);
    // A kept list with its storage reserved for an instance not shown yet, so that its first show
    // allocates nothing either; nothing is kept when no descendant matches, unless evenEmpty.
    static void Keep(engine::Transform* root, std::string_view prefix, bool evenEmpty = false);
    void Rebuild(engine::Transform* root, std::string_view prefix) { frames_.Rebuild(root, prefix); }

    void Next() override { frames_.Next(); }
    void ShowLast() override { frames_.ShowLast(); }
    void Hide() override { frames_.Hide(); }
    bool IsAtFirst() const override { return frames_.IsAtFirst(); }
    bool IsAtLast() const override { return frames_.IsAtLast(); }
    void HideOthers() override {
        for (int32_t i = 0; i < frames_.Count; ++i) {
            if (i != frames_.current) {
                frames_.HideEntry(i);
            }
        }
    }
    void Clear() override { frames_.Clear(); }
    void Show(int32_t n) { frames_.Show(n); }
    int32_t Count() const { return frames_.Count; }

private:
    ChildFrameList frames_;
};

}  // namespace game
