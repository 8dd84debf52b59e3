/*
 * Builds the shop page from one of two templates, fills its counts and texts, and refreshes them
 * from events while the page is open. OnCreate finds the parts by child name and stores them in
 * Ref fields and in two tables, offers_ and counters_, which the rest of the class reaches by enum
 * index. OnOpen then binds the clicks and fills the labels, so it relies on OnCreate having run.
 * OnClose stops routines, drops the references and releases the root under the template name
 * remembered at creation. isTabMode has to be set before OnCreate, which chooses the template by
 * it.
 */
#include "meta/shop/ShoppingViewModule.h"

#include "ball/props/PropUtil.h"
#include "ball/props/PropsShield.h"
#include "engine/assets/Localization.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "meta/shop/ShopPageParts.h"
#include "persistence/EncodeConfig.h"
#include "platform/NativeUtils.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/LivesManager.h"
#include "run/RunClock.h"
#include "ui/framework/NGUIMatchTool.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

// Reads a stored local time; false, with a log line, for one that does not read back.
// Both times are stamped on the game's UTC clock (the shop data module, the purchase manager,
// the menu's clock check), so they are read and compared in UTC too.
bool ReadStoredTime(EncodeConfig::Key key, engine::DateTime& time) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "");
    // The out parameter is written only on success, so a caller must not use it after false.
    // CheckTimedPrivileges meets this by comparing times only in its else branch.
    if (const auto stored = RunClock::Parse(text)) {
        time = *stored;
        return true;
    }
    GameLog::Log("SHOP: the time under " + std::string(EncodeConfig::NameOf(key)) + " does not read: '" + text +
                 "'; the unlimited revive ends");
    return false;
}

}  // namespace

// The rows must stay in the order of OfferIndex and CounterIndex, because OnOpen binds clicks
// through offers_[kHearts24] and the like; a row moved without its enum value would start the
// wrong video. The three strings of an offer are the child names of its button, waiting object and
// waiting label. The empty braces are Refs, which OnCreate fills and ReleasePage clears.
ShoppingViewModule::ShoppingViewModule() : dailyRewardKey_("DAILYREWARDHEARTS") {
    offers_ = {{{"btn_balls", "PreparBtnBalls", "PreparLblBalls", {}, {}, {}},
                {"btn_3_key", "PreparBtn3key", "PreparLbl3key", {}, {}, {}},
                {"btn_10_fuhuo", "PreparBtn10fuhuo", "PreparLbl10fuhuo", {}, {}, {}},
                {"btn_fuhuo24", "PreparBtnfuhuo24", "PreparLblfuhuo24", {}, {}, {}},
                {"btn_10_dun", "PreparBtn10dun", "PreparLbl10dun", {}, {}, {}},
                {"super_heart_item_1_btn", "PreparBtnSuperHeart", "PreparLblSuperHeart", {}, {}, {}}}};
    // The position of a row is also the argument of CountOf: my_tokens at 1 shows the diamonds,
    // my_fuhuo at 4 the revives.
    counters_ = {{{"my_ball", "my_ball_num", {}, {}, {}},
                  {"my_tokens", "my_tokens_num", {}, {}, {}},
                  {"my_dun", "my_dun_num", {}, {}, {}},
                  {"my_key", "my_key_num", {}, {}, {}},
                  {"my_fuhuo", "my_fuhuo_num", {}, {}, {}},
                  {"my_super_heart", "my_super_heart_num", {}, {}, {}}}};
}

void ShoppingViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    PageBase::SubscribeEvents(dispatcher);
    for (LocalMessageType id : {LocalMessageType::CC_LIVE_PERRECHARGE, LocalMessageType::CC_LIVE_PURCHASE, LocalMessageType::CC_PROP_REFRESH,
                                LocalMessageType::CC_SHOP_LOCATE, LocalMessageType::CC_CHANGE_TIME_FORWARD,
                                LocalMessageType::CC_REFRESH_TIME}) {
        dispatcher.AddListener(id, this);
    }
}

