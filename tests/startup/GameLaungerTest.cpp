/*
 * Exercises the game's launcher on a bare engine: colour conversion, language choice, the
 * one-launcher rule, the log switch, configuration updates, the record of a launch and the package
 * identifier. Adding a launcher to an active object wakes it at once, and there it claims
 * m_gameLaunger and reads its identifier. The whole start-up waits for the next Engine::Step, so
 * most tests call the launcher's methods directly or deactivate its object before stepping. The
 * launcher's statics, the log switch, the system language and the package identifier are shared by
 * the whole process, so the fixture or the test that changes them puts them back.
 */
#include "startup/GameLaunger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/Constants.h"
#include "content/LevelDownloadConfig.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/runtime/Clock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/ViewModuleManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/SafePrefs.h"
#include "platform/NativeUtils.h"
#include "run/RunClock.h"
#include "startup/ModuleRegistrar.h"
#include "support/StoreFixture.h"

namespace {

using game::GameLaunger;

// The base fixture is set up first and torn down last, so its store is in place before the
// launcher and engine are reset and is still there when they are reset again.
class GameLaungerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        GameLaunger::ResetForTests();
    }
    void TearDown() override {
        GameLaunger::ResetForTests();
        // Tests here set made-up device languages; the setting is process-wide and would otherwise
        // reach the next test.
        engine::Application::SetSystemLanguage("English");
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }
    // A launcher that is not started (its start runs the whole start-up).
    GameLaunger* Make() {
        auto* object = engine::GameObject::Create("GameLaunger");
        config = object->AddComponent<game::Constants>();
        GameLaunger* launcher = object->AddComponent<GameLaunger>();
        // Assigned after AddComponent, so the launcher has already woken without its constants. A
        // test whose launcher needs its fields while waking has to build it on an inactive object
        // instead.
        launcher->constants = config;
        return launcher;
    }
    // What a start-up registered: every module, listener and application state.
    static void EmptyRegistries() {
        game::EventDispatcher& events = game::Singleton<game::EventDispatcher>::GetInstance();
        // Iterates over a copy of the keys, because Remove changes the registry being walked. The
        // loops below do the same.
        for (const int32_t id : std::vector<int32_t>(events.Keys().begin(), events.Keys().end())) {
            events.Remove(id);
        }
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        for (const std::string& name : std::vector<std::string>(modules.Keys().begin(), modules.Keys().end())) {
            modules.Remove(name);
        }
        auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
        for (const std::string& name : std::vector<std::string>(views.Keys().begin(), views.Keys().end())) {
            views.Remove(name);
        }
        auto& states = game::Singleton<game::ModuleRegistrar>::GetInstance();
        for (const std::string& name : std::vector<std::string>(states.Keys().begin(), states.Keys().end())) {
            states.Remove(name);
        }
    }
    // Null until Make runs, then the component on the launcher's own object. It lives no longer
    // than that object, so it must not be used after an engine reset.
    game::Constants* config = nullptr;
};

TEST_F(GameLaungerTest, ColoursConvertBothWaysWithHalvesToEven) {
    const engine::Color red = GameLaunger::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);
    // Half alpha is 0.5 * 255 = 127.5, which rounds to the even 128, hex 80; truncating would give
    // 7F. Reading 80 back gives 128/255, not exactly 0.5, hence the fraction expected above.
    EXPECT_EQ(GameLaunger::ColorToHex(1.0f, 0.0f, 0.0f, 0.5f), "FF000080");
    EXPECT_EQ(GameLaunger::ColorToHex(0.0f, 1.0f, 0.2f, 1.0f), "00FF33FF");
}

