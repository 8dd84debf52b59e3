// The normal result page's list of recommendation cards: which cards, in which order, what each
// shows and what a tap on it does.
#include <exception>
#include <string>
#include <utility>

#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelSetDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/fragments/RoleFragWidgets.h"
#include "persistence/EncodeConfig.h"
#include "platform/LoadNativeAssets.h"
#include "platform/PlayerProfiler.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/LivesManager.h"
#include "run/MenuViewOptions.h"
#include "run/RunClock.h"
#include "run/RunExternals.h"
#include "ui/framework/TweenTime.h"
#include "pages/recommend/RecommendLevelDataModule.h"
#include "pages/recommend/UIResultRecommendGrid.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultNeighbours.h"
#include "pages/result/ResultNormalViewModule.h"

namespace game {
namespace {

using Item = ResultNormalViewModule::eRecommendItem;
using State = ResultNormalViewModule::eRecommendState;
using W = ResultWidgets;
using Key = EncodeConfig::Key;

// GetLevelState tests for equality with this world number, so a run in world 52 still offers the
// next level card and a run in world 53 does not.
constexpr int32_t kLastLevel = 53;
// The tower card goes once the tower level reaches this value: at 6 it is still offered, at 7 or
// above it is not.
constexpr int32_t kTopTowerLevel = 7;
// The ball that the role card's tap hands to the fragment page with its request.
constexpr int32_t kFootBall = 11;

// The card button's colour sets: normal and hover, pressed and disabled (out of 255).
struct ButtonColours {
    engine::Color normal;
    engine::Color pressed;
};
// Colour channels are fractions of one, so a channel of 242 becomes 242 / 255, about 0.949. The
// divisor is a float to keep the division from truncating to 0.
constexpr float kByte = 255.0f;
const ButtonColours kGold{{242 / kByte, 189 / kByte, 88 / kByte, 1.0f}, {181 / kByte, 141 / kByte, 66 / kByte, 1.0f}};
const ButtonColours kBlue{{67 / kByte, 208 / kByte, 245 / kByte, 1.0f}, {57 / kByte, 152 / kByte, 196 / kByte, 1.0f}};
const ButtonColours kLight{{237 / kByte, 237 / kByte, 237 / kByte, 1.0f}, {201 / kByte, 221 / kByte, 225 / kByte, 1.0f}};

// Sets the four state colours from two values: hovering looks like the normal state, and a
// disabled button looks pressed. An object without a UIButton is left as it is.
void Paint(engine::GameObject* button, const ButtonColours& colours) {
    if (auto* b = TransformUtils::Component<engine::UIButton>(button)) {
        b->defaultColor = colours.normal;
        b->hover = colours.normal;
        b->pressed = colours.pressed;
        b->disabledColor = colours.pressed;
    }
}

void Post(const EventMessage& message) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(message);
}

// Looks the module up anew on each call and may give null, so the callers here test the result
// before they use it.
BallManager* Balls() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<BallManager>("BallDataModule");
}

bool Online() {
    return GameManager::HasInternet();
}

// True when the world has just been completed while its level does not count as passed yet. The
// shield, revive and push checks all answer FirstWin then, which keeps their cards off the list.
bool FirstWin() {
    return ResultDataModule::IsWorldJustCompleted() && !ResultDataModule::IsCurrentLevelPassed();
}

using FragOpen = RoleFragCollectDataModule::RoleFragOpenRequest;

// The pointer leads into the fragment module's own map, so use it at once and do not keep it. It
// is null when the module is absent or the ball has no entry, and callers must handle both.
const RoleFragCollectDataModule::BallFragInfo* FragInfo(int32_t ball) {
    const RoleFragCollectDataModule* fragments = ResultDataModule::GetRoleFragModule();
    if (fragments == nullptr) {
        return nullptr;
    }
    const auto found = fragments->mBallFragInfos.find(static_cast<BallType>(ball));
    return found == fragments->mBallFragInfos.end() ? nullptr : &found->second;
}

// A ball without fragment data gives an empty sprite name instead of an error, so a card can still
// be set up for it.
std::string BallIcon(int32_t ball) {
    const auto* info = FragInfo(ball);
    return info != nullptr ? info->GetIconSpriteName() : "";
}

int32_t WaitingFragments() {
    return RoleFragCollectDataModule::GetNotReceivedRoleFragNum();
}

// The fragment sale's hour: its card carries the sale's own countdown.
bool SpringSaleRunning() {
    const RoleFragCollectDataModule* fragments = ResultDataModule::GetRoleFragModule();
    return fragments != nullptr && fragments->IsSpringSaleActive();
}

}  // namespace

