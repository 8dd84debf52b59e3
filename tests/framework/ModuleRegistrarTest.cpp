/*
 * One pass through the process-wide singletons checks that RegisterAll puts three data modules
 * into DataModuleManager and that messages sent through EventDispatcher reach them. The effects
 * are read back from PlayerPrefs, which is given a memory store before registration. Because the
 * singletons outlive the test, it takes its own listener and store out again.
 */
#include "framework/ModuleRegistrar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/GameDateModule.h"
#include "framework/Singleton.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/PlayerDataModule.h"

namespace game {
namespace {

// Keeps message ids in arrival order, so a test can see both whether and how often it was called.
class LateHandler : public IEventHandler {
public:
    void HandleEvent(const EventMessage& message) override { seen.push_back(message.id); }
    std::vector<int32_t> seen;
};

// The registrar fills the process-wide registries once, as the launcher does.
TEST(ModuleRegistrarTest, RegistersTheBuiltDataModulesInOrderAndSubscribesThem) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
    ModuleRegistrar& registrar = Singleton<ModuleRegistrar>::GetInstance();
    registrar.RegisterAll();
    EXPECT_EQ(&registrar, &Singleton<ModuleRegistrar>::GetInstance());

    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    std::vector<std::string> expected = {"GameDateModule", "PlayerDataModule", "LanguageDataModule"};
    EXPECT_EQ(modules.Keys(), expected);
    EXPECT_NE(modules.GetModule<LanguageDataModule>("LanguageDataModule"), nullptr);
    // An unregistered key gives null, even though a module of the requested type exists under
    // another key.
    EXPECT_EQ(modules.GetModule<PlayerDataModule>("MainDataModule"), nullptr);

    // A handler added after registration runs after the language module has stored the index.
    LateHandler late;
    EventDispatcher& dispatcher = Singleton<EventDispatcher>::GetInstance();
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, &late);
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, 7));
    // The 7 in the message is the language index that gets stored. It is not the message id, so
    // the late handler sees 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Chosen Language"), 7);
    EXPECT_EQ(late.seen, std::vector<int32_t>{0});
    // The dispatcher was given the address of a local, so it must be taken out before late goes
    // out of scope.
    dispatcher.RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, &late);

    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_TIME));
    // The key's presence is checked, not the value stored under it.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GetLastLoginTime"));
    EXPECT_FALSE(registrar.IsCurrentState("MenuState"));
    engine::PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
}  // namespace game
