/*
 * Carries the menu from Loading to Ready. Start prepares shared state, then either finishes at
 * once on a later entry or begins a timed load that the controller advances through Step each
 * frame. The clock, not the work done, paces the stages, and Finish runs those still open. After
 * the timed load ClosingSteps seeds saved values, switches to Ready and opens what is due at
 * launch. The static s_loadedOnce is shared by all sequences, so one built for a new controller
 * still knows that the first load has happened.
 */
#include "run/MenuLoadingSequence.h"

#include <cmath>
#include <string>

#include "content/ServerConfigs.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/EnumUtils.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/AppStateMachine.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/MenuState.h"
#include "framework/RoutineSlots.h"
#include "level/pools/BufferManager.h"
#include "level/track/LevelDesigner.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/SafePrefs.h"
#include "render/MidgroundManager.h"
#include "render/materials/MaterialManager.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "run/MenuViewOptions.h"
#include "run/RunClock.h"
#include "run/RunExternals.h"

namespace game {
namespace {

template <class T>
void Post(LocalMessageType id, T payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, payload));
}

void Post(LocalMessageType id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

bool IsReadQtx() {
    const MaterialManager* materials = MaterialManager::m_materialManager();
    return materials != nullptr && materials->IsReadQtx();
}

void ResetDailyValues() {
    if (auto* players = Singleton<DataModuleManager>::GetInstance().GetModule<PlayerDataModule>("PlayerDataModule")) {
        players->ResetDailyValues();
    }
}

// Text that does not parse gives 0, not the fallback, so callers must treat 0 as a possible result
// of a damaged value.
int32_t StoredInt(EncodeConfig::Key key, std::string_view fallback) {
    int32_t value = 0;
    return engine::TryParseInt(EncodeConfig::GetConfigUnecode(key, fallback), value) ? value : 0;
}

}  // namespace

void MenuLoadingSequence::Start() {
    const auto& services = MenuController::services;
    // Keeps Step idle while the level data check may still be running; BeginLoading sets the flag
    // again.
    m_active = false;
    ServerConfigs::Refresh();
    if (services.StoreInterstitialTime) {
        services.StoreInterstitialTime();
    }
    if (services.CheckBallsHaveRecharged) {
        services.CheckBallsHaveRecharged();
    }
    GameManager::PreStart();
    // Worked out before BeginLoading sets s_loadedOnce, so it stays true throughout the first
    // load.
    s_firstLoad = !s_loadedOnce;
    GameManager::SetTargetFrameRate();
    if (services.TryClearWorld) {
        services.TryClearWorld();
    } else {
        GameManager::TryClearWorld();
    }
    m_stage = LoadingStage::Reading;
    PostLoadingText();
    MaterialManager::Initialize(1);
    if (!s_firstLoad) {
        m_active = false;
        Finish();
        return;
    }
    if (!IsReadQtx()) {
        BeginLoading();
        return;
    }
    MaterialManager::SetinitialTextures(0);
    // The callback ignores the result, so loading goes on whatever the check reports. It captures
    // this, so the sequence has to be alive when the check calls back.
    auto afterCheck = [this](bool) {
        engine::Resources::UnloadUnusedAssets();
        MaterialManager::isSetup = false;
        MaterialManager::TrySetup();
        BeginLoading();
    };
    if (services.VerifyLevelDataAtLaunch) {
        services.VerifyLevelDataAtLaunch(afterCheck);
    } else {
        afterCheck(true);
    }
}

void MenuLoadingSequence::BeginLoading() {
    AppStateMachine* states = RunExternals::GetStateMachine ? RunExternals::GetStateMachine() : nullptr;
    MenuState* menu = states != nullptr ? states->GetState<MenuState>(AppStateNames::MenuState) : nullptr;
    if (menu != nullptr) {
        // Starting at progress 1 puts the last world's colours in place without a blend.
        owner_.StartLerp(0, 0, 1.0f);
    }
    s_loadedOnce = true;
    SafePrefs::SetInt("MMIFSESSPLAY", SafePrefs::GetInt("MMIFSESSPLAY", 0) + 1);
    // With seven stages this is 1/7, about 0.43 s of the 3 s load.
    m_stageFraction = 1.0f / EnumUtils::TotalEnumsAsFloat<LoadingStage>();
    m_allStagesDone = false;
    m_timeLeft = kLoadSeconds;
    m_active = true;
    owner_.m_frameAction = &MenuController::LoadingFrame;
}

void MenuLoadingSequence::Step() {
    if (!m_active) {
        return;
    }
    // The stage work runs one Step after its text was posted, which gives the loading page a frame
    // to show the text before the work may hold things up.
    if (m_advancePending) {
        RunCurrentStage();
    }
    m_timeLeft -= engine::Time::smoothDeltaTime();
    if (m_timeLeft > 0.0f) {
        const float elapsed = 1.0f - m_timeLeft / kLoadSeconds;
        const float span = kLoadSeconds - kLoadSeconds * m_stageFraction;
        // The bar is full one stage before the end. With 1.5 s left it is 1 - (1.5 - 0.43) / 2.57,
        // about 0.58; with 0.43 s left it reaches 1, and during the last stage the posted value
        // climbs slightly above 1.
        Post(LocalMessageType::CC_LOADING_AMMOUNT, 1.0f - (m_timeLeft - kLoadSeconds * m_stageFraction) / span);
        const float stageAt = m_stageFraction > 0.0f ? elapsed / m_stageFraction : 0.0f;
        // At 1.5 s left, 0.5 of the load has passed and stageAt is 3.5, so a stage below 3 asks to
        // advance. At most one stage is taken per Step, so after a long frame the stages catch up
        // over the next ones.
        if (static_cast<float>(static_cast<int32_t>(m_stage)) < std::floor(stageAt)) {
            PostLoadingText();
            m_advancePending = true;
        }
        return;
    }
    // Cleared before the closing steps so that they run once per load.
    m_active = false;
    ClosingSteps();
}

