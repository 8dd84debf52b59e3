/*
 * Runs the page where the player scrolls through a strip of balls, unlocks or equips one, and
 * collects the daily free and video fragments. OnCreate builds the page and its cells; OnOpen
 * fills the texts, starts the routine that refreshes the fragment button and lays the cells out.
 * Centring a cell makes its ball the store's target, and the unlock and equip clicks act on that
 * target. The store's open type, set before the page opens, decides which ball comes first and how
 * a ball is made current. OnClose stops the routine and then releases the page.
 */
#include "meta/fragments/RoleFragCollectViewModule.h"

#include <cmath>

#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/fragments/RoleFragWidgets.h"
#include "persistence/EncodeConfig.h"
#include "tables/BallTables.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;
using Open = RoleFragCollectDataModule::EOpenType;

constexpr float kFocusRange = 140.0f;  // cells nearer the middle than this grow towards the focus scale
constexpr float kStripMiddleY = -490.0f;
constexpr int32_t kFreeTrials = 3;
// OnCreate makes one cell for each value from the first to the last, both included, so a ball type
// added after kLastBall gets no cell until this range is widened.
constexpr int32_t kFirstBall = static_cast<int32_t>(BallType::DefaultBall);
constexpr int32_t kLastBall = static_cast<int32_t>(BallType::NanguaBall);

BallManager* Balls() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<BallManager>("BallDataModule");
}

// Without a ball module the answer is NOT_TEST, which the cells show as locked.
BallTestType TestState(BallType ball) {
    const BallManager* balls = Balls();
    return balls == nullptr ? BallTestType::NOT_TEST : balls->IsCanTestBall(ball);
}

// Ball type 2 becomes prop 101, the lowest id that HandleEvent accepts. FirstCentredBall adds the
// same 99 by hand, so the two must change together.
int32_t PropIdOf(BallType ball) {
    return static_cast<int32_t>(ball) + 99;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go != nullptr) {
        go->SetActive(shown);
    }
}

template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) {
        widget->gameObject()->SetActive(shown);
    }
}

// Replaces the whole handler list with this one handler. The page binds the same buttons again at
// each refresh, and adding instead would run one click several times.
void Bind(const engine::Ref<engine::UIButton>& button, std::function<void()> handler) {
    if (button) {
        button->onClick.assign(1, std::move(handler));
    }
}

}  // namespace

// The icon sits on the cell's own object, while the marks and the free label are children found by
// name. A mark may be missing from the template, so users of the getters test for null.
RoleBallCell::RoleBallCell(BallType ball, engine::GameObject* cell) : mObject(cell), mBallType(ball) {
    cell->SetName(engine::EnumToString(ball));
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(cell);
    mIcon = TransformUtils::Component<engine::UISprite>(cell);
    mLockMark = children.Component<engine::UISprite>("lock");
    mFreeLabel = children.Component<engine::UILabel>("free");
    mEquipMark = children.Component<engine::UISprite>("equip");
    mUnequipMark = children.Component<engine::UISprite>("unequip");
}

void RoleFragCollectViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    PageBase::SubscribeEvents(dispatcher);
    dispatcher.AddListener(LocalMessageType::CC_ROLE_FRAG_TIME_OVER, this);
    dispatcher.AddListener(LocalMessageType::CC_ON_GAMEPLAY_START, this);
    dispatcher.AddListener(LocalMessageType::CC_PROP_REFRESH, this);
}

// The root is tested as well, so a page whose objects are not there never counts as open.
bool RoleFragCollectViewModule::IsOpen() const {
    return mRoot && PageBase::IsOpen();
}

// Language changes are handled first, even while the page is closed. Gameplay start closes an open
// page. For what remains the payload decides, not the event id: an int32_t from 101 to 999 makes
// the target ball the current one.
void RoleFragCollectViewModule::HandleEvent(const EventMessage& message) {
    if (HandleLanguage(message)) {
        return;
    }
    if (!IsOpen()) {
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_ON_GAMEPLAY_START)) {
        Close();
        return;
    }
    if (!message.HasPayload() || !message.payload.Is<int32_t>()) {
        return;
    }
    const int32_t prop = message.PayloadAs<int32_t>();
    if (prop < 101 || prop > 999) {
        return;
    }
    // The old ball is read before the change; afterwards its id is no longer known and its cell
    // would keep the equip mark.
    const BallType before = static_cast<BallType>(RoleFragCollectDataModule::GetCurrentUserBall());
    MakeTargetCurrent(EventWay());
    RefreshBallCell(before);
    RefreshBallCell(mStore->GetTargetBallType());
}

