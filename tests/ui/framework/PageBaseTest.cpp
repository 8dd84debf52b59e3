/*
 * Exercises the page base in two ways: through a small page that counts its calls and is opened
 * and closed by the view registry, and through the static functions that handle template
 * instances. In the page, OnCreate makes the instance and maps its children by name, OnOpen wires
 * the button and shows the texts, and OnClose drops the map and releases the instance. Prepare
 * makes instances ahead of time, Instantiate hands out a waiting one or makes one on the spot, and
 * PreparedCount tells how many wait. The dispatcher and the registry outlast a test, which shapes
 * the fixture's set-up and clean-up.
 */
#include "ui/framework/PageBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIPointer.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/UIHelper.h"
#include "framework/ViewModuleManager.h"
#include "support/pages/PageHarness.h"

namespace game {
namespace {

// The template has the two children CountingPage looks up, "title" and "btn_know".
constexpr const char* kTemplate = "Prefab/UI/ExperienceRuleUI";

// A page of the base's shape: its "title" shows how often its texts were set, "btn_know"
// closes it, and it also listens to the props event, which it counts.
class CountingPage : public PageBase {
public:
    CountingPage(std::string name, std::string path, bool required)
        : name_(std::move(name)), path_(std::move(path)), required_(required) {}
    std::string GetName() const override { return name_; }
    // The base is called first because it subscribes the page to the language event; without that
    // call the texts would no longer follow a language change.
    void SubscribeEvents(EventDispatcher& dispatcher) override {
        PageBase::SubscribeEvents(dispatcher);
        dispatcher.AddListener(LocalMessageType::CC_PROP_REFRESH, this);
    }
    void HandleEvent(const EventMessage& message) override {
        // HandleLanguage returns true for a message it has dealt with, so only what it declines is
        // counted as the page's own.
        if (!HandleLanguage(message)) {
            ++others;
        }
    }
    // A null result tells the registry that there is no page to show, and it then keeps no view
    // object. The children are mapped only once an instance exists. The required flag picks the
    // call that logs an error for a missing template over the one that stays silent.
    engine::GameObject* OnCreate() override {
        root_ = required_ ? InstantiateRequired(path_) : Instantiate(path_);
        if (!root_) {
            return nullptr;
        }
        children_ = UIHelper::MapChildrenByName(root_.Get());
        return root_.Get();
    }
    void OnOpen() override {
        if (!root_) {
            return;
        }
        // Set again at each open, because after a close the next instance has a new button without
        // a handler.
        engine::UIEventListener::Get(children_.Get("btn_know"))->onClick = [this](engine::GameObject*) { Close(); };
        RefreshTexts();
    }
    void OnClose() override {
        // The map goes first, since it refers to objects of the instance that the next line
        // releases. The counters are left alone and go on across a reopening.
        children_ = UIHelper::NameMap();
        Release(root_, path_, true);
    }
    // Counts the call even when there is no instance, so that a test also notices a refresh that
    // shows nothing.
    void RefreshTexts() override {
        ++refreshes;
        if (root_) {
            children_.Component<engine::UILabel>("title")->text = "shown " + std::to_string(refreshes);
        }
    }
    int refreshes = 0;
    int others = 0;

private:
    std::string name_, path_;
    bool required_;
    engine::Ref<engine::GameObject> root_;
    UIHelper::NameMap children_;
};

class PageBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        harness = std::make_unique<pages::PageHarness>();
    }
    void TearDown() override {
        // The registry keeps the pages after the test, so one that still listened would go on
        // answering the events of later tests. Removal covers both events a CountingPage
        // subscribes to; a further one would have to be added here.
        for (const auto& page : pages_) {
            for (auto id : {LocalMessageType::CC_REFRESH_LANGUAGE, LocalMessageType::CC_PROP_REFRESH}) {
                Events().RemoveListener(id, page.get());
            }
        }
        // The order is the reverse of SetUp: the harness and its objects go before the engine they
        // live in is reset.
        harness.reset();
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        engine::UIPointer::ResetForTests();
        engine::Resources::ResetForTests();
    }
    // Registered under a name of its own: the registry keeps its views for the process.
    CountingPage& Register(const std::string& path, bool required = false) {
        // The counter is static and runs on from test to test, so no name is registered twice in
        // one process. The returned reference stays valid through the test because pages_ shares
        // the ownership.
        const std::string name = "CountingPage" + std::to_string(++s_made);
        auto page = std::make_shared<CountingPage>(name, path, required);
        Singleton<ViewModuleManager>::GetInstance().RegisterView(page, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        pages_.push_back(page);
        return *page;
    }
    static EventDispatcher& Events() { return Singleton<EventDispatcher>::GetInstance(); }
    static void ChangeLanguage() { Events().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE)); }

    std::unique_ptr<pages::PageHarness> harness;

