/*
 * Builds a popup from a template, fills in its texts and the pickup count of the last run, and
 * leads on to the present-gift page. The widget pointers found in OnCreate are used by OnOpen and
 * RefreshTexts and dropped in OnClose. The count comes from PresentGiftDataModule, which must have
 * received its event before the popup opens.
 */
#include "meta/events/FirstCollectFragUI.h"

#include "engine/runtime/Format.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "meta/events/PresentGiftDataModule.h"
#include "meta/events/PresentGiftViewModule.h"
#include "framework/UIHelper.h"

namespace game {
engine::GameObject* FirstCollectFragUI::OnCreate() {
    mRoot = Instantiate(kTemplate);
    if (!mRoot) {
        return nullptr;
    }
    TakeParts(mRoot, kTemplate, [this] {
        mDataModule = Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(mRoot.Get());
        mKnowButton = names.Get("KnowButton");
        mCloseSprite = names.Component<engine::UISprite>("close")->gameObject();
        mTitleLabel = names.Component<engine::UILabel>("label_title");
        mNumLabel = names.Component<engine::UILabel>("label_num");
        mButtonNameLabel = names.Component<engine::UILabel>("ButtonNameLabel");
        engine::UIEventListener::Get(mKnowButton)->onClick = [this](engine::GameObject*) { OnKnowClick(); };
        engine::UIEventListener::Get(mCloseSprite)->onClick = [this](engine::GameObject*) { OnCloseClick(); };
    });
    return mRoot.Get();
}

void FirstCollectFragUI::OnOpen() {
    if (!mRoot) {
        return;
    }
    RefreshTexts();
    // Written here and not in RefreshTexts, so a text refresh leaves the number alone. A count of
    // 4 shows as "x 4"; without the data module it shows 0.
    mNumLabel->text = engine::Format("x {0}", mDataModule != nullptr ? mDataModule->RunCollectCount : 0);
}

void FirstCollectFragUI::RefreshTexts() {
    mTitleLabel->text = Text(274);
    mButtonNameLabel->text = Text(275);
}

void FirstCollectFragUI::OnKnowClick() {
    // openType is set before the page opens because its free button later branches on it. If the
    // view is not found, the open request still goes out.
    if (auto* page = Views().GetView<PresentGiftViewModule>("PresentGiftViewModule")) {
        page->openType = EOpenType::Result;
    }
    Views().OpenView("PresentGiftViewModule");
    Close();
}

void FirstCollectFragUI::OnCloseClick() {
    Close();
}

void FirstCollectFragUI::OnClose() {
    // These point into the template instance, so they are cleared before it is released.
    mKnowButton = mCloseSprite = nullptr;
    mTitleLabel = mNumLabel = mButtonNameLabel = nullptr;
    Release(mRoot, kTemplate, false);
}

}  // namespace game
