// A tour of every page the start-up registers, in the started game on its home page: each page
// opens, shows something, and leaves by its own close or back button (or the back key) as a
// player would leave it, with no error logged and nothing left open.
#include "HeadlessRunFixture.h"
#include "ClickTargets.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UITouchDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "meta/shop/GetRoleDialogViewModule.h"
#include "pages/ingame/InSituResurrectionViewModule.h"
#include "support/pages/TemplateVariant.h"
#include "run/MenuViewOptions.h"
#include "ui/framework/PageObjects.h"

namespace startup_tests {
namespace {

using game::ViewModuleManager;

game::ViewModuleManager& Views() {
    return game::Singleton<ViewModuleManager>::GetInstance();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Pages that are not left by a button of their own: the game's base pages, and pages that
// close themselves.
const std::map<std::string, std::string> kNotLeftByTheirOwnButton = {
    {"LoadingViewModule", "the start-up's loading page, closed by the menu"},
    {"LoginViewModule", "the home page itself"},
    {"MainViewModule", "the in-run overlay, left with the run"},
    {"TopViewModule", "the cover over page changes, closed by its loading bar"},
    {"ProcessingViewModule", "a spinner, closed by the work it waits for"},
    {"ToastViewModule", "a toast, closed by its own timer"},
    {"DownLoadViewModule", "the home page's download window, closed as the home page moves on"},
    {"PromptViewModule", "the run's start prompt, closed by the first press"},
    {"TutorialViewModule", "the run's tutorial prompt, closed by the first press"},
    // Pages of a run and of its end: a player meets them only there, and the run's tests
    // (revives by taps, the result flow in order) open and leave them as the game does.
    {"ResultNormalViewModule", "the result page of a finished run"},
    {"ArchivePointResurrectionViewModule", "the checkpoint revive of a death in a run"},
    {"InSituResurrectionViewModule", "the revive in place of a death in a run"},
    {"PurchaseSuperHeartViewModule", "the super-heart offer of a death in a run"},
    {"ArchivingPopViewModule", "the checkpoint purchase of a run"},
    {"ResultDoubleRewardViewModule", "the result page of a level's first completion"},
    {"ResultCountDownViewModule", "the result page of a player out of balls"},
    {"ResultLevelViewModule", "the hand-over from a finished level to the next"},
    {"ResultWelfareViewModule", "the gift popup over the continue countdown"},
    {"TicketsUseUpViewModule", "the tickets popup over the result page, whose close leaves the run"},
};

// The home page's tabs: opened and left as the menu does, by the tab it posts.
const std::map<std::string, game::TabNames> kTabs = {
    {"LevelListViewModule", game::TabNames::LevelList},
    {"LevelSetViewModule", game::TabNames::LevelSet},
    {"SettingsViewModule", game::TabNames::Setting},
};

// Every tab of the home page's bar; the tour opens the shop as a page of its own.
const std::map<std::string, game::TabNames> kHomeTabs = {
    {"LevelListViewModule", game::TabNames::LevelList},
    {"LevelSetViewModule", game::TabNames::LevelSet},
    {"SettingsViewModule", game::TabNames::Setting},
    {"ShoppingViewModule", game::TabNames::Shopping},
};

void PostTab(game::TabNames tab) {
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_TABNAME, tab));
}

// Pages whose way out is not named as one.
const std::map<std::string, std::string> kWayOut = {
    {"FragPopUpViewModule", "sprite_btn"},
    {"ReceiveCollectionRewardViewModule", "btn_get"},
};

// Pages that close at once when they have nothing to show: opened outside their moment, they
// must still log nothing.
const std::map<std::string, std::string> kCloseWithoutTheirSubject = {
    {"ShareViewModule", "nothing to share before a run"},
    {"RecommendLevelViewModule", "no level recommended"},
    {"CorvaneSaleViewModule", "no artist sale running"},
};

bool NamesAWayOut(const std::string& name) {
    for (const char* word : {"close", "cancel", "quit", "confirm", "abandon", "return", "exit", "button_ok"}) {
        if (name.find(word) != std::string::npos) {
            return true;
        }
    }
    return name.find("back") != std::string::npos && name.find("feedback") == std::string::npos &&
           name.find("background") == std::string::npos;
}

// The active, enabled button of the page that leaves it.
engine::GameObject* LeaveButton(const std::string& view, engine::GameObject* page) {
    const auto named = kWayOut.find(view);
    for (engine::Transform* node : page->transform()->Walk(false)) {
        auto* button = node->gameObject()->GetComponent<engine::UIButton>();
        if (button == nullptr || !button->isEnabled()) {
            continue;
        }
        if (named != kWayOut.end() ? node->gameObject()->name == named->second
                                   : NamesAWayOut(Lower(node->gameObject()->name))) {
            return node->gameObject();
        }
    }
    return nullptr;
}

// The path a player's tap names: the page's template name, then each object down to it.
std::string PathOf(engine::GameObject* page, engine::GameObject* object) {
    std::string path;
    for (engine::Transform* node = object->transform(); node != nullptr && node->gameObject() != page;
         node = node->parent()) {
        path = "/" + node->gameObject()->name + path;
    }
    return std::string(game::PageObjects::TemplateName(page)) + path;
}

// Leaves the open page as a player would; answers how.
std::string Leave(HeadlessRun& run, const std::string& name, engine::GameObject* page) {
    engine::GameObject* leave = kTabs.contains(name) ? nullptr : LeaveButton(name, page);
    const std::string way = kTabs.contains(name) ? std::string("the home tab")
                            : leave != nullptr   ? "a tap on " + PathOf(page, leave)
                                                 : "the back key";
    if (kTabs.contains(name)) {
        PostTab(game::TabNames::Home);
    } else if (leave != nullptr) {
        run.TapObject(PathOf(page, leave));  // a page may take its button away as it closes
    } else {
        run.PressEscape();
    }
    run.StepUntil([&name] { return !Views().IsViewOpen(name); }, 120);
    return way;
}

bool ShowsSomething(engine::GameObject* page) {
    for (engine::Transform* node : page->transform()->Walk(false)) {
        // A popup may open on a picture alone (a gift box before its reward shows).
        if (node->gameObject()->GetComponent<engine::UILabel>() != nullptr ||
            node->gameObject()->GetComponent<engine::UIButton>() != nullptr ||
            node->gameObject()->GetComponent<engine::UITexture>() != nullptr) {
            return true;
        }
    }
    return false;
}

TEST_F(HeadlessRunTest, EveryRegisteredPageOpensShowsItselfAndIsLeftByItsOwnWayOut) {
    ASSERT_TRUE(InMenu());
    run->StepUntil([] { return MenuController::Current()->m_backKeyEnabled; }, 120);
    const std::vector<std::string> names(Views().Keys().begin(), Views().Keys().end());
    const std::set<std::string, std::less<>> openBefore = run->openPages();
    size_t toured = 0;
    for (const std::string& name : names) {
        if (kNotLeftByTheirOwnButton.contains(name)) {
            continue;
        }
        engine::LogCapture log;
        if (kTabs.contains(name)) {
            PostTab(kTabs.at(name));
        } else {
            Views().OpenView(name);
        }
        for (int32_t i = 0; i < 10; ++i) {
            run->StepFrame();
        }
        engine::GameObject* page = Views().GetViewObject(name);
        if (!Views().IsViewOpen(name)) {
            EXPECT_TRUE(kCloseWithoutTheirSubject.contains(name)) << name << " did not stay open";
        } else if (page == nullptr || !ShowsSomething(page)) {
            ADD_FAILURE() << name << " shows nothing";
        } else {
            ExpectEveryClickTargetReachable(name, page, DragOn(*run, HeadlessRun::Options{}.dt));  // as the tour opened it
            const std::string way = Leave(*run, name, page);
            EXPECT_FALSE(Views().IsViewOpen(name)) << name << " is still open after " << way;
            ++toured;
        }
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.type, engine::LogType::Log) << name << " logged: " << entry.message;
        }
        // A page that its way out opens (the next of a chain) is left by its own way out too.
        for (const std::string& other : names) {
            if (Views().IsViewOpen(other) && !openBefore.contains(other)) {
                if (engine::GameObject* next = Views().GetViewObject(other)) {
                    Leave(*run, other, next);
                }
                if (Views().IsViewOpen(other)) {
                    ADD_FAILURE() << name << " left " << other << " open";
                    Views().CloseView(other);
                }
            }
        }
        run->StepFrame();
    }
    EXPECT_EQ(toured + kNotLeftByTheirOwnButton.size() + kCloseWithoutTheirSubject.size(), names.size())
        << "a page of the tables is no longer registered";
    EXPECT_TRUE(InMenu());
}

