#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/device/AdMediation.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouchDriver.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IModule.h"
#include "platform/ADUtils.h"
#include "platform/PlayerProfiler.h"
#include "persistence/SafePrefs.h"
#include "ui/framework/CommonPagesFixture.h"
#include "framework/UIHelper.h"

namespace game {

// Records the events a page posts, by id.
class ShopEventLog : public IEventHandler {
public:
    void HandleEvent(const EventMessage& message) override { ids.push_back(message.id); }
    int32_t Count(LocalMessageType id) const {
        int32_t n = 0;
        for (int32_t seen : ids) {
            n += seen == static_cast<int32_t>(id) ? 1 : 0;
        }
        return n;
    }
    std::vector<int32_t> ids;
};

// The common pages under the harness's UI root, a fresh in-memory store, the built-in sheets,
// a fixed local clock, the ad stand-in online with no video loaded, and the data modules the
// shop's pages fetch by name.
class ShopPagesFixture : public uitest::CommonPagesFixture {
protected:
    void SetUp() override {
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        PropUtil::ResetForTests();
        PlayerProfiler::ResetForTests();
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
        SetNow(kStart);
        CommonPagesFixture::SetUp();
        GameLog::m_enabled = true;
        engine::AdMediation::ResetForTests();
        engine::AdMediation::Initialize();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ADUtils::ResetForTests();
    }
    void TearDown() override {
        EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
        for (IEventHandler* handler : subscribers) {
            for (int32_t id = 0; id <= 200; ++id) {
                events.RemoveListener(id, handler);
                events.RemoveListener(id, handler);
            }
        }
        for (const std::string& name : modules) {
            Singleton<DataModuleManager>::GetInstance().Remove(name);
        }
        for (auto& view : registered) {
            views->Remove(view->GetName());
        }
        CommonPagesFixture::TearDown();
        engine::AdMediation::ResetForTests();
        engine::Application::ResetForTests();
        ADUtils::ResetForTests();
        PlayerProfiler::ResetForTests();
        PropUtil::ResetForTests();
        GameLog::m_enabled = false;
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // A view of the test, registered as the registrar does; its subscriptions go at tear-down.
    template <class T>
    std::shared_ptr<T> AddView() {
        auto view = std::make_shared<T>();
        Register(view);
        subscribers.push_back(view.get());
        return view;
    }
    template <class T>
    std::shared_ptr<T> AddModule() {
        auto module = std::make_shared<T>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(module);
        modules.push_back(module->GetName());
        subscribers.push_back(module.get());
        return module;
    }
    void Listen(LocalMessageType id) {
        Singleton<EventDispatcher>::GetInstance().AddListener(id, &posted);
        if (subscribers.empty() || subscribers.front() != &posted) {
            subscribers.insert(subscribers.begin(), &posted);
        }
    }
    static void Post(LocalMessageType id) { Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id)); }
    template <class T>
    static void Post(LocalMessageType id, T payload) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, std::move(payload)));
    }

    // The path below a page's root of a part named from its first object's name, wherever the
    // page holds that object (the shop's offers sit in its scrolling list).
    std::string Below(const std::string& viewName, const std::string& part) const {
        const size_t slash = part.find('/');
        engine::GameObject* page = views->GetViewObject(viewName);
        engine::GameObject* first = UIHelper::MapChildrenByName(page).Find(part.substr(0, slash));
        if (first == nullptr) {
            return part;
        }
        std::string path = first->name;
        for (engine::Transform* up = first->transform()->parent(); up != nullptr && up != page->transform();
             up = up->parent()) {
            path = up->gameObject()->name + "/" + path;
        }
        return slash == std::string::npos ? path : path + part.substr(slash);
    }
    // A player's tap on an object of a page's scrolling list: while the list's clip region hides
    // it, the list is dragged from its middle towards it (held until the fling dies away); then
    // the object is tapped where it shows. False when it never came into view.
    bool TapInList(const std::string& viewName, const std::string& listName, const std::string& name) {
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(views->GetViewObject(viewName));
        engine::GameObject* list = names.Find(listName);
        const engine::Ref<engine::GameObject> target(names.Find(name));
        if (list == nullptr || !target) {
            return false;
        }
        engine::UICamera& ui = *harness->camera();
        const engine::Vector2 grip = engine::UITouchDriver::ScreenPointOf(*list, ui);
        for (int32_t tries = 0; target && tries <= 20; ++tries) {
            const engine::Vector2 at = engine::UITouchDriver::ScreenPointOf(*target.Get(), ui);
            if (harness->ObjectAt(at) == target.Get()) {
                harness->TapAt(at);
                return true;
            }
            harness->DragAt(grip, {0.0f, std::clamp(grip.y - at.y, -150.0f, 150.0f)}, 6, true);
            harness->Step(10);
            harness->Release();
            harness->Step(30);
        }
        return false;
    }

    // The local clock: the UTC offset is zero, so local and UTC read the same.
    static void SetNow(engine::DateTime local) { engine::Clock::SetNowForTests(local); }
    static std::string Stamp(engine::DateTime local) {
        return DateTimeUtils::FormatDateTime(local, DateTimeUtils::StoredFormat);
    }
    static engine::DateTime Now() { return DateTimeUtils::GetNow(); }

    static inline const engine::DateTime kStart = engine::DateTime(2026, 3, 14, 9, 30, 0);

    std::shared_ptr<engine::MemoryStore> store;
    engine::LogCapture log;
    ShopEventLog posted;
    std::vector<IEventHandler*> subscribers;
    std::vector<std::string> modules;
};

}  // namespace game
