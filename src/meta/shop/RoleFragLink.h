#pragma once
#include <cstdint>
#include <string>

#include "ball/BallTypes.h"

namespace game {

// What the shop's pages read of the role-fragment data module, which is not built yet: a ball's
// name, skill and icon from "Balls_ballMessage", the fragment count from the prop store and the
// target ball the present page shows. The module replaces this adapter when it lands.
class RoleFragLink {
public:
    enum class EOpenType : int32_t {
        None = 0, MainUI = 1, ResultUI = 2, OutOfTest = 3, FragPopupUI = 4, ShoppingUI = 5, ResultReceiveRoleFrag = 6
    };
    struct BallFragInfo {
        int32_t nameTextId = -1;         // -1: no text
        int32_t descriptionTextId = -1;  // a format with {0}; -1: no text
        std::string iconSpriteName;
        int32_t GetNameTextId() const { return nameTextId; }
        int32_t GetDescriptionTextId() const { return descriptionTextId; }
        const std::string& GetIconSpriteName() const { return iconSpriteName; }
    };

    static BallFragInfo GetBallFragInfo(BallType type);  // no row: no texts, no icon
    static int32_t GetRoleFragCount();
    static void SetTargetBallType(BallType type) { targetBallType_ = type; }
    static BallType GetTargetBallType() { return targetBallType_; }

private:
    static inline BallType targetBallType_ = BallType::DefaultBall;
};

// The open parameter of the role-fragment page, the payload of CC_OPEN_SELECT_ROLE_PAGE.
struct RoleFragOpenRequest {
    RoleFragLink::EOpenType openType = RoleFragLink::EOpenType::None;
    BallType ballType = BallType::DefaultBall;
    RoleFragOpenRequest() = default;
    RoleFragOpenRequest(RoleFragLink::EOpenType type, BallType ball) : openType(type), ballType(ball) {}
};

}  // namespace game
