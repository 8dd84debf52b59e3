/*
 * Checks how a Camera turns world points into pixels and back, how the main camera is looked up,
 * and whether a copied camera keeps its settings. Each test runs on a fresh engine with an 800 by
 * 400 screen, and the expected pixels and the aspect of 2 follow from that size. The cameras are
 * components added to a GameObject, so copying or destroying the object copies or removes the
 * camera with it.
 */
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include "engine/scene/EngineTest.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 400);
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(CameraTest, ProjectsToPixelsAndBack) {
    // The second case comes from 10 * tan(30 degrees) = 5.7735, half the view's height at depth
    // 10, so it lands on the top row, y = 400. In the third, half height 5 times aspect 2 gives a
    // half width of 10, so x = 10 is the right edge and y = -5 the bottom, pixel 0.
    struct Case {
        bool orthographic;
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {false, {0.0f, 0.0f, 10.0f}, {400.0f, 200.0f, 10.0f}},       // straight ahead: the centre
        {false, {0.0f, 5.773503f, 10.0f}, {400.0f, 400.0f, 10.0f}},  // top edge of a 60 degree view
        {true, {10.0f, -5.0f, 3.0f}, {800.0f, 0.0f, 3.0f}},          // size 5 at aspect 2
    };
    GameObject* go = GameObject::Create("cam");
    auto* camera = go->AddComponent<Camera>();
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(c.screen.x, screen.x, 1e-2f);
        EXPECT_NEAR(c.screen.y, screen.y, 1e-2f);
        EXPECT_NEAR(c.screen.z, screen.z, 1e-4f);
        EXPECT_EQ(c.world, camera->ScreenToWorldPoint(screen));
    }

    // Moved and turned to look along +x, the camera sees a point on that axis at its centre.
    camera->orthographic = false;
    go->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    go->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The point lies 5 units ahead along +x, hence the middle (0.5, 0.5) and a depth of 5.
    const Vector3 viewport = camera->WorldToViewportPoint({6.0f, 2.0f, 3.0f});
    EXPECT_NEAR(0.5f, viewport.x, 1e-5f);
    EXPECT_NEAR(0.5f, viewport.y, 1e-5f);
    EXPECT_NEAR(5.0f, viewport.z, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(nullptr, Camera::main());
    auto* other = GameObject::Create("ui")->AddComponent<Camera>();
    GameObject* go = GameObject::Create("main");
    go->tag = "MainCamera";
    auto* main = go->AddComponent<Camera>();
    EXPECT_EQ(main, Camera::main());
    EXPECT_EQ(2, Camera::allCamerasCount());
    main->SetEnabled(false);
    // The ui camera is still enabled but has no MainCamera tag, and it must not step in as a
    // fallback.
    EXPECT_EQ(nullptr, Camera::main());
    main->SetEnabled(true);
    DestroyImmediate(go);
    EXPECT_EQ(nullptr, Camera::main());
    EXPECT_EQ(other, Camera::allCameras().front());
}

TEST_F(CameraTest, ACopiedCameraKeepsItsSettings) {
    GameObject* go = GameObject::Create("cam");
    auto* camera = go->AddComponent<Camera>();
    // Field of view and size differ from the 60 degrees and 5 of a new camera, so a copy left at
    // its defaults would fail.
    camera->fieldOfView = 45.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 250.0f;
    camera->orthographic = true;
    camera->orthographicSize = 7.0f;
    camera->depth = 3.0f;
    camera->cullingMask = 0x0F;
    camera->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    camera->SetAspect(1.5f);
    const auto* copy = Instantiate(go)->GetComponent<Camera>();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(camera, copy);
    EXPECT_FLOAT_EQ(45.0f, copy->fieldOfView);
    EXPECT_FLOAT_EQ(0.5f, copy->nearClipPlane);
    EXPECT_FLOAT_EQ(250.0f, copy->farClipPlane);
    EXPECT_TRUE(copy->orthographic);
    EXPECT_FLOAT_EQ(7.0f, copy->orthographicSize);
    EXPECT_FLOAT_EQ(3.0f, copy->depth);
    EXPECT_EQ(0x0F, copy->cullingMask);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 1.0f), copy->backgroundColor);
    EXPECT_FLOAT_EQ(1.5f, copy->aspect());
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(2.0f, camera->aspect());  // the screen's again
    EXPECT_EQ(800, camera->pixelWidth());
    EXPECT_EQ(400, camera->pixelHeight());
}

}  // namespace
}  // namespace engine
