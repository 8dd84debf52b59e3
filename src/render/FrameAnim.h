#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Switches which one of several prepared variants of a model is visible. A hidden variant is
// moved 100000 units aside along its local x and moved back to show it; nothing is activated,
// created or destroyed, so a switch costs one position change.
class FrameAnim {
public:
    // One variant. A frame over no transform only keeps its flag.
    class Frame {
    public:
        Frame() = default;
        explicit Frame(engine::Transform* transform);  // starts shown, not moved

        void Show();  // moves the transform back when hidden
        void Hide();  // moves the transform aside when shown
        bool IsShown() const { return !hidden; }
        bool IsHidden() const { return hidden; }
        engine::Transform* GetTransform() const { return transform.Get(); }

        engine::Ref<engine::Transform> transform;
        bool hidden = false;
    };

    static constexpr float HideOffset = 100000.0f;
    static constexpr float HiddenThreshold = -50000.0f;  // below it a transform counts as moved aside

    // Hide: x > -50000 becomes x - 100000; show: x < -50000 becomes x + 100000. Safe to repeat.
    static void SetTransformHidden(engine::Transform* transform, bool hide);
};

// A group of entries of which at most one is shown.
class FrameGroup {
public:
    virtual ~FrameGroup() = default;

    virtual void ShowEntry(int32_t index);  // every concrete group provides these two
    virtual void HideEntry(int32_t index);

    void Show(int32_t n);  // shows entry n and makes it current
    void ShowFirst() { Show(0); }
    void ShowLast() { Show(Count - 1); }
    void Next();  // the entry after the current one, wrapping to 0
    void Hide();  // hides every entry
    bool IsAtLast() const;
    bool IsAtFirst() const;

    int32_t Count = 0;
    int32_t current = -1;  // shown entry, or the one shown last while hidden; -1 when empty or cleared
    bool hidden = false;
    bool isEmpty = true;
    bool isInitialized = false;
};

// A group over one frame per transform, in the given order.
class FrameList : public FrameGroup {
public:
    FrameList() = default;
    explicit FrameList(std::span<engine::Transform* const> transforms);
    FrameList(std::initializer_list<engine::Transform*> transforms);

    void ShowEntry(int32_t index) override;
    void HideEntry(int32_t index) override;
    void Clear();         // puts every variant back in place and empties the list
    void SyncRotation();  // every frame takes the local rotation of the current one

    std::vector<FrameAnim::Frame> frames;  // empty before building and after Clear

protected:
    void Build(std::span<engine::Transform* const> transforms);
};

// A frame list over the active descendants of root whose names begin with prefix (any case),
// ordered by the number after the prefix; names without a number come last in search order.
class ChildFrameList : public FrameList {
public:
    ChildFrameList(engine::Transform* root, std::string_view prefix);
    // Builds the list again over root as a new one would be, keeping the storage.
    void Rebuild(engine::Transform* root, std::string_view prefix);
    // Room for a later build over root, in this list and in the builders' scratch lists, without
    // building; false when nothing under root matches.
    bool ReserveFor(const engine::Transform* root, std::string_view prefix);

    struct ChildFrameEntry {
        int32_t key = 0;
        engine::Transform* transform = nullptr;
    };
};

}  // namespace game
