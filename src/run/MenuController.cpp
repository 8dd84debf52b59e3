/*
 * Runs the menu as a small state machine in which switching the game type picks the member
 * function that Update calls each frame, or none. Types arrive from Start or as events, and the
 * loading sequence posts Ready when it is done. In Ready each frame moves the camera, advances the
 * colour blend and checks Escape, which tries a table of views before it falls back to home page
 * navigation. Requests to other areas go through the services struct, whose entries may be unset,
 * so each is tested before it is called.
 */
#include "run/MenuController.h"

#include <array>
#include <string_view>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/MenuState.h"
#include "framework/UIHelper.h"
#include "level/LevelSetDataModule.h"
#include "level/track/LevelDesigner.h"
#include "render/MidgroundManager.h"
#include "render/materials/MaterialManager.h"
#include "run/GameMusicPlayer.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"

namespace game {
namespace {

// A world number as the index of its colour set: world 0 is the last world.
int32_t LerpIndex(int32_t world) {
    // World 1 gives 0 and world 5 gives 4; a negative world is clamped to 0, so the index never
    // goes below it.
    if (world == 0) {
        return 52;
    }
    return world - 1 > 0 ? world - 1 : 0;
}

template <class T>
void Post(LocalMessageType id, T payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, payload));
}

bool Open(std::string_view name) {
    return RunExternals::IsViewOpen(name);
}

// A level of the level set opens the level-set tab at its entry; any other goes to the native side.
void OpenNotifiedLevel(int32_t level) {
    auto* sets = Singleton<DataModuleManager>::GetInstance().GetModule<LevelSetDataModule>("LevelSetDataModule");
    if (sets != nullptr && sets->SelectForSpecialOpen(level)) {
        Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelSet);
        return;
    }
    if (MenuController::services.OpenLevelFromNotification) {
        MenuController::services.OpenLevelFromNotification(level);
    }
}

// Nothing still uses up the key press: an open view with that action ends the search, so no later
// row and no home page step reacts.
enum class EscapeAction { Close, Nothing, Special };

struct EscapeRow {
    std::string_view view;
    EscapeAction action;
};

// Rows 1 to 27 of the ready menu's Escape table; a Special row does its own step below.
constexpr std::array<EscapeRow, 27> kEscapeRows{{
    {"ExperienceRuleViewModule", EscapeAction::Close},
    {"AccumulateUnlockViewModule", EscapeAction::Close},
    {"CorvaneSaleViewModule", EscapeAction::Close},
    {"FillHealthViewModule", EscapeAction::Close},
    {"LocalLumbrelViewModule", EscapeAction::Special},
    {"LevelRewardViewModule", EscapeAction::Close},
    {"ClimbingTowerViewModule", EscapeAction::Special},
    {"DownLoadViewModule", EscapeAction::Nothing},
    {"RewardLevelGuideViewModule", EscapeAction::Close},
    {"TopViewModule", EscapeAction::Nothing},
    {"DialogYesViewModule", EscapeAction::Close},
    {"DialogViewModule", EscapeAction::Close},
    {"BuyDiamondViewModule", EscapeAction::Close},
    {"BuyDiamondSuccessViewModule", EscapeAction::Close},
    {"GetRoleDialogViewModule", EscapeAction::Close},
    {"ReceiveCollectionRewardViewModule", EscapeAction::Close},
    {"PresentGiftViewModule", EscapeAction::Close},
    {"ProcessingViewModule", EscapeAction::Nothing},
    {"RoleFragCollectViewModule", EscapeAction::Close},
    {"ShoppingViewModule", EscapeAction::Special},
    {"UnlockViewModule", EscapeAction::Close},
    {"RedeemViewModule", EscapeAction::Close},
    {"ResumeProgressViewModule", EscapeAction::Close},
    {"LevelInformationFlowViewModule", EscapeAction::Close},
    {"RecommendLevelViewModule", EscapeAction::Close},
    {"SelectLanguageViewModule", EscapeAction::Close},
    {"SettingsViewModule", EscapeAction::Special},
}};

