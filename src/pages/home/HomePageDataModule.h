#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/IModule.h"
#include "pages/home/HomePage.h"

namespace game {

// The home-page promotion of this launch and, across launches, the id of the promotion last
// shown with its show and click counts.
class HomePageDataModule : public IDataModule {
public:
    std::string GetName() const override { return "HomePageDataModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}

    const std::optional<HomePage>& Page() const { return m_page; }
    void SetPage(HomePage page) { m_page = std::move(page); }
    bool IsPageValid() const { return m_page.has_value() && m_page->m_isSuccess; }
    static int32_t GetShowCount();
    static void SetShowCount(int32_t count);
    static int32_t GetClickCount();
    static void SetClickCount(int32_t count);
    static std::string GetCurrentId();
    static void SetCurrentId(const std::string& id);

private:
    std::optional<HomePage> m_page;
};

}  // namespace game
