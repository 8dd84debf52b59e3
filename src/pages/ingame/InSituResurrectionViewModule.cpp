/*
 * Runs the page that offers a revive on the spot, paid with super hearts or covered by a
 * time-limited privilege. Opening it reads the price into m_price, which the label, the
 * affordability tests and the deductions then share. A paid revive gives the life back, takes the
 * hearts and locks the buttons at once, then plays its label animation, whose end closes the page
 * and resumes the run. A privilege revive skips the payment and the animation. Hearts granted
 * elsewhere arrive as an event that opens the page and goes through the paid path without a click.
 */
#include "pages/ingame/InSituResurrectionViewModule.h"

#include <algorithm>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Debug.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/objects/FinishManager.h"
#include "persistence/EncodeConfig.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/BackKey.h"
#include "run/GameManager.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunClock.h"
#include "run/RunState.h"
#include "ui/framework/TweenTime.h"
#include "framework/UIHelper.h"
#include "pages/ingame/RevivePageParts.h"

namespace game {
namespace {

using Parts = RevivePageParts;

// "{0} d {1} h": the whole days and the hour part of the time left, counted one hour up.
std::string TimeLeftText(engine::DateTime end) {
    // The added hour keeps a running privilege from showing as zero: 20 minutes left become 1 h 20
    // min and read 0 days, 1 hour. It can also carry into the days, as 23 h 30 min left read 1
    // day, 0 hours.
    const engine::TimeSpan left = end + engine::TimeSpan::FromHours(1) - RunClock::Now();
    return engine::Format(Parts::Text(408), left.Days(), left.Hours());
}

}  // namespace

void InSituResurrectionViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI, this);
    dispatcher.AddListener(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_TIME, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void InSituResurrectionViewModule::HandleEvent(const EventMessage& message) {
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI:
            // Handled without an IsOpen test, because the grant itself opens the page.
            OnSuperHeartsGranted(message.PayloadAs<int32_t>());
            break;
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            if (IsOpen()) {
                // RefreshView does not write the progress label, so a language change renews it
                // here and then falls through for the remaining texts.
                ShowProgress();
            }
            [[fallthrough]];
        case LocalMessageType::CC_CHANGE_TIME_FORWARD:
        case LocalMessageType::CC_REFRESH_TIME:
            if (IsOpen()) {
                RefreshView();
            }
            break;
        default:
            break;
    }
}

engine::GameObject* InSituResurrectionViewModule::OnCreate() {
    UIHelper::NameMap names;
    m_root = InstantiateRequired(kTemplate, names);  // a page without its template does not open
    // The function captures the local names by reference, so it may run only during this call and
    // must not be kept.
    TakeParts(m_root, kTemplate, [this, &names] {
        m_close = names.Get("close");
        m_progress = names.Get("progress");
        m_explain1 = names.Get("explain_1");
        m_explain2 = names.Get("explain_2");
        m_labelAdd = names.Get("label_add");
        m_labelSub = names.Get("label_sub");
        m_btn = names.Get("btn");
        m_btnLabel = names.Get("btn_label");
        m_superHeartNum = names.Get("super_heart_num");
        m_effect = names.Get("Effect_fuhuo_xin");
        m_time = names.Get("time");
        m_btnPrivilegeLabel = names.Get("btn_privilege_label");
        m_btnPrivilege = names.Get("btn_privilege");
        m_explainPrivilege = names.Get("explain_privilege");
        m_privilege = names.Get("privalege");
        m_nonePrivilege = names.Get("none_privilege");
    });
    return m_root.Get();
}

void InSituResurrectionViewModule::OnOpen() {
    InSituResurrectionDataModule::m_isInteractive = true;
    // The price has to be read before RefreshView, which prints it on the revive button.
    m_price = InSituResurrectionDataModule::GetPriceMultiplier();
    RefreshView();
    ShowProgress();
    Parts::OnClick(m_close.Get(), [this] { CloseAndContinue(); });
    Parts::OnClick(m_btn.Get(), [this] { OnReviveClick(); });
    Parts::OnClick(m_btnPrivilege.Get(), [this] { OnPrivilegeReviveClick(); });
}

