// Every page the start-up registers, once open, shows its words in a newly chosen language: a
// label that shows a text of the language sheet shows that text in the new language after the
// language event, without the page being opened again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "persistence/SafePrefs.h"
#include "startup/ModuleRegistrar.h"
#include "support/pages/PageHarness.h"
#include "tables/ConfigTables.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

// Pages open in kFrom and are switched to kTo. The lookup in the test is keyed by kFrom texts, so
// the language set before a page opens has to be this same one.
constexpr LanguageType kFrom = LanguageType::English;
constexpr LanguageType kTo = LanguageType::German;

class LanguageChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        // Each test starts on an empty in-memory store, so a language chosen in one test does not
        // carry over to the next.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
    }
    // The start-up registration is taken back: later tests register their own.
    void TearDown() override {
        ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
        // The keys are copied before the loop because Remove changes the registry they come from.
        // The two loops below do the same.
        for (const std::string& name : std::vector<std::string>(views.Keys().begin(), views.Keys().end())) {
            views.Remove(name);
        }
        EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
        for (const int32_t id : std::vector<int32_t>(events.Keys().begin(), events.Keys().end())) {
            events.Remove(id);
        }
        DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
        for (const std::string& name : std::vector<std::string>(modules.Keys().begin(), modules.Keys().end())) {
            modules.Remove(name);
        }
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
    }
};

TEST_F(LanguageChangeTest, EveryOpenPageShowsItsSheetTextsInTheNewLanguage) {
    // The texts a label may show after the change, by what it showed before.
    std::map<std::string, std::set<std::string>> translated;
    ConfigTables& tables = LanguageManager::Tables();
    // Ids without a row are skipped, so gaps in the sheet are fine. A row with an id above 20000
    // would not be covered.
    for (int32_t id = 0; id <= 20000; ++id) {
        if (tables.GetLanguageConfig().GetById(id) != nullptr) {
            // Several ids can share one English text yet differ in German, hence a set: if two
            // rows read "Play" and their German texts are "Spielen" and "Start", a label that
            // showed "Play" may show either afterwards.
            translated[LanguageManager::GetText(kFrom, id)].insert(LanguageManager::GetText(kTo, id));
        }
    }
    ModuleRegistrar registrar;
    registrar.RegisterAll();
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    const std::vector<std::string> names(views.Keys().begin(), views.Keys().end());
    int32_t checked = 0;
    for (const std::string& name : names) {
        // The previous pass ended with a switch to kTo. A page that opened in that language would
        // show texts that are not keys of the map, and its labels would go unchecked.
        SafePrefs::SetInt("Chosen Language", static_cast<int32_t>(kFrom));
        pages::PageHarness harness;
        harness.Open(name);
        engine::GameObject* page = views.GetViewObject(name);
        if (page == nullptr) {
            continue;
        }
        // The old text is kept as a copy, since the event overwrites the label's own.
        std::vector<std::pair<engine::UILabel*, std::string>> shown;
        for (engine::Transform* node : page->transform()->Walk(true)) {
            auto* label = node->gameObject()->GetComponent<engine::UILabel>();
            // Texts outside the sheet, such as a number set by code, are left out. This also means
            // the lookup after the event always finds an existing key.
            if (label != nullptr && !label->text.empty() && translated.contains(label->text)) {
                shown.emplace_back(label, label->text);
            }
        }
        // The labels are read straight after this call with no frame stepped between, so a page
        // that refreshes only on a later frame fails.
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, static_cast<int32_t>(kTo)));
        for (const auto& [label, before] : shown) {
            EXPECT_TRUE(translated[before].contains(label->text))
                << name << ": \"" << label->gameObject()->name << "\" still shows \"" << label->text << "\"";
            ++checked;
        }
        harness.Close(name);
    }
    // Counts labels over all pages, so the test cannot pass by comparing nothing; a single page
    // without a matching label goes unnoticed.
    EXPECT_GT(checked, 0) << "no page showed a text of the language sheet";
}

}  // namespace
}  // namespace game