TEST_F(GameLaungerTest, TheLanguageIsTheFirstEntryContainingTheNameAndIsRemembered) {
    GameLaunger* launcher = Make();
    struct Case {
        const char* device;
        const char* cached;
        const char* chosen;
        const char* stored;
    };
    // No language index is stored in this test, so the names alone decide. An unknown device
    // language falls back to English without storing it, while a cached French beats the unknown
    // device and stays stored.
    const std::vector<Case> cases = {
        {"German", "", "German", "German"},
        {"Chinese", "", "Chinese", "Chinese"},
        {"Klingon", "", "English", ""},
        {"Klingon", "French", "French", "French"},
    };
    // Counts calls over all four cases; the uncached Klingon row is the one that schedules.
    int scheduled = 0;
    GameLaunger::services.ScheduleNotifications = [&] { ++scheduled; };
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetString("cache_language", c.cached);
        engine::Application::SetSystemLanguage(c.device);
        launcher->ChooseLanguage();
        EXPECT_EQ(engine::Localization::language(), c.chosen) << c.device;
        EXPECT_EQ(engine::PlayerPrefs::GetString("cache_language", ""), c.stored) << c.device;
    }
    EXPECT_EQ(scheduled, 1);  // only where nothing matched
}

// A stored language index that names another language than the toolkit's stored name: the
// toolkit follows the index, which the game's own texts are looked up in, and remembers it.
TEST_F(GameLaungerTest, TheToolkitsLanguageFollowsTheChosenLanguageIndex) {
    GameLaunger* launcher = Make();
    struct Case {
        const char* device;
        const char* cached;
        int32_t index;
        const char* chosen;
    };
    // The index outranks both the cached name and the device. In the first row everything says
    // English, yet index 6 gives German and the cache is rewritten to match. Index 0 is a real
    // choice, not a missing one: it turns a German device to English. With 42 the toolkit shows
    // and caches English, but the stored 42 is left as it is.
    const std::vector<Case> cases = {
        {"English", "English", 6, "German"},
        {"German", "", 0, "English"},
        {"Klingon", "", 11, "Korean"},
        {"English", "French", 5, "French"},
        {"English", "Italian", 42, "English"},  // outside the twelve the game shows English
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        engine::PlayerPrefs::SetString("cache_language", c.cached);
        game::SafePrefs::SetInt(game::LanguageDataModule::kLanguageKey, c.index);
        engine::Application::SetSystemLanguage(c.device);
        launcher->ChooseLanguage();
        EXPECT_EQ(engine::Localization::language(), c.chosen);
        EXPECT_EQ(engine::PlayerPrefs::GetString("cache_language", ""), c.chosen);
        EXPECT_EQ(game::SafePrefs::GetInt(game::LanguageDataModule::kLanguageKey), c.index) << "the index stays";
    }
}

TEST_F(GameLaungerTest, ASecondLauncherDestroysItselfAndTheFirstStays) {
    GameLaunger* first = Make();
    auto* second = engine::GameObject::Create("GameLaunger2")->AddComponent<GameLaunger>();
    EXPECT_EQ(GameLaunger::m_gameLaunger.Get(), first);
    first->gameObject()->SetActive(false);  // its start would run the whole start-up
    // The surplus launcher's object is gone after this step; the first launcher had kept its claim
    // from the moment the second one woke.
    engine::Engine::Step(0.0f);
    EXPECT_EQ(engine::GameObject::Find("GameLaunger2"), nullptr);
    // Compares the pointer value only. The component behind it has been destroyed, so it must not
    // be dereferenced here.
    EXPECT_FALSE(second == nullptr);
    EXPECT_EQ(GameLaunger::m_gameLaunger.Get(), first);
}