void ShoppingViewModule::HandleEvent(const EventMessage& message) {
    // Language messages are offered before the open check, so they are looked at while the page is
    // closed too. RefreshTexts has its own guard for a page without parts.
    if (HandleLanguage(message)) {
        return;
    }
    // Qualified because this class declares its own IsOpen, which returns isOpen_; a plain call
    // would pick that one instead of the base's answer.
    if (!PageBase::IsOpen()) {
        return;
    }
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_LIVE_PURCHASE:
            RefreshCounts();
            break;
        case LocalMessageType::CC_PROP_REFRESH:
            RefreshCounts();
            CheckTimedPrivileges();
            break;
        case LocalMessageType::CC_SHOP_LOCATE: {
            // The payload has to be an int32_t. The content moves to y and the clip offset to -y,
            // so the visible window stays in place on screen while other rows come into it: 500
            // gives position 500 and offset -500.
            const int32_t y = message.PayloadAs<int32_t>();
            if (productScroll_) {
                productScroll_->transform()->SetLocalPosition({0.0f, static_cast<float>(y), 0.0f});
                if (engine::UIPanel* panel = productScroll_->panel()) {
                    panel->clipOffset = {0.0f, static_cast<float>(-y)};
                }
            }
            break;
        }
        case LocalMessageType::CC_CHANGE_TIME_FORWARD:
        case LocalMessageType::CC_REFRESH_TIME:
            // A changed clock can put the present outside the revive's window or before the last
            // recorded time, so both clock events lead to the same check as a prop refresh.
            CheckTimedPrivileges();
            break;
        default:
            break;
    }
}

// Returns null before any lookup if the template yields no object. Otherwise one name map serves
// all lookups, so the child names in both templates are a contract with this method: a child
// renamed there has to be renamed here.
engine::GameObject* ShoppingViewModule::OnCreate() {
    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    playPackageModule_ = modules.GetModule<PlayPackageDataModule>("PlayPackageDataModule");
    isTallScreen_ = NativeUtils::IsIphoneX();
    // Kept as a member because ReleasePage must name the same template again, at a time when
    // isTabMode may already have another value.
    openedTemplate_ = isTabMode ? kTabTemplate : kTemplate;
    root_ = Instantiate(openedTemplate_);
    if (!root_) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(root_.Get());
    move_ = names.Get("move");
    left_ = names.Get("Left");
    right_ = names.Get("right");
    // Only the standalone form takes a close button; OnOpen binds its click under the same
    // condition.
    if (!isTabMode) {
        close_ = names.Get("close");
    }
    labelShoppingMy_ = names.Component<engine::UILabel>("Label_shopping_my");
    for (Counter& counter : counters_) {
        counter.iconObject = names.Get(counter.icon);
        counter.label = names.Component<engine::UILabel>(counter.value);
    }
    labelValue_ = TransformUtils::Component<engine::UILabel>(names.Get("label_value"));
    productScroll_ = names.Component<engine::UIScrollView>("product_scroll");
    labelBalls_ = names.Component<engine::UILabel>("Label_balls");
    labelBallsExplain_ = names.Component<engine::UILabel>("Label_Balls_explain");
    labelKey_ = names.Component<engine::UILabel>("Label_key");
    labelKeyExplain_ = names.Component<engine::UILabel>("Label_key_explain");
    labelFuhuo_ = names.Component<engine::UILabel>("Label_fuhuo");
    labelFuhuoExplain_ = names.Component<engine::UILabel>("Label_fuhuo_explain");
    labelDun_ = names.Component<engine::UILabel>("Label_dun");
    labelDunExplain_ = names.Component<engine::UILabel>("Label_dun_explain");
    labelSuperHeart_ = TransformUtils::Component<engine::UILabel>(names.Get("label_super_heart"));
    labelSuperHeartExplain_ = TransformUtils::Component<engine::UILabel>(names.Get("label_super_heart_explain"));
    names.Get("super_heart_item_1_price");
    labelRoleFrag_ = names.Component<engine::UILabel>("Label_role_frag");
    labelRoleFragExplain_ = names.Component<engine::UILabel>("label_role_frag_explain");
    labelRoleFragView_ = names.Component<engine::UILabel>("Label_role_frag_view");
    btnRoleFrag_ = names.Get("btn_role_frag");
    roleFragIcon_ = names.Component<engine::UISprite>("role_frag_icon");
    for (Offer& offer : offers_) {
        offer.buttonObject = names.Get(offer.button);
        offer.waitingObject = names.Get(offer.waiting);
        offer.label = TransformUtils::Component<engine::UILabel>(names.Get(offer.waitingLabel));
    }
    // On a tall screen the tab form gets a higher title. The same 300 is passed to SetArrangement
    // in OnOpen for such a screen, so the two numbers belong together and should change together.
    if (isTallScreen_ && isTabMode) {
        titleBg_ = names.Get("title_bg");
        titleBg1_ = names.Get("title_bg_1");
        titleContent_ = names.Get("title_content");
        if (auto* sprite = TransformUtils::Component<engine::UISprite>(titleBg_)) {
            sprite->SetHeight(300);
        }
        titleContent_->transform()->SetLocalPosition({0.0f, -726.0f, 0.0f});
        titleBg1_->transform()->SetLocalPosition({0.0f, -306.0f, 0.0f});
    }
    for (Counter& counter : counters_) {
        // Compared by address because the range loop has no index. The diamond entry keeps a null
        // tween, so code that uses the tweens has to allow for one that is unset.
        if (&counter != &counters_[kDiamondCount]) {
            counter.tween = TransformUtils::Component<engine::TweenScale>(counter.iconObject);
        }
    }
    return root_.Get();
}

