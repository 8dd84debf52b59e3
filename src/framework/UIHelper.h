#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/TransformUtils.h"
#include "framework/KeyedRegistry.h"

namespace game {

// The helpers every page uses to find the parts of its template and to wire them.
class UIHelper {
public:
    // An object tree by object name. Lookups are strict: a page names only what its template has.
    class NameMap {
    public:
        // A name or component asked for and absent is told to TransformUtils::LookupMissed.
        engine::GameObject* Get(std::string_view name) const;  // throws KeyNotFoundException when absent
        engine::GameObject* Find(std::string_view name) const;  // none when absent
        template <class T>
        T* Component(std::string_view name) const;  // the object's T; throws when the object or T is absent
        bool Contains(std::string_view name) const { return Lookup(name) != nullptr; }  // a test: tells nothing
        size_t size() const { return entries_.size(); }

    private:
        friend class UIHelper;
        // The names side by side in one text and the entries sorted by name, one per name: a
        // page's map is two blocks instead of a node and often a name per object.
        struct Entry {
            uint32_t offset = 0;
            uint32_t length = 0;
            uint32_t visit = 0;  // the order of the walk, for "the one visited last wins"
            engine::GameObject* object = nullptr;
        };
        std::string_view NameOf(const Entry& entry) const { return std::string_view(names_).substr(entry.offset, entry.length); }
        engine::GameObject* Lookup(std::string_view name) const;
        std::string names_;
        std::vector<Entry> entries_;
        engine::Ref<engine::GameObject> root_;  // the tree's top, for telling a miss
    };

    // Every object of the tree, inactive ones too, depth first with each object before its
    // children; of two objects with one name the one visited last wins.
    static NameMap MapChildrenByName(engine::GameObject* root);
    // Appends a handler to the click list of the button on the object; throws when it has none.
    static void AddButtonClick(engine::GameObject* go, std::function<void()> handler);
    static void SetActive(engine::GameObject* go, bool active);  // through the toolkit; absent: skipped

    // The one-call openers of the common dialogs and the toast: each call replaces what the
    // page showed before. Texts are shown as given.
    static void ShowDialog(const std::string& content, const std::string& yesText, const std::string& noText,
                           std::function<void()> onYes, std::function<void()> onNo, int32_t showCloseAll,
                           int32_t layout);  // showCloseAll 0 hides the close-all object; layout 1: tall
    static void ShowDialogYes(const std::string& content, const std::string& buttonText,
                              std::function<void()> onButton, int32_t layout);
    static void ShowToast(const std::string& text, float seconds);
};

template <class T>
T* UIHelper::NameMap::Component(std::string_view name) const {
    T* found = TransformUtils::Component<T>(Get(name));
    if (found == nullptr) {
        throw engine::KeyNotFoundException("\"" + std::string(name) + "\" has no such component");
    }
    return found;
}

}  // namespace game