void MenuLoadingSequence::ClosingSteps() {
    const auto& services = MenuController::services;
    // This value and the next are written only when they read as empty, so an existing record is
    // kept.
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "").empty()) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "0");
        if (services.RefreshLevelStates) {
            services.RefreshLevelStates();
        }
    }
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME, "").empty()) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME, RunClock::NowText());
    }
    ResetDailyValues();
    // Ready has to be posted before the views below are requested, because that switch closes the
    // loading page and opens the home page.
    Finish();
    if (services.SaleDueAtLaunch && services.SaleDueAtLaunch()) {
        RunExternals::OpenView("CorvaneSaleViewModule");
    }
    if (services.LocalPromotionDue && services.LocalPromotionDue() &&
        StoredInt(EncodeConfig::Key::KEY_SHOW_LOCAL_LUMBREL, "0") != 0) {
        if (services.CountLocalPromotion) {
            services.CountLocalPromotion();
        }
        Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelSet);
    }
    if (services.TowerDueAtLaunch && services.TowerDueAtLaunch()) {
        // A stored 2, also the default, leads to the level-set tab; any other number opens the
        // tower page directly.
        if (StoredInt(EncodeConfig::Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2") == 2) {
            Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelSet);
        } else {
            RunExternals::OpenView("ClimbingTowerViewModule");
        }
    }
    if (services.RecommendDueOnHome && services.RecommendDueOnHome()) {
        RunExternals::OpenView("RecommendLevelViewModule");
    }
    // Later entries skip the closing steps, so the watch is started by the timed load only.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_TIME, ClockWatchRoutine());
}

void MenuLoadingSequence::RunCurrentStage() {
    // Work belongs to leaving a stage: the buffers are set up on the way from Creating to
    // Spooling. Stages without a branch only advance.
    if (m_stage == LoadingStage::Creating) {
        BufferManager::Initialize();
    } else if (m_stage == LoadingStage::Spooling) {
        RunExternals::Recorder().Initialize();
    }
    bool wrapped = false;
    EnumUtils::NextEnum(std::ref(m_stage), wrapped);
    // Stepping past Grooving wraps round to Reading, and this flag is what ends the loop in
    // RunRemainingStages.
    if (wrapped) {
        m_allStagesDone = true;
    }
    m_advancePending = false;
}

void MenuLoadingSequence::RunRemainingStages() {
    while (!m_allStagesDone) {
        RunCurrentStage();
    }
    PostLoadingText();
}

void MenuLoadingSequence::PostLoadingText() {
    // Once the stages are done the event goes out without a text; before that it carries text 15,
    // or an empty one if no text hook is set.
    if (m_allStagesDone) {
        Post(LocalMessageType::CC_REFRESH_LOADING_TXT);
        return;
    }
    Post(LocalMessageType::CC_REFRESH_LOADING_TXT, FoundationHooks::GetText ? FoundationHooks::GetText(15) : std::string());
}

void MenuLoadingSequence::Finish() {
    const auto& services = MenuController::services;
    MidgroundManager::Initialize(LevelDesigner::GetStartingThemeNumberFor(GameManager::WorldNum()) - 1);
    if (services.LoadHomeIconTexture) {
        services.LoadHomeIconTexture();
    }
    Post(LocalMessageType::CC_REFRESH_GAMETYPE, MenuController::GameType::Ready);
    if (services.AskForConsent && services.AskForConsent()) {
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOW_GDPR, ConsentPopupRoutine());
    }
    // The timed load normally leaves its last stage to this call. On a later entry with a new
    // sequence, all seven run here in one go.
    if (!m_allStagesDone) {
        RunRemainingStages();
    }
}

engine::Routine MenuLoadingSequence::ClockWatchRoutine() {
    int32_t ticks = 0;
    // The texts are kept for the routine's life: it runs through every run, where a frame must
    // not allocate.
    std::string lastText;
    std::string nowText;
    lastText.reserve(32);
    nowText.reserve(32);
    for (;;) {
        EncodeConfig::ReadConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, "", lastText);
        const auto last = RunClock::Parse(lastText);
        const engine::DateTime now = RunClock::Now();
        // A clock earlier than the last record has been set back. The current time is stored right
        // after, so one change is reported once: recorded 12:00 and now 11:00 posts the event, and
        // the next pass compares with 11:00. An unreadable record skips the test.
        if (last && now < *last) {
            Post(LocalMessageType::CC_CHANGE_TIME_FORWARD);
        }
        RunClock::WriteText(now, nowText);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, nowText);
        // Ten waits of 30 s make 300 s, so the refresh goes out about every five minutes, whatever
        // the game's time scale.
        if (ticks == 10) {
            ticks = 0;
            Post(LocalMessageType::CC_REFRESH_TIME);
        }
        co_await engine::WaitForSecondsRealtime(30.0f);
        ++ticks;
    }
}

engine::Routine MenuLoadingSequence::ConsentPopupRoutine() {
    co_await engine::WaitForSeconds(2.0f);
    const auto popup = engine::Resources::Load<engine::GameObjectTemplate>("base/popup/GDPRPopUp");
    if (!popup) {
        co_return;
    }
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    // Without a UI Root the popup is created with no parent. The local scale is set after
    // parenting, so it ends at 1 under either.
    engine::GameObject* object = popup->Instantiate(root != nullptr ? root->transform() : nullptr);
    object->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
}

}  // namespace game
