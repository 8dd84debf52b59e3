/*
 * Checks that a data module registered with the manager can be fetched by name as its own type,
 * and that registering also hooks it up to the manager's dispatcher. The tests dispatch events on
 * that same dispatcher and read from the module's list which ids came through. A lookup has three
 * outcomes here: the registered instance, null for an unregistered name, and an exception for a
 * registered name asked for as the wrong type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "framework/DataModuleManager.h"
#include "framework/DataModuleNames.h"
#include "framework/EventDispatcher.h"
#include "framework/GameDateModule.h"

namespace {

// A data module that records the events it receives for the ids it subscribes to.
class CountingModule : public game::IDataModule {
public:
    CountingModule(std::string name, std::vector<int32_t> ids)
        : name_(std::move(name)), ids_(std::move(ids)) {}
    std::string GetName() const override { return name_; }
    // The dispatcher gets a raw pointer to this module, so the module has to live as long as
    // events may be dispatched.
    void SubscribeEvents(game::EventDispatcher& dispatcher) override {
        for (int32_t id : ids_) {
            dispatcher.AddListener(id, this);
        }
    }
    void HandleEvent(const game::EventMessage& message) override { received.push_back(message.id); }
    std::vector<int32_t> received;

private:
    std::string name_;
    std::vector<int32_t> ids_;
};

// PlayerLike and ShopLike differ in type alone, which is what lets a lookup under the right name
// fail on the cast.
class PlayerLike : public CountingModule {
    using CountingModule::CountingModule;
};
class ShopLike : public CountingModule {
    using CountingModule::CountingModule;
};

struct DataModuleManagerTest : ::testing::Test {
    void SetUp() override {
        player = std::make_shared<PlayerLike>("PlayerDataModule", std::vector<int32_t>{85});
        manager.RegisterModule(player);
        manager.RegisterModule(std::make_shared<game::GameDateModule>());
    }
    // Declared before manager, whose initializer takes it; members are built in this order.
    game::EventDispatcher dispatcher;
    game::DataModuleManager manager{dispatcher};
    std::shared_ptr<PlayerLike> player;
};

TEST_F(DataModuleManagerTest, RegisteredNameAnswersTheSameInstance) {
    EXPECT_EQ(player.get(), manager.GetModule<PlayerLike>(game::DataModuleNames::PlayerDataModule));
    EXPECT_EQ(player.get(), manager.GetModule<PlayerLike>("PlayerDataModule"));
    EXPECT_NE(nullptr, manager.GetModule<game::GameDateModule>("GameDateModule"));
}

TEST_F(DataModuleManagerTest, UnregisteredNamesAnswerNothing) {
    EXPECT_EQ(nullptr, manager.GetModule<PlayerLike>(game::DataModuleNames::MainDataModule));
    EXPECT_EQ(nullptr, manager.GetModule<PlayerLike>(game::DataModuleNames::Main3DDataModule));
    EXPECT_EQ(nullptr, manager.GetModule<PlayerLike>("playerdatamodule"));
}

TEST_F(DataModuleManagerTest, WrongTypeThrowsInvalidCast) {
    EXPECT_THROW(manager.GetModule<ShopLike>("PlayerDataModule"), engine::InvalidCastException);
}

TEST_F(DataModuleManagerTest, RegisteredModuleReceivesOnlyItsSubscribedEvents) {
    dispatcher.Dispatch(game::EventMessage(85));
    // Id 0 is not in the module's list, so just 85 is recorded.
    dispatcher.Dispatch(game::EventMessage(0, 1));
    EXPECT_EQ((std::vector<int32_t>{85}), player->received);
}

TEST_F(DataModuleManagerTest, GameDateModuleSubscribesToNothing) {
    game::GameDateModule module;
    game::EventDispatcher own;
    module.SubscribeEvents(own);
    EXPECT_TRUE(own.Keys().empty());
    EXPECT_EQ("GameDateModule", module.GetName());
}

}  // namespace
