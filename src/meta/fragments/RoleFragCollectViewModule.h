/*
 * Declares the balls page and the per-ball cell wrapper its strip is built from. Scroll callbacks
 * lead to the ball in the middle, whose type then goes into the methods that refresh the texts,
 * the unlock button and the cell marks. A ball becomes the current one through MakeTargetCurrent,
 * by one of two ways picked beforehand. The page keeps a store pointer for its data and a
 * RoleFragCollectMono for the bar, while mIsScrolling carries the strip's movement from the scroll
 * callbacks to IsDragging.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ball/BallTypes.h"
#include "ball/display/DisplayBallMono.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"
#include "framework/UIHelper.h"

namespace engine {
// Forward declarations are enough for the Refs and pointers below; code that uses these widgets
// has to include their own headers.
class UIButton;
class UICenterOnChild;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class Transform;
}  // namespace engine

namespace game {

class RoleFragCollectDataModule;
class RoleFragCollectMono;

// One ball's cell in the page's strip: its icon and its lock, free-trial, equipped and
// not-equipped marks.
class RoleBallCell {
public:
    RoleBallCell(BallType ball, engine::GameObject* cell);
    // The getters hand out plain pointers taken from Refs, and a Ref can be empty.
    engine::GameObject* GetObject() const { return mObject.Get(); }
    engine::UISprite* GetIcon() const { return mIcon.Get(); }
    engine::UISprite* GetLockMark() const { return mLockMark.Get(); }
    engine::UILabel* GetFreeLabel() const { return mFreeLabel.Get(); }
    engine::UISprite* GetEquipMark() const { return mEquipMark.Get(); }
    engine::UISprite* GetUnequipMark() const { return mUnequipMark.Get(); }
    BallType GetBallType() const { return mBallType; }

private:
    engine::Ref<engine::GameObject> mObject;
    engine::Ref<engine::UISprite> mIcon;
    engine::Ref<engine::UISprite> mLockMark;
    engine::Ref<engine::UILabel> mFreeLabel;
    engine::Ref<engine::UISprite> mEquipMark;
    engine::Ref<engine::UISprite> mUnequipMark;
    // Declared last, so it is initialised after all the Refs, whatever order the constructor lists
    // them in.
    BallType mBallType;
};

// The balls page: a strip of ball cells that snaps one ball into the middle; that ball's model,
// texts, unlock or equip button and fragment bar are shown; a daily free fragment and two video
// packs a day are taken here.
class RoleFragCollectViewModule : public PageBase, public IDisplayBallPage, public IAdVideoReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RoleFragCollectUI";
    static constexpr const char* kCellTemplate = "Prefab/UI/Main3DScrollItem";
    // Two separate amounts, one for the press and one for the reward; changing one leaves the
    // other as it is.
    static constexpr int32_t kFragsPerVideoPress = 3;
    static constexpr int32_t kFragsPerVideoReward = 2;

    std::string GetName() const override { return "RoleFragCollectViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    bool WantsTexts() const override { return IsOpen(); }  // made and open

    void UpdateBallCells() override;
    // Answers from mIsScrolling, which OnScrollStopped clears, so it follows the strip's scrolling
    // rather than the finger alone.
    bool IsDragging() const override { return mIsScrolling; }
    void UpdateBallScale() override;
    void OnVideoRewarded(int32_t scene) override;

private:
    // EquipWay and EventWay each give one of these, and MakeTargetCurrent takes it.
    enum class MakeCurrent { StoreKey, SwitchBall };

    bool IsOpen() const;
    BallType StartBall() const;
    BallType FirstCentredBall() const;
    MakeCurrent EquipWay() const;
    MakeCurrent EventWay() const;
    void MakeTargetCurrent(MakeCurrent way);
    void ShowStartBall();
    void StartAdButtonRefresh();
    engine::Routine RefreshAdButtonLoop();
    void LayOutBallCells();
    void RefreshBallCell(BallType ball);
    // Four bools in a row, in the order free, lock, equip, unequip; the compiler cannot catch two
    // that are swapped.
    void SetBallCellMarks(BallType ball, bool free, bool lock, bool equip, bool unequip);
    engine::Transform* GetBallCellTransform(BallType ball);
    void OnBallCentered(engine::GameObject* centred);
    void OnDragStarted();
    void OnScrollStopped() { mIsScrolling = false; }
    void RefreshUnlockButton(BallType ball);
    void OnUnlockClick();
    void OnEquipClick();
    void RefreshItemAdButton();
    void OnFreeFragClick();
    void OnVideoFragClick();
    void SetBallTexts(BallType ball);
    void OnCloseClick();
    void RefreshTexts() override;

    // One cell per ball, walked in ascending BallType order; the map owns the wrappers, so erasing
    // an entry deletes its RoleBallCell.
    std::map<BallType, std::unique_ptr<RoleBallCell>> mBallCells;
    engine::Ref<engine::GameObject> mRoot;
    // A plain pointer, null at first; the page does not delete it.
    RoleFragCollectDataModule* mStore = nullptr;
    // After a gain call its RefreshProgress, which animates from the old count to the new one; for
    // another ball call RefreshProgressNum, which redraws without restarting the animation. Both
    // read the target ball from the store, so that has to be set first.
    engine::Ref<RoleFragCollectMono> mProgress;
    engine::Ref<DisplayBallMono> mBallDisplay;
    UIHelper::NameMap mChildren;
    bool mIsScrolling = false;

    engine::Ref<engine::UIGrid> mGrid;
    engine::Ref<engine::UICenterOnChild> mCenter;
    engine::Ref<engine::UIScrollView> mScroll;
    engine::Ref<engine::GameObject> mUnlockObject;
    engine::Ref<engine::UIButton> mUnlockButton;
    engine::Ref<engine::GameObject> mLockedObject;
    engine::Ref<engine::UILabel> mUnlockLabel;
    engine::Ref<engine::UILabel> mTitleLabel;
    engine::Ref<engine::UILabel> mSubTitleLabel;
    engine::Ref<engine::UILabel> mMiddleExplainLabel;
    engine::Ref<engine::UILabel> mTipsLabel;
    engine::Ref<engine::GameObject> mItemAdObject;
    engine::Ref<engine::UIButton> mItemAdButton;
    // The page's own label, apart from the member of the same name in each RoleBallCell.
    engine::Ref<engine::UILabel> mFreeLabel;
    engine::Ref<engine::GameObject> mAdSprite;
    engine::Ref<engine::UILabel> mFragNumLabel;
    engine::Ref<engine::GameObject> mRedDot;
    engine::Ref<engine::UILabel> mRedDotLabel;
    engine::Ref<engine::GameObject> mClose;
};

}  // namespace game