// Clicks are bound at each opening, not once, because ReleasePage drops the objects on close and
// the next OnCreate brings new ones. The handlers capture this, which is sound as the page object
// lives for the whole program.
void ShoppingViewModule::OnOpen() {
    isOpen_ = true;
    countdown_ = 10;
    ShopPageParts::OnClick(left_.Get(), [this] { OnLeftArrowClick(); });
    ShopPageParts::OnClick(right_.Get(), [this] { OnRightArrowClick(); });
    ShopPageParts::OnClick(btnRoleFrag_.Get(), [this] { OnRoleFragClick(); });
    ShopPageParts::OnClick(offers_[kBalls].buttonObject.Get(), [this] { OnBallsVideoClick(); });
    ShopPageParts::OnClick(offers_[kHearts].buttonObject.Get(), [this] { OnHeartsVideoClick(); });
    ShopPageParts::OnClick(offers_[kHearts24].buttonObject.Get(), [this] { OnHearts24VideoClick(); });
    ShopPageParts::OnClick(offers_[kShields].buttonObject.Get(), [this] { OnShieldsVideoClick(); });
    ShopPageParts::OnClick(offers_[kKeys].buttonObject.Get(), [this] { OnKeysVideoClick(); });
    ShopPageParts::OnClick(offers_[kSuperHeart].buttonObject.Get(), [this] { OnSuperHeartVideoClick(); });
    // The tab form is fitted to the screen, with 300 in place of 200 on a tall one; the standalone
    // form needs its close click instead.
    if (isTabMode) {
        NGUIMatchTool::SetArrangement(productScroll_.Get(), 0.0f, 0.0f, NativeUtils::IsIphoneX() ? 300.0f : 200.0f,
                                      130.0f);
    } else {
        ShopPageParts::OnClick(close_.Get(), [this] { OnCloseClick(); });
    }
    // The arrows start in the state that belongs to an unshifted move_: only the right one shows.
    // OnLeftArrowClick restores this same state.
    ShopPageParts::SetActive(left_, false);
    ShopPageParts::SetActive(right_, true);
    RefreshCounts();
    CheckTimedPrivileges();
    RefreshTexts();
    // Comes after SetArrangement, since the scroll view places its content relative to the clip
    // area of its panel.
    if (productScroll_) {
        productScroll_->ResetPosition();
    }
    RefreshVideoButtons();
    OpenStepsOfOffers();
}

