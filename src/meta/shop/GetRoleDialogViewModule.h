#pragma once
#include <cstdint>
#include <string>

#include "ball/BallTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
class UIButton;
}  // namespace engine

namespace game {

class LevelSetDataModule;
class RoleFragCollectDataModule;

// The dialog that hands out the pumpkin ball once every level of the HalloWeen set is
// unlocked: the ball's name and skill, the set's progress and a claim or a close button.
class GetRoleDialogViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/GetRoleDialogUI";

    std::string GetName() const override { return "GetRoleDialogViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { RefreshContent(); }  // the set's state is read again at the next open

    void RefreshContent();
    void SetBallTexts(int32_t nameTextId, int32_t descriptionTextId, int32_t percent);
    void OnGetRoleClick(engine::GameObject* clicked);
    void OnCloseClick(engine::GameObject* clicked);

private:
    int32_t SetSize() const;  // the HalloWeen set's entries

    engine::Ref<engine::GameObject> dialog_;
    engine::Ref<engine::UILabel> nameLabel_;
    engine::Ref<engine::UILabel> skillLabel_;
    engine::Ref<engine::UILabel> progressLabel_;
    engine::Ref<engine::UILabel> claimCaption_;
    engine::Ref<engine::UILabel> closeCaption_;
    engine::Ref<engine::UIButton> claimButton_;
    engine::Ref<engine::UIButton> closeButton_;
    RoleFragCollectDataModule* fragments_ = nullptr;
    LevelSetDataModule* levelSets_ = nullptr;
    BallType ballType_ = BallType::NanguaBall;
    bool allUnlocked_ = false;
    int32_t shownCount_ = 0;
};

}  // namespace game
