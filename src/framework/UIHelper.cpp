/*
 * Indexes an object tree by name in compact sorted storage, and wires clicks and visibility.
 * MapChildrenByName walks the tree twice, first to size the storage and then to fill it, and
 * afterwards sorts the entries and drops duplicate names. Lookup depends on that order; Find adds
 * the hit and miss callbacks, and Get turns a miss into an exception. The map is a snapshot:
 * objects added or renamed later are not seen.
 */
#include "framework/UIHelper.h"

#include <algorithm>

#include "engine/runtime/Exceptions.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UITools.h"
#include "foundation/TransformUtils.h"

namespace game {

engine::GameObject* UIHelper::NameMap::Lookup(std::string_view name) const {
    // The binary search gives the first name not less than the key, which may be a different name,
    // hence the equality test.
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), name,
                                        [this](const Entry& entry, std::string_view key) { return NameOf(entry) < key; });
    return found != entries_.end() && NameOf(*found) == name ? found->object : nullptr;
}

engine::GameObject* UIHelper::NameMap::Find(std::string_view name) const {
    engine::GameObject* found = Lookup(name);
    // A map built from a null root has no root_, so its misses are not reported.
    if (found == nullptr && TransformUtils::LookupMissed && root_) {
        TransformUtils::LookupMissed(TransformUtils::LookupKind::ChildName, name, root_->transform());
    } else if (found != nullptr && TransformUtils::LookupFound) {
        TransformUtils::LookupFound(*found);
    }
    return found;
}

engine::GameObject* UIHelper::NameMap::Get(std::string_view name) const {
    engine::GameObject* found = Find(name);
    if (found == nullptr) {
        throw engine::KeyNotFoundException("The given key '" + std::string(name) + "' was not present in the dictionary.");
    }
    return found;
}

namespace {

// The child count is read again before each child: a visit never changes it, but the order is
// the one the toolkit walks.
template <class Visitor>
void Walk(engine::GameObject* object, Visitor& visit) {
    visit(object);
    engine::Transform* t = object->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Walk(t->GetChild(i)->gameObject(), visit);
    }
}

}  // namespace

UIHelper::NameMap UIHelper::MapChildrenByName(engine::GameObject* root) {
    NameMap result;
    if (root == nullptr) {
        return result;
    }
    result.root_ = root;
    size_t objects = 0;
    size_t text = 0;
    auto count = [&](engine::GameObject* object) {
        ++objects;
        text += object->name.size();
    };
    Walk(root, count);
    result.names_.reserve(text);
    result.entries_.reserve(objects);
    auto add = [&result](engine::GameObject* object) {
        // Entries keep offsets instead of views, which could dangle once the text grows or the map
        // is moved or copied.
        result.entries_.push_back(NameMap::Entry{static_cast<uint32_t>(result.names_.size()),
                                                 static_cast<uint32_t>(object->name.size()),
                                                 static_cast<uint32_t>(result.entries_.size()), object});
        result.names_ += object->name;
    };
    Walk(root, add);
    auto& entries = result.entries_;
    std::sort(entries.begin(), entries.end(), [&result](const NameMap::Entry& a, const NameMap::Entry& b) {
        const std::string_view left = result.NameOf(a);
        const std::string_view right = result.NameOf(b);
        // Visit order breaks ties because std::sort is not stable, and the pass below needs the
        // last visited at the end of its run.
        return left != right ? left < right : a.visit < b.visit;
    });
    // Of each run of one name the last visited stays.
    size_t kept = 0;
    // An entry is skipped while its successor has the same name: A (visit 0), A (visit 3), B
    // (visit 1) leaves A (visit 3) and B. kept never passes i, so compacting in place overwrites
    // nothing still unread.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 < entries.size() && result.NameOf(entries[i]) == result.NameOf(entries[i + 1])) {
            continue;
        }
        entries[kept++] = entries[i];
    }
    entries.resize(kept);
    return result;
}

void UIHelper::AddButtonClick(engine::GameObject* go, std::function<void()> handler) {
    auto* button = TransformUtils::Component<engine::UIButton>(go);
    if (button == nullptr) {
        throw engine::NullReferenceException("AddButtonClick: no button on \"" + (go ? go->name : std::string()) + "\"");
    }
    button->onClick.push_back(std::move(handler));
}

void UIHelper::SetActive(engine::GameObject* go, bool active) {
    if (go != nullptr) {
        engine::UITools::SetActive(go, active);
    }
}

}  // namespace game