// The native ad is held twice, in the map and in m_nativeAdItem, so both have to be emptied here
// before a new list is built. The map is cleared after the loop, since erasing entries while
// walking over them would break the iteration.
void ResultNormalViewModule::ClearCards() {
    for (auto& [kind, card] : m_recommendItems) {
        if (engine::GameObject* go = card.Get()) {
            engine::Destroy(go);
        }
    }
    m_recommendItems.clear();
    if (engine::GameObject* ad = m_nativeAdItem.Get()) {
        engine::Destroy(ad);
    }
    m_nativeAdItem = nullptr;
}

// A kind without a card is quietly ignored, so a late call, such as a countdown that ends after
// its card has gone, needs no test of its own.
void ResultNormalViewModule::RemoveCard(eRecommendItem kind) {
    const auto found = m_recommendItems.find(kind);
    if (found == m_recommendItems.end()) {
        return;
    }
    if (engine::GameObject* go = found->second.Get()) {
        // Hidden at once: the object goes at the frame's end, and a layout asked for now may run
        // before that, which would keep the card's place.
        go->SetActive(false);
        engine::Destroy(go);
    }
    // The entry goes last because the object is reached through it. Once it is erased, Place and
    // later removals no longer find this kind.
    m_recommendItems.erase(found);
}

void ResultNormalViewModule::DropCard(eRecommendItem kind) {
    RemoveCard(kind);
    if (m_recommendGrid) {
        // Asks the grid for a layout later instead of running one inside the tap or countdown
        // callback that dropped the card.
        m_recommendGrid->repositionNow = true;
    }
}

// Each build starts from nothing: the old cards go, and the list, its background and both scroll
// hints are hidden. What follows only turns things on again, so the early return below leaves a
// consistent, hidden list.
void ResultNormalViewModule::BuildRecommendList() {
    ClearCards();
    m_data->SetRecommendListShown(false);
    W::SetActive(m_recommendScrollView ? m_recommendScrollView->gameObject() : nullptr, false);
    W::SetActive(m_scrollBackground.Get(), false);
    W::SetActive(m_scrollHintUp.Get(), false);
    W::SetActive(m_scrollHintDown.Get(), false);
    // With no lives left, or after a tower run, there are no recommendations. The data module's
    // flag stays false from the reset above, in step with what is on screen.
    if (LivesManager::OutOfLives() || ResultNeighbours::TowerRun()) {
        return;
    }
    m_data->SetRecommendListShown(true);
    W::SetActive(m_recommendScrollView ? m_recommendScrollView->gameObject() : nullptr, true);
    W::SetActive(m_scrollBackground.Get(), true);
    if (engine::GameObject* background = m_scrollBackground.Get()) {
        auto* listener = engine::UIEventListener::Get(background);
        // The two handlers only drive the scroll hints. Moving the list is the job of the drag
        // component set up below.
        listener->onDrag = [this](engine::GameObject* go, engine::Vector2 delta) { OnDrag(go, delta); };
        listener->onDragEnd = [this](engine::GameObject* go) { OnScrollDragEnd(go); };
        // A drag between or beside the cards moves the list as well: the background lies
        // beside the scroll view, not below it, so it names the list it drags.
        auto* forward = background->GetComponent<engine::UIDragScrollView>();
        // The background may carry the component from an earlier build, so it is looked for first.
        // Adding one per build would stack several drag components on the same object.
        if (forward == nullptr) {
            forward = background->AddComponent<engine::UIDragScrollView>();
        }
        forward->scrollView = m_recommendScrollView;
    }
    if (Online()) {
        OnlineChoice();
    } else {
        OfflineChoice();
    }
    // The order matters: the grid lays the cards out by their sort values first, and the scroll
    // view goes back to its start afterwards, when the cards are where they belong.
    if (m_recommendGrid) {
        m_recommendGrid->Reposition();
    }
    if (m_recommendScrollView) {
        m_recommendScrollView->ResetPosition();
    }
}

// Makes one card, files it under its kind, hangs it on the grid and fills it in. It does not set
// the sort value: until Place is called for the kind, the card has no defined position in the
// order. Null means that there is no grid or that the template gave no object.
engine::GameObject* ResultNormalViewModule::CreateCard(eRecommendItem kind) {
    if (!m_recommendGrid) {
        return nullptr;
    }
    UIHelper::NameMap parts;
    engine::GameObject* card = Instantiate(kItemTemplate, parts);
    if (card == nullptr) {
        return nullptr;
    }
    // An entry of the same kind would be overwritten without its object being destroyed. Callers
    // therefore create a kind at most once per build, after ClearCards has run.
    m_recommendItems[kind] = card;
    card->transform()->SetParent(m_recommendGrid->transform(), true);
    // Set after the parenting, so that the card's size follows the grid whatever scale the change
    // of parent left on it.
    card->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    SetupRecommendItem(parts, kind);
    return card;
}

