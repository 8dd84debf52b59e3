/*
 * Makes and frees page instances, keeps a stock of prepared ones, and passes language changes and
 * closing on to where they belong. Prepare fills slots in one list shared by all pages, with the
 * instances parked under an inactive holder. Instantiate takes a matching instance from that stock
 * first and builds a new one only when there is none. A slot is emptied when its instance is taken
 * but stays in the list, to be filled again later.
 */
#include "ui/framework/PageBase.h"

#include <algorithm>
#include <utility>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/DestroyPending.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISprite.h"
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

// True means the message was the language event, even if the page did not want its texts
// refreshed, so a derived handler can stop there.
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
    // The template is loaded before the stock is looked at, so a template that cannot be loaded
    // gives null even if an instance stands ready.
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(templatePath);
    if (made == nullptr) {
        return nullptr;
    }
    if (engine::GameObject* ready = TakePrepared(templatePath, nullptr)) {
        return ready;
    }
    return made->Instantiate();
}

engine::GameObject* PageBase::Instantiate(std::string_view templatePath, UIHelper::NameMap& parts) {
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(templatePath);
    if (made == nullptr) {
        // Emptied so that the caller is not left with the names of an earlier instance.
        parts = UIHelper::NameMap();
        return nullptr;
    }
    if (engine::GameObject* ready = TakePrepared(templatePath, &parts)) {
        return ready;
    }
    engine::GameObject* instance = made->Instantiate();
    parts = UIHelper::MapChildrenByName(instance);
    return instance;
}

engine::GameObject* PageBase::InstantiateRequired(std::string_view templatePath) {
    engine::GameObject* made = Instantiate(templatePath);
    if (made == nullptr) {
        throw engine::NullReferenceException("no template at \"" + std::string(templatePath) + "\"");
    }
    return made;
}

engine::GameObject* PageBase::InstantiateRequired(std::string_view templatePath, UIHelper::NameMap& parts) {
    engine::GameObject* made = Instantiate(templatePath, parts);
    if (made == nullptr) {
        throw engine::NullReferenceException("no template at \"" + std::string(templatePath) + "\"");
    }
    return made;
}

void PageBase::Prepare(std::string_view templatePath, int32_t count) {
    // `count` is the stock to reach, not the number to add: with one ready and a count of 3, two
    // more are made.
    int32_t ready = PreparedCount(templatePath);
    if (ready >= count) {
        return;
    }
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(templatePath);
    if (made == nullptr) {
        return;
    }
    for (; ready < count; ++ready) {
        // Below an inactive holder nothing of the instance wakes, starts or updates before it is taken.
        engine::GameObject* instance = made->Instantiate(PreparedHolder()->transform());
        // Fetched anew on each pass, because FreeSlot may grow the list and so invalidate
        // references to earlier slots.
        PreparedInstance& slot = FreeSlot();
        slot.templatePath.assign(templatePath);
        slot.instance = instance;
        slot.atlases.clear();
        for (engine::UISprite* sprite : instance->GetComponentsInChildren<engine::UISprite>(true)) {
            if (auto atlas = engine::Resources::Load<engine::UIAtlas>(sprite->atlas)) {
                // Sprites often share an atlas, so each one is held only once.
                if (std::find(slot.atlases.begin(), slot.atlases.end(), atlas) == slot.atlases.end()) {
                    slot.atlases.push_back(std::move(atlas));
                }
            }
        }
        slot.parts = UIHelper::MapChildrenByName(instance);
    }
}

int32_t PageBase::PreparedCount(std::string_view templatePath) {
    int32_t ready = 0;
    for (const PreparedInstance& entry : Prepared()) {
        // Slots already taken, or whose instance has been destroyed, stay in the list but do not
        // count.
        if (entry.templatePath == templatePath && Usable(entry.instance)) {
            ++ready;
        }
    }
    return ready;
}

// Taken out of the holder to the top of its scene with the template's own pose, it wakes as a
// fresh instance does at the end of its instantiation.
engine::GameObject* PageBase::TakePrepared(std::string_view templatePath, UIHelper::NameMap* parts) {
    for (PreparedInstance& entry : Prepared()) {
        if (entry.templatePath != templatePath || !Usable(entry.instance)) {
            continue;
        }
        // The plain pointer is taken first, as the slot's reference is cleared on the next line.
        engine::GameObject* instance = entry.instance.Get();
        entry.instance = nullptr;
        entry.atlases.clear();  // the engine keeps them loaded until unused ones are freed
        if (parts != nullptr) {
            *parts = std::move(entry.parts);
        }
        entry.parts = UIHelper::NameMap();
        // This comes last because waking can run page code that calls Prepare or Instantiate
        // again. By then the slot reads as free, and `entry`, which a growing list would
        // invalidate, is no longer used.
        instance->transform()->SetParent(nullptr, false);
        return instance;
    }
    return nullptr;
}

// Reuses the first slot without a usable instance before growing the list. Such a slot may still
// hold old atlases and parts, which Prepare overwrites.
PageBase::PreparedInstance& PageBase::FreeSlot() {
    for (PreparedInstance& entry : Prepared()) {
        if (!Usable(entry.instance)) {
            return entry;
        }
    }
    return Prepared().emplace_back();
}

std::vector<PageBase::PreparedInstance>& PageBase::Prepared() {
    static std::vector<PreparedInstance> prepared;
    return prepared;
}

bool PageBase::Usable(const engine::Ref<engine::GameObject>& instance) {
    // The null test must stay first, since the others use the object. Having a parent stands for
    // still being in the holder, because taking an instance moves it to the top of the scene.
    return instance && !engine::IsDestroyPending(instance.Get()) && instance->transform()->parent() != nullptr;
}

engine::GameObject* PageBase::PreparedHolder() {
    static engine::Ref<engine::GameObject> holder;
    // A holder that is destroyed, or about to be, is replaced by a new one on the next call.
    if (!holder || engine::IsDestroyPending(holder.Get())) {
        holder = engine::GameObject::Create("PreparedPages");
        holder->SetActive(false);
    }
    return holder.Get();
}

void PageBase::Release(engine::Ref<engine::GameObject>& root, std::string_view templatePath, bool releaseUnused) {
    // An empty root is allowed, and the template is still unloaded then. Clearing the caller's
    // reference afterwards makes a second call harmless to the instance. The prepared stock is not
    // touched here.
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
