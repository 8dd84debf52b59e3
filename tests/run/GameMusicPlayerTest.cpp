#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/AssetBundleCache.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/ResourceCache.h"
#include "level/LevelExternals.h"
#include "level/LevelInformationDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "render/MaterialFixture.h"
#include "run/GameMusicPlayer.h"
#include "run/LevelLauncher.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "sheetc/SheetCompiler.h"
#include "tables/ConfigTables.h"
#include "tables/SheetSource.h"
#include "BuildPaths.h"

namespace {

using game::GameMusicPlayer;
using game::Player;

int Lines(const engine::LogCapture& log, const std::string& line) {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                          [&](const engine::LogEntry& entry) { return entry.message == line; }));
}

// Built-in clips Music1, Music2 and Music36 of 120 s; without the level module every level is
// built in.
class GameMusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::Resources::AddRoot(std::filesystem::path(GAME_SOURCE_DIR) / "tests/run/data");
        GameMusicPlayer::ResetForTests();
        music = GameMusicPlayer::init();
    }
    void TearDown() override {
        GameMusicPlayer::ResetForTests();
        game::MusicPlayer::ResetForTests();
        engine::Engine::Reset();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(dt);
        }
    }
    engine::AudioSource& Source() { return *music->player.GetAudioSource(); }

    GameMusicPlayer* music = nullptr;
};

TEST_F(GameMusicPlayerTest, InitIsOncePerProcessAndBecomesTheRunsPlayer) {
    EXPECT_EQ(GameMusicPlayer::init(), music);
    EXPECT_EQ(&game::MusicPlayer::mInstance(), music);
    EXPECT_FALSE(Source().playOnAwake);
    EXPECT_TRUE(Source().loop);
}

TEST_F(GameMusicPlayerTest, MenuTrackAskedAgainKeepsPlayingAndARunOnItRestartsFromZero) {
    music->PlaySceneMenuMusic(2);
    Frames(30);
    EXPECT_NEAR(music->GetCurrentTime(), 3.0f, 0.01f);
    EXPECT_EQ(music->mLastComeInNumber, 2);
    const int32_t plays = Source().playCount();

    music->mLastComeInNumber = -1;  // another caller asked for another track meanwhile
    music->PlaySceneMenuMusic(2);   // same clip in the source: nothing restarts
    EXPECT_EQ(Source().playCount(), plays);
    EXPECT_EQ(music->mLastComeInNumber, -1);

    music->mLastComeInNumber = 2;
    music->loadGameMusic(2);  // already in the source
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    music->setVolume(1.0f);
    music->PlayScencGameMusic(2, 7.0f);  // the start time is ignored on a restart
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(Source().volume, 1.0f);
    Frames(10);
    EXPECT_NEAR(music->GetCurrentTime(), 1.0f, 0.01f);
}

TEST_F(GameMusicPlayerTest, AnotherLevelsRunPlaysItsClipFromTheStartTimeAtTheClipVolume) {
    music->PlaySceneMenuMusic(36);
    music->loadGameMusic(1);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    EXPECT_FALSE(music->mAssetsLoadFailed);
    music->PlayScencGameMusic(1, 4.0f);
    EXPECT_EQ(Source().clip->name, "Music1");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 4.0f);
    EXPECT_FLOAT_EQ(Source().volume, 0.9f);
    EXPECT_EQ(music->player.mState, Player::State::Playing);
}

TEST_F(GameMusicPlayerTest, PauseKeepsTheFirstPositionAndUnpauseAtZeroRestarts) {
    music->loadGameMusic(1);
    music->PlayScencGameMusic(1, std::nullopt);
    Frames(20);
    music->Pause();
    Frames(10);
    music->Pause();
    EXPECT_NEAR(music->player.m_AudioPlayerTime, 2.0f, 0.01f);
    music->Unpause();
    EXPECT_NEAR(music->GetCurrentTime(), 2.0f, 0.01f);
    music->Stop();
    EXPECT_EQ(music->player.mState, Player::State::Ready);
    music->Pause();
    music->Unpause();  // remembered position 0: from the start
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 0.0f);
    EXPECT_EQ(music->player.mState, Player::State::Playing);
    music->SetCurrentTime(33.0f);
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 33.0f);
}

