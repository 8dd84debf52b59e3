/*
 * Shows one transform out of several, as in a flip book, and hides the others by shifting them
 * along local x instead of deactivating them. FrameGroup holds the rules for the current entry,
 * wrapping and hiding, and leaves the work on a single entry to ShowEntry and HideEntry, which
 * FrameList carries out on its frames. ChildFrameList collects its frames from the objects below a
 * root by name, and FrameGroupSet plays one list out of several. A list has to be built before
 * use: until then Show does nothing, while Next and Hide also log it.
 */
#include "render/FrameAnim.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/runtime/Parse.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "foundation/ErrorStrings.h"
#include "foundation/GameLog.h"

namespace game {

namespace {

constexpr std::string_view kGroupClass = "Frame(Sequence/SequenceSet ParentClass)";
constexpr std::string_view kSetClass = "SequenceSet";

void LogNotInitialized(std::string_view function) {
    GameLog::Log(ErrorStrings::FunctionNotInitialized(function, kGroupClass));
}

void LogNotOverridden(std::string_view function) {
    GameLog::Log(ErrorStrings::FunctionNotOverriden(function, "Frames Parent Class"));
}

void LogOutOfRange(std::string_view name, int32_t value, int32_t max) {
    GameLog::Log(ErrorStrings::ValueOutOfRange(value, name, max));
}


}  // namespace

// ---- FrameAnim ----

FrameAnim::Frame::Frame(engine::Transform* t) : transform(t) {}

// The flag makes a second Show or Hide a no-op. It changes for a frame without a transform too, so
// blank entries go through the same states as real ones.
void FrameAnim::Frame::Show() {
    if (!hidden) {
        return;
    }
    hidden = false;
    SetTransformHidden(transform.Get(), false);
}

void FrameAnim::Frame::Hide() {
    if (hidden) {
        return;
    }
    hidden = true;
    SetTransformHidden(transform.Get(), true);
}

float FrameAnim::Frame::x() const {
    return transform ? transform->localPosition().x : 0.0f;
}

float FrameAnim::Frame::y() const {
    return transform ? transform->localPosition().y : 0.0f;
}

float FrameAnim::Frame::z() const {
    return transform ? transform->localPosition().z : 0.0f;
}

std::string FrameAnim::Frame::ToString() const {
    const std::string name = transform ? "'" + transform->gameObject()->name + "'" : "(none)";
    return "Frame " + name + (hidden ? " hidden" : " shown");
}

// The flag only tells that the frame is in its shown place, so the renderers below the transform
// are asked as well, and one visible renderer is enough.
bool FrameAnim::Frame::IsVisible() const {
    if (hidden || !transform) {
        return false;
    }
    const auto renderers = transform->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    return std::any_of(renderers.begin(), renderers.end(), [](const engine::Renderer* r) { return r->isVisible(); });
}

// Each renderer's own copy, so that the shared material of other objects keeps its texture.
void FrameAnim::Frame::SetTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!transform) {
        return;
    }
    for (engine::Renderer* renderer : transform->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (const auto material = renderer->material()) {
            material->SetMainTexture(texture);
        }
    }
}

// The side of HiddenThreshold on which x lies tells whether the transform is already shifted, so
// hiding twice moves it once. This works only if a shown x lies above the threshold by less than
// HideOffset: a larger x would still be above it after the shift and would count as shown. An x
// exactly on the threshold is not moved either way.
void FrameAnim::SetTransformHidden(engine::Transform* transform, bool hide) {
    if (transform == nullptr) {
        return;
    }
    engine::Vector3 p = transform->localPosition();
    if (hide && p.x > HiddenThreshold) {
        p.x -= HideOffset;
        transform->SetLocalPosition(p);
    } else if (!hide && p.x < HiddenThreshold) {
        p.x += HideOffset;
        transform->SetLocalPosition(p);
    }
}

// ---- FrameGroup ----

void FrameGroup::ShowEntry(int32_t /*index*/) {
    LogNotOverridden("ShowEntry");
}

void FrameGroup::HideEntry(int32_t /*index*/) {
    LogNotOverridden("HideEntry");
}

bool FrameGroup::IsEntryVisible(int32_t /*index*/) const {
    return false;
}

void FrameGroup::SetEntryTexture(int32_t /*index*/, const std::shared_ptr<engine::Texture2D>& /*texture*/) {}