void ShoppingViewModule::RefreshTexts() {
    // This one label stands for the whole page: it is null before OnCreate and after ReleasePage,
    // so a refresh that reaches a closed page ends here.
    if (!labelShoppingMy_) {
        return;
    }
    LanguageManager::SetLabelText(409, labelValue_.Get());
    ShopPageParts::SetText(labelRoleFrag_.Get(), ShopPageParts::Text(287));
    ShopPageParts::SetText(labelRoleFragView_.Get(), ShopPageParts::Text(275));
    const auto* fragments =
        Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>("RoleFragCollectDataModule");
    // Without the module this is a value-initialised iterator, which may not be compared with the
    // end of a real map. The null test in the next condition therefore has to stay first. The
    // decltype does not evaluate its operand, so it reads nothing through a null pointer.
    const auto featured = fragments == nullptr ? decltype(fragments->mBallFragInfos)::const_iterator()
                                               : fragments->mBallFragInfos.find(static_cast<BallType>(kFeaturedBall));
    // If the featured ball has no entry, the explanation and the icon keep what they showed
    // before; the remaining texts are set regardless.
    if (fragments != nullptr && featured != fragments->mBallFragInfos.end()) {
        ShopPageParts::SetText(labelRoleFragExplain_.Get(), ShopPageParts::Text(featured->second.GetNameTextId()));
        if (roleFragIcon_) {
            roleFragIcon_->spriteName = featured->second.GetIconSpriteName();
        }
    }
    ShopPageParts::SetText(labelShoppingMy_.Get(), ShopPageParts::Text(81));
    ShopPageParts::SetText(labelDun_.Get(), ShopPageParts::Text(84));
    ShopPageParts::SetText(labelDunExplain_.Get(), ShopPageParts::Text(88));
    ShopPageParts::SetText(labelKey_.Get(), ShopPageParts::Text(170));
    ShopPageParts::SetText(labelKeyExplain_.Get(), ShopPageParts::Text(175));
    ShopPageParts::SetText(labelBalls_.Get(), engine::Localization::Get("ballsLb"));
    ShopPageParts::SetText(labelBallsExplain_.Get(), engine::Localization::Get("ballsExplainLb"));
    ShopPageParts::SetText(labelFuhuo_.Get(), ShopPageParts::Text(214));
    ShopPageParts::SetText(labelFuhuoExplain_.Get(), ShopPageParts::Text(215));
    LanguageManager::SetLabelText(329, labelSuperHeart_.Get());
    LanguageManager::SetLabelText(335, labelSuperHeartExplain_.Get());
}

void ShoppingViewModule::OnCloseClick() {
    Close();
}

// Shows the second half of the content by moving it 600 to the left, then swaps the arrows so that
// only the way back is offered. Both arrow handlers set absolute positions, so repeated clicks do
// not add up.
void ShoppingViewModule::OnRightArrowClick() {
    if (move_) {
        move_->transform()->SetLocalPosition({-600.0f, 0.0f, 0.0f});
    }
    ShopPageParts::SetActive(left_, true);
    ShopPageParts::SetActive(right_, false);
}

void ShoppingViewModule::OnLeftArrowClick() {
    if (move_) {
        move_->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    ShopPageParts::SetActive(left_, false);
    ShopPageParts::SetActive(right_, true);
}

// Dispatches the request, with the shop as its origin and the featured ball as its subject, before
// it asks for the view, so the request is already out when opening begins.
void ShoppingViewModule::OnRoleFragClick() {
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                     RoleFragCollectDataModule::RoleFragOpenRequest(RoleFragCollectDataModule::EOpenType::ShoppingUI,
                                                                    static_cast<BallType>(kFeaturedBall))));
    Singleton<ViewModuleManager>::GetInstance().OpenView("RoleFragCollectViewModule");
}

// Reads each count from its owner at the time of the call; nothing is cached here, so a label is
// only as fresh as the last RefreshCounts. The default branch answers for kSuperHeartCount, and a
// new counter without its own case would show that number too.
int32_t ShoppingViewModule::CountOf(int32_t counter) {
    switch (counter) {
        case kBallCount:
            return LivesManager::LivesLeft();
        case kDiamondCount:
            return PropUtil::Get_Diamond();
        case kShieldCount:
            return PropsShield::ShieldLeft();
        case kKeyCount:
            return PropUtil::Get_YaoShi();
        case kReviveCount:
            return PropUtil::Get_Fuhuo();
        default:
            return PropUtil::Super_Heart();
    }
}

