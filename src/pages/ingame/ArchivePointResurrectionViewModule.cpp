/*
 * Runs the page that lets a failed run go on from its checkpoint, from choosing the offer to
 * restarting the run. OnOpen settles the expired free window and the revive cost first, then
 * RefreshView turns that state into one button type and installs the matching action on the play
 * button. Paid continues take the cost from stock at once, lock the buttons and then chain label
 * animations, the last of which calls ReviveAtCheckpoint; free continues skip the animations and
 * the revive count. Video and purchase results may arrive after the page has closed, so their
 * handlers check that it is open before touching its objects.
 */
#include "pages/ingame/ArchivePointResurrectionViewModule.h"

#include <algorithm>
#include <cmath>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Random.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "level/WorldProgressStore.h"
#include "level/objects/FinishManager.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "platform/AnalyticsHelper.h"
#include "platform/PlayerProfiler.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/RunClock.h"
#include "run/RunState.h"
#include "tables/PropTables.h"
#include "ui/framework/ResultProgressBarMono.h"
#include "ui/framework/TweenTime.h"
#include "framework/UIHelper.h"
#include "pages/ingame/RevivePageParts.h"

namespace game {
namespace {

using Parts = RevivePageParts;
using ButtonType = ArchivePointResurrectionViewModule::ButtonType;

// Used both to expire the unlimited revive and to set the end of its countdown, so the two agree.
constexpr double kUnlimitedReviveHours = 2.0;
// Must equal PlayPackageDataModule::kWindowHours: PlayPackageStart subtracts that length from the
// package's end and the countdown adds this one back. With different lengths the timer would end
// before or after the package does.
constexpr double kPlayPackageHours = 24.0;
// One number feeds the offer text, the stock granted and the "+3" animation label, so a change
// here keeps all three in step.
constexpr int32_t kVideoRevives = 3;

int32_t Level() {
    return GameManager::WorldNum();
}

bool LevelBoughtOff() {
    return PlayerDataModule().IsWorldBoughtOff(Level());
}

std::optional<engine::DateTime> UnlimitedReviveStart() {
    return RunClock::ParseWindowStart(
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, ""),
        EncodeConfig::NameOf(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME));
}

void SetFill(engine::GameObject* go, float fill) {
    if (auto* sprite = TransformUtils::Component<engine::UISprite>(go)) {
        sprite->SetFillAmount(fill);
    }
}

bool PlayPackageActive() {
    return PlayPackageDataModule::IsPackageActive();
}

// Only the end of the package window is available, so the start is worked back from it for
// StartUnlimitedCountdown, which wants a start and a length. Without an end there is no start, and
// no countdown is set.
std::optional<engine::DateTime> PlayPackageStart() {
    const auto end = PlayPackageDataModule::WindowEnd();
    return end ? std::optional(*end - engine::TimeSpan::FromHours(PlayPackageDataModule::kWindowHours)) : std::nullopt;
}

DiamondSpendManager& Diamonds() {
    return Singleton<DiamondSpendManager>::GetInstance();
}

// Halves to the even neighbour, as the page always rounded.
int32_t RoundHalfEven(float value) {
    return engine::FloatToInt(std::nearbyint(value));
}

}  // namespace

void ArchivePointResurrectionViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
    dispatcher.AddListener(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

// A language change redoes the texts, and also RefreshView, because the revive labels are
// formatted there. The other two events matter for the button type, so they end in the same
// refresh.
void ArchivePointResurrectionViewModule::HandleEvent(const EventMessage& message) {
    const auto id = static_cast<LocalMessageType>(message.id);
    if (id == LocalMessageType::CC_REFRESH_LANGUAGE) {
        if (IsOpen() && m_root) {
            ShowTexts();
            ShowUnlimitedPrice();
            RefreshView();
        }
        return;
    }
    if (id == LocalMessageType::CC_CHANGE_TIME_FORWARD) {
        // Runs even while the page is closed, so a clock change ends the unlimited revive at once
        // and the next opening no longer offers it.
        PropUtil::Set_Unlimited_Revive(0);
    } else if (id != LocalMessageType::CC_CHANGE_LEVEL_BUYOFF) {
        return;
    }
    if (IsOpen()) {
        RefreshView();
    }
}

engine::GameObject* ArchivePointResurrectionViewModule::OnCreate() {
        m_dataModule = Singleton<DataModuleManager>::GetInstance().GetModule<ArchivePointResurrectionDataModule>(
        "ArchivePointResurrectionDataModule");
    UIHelper::NameMap names;
    m_root = Instantiate(kTemplate, names);
    // An empty root is the sign of a page without objects; OnOpen, RefreshView and the event and
    // result handlers test it before they use the children.
    if (!m_root) {
        return nullptr;
    }
    m_goods = names.Get("goods");
    m_other = names.Get("other");
    m_unlimitedResurrection = names.Get("unlimited_resurrection");
    m_unlimitedBuyOffDes = names.Get("unlimitedbuyoffdes");
    m_btnDia = names.Get("btn_dia");
    m_diaPrice = names.Get("diaprice");
    m_return = names.Get("return");
    m_progressNum = names.Get("progress_num");
    m_title = names.Get("title");
    // The template numbers its packs from one and the arrays count from zero: index 0 holds
    // btn_item_1 and price_1, index 2 holds btn_item_3 and price_3.
    for (int i = 0; i < 3; ++i) {
        m_btnItem[i] = names.Get("btn_item_" + std::to_string(i + 1));
        m_price[i] = names.Get("price_" + std::to_string(i + 1));
    }
    m_explain = names.Get("explain");
    m_heartNum = names.Get("heart_num");
    m_theHeartExplain = names.Get("the_heart_explain");
    m_video = names.Get("video");
    m_labelAdd = names.Get("label_add");
    m_labelSub = names.Get("label_sub");
    m_foreHistory = names.Get("fore_history");
    m_foreCurrent = names.Get("fore_current");
    m_play = names.Get("play");
    m_spriteNewScore = names.Get("sprite_new_score");
    m_labelNewScore = names.Get("label_new_score");
    m_explain1 = names.Get("explain_1");
    m_ad = names.Get("ad");
    m_theHeart = names.Get("the_heart");
    m_infiniteHeart = names.Get("infinite_heart");
    m_labelInfinite = names.Get("label_infinite");
    m_labelTime = names.Get("label_time");
    m_buyOffExplain = names.Get("buyoffexplain");
    m_diaDes = names.Get("diades");
    m_buyOffExplain1 = names.Get("buyoffexplain_1");
    m_buyOffHeartExplain = names.Get("buyoff_heart_explain");
    return m_root.Get();
}

void ArchivePointResurrectionViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    // Has to run before RefreshView, since DecideButtonType reads the counter that this may set to
    // zero. In the other order an expired window would still give a free continue.
    ExpireUnlimitedRevive();
    // RefreshView's common hiding loop leaves these two out and its video case shows them, so they
    // are given a hidden start here.
    Parts::Show(m_explain1.Get(), false);
    Parts::Show(m_ad.Get(), false);
    // The cost is fixed once per opening, before anything compares it with the stock. With the
    // cloud switch off it is 1; with it on it comes from the use count, and a revive counted later
    // does not change the price on the open page.
    m_reviveCost = ArchivePointResurrectionDataModule::IsCloudSwitchOn()
                       ? ArchivePointResurrectionDataModule::GetReviveCostForUseCount()
                       : 1;
    ShowUnlimitedPrice();
    ShowPackPrices();
    ShowProgress();
    RefreshView();
    ShowTexts();
    Parts::OnClick(m_return.Get(), [this] { OnReturnClick(); });
    ArchivePointResurrectionDataModule::m_isInteractive = true;
}

void ArchivePointResurrectionViewModule::ShowTexts() {
    Parts::SetLabel(m_title.Get(), Parts::Text(345));
    Parts::SetLabel(m_explain.Get(), engine::Format(Parts::Text(346), CheckpointPercent()));
    Parts::SetLabel(m_explain1.Get(), Parts::Text(364));
    Parts::SetLabel(m_labelNewScore.Get(), Parts::Text(306));
}

void ArchivePointResurrectionViewModule::OnClose() {
    Release(m_root, kTemplate, true);
}

