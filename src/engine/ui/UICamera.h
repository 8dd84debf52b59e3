#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;

// The camera through which the toolkit routes input; it sits on the first child of the UI
// root. Deactivating its object, or switching the toolkit off, stops the routing.
//
// Each frame it reads touch 0 (or, without touches, the left mouse button) and sends the
// object under it press, drag and click: the frontmost enabled collider of an active object
// below the same UI root (the highest panel depth, then the highest widget depth; a collider
// without a widget lies behind the widgets of its panel), skipping points a clipping panel
// above the collider hides. It keeps UIPointer up to date.
class UICamera : public ComponentOf<UICamera> {
public:
    int32_t eventReceiverMask = -1;  // the layers it routes to
    float dragThreshold = 10.0f;     // pixels a press moves before it is a drag and no longer a click

    Camera* camera() const;                       // the Camera on its object
    GameObject* Raycast(Vector2 screenPoint);     // the object a touch there would reach; none
    static UICamera* FindForLayer(int32_t layer);  // the routing camera for a layer
    static UICamera* first();                      // the first enabled one: the main UI camera
    static GameObject* currentPressed();           // the object of the press in progress

    UICamera() = default;
    UICamera(const UICamera& other);
    ~UICamera() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin(Vector2 position);
    void Move(Vector2 position);
    void End(Vector2 position);
    bool listed_ = false;
    bool down_ = false;
    bool dragging_ = false;
    bool byTouch_ = false;  // the press in progress came from touch 0, not the mouse
    float travelled_ = 0.0f;
    Vector2 last_;
    Ref<GameObject> pressed_;
    std::vector<RaycastHit> hits_;
};

}  // namespace engine