private:
    static inline int s_made = 0;
    std::vector<std::shared_ptr<CountingPage>> pages_;
};

TEST_F(PageBaseTest, TheLanguageEventShowsTheTextsAgainOnlyWhileThePageIsOpen) {
    CountingPage& page = Register(kTemplate);
    ChangeLanguage();
    EXPECT_EQ(0, page.refreshes);  // never opened

    harness->Open(page.GetName());
    EXPECT_EQ("shown 1", harness->Text("ExperienceRuleUI/title"));
    ChangeLanguage();
    ChangeLanguage();
    // One refresh came from the open and one from each of the two language events, which makes
    // three.
    EXPECT_EQ("shown 3", harness->Text("ExperienceRuleUI/title"));

    // Another event the page listens to is its own: the base leaves it to the page.
    Events().Dispatch(EventMessage(LocalMessageType::CC_PROP_REFRESH));
    EXPECT_EQ(1, page.others);
    EXPECT_EQ(3, page.refreshes);

    harness->Close(page.GetName());
    ChangeLanguage();
    EXPECT_EQ(3, page.refreshes);
    EXPECT_EQ(1, page.others);
}

TEST_F(PageBaseTest, ItsCloseGoesThroughTheRegistryAndFreesTheTemplate) {
    CountingPage& page = Register(kTemplate);
    std::vector<std::string> closed;
    // Collects the names carried by the close event. This shows that a tap on the page's own
    // button goes through the registry, since a page that merely destroyed its instance would
    // leave the list empty. PayloadIf gives null when the payload is of another type.
    struct CloseRecorder : IEventHandler {
        std::vector<std::string>* names;
        void HandleEvent(const EventMessage& message) override {
            if (const std::string* name = message.PayloadIf<std::string>()) {
                names->push_back(*name);
            }
        }
    } recorder;
    recorder.names = &closed;
    Events().AddListener(LocalMessageType::CC_CLOSE_VIEW, &recorder);
    harness->Open(page.GetName());
    // Taken while the page is open, so the later comparison needs no fixed number of loaded
    // resources.
    const int32_t loadedWhileOpen = engine::Resources::LoadedCount();
    harness->Tap("ExperienceRuleUI/btn_know");
    // Taken off before the checks, because the recorder is a local object and the dispatcher would
    // be left with a pointer to it after the test.
    Events().RemoveListener(LocalMessageType::CC_CLOSE_VIEW, &recorder);

    EXPECT_FALSE(harness->IsOpen(page.GetName()));
    EXPECT_EQ(std::vector<std::string>{page.GetName()}, closed);
    EXPECT_EQ(nullptr, harness->Find("ExperienceRuleUI"));
    EXPECT_LT(engine::Resources::LoadedCount(), loadedWhileOpen);  // the page's template is freed

    // Opened again, it is made again from its template.
    harness->Open(page.GetName());
    // The page object is the same and its count goes on to 2, while the instance that shows it is
    // new.
    EXPECT_EQ("shown 2", harness->Text("ExperienceRuleUI/title"));
}