engine::GameObject* RoleFragCollectViewModule::OnCreate() {
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(kTemplate);
    const auto cellTemplate = ResourceCache::Load<engine::GameObjectTemplate>(kCellTemplate);
    // Both templates are checked before anything is instantiated, so a failed load leaves no
    // half-built page, and OnOpen returns at once when there is no root.
    if (made == nullptr || cellTemplate == nullptr) {
        return nullptr;
    }
    mRoot = made->Instantiate();
    mStore = Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
        "RoleFragCollectDataModule");
    mChildren = UIHelper::MapChildrenByName(mRoot.Get());
    mProgress = TransformUtils::Component<RoleFragCollectMono>(mRoot);
    mBallDisplay = mChildren.Component<DisplayBallMono>("camera");
    mGrid = mChildren.Component<engine::UIGrid>("grid");
    mCenter = mChildren.Component<engine::UICenterOnChild>("grid");
    mScroll = mChildren.Component<engine::UIScrollView>("role_scroll");
    mUnlockObject = mChildren.Get("btn_unlock");
    mUnlockButton = mChildren.Component<engine::UIButton>("btn_unlock");
    mLockedObject = mChildren.Get("btn_locked");
    mUnlockLabel = mChildren.Component<engine::UILabel>("label_unlock_text");
    mTitleLabel = mChildren.Component<engine::UILabel>("label_title");
    mSubTitleLabel = mChildren.Component<engine::UILabel>("label_sub_title");
    mMiddleExplainLabel = mChildren.Component<engine::UILabel>("label_middle_explain");
    mTipsLabel = mChildren.Component<engine::UILabel>("label_tips");
    mItemAdObject = mChildren.Get("btn_item_ad");
    mItemAdButton = mChildren.Component<engine::UIButton>("btn_item_ad");
    mFreeLabel = mChildren.Component<engine::UILabel>("label_free");
    mAdSprite = mChildren.Get("sprite_ad");
    mFragNumLabel = mChildren.Component<engine::UILabel>("label_frag_num_1");
    mRedDot = mChildren.Get("sprite_ad_red_dot");
    mRedDotLabel = mChildren.Component<engine::UILabel>("label_red_dot_num");
    mClose = mChildren.Get("close");
    for (int32_t type = kFirstBall; type <= kLastBall; ++type) {
        const auto ball = static_cast<BallType>(type);
        // The cells start outside the page's tree; LayOutBallCells puts them under the grid at
        // opening.
        mBallCells[ball] = std::make_unique<RoleBallCell>(ball, cellTemplate->Instantiate());
    }
    return mRoot.Get();
}

void RoleFragCollectViewModule::OnOpen() {
    if (!mRoot || mStore == nullptr) {
        return;
    }
    ShowStartBall();
    StartAdButtonRefresh();
    LayOutBallCells();
    // Except for these three open types, opening the page makes the store record the present
    // fragment count as the shown one. With them, mShownFragCount keeps its earlier value.
    const Open open = mStore->mOpenType;
    if (open != Open::FragPopupUI && open != Open::ShoppingUI && open != Open::ResultReceiveRoleFrag) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    }
}

// Three open types arrive with a ball to show, kept as the store's requested ball; the rest start
// from the ball in use.
BallType RoleFragCollectViewModule::StartBall() const {
    const Open open = mStore->mOpenType;
    const bool requested = open == Open::ResultUI || open == Open::OutOfTest || open == Open::ShoppingUI;
    return requested ? mStore->GetRequestedBallType()
                     : static_cast<BallType>(RoleFragCollectDataModule::GetCurrentUserBall());
}

