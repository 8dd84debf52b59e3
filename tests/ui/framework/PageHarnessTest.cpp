#include "support/pages/PageHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"

namespace {

using game::pages::PageHarness;

// A view whose page is an instance of a generated template, its root renamed when asked.
class TemplateView : public game::IViewModule {
public:
    TemplateView(std::string name, std::string path, std::string rootName = "")
        : name_(std::move(name)), path_(std::move(path)), rootName_(std::move(rootName)) {}
    std::string GetName() const override { return name_; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    engine::GameObject* OnCreate() override {
        const auto page = engine::Resources::Load<engine::GameObjectTemplate>(path_);
        if (page == nullptr) {
            return nullptr;
        }
        engine::GameObject* root = page->Instantiate();
        if (!rootName_.empty()) {
            root->name = rootName_;
        }
        return root;
    }
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
    int opened = 0;
    int closed = 0;

private:
    std::string name_, path_, rootName_;
};

class PageHarnessTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        harness.reset();
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
    }
    std::shared_ptr<TemplateView> Register(const std::string& name, const std::string& path, const std::string& rootName = "") {
        auto view = std::make_shared<TemplateView>(name, path, rootName);
        game::Singleton<game::ViewModuleManager>::GetInstance().RegisterView(view, game::ViewLayer::VL_NORMAL,
                                                                             game::MutexType::NONE_MUTEX);
        return view;
    }
    PageHarness& Pages() {
        if (harness == nullptr) {
            harness = std::make_unique<PageHarness>();
        }
        return *harness;
    }
    static void OnClick(engine::GameObject& go, int& count) {
        go.GetComponent<engine::UIButton>()->onClick.push_back([&count] { ++count; });
    }

    std::unique_ptr<PageHarness> harness;
};

