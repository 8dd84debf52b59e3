#include "meta/events/FirstCollectFragUI.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "meta/events/PresentGiftDataModule.h"
#include "meta/events/PresentGiftViewModule.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

std::string Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

}  // namespace

void FirstCollectFragUI::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

// Only the words follow a new language; the count stays as the popup opened with it.
void FirstCollectFragUI::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE) && mRoot &&
        Views().IsViewOpen(GetName())) {
        RefreshTexts();
    }
}

engine::GameObject* FirstCollectFragUI::OnCreate() {
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(kTemplate);
    if (made == nullptr) {
        return nullptr;
    }
    mRoot = made->Instantiate();
    mDataModule = Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(mRoot.Get());
    mKnowButton = names.Get("KnowButton");
    mCloseSprite = names.Component<engine::UISprite>("close")->gameObject();
    mTitleLabel = names.Component<engine::UILabel>("label_title");
    mNumLabel = names.Component<engine::UILabel>("label_num");
    mButtonNameLabel = names.Component<engine::UILabel>("ButtonNameLabel");
    engine::UIEventListener::Get(mKnowButton)->onClick = [this](engine::GameObject*) { OnKnowClick(); };
    engine::UIEventListener::Get(mCloseSprite)->onClick = [this](engine::GameObject*) { OnCloseClick(); };
    return mRoot.Get();
}

void FirstCollectFragUI::OnOpen() {
    if (!mRoot) {
        return;
    }
    RefreshTexts();
    mNumLabel->text = engine::Format("x {0}", mDataModule != nullptr ? mDataModule->RunCollectCount : 0);
}

void FirstCollectFragUI::RefreshTexts() {
    mTitleLabel->text = Text(274);
    mButtonNameLabel->text = Text(275);
}

void FirstCollectFragUI::OnKnowClick() {
    if (auto* page = Views().GetView<PresentGiftViewModule>("PresentGiftViewModule")) {
        page->openType = EOpenType::Result;
    }
    Views().OpenView("PresentGiftViewModule");
    Views().CloseView(GetName());
}

void FirstCollectFragUI::OnCloseClick() {
    Views().CloseView(GetName());
}

void FirstCollectFragUI::OnClose() {
    if (mRoot) {
        engine::Destroy(mRoot.Get());
    }
    mRoot = nullptr;
    mKnowButton = mCloseSprite = nullptr;
    mTitleLabel = mNumLabel = mButtonNameLabel = nullptr;
    ResourceCache::Unload({kTemplate});
}

}  // namespace game