// The first ball in the middle; from the fragment popup on the default ball, the cheapest ball
// the player does not own yet.
BallType RoleFragCollectViewModule::FirstCentredBall() const {
    const auto current = static_cast<BallType>(RoleFragCollectDataModule::GetCurrentUserBall());
    switch (mStore->mOpenType) {
        case Open::MainUI:
            return current;
        case Open::FragPopupUI: {
            if (current != BallType::DefaultBall) {
                return current;
            }
            if (BallManager* balls = Balls()) {
                // The list's order decides: the first ball whose prop the player lacks is taken.
                // If all are owned, or there is no ball module, the loop yields nothing and the
                // default ball stays.
                for (const BallMessageRow* row : balls->GetBallsFragSortetList()) {
                    if (!PropUtil::HasBall(row->GetCol3() + 99)) {
                        return static_cast<BallType>(row->GetCol3());
                    }
                }
            }
            return current;
        }
        default:
            return mStore->GetRequestedBallType();
    }
}

// How a press on the equip button takes effect. It agrees with EventWay for MainUI, OutOfTest and
// ShoppingUI, which switch the ball, and for ResultUI and ResultReceiveRoleFrag, which write the
// key. They differ for FragPopupUI, where a press writes the key and a prop event switches.
RoleFragCollectViewModule::MakeCurrent RoleFragCollectViewModule::EquipWay() const {
    const Open open = mStore->mOpenType;
    return open == Open::MainUI || open == Open::OutOfTest || open == Open::ShoppingUI ? MakeCurrent::SwitchBall
                                                                                        : MakeCurrent::StoreKey;
}

RoleFragCollectViewModule::MakeCurrent RoleFragCollectViewModule::EventWay() const {
    const Open open = mStore->mOpenType;
    return open == Open::ResultUI || open == Open::ResultReceiveRoleFrag ? MakeCurrent::StoreKey
                                                                          : MakeCurrent::SwitchBall;
}

// StoreKey writes only the key that GetCurrentUserBall reads, while SwitchBall leaves the change
// to the ball manager. Without a manager, SwitchBall changes nothing.
void RoleFragCollectViewModule::MakeTargetCurrent(MakeCurrent way) {
    const BallType target = mStore->GetTargetBallType();
    if (way == MakeCurrent::StoreKey) {
        EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(static_cast<int32_t>(target)));
    } else if (BallManager* balls = Balls()) {
        balls->ChangeUseSwitchBall(target);
    }
}

void RoleFragCollectViewModule::ShowStartBall() {
    mTitleLabel->text = Text(308);
    mSubTitleLabel->text = Text(309);
    const BallType start = StartBall();
    RefreshUnlockButton(start);
    if (mBallDisplay) {
        mBallDisplay->ChangeBall(start);
    }
    SetBallTexts(start);
    engine::UIEventListener::Get(mClose.Get())->onClick = [this](engine::GameObject*) { OnCloseClick(); };
}

void RoleFragCollectViewModule::SetBallTexts(BallType ball) {
    const auto found = mStore->mBallFragInfos.find(ball);
    // A ball without fragment info gets -1 for both ids, which leaves title and subtitle empty
    // instead of looking up a text.
    const int32_t nameId = found == mStore->mBallFragInfos.end() ? -1 : found->second.GetNameTextId();
    const int32_t descriptionId = found == mStore->mBallFragInfos.end() ? -1 : found->second.GetDescriptionTextId();
    const BallRow* row = LevelExternals::Tables().GetBallsConfig().GetRow(static_cast<int32_t>(ball));
    int32_t percent = 0;
    // The percent is filled into the description, so a table text of 25 appears as 25%. A missing
    // row or unreadable number is only logged, and the page still opens.
    if (row == nullptr || !engine::TryParseInt(row->GetProbabilityText(), percent)) {
        GameLog::LogWarning("RoleFragCollectViewModule: no percent for ball " + std::to_string(static_cast<int32_t>(ball)));
    }
    mTitleLabel->text = nameId == -1 ? std::string() : Text(nameId);
    mSubTitleLabel->text = descriptionId == -1 ? std::string() : engine::Format(Text(descriptionId), std::to_string(percent) + "%");
}

void RoleFragCollectViewModule::StartAdButtonRefresh() {
    // OnClose stops the routine by this same purpose, so the two must name the same slot.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN, RefreshAdButtonLoop());
    mMiddleExplainLabel->text = Text(312);
    mTipsLabel->text = Text(313);
}