TEST_F(GameMusicPlayerTest, DisabledPlayerAndBuiltInPreviewsDoNothing) {
    music->PlaySceneTryMusic(1);  // a built-in level has no preview
    EXPECT_EQ(music->mTryPlayMusic, -1);
    EXPECT_EQ(Source().playCount(), 0);
    music->isEnabled = false;
    music->PlaySceneMenuMusic(1);
    music->PlayScencGameMusic(1, std::nullopt);
    EXPECT_EQ(Source().playCount(), 0);
}

// A load starts from 0 and a load that yields no clip says so, so a loading bar waiting on it
// neither keeps the last load's figure nor waits for ever.
TEST_F(GameMusicPlayerTest, EachLoadStartsFromZeroAndAMissingClipIsReportedAsFailed) {
    music->loadGameMusic(1);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    music->assetBundleProcess(0.4f);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 0.4f);
    music->loadGameMusic(99);  // every level has a clip; no level has track 99
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    EXPECT_TRUE(music->mAssetsLoadFailed);
    EXPECT_EQ(music->mGameMusic, nullptr);
    music->loadGameMusic(2);
    EXPECT_FALSE(music->mAssetsLoadFailed);
}

// The load line is the engine's, in every build; the reload line is the game log's and comes
// only when a built-in track other than the current one is loaded.
TEST_F(GameMusicPlayerTest, TheLoadLineReachesTheEngineLogAndTheReloadLineOnlyANewBuiltInTrack) {
    engine::LogCapture log;
    game::GameLog::m_enabled = false;
    music->loadGameMusic(1);
    EXPECT_EQ(Lines(log, "loadGameMusic Number= 1"), 1);
    EXPECT_EQ(log.CountContaining("reloadGameMusic"), 0);

    game::GameLog::m_enabled = true;
    log.Clear();
    music->loadGameMusic(2);
    EXPECT_EQ(Lines(log, "loadGameMusic Number= 2"), 1);
    EXPECT_EQ(Lines(log, "reloadGameMusic Number= 2"), 1);
    log.Clear();
    music->mLastComeInNumber = 2;
    music->loadGameMusic(2);  // already in the source
    EXPECT_EQ(Lines(log, "loadGameMusic Number= 2"), 1);
    EXPECT_EQ(log.CountContaining("reloadGameMusic"), 0);
    game::GameLog::m_enabled = false;
}