// The launcher that becomes the one launcher turns the game's log on or off by its debug setting;
// a second one leaves the switch alone.
TEST_F(GameLaungerTest, TheOneLauncherSetsTheGameLogByItsDebugSetting) {
    // Builds the launcher on an inactive object and activates it last, so waking happens with the
    // debug setting and the constants already in place.
    auto launcher = [](const char* name, bool debug) {
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);  // the setting is the template's, there before the launcher wakes
        GameLaunger* made = object->AddComponent<GameLaunger>();
        made->constants = object->AddComponent<game::Constants>();
        made->m_debugEnable = debug;
        object->SetActive(true);
        return made;
    };
    for (const bool debug : {true, false}) {
        GameLaunger::ResetForTests();
        engine::Engine::Reset();
        // Starts from the opposite value, so a launcher that never touched the switch would fail
        // the check.
        game::GameLog::m_enabled = !debug;
        GameLaunger* first = launcher("GameLaunger", debug);
        // Carries the opposite setting: if a second launcher also wrote the switch, the line
        // logged below would appear or vanish wrongly.
        launcher("GameLaunger2", !debug);
        engine::LogCapture log;
        game::GameLog::Log("TEST: a diagnostic line");
        EXPECT_EQ(log.Contains("TEST: a diagnostic line"), debug) << (debug ? "debug on" : "debug off");
        EXPECT_EQ(GameLaunger::m_gameLaunger.Get(), first);
        first->gameObject()->SetActive(false);  // its start would run the whole start-up
        engine::Engine::Step(0.0f);
    }
    game::GameLog::m_enabled = false;
}

// A field that is no boolean keeps its value, the rest is read; only an https address is taken.
TEST_F(GameLaungerTest, ConfigurationUpdatesKeepBadBooleansAndTakeOnlyHttpsAddresses) {
    GameLaunger* launcher = Make();
    // Starts as true so that keeping the old value can be told apart from falling back to false
    // when "maybe" fails to parse.
    launcher->isMoreGames = true;
    config->MoreGames = "maybe";
    // Surrounding spaces and upper case are accepted: this reads as true.
    config->UseNewURI = " TRUE ";
    config->dataURL = "https://cdn.example.org/";
    launcher->UpdateConstants();
    EXPECT_TRUE(launcher->isMoreGames);
    EXPECT_TRUE(launcher->useNewURI);
    EXPECT_EQ(game::LevelDownloadConfig::BaseUrl, "https://cdn.example.org/UlmecGames/Vostrel/");
    EXPECT_EQ(game::LevelDownloadConfig::DataVersion, "1.80.0");

    // The new-address switch is still on here, so the plain http scheme alone sends the base
    // address back to the built-in one.
    config->dataURL = "http://cdn.example.org/";
    launcher->UpdateConstants();
    EXPECT_EQ(game::LevelDownloadConfig::BaseUrl, GameLaunger::builtInContentUrl);
    config->UseNewURI = "false";  // false, whatever the address says
    config->dataURL = "https://cdn.example.org/";
    launcher->UpdateConstants();
    EXPECT_FALSE(launcher->useNewURI);
    EXPECT_EQ(game::LevelDownloadConfig::BaseUrl, GameLaunger::builtInContentUrl);
}

