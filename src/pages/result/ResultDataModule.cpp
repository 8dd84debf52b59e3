#include "pages/result/ResultDataModule.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "framework/DataModuleManager.h"
#include "level/LevelInfo.h"
#include "level/WorldProgressStore.h"
#include "level/LoginDataModule.h"
#include "meta/events/PresentGiftDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "persistence/SafePrefs.h"
#include "platform/PlayerProfiler.h"
#include "run/GameManager.h"
#include "ui/framework/PageBase.h"
#include "pages/ingame/GameHud.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

constexpr const char* kRateGameKey = "PPHRG_RateGame";

std::vector<std::string> SplitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// Its own generator: the shared random source is seeded again at every run's set-up, so a draw
// from it after a level's fixed use of it would give that level the same reward every time.
// Seeded from the calendar, a headless session still repeats from its start time.
ResultDataModule::ResultDataModule() {
    const auto ticks = static_cast<uint64_t>(engine::Clock::UtcNow().Ticks());
    m_random.seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

void ResultDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_LAST_MAX_SCORE, this);
}

void ResultDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_LAST_MAX_SCORE)) {
        m_savedPercent = std::min(WorldProgressStore::GetBestPercent(), 100);
    }
}

bool ResultDataModule::IsResultViewOpen() {
    const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    return views.IsViewOpen("ResultCountDownViewModule") || views.IsViewOpen("ResultDoubleRewardViewModule") ||
           views.IsViewOpen("ResultLevelViewModule") || views.IsViewOpen("ResultNormalViewModule");
}

// The HUD's own flag, not the stored percent: a countdown page opened before a run (out of lives)
// leads to the normal result page with no run just completed, whatever the level's last run was.
bool ResultDataModule::IsWorldJustCompleted() {
    return GameHud::worldJustCompleted;
}

bool ResultDataModule::IsCurrentLevelPassed() {
    return engine::PlayerPrefs::GetInt(PassLevelKey(GameManager::WorldNum()), 0) == 1;
}

bool ResultDataModule::CurrentLevelHasCrowns() {
    return LevelInfo::HasCrowns(GameManager::WorldNum());
}

bool ResultDataModule::CanShowMoreGames() {
    return !PlayerProfiler::HavePurchasedPremium() && ResultNeighbours::MoreGames();
}

RoleFragCollectDataModule* ResultDataModule::GetRoleFragModule() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>("RoleFragCollectDataModule");
}

PresentGiftDataModule* ResultDataModule::GetPresentGiftModule() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
}

LoginDataModule* ResultDataModule::GetLoginDataModule() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
}

std::string ResultDataModule::PickDoubleReward() {
    return PickDoubleReward(std::uniform_int_distribution<int32_t>(1, 99)(m_random));
}

std::string ResultDataModule::PickDoubleReward(int32_t draw) {
    const std::vector<std::string> list = SplitAtComma(ResultRewardList ? ResultRewardList() : kResultRewardList);
    const auto entry = [&list](size_t index) {
        if (index >= list.size()) {
            throw std::out_of_range("the reward list has no entry " + std::to_string(index));
        }
        return engine::ParseInt(list[index]);
    };
    try {
        if (PlayerProfiler::HavePurchasedPremium()) {
            return draw > entry(4) ? "3,2" : "3,1";
        }
        int32_t sum = entry(0);
        if (draw <= sum) {
            return "1,10";
        }
        sum += entry(1);
        if (draw <= sum) {
            return "1,20";
        }
        sum += entry(2);
        if (draw <= sum) {
            return "3,1";
        }
        sum += entry(3);
        if (draw <= sum) {
            return "3,2";
        }
    } catch (const std::exception& error) {
        engine::Debug::Log(error.what());
    }
    return "3,1";
}

bool ResultDataModule::WasRateGameShown() {
    return SafePrefs::HasKey(kRateGameKey);
}

void ResultDataModule::MarkRateGameShown() {
    SafePrefs::SetInt(kRateGameKey, 1);
}

void ResultDataModule::EnsureBackground() {
    if (m_background) {
        return;
    }
    engine::GameObject* root = Singleton<ViewModuleManager>::GetInstance().GetRoot();
    if (root == nullptr) {
        return;
    }
    engine::GameObject* background = PageBase::Instantiate(kBackgroundTemplate);  // one made ready ahead, if any
    if (background == nullptr) {
        return;
    }
    background->transform()->SetParent(root->transform(), false);
    background->transform()->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    background->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    m_background = background;
}

// Views are marked closed before their close handler runs, so the closing page does not count.
void ResultDataModule::DestroyBackgroundUnlessResultOpen() {
    if (IsResultViewOpen()) {
        return;
    }
    if (engine::GameObject* background = m_background.Get()) {
        engine::Destroy(background);
    }
    m_background = nullptr;
}

}  // namespace game