// An unlimited revive ends two hours after its start, at once when its start is unknown or
// unreadable, and when the device clock stands before the last recorded time.
void ArchivePointResurrectionViewModule::ExpireUnlimitedRevive() {
    if (PropUtil::Unlimited_Revive() < 1) {
        return;
    }
    const auto start = UnlimitedReviveStart();
    const engine::DateTime now = RunClock::Now();
    const auto lastRecord =
        RunClock::Parse(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, ""));
    // A start in the future counts as expired too. For a start at 10:00, a clock at 11:30 or at
    // exactly 12:00 keeps the revive, while 09:59 or 12:01 clears it.
    const bool within = start && *start <= now && now <= *start + engine::TimeSpan::FromHours(kUnlimitedReviveHours);
    // The check against the last recorded time applies only when that time could be parsed;
    // otherwise the window alone decides.
    if (!within || (lastRecord && now < *lastRecord)) {
        PropUtil::Set_Unlimited_Revive(0);
    }
}

// The order puts free continues ahead of paid ones, so revives in stock are not spent while a
// buy-off, an unlimited revive or the play package covers the level. Without those, a cost of 2
// gives HAVEPROP with 2 revives in stock and HAVEVIDEO with 1.
ButtonType ArchivePointResurrectionViewModule::DecideButtonType() const {
    if (LevelBoughtOff()) {
        return ButtonType::HAVE_INFINITEBUYOFF;
    }
    if (PropUtil::Unlimited_Revive() >= 1 || PlayPackageActive()) {
        return ButtonType::HAVE_INFINITE;
    }
    if (PropUtil::Get_Fuhuo() >= m_reviveCost) {
        return ButtonType::HAVEPROP;
    }
    return ButtonType::HAVEVIDEO;
}

// Can be called repeatedly while the page is open: it decides the type anew, hides the blocks that
// differ between types, then shows those of the current one. A new block that belongs to only some
// types needs hiding here as well, or it would stay visible after a change of type.
void ArchivePointResurrectionViewModule::RefreshView() {
    if (!m_root) {
        return;
    }
    m_buttonType = DecideButtonType();
    for (auto* hidden : {&m_unlimitedResurrection, &m_unlimitedBuyOffDes, &m_goods, &m_other, &m_theHeart,
                         &m_infiniteHeart}) {
        Parts::Show(hidden->Get(), false);
    }
    // The play button is shared by all types, so its action is reset before the case below
    // installs its own.
    Parts::OnClick(m_play.Get(), nullptr);
    switch (m_buttonType) {
        case ButtonType::HAVEPROP:
            for (auto* shown : {&m_unlimitedResurrection, &m_other, &m_theHeart, &m_theHeartExplain, &m_heartNum}) {
                Parts::Show(shown->Get(), true);
            }
            Parts::Show(m_video.Get(), false);
            Parts::SetLabel(m_theHeartExplain.Get(), engine::Format("{0}(-{1})", Parts::Text(211), m_reviveCost));
            Parts::SetLabel(m_heartNum.Get(), std::to_string(PropUtil::Get_Fuhuo()));
            Parts::OnClick(m_play.Get(), [this] { OnUseReviveClick(); });
            break;
        case ButtonType::HAVEVIDEO:
            for (auto* shown : {&m_unlimitedResurrection, &m_other, &m_theHeart, &m_video, &m_theHeartExplain,
                                &m_explain1, &m_ad}) {
                Parts::Show(shown->Get(), true);
            }
            Parts::Show(m_heartNum.Get(), false);
            Parts::SetLabel(m_theHeartExplain.Get(), engine::Format("{0}(+{1})", Parts::Text(211), kVideoRevives));
            Parts::OnClick(m_play.Get(), [this] { OnVideoClick(); });
            break;
        case ButtonType::HAVE_INFINITE:
            for (auto* shown : {&m_other, &m_infiniteHeart, &m_unlimitedResurrection}) {
                Parts::Show(shown->Get(), true);
            }
            Parts::SetLabelText(m_labelInfinite.Get(), 127);
            // This type covers both the unlimited revive and the play package; the countdown works
            // out for itself which of the two it shows.
            StartUnlimitedCountdown();
            Parts::OnClick(m_play.Get(), [this] { OnFreeContinueClick(); });
            break;
        case ButtonType::HAVE_INFINITEBUYOFF:
            Parts::Show(m_unlimitedBuyOffDes.Get(), true);
            Parts::Show(m_ad.Get(), false);
            ShowBuyOffTexts();
            Parts::OnClick(m_play.Get(), [this] { OnFreeContinueClick(); });
            break;
        default:
            break;
    }
}

