/*
 * Builds a small UI scene with a root and an orthographic camera, and sends simulated touches
 * through it. A derived fixture calls SetUpScreen in its own SetUp, then hangs objects under the
 * root with Child and presses them with Tap. Engine, screen, input and pointer state are global,
 * so they are cleared on the way in or out.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIRoot.h"

namespace uitest {

// A UI root of the toolkit's shape on a screen of the given size: one UI unit per pixel, the
// UI camera on its first child.
class UIFixture : public ::testing::Test {
protected:
    // Must run before Child, since root is null until then. The engine is reset first, because a
    // later reset would discard the new objects.
    void SetUpScreen(int32_t width, int32_t height) {
        engine::Engine::Reset();
        engine::UIPointer::ResetForTests();
        engine::Screen::SetResolution(width, height);
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->transform()->SetParent(root->transform(), false);
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1.0f;
        // With a negative near plane the camera also sees objects at its own depth, where the
        // root's children start.
        camera->nearClipPlane = -10.0f;
        camera->farClipPlane = 10.0f;
        eye->AddComponent<engine::UICamera>();
    }
    void TearDown() override {
        engine::Input::ClearTouches();
        engine::Engine::Reset();
        engine::Screen::ResetForTests();
        engine::UIPointer::ResetForTests();
    }
    // Without a parent the object goes directly under the root. SetParent with false keeps its
    // local position instead of its world position.
    engine::GameObject* Child(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent((parent != nullptr ? parent : root)->transform(), false);
        return go;
    }
    // A press and release at a screen point, a frame each.
    void Tap(float x, float y) {
        engine::Touch touch;
        touch.position = {x, y};
        touch.phase = engine::TouchPhase::Began;
        engine::Input::SetTouch(touch);
        engine::Engine::Step(1.0f / 60.0f);
        touch.phase = engine::TouchPhase::Ended;
        engine::Input::SetTouch(touch);
        engine::Engine::Step(1.0f / 60.0f);
        // A third frame without any touch lets the release settle, so a following Tap begins from
        // an empty touch list.
        engine::Input::ClearTouches();
        engine::Engine::Step(1.0f / 60.0f);
    }

    engine::GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace uitest