void InSituResurrectionViewModule::ShowProgress() {
    Parts::SetLabel(m_progress.Get(), engine::Format(Parts::Text(330), FinishManager::ProgressPercentage()));
}

void InSituResurrectionViewModule::OnClose() {
    Release(m_root, kTemplate, true);
    // Every child reference is dropped with the page, so a late call finds null instead of a part
    // of the released page.
    for (auto* child : {&m_close, &m_progress, &m_explain1, &m_explain2, &m_labelAdd, &m_labelSub, &m_btn, &m_btnLabel,
                        &m_superHeartNum, &m_effect, &m_time, &m_btnPrivilegeLabel, &m_btnPrivilege,
                        &m_explainPrivilege, &m_privilege, &m_nonePrivilege}) {
        *child = nullptr;
    }
}

void InSituResurrectionViewModule::RefreshView() {
    // OnPrivilegeExpired gets here from a timer callback without testing whether the page is open,
    // so a missing root must end the refresh quietly.
    if (!m_root) {
        return;
    }
    const bool privilege = InSituResurrectionDataModule::CheckRevivePrivilege();
    // Exactly one of the two panels is shown, and only the texts of that one are filled below.
    Parts::Show(m_nonePrivilege.Get(), !privilege);
    Parts::Show(m_privilege.Get(), privilege);
    if (!privilege) {
        Parts::SetLabel(m_superHeartNum.Get(), std::to_string(PropUtil::Super_Heart()));
        Parts::SetLabel(m_btnLabel.Get(), engine::Format("{0}(-{1})", Parts::Text(211), m_price));
        Parts::SetLabel(m_explain1.Get(), Parts::Text(397));
        Parts::SetLabel(m_explain2.Get(), Parts::Text(335));
        return;
    }
    Parts::SetLabel(m_explainPrivilege.Get(),
                    engine::Format(Parts::Text(407), InSituResurrectionDataModule::m_privilegeRevivesLeft));
    if (const auto end = InSituResurrectionDataModule::PrivilegeEnd()) {
        // This method runs again on every time or language event, so the timer is added only if
        // the root has none; otherwise each refresh would add another one with its own expiry
        // callback.
        if (m_root->GetComponent<TweenTime>() == nullptr) {
            auto* timer = m_root->AddComponent<TweenTime>();
            timer->SetUtcWindow(*end - engine::TimeSpan::FromDays(InSituResurrectionDataModule::kPrivilegeDays), *end);
            timer->onFinished = [this] { OnPrivilegeExpired(); };
        }
        Parts::SetLabel(m_time.Get(), TimeLeftText(*end));
    }
    Parts::SetLabelText(m_btnPrivilegeLabel.Get(), 211);
}

// The price is tested first: a revive never takes more super hearts than the player holds.
void InSituResurrectionViewModule::OnReviveClick() {
    // With a price of 2, a player holding 1 is turned away before anything changes, while one
    // holding 5 goes on and keeps 3.
    if (PropUtil::Super_Heart() < m_price) {
        engine::Debug::LogWarning("REVIVE: " + std::to_string(PropUtil::Super_Heart()) +
                                  " super hearts do not pay an in-place revive of " + std::to_string(m_price));
        return;
    }
    GiveBackLife();
    // Without a provider the count of shown result pages is taken as 0.
    const int32_t shown = ResultPagesShown ? ResultPagesShown() : 0;
    int32_t seen = 0;
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, "0");
    // The mark is written only within the first 15 result pages and only if it is not yet "1". A
    // stored text that does not parse counts as not seen.
    if (shown <= 15 && !(engine::TryParseInt(stored, seen) && seen == 1)) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, "1");
    }
    PropUtil::Set_SuperHeart(PropUtil::Super_Heart() - m_price);
    // The hearts are already taken while the revive waits for the animation, so a second click in
    // between would pay again if the buttons stayed active.
    LockButtons();
    Parts::SetLabel(m_labelSub.Get(), std::string("-").append(std::to_string(m_price)));
    PlaySpendTween();
    // The count stops at 3: it goes 0, 1, 2, 3 and then stays. The price of this revive is not
    // affected, since m_price was read beforehand.
    InSituResurrectionDataModule::m_reviveCount = std::min(InSituResurrectionDataModule::m_reviveCount + 1, 3);
}

