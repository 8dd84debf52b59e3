#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "framework/IViewModule.h"
#include "framework/KeyedRegistry.h"
#include "framework/ViewPool.h"

namespace game {

class EventDispatcher;

enum class ViewLayer : int32_t { VL_BOTTOM = 0, VL_NORMAL = 1 };   // bands of panel depths
enum class MutexType : int32_t { NONE_MUTEX = 0, MUTEX_ONE = 1 };  // at most one open view per group

// The registry of every view, and the only way pages are shown and hidden. A view's objects
// are made lazily by its OnCreate, kept under the UI root, given panel depths from their
// layer's running counter, moved to the front on open and parked far to the side on close;
// they are never deactivated or destroyed here. Every close is announced as CC_CLOSE_VIEW.
class ViewModuleManager : public KeyedRegistry<std::string, std::shared_ptr<IViewModule>> {
public:
    ViewModuleManager();                                      // subscribes views on the global dispatcher
    explicit ViewModuleManager(EventDispatcher& dispatcher);  // for a dispatcher of one's own (tests)

    void RegisterView(std::shared_ptr<IViewModule> view, ViewLayer layer, MutexType group);
    template <class T>
    void RegisterView(bool enabledOnlyWhileOpen,
                      MutexType group);            // T: a view that is a component of the UI root
    void SetRoot(engine::GameObject* rootObject);  // keeps the root and the UICamera of its first child
    engine::GameObject* GetRoot() const { return m_uiRoot.Get(); }
    void SetViewPool(ViewPool* pool) { m_viewPool = pool; }
    ViewPool* GetViewPool() const { return m_viewPool.Get(); }

    void OpenView(std::string_view name);   // unregistered names do nothing
    void CloseView(std::string_view name);  // nothing without a live object
    void CloseAllViews();                   // closes every open view, then restarts both depth counters
    bool IsViewOpen(std::string_view name) const;  // false once its object is destroyed
    bool IsViewOpen(const IViewModule& view) const;  // by the name it is registered under; builds no text

    template <class T>
    T* GetView(std::string_view name) const;                         // nothing for another type
    engine::GameObject* GetViewObject(std::string_view name) const;  // nothing before the first open

    int32_t ApplyDepth(IViewModule& view, int32_t baseDepth);  // answers the highest panel starting depth
    void SetUIInputEnabled(bool enabled);                      // the toolkit switch and the UI camera
    int32_t LayerDepth(ViewLayer layer) const { return m_layerDepths[Index(layer)]; }

    static constexpr engine::Vector3 m_frontPosition{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 m_hiddenPosition{100000.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 m_pushBackStep{0.0f, 0.0f, 100.0f};
    static constexpr engine::Vector3 m_backPosition{0.0f, 0.0f, 3000.0f};
    static constexpr std::array<int32_t, 2> m_layerStartDepths{1, 10000};  // VL_BOTTOM, VL_NORMAL

private:
    template <class V>
    using NameTable = std::unordered_map<std::string, V, TextKeyHash, std::equal_to<>>;

    static size_t Index(ViewLayer layer) { return layer == ViewLayer::VL_BOTTOM ? 0 : 1; }
    void StoreAndSubscribe(std::shared_ptr<IViewModule> view);
    void AssignDepth(IViewModule& view, std::string_view name);
    int32_t ApplyDepth(std::string_view name, int32_t baseDepth);
    ViewLayer GetViewLayer(std::string_view name) const;
    void SetOpenFlag(std::string_view name, bool open);
    void CloseOthersOfGroup(std::string_view name);
    void AddToMutexGroup(MutexType group, std::string_view name);
    void BringToFront(std::string_view name);
    void ResetLayerDepths();
    void SetViewComponentEnabled(std::string_view name, bool enabled);

    EventDispatcher* dispatcher_;
    NameTable<engine::Ref<engine::GameObject>> m_viewObjects;
    NameTable<bool> m_openFlags;
    NameTable<bool> m_enabledOnlyWhileOpen;
    NameTable<engine::Ref<engine::Component>> viewComponents_;                  // the component-form views
    std::unordered_map<const IViewModule*, std::string> namesByView_;          // each registered view's name
    std::vector<std::pair<MutexType, std::vector<std::string>>> m_mutexGroups;  // in first-use order
    std::vector<std::pair<ViewLayer, std::vector<std::string>>> m_layerViews;   // in first-use order
    std::array<int32_t, 2> m_layerDepths = m_layerStartDepths;
    engine::Ref<engine::GameObject> m_uiRoot;
    engine::Ref<engine::UICamera> m_uiCamera;
    engine::Ref<ViewPool> m_viewPool;
    std::string closingName_;                  // scratch of CloseAllViews
    std::deque<std::string> closeEventNames_;  // the close events' names, one per nested close
    size_t closeEventDepth_ = 0;
    std::vector<engine::Transform*> walk_;     // scratch of ApplyDepth
    std::vector<engine::UIPanel*> panels_;     // scratch of ApplyDepth
};

template <class T>
void ViewModuleManager::RegisterView(bool enabledOnlyWhileOpen, MutexType group) {
    engine::GameObject* root = m_uiRoot.Get();
    if (root == nullptr) {
        return;
    }
    T* component = root->AddComponent<T>();
    if (enabledOnlyWhileOpen) {
        component->SetEnabled(false);
    }
    const std::string name = component->GetName();
    m_enabledOnlyWhileOpen[name] = enabledOnlyWhileOpen;
    viewComponents_[name] = engine::Ref<engine::Component>(component);
    // The root object owns the component; the registry only refers to it.
    StoreAndSubscribe(std::shared_ptr<IViewModule>(std::shared_ptr<void>(), component));
    AddToMutexGroup(group, name);
}

template <class T>
T* ViewModuleManager::GetView(std::string_view name) const {
    const auto* slot = Find(name);
    if (slot == nullptr) {
        return nullptr;
    }
    return dynamic_cast<T*>(slot->get());
}

}  // namespace game
