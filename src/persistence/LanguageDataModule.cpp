/*
 * Stores the language index when a refresh event arrives, then announces it with a second event; a
 * separate flag marks the first launch. Nothing is cached here.
 */
#include "persistence/LanguageDataModule.h"

#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "foundation/Singleton.h"
#include "persistence/SafePrefs.h"

namespace game {

void LanguageDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

// A payload that is not an integer value throws before anything is stored or posted.
void LanguageDataModule::HandleEvent(const EventMessage& message) {
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) {
        return;
    }
    // Stored before the dispatch, so a listener that reads the index during it gets the new one.
    SetLanguageIndex(message.PayloadAs<int32_t>());
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
}

int32_t LanguageDataModule::GetLanguageIndex() const {
    return SafePrefs::GetInt(kLanguageKey, 0);
}

void LanguageDataModule::SetLanguageIndex(int32_t index) const {
    SafePrefs::SetInt(kLanguageKey, index);
}

bool LanguageDataModule::TryMarkFirstLanguageInit() const {
    if (SafePrefs::HasKey(kFirstLaunchKey)) {
        return false;
    }
    SafePrefs::SetInt(kFirstLaunchKey, 1);
    // Saved at once, so the mark does not depend on a later save in this session.
    SafePrefs::Save();
    return true;
}

}  // namespace game