// Sort values run 1, 2, 3... in placing order; the grid shows the largest first.
void ResultNormalViewModule::Place(eRecommendItem kind, int32_t& next) {
    // A kind without a card uses up no value, so the numbers stay without gaps. If only Role and
    // ShieldAd exist, placing InnerPush, Role, ReviveAd, ShieldAd gives Role 1 and ShieldAd 2, and
    // the shield card is shown above the role card.
    const auto found = m_recommendItems.find(kind);
    if (found == m_recommendItems.end() || !found->second) {
        return;
    }
    // The y coordinate is merely the carrier of the sort value: the grid reads it to order the
    // cards and then gives them their real places.
    found->second->transform()->SetLocalPosition(engine::Vector3{0.0f, static_cast<float>(next), 0.0f});
    ++next;
}

// Runs the checks first and makes cards afterwards. Some checks leave data behind that the cards
// read, such as the next level's icon and the ball to try, so a card must not be created before
// its check has run.
void ResultNormalViewModule::OnlineChoice() {
    // This number varies the order of the first four cards from page to page. Premium players use
    // the count of result pages opened, the others the lives they have left.
    const int32_t v = PlayerProfiler::HavePurchasedPremium() ? m_data->m_resultPagesOpened : LivesManager::LivesLeft();
    const int32_t fragments = WaitingFragments();
    const State shield = GetShieldAdState();
    const State revive = GetReviveAdState();
    const State innerPush = GetInnerPushState();
    const State level = GetLevelState();
    const State sale = GetSaleLevelsState();
    const bool nativeAd = Online() && ResultDataModule::CanShowMoreGames();
    BallType tried = BallType::DefaultBall;
    BallManager* balls = Balls();
    const bool tryBall = balls != nullptr && balls->CanAnyRoleBeTried(tried);
    // Kept in a member because two later steps need it: the try card shows this ball, and its tap
    // makes it the current one. Without a ball manager it stays the default ball.
    m_tryBallType = static_cast<int32_t>(tried);
    const bool gift = RecommendLevelDataModule::CanClaimRecommendGift();
    const State tower = GetClimbTowerState();
    const bool springSale = SpringSaleRunning();

    if (shield == State::Ok_Shield) {
        CreateCard(Item::ShieldAd);
    }
    if (revive == State::Ok_Revive) {
        CreateCard(Item::ReviveAd);
    }
    if (innerPush == State::Ok_App) {
        CreateCard(Item::InnerPush);
    }
    // The role card needs no check, so an online list holds it whatever the other answers are.
    CreateCard(Item::Role);
    int32_t next = 1;
    // The last decimal digit of v: 27 gives 27 - 10 * 2 = 7. A negative v gives zero or a negative
    // digit, and a negative one falls to the last of the three orders.
    const int32_t digit = v - 10 * (v / 10);
    if (digit == 0 || digit == 1 || digit == 2 || digit == 5 || digit == 6 || digit == 7) {
        // The list reads from bottom to top. For v = 12 the digit is 2, and with the shield and
        // revive cards present but no push card, Role gets 1, ReviveAd 2 and ShieldAd 3, so the
        // shield video is uppermost of these.
        for (Item kind : {Item::InnerPush, Item::Role, Item::ReviveAd, Item::ShieldAd}) {
            Place(kind, next);
        }
    } else if (digit == 3 || digit == 4) {
        // For v = 13 the same three cards get ReviveAd 1, ShieldAd 2 and Role 3, which puts the
        // role card above both videos.
        for (Item kind : {Item::ReviveAd, Item::ShieldAd, Item::InnerPush, Item::Role}) {
            Place(kind, next);
        }
    } else {
        for (Item kind : {Item::Role, Item::ReviveAd, Item::ShieldAd, Item::InnerPush}) {
            Place(kind, next);
        }
    }
    // These go on counting where the first four stopped, so they stand above them, and a later row
    // stands above an earlier one. With three cards placed and only the gift and the spring sale
    // wanted, the gift gets 4 and the sale 5, which puts the sale on top. Moving a row changes
    // what the player sees first.
    const std::pair<bool, Item> rest[] = {{tryBall, Item::RoleTry},
                                          {gift, Item::RecommendLevel},
                                          {fragments > 0, Item::ReceiveRoleFrag},
                                          {tower == State::Ok_ClimbTower, Item::ClimbTower},
                                          {level == State::Ok_Level, Item::Level},
                                          {sale == State::Ok_SaleLevels, Item::SaleLevels},
                                          {springSale, Item::RoleTime}};
    for (const auto& [wanted, kind] : rest) {
        if (wanted) {
            CreateCard(kind);
            Place(kind, next);
        }
    }
    if (!nativeAd) {
        if (m_recommendGrid) {
            // The grid outlives a single build, so the flag has to be taken back here, or it would
            // keep the value of an earlier list that had an ad.
            m_recommendGrid->mHasNativeAd = false;
        }
        return;
    }
    if (GameManager::thisScript && GameManager::thisScript->m_mainCamera) {
        SwapCameraTags(GameManager::thisScript->m_mainCamera->gameObject(), m_uiCamera.Get());
    }
    const auto made = engine::Resources::Load<engine::GameObjectTemplate>(kNativeAdTemplate);
    if (made != nullptr && m_recommendGrid) {
        engine::GameObject* ad = made->Instantiate();
        m_nativeAdItem = ad;
        // Filed in the map as well, because Place finds cards there and would otherwise skip the
        // ad. It is placed after the other cards, so it gets the highest value and is shown first.
        m_recommendItems[Item::NativeAd] = ad;
        if (engine::Transform* label = TransformUtils::FindPath(ad, "label_btn_native_ad")) {
            W::SetText(label->gameObject(), W::Text(307));
        }
        ad->transform()->SetParent(m_recommendGrid->transform(), true);
        ad->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        Place(Item::NativeAd, next);
        // Added last, when the ad already has its parent, scale and sort value.
        ad->AddComponent<LoadNativeAssets>();
    }
    if (m_recommendGrid) {
        m_recommendGrid->mHasNativeAd = true;
    }
}

