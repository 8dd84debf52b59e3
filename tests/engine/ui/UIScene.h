#pragma once
// A UI root as the start-up builds it (a "Camera" child with an orthographic camera of size 1 and
// the UI camera) on the default 720 x 1280 screen, so that one UI unit is one pixel from the
// centre of the screen, and helpers to place widgets and script touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UIWidget.h"

namespace engine::uitest {

// Writes down what the touch routing sends its object, as "press", "release", "click",
// "dragstart", "drag", "dragend".
class EventLog : public ComponentOf<EventLog>, public UIEventReceiver {
public:
    std::vector<std::string> events;
    Vector2 dragged;

    void OnPress(bool pressed) override { events.push_back(pressed ? "press" : "release"); }
    void OnClick() override { events.push_back("click"); }
    void OnDragStart() override { events.push_back("dragstart"); }
    void OnDrag(Vector2 delta) override {
        events.push_back("drag");
        dragged = dragged + delta;
    }
    void OnDragEnd() override { events.push_back("dragend"); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const std::string& e : events) {
            n += e == what ? 1 : 0;
        }
        return n;
    }
};

class UIScene : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;
    static constexpr float kCentreX = 360.0f;  // the screen's centre in pixels
    static constexpr float kCentreY = 640.0f;

    void SetUp() override {
        Engine::Reset();
        Screen::ResetForTests();
        UIToolkit::SetRunning(true);
        UIPointer::ResetForTests();
        root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetParent(root->transform(), false);
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1.0f;
        camera->nearClipPlane = -10.0f;
        camera->farClipPlane = 10.0f;
        uiCamera = cameraObject->AddComponent<UICamera>();
    }
    void TearDown() override {
        Engine::Reset();
        Screen::ResetForTests();
        UIToolkit::SetRunning(true);
        UIPointer::ResetForTests();
    }

    static GameObject* Child(GameObject* parent, const std::string& name, Vector3 local = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(local);
        return go;
    }
    static UIPanel* Panel(GameObject* parent, const std::string& name, int32_t depth) {
        auto* panel = Child(parent, name)->AddComponent<UIPanel>();
        panel->SetDepth(depth);
        return panel;
    }
    // A widget of the given size centred at a point of its parent, with a collider that fits it.
    template <class W = UIPlainWidget>
    static W* Widget(GameObject* parent, const std::string& name, Vector3 local, int32_t w, int32_t h,
                     int32_t depth = 0) {
        GameObject* go = Child(parent, name, local);
        auto* widget = go->AddComponent<W>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        go->AddComponent<BoxCollider>();
        widget->ResizeCollider();
        return widget;
    }

    // Scripted touch 0 at a pixel offset from the centre of the screen, then one frame.
    static void Touch(TouchPhase phase, float x, float y) {
        engine::Touch touch;
        touch.position = {kCentreX + x, kCentreY + y};
        touch.phase = phase;
        Input::SetTouch(touch);
        Engine::Step(kDt);
    }
    static void Lift() {
        Input::ClearTouches();
        Engine::Step(kDt);
    }
    static void Tap(float x, float y) {
        Touch(TouchPhase::Began, x, y);
        Touch(TouchPhase::Ended, x, y);
        Lift();
    }
    static void StepFrames(int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(dt);
        }
    }

    GameObject* root = nullptr;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    UICamera* uiCamera = nullptr;
};

}  // namespace engine::uitest