TEST_F(PageHarnessTest, OpensAGeneratedPageAndReadsWhatItShows) {
    auto view = Register("HarnessDialog", "Prefabs/ViewPool/m_Dialog");
    PageHarness& pages = Pages();
    ASSERT_NE(pages.camera(), nullptr);
    pages.Open("HarnessDialog");
    ASSERT_TRUE(pages.IsOpen("HarnessDialog"));
    EXPECT_EQ(view->opened, 1);
    pages.Get("m_Dialog/getfreeleabel").GetComponent<engine::UILabel>()->text = "Go on?";
    pages.Get("yesLabel").GetComponent<engine::UILabel>()->text = "Yes";
    auto* bg = pages.Get("bg").GetComponent<engine::UISprite>();
    bg->spriteName = "ball_1";
    bg->SetFillAmount(0.25f);
    pages.Get("All_close").SetActive(false);

    const PageHarness::Shown shown = pages.Read();
    const PageHarness::Shown* dialog = shown.Child("m_Dialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Child("getfreeleabel"), nullptr);
    EXPECT_EQ(dialog->Child("getfreeleabel")->text, "Go on?");
    ASSERT_NE(dialog->Child("yesButton"), nullptr);
    EXPECT_TRUE(dialog->Child("yesButton")->button);
    ASSERT_NE(dialog->Child("yesButton")->Child("yesLabel"), nullptr);
    EXPECT_EQ(dialog->Child("All_close"), nullptr);  // inactive: not shown
    EXPECT_EQ(pages.Text("m_Dialog/yesButton/yesLabel"), "Yes");
    EXPECT_EQ(pages.Sprite("bg"), "ball_1");
    EXPECT_FLOAT_EQ(pages.Fill("bg"), 0.25f);
    EXPECT_FLOAT_EQ(pages.Alpha("bg"), 1.0f);
    EXPECT_TRUE(pages.IsShown("m_Dialog/noButton/noLabel"));
    EXPECT_FALSE(pages.IsShown("All_close"));
    EXPECT_THROW(pages.Text("bg"), std::out_of_range);
    EXPECT_THROW(pages.Get("m_Dialog/nothing"), std::out_of_range);

    const std::string printed = pages.Print("m_Dialog");
    EXPECT_NE(printed.find("m_Dialog\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\n  getfreeleabel \"Go on?\"\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\n    yesLabel \"Yes\"\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("bg sprite=ball_1 fill=0.25\n"), std::string::npos) << printed;

    pages.Close("HarnessDialog");
    EXPECT_EQ(view->closed, 1);
    EXPECT_FALSE(pages.IsShown("m_Dialog/getfreeleabel"));
    EXPECT_TRUE(pages.Read().children.empty());
}

// A tap goes through the UI camera to the button under the point: its handlers run, those of
// the other buttons do not.
TEST_F(PageHarnessTest, ATapRunsTheHandlersOfTheButtonUnderIt) {
    Register("HarnessTapDialog", "Prefabs/ViewPool/m_Dialog");
    PageHarness& pages = Pages();
    pages.Open("HarnessTapDialog");
    int yes = 0;
    int no = 0;
    OnClick(pages.Get("yesButton"), yes);
    OnClick(pages.Get("noButton"), no);
    EXPECT_EQ(pages.Tap("m_Dialog/yesButton").Get(), pages.Find("yesButton"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    pages.Tap("noButton");
    EXPECT_EQ(no, 1);
    // A press alone clicks nothing; the release over the same button does.
    pages.Press("yesButton");
    EXPECT_EQ(yes, 1);
    pages.Release();
    EXPECT_EQ(yes, 2);
    // Beside every widget the touch reaches the page's own panel, which closes nothing here.
    EXPECT_EQ(pages.TapAt({5.0f, 5.0f}).Get(), pages.Find("m_Dialog"));
    EXPECT_TRUE(pages.IsOpen("HarnessTapDialog"));
    EXPECT_EQ(yes + no, 3);
}

// The page opened last lies in front: a button of the page below, under one of it, is not
// reached; once the page in front closes, it is.
TEST_F(PageHarnessTest, AButtonCoveredByAPageInFrontIsNotReached) {
    Register("HarnessLower", "Prefabs/ViewPool/m_Dialog", "Lower");
    Register("HarnessUpper", "Prefabs/ViewPool/m_Dialog", "Upper");
    PageHarness& pages = Pages();
    pages.Open("HarnessLower");
    pages.Open("HarnessUpper");
    int lower = 0;
    int upper = 0;
    OnClick(pages.Get("Lower/yesButton"), lower);
    OnClick(pages.Get("Upper/yesButton"), upper);
    EXPECT_EQ(pages.Tap("Lower/yesButton").Get(), pages.Find("Upper/yesButton"));
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1);
    pages.Close("HarnessUpper");
    EXPECT_EQ(pages.Tap("Lower/yesButton").Get(), pages.Find("Lower/yesButton"));
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
}

// A drag that starts on a row of the settings list moves the list's scroll view, and clicks
// nothing; a row outside the list's clip region is not reached until the list brings it in.
TEST_F(PageHarnessTest, ADragOnARowReachesTheScrollView) {
    Register("HarnessSettings", "Prefab/UI/SettingUI");
    PageHarness& pages = Pages();
    pages.Open("HarnessSettings");
    int music = 0;
    int sound = 0;
    OnClick(pages.Get("MusicBgSprite"), music);
    OnClick(pages.Get("SoundBgSprite"), sound);
    auto* scroll = pages.Get("Scroll View").GetComponent<engine::UIScrollView>();
    ASSERT_NE(scroll, nullptr);
    int started = 0;
    scroll->onDragStarted = [&started] { ++started; };
    EXPECT_EQ(pages.Tap("SoundBgSprite").Get(), pages.Find("SettingUI"));  // clipped away: the page's panel takes it
    const float before = pages.Get("Scroll View").transform()->localPosition().y;

    EXPECT_EQ(pages.Drag("MusicBgSprite", {0.0f, 120.0f}).Get(), pages.Find("MusicBgSprite"));
    pages.Seconds(1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(music, 0);
    EXPECT_GT(pages.Get("Scroll View").transform()->localPosition().y, before + 60.0f);
    EXPECT_EQ(pages.Tap("SoundBgSprite").Get(), pages.Find("SoundBgSprite"));
    EXPECT_EQ(sound, 1);
}

// The generated tips page is a tip: its OK button takes its own taps, a tap anywhere else
// closes the page.
TEST_F(PageHarnessTest, ATipPageClosesOnATapBesideItsButton) {
    Register("HarnessTips", "Prefab/UI/DialogAllScreenTips");
    PageHarness& pages = Pages();
    pages.Open("HarnessTips");
    int ok = 0;
    OnClick(pages.Get("Button_OK"), ok);
    pages.Tap("DialogAllScreenTips/Button_OK");
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(pages.IsOpen("HarnessTips"));
    EXPECT_EQ(pages.TapAt({20.0f, 1200.0f}).Get(), pages.Find("DialogAllScreenTips"));
    EXPECT_FALSE(pages.IsOpen("HarnessTips"));
    EXPECT_EQ(ok, 1);
}

}  // namespace
