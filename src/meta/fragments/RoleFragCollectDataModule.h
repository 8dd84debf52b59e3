#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ball/BallTypes.h"
#include "engine/scene/Math3D.h"
#include "framework/IModule.h"
#include "run/RunExternals.h"

namespace game {

// Everything about the fragments that unlock ball types except their count, which the prop
// store keeps: each ball's unlock cost and texts, the fragments earned at level milestones and
// not yet collected, the daily free and video fragments, the spring-sale tiers and window, and
// what the role-fragment page was last asked to show.
class RoleFragCollectDataModule : public IDataModule {
public:
    using EOpenType = RoleFragOpenType;  // why the role-fragment page opens; the run tests it too

    struct RoleFragOpenRequest {
        EOpenType mOpenType = EOpenType::None;
        BallType mBallType = static_cast<BallType>(0);
        explicit RoleFragOpenRequest(EOpenType openType);  // the ball in use
        RoleFragOpenRequest(EOpenType openType, BallType ball) : mOpenType(openType), mBallType(ball) {}
    };

    class BallFragInfo {
    public:
        BallFragInfo(int32_t nameTextId, int32_t descriptionTextId, std::string iconSpriteName, int32_t displayOrder,
                     int32_t fragsNeeded)
            : mNameTextId(nameTextId),
              mDescriptionTextId(descriptionTextId),
              mIconSpriteName(std::move(iconSpriteName)),
              mDisplayOrder(displayOrder),
              mFragsNeeded(fragsNeeded) {}
        int32_t GetNameTextId() const { return mNameTextId; }
        int32_t GetDescriptionTextId() const { return mDescriptionTextId; }
        const std::string& GetIconSpriteName() const { return mIconSpriteName; }
        int32_t GetDisplayOrder() const { return mDisplayOrder; }
        int32_t GetFragsNeeded() const { return mFragsNeeded; }

    private:
        int32_t mNameTextId;
        int32_t mDescriptionTextId;
        std::string mIconSpriteName;
        int32_t mDisplayOrder;
        int32_t mFragsNeeded;
    };

    struct RoleFragSaleTier {
        int32_t mValue1 = 0;
        int32_t mValue2 = 0;
        int32_t mFragCount = 0;
    };

    // What the store asks of parts above it; unset, each answers as the absent part would.
    struct Services {
        std::function<bool()> IsNewUser;  // the launcher's first-launch flag
    };
    static inline Services services;

    static constexpr int32_t kVideoFragsPerDay = 2;

    RoleFragCollectDataModule();  // reads the ball-message table
    std::string GetName() const override { return "RoleFragCollectDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;

    static int32_t GetNotReceivedRoleFragNum();
    static void SetNotReceivedRoleFragNum(int32_t count);
    static void AwardLevelProgressFrags(int32_t level, int32_t percent);

    int32_t GetRoleFragCount() const;
    void SetRoleFragCount(int32_t count);
    bool HasEnoughFrags(BallType ball) const;
    static int32_t GetCurrentUserBall();
    BallType GetTargetBallType() const { return mTargetBallType; }
    void SetTargetBallType(BallType ball) { mTargetBallType = ball; }
    bool IsTargetBallInUse() const { return static_cast<int32_t>(mTargetBallType) == GetCurrentUserBall(); }
    BallType GetRequestedBallType() const { return mRequestedBallType; }
    engine::Vector3 GetFocusBallScale() const { return mFocusBallScale; }
    engine::Vector3 GetNormalBallScale() const { return mNormalBallScale; }
    bool CanGetFreeFrag() const;
    void RefreshFreeFrag();
    void RefreshVideoFragCount();
    bool CanGetVideoFrag() const;
    bool IsSpringSaleActive() const;
    bool IsPastNewUserRounds() const;

    std::map<BallType, BallFragInfo> mBallFragInfos;
    EOpenType mOpenType = EOpenType::None;
    std::map<std::string, RoleFragSaleTier> mSaleTiers;
    int32_t mShownFragCount = 0;
    int32_t mRunCount = 1;
    BallType mTargetBallType = static_cast<BallType>(0);
    BallType mRequestedBallType = static_cast<BallType>(0);
    engine::Vector3 mFocusBallScale{1.6f, 1.6f, 1.6f};
    engine::Vector3 mNormalBallScale{1.0f, 1.0f, 1.0f};
};

// Counts the level-fragment walls the ball passes in the current run; the result pages and
// the reward popup grant them.
class ReceiveUnlockLevelFragDataModule : public IDataModule {
public:
    std::string GetName() const override { return "ReceiveUnlockLevelFragDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    void ResetState() { mLevelFragNum = 0; }

    int32_t mLevelFragNum = 0;
};

}  // namespace game
