#pragma once

namespace game {

// A switchable display of a tile (its ground states, addition states or beams): one frame is
// shown at a time. The display work wraps the renderer's child frame lists in it.
class TileFrameSwitch {
public:
    virtual ~TileFrameSwitch() = default;

    virtual void Next() = 0;  // the next frame, wrapping when the group loops
    virtual void ShowLast() = 0;
    virtual void Hide() = 0;
    virtual bool IsAtFirst() const = 0;  // set up, shown and showing its first frame
    virtual bool IsAtLast() const = 0;
    virtual void HideOthers() = 0;  // hides every frame but the current one
    virtual void Clear() = 0;       // every frame shown again, frames dropped, current -1
};

}  // namespace game