// Levels 1 and 2 are built in, 40 and 41 downloaded; level 2 has level information and is locked.
// The downloaded content is in use (world pictures from files) and the repository holds the
// music bundles of 40 and 41; "Pack/Music/Music40" is also a built-in resource, for the cases
// where the downloaded content is not in use.
class GameMusicDownloadTest : public game::testing::MaterialFixture {
protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        game::LevelExternals::ResetForTests();
        sheets["Levels_levelTable"] =
            "id:int\tlevel:int\tmusic:int\tlistKind:int\tgems:int\tcrowns:int\tkind:int\tboard:int\n"
            "1\t1\t1\t1\t10\t3\t1\t0\n2\t2\t2\t1\t10\t3\t1\t0\n40\t40\t40\t2\t10\t3\t1\t0\n"
            "41\t41\t41\t2\t10\t3\t1\t0\n";
        sheets["Prop_unlock"] =
            "id:int\tname:text\tstateKey:text\tstate:int\tkeyPrice:int\tvideos:int\ttokenProduct:int\tpercent:int\t"
            "prerequisite:int\tpropId:int\n"
            "2\tL2\tLock2\t1\t3\t3\t-1\t0\t0\t-1\n";
        sheets["Levels_LevelExperience"] =
            "id:int\tname:text\tlevel:int\tthreshold:float\tfragments:int\tpicture:text\tredeemPicture:text\t"
            "title:text\tsubtitle:text\ttitleColor:text\tsubtitleColor:text\tproductId:int\tproductValue:int\n"
            "2\tL2\t2\t0.8\t35\tpic2\tred2\tTitle\tSub\tFF000080\tFF000080\t15\t180\n";
        game::SheetSource::SetLoader([this](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            const auto found = sheets.find(std::string(name));
            if (found == sheets.end()) {
                return std::nullopt;
            }
            return game::SheetCompiler::Compile(found->second, std::string(name) + ".txt");
        });
        tables = std::make_unique<game::ConfigTables>();
        game::LevelExternals::SetTablesForTests(tables.get());
        modules().RegisterModule(std::make_shared<game::LoginDataModule>());
        game::LevelInformationDataModule information;  // the records are the class's
        engine::Resources::ResetForTests();
        engine::Resources::AddRoot(std::filesystem::path(GAME_SOURCE_DIR) / "tests/run/data");
        engine::Resources::AddRoot(data.Path() / "Resources");
        WriteClip(data.Path() / "Resources/Pack/Music/Music40.json");
        manager = Enable(MakeManager(true));
        ASSERT_TRUE(manager->IsReadQtx());
        WriteBundle(40);
        WriteBundle(41);
        GameMusicPlayer::ResetForTests();
        music = GameMusicPlayer::init();
    }
    void TearDown() override {
        game::AssetBundleCache::Unload("Pack/");
        GameMusicPlayer::ResetForTests();
        game::MusicPlayer::ResetForTests();
        modules().Remove("LoginDataModule");
        game::LevelInformationDataModule::m_records.clear();
        game::LevelExternals::ResetForTests();
        game::SheetSource::SetLoader({});
        engine::Resources::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
        MaterialFixture::TearDown();
    }
    static game::DataModuleManager& modules() { return game::Singleton<game::DataModuleManager>::GetInstance(); }
    static void WriteClip(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"type": "AudioClip", "length": 60.0})";
    }
    static void WriteBundle(int32_t track) {
        const std::filesystem::path file =
            game::AssetBundleCache::ResourcesDir() + "Pack/Music/Music" + std::to_string(track) + ".ab";
        std::filesystem::create_directories(file.parent_path());
        engine::testing::WriteZip(file, {{"Music" + std::to_string(track) + ".json",
                                          R"({"type": "AudioClip", "length": 90.0})"}});
    }
    // The downloaded content in use or not: the built-in show picture of the first world.
    void DownloadedContent(bool used) {
        manager->WorldShowTextures.clear();
        if (!used) {
            manager->WorldShowTextures.push_back(std::make_shared<engine::Texture2D>("Show1", 8, 8));
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(0.1f);
        }
    }
    engine::AudioSource& Source() { return *music->player.GetAudioSource(); }
    std::string Playing() { return Source().clip != nullptr ? Source().clip->name : "none"; }

    std::map<std::string, std::string> sheets;
    std::unique_ptr<game::ConfigTables> tables;
    game::MaterialManager* manager = nullptr;
    GameMusicPlayer* music = nullptr;
};

// A locked level with level information and a downloaded level get the default track in the
// menu; asking again for the downloaded level starts the default track again from the skip.
TEST_F(GameMusicDownloadTest, TheMenuPlaysTheDefaultTrackForLockedAndDownloadedLevels) {
    struct Case {
        const char* what;
        int32_t track;
        const char* playing;
        int32_t current;
    };
    const std::vector<Case> cases = {
        {"locked level with information", 2, "Music36", 36},
        {"built-in level", 1, "Music1", 1},
        {"downloaded level", 40, "Music36", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        music->PlaySceneMenuMusic(c.track);
        EXPECT_EQ(Playing(), c.playing);
        EXPECT_EQ(music->mLastComeInNumber, c.current);
    }
    Frames(20);
    const int32_t plays = Source().playCount();
    music->PlaySceneMenuMusic(40, 5.0f);
    EXPECT_EQ(Source().playCount(), plays + 1);
    EXPECT_EQ(Playing(), "Music36");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 5.0f);
}

