/*
 * Casts rays from a perspective camera at boxes and checks which are hit, in what order, and which
 * are skipped. SetUp places the camera, Box creates the targets, and Through turns a world point
 * into a ray by way of the screen, so the hits depend on both camera conversions agreeing. Rays
 * through pixel (360, 640), the middle of the screen, run straight along +z.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A perspective camera ten units behind the origin, looking along +z, over the 720 x 1280 screen,
// and the 3D buttons of a HUD in front of it.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Puts the screen back to its known size, since the pixel coordinates in the tests hold
        // only for that.
        Screen::ResetForTests();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Camera>();
    }
    // The size is in the object's own space, before rotation and scale; the position is that of
    // the object, with the collider's centre offset left alone.
    static BoxCollider* Box(const char* name, Vector3 at, Vector3 size = {1.0f, 1.0f, 1.0f}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // Projects the point and casts back through the resulting pixel, so the ray runs from the
    // camera through that point and on beyond it.
    Ray Through(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return camera->ScreenPointToRay(screen);
    }
    Camera* camera = nullptr;
};

TEST_F(PhysicsTest, AScreenPointRayHitsTheNearestBoxUnderItThroughAPerspectiveCamera) {
    BoxCollider* button = Box("Button", {2.0f, -3.0f, 0.0f});
    // Seen from (0, 0, -10), the button lies at (2, -3, 10) and this box at twice that, (4, -6,
    // 20).
    BoxCollider* behind = Box("Behind", {4.0f, -6.0f, 10.0f});  // on the same line of sight, further away
    // Mirrors the button in both screen axes, so a ray with both flipped would land here.
    Box("Aside", {-2.0f, 3.0f, 0.0f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Through({2.0f, -3.0f, 0.0f}), hit));
    EXPECT_EQ(button, hit.collider);
    EXPECT_NEAR(-0.5f, hit.point.z, 1e-3f);  // the box's front face
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(Through({2.0f, -3.0f, 0.0f}), hits);
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(button, hits[0].collider);
    EXPECT_EQ(behind, hits[1].collider);
    EXPECT_LT(hits[0].distance, hits[1].distance);

    // Just above the button's edge the line of sight misses both boxes.
    EXPECT_FALSE(Physics::Raycast(Through({2.0f, -2.2f, -0.5f}), hit));
    // The front face is 9.5 units deep and about 10.1 along the slanted ray, well over the limit
    // of 5.
    EXPECT_FALSE(Physics::Raycast(Through({2.0f, -3.0f, 0.0f}), hit, 5.0f));  // out of reach
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOfActiveObjectsInTheMaskAreHit) {
    BoxCollider* front = Box("Front", {0.0f, 0.0f, 0.0f});
    BoxCollider* back = Box("Back", {0.0f, 0.0f, 5.0f});
    const Ray ray = camera->ScreenPointToRay({360.0f, 640.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(front, hit.collider);
    front->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(back, hit.collider);
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(back, hit.collider);
    front->gameObject()->SetActive(true);
    front->gameObject()->layer = 5;
    // The mask holds one bit per layer. Leaving out bit 5 hides the front box, and the mask with
    // bit 5 alone then finds nothing else. The huge distance is there only to reach the mask
    // parameter.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 1e30f, ~(1 << 5)));
    EXPECT_EQ(back, hit.collider);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 1e30f, 1 << 5));
    EXPECT_EQ(front, hit.collider);
}

TEST_F(PhysicsTest, ACopiedBoxIsHitWhereItsCentreAndSizePutItAndAllHitsAreListed) {
    BoxCollider* original = Box("Original", {0.0f, 0.0f, 5.0f});
    // The offset puts the box at z 3 to 5, while the copy, moved to the origin, covers -2 to 0 and
    // is met first.
    original->center = {0.0f, 0.0f, -1.0f};
    original->size = {2.0f, 2.0f, 2.0f};
    GameObject* copy = Instantiate(original->gameObject());
    copy->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    const auto* copied = copy->GetComponent<BoxCollider>();
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(original->center, copied->center);
    EXPECT_EQ(original->size, copied->size);
    EXPECT_EQ(2u, BoxCollider::enabledColliders().size());

    const Ray ray = camera->ScreenPointToRay({360.0f, 640.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(copied, hit.collider);
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(ray, hits);
    ASSERT_EQ(2u, hits.size());
    copy->layer = 3;
    // The same vector is passed again and ends with one entry, so a call replaces earlier results
    // instead of adding to them.
    Physics::RaycastAll(ray, hits, 1e30f, ~(1 << 3));
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ(original, hits[0].collider);
    // Destroyed at once, not at the end of a frame, so the list of enabled colliders can be
    // checked on the next line.
    DestroyImmediate(copy);
    EXPECT_EQ(1u, BoxCollider::enabledColliders().size());
}

TEST_F(PhysicsTest, RotatedScaledBoxesAndOnesBehindTheCamera) {
    BoxCollider* turned = Box("Turned", {0.0f, 0.0f, 0.0f}, {4.0f, 0.2f, 0.2f});
    turned->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});  // now tall and thin
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Through({0.0f, 1.8f, 0.0f}), hit));
    EXPECT_FALSE(Physics::Raycast(Through({1.0f, 0.0f, 0.0f}), hit));
    // Scale works along the box's own axes before the turn: the local height 0.2 x 20 = 4 ends up
    // along world x, reaching from -2 to 2.
    turned->transform()->SetLocalScale({1.0f, 20.0f, 1.0f});  // 4 wide again
    EXPECT_TRUE(Physics::Raycast(Through({1.0f, 0.0f, 0.0f}), hit));

    // The turned box sits on the central ray and would be hit, hiding whether the one behind the
    // camera is ignored.
    turned->gameObject()->SetActive(false);
    Box("Behind the camera", {0.0f, 0.0f, -20.0f});
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({360.0f, 640.0f, 0.0f}), hit));
}

}  // namespace
}  // namespace engine