// Every entry, shown or hidden, so that a variant shown later already wears the texture.
void FrameGroup::SetTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!isInitialized || isEmpty) {
        return;
    }
    for (int32_t i = 0; i < Count; ++i) {
        SetEntryTexture(i, texture);
    }
}

// With three entries, -1 and 3 both become 0, while 2 stays 2. Nothing is logged for the replaced
// number.
void FrameGroup::ShowOrFirst(int32_t n) {
    Show(n < 0 || n > Count - 1 ? 0 : n);
}

bool FrameGroup::IsVisible() const {
    return isInitialized && !isEmpty && !hidden && IsEntryVisible(current);
}

// A number out of range is logged and leaves the group as it was, with the current entry still
// showing.
void FrameGroup::Show(int32_t n) {
    if (!isInitialized || isEmpty) {
        return;
    }
    if (n < 0 || n > Count - 1) {
        LogOutOfRange("Show(number)", n, Count - 1);
        return;
    }
    // In a hidden group the entries are already hidden, so there is no old one to take away.
    // Otherwise the old entry is hidden, unless it is the very one asked for.
    if (hidden) {
        hidden = false;
    } else if (n != current) {
        HideEntry(current);
    }
    ShowEntry(n);
    current = n;
}

// Hides the old entry before showing the new one; in a group of one they are the same entry, and
// the other order would leave it hidden. A hidden group moves on as well and comes back with the
// entry after the one it last showed.
void FrameGroup::Next() {
    if (!isInitialized) {
        LogNotInitialized("Next");
        return;
    }
    if (isEmpty) {
        return;
    }
    if (!hidden) {
        HideEntry(current);
    }
    // With three entries the order is 0, 1, 2 and then 0 again.
    current = current + 1 >= Count ? 0 : current + 1;
    ShowEntry(current);
    hidden = false;
}

// Hides all entries and not just the current one, but keeps current, so that Next can carry on
// from there.
void FrameGroup::Hide() {
    if (!isInitialized) {
        LogNotInitialized("Hide");
        return;
    }
    if (isEmpty || hidden) {
        return;
    }
    for (int32_t i = 0; i < Count; ++i) {
        HideEntry(i);
    }
    hidden = true;
}

// A hidden group is at neither end, whatever its current entry is. A shown group with a single
// entry is at its first and its last at once.
bool FrameGroup::IsAtLast() const {
    if (!isInitialized) {
        LogNotInitialized("isLast");
        return false;
    }
    return !isEmpty && !hidden && current == Count - 1;
}

bool FrameGroup::IsAtFirst() const {
    if (!isInitialized) {
        LogNotInitialized("isLast");
        return false;
    }
    return !isEmpty && !hidden && current == 0;
}

// ---- FrameList ----

FrameList::FrameList(std::span<engine::Transform* const> transforms, BuildOptions options) {
    Build(transforms, options);
}

FrameList::FrameList(std::initializer_list<engine::Transform*> transforms) {
    Build(std::span<engine::Transform* const>(transforms.begin(), transforms.size()));
}

// A null component becomes a null transform and is not dropped, so that the entries keep the same
// indexes as the components.
FrameList::FrameList(std::span<engine::Component* const> components, BuildOptions options) {
    std::vector<engine::Transform*> transforms;
    transforms.reserve(components.size());
    for (engine::Component* component : components) {
        transforms.push_back(component != nullptr ? component->transform() : nullptr);
    }
    Build(transforms, options);
}

// Null transforms among real ones become blank entries that count and can be current, but show
// nothing. A list of nulls alone is treated as empty unless blankEntries is set.
void FrameList::Build(std::span<engine::Transform* const> transforms, BuildOptions options) {
    isEmpty = true;
    const bool anyPresent =
        std::any_of(transforms.begin(), transforms.end(), [](engine::Transform* t) { return t != nullptr; });
    if (transforms.empty() || (!anyPresent && !options.blankEntries)) {
        frames.clear();
        hidden = false;
        current = -1;
        // An empty list counts as initialized, so later calls such as Next and Hide return quietly
        // instead of logging.
        isInitialized = true;
        return;
    }
    isEmpty = false;
    Count = static_cast<int32_t>(transforms.size());
    int32_t start = options.startIndex;
    // A start index out of range is logged and replaced: with four entries, 7 becomes 0.
    if (start < 0 || start > Count - 1) {
        LogOutOfRange("startIndex", start, Count - 1);
        start = 0;
    }
    current = start;
    frames.clear();
    frames.reserve(transforms.size());
    for (engine::Transform* t : transforms) {
        frames.emplace_back(t);
    }
    for (int32_t j = 0; j < Count; ++j) {
        // Only hiding happens here; the start entry is left where it stands, unless the list is to
        // start hidden.
        if (j != start || options.startHidden) {
            frames[static_cast<size_t>(j)].Hide();
        }
    }
    hidden = options.startHidden;
    isInitialized = true;
}