// The list without a connection: no videos, push card, ball to try or native ad. The role card is
// the one that needs no check, so the list is not left empty by failed checks.
void ResultNormalViewModule::OfflineChoice() {
    const State level = GetLevelState();
    const bool gift = RecommendLevelDataModule::CanClaimRecommendGift();
    const int32_t fragments = WaitingFragments();
    const State tower = GetClimbTowerState();
    const State sale = GetSaleLevelsState();
    const bool springSale = SpringSaleRunning();
    if (gift) {
        CreateCard(Item::RecommendLevel);
    }
    if (level == State::Ok_Level) {
        CreateCard(Item::Level);
    }
    if (fragments > 0) {
        CreateCard(Item::ReceiveRoleFrag);
    }
    if (tower == State::Ok_ClimbTower) {
        CreateCard(Item::ClimbTower);
    }
    if (sale == State::Ok_SaleLevels) {
        CreateCard(Item::SaleLevels);
    }
    if (springSale) {
        CreateCard(Item::RoleTime);
    }
    CreateCard(Item::Role);
    int32_t next = 1;
    // The order of creation above has no effect; this loop decides. With a gift and a next level,
    // RecommendLevel gets 1, Level 2 and Role 3, so offline the role card is on top, while online
    // it is among the lowest.
    for (Item kind : {Item::RecommendLevel, Item::ReceiveRoleFrag, Item::ClimbTower, Item::Level, Item::SaleLevels,
                      Item::RoleTime}) {
        Place(kind, next);
    }
    // The role card takes the next value too, so that the grid's order of it is fixed.
    Place(Item::Role, next);
    if (m_recommendGrid) {
        m_recommendGrid->mHasNativeAd = false;
    }
}

// ---------------------------------------------------------------------------- checks

