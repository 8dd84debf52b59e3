#include "framework/ViewModuleManager.h"

#include <algorithm>
#include <exception>

#include "engine/scene/Debug.h"
#include "engine/scene/DestroyPending.h"

#include "engine/runtime/Numeric.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToolkit.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "foundation/Singleton.h"
#include "framework/XTSPanel.h"

namespace game {

namespace {

// A page's failure ends that callback only: it is logged and the registry goes on.
template <class F>
bool Guarded(std::string_view name, const char* step, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError("VWMG: ERROR: " + std::string(name) + "." + step + ": " + error.what());
    } catch (...) {
        engine::Debug::LogError("VWMG: ERROR: " + std::string(name) + "." + step + " failed");
    }
    return false;
}

}  // namespace

ViewModuleManager::ViewModuleManager() : dispatcher_(&Singleton<EventDispatcher>::GetInstance()) {}

ViewModuleManager::ViewModuleManager(EventDispatcher& dispatcher) : dispatcher_(&dispatcher) {}

void ViewModuleManager::RegisterView(std::shared_ptr<IViewModule> view, ViewLayer layer, MutexType group) {
    const std::string name = view->GetName();
    StoreAndSubscribe(std::move(view));
    auto it = std::find_if(m_layerViews.begin(), m_layerViews.end(),
                           [layer](const auto& entry) { return entry.first == layer; });
    if (it == m_layerViews.end()) {
        m_layerViews.emplace_back(layer, std::vector<std::string>{});
        it = std::prev(m_layerViews.end());
    }
    it->second.push_back(name);
    AddToMutexGroup(group, name);
}

void ViewModuleManager::StoreAndSubscribe(std::shared_ptr<IViewModule> view) {
    IViewModule* registered = view.get();
    std::string name = registered->GetName();
    if (const auto* replaced = Find(name)) {
        namesByView_.erase(replaced->get());
    }
    Set(name, std::move(view));
    namesByView_[registered] = std::move(name);
    registered->SubscribeEvents(*dispatcher_);
}

// A root without children, or whose first child has no UICamera, leaves no camera.
void ViewModuleManager::SetRoot(engine::GameObject* rootObject) {
    m_uiRoot = rootObject;
    m_uiCamera = nullptr;
    if (rootObject == nullptr || rootObject->transform()->childCount() == 0) {
        return;
    }
    m_uiCamera = TransformUtils::Component<engine::UICamera>(rootObject->transform()->GetChild(0));
}

void ViewModuleManager::OpenView(std::string_view name) {
    std::shared_ptr<IViewModule> view = Get(name);
    if (view == nullptr) {
        return;
    }
    CloseOthersOfGroup(name);
    // An object its page destroyed on close lives to the end of the frame: a page opened again
    // before then gets a new one, or it would show the dying object and be lost with it.
    auto recorded = m_viewObjects.find(name);
    if (recorded == m_viewObjects.end() || !recorded->second || engine::IsDestroyPending(recorded->second.Get())) {
        engine::GameObject* created = nullptr;
        if (!Guarded(name, "OnCreate", [&] { created = view->OnCreate(); })) {
            return;  // nothing to show
        }
        m_viewObjects[std::string(name)] = created;
        if (created != nullptr) {
            if (engine::GameObject* root = m_uiRoot.Get()) {
                created->transform()->SetParent(root->transform(), true);
            }
            created->transform()->SetLocalScale(engine::Vector3::one());
        }
    }
    SetOpenFlag(name, true);
    AssignDepth(*view, name);
    if (m_enabledOnlyWhileOpen.find(name) != m_enabledOnlyWhileOpen.end()) {
        SetViewComponentEnabled(name, true);
    }
    BringToFront(name);
    Guarded(name, "OnOpen", [&] { view->OnOpen(); });
}

void ViewModuleManager::CloseView(std::string_view name) {
    std::shared_ptr<IViewModule> view = Get(name);
    if (view == nullptr) {
        return;
    }
    auto recorded = m_viewObjects.find(name);
    if (recorded == m_viewObjects.end() || !recorded->second) {
        return;
    }
    recorded->second->transform()->SetLocalPosition(m_hiddenPosition);
    SetOpenFlag(name, false);
    Guarded(name, "OnClose", [&] { view->OnClose(); });
    // The event carries the name from kept storage, one place for each close that a listener
    // makes inside another: a view closed again allocates nothing.
    if (closeEventDepth_ == closeEventNames_.size()) {
        closeEventNames_.emplace_back();
    }
    std::string& closing = closeEventNames_[closeEventDepth_];
    closing.assign(name);
    struct Depth {
        size_t& depth;
        ~Depth() { --depth; }
    } depth{++closeEventDepth_};
    dispatcher_->Dispatch(EventMessage(LocalMessageType::CC_CLOSE_VIEW, engine::Boxed::OfKept(closing)));
    if (auto flag = m_enabledOnlyWhileOpen.find(name); flag != m_enabledOnlyWhileOpen.end()) {
        SetViewComponentEnabled(name, !flag->second);
    }
}

// Walks a copy of the names: close handlers may open and close other views.
// A closing view may register others: each name is copied into kept storage before its close,
// so the end of every run closes its pages without allocating.
void ViewModuleManager::CloseAllViews() {
    for (size_t i = 0; i < Keys().size(); ++i) {
        closingName_.assign(Keys()[i]);
        if (IsViewOpen(closingName_)) {
            CloseView(closingName_);
        }
    }
    ResetLayerDepths();
}

// An object destroyed while its page was open (or due to go at the frame's end) shows nothing:
// the page answers closed until it is opened again and made anew.
bool ViewModuleManager::IsViewOpen(std::string_view name) const {
    if (Find(name) == nullptr) {
        return false;
    }
    auto recorded = m_viewObjects.find(name);
    if (recorded == m_viewObjects.end() || !recorded->second || engine::IsDestroyPending(recorded->second.Get())) {
        return false;
    }
    auto flag = m_openFlags.find(name);
    return flag != m_openFlags.end() && flag->second;
}