void FrameList::ShowEntry(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(frames.size())) {
        frames[static_cast<size_t>(index)].Show();
    }
}

void FrameList::HideEntry(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(frames.size())) {
        frames[static_cast<size_t>(index)].Hide();
    }
}

bool FrameList::IsEntryVisible(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(frames.size()) && frames[static_cast<size_t>(index)].IsVisible();
}

void FrameList::SetEntryTexture(int32_t index, const std::shared_ptr<engine::Texture2D>& texture) {
    if (index >= 0 && index < static_cast<int32_t>(frames.size())) {
        frames[static_cast<size_t>(index)].SetTexture(texture);
    }
}

// Shows every frame before dropping it, because the shift lives in the transform and would remain
// there after the frame is gone. Afterwards the list counts as not initialized until it is built
// again.
void FrameList::Clear() {
    for (int32_t i = 0; i < static_cast<int32_t>(frames.size()); ++i) {
        ShowEntry(i);
    }
    frames.clear();
    hidden = false;
    current = -1;
    isInitialized = false;
}

// Gives the other frames the local rotation of the current one, so that a change of frame does not
// make the object jump to another angle. A blank current entry has no rotation to give, and
// nothing changes.
void FrameList::SyncRotation() {
    if (current < 0 || current >= static_cast<int32_t>(frames.size())) {
        return;
    }
    const engine::Transform* shown = frames[static_cast<size_t>(current)].GetTransform();
    if (shown == nullptr) {
        return;
    }
    const engine::Quaternion rotation = shown->localRotation();
    for (auto& frame : frames) {
        if (engine::Transform* t = frame.GetTransform(); t != nullptr && t != shown) {
            t->SetLocalRotation(rotation);
        }
    }
}

// ---- FrameGroupSet ----

FrameGroupSet::FrameGroupSet(std::vector<FrameList> groups, int32_t startList, int32_t startEntry, bool startHidden)
    : lists(std::move(groups)) {
    Start(startList, startEntry, startHidden);
}

FrameGroupSet::FrameGroupSet(std::span<const std::vector<engine::Component*>> componentArrays, int32_t startList,
                             int32_t startEntry, bool startHidden) {
    lists.reserve(componentArrays.size());
    for (const auto& components : componentArrays) {
        lists.emplace_back(std::span<engine::Component* const>(components.data(), components.size()));
    }
    Start(startList, startEntry, startHidden);
}

// The start list shows its start entry and every other list hides; hidden, every list hides.
void FrameGroupSet::Start(int32_t startList, int32_t startEntry, bool startHidden) {
    isInitialized = true;
    hidden = true;
    if (lists.empty()) {
        current = -1;
        return;
    }
    // A start list out of range falls back to the first one without a log entry. From here on
    // current is an index into the lists, not into the entries of a list.
    current = startList >= 0 && startList < static_cast<int32_t>(lists.size()) ? startList : 0;
    for (int32_t i = 0; i < static_cast<int32_t>(lists.size()); ++i) {
        if (i != current || startHidden) {
            lists[static_cast<size_t>(i)].Hide();
        }
    }
    if (!startHidden) {
        Show(startEntry);
    }
}

// The number selects an entry in the current list, and -1 stands for its last: with four entries
// it becomes 3.
void FrameGroupSet::Show(int32_t n) {
    if (!isInitialized || current < 0) {
        return;
    }
    FrameList& list = lists[static_cast<size_t>(current)];
    list.Show(n == -1 ? list.Count - 1 : n);
    // Taken from the list and not simply set to false, since a list that was hidden and refuses a
    // number out of range stays hidden.
    hidden = list.hidden;
}

// Moves to the next entry within the current list and wraps there; it does not go on to another
// list.
void FrameGroupSet::Shift() {
    if (!isInitialized) {
        GameLog::Log(ErrorStrings::FunctionNotInitialized("Shift", kSetClass));
        return;
    }
    if (current < 0) {
        return;
    }
    FrameList& list = lists[static_cast<size_t>(current)];
    list.Next();
    hidden = list.hidden;
}