// Refreshes once before the first wait and then every three seconds, so a video that becomes ready
// or an allowance that renews shows while the page stays open. The loop has no end of its own.
engine::Routine RoleFragCollectViewModule::RefreshAdButtonLoop() {
    while (true) {
        RefreshItemAdButton();
        co_await engine::WaitForSeconds(3.0f);
    }
}

void RoleFragCollectViewModule::LayOutBallCells() {
    for (auto& [ball, cell] : mBallCells) {
        const auto found = mStore->mBallFragInfos.find(ball);
        if (found != mStore->mBallFragInfos.end() && cell->GetIcon() != nullptr) {
            cell->GetIcon()->spriteName = found->second.GetIconSpriteName();
        }
        engine::Transform* t = cell->GetObject()->transform();
        t->SetParent(mGrid->transform(), false);
        const float order = found == mStore->mBallFragInfos.end() ? 0.0f : static_cast<float>(found->second.GetDisplayOrder());
        // This x is the ball's display order, not a distance, and is set before the grid
        // repositions its children. A ball without fragment info gets 0.
        t->SetLocalPosition({order, 0.0f, 0.0f});
        mGrid->repositionNow = true;
        mGrid->Reposition();
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
        RefreshBallCell(ball);
    }
    // The callbacks are assigned rather than added, so laying out again at the next opening does
    // not double them.
    mScroll->onDragStarted = [this] { OnDragStarted(); };
    mScroll->onStoppedMoving = [this] { OnScrollStopped(); };
    mCenter->onCenter = [this](engine::GameObject* centred) { OnBallCentered(centred); };
}

// An owned ball shows either the equip or the unequip mark, depending on whether it is in use. A
// ball on trial shows its remaining trials, or the equip mark while in use. Any other state shows
// the lock alone.
void RoleFragCollectViewModule::RefreshBallCell(BallType ball) {
    const bool current = static_cast<int32_t>(ball) == RoleFragCollectDataModule::GetCurrentUserBall();
    switch (TestState(ball)) {
        case BallTestType::OWN:
            SetBallCellMarks(ball, false, false, current, !current);
            break;
        case BallTestType::CAN_TEST:
            SetBallCellMarks(ball, !current, false, current, false);
            if (!current) {
                const auto cell = mBallCells.find(ball);
                const BallRow* row = LevelExternals::Tables().GetBallsConfig().GetRow(static_cast<int32_t>(ball));
                int32_t used = 0;
                if (row != nullptr) {
                    engine::TryParseInt(EncodeConfig::GetConfigUnecode(row->GetStateKey(), "0"), used);
                }
                if (cell != mBallCells.end() && cell->second->GetFreeLabel() != nullptr) {
                    // The stored number counts trials used, so 1 used out of 3 shows X2.
                    cell->second->GetFreeLabel()->text = "X" + std::to_string(kFreeTrials - used);
                    cell->second->GetFreeLabel()->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
                }
            }
            break;
        default:
            SetBallCellMarks(ball, false, true, false, false);
            break;
    }
}

// The default ball's free and lock marks never change.
void RoleFragCollectViewModule::SetBallCellMarks(BallType ball, bool free, bool lock, bool equip, bool unequip) {
    const auto found = mBallCells.find(ball);
    if (found == mBallCells.end()) {
        return;
    }
    const RoleBallCell& cell = *found->second;
    SetShown(cell.GetEquipMark() == nullptr ? nullptr : cell.GetEquipMark()->gameObject(), equip);
    SetShown(cell.GetUnequipMark() == nullptr ? nullptr : cell.GetUnequipMark()->gameObject(), unequip);
    if (ball != BallType::DefaultBall) {
        SetShown(cell.GetFreeLabel() == nullptr ? nullptr : cell.GetFreeLabel()->gameObject(), free);
        SetShown(cell.GetLockMark() == nullptr ? nullptr : cell.GetLockMark()->gameObject(), lock);
    }
}

// Brings the cell's marks up to date before handing its transform out, so this is more than a
// lookup. The result is null when the ball has no cell or the cell has no icon.
engine::Transform* RoleFragCollectViewModule::GetBallCellTransform(BallType ball) {
    RefreshBallCell(ball);
    const auto found = mBallCells.find(ball);
    if (found == mBallCells.end() || found->second->GetIcon() == nullptr) {
        return nullptr;
    }
    return found->second->GetIcon()->transform();
}