bool ViewModuleManager::IsViewOpen(const IViewModule& view) const {
    auto named = namesByView_.find(&view);
    return named != namesByView_.end() && IsViewOpen(named->second);
}

engine::GameObject* ViewModuleManager::GetViewObject(std::string_view name) const {
    auto recorded = m_viewObjects.find(name);
    return recorded == m_viewObjects.end() ? nullptr : recorded->second.Get();
}

// Depths come from each panel's starting depth, so applying them again never adds up offsets.
int32_t ViewModuleManager::ApplyDepth(IViewModule& view, int32_t baseDepth) {
    return ApplyDepth(view.GetName(), baseDepth);
}

int32_t ViewModuleManager::ApplyDepth(std::string_view name, int32_t baseDepth) {
    auto recorded = m_viewObjects.find(name);
    if (recorded == m_viewObjects.end() || !recorded->second) {
        return 0;
    }
    int32_t highest = 0;
    // Kept storage: reopening a page walks its objects without allocating.
    recorded->second->transform()->Walk(true, walk_);
    panels_.clear();
    for (engine::Transform* node : walk_) {
        engine::GameObject* go = node->gameObject();
        for (int32_t i = 0; i < go->ComponentCount(); ++i) {
            if (auto* panel = dynamic_cast<engine::UIPanel*>(go->GetComponentAt(i))) {
                panels_.push_back(panel);
            }
        }
    }
    for (engine::UIPanel* panel : panels_) {
        const int32_t starting = panel->startingDepth();
        highest = std::max(highest, starting);
        panel->SetDepth(engine::WrapAdd(baseDepth, starting));
        if (auto* owned = dynamic_cast<XTSPanel*>(panel)) {
            owned->setViewModuleName(name);
        }
    }
    return highest;
}

void ViewModuleManager::SetUIInputEnabled(bool enabled) {
    if (!m_uiRoot) {
        return;
    }
    engine::UIToolkit::SetRunning(enabled);
    if (engine::UICamera* camera = m_uiCamera.Get()) {
        camera->gameObject()->SetActive(enabled);
    }
}

void ViewModuleManager::AssignDepth(IViewModule& view, std::string_view name) {
    (void)view;
    int32_t& counter = m_layerDepths[Index(GetViewLayer(name))];
    counter = engine::WrapAdd(counter, 1);
    const int32_t highest = ApplyDepth(name, counter);
    counter = engine::WrapAdd(counter, highest);
}

ViewLayer ViewModuleManager::GetViewLayer(std::string_view name) const {
    for (const auto& [layer, names] : m_layerViews) {
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return layer;
        }
    }
    return ViewLayer::VL_NORMAL;
}

void ViewModuleManager::SetOpenFlag(std::string_view name, bool open) {
    if (auto flag = m_openFlags.find(name); flag != m_openFlags.end()) {
        flag->second = open;
    } else {
        m_openFlags.emplace(std::string(name), open);
    }
}

// The others are closed from a copy of the group, and only when one is open: closes run handlers.
void ViewModuleManager::CloseOthersOfGroup(std::string_view name) {
    for (const auto& [group, names] : m_mutexGroups) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            continue;
        }
        const bool anyOpen = std::any_of(names.begin(), names.end(), [&](const std::string& member) {
            return member != name && IsViewOpen(member);
        });
        if (!anyOpen) {
            return;
        }
        const std::vector<std::string> members = names;
        for (const std::string& member : members) {
            if (member != name && IsViewOpen(member)) {
                CloseView(member);
            }
        }
        return;
    }
}

void ViewModuleManager::AddToMutexGroup(MutexType group, std::string_view name) {
    if (group == MutexType::NONE_MUTEX) {
        return;
    }
    auto it = std::find_if(m_mutexGroups.begin(), m_mutexGroups.end(),
                           [group](const auto& entry) { return entry.first == group; });
    if (it == m_mutexGroups.end()) {
        m_mutexGroups.emplace_back(group, std::vector<std::string>{});
        it = std::prev(m_mutexGroups.end());
    }
    it->second.emplace_back(name);
}

// Every open view steps back by 100 until it reaches the back plane; the named one comes forward.
void ViewModuleManager::BringToFront(std::string_view name) {
    auto named = m_viewObjects.find(name);
    if (named == m_viewObjects.end() || m_openFlags.find(name) == m_openFlags.end()) {
        return;
    }
    for (const auto& [viewName, open] : m_openFlags) {
        if (!open) {
            continue;
        }
        auto recorded = m_viewObjects.find(viewName);
        if (recorded == m_viewObjects.end() || !recorded->second) {
            continue;
        }
        engine::Transform* transform = recorded->second->transform();
        const engine::Vector3 position = transform->localPosition();
        if (position.z >= m_backPosition.z) {
            transform->SetLocalPosition(m_backPosition);
        } else {
            transform->SetLocalPosition({position.x + m_pushBackStep.x, position.y + m_pushBackStep.y,
                                         position.z + m_pushBackStep.z});
        }
    }
    if (engine::GameObject* object = named->second.Get()) {
        object->transform()->SetLocalPosition(m_frontPosition);
    }
}

void ViewModuleManager::ResetLayerDepths() {
    m_layerDepths = m_layerStartDepths;
}

void ViewModuleManager::SetViewComponentEnabled(std::string_view name, bool enabled) {
    auto it = viewComponents_.find(name);
    if (it != viewComponents_.end() && it->second) {
        it->second->SetEnabled(enabled);
    }
}

}  // namespace game