// A start over a record an earlier launch left: the player is no new user, the launch count
// goes up by one, and the install time is written again only for another app version. Each
// case is a whole start-up, whose registries are emptied after it.
TEST_F(GameLaungerTest, AStartOverAStoredVersionCountsTheLaunchAndRewritesTheInstallTimeOnlyForANewVersion) {
    using game::EncodeConfig;
    struct Case {
        const char* what;
        const char* storedVersion;  // empty: nothing stored, a first launch
        bool newUser;
        bool installRewritten;
    };
    const std::vector<Case> cases = {
        {"same version", "1.0.1", false, false},
        {"older version", "1.0.0", false, true},
        {"first launch", "", true, true},
    };
    // A frozen clock lets the expected install time be worked out before the start-up and compared
    // as exact text.
    const engine::DateTime now(2026, 3, 4, 5, 6, 7, engine::DateTimeKind::Utc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store per case, so the first-launch row finds nothing left by the rows before
        // it.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        engine::Clock::SetNowForTests(now);
        if (*c.storedVersion != '\0') {
            // A throwaway module that writes the earlier launch's record through to the store; the
            // start-up registers its own module, which is fetched and checked below.
            game::PlayerDataModule record;
            record.SetAppVersion(c.storedVersion);
            record.SetLoginTimes(4);
            engine::PlayerPrefs::SetInt("result_play_times", 9);
            EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "2020-01-01 00:00:00");
        }
        const std::string expectedInstall = c.installRewritten ? game::RunClock::NowText() : "2020-01-01 00:00:00";
        Make();
        engine::Engine::Step(0.0f);  // the launcher's start: the whole start-up
        auto* players = game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::PlayerDataModule>(
            "PlayerDataModule");
        ASSERT_NE(players, nullptr);
        EXPECT_EQ(GameLaunger::m_Is_New_User, c.newUser);
        EXPECT_EQ(players->GetAppVersion(), "1.0.1");
        // Four stored launches plus this one make 5; with no record the count begins at 1.
        EXPECT_EQ(players->ReadCounter(), *c.storedVersion != '\0' ? 5 : 1);
        // A known user keeps the stored 9 and a new user gets 0. The default of -1 would show that
        // the start-up never wrote the key.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("result_play_times", -1), c.newUser ? 0 : 9);
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, ""),
                  expectedInstall);
        // The next case runs the whole start-up again and registers the same modules, so the
        // registries have to be empty by then.
        EmptyRegistries();
        engine::Engine::Reset();
        GameLaunger::ResetForTests();
        engine::Clock::SetNowForTests(std::nullopt);
    }
}

// The package identifier ships enciphered; a launcher that cannot read it keeps the built-in
// one and says so once.
TEST_F(GameLaungerTest, TheApplicationIdentifierIsReadFromItsBlockOrTheBuiltInOneStays) {
    const std::string builtIn = game::NativeUtils::packageIdentifier;
    const std::string resource = GameLaunger::appIdentifierResource;
    const auto shipped = engine::Resources::Load<engine::TextAsset>(resource);
    ASSERT_TRUE(shipped);
    // A reference into the loaded asset, so the asset must stay in scope; the damaged variants
    // below are built from copies.
    const std::vector<uint8_t>& blob = shipped->bytes();
    EXPECT_EQ(GameLaunger::ReadAppIdentifier(blob), std::optional<std::string>("floatingtrack.sample.app"));
    std::vector<uint8_t> flipped = blob;
    flipped[64] ^= 0x21;
    // Four kinds of damage: no bytes, a block cut to its first 100 bytes, 128 zero bytes, and the
    // shipped block with one byte altered at offset 64. All must yield no identifier rather than a
    // garbled one.
    for (const auto& damaged : {std::vector<uint8_t>{}, std::vector<uint8_t>(blob.begin(), blob.begin() + 100),
                                std::vector<uint8_t>(128, 0), flipped}) {
        EXPECT_EQ(GameLaunger::ReadAppIdentifier(damaged), std::nullopt) << damaged.size();
    }

    // A marker that differs from the shipped identifier, so the checks can tell "left alone" from
    // "read from the block".
    game::NativeUtils::packageIdentifier = "com.built.in";
    GameLaunger::appIdentifierResource = "Config/Enciphered/NoSuchIdentifier";
    {
        engine::LogCapture log;
        // No engine step is needed: the identifier is read while the launcher wakes, inside this
        // call, so the capture must already be open.
        Make();
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(log.Contains("the application identifier cannot be read"));
    }
    EXPECT_EQ(game::NativeUtils::packageIdentifier, "com.built.in");
    GameLaunger::appIdentifierResource = resource;
    // The failed launcher still holds the single place; without these resets the next one would
    // count as a second launcher.
    GameLaunger::ResetForTests();
    engine::Engine::Reset();
    Make();
    EXPECT_EQ(game::NativeUtils::packageIdentifier, "floatingtrack.sample.app");
    game::NativeUtils::packageIdentifier = builtIn;
}

}  // namespace