// The names here must match the Special rows of the table; a Special row without a branch would
// swallow the key and do nothing.
void SpecialEscape(std::string_view view) {
    const auto& s = MenuController::services;
    if (view == "LocalLumbrelViewModule") {
        RunExternals::CloseView(view);
        // An unset service counts as the top not being reached, so the tower page opens again
        // behind the closed view.
        if (!(s.TowerTopReached && s.TowerTopReached())) {
            RunExternals::OpenView("ClimbingTowerViewModule");
        }
    } else if (view == "ClimbingTowerViewModule") {
        if (s.TowerOnGameEnd) {
            s.TowerOnGameEnd();
        }
    } else if (view == "ShoppingViewModule") {
        // A shop shown as a tab is left by changing the tab; only a shop opened as a view of its
        // own is closed.
        if (s.ShopOpenedAsTab && s.ShopOpenedAsTab()) {
            Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home);
        } else {
            RunExternals::CloseView(view);
        }
    } else if (view == "SettingsViewModule") {
        Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home);
    }
}

}  // namespace

// Records the new controller in s_current, which Current and the destroyer hook rely on. A second
// call replaces that reference without destroying the earlier object.
MenuController* MenuController::Builder() {
    engine::GameObject* object = engine::GameObject::Create("MenuController");
    MenuController* controller = object->AddComponent<MenuController>();
    s_current = controller;
    return controller;
}

void MenuController::DestroyLocal() {
    engine::Destroy(gameObject());
}

void MenuController::Start() {
    SwitchGameType(GameType::Loading);
}

void MenuController::Update() {
    if (m_frameAction != nullptr) {
        (this->*m_frameAction)();
    }
}

// Created on first use and then kept. The sequence holds a reference to this controller, which
// owns it and therefore outlives it.
MenuLoadingSequence& MenuController::M_loadingcontroller() {
    if (!sequence_) {
        sequence_ = std::make_unique<MenuLoadingSequence>(*this);
    }
    return *sequence_;
}

// The payload is read as the type named here, so senders have to post exactly a GameType or a bool
// with these ids.
void MenuController::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_GAMETYPE)) {
        SwitchGameType(message.PayloadAs<GameType>());
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_MISUSE)) {
        m_backKeyEnabled = message.PayloadAs<bool>();
    }
}

void MenuController::SwitchGameType(GameType type) {
    m_gameType = type;
    switch (type) {
        case GameType::Loading:
            RunExternals::OpenView("LoadingViewModule");
            // A new sequence is active by default, so the frame action is set here. This has to
            // precede Start below: on later entries Start goes straight to Finish, which posts
            // Ready, and setting the action afterwards could replace the ready menu's one.
            if (M_loadingcontroller().m_active) {
                m_frameAction = &MenuController::LoadingFrame;
            }
            MaterialManager::bIgnoreApplyTexture = true;
            M_loadingcontroller().Start();
            break;
        case GameType::Ready: {
            if (engine::Camera* camera = engine::Camera::main()) {
                camera->transform()->SetLocalPosition(engine::Vector3{2.5f, -1.0f, -4.0f});
            }
            GameMusicPlayer::init();
            m_frameAction = &MenuController::ReadyFrame;
            RunExternals::CloseView("LoadingViewModule");
            RunExternals::OpenView("LoginViewModule");
            const MaterialManager* materials = MaterialManager::m_materialManager();
            if (materials != nullptr && materials->IsReadQtx() && services.LoadThumbnails) {
                services.LoadThumbnails();
            }
            // Asked once per controller, so returning to Ready does not open the same level again.
            // A launch level of -1 means there is none, which is also what an unset service gives.
            if (!m_notificationLaunchHandled) {
                const int32_t level = services.LaunchLevelFromNotification ? services.LaunchLevelFromNotification() : -1;
                if (level != -1) {
                    OpenNotifiedLevel(level);
                }
                m_notificationLaunchHandled = true;
            }
            break;
        }
        default:
            // Transitioning ends up here: without a frame action the camera drift, the blend and
            // the back key all stop until another switch or ResumeAfterFailedEntry.
            m_frameAction = nullptr;
            break;
    }
}

void MenuController::ResumeAfterFailedEntry() {
    // Only a pending transition is undone; a call that comes during Loading or Ready leaves the
    // current frame action alone.
    if (m_gameType != GameType::Transitioning) {
        return;
    }
    m_gameType = GameType::Ready;
    m_frameAction = &MenuController::ReadyFrame;
}