// Track 1 stays in the caches when another track becomes current; tracks 2 and up are let go,
// from the built-in resources in the menu and as a bundle when downloaded music takes over.
TEST_F(GameMusicDownloadTest, TracksTwoAndUpAreReleasedWhenAnotherBecomesCurrentAndTrackOneIsKept) {
    game::UnlockDataModule::SetLockState(2, game::UnlockDataModule::eLockState::UNLOCK);
    music->PlaySceneMenuMusic(1);
    std::weak_ptr<engine::AudioClip> one = Source().clip;
    music->PlaySceneMenuMusic(2);
    std::weak_ptr<engine::AudioClip> two = Source().clip;
    ASSERT_EQ(Playing(), "Music2");
    EXPECT_FALSE(one.expired());
    music->PlaySceneMenuMusic(1);  // 2 is released: nothing holds its clip any more
    EXPECT_TRUE(two.expired());
    music->PlaySceneMenuMusic(36);
    EXPECT_FALSE(one.expired());

    music->loadGameMusic(41);
    Frames(30);
    ASSERT_EQ(music->mLastComeInNumber, 41);
    EXPECT_TRUE(game::AssetBundleCache::IsCached("Pack/Music/Music41"));
    music->loadGameMusic(40);
    Frames(30);
    EXPECT_EQ(music->mLastComeInNumber, 40);
    EXPECT_FALSE(game::AssetBundleCache::IsCached("Pack/Music/Music41"));
    EXPECT_TRUE(game::AssetBundleCache::IsCached("Pack/Music/Music40"));
}

// Downloaded music loads over frames and reports its progress; its finish makes the clip the
// prepared one and the track current; a missing bundle falls back to the default track. A run
// of a downloaded level always plays the prepared clip from the start time, even its own again.
TEST_F(GameMusicDownloadTest, DownloadedMusicLoadsOverFramesAndTheRunPlaysThePreparedClip) {
    engine::LogCapture log;
    music->PlaySceneMenuMusic(36);  // the default clip is loaded
    music->loadGameMusic(40);
    EXPECT_EQ(Lines(log, "loadGameMusic Number= 40"), 1);
    EXPECT_EQ(log.CountContaining("reloadGameMusic"), 0);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 0.0f);
    EXPECT_EQ(music->mLastComeInNumber, 36);  // not before the finish
    Frames(30);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    EXPECT_FALSE(music->mAssetsLoadFailed);
    ASSERT_NE(music->mGameMusic, nullptr);
    EXPECT_EQ(music->mGameMusic->name, "Music40");
    EXPECT_EQ(music->mLastComeInNumber, 40);

    music->PlayScencGameMusic(40, 6.0f);  // its own level again: still the prepared clip
    EXPECT_EQ(Playing(), "Music40");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 6.0f);
    EXPECT_FLOAT_EQ(Source().volume, 0.9f);

    std::filesystem::remove(game::AssetBundleCache::ResourcesDir() + "Pack/Music/Music41.ab");
    music->loadGameMusic(41);
    Frames(5);
    EXPECT_TRUE(music->mAssetsLoadFailed);
    EXPECT_EQ(music->mGameMusic, music->mDefaultMusic);
    EXPECT_EQ(music->mLastComeInNumber, 41);

    DownloadedContent(false);  // the same level from the built-in resources, at once
    music->loadGameMusic(40);
    ASSERT_NE(music->mGameMusic, nullptr);
    EXPECT_EQ(music->mGameMusic->name, "Music40");
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
}

