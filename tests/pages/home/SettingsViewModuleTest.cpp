/*
 * Opens the settings page in a UI harness, taps its rows and compares labels and icons with the
 * settings, consent value, opened pages and URLs behind them. Much of that state is static, so the
 * fixture resets it around each test and keeps the preferences in a memory store. Rows are
 * addressed by their path below the page's scroll list, and the lower ones have to be scrolled
 * into view before they can be tapped. Closing and reopening the page within a test shows what it
 * takes from stored state when it is built.
 */
#include "pages/home/SettingsViewModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/device/AdMediation.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/SafePrefs.h"
#include "persistence/UserSettings.h"
#include "platform/ZynGDPRUtils.h"
#include "run/GameMusicPlayer.h"
#include "run/MusicPlayer.h"
#include "support/pages/StandInPage.h"
#include "ui/framework/CommonPagesFixture.h"

namespace uitest {
namespace {

using game::DeviceQuality;
using game::DeviceQualityUtil;

constexpr const char* kPage = "SettingsViewModule";
constexpr const char* kDialog = "DialogViewModule";

class SettingsViewModuleTest : public CommonPagesFixture {
protected:
    // The memory store is set before any test opens the page, so every test begins without stored
    // choices from the one before.
    void SetUp() override {
        CommonPagesFixture::SetUp();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        engine::ConsentDialog::ResetForTests();
        engine::AdMediation::ResetForTests();
        engine::Application::ResetForTests();
        game::ZynGDPRUtils::ResetForTests();
        game::DeviceQualityChecker::ResetForTests();
        DeviceQualityUtil::ResetForTests();
        game::GameMusicPlayer::ResetForTests();
        Register(page);
        Register(language);
    }
    // Views go first, then the base fixture, and only then the static state they may use.
    // SystemInfo is reset as well because the quality test overwrites the memory size, and the
    // preference backend is released last.
    void TearDown() override {
        views->Remove(kPage);
        views->Remove("SelectLanguageViewModule");
        CommonPagesFixture::TearDown();
        game::GameMusicPlayer::ResetForTests();
        game::MusicPlayer::ResetForTests();
        game::DeviceQualityChecker::ResetForTests();
        DeviceQualityUtil::ResetForTests();
        game::ZynGDPRUtils::ResetForTests();
        engine::ConsentDialog::ResetForTests();
        engine::AdMediation::ResetForTests();
        engine::Application::ResetForTests();
        engine::SystemInfo::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // A failed ASSERT in a helper leaves only the helper: the test is marked failed but runs on
    // after the call.
    void Open() {
        harness->Open(kPage);
        ASSERT_TRUE(harness->IsOpen(kPage));
    }
    // The name may be a path of its own, such as "MusicObject/MusicLabel"; it is appended to the
    // list's path.
    std::string Label(const char* name) const { return LabelText(kPage, std::string("Scroll View/AllSettings/") + name); }
    std::string Icon(const char* name) const {
        return harness->Sprite(PathOf(kPage, std::string("Scroll View/AllSettings/") + name));
    }
    void TapRow(const char* row) { TapOn(kPage, std::string("Scroll View/AllSettings/") + row); }
    // The lower rows come into the list's view as a player's drag brings them.
    void ScrollDown() {
        harness->Drag(PathOf(kPage, "Scroll View/AllSettings/MusicObject/MusicBgSprite"), {0.0f, 400.0f});
        // Lets a second of frames pass after the drag, so the list has moved before a caller looks
        // for a row.
        harness->Seconds(1.0f);
    }
    // Gives -1 while no choice is stored, which cannot be mistaken for the qualities 0 to 2.
    static int32_t StoredQuality() { return game::SafePrefs::GetInt(DeviceQualityUtil::GAME_RENDERING_QUALITY, -1); }

    std::shared_ptr<game::SettingsViewModule> page = std::make_shared<game::SettingsViewModule>();
    std::shared_ptr<game::StandInPage> language = std::make_shared<game::StandInPage>("SelectLanguageViewModule");
};

TEST_F(SettingsViewModuleTest, TheSwitchRowsFlipTheirSettingsAndShowThem) {
    Open();
    EXPECT_EQ(Label("MusicObject/MusicLabel"), Text(4));
    EXPECT_EQ(Icon("MusicObject/MusicIconSprite"), "shezhi01");
    EXPECT_EQ(Label("SoundObject/SoundLabel"), Text(6));
    EXPECT_EQ(Icon("SoundObject/SoundIconSprite"), "shezhi02");
    EXPECT_EQ(Label("LanguageObject/LanguageLabel"), Text(1));
    EXPECT_EQ(Label("FBLabel"), "Facebook");

    TapRow("MusicObject/MusicBgSprite");
    EXPECT_FALSE(game::UserSettings::IsMusicOn());
    EXPECT_EQ(Label("MusicObject/MusicLabel"), Text(5));
    EXPECT_EQ(Icon("MusicObject/MusicIconSprite"), "shezhi01_1");
    // The reference is kept over the next tap, so the same audio source is seen muted here and
    // playing again after it.
    engine::AudioSource& music = *game::GameMusicPlayer::Instance()->player.GetAudioSource();
    EXPECT_TRUE(music.mute);
    // Back on: unmuted, and the menu music plays again.
    TapRow("MusicObject/MusicBgSprite");
    EXPECT_TRUE(game::UserSettings::IsMusicOn());
    EXPECT_EQ(Label("MusicObject/MusicLabel"), Text(4));
    EXPECT_FALSE(music.mute);
    EXPECT_TRUE(music.isPlaying());

    TapRow("SoundObject/SoundBgSprite");
    EXPECT_FALSE(game::UserSettings::IsSoundOn());
    EXPECT_EQ(Label("SoundObject/SoundLabel"), Text(7));
    EXPECT_EQ(Icon("SoundObject/SoundIconSprite"), "shezhi02_1");
    EXPECT_TRUE(game::UserSettings::IsMusicOn());  // the sound row leaves the music alone

    // A page built again shows what was stored.
    harness->Close(kPage);
    Open();
    EXPECT_EQ(Label("SoundObject/SoundLabel"), Text(7));
    EXPECT_EQ(Label("MusicObject/MusicLabel"), Text(4));
}

// Taps walk 2, 1, 0, 1, 2 and turn round only at the ends. From a stored 0 five taps store 1, 2,
// 1, 0, 1: up to the top, down to the bottom and up again. A page opened on the middle value 1
// steps down first. The case before that one ends with a step up, so the direction does not carry
// over from case to case.
TEST_F(SettingsViewModuleTest, TheQualityRowStepsDownFromTheTopAndUpFromTheBottom) {
    struct Case {
        const char* start;
        int32_t memory;               // the detected quality: High above the threshold, else Pour
        int32_t stored;               // -1: no choice stored
        std::vector<int32_t> stores;  // after each tap
    };
    const Case cases[] = {
        {"detected High", 4096, -1, {1}},
        {"detected Pour", 512, -1, {1}},
        {"stored Low", 4096, 1, {0}},
        {"stored Pour", 4096, 0, {1, 2, 1, 0, 1}},
    };
    // Indexed by the quality's number: 0 is Pour (189), 1 is Low (188) and 2 is High (187).
    const std::string names[] = {Text(189), Text(188), Text(187)};
    for (const Case& c : cases) {
        // Both resets and the deleted key clear what the previous case left, so this case's memory
        // size and stored value decide the quality. They come before the page opens, since its
        // label is checked right after opening.
        game::DeviceQualityChecker::ResetForTests();
        DeviceQualityUtil::ResetForTests();
        engine::SystemInfo::systemMemorySize = c.memory;
        game::SafePrefs::DeleteKey(DeviceQualityUtil::GAME_RENDERING_QUALITY);
        // With -1 nothing is written, and the quality has to come from detection.
        if (c.stored >= 0) {
            DeviceQualityUtil::SetDefaultQuality(c.stored);
        }
        Open();
        // The value is read from the utility after opening, so this check ties the label to the
        // quality in force; the fixed numbers are checked after each tap.
        const int32_t shownAtOpen = static_cast<int32_t>(DeviceQualityUtil::DefaultQuality());
        EXPECT_EQ(Label("QualityObject/QualityLabel"), names[shownAtOpen]) << c.start;
        for (size_t i = 0; i < c.stores.size(); ++i) {
            TapRow("QualityObject/QualityBgSprite");
            EXPECT_EQ(StoredQuality(), c.stores[i]) << c.start << ", tap " << i + 1;
            EXPECT_EQ(Label("QualityObject/QualityLabel"), names[c.stores[i]]) << c.start << ", tap " << i + 1;
        }
        harness->Close(kPage);
    }
}

TEST_F(SettingsViewModuleTest, AQualityOutOfRangeShowsNothingAndLogsTheError) {
    // The capture has to exist before the call whose message it should hold.
    engine::LogCapture log;
    // 3 is the first value past High (2). QualityName is static, so the page need not be open.
    EXPECT_EQ(game::SettingsViewModule::QualityName(static_cast<DeviceQuality>(3)), "");
    EXPECT_TRUE(log.Contains("BC === Quality Enum Error."));
    EXPECT_EQ(game::SettingsViewModule::QualityName(DeviceQuality::Low), Text(188));
}

TEST_F(SettingsViewModuleTest, RefusingDataCollectionPassesConsentNoAndTheRowShowsOnlyInAConsentRegion) {
    Open();
    EXPECT_FALSE(harness->IsShown(PathOf(kPage, "Scroll View/AllSettings/NotCollectDataObj")));
    harness->Close(kPage);

    engine::ConsentDialog::inConsentRegion = true;
    // The region flag is changed while the page is closed, and the consent helper is reset so that
    // the page opened next sees the new region.
    game::ZynGDPRUtils::ResetForTests();
    // Starting from a stored yes makes the two answers distinguishable: one leaves true in place,
    // the other turns it to false.
    engine::AdMediation::SetConsent(true);
    Open();
    ScrollDown();
    ASSERT_TRUE(harness->IsShown(PathOf(kPage, "Scroll View/AllSettings/NotCollectDataObj")));
    TapRow("NotCollectDataObj/NotCollectDataBgSprite");
    ASSERT_TRUE(harness->IsOpen(kDialog));
    EXPECT_EQ(LabelText(kDialog, "getfreeleabel"), Text(328));
    EXPECT_EQ(LabelText(kDialog, "yesButton/yesLabel"), Text(79));
    EXPECT_EQ(LabelText(kDialog, "noButton/noLabel"), Text(30));
    EXPECT_FALSE(harness->IsShown(PathOf(kDialog, "All_close")));
    // The buttons' names run against their effect: yesButton keeps the consent as it was, and
    // noButton below is the one that withdraws it.
    TapOn(kDialog, "yesButton");  // not now: nothing changes
    EXPECT_FALSE(harness->IsOpen(kDialog));
    EXPECT_EQ(engine::AdMediation::consent(), std::optional<bool>(true));

    // The page stayed open under the dialog, so the list is still scrolled down and the row can be
    // tapped at once.
    TapRow("NotCollectDataObj/NotCollectDataBgSprite");
    TapOn(kDialog, "noButton");
    EXPECT_FALSE(harness->IsOpen(kDialog));
    // The consent is an optional, so this passes only for a stored false, not for a value that was
    // never set.
    EXPECT_EQ(engine::AdMediation::consent(), std::optional<bool>(false));
}

TEST_F(SettingsViewModuleTest, TheLanguageAndPrivacyRowsLeadOutAndTextsFollowTheLanguage) {
    Open();
    TapRow("LanguageObject/LanguageBgSprite");
    EXPECT_EQ(language->opens, 1);
    ScrollDown();
    EXPECT_EQ(Label("RedeemCode/RedeemCodeLabel"), Text(227));
    // Despite its object name, this row opens the privacy policy. The whole list of opened URLs is
    // compared, so exactly one may have been opened.
    TapRow("RedeemCode/RedeemCodeBgSprite");
    EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{game::SettingsViewModule::privacyPolicyUrl});

    // Closed, the page has nothing to refresh; opened again it is built with the new language.
    harness->Close(kPage);
    game::LanguageDataModule().SetLanguageIndex(2);
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE, 2));
    // The event must not build a closed page: it still has no view object after the dispatch.
    EXPECT_EQ(views->GetViewObject(kPage), nullptr);
    Open();
    // This caption depends on the language: Chinese characters at index 2, and the Latin name
    // again at index 6 below.
    EXPECT_EQ(Label("FBLabel"), "脸书");
    EXPECT_EQ(Label("LanguageObject/LanguageLabel"), Text(1));
    // While open, the language event sets the texts again.
    game::LanguageDataModule().SetLanguageIndex(6);
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE, 6));
    EXPECT_EQ(Label("FBLabel"), "Facebook");
    // German is named outright here, so the expected text does not depend on the current language,
    // and a page that ignored the event would still show the text of index 2.
    EXPECT_EQ(Label("LanguageObject/LanguageLabel"), game::LanguageManager::GetText(game::LanguageType::German, 1));
}

}  // namespace
}  // namespace uitest
