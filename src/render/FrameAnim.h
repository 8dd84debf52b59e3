#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class Texture2D;
}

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
        float x() const;  // the transform's local position; 0 without a transform
        float y() const;
        float z() const;
        std::string ToString() const;  // "Frame 'name' shown", "Frame 'name' hidden", "Frame (none) ..."
        bool IsVisible() const;  // shown, with a visible renderer on the variant or below it
        void SetTexture(const std::shared_ptr<engine::Texture2D>& texture);  // on each renderer's own material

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
    virtual bool IsEntryVisible(int32_t index) const;  // false unless a group kind says otherwise
    // Nothing unless a group kind says otherwise.
    virtual void SetEntryTexture(int32_t index, const std::shared_ptr<engine::Texture2D>& texture);

    void Show(int32_t n);  // shows entry n and makes it current
    void ShowOrFirst(int32_t n);  // Show(n), or entry 0 for an n outside the entries
    void ShowFirst() { Show(0); }
    void ShowLast() { Show(Count - 1); }
    void Next();  // the entry after the current one, wrapping to 0
    void Hide();  // hides every entry
    bool IsAtLast() const;
    bool IsAtFirst() const;
    bool IsVisible() const;  // the shown entry is visible
    void SetTexture(const std::shared_ptr<engine::Texture2D>& texture);  // on every entry's variant

    bool resume = false;  // off unless its owner sets it
    int32_t Count = 0;
    int32_t current = -1;  // shown entry, or the one shown last while hidden; -1 when empty or cleared
    bool hidden = false;
    bool isEmpty = true;
    bool isInitialized = false;
};

// How a frame list is built, besides its transforms.
struct FrameListOptions {
    bool startHidden = false;   // every entry moved aside, the group hidden
    int32_t startIndex = 0;     // the entry left in place and current; outside the entries: 0
    bool blankEntries = false;  // a list of absent transforms only still has its entries
};

// A group over one frame per transform, in the given order. Absent transforms are entries that
// show nothing; an array without any transform makes an empty list unless blank entries are
// asked for.
class FrameList : public FrameGroup {
public:
    using BuildOptions = FrameListOptions;

    FrameList() = default;  // not built: the operations log that it is not initialised
    explicit FrameList(std::span<engine::Transform* const> transforms, BuildOptions options = {});
    FrameList(std::initializer_list<engine::Transform*> transforms);
    explicit FrameList(std::span<engine::Component* const> components, BuildOptions options = {});  // their transforms

    void ShowEntry(int32_t index) override;
    void HideEntry(int32_t index) override;
    bool IsEntryVisible(int32_t index) const override;
    void SetEntryTexture(int32_t index, const std::shared_ptr<engine::Texture2D>& texture) override;
    void Clear();         // puts every variant back in place and empties the list
    void SyncRotation();  // every frame takes the local rotation of the current one

    std::vector<FrameAnim::Frame> frames;  // empty before building and after Clear

protected:
    void Build(std::span<engine::Transform* const> transforms, BuildOptions options = {});
};

// Frame lists of which one, the current list, shows an entry; the others stay hidden.
class FrameGroupSet {
public:
    FrameGroupSet() = default;  // not built: Shift and IsAtLast log that it is not initialised
    explicit FrameGroupSet(std::vector<FrameList> groups, int32_t startList = 0, int32_t startEntry = 0,
                           bool startHidden = false);
    // One list per component array.
    explicit FrameGroupSet(std::span<const std::vector<engine::Component*>> componentArrays, int32_t startList = 0,
                           int32_t startEntry = 0, bool startHidden = false);

    void Show(int32_t n);  // the current list shows entry n; -1: its last entry
    void Shift();          // the current list's next entry
    bool IsAtLast() const;

    std::vector<FrameList> lists;
    int32_t current = -1;  // the current list; -1 for an empty set
    bool hidden = true;
    bool isInitialized = false;

private:
    void Start(int32_t startList, int32_t startEntry, bool startHidden);
};

// Whether the name begins with the prefix, in any case: how a frame list tells its frames.
bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix);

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