ResultNormalViewModule::eRecommendState ResultNormalViewModule::GetShieldAdState() {
    // The tests run from general to specific and the first that fails names the reason.
    // OnlineChoice compares with Ok_Shield alone, so the other values differ only for a reader of
    // the state. The ad itself is asked about last.
    if (!Online()) {
        return State::NoInternet;
    }
    if (FirstWin()) {
        return State::FirstWin;
    }
    if (!ResultNeighbours::ShieldVideosLeftToday()) {
        return State::ShowOutADs;
    }
    return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_SHIED, ADUtils::AD_TYPE::TYPE_AD_VIDEO) ? State::Ok_Shield
                                                                                                       : State::NoADs;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::GetReviveAdState() {
    if (!Online()) {
        return State::NoInternet;
    }
    if (FirstWin()) {
        return State::FirstWin;
    }
    // The stored text is a time in ticks and a count, parted by a comma. The default \"0,0\" means
    // that no window has begun, and a time of 0 skips the whole limit check.
    const std::string stored = EncodeConfig::GetConfigUnecode(kReviveWindowKey, "0,0");
    const size_t comma = stored.find(',');
    // Without a comma, find gives npos and substr then returns the whole text as the time. The
    // count is left empty in that case, which does not hold the card back.
    const std::string timeText = stored.substr(0, comma);
    if (timeText != "0") {
        int64_t time = 0;
        int32_t count = 0;
        const std::string countText = comma == std::string::npos ? "" : stored.substr(comma + 1);
        if (!engine::TryParseLong(timeText, time)) {
            // An unreadable time counts as a window that is over.
            engine::Debug::LogWarning("ResultNormalViewModule: the revive window \"" + stored + "\" does not read");
        } else if (DateTimeUtils::TicksDiff(time, RunClock::Now().Ticks()).TotalHours() <= 24.0 &&
                   engine::TryParseInt(countText, count) && count >= ReviveWindowLimit()) {
            return State::ShowOutADs;
        }
    }
    return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2, ADUtils::AD_TYPE::TYPE_AD_VIDEO) ? State::Ok_Revive
                                                                                                         : State::NoADs;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::GetInnerPushState() {
    // The promotion's fields are emptied before the first return, so that nothing from an earlier
    // build stays in the data module whichever state is given back.
    m_data->m_promoRecord.clear();
    m_data->m_promoTitle.clear();
    m_data->m_promoSubtitle.clear();
    m_data->m_promoIconPath.clear();
    if (FirstWin()) {
        return State::FirstWin;
    }
    return State::NoJsonData;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::GetLevelState() {
    if (GameManager::WorldNum() == kLastLevel) {
        return State::NotConfig;
    }
    // More than a check: the next level card reads this icon in SetupRecommendItem, so this method
    // has to run before that card is created, as both choices do.
    m_data->m_newLevelIcon = kNewLevelIcon;
    return State::Ok_Level;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::GetSaleLevelsState() {
    const std::string first = EncodeConfig::GetConfigUnecode(Key::KEY_FIRST_SHOW_CORVANE_SALE_TIME, "");
    // No stored time means that the sale has not been shown yet, so there is no period to measure.
    if (first.empty()) {
        return State::NotConfig;
    }
    engine::DateTime start;
    // ParseDateTime throws on text that does not fit the format. It is caught here so that a bad
    // value costs this one card and not the whole list.
    try {
        start = DateTimeUtils::ParseDateTime(first, DateTimeUtils::StoredFormat);
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("ResultNormalViewModule: the sale's first showing does not read, counted as over: ") +
                                  error.what());
        return State::NotConfig;
    }
    // The sale lasts three days from its first showing: begun on the 1st at 10:00, it ends on the
    // 4th at 10:00. The card's countdown adds the same three days, so the two must be changed
    // together.
    const engine::DateTime end = start.AddDays(3.0);
    if (ResultNeighbours::SaleAllBought()) {
        return State::NotConfig;
    }
    return DateTimeUtils::IsNowBetween(DateTimeUtils::GetNow(), start, end) ? State::Ok_SaleLevels : State::NotConfig;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::GetClimbTowerState() {
    // At the top level there is nothing further to offer, and a tower run has its own way on.
    if (ResultNeighbours::TowerRun() || ResultNeighbours::TowerLevel() >= kTopTowerLevel) {
        return State::NotConfig;
    }
    return State::Ok_ClimbTower;
}

// ---------------------------------------------------------------------------- cards

void ResultNormalViewModule::SetupRecommendItem(const UIHelper::NameMap& parts, eRecommendItem kind) {
    // Looks the parts up by name in the map filled when the card was instantiated, so the names
    // used below must match those in the template.
    const auto part = [&parts](const char* name) { return parts.Find(name); };
    // Parts that belong to some kinds only are all hidden first, and each case turns on what it
    // needs. A new case must do the same. The title and explanation are not in this list, so cases
    // without them switch them off themselves.
    for (const char* name : {"sprite_goods", "texture_goods", "sprite_ball", "sprite_free", "sprite_ad", "sprite_no_ad",
                             "sprite_infinite", "label_num", "label_normal", "label_video"}) {
        W::SetActive(part(name), false);
    }
    engine::GameObject* button = part("btn_item");
    // Replaces the button's tap handler. A card without the button is still shown but does nothing
    // when tapped.
    const auto bind = [button](std::function<void(engine::GameObject*)> handler) {
        if (button != nullptr) {
            engine::UIEventListener::Get(button)->onClick = std::move(handler);
        }
    };
    using Self = ResultNormalViewModule;
    const auto normalText = [&part](int32_t id) {
        W::SetActive(part("label_normal"), true);
        W::SetText(part("label_normal"), W::Text(id));
    };
    // Saves the video card's parts in members of the page, because the name map lives only as long
    // as CreateCard and the reward arrives much later, when the card has to be changed. The
    // members always refer to the newest card of their kind.
    const auto keepVideoParts = [&part, button](engine::Ref<engine::GameObject>& corner, engine::Ref<engine::GameObject>& add,
                                                engine::Ref<engine::UIPlayTween>& iconTween,
                                                engine::Ref<engine::UIPlayTween>& labelTween,
                                                engine::Ref<engine::UIButton>& itemButton) {
        corner = part("corner_icon");
        W::SetActive(corner.Get(), true);  // the video's reward takes it off again
        add = part("label_add");
        engine::GameObject* icon = part("pt_sprite_add");
        engine::GameObject* label = part("pt_label_add");
        iconTween = TransformUtils::Component<engine::UIPlayTween>(icon);
        labelTween = TransformUtils::Component<engine::UIPlayTween>(label);
        itemButton = TransformUtils::Component<engine::UIButton>(button);
    };
    switch (kind) {
        case Item::ShieldAd:
        case Item::ReviveAd: {
            // The two video cards share one layout and differ in picture, texts, amount and tap.
            // Their parts go to separate members, since both cards can be in the list at once.
            const bool shield = kind == Item::ShieldAd;
            bind(shield ? PageTap<&Self::OnShieldAdItemClick>(this) : PageTap<&Self::OnReviveAdItemClick>(this));
            Paint(button, kGold);
            W::SetActive(part("sprite_goods"), true);
            W::SetSprite(part("sprite_goods"), shield ? "shield_1" : "fuhuo");
            W::SetText(part("label_title"), W::Text(shield ? 84 : 214));
            W::SetText(part("label_explain"), W::Text(shield ? 88 : 215));
            W::SetActive(part("label_num"), true);
            W::SetText(part("label_num"), shield ? "x1" : "x2");
            W::SetActive(part("sprite_free"), true);
            W::SetActive(part("label_video"), true);
            W::SetText(part("label_video"), W::Text(262));
            if (shield) {
                keepVideoParts(m_shieldCornerIcon, m_shieldAddLabel, m_shieldAddIconTween, m_shieldAddLabelTween,
                               m_shieldItemButton);
            } else {
                keepVideoParts(m_reviveCornerIcon, m_reviveAddLabel, m_reviveAddIconTween, m_reviveAddLabelTween,
                               m_reviveItemButton);
            }
            break;
        }
        case Item::Role: {
            bind(PageTap<&Self::OnRoleItemClick>(this));
            Paint(button, kBlue);
            BallManager* balls = Balls();
            // The ball that follows those in the list: ten balls give 11. Without a manager it is
            // ball 1. If that ball has no fragment data, BallIcon supplies an empty name.
            const int32_t newest = balls != nullptr ? static_cast<int32_t>(balls->GetBallsSortetList().size()) + 1 : 1;
            W::SetActive(part("sprite_ball"), true);
            W::SetSprite(part("sprite_ball"), BallIcon(newest));
            W::SetText(part("label_title"), W::Text(241));
            W::SetText(part("label_explain"), W::Text(299));
            normalText(275);
            break;
        }
        case Item::Level:
            bind(PageTap<&Self::OnLevelItemClick>(this));
            Paint(button, kLight);
            W::SetActive(part("texture_goods"), true);
            W::SetTexture(part("texture_goods"), m_data->m_newLevelIcon);
            W::SetText(part("label_title"), W::Text(10053));
            W::SetText(part("label_explain"), W::Text(186));
            normalText(162);
            break;
        case Item::RoleTry: {
            bind(PageTap<&Self::OnRoleTryItemClick>(this));
            Paint(button, kBlue);
            W::SetActive(part("sprite_ball"), true);
            W::SetSprite(part("sprite_ball"), BallIcon(m_tryBallType));
            const auto* info = FragInfo(m_tryBallType);
            // -1 stands for no name, and the title is then left empty instead of looking up a text
            // that does not exist.
            const int32_t nameId = info != nullptr ? info->GetNameTextId() : -1;
            W::SetText(part("label_title"), nameId >= 0 ? W::Text(nameId) : "");
            W::SetActive(part("label_explain"), true);
            W::SetText(part("label_explain"), W::Text(288));
            normalText(258);
            break;
        }
        case Item::RecommendLevel: {
            int32_t plays = 0;
            engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "0"), plays);
            int32_t level = 0;
            engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"), level);
            // Ten plays turn the card from a level to play into a gift to take, and handler,
            // picture and button text have to switch at the same number. At 9 the card shows 9/10,
            // a bar filled to 0.9 and a tap that opens the level; at 10 the bar is full and the
            // tap claims the gift.
            bind(plays < 10 ? PageTap<&Self::OnRecommendLevelItemClick>(this)
                            : PageTap<&Self::OnRecommendGiftItemClick>(this));
            Paint(button, kBlue);
            W::SetActive(part("texture_goods"), true);
            W::SetTexture(part("texture_goods"), plays < 10 ? m_data->m_boxIcon : m_data->m_boxOpenIcon);
            W::SetActive(part("label_title"), false);
            W::SetActive(part("level_container"), true);
            // Level names lie at text id 10000 plus the level, so level 12 uses text 10012. That
            // name is then put into the sentence of text 340.
            W::SetText(part("label_title_level"), engine::Format(W::Text(340), W::Text(10000 + level)));
            W::SetText(part("label_explain_level"), W::Text(341));
            W::SetText(part("label_level_num"), engine::Format("{0}/10", plays));
            W::SetFill(part("sprite_progress_front_level"), static_cast<float>(plays) / 10.0f);
            normalText(plays < 10 ? 162 : 262);
            break;
        }
        case Item::ReceiveRoleFrag:
            bind(PageTap<&Self::OnReceiveRoleFragItemClick>(this));
            Paint(button, kBlue);
            W::SetActive(part("texture_goods"), true);
            W::SetTexture(part("texture_goods"), m_data->m_fragIcon);
            // The count is read afresh here, and again when the card is tapped, so the grant goes
            // by the stored number and not by the one on the label.
            W::SetText(part("label_title"), engine::Format(W::Text(310), WaitingFragments()));
            W::SetActive(part("label_explain"), false);
            normalText(262);
            break;
        case Item::ClimbTower:
            bind(PageTap<&Self::OnClimbTowerItemClick>(this));
            Paint(button, kBlue);
            W::SetActive(part("texture_goods"), true);
            W::SetTexture(part("texture_goods"), m_data->m_towerIcon);
            W::SetText(part("label_title"), W::Text(371));
            W::SetText(part("label_explain"), W::Text(372));
            normalText(275);
            break;
        case Item::SaleLevels: {
            bind(PageTap<&Self::OnSaleLevelsItemClick>(this));
            Paint(button, kGold);
            W::SetActive(part("texture_goods"), true);
            W::SetTexture(part("texture_goods"), m_data->m_boxIcon);
            W::SetText(part("label_title"), W::Text(382));
            W::SetActive(part("label_explain"), false);
            W::SetActive(part("sprite_time"), true);
            W::SetText(part("label_sale"), W::Text(385));
            if (engine::GameObject* label = part("label_time")) {
                auto* countdown = label->GetComponent<TweenTime>();
                // A countdown that the label already has is used again, so that two do not write
                // to the same label.
                if (countdown == nullptr) {
                    countdown = label->AddComponent<TweenTime>();
                }
                try {
                    // Parsed a second time because the check hands back only a state, not the time
                    // it read.
                    countdown->m_startTime = DateTimeUtils::ParseDateTime(
                        EncodeConfig::GetConfigUnecode(Key::KEY_FIRST_SHOW_CORVANE_SALE_TIME, ""), DateTimeUtils::StoredFormat);
                } catch (const std::exception&) {
                    countdown->m_startTime = DateTimeUtils::GetNow().AddDays(-3.0);  // the check let it through; ends at once
                }
                countdown->m_endTime = countdown->m_startTime.AddDays(3.0);
                // The countdown removes the card by itself when the three days are over while the
                // page is open. The callback holds the bare page pointer, so the page has to
                // outlive the card.
                countdown->onFinished = [this] { OnSaleLevelsCountdownEnd(); };
            }
            normalText(275);
            break;
        }
        case Item::RoleTime: {
            bind(PageTap<&Self::OnRoleTimeItemClick>(this));
            Paint(button, kGold);
            W::SetActive(part("texture_goods"), true);
            W::SetTexture(part("texture_goods"), kSpringSaleIcon);
            W::SetText(part("label_title"), W::Text(314));
            W::SetActive(part("label_explain"), false);
            W::SetActive(part("sprite_time"), true);
            W::SetText(part("label_sale"), W::Text(385));
            if (engine::GameObject* label = part("label_time")) {
                // RoleFragTimeMono gets the label to write to and nothing else from here; unlike
                // the level sale, no callback is set that would drop this card at the end.
                if (label->GetComponent<RoleFragTimeMono>() == nullptr) {
                    label->AddComponent<RoleFragTimeMono>()->mLabelTime = TransformUtils::Component<engine::UILabel>(label);
                }
            }
            normalText(275);
            break;
        }
        default:
            // A kind without a case keeps its optional parts hidden and gets no tap handler. The
            // native ad does not pass through here, as it has its own template.
            break;
    }
}

