#include "run/LevelLauncher.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "run/GameMusicPlayer.h"
#include "run/MenuController.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"
#include "run/ViewCalls.h"
#include "support/StoreFixture.h"

namespace {

using game::LevelLauncher;
using game::LocalMessageType;

// The events the launcher posts, with their integer payloads where they have one.
class LevelLauncherTest : public StoreFixture, public game::IEventHandler {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        LevelLauncher::services = {};
        for (auto id : kWatched) {
            events().AddListener(id, this);
        }
        game::ViewCalls::CloseAllViewsHook = [this] { ++closeAll; };
    }
    void TearDown() override {
        for (auto id : kWatched) {
            events().RemoveListener(id, this);
        }
        game::ViewCalls::CloseAllViewsHook = nullptr;
        LevelLauncher::services = {};
        game::GameMusicPlayer::ResetForTests();
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }
    void HandleEvent(const game::EventMessage& message) override {
        posted.push_back(message.id);
        if (const int32_t* value = message.PayloadIf<int32_t>()) {
            payloads.push_back(*value);
        } else if (const auto* options = message.PayloadIf<game::ViewOpenOptions>()) {
            payloads.push_back(options->key);
        }
    }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    static constexpr std::array kWatched{LocalMessageType::CC_REFRESH_GAMETYPE, LocalMessageType::CC_REFRESH_COMEONWORLD,
                                         LocalMessageType::CC_GAME_ESC, LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                         LocalMessageType::CC_REFRESH_LOGINKEY};
    static int32_t Id(LocalMessageType id) { return static_cast<int32_t>(id); }

    std::vector<int32_t> posted;
    std::vector<int32_t> payloads;
    int closeAll = 0;
};

TEST_F(LevelLauncherTest, StartingPostsTransitioningThenTheLevel) {
    LevelLauncher::StartLevel(12);
    EXPECT_EQ(posted, (std::vector<int32_t>{Id(LocalMessageType::CC_REFRESH_GAMETYPE), Id(LocalMessageType::CC_REFRESH_COMEONWORLD)}));
    EXPECT_EQ(payloads, (std::vector<int32_t>{static_cast<int32_t>(game::MenuController::GameType::Transitioning), 12}));
}

TEST_F(LevelLauncherTest, ALevelWithoutItsContentIsNeverSwitchedToFromARun) {
    auto* music = game::GameMusicPlayer::init();
    int32_t shown = -1;
    LevelLauncher::services.SetHomeLevelToShow = [&](int32_t level) { shown = level; };
    LevelLauncher::services.ShowLoadingBar = [](bool, int32_t, std::function<void()>) { FAIL() << "no switch"; };
    music->player.mState = game::Player::State::Playing;
    LevelLauncher::ReenterLevelOrReturnHome(33);  // no level module: no content mark
    EXPECT_EQ(music->player.mState, game::Player::State::Ready);  // the music stops first
    EXPECT_EQ(closeAll, 1);
    EXPECT_EQ(shown, 33);
    EXPECT_EQ(posted, std::vector<int32_t>{Id(LocalMessageType::CC_GAME_ESC)});
}

TEST_F(LevelLauncherTest, ShowingALevelWithoutAWorldNodeJumpsToPageZeroWithoutTheTween) {
    LevelLauncher::ShowLevelOnHome(99);
    EXPECT_EQ(posted, (std::vector<int32_t>{Id(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE),
                                            Id(LocalMessageType::CC_REFRESH_LOGINKEY)}));
    EXPECT_EQ(payloads, (std::vector<int32_t>{static_cast<int32_t>(game::SelectType::DefaultIn), 0}));
}

}  // namespace
