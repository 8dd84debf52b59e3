#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIPanel;

// Moves a panel's object towards a target position, slowing as it nears it.
class SpringPanel : public ComponentOf<SpringPanel> {
public:
    Vector3 target;
    float strength = 10.0f;
    std::function<void()> onFinished;

    static SpringPanel* Begin(GameObject* go, Vector3 position, float springStrength);
    void Update() override;
};

// A dragged, clipped view of content larger than its panel: dragging moves the panel's object
// and shifts its clip offset the other way, so the content moves under a fixed window.
class UIScrollView : public ComponentOf<UIScrollView> {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Horizontal;
    bool restrictWithinPanel = true;
    float momentumAmount = 35.0f;
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onStoppedMoving;

    UIPanel* panel() const;
    bool isDragging() const { return dragging_; }
    Vector3 currentMomentum() const { return momentum_; }
    Bounds bounds() const;  // of the content, in the panel's local units

    void Press(bool pressed);
    void Drag(Vector2 screenDelta);
    void MoveRelative(Vector3 relative);  // in the panel's local units
    void MoveAbsolute(Vector3 absolute);  // in world units
    void SetDragAmount(float x, float y);  // 0..1 along each axis of the content
    void ResetPosition();                  // back to the start of the content
    bool RestrictWithinBounds(bool instant);  // true when the content had to be moved

    void Update() override;

private:
    Vector3 ScreenDeltaToLocal(Vector2 delta) const;
    bool pressed_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    Vector3 momentum_;
};

// Forwards the touches of a scroll view's item to the scroll view.
class UIDragScrollView : public ComponentOf<UIDragScrollView>, public UIEventReceiver {
public:
    Ref<UIScrollView> scrollView;  // found among the parents when not set

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

private:
    UIScrollView* Target();
};

// Lays its children out in cells, now or at its next update.
class UIGrid : public ComponentOf<UIGrid> {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int32_t maxPerLine = 0;  // 0: one line
    bool hideInactive = true;
    bool repositionNow = false;  // reposition at the next update
    std::function<void()> onReposition;

    std::vector<Transform*> GetChildList() const;
    virtual void Reposition();  // lays the children out at once; a subclass may lay out its own way

    void Start() override;
    void Update() override;

protected:
    virtual void ResetPosition(const std::vector<Transform*>& children);  // the layout step a subclass may replace
};

// Keeps a child of a scroll view's content centred: when it is enabled, and after a drag while it
// is enabled, it springs the content to the nearest child and tells who is centred.
class UICenterOnChild : public ComponentOf<UICenterOnChild> {
public:
    float springStrength = 8.0f;
    std::function<void(GameObject*)> onCenter;  // the child that is being centred
    std::function<void()> onFinished;           // the spring has arrived

    GameObject* centeredObject() const { return centered_.Get(); }
    void Recenter();                 // the child nearest the panel's centre
    void CenterOn(Transform* target);

    void OnEnable() override;
    void Start() override;

private:
    Ref<GameObject> centered_;
    bool started_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::UIScrollView::Movement, Horizontal, Vertical, Unrestricted)
ENGINE_ENUM_NAMES(engine::UIGrid::Arrangement, Horizontal, Vertical)
ENGINE_ENUM_NAMES(engine::UIGrid::Sorting, None, Alphabetic, Horizontal, Vertical)