void ResultNormalViewModule::SwapCameraTags(engine::GameObject* first, engine::GameObject* second) {
    // The flag flips on each call, even when a camera is missing and no tag moves. It therefore
    // tells whether the calls are paired, and a second call with the same two cameras puts the
    // tags back.
    m_cameraTagsSwapped = !m_cameraTagsSwapped;
    if (first == nullptr || second == nullptr) {
        return;
    }
    std::swap(first->tag, second->tag);
}

void ResultNormalViewModule::OnDrag(engine::GameObject* /*dragged*/, engine::Vector2 delta) {
    // Shows one hint at a time, according to the vertical direction of the drag. A purely sideways
    // movement leaves the hints as they are.
    if (delta.y > 0.0f) {
        W::SetActive(m_scrollHintDown.Get(), true);
        W::SetActive(m_scrollHintUp.Get(), false);
    } else if (delta.y < 0.0f) {
        W::SetActive(m_scrollHintUp.Get(), true);
        W::SetActive(m_scrollHintDown.Get(), false);
    }
}

void ResultNormalViewModule::OnScrollDragEnd(engine::GameObject* /*dragged*/) {
    W::SetActive(m_scrollHintUp.Get(), false);
    W::SetActive(m_scrollHintDown.Get(), false);
}

// ---------------------------------------------------------------------------- taps