// A preview of a downloaded level plays its bundle once loaded; the next preview lets the
// previous bundle go; asking for the preview already playing does nothing. Without the
// downloaded content the built-in resource plays at once.
TEST_F(GameMusicDownloadTest, PreviewsPlayTheLevelsMusicAndLetThePreviousBundleGo) {
    music->PlaySceneTryMusic(40, 12.0f);
    EXPECT_EQ(music->mTryPlayMusic, -1);  // not before the load finishes
    for (int frame = 0; frame < 30 && music->mTryPlayMusic != 40; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(music->mTryPlayMusic, 40);
    EXPECT_EQ(Playing(), "Music40");
    EXPECT_NEAR(music->GetCurrentTime(), 12.0f, 0.11f);
    const int32_t plays = Source().playCount();
    music->PlaySceneTryMusic(40);
    Frames(30);
    EXPECT_EQ(Source().playCount(), plays);

    music->PlaySceneTryMusic(41);
    Frames(30);
    EXPECT_EQ(Playing(), "Music41");
    EXPECT_EQ(music->mTryPlayMusic, 41);
    EXPECT_FALSE(game::AssetBundleCache::IsCached("Pack/Music/Music40"));

    music->PlaySceneMenuMusic(1);  // menu music ends the preview
    EXPECT_EQ(music->mTryPlayMusic, -1);
    DownloadedContent(false);
    music->PlaySceneTryMusic(40, 3.0f);
    EXPECT_EQ(music->mTryPlayMusic, 40);
    EXPECT_EQ(Playing(), "Music40");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 3.0f);
}

// Inside a run over downloaded files, the launcher asks for the level's files: whole ones switch
// the run to it behind the loading bar with its music loading; others send the player home to it.
TEST_F(GameMusicDownloadTest, ALevelWithWholeFilesIsSwitchedToInTheRunAndOneWithoutGoesHome) {
    struct Escapes final : game::IEventHandler {
        int count = 0;
        void HandleEvent(const game::EventMessage&) override { ++count; }
    } escapes;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    events.AddListener(game::LocalMessageType::CC_GAME_ESC, &escapes);
    modules().GetModule<game::LoginDataModule>("LoginDataModule")->SetLevelFlag(40, 1);
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "not whole");
        escapes.count = 0;
        int32_t checked = -1;
        int32_t shownHome = -1;
        std::vector<int32_t> bars;
        std::vector<std::string> opened;
        auto& services = game::LevelLauncher::services;
        services = {};
        services.CheckLevelFiles = [&](int32_t level, std::function<void(bool)> done) {
            checked = level;
            done(whole);
        };
        services.ShowLoadingBar = [&](bool, int32_t level, std::function<void()>) { bars.push_back(level); };
        services.SetHomeLevelToShow = [&](int32_t level) { shownHome = level; };
        game::RunExternals::OpenViewHook = [&](std::string_view name) { opened.emplace_back(name); };
        music->mLastComeInNumber = 36;

        game::LevelLauncher::DownloadOrEnterLevel(40);
        Frames(30);
        EXPECT_EQ(checked, 40);
        if (whole) {
            EXPECT_EQ(bars, std::vector<int32_t>{40});
            EXPECT_EQ(opened, std::vector<std::string>{"TopViewModule"});
            EXPECT_EQ(music->mLastComeInNumber, 40);  // the bar waits for this load
            EXPECT_EQ(escapes.count, 0);
            EXPECT_EQ(shownHome, -1);
        } else {
            EXPECT_TRUE(bars.empty());
            EXPECT_EQ(music->mLastComeInNumber, 36);
            EXPECT_EQ(escapes.count, 1);
            EXPECT_EQ(shownHome, 40);
        }
    }
    events.RemoveListener(game::LocalMessageType::CC_GAME_ESC, &escapes);
    game::LevelLauncher::services = {};
    game::RunExternals::OpenViewHook = nullptr;
}

}  // namespace