// Uses up one privilege revive and resumes at once. No super hearts are taken and m_reviveCount
// stays as it is.
void InSituResurrectionViewModule::OnPrivilegeReviveClick() {
    GiveBackLife();
    --InSituResurrectionDataModule::m_privilegeRevivesLeft;
    Close();
    RunState::archivingType = EArchivingType::InSitu;
    GameManager::ArchivingEndGame(true);
}

void InSituResurrectionViewModule::CloseAndContinue() {
    Parts::CloseAndContinue([this] { Close(); }, Parts::ResultPageOrder::CloseLast);
}

void InSituResurrectionViewModule::OnPrivilegeExpired() {
    // The privilege is cleared before the refresh, because the refresh asks again which panel to
    // show.
    PropUtil::Set_Revive_Privilege(0);
    RefreshView();
}

void InSituResurrectionViewModule::GiveBackLife() {
    if (LevelExternals::TowerRun()) {
        // The saturating addition keeps a health already at its maximum value there instead of
        // wrapping round. Outside a tower run a life is one ball prop.
        PropUtil::Set_health(engine::SaturatingAdd(PropUtil::health(), 1));
    } else {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
}

void InSituResurrectionViewModule::LockButtons() {
    Parts::SetClickArea(m_close.Get(), false);
    Parts::SetButtonEnabled(m_btn.Get(), false);
    Parts::SetButtonEnabled(m_btnPrivilege.Get(), false);
    // This flag lives in the data module and outlasts the page; OnOpen sets it back to true.
    InSituResurrectionDataModule::m_isInteractive = false;
}

void InSituResurrectionViewModule::PlayGainTween() {
    // The two animations run one after the other: the gain label first, then the spend label, then
    // ReviveInPlace. A click on the revive button starts at the second.
    Parts::PlayLabelTweens(m_labelAdd.Get(), [this] { PlaySpendTween(); });
}

void InSituResurrectionViewModule::PlaySpendTween() {
    Parts::PlayLabelTweens(m_labelSub.Get(), [this] { ReviveInPlace(); });
}

void InSituResurrectionViewModule::ReviveInPlace() {
    Close();
    // The type is set before ArchivingEndGame so that it is in place when the run is taken up
    // again.
    RunState::archivingType = EArchivingType::InSitu;
    GameManager::ArchivingEndGame(true);
}

// Super hearts granted for a video: the page opens and revives at once, when they pay for it.
void InSituResurrectionViewModule::OnSuperHeartsGranted(int32_t granted) {
    Views().OpenView(GetName());
    // The page may have failed to open, for instance without its template. Leaving here means that
    // no hearts are taken for a revive that could not follow.
    if (!m_root) {
        return;
    }
    if (PropUtil::Super_Heart() < m_price) {
        engine::Debug::LogWarning("REVIVE: " + std::to_string(PropUtil::Super_Heart()) +
                                  " super hearts after the grant do not pay an in-place revive of " +
                                  std::to_string(m_price));
        return;  // the offer stays, to close
    }
    GiveBackLife();
    LockButtons();
    // The granted amount is only displayed and is not added to the player's hearts here. With 3
    // hearts held, 1 of them just granted, and a price of 2, the labels read "+1" and "-2" and 1
    // heart remains.
    Parts::SetLabel(m_labelAdd.Get(), std::string("+").append(std::to_string(granted)));
    Parts::SetLabel(m_labelSub.Get(), std::string("-").append(std::to_string(m_price)));
    PropUtil::Set_SuperHeart(PropUtil::Super_Heart() - m_price);
    InSituResurrectionDataModule::m_reviveCount = std::min(InSituResurrectionDataModule::m_reviveCount + 1, 3);
    PlayGainTween();
}

}  // namespace game