void MenuController::LoadingFrame() {
    M_loadingcontroller().Step();
}

void MenuController::ReadyFrame() {
    const float dt = engine::Time::smoothDeltaTime();
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform* t = camera->transform();
        // The drift speed is scaled by the blend progress, so at 0.5 the camera gets half of the
        // range's minimum and reaches the full value when the blend ends.
        TransformUtils::SpeedY(t, LevelDesigner::GlobalVelocityRange.Min * m_lerpProgress);
        MidgroundManager::UpdateMidground(t->position().y);
    }
    // At 3 per second a blend from 0 takes about a third of a second. From 1 on, the progress is
    // held and the materials are no longer touched here; EndLerp writes their final 1.0.
    m_lerpProgress += dt * 3.0f;
    if (m_lerpProgress < 1.0f) {
        MaterialManager::UpdateLerping(m_lerpProgress);
        MaterialManager::Recolor(m_lerpProgress);
    } else {
        m_lerpProgress = 1.0f;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        HandleBackKey();
    }
}

void MenuController::HandleBackKey() {
    // The first open view in table order wins, and one press handles one view. With
    // DialogViewModule and ShoppingViewModule both open, the dialog closes and the shop waits for
    // the next press.
    for (const EscapeRow& row : kEscapeRows) {
        if (!Open(row.view)) {
            continue;
        }
        if (row.action == EscapeAction::Close) {
            RunExternals::CloseView(row.view);
        } else if (row.action == EscapeAction::Special) {
            SpecialEscape(row.view);
        }
        return;
    }
    // The flag set by CC_REFRESH_MISUSE blocks only the home page steps below; open views in the
    // table still react to the key.
    if (!m_backKeyEnabled) {
        return;
    }
    // The sign of the key picks the step: positive goes back to page 0 or to the world selection,
    // negative moves to the next page, and 0, also the answer of an unset service, leaves a level
    // list or stops the downloads.
    const int32_t key = services.HomeWorldKey ? services.HomeWorldKey() : 0;
    if (key > 0) {
        if (!services.HomeEnteredDefault || services.HomeEnteredDefault()) {
            Post(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions(0, true, 0.5f, true));
        } else if (services.WorldSelectBack) {
            services.WorldSelectBack();
        }
    } else if (key < 0) {
        if (services.HomeMoveToNextPage) {
            services.HomeMoveToNextPage(0.5f);
        }
    } else if (Open("LevelListViewModule") || Open("LevelSetViewModule")) {
        Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home);
    } else if (services.StopDownloadQueues) {
        services.StopDownloadQueues();
    }
}

// ReadyFrame carries the blend on from startProgress. Passing 1.0, as the loading sequence does,
// sets up the colours without a visible blend, since progress is already at its end.
void MenuController::StartLerp(int32_t fromWorld, int32_t toWorld, float startProgress) {
    m_lerpProgress = startProgress;
    const int32_t from = LerpIndex(fromWorld);
    const int32_t to = LerpIndex(toWorld);
    MaterialManager::StartSmartRecolor(from, to);
    MaterialManager::StartSmartLerping(from, to, false);
    MidgroundManager::StartGeneratingFor(LevelDesigner::GetStartingThemeIndexFor(to));
}

void MenuController::EndLerp(int32_t, int32_t) {
    m_lerpProgress = 1.0f;
    MaterialManager::UpdateLerping(1.0f);
    MaterialManager::MenuEndRecolor();
}

void MenuController::RestorePurchasesSuccess(bool) {
    UIHelper::ShowDialogYes(FoundationHooks::Text(53), FoundationHooks::Text(58), nullptr, 0);
}

void MenuController::InstallHooks() {
    MenuState::m_controllerBuilder = []() -> engine::Component* { return Builder(); };
    MenuState::m_controllerDestroyer = [] {
        // The reference may already be empty if the object went away by other means, so it is
        // checked before the destroy and cleared afterwards.
        if (MenuController* controller = s_current.Get()) {
            controller->DestroyLocal();
        }
        s_current = nullptr;
    };
}

}  // namespace game