void ResultNormalViewModule::OnShieldAdItemClick(engine::GameObject* button) {
    // Offline the tap is dropped while the handler stays in place, so the same card works once the
    // connection is back.
    if (!Online()) {
        return;
    }
    // Taken off before the video starts, so that a second tap cannot ask for another one while the
    // first is on its way.
    engine::UIEventListener::Get(button)->onClick = nullptr;
    ADUtils::showAd(ADUtils::AD_SENCE::SCENCE_RESULT_SHIED, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void ResultNormalViewModule::OnReviveAdItemClick(engine::GameObject* button) {
    if (!Online()) {
        return;
    }
    // As on the shield card, one tap is good for one video request.
    engine::UIEventListener::Get(button)->onClick = nullptr;
    ADUtils::showAd(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void ResultNormalViewModule::OnRoleItemClick(engine::GameObject* /*button*/) {
    // The request with the page type and ball is posted before the view is opened, so it is
    // already out when the page appears.
    Post(EventMessage(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                      FragOpen(RoleFragOpenType::ResultUI, static_cast<BallType>(kFootBall))));
    Views().OpenView("RoleFragCollectViewModule");
}

void ResultNormalViewModule::OnLevelItemClick(engine::GameObject* /*button*/) {
    Views().CloseAllViews();
    // The request and its type are set before the two messages go out, so that whatever reacts to
    // the messages finds them in place.
    LevelSetDataModule::SetOpenRequested(true);
    LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
    Post(EventMessage(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn));
    Post(EventMessage(LocalMessageType::CC_GAME_ESC));
    // Stops the waiting routine, so that it does not run on into the menu.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_A_SECOND);
}

void ResultNormalViewModule::OnRoleTryItemClick(engine::GameObject* /*button*/) {
    // Comes before the new ball is stored below, while the key still holds the earlier ball.
    CheckTrialBallUsedUp();
    Views().CloseView(GetName());
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(m_tryBallType));
    GameManagerLeave::SetEndGame(true);
}

void ResultNormalViewModule::OnRecommendLevelItemClick(engine::GameObject* /*button*/) {
    int32_t level = 0;
    engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"), level);
    // If the recommended level is the one just played, it is simply played again; another level is
    // reached by way of the home page.
    if (level == GameManager::WorldNum()) {
        OnClickPlay();
    } else {
        m_summary.ReturnHome(level);
    }
}

void ResultNormalViewModule::OnRecommendGiftItemClick(engine::GameObject* /*button*/) {
    EncodeConfig::SetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "1");
    int32_t taken = 0;
    engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "0"), taken);
    // The stored number stops at 4: 3 becomes 4, and 4 is not raised further. The gift is still
    // requested below when the number no longer grows.
    if (taken <= 3) {
        EncodeConfig::SetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, std::to_string(taken + 1));
    }
    ResultNeighbours::Call(ResultNeighbours::RequestLevelReward, 0);
    Views().OpenView("LevelRewardViewModule");
    // The card goes after the tap has done its work, so the gift cannot be claimed twice from the
    // same card.
    DropCard(Item::RecommendLevel);
}