void RoleFragCollectViewModule::UpdateBallCells() {
    if (!mRoot || mStore == nullptr) {
        return;
    }
    // This only moves the strip. The target ball changes in OnBallCentered, when the grid reports
    // its centred child. With no transform the strip stays where it is.
    if (engine::Transform* cell = GetBallCellTransform(FirstCentredBall())) {
        mCenter->CenterOn(cell);
    }
}

void RoleFragCollectViewModule::OnBallCentered(engine::GameObject* centred) {
    mIsScrolling = true;
    for (auto& [ball, cell] : mBallCells) {
        if (cell->GetObject() != centred) {
            continue;
        }
        // The same ball centred again, as after a short drag that falls back, needs no new
        // display, texts or button.
        if (ball == mStore->GetTargetBallType()) {
            return;
        }
        // The target must be set before RefreshUnlockButton, whose in-use test looks at the
        // store's target and not at its argument. In the other order the button would show whether
        // the previous ball is in use.
        mStore->SetTargetBallType(ball);
        if (mBallDisplay) {
            mBallDisplay->ChangeBall(ball);
        }
        RefreshUnlockButton(ball);
        SetBallTexts(ball);
        if (mProgress) {
            mProgress->RefreshProgressNum();
        }
        return;
    }
}

void RoleFragCollectViewModule::OnDragStarted() {
    mIsScrolling = true;
    RefreshItemAdButton();
}

// Cells within reach of the strip's middle grow towards the focus scale.
void RoleFragCollectViewModule::UpdateBallScale() {
    if (!mRoot) {
        return;
    }
    const engine::UIRoot* uiRoot = engine::FindObjectOfType<engine::UIRoot>();
    const engine::Matrix4x4 toGrid = uiRoot == nullptr ? mGrid->transform()->worldToLocalMatrix()
                                                       : mGrid->transform()->worldToLocalMatrix() *
                                                             uiRoot->transform()->localToWorldMatrix();
    // Brings the strip's middle from the UI root's space into the grid's, where the cells' local
    // positions are measured. The grid's own scrolling is thereby taken into account, and only x
    // matters for the distance. Without a UI root the point is taken as a world position.
    const float middle = toGrid.MultiplyPoint3x4({0.0f, kStripMiddleY, 0.0f}).x;
    const engine::Vector3 focus = mStore->GetFocusBallScale();
    const engine::Vector3 normal = mStore->GetNormalBallScale();
    for (auto& [ball, cell] : mBallCells) {
        if (cell->GetIcon() == nullptr) {
            continue;
        }
        const float d = std::fabs(cell->GetIcon()->transform()->localPosition().x - middle);
        engine::Vector3 scale = normal;
        if (d <= kFocusRange) {
            // k falls from 1 in the middle to 0 at the edge of the range. With a focus scale of
            // 1.6, a cell 70 away has k = 0.5 and scale 1.3. The formula starts from 1, so it
            // meets the normal scale at the edge without a jump only while that scale is 1.
            const float k = (kFocusRange - d) / kFocusRange;
            scale = {1.0f + (focus.x - 1.0f) * k, 1.0f + (focus.y - 1.0f) * k, 1.0f + (focus.z - 1.0f) * k};
        }
        cell->GetObject()->transform()->SetLocalScale(scale);
    }
}