// Asks about the last entry of the current list, not about the last list.
bool FrameGroupSet::IsAtLast() const {
    if (!isInitialized) {
        GameLog::Log(ErrorStrings::FunctionNotInitialized("isLast", kSetClass));
        return false;
    }
    return current >= 0 && lists[static_cast<size_t>(current)].IsAtLast();
}

// ---- ChildFrameList ----

ChildFrameList::ChildFrameList(engine::Transform* root, std::string_view prefix) {
    Rebuild(root, prefix);
}

namespace {

// Scratch lists kept between builds: tiles rebuild their frame lists as rows are shown.
struct BuildScratch {
    std::vector<engine::Transform*> walk;
    std::vector<ChildFrameList::ChildFrameEntry> kept;
    std::vector<engine::Transform*> sorted;
};

// The same lists serve every ChildFrameList, so two builds must not overlap. Their contents matter
// only during a build, while their capacity stays for the next one.
BuildScratch& Scratch() {
    static BuildScratch scratch;
    return scratch;
}

}  // namespace

// Makes room in advance, so that a later Rebuild with the same matches need not grow these lists.
// It changes no entries, and the result tells whether any name matches at all.
bool ChildFrameList::ReserveFor(const engine::Transform* root, std::string_view prefix) {
    if (root == nullptr) {
        return false;
    }
    BuildScratch& scratch = Scratch();
    root->Walk(false, scratch.walk);
    size_t matches = 0;
    for (size_t position = 1; position < scratch.walk.size(); ++position) {
        if (StartsWithIgnoringCase(scratch.walk[position]->gameObject()->name, prefix)) {
            ++matches;
        }
    }
    scratch.kept.reserve(matches);
    scratch.sorted.reserve(matches);
    frames.reserve(matches);
    return matches > 0;
}

// Orders the matches by the number after the prefix. With the prefix "Frame", "Frame2" gets key 2
// and "frame10" key 10, so 2 comes before 10, which sorting by text would reverse. A null root
// gives an initialized but empty list.
void ChildFrameList::Rebuild(engine::Transform* root, std::string_view prefix) {
    auto& [walk, kept, sorted] = Scratch();
    walk.clear();
    kept.clear();
    sorted.clear();
    if (root != nullptr) {
        root->Walk(false, walk);
        // Starts at 1, as ReserveFor does, so the first node of the walk is not taken as an entry.
        for (size_t position = 1; position < walk.size(); ++position) {
            engine::Transform* node = walk[position];
            const std::string& name = node->gameObject()->name;
            if (!StartsWithIgnoringCase(name, prefix)) {
                continue;
            }
            int32_t number = 0;
            int32_t key = 0;
            if (engine::TryParseInt(std::string_view(name).substr(prefix.size()), number)) {
                // The sign is ignored, so "Frame-3" gets key 3. INT_MIN has no positive
                // counterpart in an int, and negating it would overflow, so it gets the largest
                // key instead.
                key = number == INT_MIN ? INT_MAX : (number < 0 ? -number : number);
            } else {
                // Without a number the place in the walk decides: position 4 gives 10004. Such
                // names come after those with numbers below 10000 and stay in walk order among
                // themselves.
                key = 10000 + static_cast<int32_t>(position);
            }
            kept.push_back({key, node});
        }
    }
    // An insertion sort: stable like a merge sort, without the buffer one takes, on lists of a few.
    for (size_t i = 1; i < kept.size(); ++i) {
        const ChildFrameEntry entry = kept[i];
        size_t j = i;
        // The strict comparison is what keeps equal keys in walk order: with <=, a later "Frame-3"
        // would move ahead of an earlier "Frame3".
        for (; j > 0 && entry.key < kept[j - 1].key; --j) {
            kept[j] = kept[j - 1];
        }
        kept[j] = entry;
    }
    for (const auto& entry : kept) {
        sorted.push_back(entry.transform);
    }
    // Build does not touch Count when it finds nothing to show, so without this reset the count of
    // an earlier list would remain.
    Count = 0;
    current = -1;
    hidden = false;
    isEmpty = true;
    isInitialized = false;
    Build(sorted);
}

// Compares byte by byte. An empty prefix matches every name, and a name as long as the prefix can
// match too.
bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // tolower is defined only for unsigned char values and EOF, so a char that is negative, as
        // bytes above 127 can be, has to be converted first.
        const auto a = static_cast<unsigned char>(name[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (std::tolower(a) != std::tolower(b)) {
            return false;
        }
    }
    return true;
}

}  // namespace game