// The unlimited revive goes first when both windows run. When its two hours end, OnUnlimitedTimeUp
// clears the counter and refreshes; if the package is still active the type stays HAVE_INFINITE,
// and this method runs again with the package's window.
void ArchivePointResurrectionViewModule::StartUnlimitedCountdown() {
    std::optional<engine::DateTime> start;
    double hours = kUnlimitedReviveHours;
    if (PropUtil::Unlimited_Revive() != 0) {
        start = UnlimitedReviveStart();
    } else {
        start = PlayPackageStart();
        hours = kPlayPackageHours;
    }
    engine::GameObject* label = m_labelTime.Get();
    if (!start || label == nullptr) {
        return;
    }
    // The timer component is reused, because each refresh comes through here and would otherwise
    // add another timer to the same label.
    auto* countdown = label->GetComponent<TweenTime>();
    if (countdown == nullptr) {
        countdown = label->AddComponent<TweenTime>();
    }
    countdown->SetUtcWindow(*start, *start + engine::TimeSpan::FromHours(hours));
    countdown->onFinished = [this] { OnUnlimitedTimeUp(); };
    countdown->SetEnabled(true);
}

// The history bar is filled to the saved percent, and the new-score marker appears only when the
// last run went beyond it; an equal result shows no marker.
void ArchivePointResurrectionViewModule::ShowProgress() {
    const int32_t last = WorldProgressStore::GetLastPercent(GameManager::WorldIndex());
    const int32_t saved = m_dataModule != nullptr ? m_dataModule->GetSavedPercent() : 0;
    auto* bar = m_root->AddComponent<ResultProgressBarMono>();
    bar->mSpriteProgressBar = TransformUtils::Component<engine::UISprite>(m_foreCurrent);
    bar->mPTNewScore = TransformUtils::Component<engine::UIPlayTween>(m_spriteNewScore);
    Parts::SetLabel(m_progressNum.Get(), engine::Format("{0}%", FinishManager::ProgressPercentage()));
    SetFill(m_foreHistory.Get(), static_cast<float>(saved) / 100.0f);
    Parts::Show(m_spriteNewScore.Get(), false);
    if (last <= saved) {
        return;
    }
    Parts::Show(m_spriteNewScore.Get(), true);
    bar->mShowNew = true;
    // Maps 0 to 100 percent onto a bar 625 units wide and centred on zero. At 50 percent x is 0;
    // at 80 percent it is 187.5, which rounds to 188.
    const auto x = static_cast<float>(RoundHalfEven(-312.5f + 625.0f * static_cast<float>(last) / 100.0f));
    engine::Transform* marker = m_spriteNewScore->transform();
    const engine::Vector3 at = marker->localPosition();
    marker->SetLocalPosition({x, at.y, at.z});
    // The tween writes the whole position while it plays, so both its ends need the new x; with
    // the old values it would pull the marker away from the score.
    if (auto* tween = TransformUtils::Component<engine::TweenPosition>(m_spriteNewScore)) {
        tween->from.x = x;
        tween->to.x = x;
    }
}

void ArchivePointResurrectionViewModule::ShowBuyOffTexts() {
    Parts::SetLabel(m_buyOffExplain.Get(), engine::Format(Parts::Text(346), CheckpointPercent()));
    Parts::SetLabel(m_buyOffExplain1.Get(), Parts::Text(425));
    Parts::SetLabel(m_buyOffHeartExplain.Get(), Parts::Text(127));
}