// What an instance shows and how it moves: every object (inactive ones too) with its pose, its
// labels' texts, its sprites and the progress of its tweens.
std::string Describe(engine::GameObject* instance) {
    // The stream prints floats with its default of six significant digits, so tiny rounding
    // differences in poses and tween factors do not make two descriptions differ.
    std::ostringstream out;
    // Whether it has a parent is part of the description, so an instance left under some holder
    // after waiting would not pass for a fresh one.
    out << instance->name << " root:" << (instance->transform()->parent() == nullptr) << "\n";
    for (engine::Transform* node : instance->transform()->Walk(true)) {
        engine::GameObject* go = node->gameObject();
        const engine::Vector3 at = node->localPosition();
        const engine::Vector3 scale = node->localScale();
        out << go->name << " active:" << go->activeInHierarchy() << " at:" << at.x << "," << at.y << "," << at.z
            << " scale:" << scale.x << "," << scale.y;
        if (auto* label = go->GetComponent<engine::UILabel>()) {
            out << " text:" << label->text;
        }
        if (auto* sprite = go->GetComponent<engine::UISprite>()) {
            out << " sprite:" << sprite->spriteName << " " << sprite->width() << "x" << sprite->height();
        }
        for (auto* tween : go->GetComponents<engine::UITweener>()) {
            // The factor tells how far a tween has run, and so gives away one that already played.
            out << " tween:" << tween->enabled() << "@" << tween->tweenFactor();
        }
        out << "\n";
    }
    return out.str();
}

TEST_F(PageBaseTest, APreparedInstanceWaitsUntouchedAndIsTakenOnceAsAFreshOne) {
    // A page whose tween plays from its start: one that woke while waiting would be further on.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "prepared-pages";
    std::filesystem::create_directories(folder / "Prefab/UI");
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the template is looked up.
    std::ofstream(folder / "Prefab/UI/MovingUI.prefab")
        << R"({"type": "GameObject", "name": "MovingUI", "children": [{"name": "moving", "components": [)"
        << R"({"type": "UILabel", "fields": {"text": "on its way"}},)"
        << R"({"type": "TweenPosition", "fields": {"from": [0, 0, 0], "to": [0, 300, 0], "duration": 5}}]}]})";
    // With the folder added as a root, the written prefab is found by the same kind of path as the
    // others.
    engine::Resources::AddRoot(folder);
    for (const char* path : {"Prefab/UI/MovingUI", kTemplate, "Prefab/UI/ResultDoubleRewardUI"}) {
        SCOPED_TRACE(path);
        engine::GameObject* fresh = PageBase::Instantiate(path);
        ASSERT_NE(fresh, nullptr);
        // One step before describing, the same as the prepared instance gets after it is taken;
        // otherwise their tweens would differ by a frame.
        engine::Engine::Step(0.1f);
        const std::string freshlyMade = Describe(fresh);
        engine::DestroyImmediate(fresh);

        PageBase::Prepare(path);
        PageBase::Prepare(path);  // one is ready already
        EXPECT_EQ(PageBase::PreparedCount(path), 1);
        // Thirty steps of 0.1 s make 3 s. A tween of 5 s that ran meanwhile would be past its
        // half, and the descriptions could not match.
        for (int i = 0; i < 30; ++i) {
            engine::Engine::Step(0.1f);  // nothing of it plays while it waits
        }
        engine::GameObject* taken = PageBase::Instantiate(path);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(PageBase::PreparedCount(path), 0);  // only one was made
        engine::Engine::Step(0.1f);
        EXPECT_EQ(Describe(taken), freshlyMade);

        engine::GameObject* next = PageBase::Instantiate(path);  // none ready: made now
        // The taken instance is still alive here, so a different pointer means a different object.
        // Had it been destroyed first, the new one could have been given the same address.
        EXPECT_NE(next, taken);
        engine::DestroyImmediate(taken);
        engine::DestroyImmediate(next);
    }
    // The number is a target and not an addition: of 3 ready ones one is taken, which leaves 2,
    // and the second call makes 1 more to reach 3 again.
    PageBase::Prepare(kTemplate, 3);
    EXPECT_EQ(PageBase::PreparedCount(kTemplate), 3);
    engine::GameObject* first = PageBase::Instantiate(kTemplate);
    PageBase::Prepare(kTemplate, 3);  // one made again in the taken one's place
    EXPECT_EQ(PageBase::PreparedCount(kTemplate), 3);
    engine::DestroyImmediate(first);
    // A missing template leaves nothing waiting, whatever number was asked for.
    PageBase::Prepare("Prefab/UI/NoSuchPage", 2);
    EXPECT_EQ(PageBase::PreparedCount("Prefab/UI/NoSuchPage"), 0);
}