void ResultNormalViewModule::OnReceiveRoleFragItemClick(engine::GameObject* /*button*/) {
    {
        // Granted and cleared together: a process ended between the two would grant them again.
        engine::StoreTransaction transaction;
        // Read inside the transaction, so the number added and the number cleared are the same.
        // SaturatingAdd holds the total at the type's limit instead of letting it wrap round to a
        // negative count.
        const int32_t waiting = WaitingFragments();
        PropUtil::Set_Role_Fragment(engine::SaturatingAdd(PropUtil::Role_Fragment(), waiting));
        RoleFragCollectDataModule::SetNotReceivedRoleFragNum(0);
    }
    // Outside the braces on purpose: the transaction has ended, so the new totals are settled
    // before the card goes and the fragment page opens.
    DropCard(Item::ReceiveRoleFrag);
    Post(EventMessage(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, FragOpen(RoleFragOpenType::ResultReceiveRoleFrag)));
    Views().OpenView("RoleFragCollectViewModule");
}

void ResultNormalViewModule::OnClimbTowerItemClick(engine::GameObject* /*button*/) {
    Views().OpenView("ClimbingTowerViewModule");
}

void ResultNormalViewModule::OnSaleLevelsItemClick(engine::GameObject* /*button*/) {
    Views().OpenView("CorvaneSaleViewModule");
}

void ResultNormalViewModule::OnRoleTimeItemClick(engine::GameObject* /*button*/) {
    Views().OpenView("SpringSaleViewModule");
}

void ResultNormalViewModule::OnSaleLevelsCountdownEnd() {
    // Removes the card alone. The stored sale time stays, and the next build leaves the card out
    // because GetSaleLevelsState finds the three days over.
    DropCard(Item::SaleLevels);
}

}  // namespace game
