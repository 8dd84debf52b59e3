#include "ui/framework/PageBase.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Exceptions.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

void PageBase::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void PageBase::HandleEvent(const EventMessage& message) {
    HandleLanguage(message);
}

bool PageBase::HandleLanguage(const EventMessage& message) {
    if (!IsLanguageEvent(message)) {
        return false;
    }
    if (WantsTexts()) {
        RefreshTexts();
    }
    return true;
}

bool PageBase::IsLanguageEvent(const EventMessage& message) {
    return message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE);
}

ViewModuleManager& PageBase::Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

bool PageBase::IsOpen() const {
    return Views().IsViewOpen(*this);
}

void PageBase::Close() {
    Views().CloseView(GetName());
}

std::string PageBase::Text(int32_t textId) {
    return Singleton<LanguageManager>::GetInstance().GetText(textId);
}

engine::GameObject* PageBase::Instantiate(std::string_view templatePath) {
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(templatePath);
    return made == nullptr ? nullptr : made->Instantiate();
}

engine::GameObject* PageBase::InstantiateRequired(std::string_view templatePath) {
    engine::GameObject* made = Instantiate(templatePath);
    if (made == nullptr) {
        throw engine::NullReferenceException("no template at \"" + std::string(templatePath) + "\"");
    }
    return made;
}

void PageBase::Release(engine::Ref<engine::GameObject>& root, std::string_view templatePath, bool releaseUnused) {
    if (root) {
        engine::Destroy(root.Get());
    }
    root = nullptr;
    ResourceCache::Unload({std::string(templatePath)});
    if (releaseUnused) {
        ResourceCache::ReleaseUnused();
    }
}

}  // namespace game
