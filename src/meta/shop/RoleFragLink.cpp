#include "meta/shop/RoleFragLink.h"

#include "ball/props/PropUtil.h"
#include "level/LevelExternals.h"
#include "tables/ConfigTables.h"

namespace game {

// The message sheet keys its rows by their own id; the ball type is column 3.
RoleFragLink::BallFragInfo RoleFragLink::GetBallFragInfo(BallType type) {
    BallFragInfo info;
    for (const BallMessageRow* row : LevelExternals::Tables().GetBallMessageConfig().GetAll()) {
        if (row->GetCol3() == static_cast<int32_t>(type)) {
            info.nameTextId = row->GetCol4();
            info.descriptionTextId = row->GetCol5();
            info.iconSpriteName = row->GetCol6();
            break;
        }
    }
    return info;
}

int32_t RoleFragLink::GetRoleFragCount() {
    return PropUtil::Role_Fragment();
}

}  // namespace game