// A page whose template cannot be made is reported by the registry and does not open, where it
// would open without its parts and fail at the first use.
TEST_F(HeadlessRunTest, APageWhoseTemplateCannotBeMadeIsReportedAndDoesNotOpen) {
    ASSERT_TRUE(InMenu());
    struct Case {
        const char* page;
        const char* templatePath;
    };
    const Case cases[] = {
        {"GetRoleDialogViewModule", game::GetRoleDialogViewModule::kTemplate},
        {"InSituResurrectionViewModule", game::InSituResurrectionViewModule::kTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        engine::LogCapture log;
        {
            const game::pages::UnreadableTemplate unreadable(c.templatePath);
            Views().OpenView(c.page);
            run->StepFrame();
            EXPECT_FALSE(Views().IsViewOpen(c.page));
            const std::string reported = std::string("VWMG: ERROR: ") + c.page + ".OnCreate: no template at \"" +
                                         c.templatePath + "\"";
            EXPECT_EQ(log.CountContaining(reported), 1) << reported;
        }
        // Made again, the page opens as before.
        Views().OpenView(c.page);
        run->StepFrame();
        EXPECT_TRUE(Views().IsViewOpen(c.page));
        Views().CloseView(c.page);
        run->StepFrame();
    }
    EXPECT_TRUE(InMenu());
}

// A template without one of a page's named parts: the registry reports the part, the page does
// not open, and no half-made page stays in the scene.
TEST_F(HeadlessRunTest, APageTemplateWithoutANamedPartIsReportedAndLeavesNothingBehind) {
    ASSERT_TRUE(InMenu());
    struct Case {
        const char* page;
        const char* templatePath;
        const char* part;
    };
    const Case cases[] = {
        {"ClimbingTowerViewModule", "Prefab/UI/ClimbingTowerUI", "btn_fill"},
        {"ClimbTowerViewModule", "Prefab/UI/ClimbTowerRetainUI", "think_again"},
        {"ReceiveCollectionRewardViewModule", "Prefab/UI/ReceiveCollectionRewardUI", "btn_get"},
        {"FirstCollectFragUI", "Prefab/UI/FirstCollectFragUI", "KnowButton"},
        {"FragPopUpViewModule", "Prefab/UI/FragPopupUI", "sprite_btn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const std::string templateName = std::string(c.templatePath).substr(std::string("Prefab/UI/").size());
        engine::LogCapture log;
        const int32_t before = game::pages::TemplateVariant::Instances(templateName);
        {
            const game::pages::TemplateVariant variant(c.templatePath, c.part);
            Views().OpenView(c.page);
            run->StepFrame();
            EXPECT_FALSE(Views().IsViewOpen(c.page));
            EXPECT_EQ(log.CountContaining(std::string(c.page) + ".OnCreate: The given key '" + c.part + "' was not present"), 1);
            EXPECT_EQ(game::pages::TemplateVariant::Instances(templateName), before);
            EXPECT_EQ(Views().GetViewObject(c.page), nullptr);
        }
    }
    EXPECT_TRUE(InMenu());
}

// A tab lies over the home page's start page: wherever it shows, a tap reaches the tab or the tab
// bar below it, never the start page or the home page behind them, and every tab button is
// within reach.
TEST_F(HeadlessRunTest, AHomeTabCoversTheStartPageAndLeavesTheTabBarInReach) {
    ASSERT_TRUE(InMenu());
    run->StepUntil([] { return MenuController::Current()->m_backKeyEnabled; }, 120);
    game::ViewPool* pool = Views().GetViewPool();
    ASSERT_NE(pool, nullptr);
    engine::GameObject* bar = pool->m_tab.Get();
    ASSERT_NE(bar, nullptr);
    engine::UICamera* ui = engine::UITouchDriver::CameraOf(Views().GetRoot());
    ASSERT_NE(ui, nullptr);
    for (const auto& [name, tab] : kHomeTabs) {
        SCOPED_TRACE(name);
        PostTab(tab);
        run->StepUntil([] { return false; }, 60);  // back on the start page, which comes to rest
        engine::GameObject* page = Views().GetViewObject(name);
        ASSERT_TRUE(Views().IsViewOpen(name));
        ASSERT_NE(page, nullptr);
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        for (int32_t i = 1; i < 12; ++i) {
            for (int32_t j = 1; j < 20; ++j) {
                const engine::Vector2 point{width * static_cast<float>(i) / 12.0f, height * static_cast<float>(j) / 20.0f};
                const engine::GameObject* reached = ui->Raycast(point);
                EXPECT_TRUE(reached != nullptr && (reached->transform()->IsChildOf(page->transform()) ||
                                                   reached->transform()->IsChildOf(bar->transform())))
                    << "a tap at " << point.x << ", " << point.y << " reaches "
                    << (reached == nullptr ? std::string("nothing") : reached->name);
            }
        }
        size_t buttons = 0;
        for (engine::Transform* node : bar->transform()->Walk(false)) {
            if (node->gameObject()->GetComponent<engine::BoxCollider>() != nullptr && TakesClicks(node->gameObject())) {
                ++buttons;
                EXPECT_EQ(ui->Raycast(engine::UITouchDriver::ScreenPointOf(*node->gameObject(), *ui)), node->gameObject())
                    << node->gameObject()->name;
            }
        }
        EXPECT_EQ(buttons, 5u);
        PostTab(game::TabNames::Home);
        run->StepUntil([&name] { return !Views().IsViewOpen(name); }, 120);
    }
    EXPECT_TRUE(InMenu());
}

// Pages that destroy their object on close and make a new one on open: closed and opened again
// before the frame ends, each shows a live object of its own and closes again as usual.
TEST_F(HeadlessRunTest, APageClosedAndOpenedAgainInOneFrameShowsANewObjectAndClosesAgain) {
    ASSERT_TRUE(InMenu());
    for (const char* name :
         {"ToastViewModule", "DialogAllScreenTipsViewModule", "BuyDiamondViewModule", "SelectLanguageViewModule"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        Views().OpenView(name);
        run->StepFrame();
        ASSERT_TRUE(Views().IsViewOpen(name));
        const engine::Ref<engine::GameObject> first(Views().GetViewObject(name));
        Views().CloseView(name);
        Views().OpenView(name);
        for (int32_t i = 0; i < 3; ++i) {
            run->StepFrame();
        }
        EXPECT_FALSE(first) << "the closed object outlives its frame";
        engine::GameObject* page = Views().GetViewObject(name);
        ASSERT_NE(page, nullptr) << "open, but its object is gone";
        EXPECT_TRUE(Views().IsViewOpen(name));
        EXPECT_TRUE(page->activeInHierarchy());
        EXPECT_TRUE(page->transform()->IsChildOf(Views().GetRoot()->transform()));
        EXPECT_EQ(page->transform()->localPosition().x, ViewModuleManager::m_frontPosition.x);
        EXPECT_TRUE(ShowsSomething(page));
        Views().CloseView(name);
        run->StepFrame();
        EXPECT_FALSE(Views().IsViewOpen(name));
        EXPECT_EQ(Views().GetViewObject(name), nullptr);
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.type, engine::LogType::Log) << entry.message;
        }
    }
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace startup_tests