void RoleFragCollectViewModule::RefreshUnlockButton(BallType ball) {
    const BallTestType state = TestState(ball);
    // 259 labels the ball in use, 258 one that can be equipped, and 105 one still to be unlocked,
    // whether or not the fragments suffice.
    mUnlockLabel->text = Text(state == BallTestType::OWN || state == BallTestType::CAN_TEST
                                  ? (mStore->IsTargetBallInUse() ? 259 : 258)
                                  : 105);
    // A ball on trial is treated like an owned one: it can be equipped, and its cost is not looked
    // at. For the ball in use the button stays visible but disabled.
    if (state == BallTestType::OWN || state == BallTestType::CAN_TEST) {
        SetShown(mUnlockObject.Get(), true);
        SetShown(mLockedObject.Get(), false);
        if (mStore->IsTargetBallInUse()) {
            mUnlockButton->SetIsEnabled(false);
        } else {
            Bind(mUnlockButton, [this] { OnEquipClick(); });
            mUnlockButton->SetIsEnabled(true);
        }
    } else if (mStore->HasEnoughFrags(ball)) {
        SetShown(mUnlockObject.Get(), true);
        SetShown(mLockedObject.Get(), false);
        Bind(mUnlockButton, [this] { OnUnlockClick(); });
        mUnlockButton->SetIsEnabled(true);
    } else {
        SetShown(mUnlockObject.Get(), false);
        SetShown(mLockedObject.Get(), true);
        // The handler is removed as well, so no equip or unlock action from the ball shown before
        // stays on the hidden button.
        mUnlockButton->onClick.clear();
        mUnlockButton->SetIsEnabled(false);
    }
}

// A ball the player owns already is never bought again.
void RoleFragCollectViewModule::OnUnlockClick() {
    const BallType target = mStore->GetTargetBallType();
    const auto info = mStore->mBallFragInfos.find(target);
    // Ownership and cost are tested again at the click, because the button was bound earlier and
    // the count or the ball may have changed since. With 50 fragments and a cost of 40, the
    // purchase leaves 10.
    const bool owned = PropUtil::HasBall(PropIdOf(target));
    if (!owned && info != mStore->mBallFragInfos.end() &&
        mStore->GetRoleFragCount() >= info->second.GetFragsNeeded()) {
        Singleton<ViewModuleManager>::GetInstance().OpenView("RedeemPresentViewModule");
        {
            engine::StoreTransaction transaction;  // the fragments and the ball together
            mStore->SetRoleFragCount(mStore->GetRoleFragCount() - info->second.GetFragsNeeded());
            PropUtil::AddBall(PropIdOf(target));
        }
        if (mProgress) {
            mProgress->RefreshProgress();
        }
        // An unlocked ball is put to use at once through the manager, whatever the open type,
        // unlike an equip press, which follows EquipWay.
        if (BallManager* balls = Balls()) {
            balls->ChangeUseSwitchBall(target);
        }
    }
    // Runs after a refused click too, so the button falls back in line with what the player owns
    // and can afford.
    RefreshUnlockButton(mStore->GetTargetBallType());
}

void RoleFragCollectViewModule::OnEquipClick() {
    // Read before the change, so that the cell losing the equip mark can still be refreshed.
    const BallType before = static_cast<BallType>(RoleFragCollectDataModule::GetCurrentUserBall());
    MakeTargetCurrent(EquipWay());
    RefreshBallCell(before);
    RefreshBallCell(mStore->GetTargetBallType());
    // Gives the same label and disabled state as the in-use case of RefreshUnlockButton.
    mUnlockLabel->text = Text(259);
    mUnlockButton->SetIsEnabled(false);
}

// Offers one thing at a time: the free fragment first, then a video, and otherwise a disabled
// button with the reason. The refresh routine, a drag, a claim and a text refresh all end up here,
// so each branch sets the labels and sprites it needs afresh.
void RoleFragCollectViewModule::RefreshItemAdButton() {
    if (!mRoot) {
        return;
    }
    // Both allowances are renewed before they are tested, since the CanGet methods only read the
    // stored counts and would go on reporting a used-up day.
    mStore->RefreshFreeFrag();
    mStore->RefreshVideoFragCount();
    // Hidden up front because only the video branch shows it again.
    SetShown(mRedDot.Get(), false);
    if (mStore->CanGetFreeFrag()) {
        SetShown(mFreeLabel, true);
        mFreeLabel->text = Text(262);
        SetShown(mAdSprite.Get(), false);
        SetShown(mRedDotLabel, false);
        mFragNumLabel->text = "x1";
        mItemAdButton->SetIsEnabled(true);
        Bind(mItemAdButton, [this] { OnFreeFragClick(); });
        return;
    }
    const bool videoLeft = mStore->CanGetVideoFrag();
    // The ad check runs only while videos are left for the day.
    if (videoLeft && ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_ROLE_FRAG, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
        int32_t taken = 0;
        engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "0"), taken);
        SetShown(mFreeLabel, false);
        SetShown(mAdSprite.Get(), true);
        SetShown(mRedDot.Get(), true);
        SetShown(mRedDotLabel, true);
        // Shows the videos still to be had: with 1 of 2 taken, the dot reads 1.
        mRedDotLabel->text = std::to_string(RoleFragCollectDataModule::kVideoFragsPerDay - taken);
        // This text is fixed, while the amount granted is the sum of two constants in
        // OnVideoRewarded, so a change to either must be carried to the other, and to the disabled
        // case below.
        mFragNumLabel->text = "x5";
        mItemAdButton->SetIsEnabled(true);
        Bind(mItemAdButton, [this] { OnVideoFragClick(); });
        return;
    }
    SetShown(mFreeLabel, true);
    // Text 90 stands for videos left but none ready to show, text 89 for a day whose videos are
    // used up.
    mFreeLabel->text = Text(videoLeft ? 90 : 89);
    SetShown(mAdSprite.Get(), false);
    SetShown(mRedDotLabel, false);
    mFragNumLabel->text = "x5";
    mItemAdButton->SetIsEnabled(false);
}