// Whether made at once or ahead, an instance is handed over with the map of its own objects, the
// one a map made after taking it would be; a missing template hands over an empty map.
TEST_F(PageBaseTest, AnInstanceComesWithTheMapOfItsOwnObjects) {
    for (const bool prepared : {false, true}) {
        for (const char* path : {kTemplate, "Prefab/UI/ResultDoubleRewardUI", "Prefab/UI/ResultRecommendItem"}) {
            SCOPED_TRACE(std::string(path) + (prepared ? " prepared" : " made at once"));
            if (prepared) {
                // Two are prepared for the two takes below, so both come from the waiting ones,
                // and a second instance given the map of the first would be noticed.
                PageBase::Prepare(path, 2);
            }
            std::vector<engine::GameObject*> taken;
            for (int i = 0; i < 2; ++i) {
                UIHelper::NameMap parts;
                engine::GameObject* instance = PageBase::Instantiate(path, parts);
                ASSERT_NE(instance, nullptr);
                taken.push_back(instance);
                engine::Engine::Step(0.1f);
                const UIHelper::NameMap mapped = UIHelper::MapChildrenByName(instance);
                EXPECT_GT(parts.size(), 1u);
                EXPECT_EQ(parts.size(), mapped.size());
                // The maps are compared with each other and not with the node, because Find gives
                // one object for a name. Where several objects share a name, both maps must have
                // picked the same one.
                for (engine::Transform* node : instance->transform()->Walk(true)) {
                    const std::string& name = node->gameObject()->name;
                    EXPECT_EQ(parts.Find(name), mapped.Find(name)) << name;
                }
            }
            EXPECT_EQ(PageBase::PreparedCount(path), 0);
            for (engine::GameObject* instance : taken) {
                engine::DestroyImmediate(instance);
            }
        }
    }
    engine::GameObject* earlier = PageBase::Instantiate(kTemplate);
    // Filled from another instance beforehand, so that the emptying can be seen. Entries left in
    // it would lead the caller to objects of a different page.
    UIHelper::NameMap parts = UIHelper::MapChildrenByName(earlier);
    ASSERT_GT(parts.size(), 0u);
    EXPECT_EQ(PageBase::Instantiate("Prefab/UI/NoSuchPage", parts), nullptr);
    EXPECT_EQ(parts.size(), 0u);
    engine::DestroyImmediate(earlier);
}

// A prepared page opens through the registry as a page made at its open does.
TEST_F(PageBaseTest, APageOpenedOnAPreparedInstanceShowsWhatAFreshOneShows) {
    CountingPage& fresh = Register(kTemplate);
    harness->Open(fresh.GetName());
    const std::string freshlyShown = harness->Print();
    // The first page is closed before the second opens, as both use the same object name and a
    // print of the two together could not be compared with the first.
    harness->Tap("ExperienceRuleUI/btn_know");
    harness->Step();
    CountingPage& prepared = Register(kTemplate);
    PageBase::Prepare(kTemplate);
    // The instance waits for ten frames, so anything it played or showed too early would turn up
    // in the print.
    harness->Step(10);
    harness->Open(prepared.GetName());
    // A count of 0 shows that the open took the waiting instance and did not make another.
    EXPECT_EQ(PageBase::PreparedCount(kTemplate), 0);
    EXPECT_EQ(harness->Print(), freshlyShown);
    // The button works on the prepared instance too, because OnOpen finds it through the map made
    // in OnCreate.
    harness->Tap("ExperienceRuleUI/btn_know");
    EXPECT_FALSE(harness->IsOpen(prepared.GetName()));
}

TEST_F(PageBaseTest, AMissingTemplateMakesNoPageOrFailsTheCreateWhenRequired) {
    struct Case {
        bool required;
        bool logged;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        CountingPage& page = Register("Prefab/UI/NoSuchPage", c.required);
        // A new capture for each case, started before the open, so the error of one case is not
        // counted in the other.
        engine::LogCapture log;
        harness->Open(page.GetName());
        // Neither case leaves a view object. They differ in the log: an optional template is
        // missed silently, a required one gives exactly one error, which names its path.
        EXPECT_EQ(nullptr, Singleton<ViewModuleManager>::GetInstance().GetViewObject(page.GetName())) << c.required;
        EXPECT_EQ(c.logged ? 1 : 0, log.Count(engine::LogType::Error)) << c.required;
        EXPECT_EQ(c.logged, log.Contains("OnCreate: no template at \"Prefab/UI/NoSuchPage\"")) << c.required;
    }
}

}  // namespace
}  // namespace game
