#include "meta/events/ReceiveCollectionRewardViewModule.h"

#include <array>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

constexpr std::array<const char*, 5> kPictures = {"lowreward", "mediumreward", "mediumreward_cn", "highreward",
                                                  "highrewardwithball"};

std::string Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

}  // namespace

void ReceiveCollectionRewardViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void ReceiveCollectionRewardViewModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE) && mRoot &&
        Views().IsViewOpen(GetName())) {
        RefreshTexts();
    }
}

engine::GameObject* ReceiveCollectionRewardViewModule::OnCreate() {
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(kTemplate);
    if (made == nullptr) {
        return nullptr;
    }
    mRoot = made->Instantiate();
    mChildren = UIHelper::MapChildrenByName(mRoot.Get());
    for (const char* picture : kPictures) {
        mChildren.Get(picture);
    }
    mChildren.Get("btn_get");
    mChildren.Component<engine::UILabel>("label_title");
    mChildren.Component<engine::UILabel>("btn_text");
    return mRoot.Get();
}

void ReceiveCollectionRewardViewModule::OnOpen() {
    if (!mRoot) {
        return;
    }
    const auto kind = static_cast<int32_t>(giftType);
    if (kind >= 0 && static_cast<size_t>(kind) < kPictures.size()) {
        mChildren.Get(kPictures[static_cast<size_t>(kind)])->SetActive(true);
    }
    RefreshTexts();
    engine::UIEventListener::Get(mChildren.Get("btn_get"))->onClick = [this](engine::GameObject*) {
        Views().CloseView(GetName());
    };
}

void ReceiveCollectionRewardViewModule::RefreshTexts() {
    mChildren.Component<engine::UILabel>("label_title")->text = Text(273);
    mChildren.Component<engine::UILabel>("btn_text")->text = Text(76);
}

void ReceiveCollectionRewardViewModule::OnClose() {
    if (mRoot) {
        engine::Destroy(mRoot.Get());
    }
    mRoot = nullptr;
    mChildren = {};
    ResourceCache::Unload({kTemplate});
}

}  // namespace game