void RoleFragCollectViewModule::OnFreeFragClick() {
    {
        // The fragment and the claimed flag are stored together; apart, an interruption between
        // them could leave the fragment given and still on offer.
        engine::StoreTransaction transaction;
        mStore->SetRoleFragCount(mStore->GetRoleFragCount() + 1);
        EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_FREE, "1");
    }
    // The claim turns the button over to the video offer. The unlock button follows because one
    // fragment may complete a cost: 9 held against a cost of 10 becomes enough.
    RefreshItemAdButton();
    RefreshUnlockButton(mStore->GetTargetBallType());
    if (mProgress) {
        mProgress->RefreshProgress();
    }
}

// The pack is granted when the video rewards it, not on the press.
void RoleFragCollectViewModule::OnVideoFragClick() {
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_ROLE_FRAG, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void RoleFragCollectViewModule::OnVideoRewarded(int32_t) {
    // A reward can arrive when the page has not been created, so the store is looked up here too
    // instead of relying on OnCreate.
    if (mStore == nullptr) {
        mStore = Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
            "RoleFragCollectDataModule");
    }
    if (mStore == nullptr) {
        return;
    }
    {
        engine::StoreTransaction transaction;  // the pack and the day's video count together
        int32_t taken = 0;
        engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "0"), taken);
        EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, std::to_string(taken + 1));
        mStore->SetRoleFragCount(mStore->GetRoleFragCount() + kFragsPerVideoPress + kFragsPerVideoReward);
    }
    // The fragments are granted whether or not the page is open; only the widgets depend on it, as
    // they are gone after OnClose.
    if (IsOpen()) {
        RefreshItemAdButton();
        RefreshUnlockButton(mStore->GetTargetBallType());
        if (mProgress) {
            mProgress->RefreshProgress();
        }
    }
}

// The words of the page again, in the current language.
void RoleFragCollectViewModule::RefreshTexts() {
    const BallType target = mStore->GetTargetBallType();
    // A target of 0 means that no cell has been centred yet, so the texts are those of the ball
    // shown at opening.
    SetBallTexts(target == static_cast<BallType>(0) ? StartBall() : target);
    mMiddleExplainLabel->text = Text(312);
    mTipsLabel->text = Text(313);
    RefreshUnlockButton(mStore->GetTargetBallType());
    RefreshItemAdButton();
}

void RoleFragCollectViewModule::OnCloseClick() {
    Close();
}

void RoleFragCollectViewModule::OnClose() {
    // OutOfTest holds for one visit: left in the store, it would still be there for the run to
    // read and for the next opening. The other open types stay until something sets a new one.
    if (mStore != nullptr && mStore->mOpenType == Open::OutOfTest) {
        mStore->mOpenType = Open::None;
    }
    // The refresh loop never ends by itself and writes to the page's widgets, so it is stopped
    // before they are released.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN);
    // The name map refers to objects of the tree released on the next line, so it is emptied
    // first.
    mChildren = {};
    Release(mRoot, kTemplate, false);
    // The cells' objects were placed under the page's grid; what is dropped here are the wrappers
    // that point to them. OnCreate fills the map with new ones.
    mBallCells.clear();
}

}  // namespace game
