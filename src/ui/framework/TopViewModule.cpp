#include "ui/framework/TopViewModule.h"

#include <cmath>
#include <string>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Random.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/AppStateMachine.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LoginDataModule.h"
#include "run/GameMusicPlayer.h"
#include "run/RunExternals.h"
#include "framework/UIHelper.h"

namespace game {

engine::GameObject* TopViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    m_view = pool == nullptr ? nullptr : pool->m_topView.Get();
    m_fadeTween = TransformUtils::Component<engine::TweenAlpha>(m_view);
    if (!m_fadeTween) {
        throw engine::KeyNotFoundException("\"m_topView\" has no alpha tween");
    }
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_view.Get());
    m_percentLabel = children.Component<engine::UILabel>("Label_process");
    m_loadingSprite = children.Component<engine::UISprite>("Loading");
    m_barsObject = children.Get("BarsLoading");
    return m_view.Get();
}

void TopViewModule::OnOpen() {
    m_progress = 0.0f;
    ShowLoadingBar(false, -1, nullptr);
}

void TopViewModule::OnClose() {
    StopBar();
}

void TopViewModule::StopBar() {
    s_onLoadingFinished = nullptr;
    RoutineSlots::StopRoutine(RoutinePurpose::ENTER_GAME_LOADING);
}

// Works without the cover's objects too, so a level is entered even when the cover is missing.
void TopViewModule::ShowLoadingBar(bool show, int32_t level, LoadingFinishedCallback finished) {
    m_targetLevel = level;
    s_onLoadingFinished = std::move(finished);
    if (m_loadingSprite) {
        UIHelper::SetActive(m_loadingSprite->gameObject(), show);
    }
    if (!show) {
        return;
    }
    // Each load counts from zero on one chain of ticks.
    RoutineSlots::StopRoutine(RoutinePurpose::ENTER_GAME_LOADING);
    m_progress = 0.0f;
    RefreshPercentLabel();
    RoutineSlots::StartRoutine(RoutinePurpose::ENTER_GAME_LOADING, LoadingBarRoutine());
    RoutineSlots::StartRoutine(RoutinePurpose::ENTER_GAME_LOADING, TimeoutRoutine());
}

void TopViewModule::RefreshPercentLabel() {
    if (!m_percentLabel) {
        return;
    }
    const int32_t jitter = engine::Random::Range(0, 9);
    const int32_t value = engine::FloatToInt(m_progress * 100.0f + static_cast<float>(jitter));
    m_percentLabel->text = std::to_string(value < 99 ? value : 99) + "%";
}

engine::Routine TopViewModule::LoadingBarRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(kTickSeconds);
        // Single-precision steps, as the bar always counted: nine additions of 0.1 already
        // pass 0.9, so the tenth tick is the first to ask whether the level is ready.
        if (m_progress <= 0.9f) {
            m_progress += 0.1f;
            RefreshPercentLabel();
            continue;
        }
        if (!IsLevelReady()) {
            continue;
        }
        m_progress = 1.0f;
        RefreshPercentLabel();
        LoadingFinishedCallback finished = std::move(s_onLoadingFinished);  // the one stored last
        s_onLoadingFinished = nullptr;
        RoutineSlots::StopRoutine(RoutinePurpose::ENTER_GAME_LOADING);
        if (finished) {
            finished();
        }
        co_return;
    }
}

// A level whose content never arrives gives up as the busy overlay does: the cover closes
// and the stored scene change is dropped. A run that was being switched to that level has
// closed every page, so it is left for the menu, where the player can choose again; in the
// menu the home page is still there, silent since the entry stopped its music.
engine::Routine TopViewModule::TimeoutRoutine() {
    co_await engine::WaitForSeconds(kTimeoutSeconds);
    GameLog::LogWarning("TopViewModule: level " + std::to_string(m_targetLevel) + " not ready in time");
    StopBar();
    Close();
    if (RunExternals::IsCurrentState(AppStateNames::GameState)) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_GAME_ESC));
    } else if (RunExternals::IsCurrentState(AppStateNames::MenuState) && MenuGaveUp) {
        MenuGaveUp();
    }
}

// A failed music load counts as ended, so the level is entered without its music instead of
// the bar waiting for the time-out.
bool TopViewModule::IsLevelReady() const {
    bool builtIn = false;
    if (IsBaseLevel) {
        builtIn = IsBaseLevel(m_targetLevel);
    } else if (const auto* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>(
                   "LoginDataModule")) {
        builtIn = login->IsBaseLevel(m_targetLevel);
    }
    if (builtIn) {
        return true;
    }
    const GameMusicPlayer* music = GameMusicPlayer::Instance();
    if (music == nullptr || music->mAssetsLoadFailed) {
        return true;
    }
    return std::fabs(music->mAssetsLoadProcess - 1.0f) <= 1e-6f;
}

bool TopViewModule::PlayProgressTween(std::function<void()> finished, float duration, float from, float to) {
    engine::TweenAlpha* fade = m_fadeTween.Get();
    if (fade == nullptr) {
        return false;
    }
    fade->from = from;
    fade->to = to;
    fade->duration = duration;
    fade->ResetToBeginning();
    fade->SetOnFinished(std::move(finished));
    fade->PlayForward();
    return true;
}

}  // namespace game
