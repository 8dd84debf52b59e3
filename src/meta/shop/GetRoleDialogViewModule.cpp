/*
 * Runs the dialog that reports progress through the HalloWeen levels and gives out the NanguaBall.
 * OnCreate fetches the data modules and the widgets, then OnOpen takes a snapshot of the unlock
 * state, and RefreshContent draws from that snapshot. The snapshot decides which of two buttons is
 * visible: one grants the ball and moves on to the present view, the other just closes.
 */
#include "meta/shop/GetRoleDialogViewModule.h"

#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/LevelSetDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/shop/ShopPageParts.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"

namespace game {

engine::GameObject* GetRoleDialogViewModule::OnCreate() {
    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    fragments_ = modules.GetModule<RoleFragCollectDataModule>("RoleFragCollectDataModule");
    levelSets_ = modules.GetModule<LevelSetDataModule>("LevelSetDataModule");
    dialog_ = InstantiateRequired(kTemplate);  // a page without its dialog does not open
    TakeParts(dialog_, kTemplate, [this] {
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(dialog_.Get());
        // The child names do not follow their use here: "progress" carries the ball's name, while
        // "surplus" carries the unlocked count. A change to the template has to keep these pairs.
        nameLabel_ = names.Component<engine::UILabel>("progress");
        skillLabel_ = names.Component<engine::UILabel>("skill");
        progressLabel_ = names.Component<engine::UILabel>("surplus");
        claimCaption_ = names.Component<engine::UILabel>("dia1lab");
        closeCaption_ = names.Component<engine::UILabel>("dia2lab");
        claimButton_ = names.Component<engine::UIButton>("btn_confirm");
        closeButton_ = names.Component<engine::UIButton>("btn_confirm2");
    });
    return dialog_.Get();
}

// An open page has all its parts: OnCreate fails on a template that lacks one.
void GetRoleDialogViewModule::OnOpen() {
    ballType_ = BallType::NanguaBall;
    engine::UIEventListener::Get(claimButton_->gameObject())->onClick = [this](engine::GameObject* go) {
        OnGetRoleClick(go);
    };
    engine::UIEventListener::Get(closeButton_->gameObject())->onClick = [this](engine::GameObject* go) {
        OnCloseClick(go);
    };
    // A null module counts as everything unlocked. The short circuit also protects the next line,
    // which calls GetUnlockedCount only when allUnlocked_ is false and the module is therefore
    // present.
    allUnlocked_ = levelSets_ == nullptr || levelSets_->AreAllLevelsUnlocked();
    // Once all is unlocked the count is taken from the set's own size, so the label reads as
    // complete: a set of 10 gives 10 and 10, while 7 unlocked levels give 7 and 10.
    shownCount_ = allUnlocked_ ? SetSize() : levelSets_->GetUnlockedCount();
    RefreshContent();
}

int32_t GetRoleDialogViewModule::SetSize() const {
    if (levelSets_ == nullptr) {
        return 0;
    }
    const auto found = levelSets_->GetLevelSets().find(ELevelSetName::HalloWeen);
    // A set that is absent from the table counts as empty, as does a missing module above.
    return found == levelSets_->GetLevelSets().end() ? 0 : static_cast<int32_t>(found->second.size());
}

void GetRoleDialogViewModule::RefreshContent() {
    if (!dialog_) {
        return;
    }
    // Both buttons are hidden first because a refresh may follow an earlier one; the branch at the
    // end then shows exactly one of them.
    claimButton_->gameObject()->SetActive(false);
    closeButton_->gameObject()->SetActive(false);
    // -1 stands for "no text": if the module or the ball's entry is missing, SetBallTexts blanks
    // both labels instead of looking up a text.
    int32_t nameId = -1;
    int32_t descriptionId = -1;
    if (fragments_ != nullptr) {
        if (const auto found = fragments_->mBallFragInfos.find(ballType_); found != fragments_->mBallFragInfos.end()) {
            nameId = found->second.GetNameTextId();
            descriptionId = found->second.GetDescriptionTextId();
        }
    }
    // Stays 0 when the ball has no row, and the skill text then shows "0%".
    int32_t percent = 0;
    if (const BallRow* row = LevelExternals::Tables().GetBallsConfig().GetRow(static_cast<int32_t>(ballType_))) {
        engine::TryParseInt(row->GetProbabilityText(), percent);
    }
    SetBallTexts(nameId, descriptionId, percent);
    ShopPageParts::SetText(progressLabel_.Get(), engine::Format(ShopPageParts::Text(430), shownCount_, SetSize()));
    if (allUnlocked_) {
        claimButton_->gameObject()->SetActive(true);
        ShopPageParts::SetText(claimCaption_.Get(), ShopPageParts::Text(262));
    } else {
        closeButton_->gameObject()->SetActive(true);
        ShopPageParts::SetText(closeCaption_.Get(), ShopPageParts::Text(30));
    }
}

void GetRoleDialogViewModule::SetBallTexts(int32_t nameTextId, int32_t descriptionTextId, int32_t percent) {
    ShopPageParts::SetText(nameLabel_.Get(), nameTextId == -1 ? std::string() : ShopPageParts::Text(nameTextId));
    // The percentage goes in as finished text, so 35 reaches the description's placeholder as
    // "35%". The placeholder must accept a string, not a number.
    ShopPageParts::SetText(skillLabel_.Get(),
                           descriptionTextId == -1
                               ? std::string()
                               : engine::Format(ShopPageParts::Text(descriptionTextId), std::to_string(percent) + "%"));
}

void GetRoleDialogViewModule::OnGetRoleClick(engine::GameObject* /*clicked*/) {
    const int32_t type = static_cast<int32_t>(ballType_);
    // AddBall takes a prop id, which lies 99 above the ball type: type 1 becomes prop 100. The
    // ball is added before it is made the one in use.
    PropUtil::AddBall(type + 99);
    if (auto* balls = Singleton<DataModuleManager>::GetInstance().GetModule<BallManager>("BallDataModule")) {
        balls->ChangeUseSwitchBall(ballType_);
    }
    if (fragments_ != nullptr) {
        // Set before the present view opens, so the target is already in place for whatever that
        // view reads on opening.
        fragments_->SetTargetBallType(ballType_);
    }
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.OpenView("RedeemPresentViewModule");
    views.CloseView(GetName());
}

void GetRoleDialogViewModule::OnCloseClick(engine::GameObject* /*clicked*/) {
    Close();
}

void GetRoleDialogViewModule::OnClose() {
    nameLabel_ = nullptr;
    skillLabel_ = nullptr;
    progressLabel_ = nullptr;
    claimCaption_ = nullptr;
    closeCaption_ = nullptr;
    claimButton_ = nullptr;
    closeButton_ = nullptr;
    // The widget references are dropped before their dialog is released. The two module pointers
    // may stay, since OnCreate looks them up afresh.
    Release(dialog_, kTemplate, true);
}

}  // namespace game