// Installed only for HAVEPROP, where the stock covers the cost, so the stock is not checked again.
// The revives are taken before the animation starts, and the buttons are locked so that a second
// tap during it cannot take them twice.
void ArchivePointResurrectionViewModule::OnUseReviveClick() {
    // A run without lives gets one ball first, so that it has one to continue with.
    if (LivesManager::OutOfLives()) {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
    PropUtil::Set_Fuhuo(PropUtil::Get_Fuhuo() - m_reviveCost);
    LockButtons();
    Parts::SetLabel(m_labelSub.Get(), std::string("-").append(std::to_string(m_reviveCost)));
    PlaySpendTween();
    ++ArchivePointResurrectionDataModule::m_reviveCount;
}

void ArchivePointResurrectionViewModule::OnFreeContinueClick() {
    if (LivesManager::OutOfLives()) {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
    Close();
    // Set before ArchivingEndGame is called, so the checkpoint type is already in place while that
    // call runs.
    RunState::archivingType = EArchivingType::ArchivingPoint;
    GameManager::ArchivingEndGame(true);
}

void ArchivePointResurrectionViewModule::ReviveAtCheckpoint() {
    Close();
    RunState::archivingType = EArchivingType::ArchivingPoint;
    GameManager::ArchivingEndGame(true);
}

// The video is counted when it is requested, not when its reward arrives; the reward comes
// separately through OnVideoRewarded.
void ArchivePointResurrectionViewModule::OnVideoClick() {
    ArchivePointResurrectionDataModule::CountRewardedVideo();
    ADUtils::showAd(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

// The granted revives pay the continue at once while the page is open; a page closed meanwhile
// leaves them in stock, and the run's count of paid continues stays.
void ArchivePointResurrectionViewModule::OnVideoRewarded(int32_t /*scene*/) {
    ArchivePointResurrectionDataModule::m_videoRewarded = true;
    // Players without a premium purchase who hold two balls or fewer also get some balls, and the
    // amount is recorded in the config. This happens even if the page has closed.
    if (!PlayerProfiler::HavePurchasedPremium() && PropUtil::Get_Ball() <= 2) {
        const int32_t balls = engine::Random::Range(3, 5);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_FREE_BALL, std::to_string(balls));
        PropUtil::addProp(PropUtil::ID_BALL, balls);
    }
    PropUtil::addProp(PropUtil::ID_FUHUO, kVideoRevives);
    const bool open = IsOpen() && m_root;
    if (!open) {
        return;
    }
    // The refresh comes after the grant, so the page already shows the new stock when the spending
    // begins. With 0 in stock and a cost of 1, the label reads 3 and 2 revives remain after
    // SpendAfterGain.
    RefreshView();
    SpendAfterGain(std::string("+").append(std::to_string(kVideoRevives)));
}

// Takes the cost out of a stock that has just grown, then plays the gain label, the spend label
// and the restart in that order. If the stock is still short, as with 3 revives against a cost of
// 4, nothing is taken and the buttons stay usable.
void ArchivePointResurrectionViewModule::SpendAfterGain(const std::string& gained) {
    if (PropUtil::Get_Fuhuo() < m_reviveCost) {
        return;
    }
    PropUtil::addProp(PropUtil::ID_FUHUO, -m_reviveCost);
    LockButtons();
    Parts::SetLabel(m_labelAdd.Get(), gained);
    Parts::SetLabel(m_labelSub.Get(), std::string("-").append(std::to_string(m_reviveCost)));
    PlayGainTween();
    ++ArchivePointResurrectionDataModule::m_reviveCount;
}

void ArchivePointResurrectionViewModule::OnReturnClick() {
    FinishManager::SaveProgress(false);
    Views().OpenView("ResultNormalViewModule");
    Close();
}

void ArchivePointResurrectionViewModule::OnUnlimitedSpendSuccess(int32_t level) {
    PlayerDataModule player;
    // A level already bought off is neither marked nor logged a second time, but the success view
    // opens either way.
    if (!player.IsWorldBoughtOff(level)) {
        player.SetWorldBoughtOff(level, 1);
        const std::string text = engine::Format("prop=2&source={0}", level);
        AnalyticsHelper::LogTransaction("vostrel_games_gemuse", text);
        GameLog::Log("买断关卡复活" + text);
    }
    Views().OpenView("BuyDiamondSuccessViewModule");
}

void ArchivePointResurrectionViewModule::OnUnlimitedSpendFailed(int32_t /*level*/) {
    Views().OpenView("BuyDiamondViewModule");
}

// Adds no revives itself: it spends from the stock it finds, so the purchase must have been
// credited before this runs for the continue to follow directly.
void ArchivePointResurrectionViewModule::OnPurchaseSuccess(const ProductRow& product) {
    const int32_t id = product.GetId();
    // Ids 8 to 10 are the three revive packs sold through BuyPack; other products are left alone.
    if (id < 8 || id > 10) {
        return;
    }
    Views().CloseView("ProcessingViewModule");
    // The processing view is closed first, since that is needed even when this page is gone. The
    // bought revives are then simply not spent here.
    if (!IsOpen() || !m_root) {
        return;
    }
    RefreshView();
    if (PropUtil::Get_Fuhuo() < m_reviveCost) {
        return;
    }
    Parts::Show(m_goods.Get(), false);
    Parts::Show(m_other.Get(), true);
    if (LivesManager::OutOfLives()) {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
    // The text depends only on the product id, so it has to match the pack sizes: product 9 shows
    // +35.
    SpendAfterGain(id == 8 ? "+8" : id == 9 ? "+35" : "+99");
}

void ArchivePointResurrectionViewModule::OnPurchaseFailed(int32_t /*code*/) {
    Views().CloseView("ProcessingViewModule");
}

// Clearing the counter changes nothing when the package's window was the one that ended; the
// refresh then picks whichever type applies now.
void ArchivePointResurrectionViewModule::OnUnlimitedTimeUp() {
    PropUtil::Set_Unlimited_Revive(0);
    RefreshView();
}

void ArchivePointResurrectionViewModule::LockButtons() {
    Parts::SetClickArea(m_return.Get(), false);
    Parts::SetClickArea(m_play.Get(), false);
    // OnOpen sets this back to true the next time the page opens.
    ArchivePointResurrectionDataModule::m_isInteractive = false;
}

void ArchivePointResurrectionViewModule::PlayGainTween() {
    Parts::PlayLabelTweens(m_labelAdd.Get(), [this] { PlaySpendTween(); });
}

void ArchivePointResurrectionViewModule::PlaySpendTween() {
    Parts::PlayLabelTweens(m_labelSub.Get(), [this] { ReviveAtCheckpoint(); });
}

// Progress is held as a fraction and shown as a whole percent: 0.625 becomes 62.5 and rounds to
// 62. Without a controller or a checkpoint the result is 0.
int32_t ArchivePointResurrectionViewModule::CheckpointPercent() const {
    const ArchivingController* controller = GameManager::m_archivingController.get();
    const ArchivingData* checkpoint = controller != nullptr ? controller->m_currentArchivingData() : nullptr;
    return checkpoint == nullptr ? 0 : RoundHalfEven(checkpoint->m_progress * 100.0f);
}

// Without an entry for the level the buy-off shows no price and its button does nothing.
void ArchivePointResurrectionViewModule::ShowUnlimitedPrice() {
    const auto& entries = Diamonds().unlimitedProducts;
    const auto entry = entries.find(Level());
    if (entry == entries.end()) {
        return;
    }
    Parts::SetLabel(m_diaPrice.Get(), engine::Format("X {0}", entry->second.GetValue()));
    Parts::SetLabel(m_diaDes.Get(), Parts::Text(425));
    Parts::OnClick(m_btnDia.Get(), [this] { OnUnlimitedBuyClick(); });
}

void ArchivePointResurrectionViewModule::ShowPackPrices() {
    for (int i = 0; i < 3; ++i) {
        // Products 8, 9 and 10 belong to buttons 0, 1 and 2. The same numbering is fixed in the
        // OnPack handlers and in OnPurchaseSuccess, so the three must change together.
        Parts::SetLabel(m_price[i].Get(), Parts::ProductPriceText(8 + i));
    }
    Parts::OnClick(m_btnItem[0].Get(), [this] { OnPack1Click(); });
    Parts::OnClick(m_btnItem[1].Get(), [this] { OnPack2Click(); });
    Parts::OnClick(m_btnItem[2].Get(), [this] { OnPack3Click(); });
}

// The processing view stays up until the store answers. Both callbacks hold this module's pointer,
// so the module must outlive the purchase, even if its page does not.
void ArchivePointResurrectionViewModule::BuyPack(int32_t product) {
    Views().OpenView("ProcessingViewModule");
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(product),
        [this](const ProductRow* bought) {
            if (bought != nullptr) {
                OnPurchaseSuccess(*bought);
            }
        },
        [this](int32_t code) { OnPurchaseFailed(code); });
}

void ArchivePointResurrectionViewModule::OnUnlimitedBuyClick() {
    // The level is handed back to the callbacks, so the result is booked on the level that was
    // paid for and not on whichever is current by then.
    Diamonds().SpendDiamondsForUnlimited(
        Level(), [this](int32_t level) { OnUnlimitedSpendSuccess(level); },
        [this](int32_t level) { OnUnlimitedSpendFailed(level); });
}

}  // namespace game