std::string ShoppingViewModule::CounterText(int32_t counter) {
    const int32_t count = CountOf(counter);
    // Only the diamonds are capped: 999 gives "X 999" and 1000 gives "X 999+", while 1000 keys
    // still read "X 1000".
    if (counter == kDiamondCount) {
        return count < 1000 ? engine::Format("X {0}", count) : "X 999+";
    }
    return "X " + std::to_string(count);
}

void ShoppingViewModule::RefreshCounts() {
    // The ball label tells whether the page has its parts. After ReleasePage it is null, so a call
    // made for a closed page does nothing.
    if (!counters_[kBallCount].label) {
        return;
    }
    for (int32_t i = 0; i < kCounterCount; ++i) {
        ShopPageParts::SetText(counters_[i].label.Get(), CounterText(i));
    }
}

// Ends the two-hour unlimited revive outside its window or after the clock was set back,
// then lets the play package and the revive privilege end themselves.
void ShoppingViewModule::CheckTimedPrivileges() {
    if (PropUtil::Unlimited_Revive() > 0) {
        engine::DateTime start;
        engine::DateTime last;
        // If the start does not read, the last time is not tried. Either failure ends the revive,
        // so an unreadable record cannot keep it running without limit.
        if (!ReadStoredTime(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, start) ||
            !ReadStoredTime(EncodeConfig::Key::KEY_LAST_RECORD_TIME, last)) {
            PropUtil::Set_Unlimited_Revive(0);
        } else {
            const engine::DateTime end = start + engine::TimeSpan::FromHours(2.0);
            // With a start at 10:00 the window closes at 12:00, so a check at 12:30 ends the
            // revive. A check at 11:00 with a last recorded time of 11:15 ends it too, although
            // 11:00 lies inside the window, because the clock must have gone back.
            if (!DateTimeUtils::IsUtcNowBetween(start, end) || RunClock::Now() < last) {
                PropUtil::Set_Unlimited_Revive(0);
            }
        }
    }
    // Read again instead of reusing the earlier value, because the block above may just have set
    // it to 0; the package is then checked in the same call. While the unlimited revive still
    // runs, the package is left alone.
    if (PropUtil::Unlimited_Revive() <= 0 && playPackageModule_ != nullptr) {
        PlayPackageDataModule::IsPackageActive();
    }
    InSituResurrectionDataModule::HasRevivePrivilege();
}

// The parts are released before CC_SHOP_UI_CLOSE goes out, so whoever receives it finds the page
// closed and empty. isTabMode is cleared last, which makes the next opening standalone unless the
// flag is set again.
void ShoppingViewModule::OnClose() {
    isOpen_ = false;
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS);
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO);
    ReleasePage();
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_SHOP_UI_CLOSE));
    isTabMode = false;
}

// Stops the routines first, so that none of them resumes on a page whose parts are gone. In the
// tables only the Refs are cleared; the child names stay, since the next OnCreate looks the parts
// up by them again.
void ShoppingViewModule::ReleasePage() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_A_SECOND);
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS);
    for (Offer& offer : offers_) {
        offer.buttonObject = nullptr;
        offer.waitingObject = nullptr;
        offer.label = nullptr;
    }
    for (Counter& counter : counters_) {
        counter.iconObject = nullptr;
        counter.label = nullptr;
        counter.tween = nullptr;
    }
    move_ = left_ = right_ = close_ = titleBg_ = titleBg1_ = titleContent_ = btnRoleFrag_ = nullptr;
    roleFragIcon_ = nullptr;
    productScroll_ = nullptr;
    labelShoppingMy_ = labelValue_ = labelBalls_ = labelBallsExplain_ = labelKey_ = labelKeyExplain_ = labelFuhuo_ =
        labelFuhuoExplain_ = labelDun_ = labelDunExplain_ = labelSuperHeart_ = labelSuperHeartExplain_ =
            labelRoleFrag_ = labelRoleFragExplain_ = labelRoleFragView_ = nullptr;
    // Uses the remembered name because isTabMode is a public flag that can change while the page
    // exists.
    Release(root_, openedTemplate_, true);
}

}  // namespace game
