#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/IViewModule.h"

namespace game {

// A page of another area that a page under test opens by name: it records its opens.
class StandInPage : public IViewModule {
public:
    explicit StandInPage(std::string name = "") : name_(std::move(name)) {}
    std::string GetName() const override { return name_; }
    void SubscribeEvents(EventDispatcher& /*dispatcher*/) override {}
    void HandleEvent(const EventMessage& /*message*/) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create(name_); }
    void OnOpen() override { ++opens; }
    void OnClose() override {}
    int opens = 0;

private:
    std::string name_;
};

}  // namespace game
