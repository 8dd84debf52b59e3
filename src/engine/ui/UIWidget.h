#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

class UIPanel;
struct UIDrawCall;

// Where a widget's own origin sits within its rectangle.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A rectangle the toolkit draws: a size in UI units, a pivot, a depth within its panel, a
// colour and alpha. The panel above it (the nearest UIPanel among its parents) batches it into
// draw calls. Widgets do no per-frame work of their own.
class UIWidget : public Component {
public:
    UIPivot pivot = UIPivot::Center;
    bool autoResizeBoxCollider = false;  // a box collider on the object follows the size

    int32_t depth() const { return depth_; }
    void SetDepth(int32_t value) { depth_ = value; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    void SetWidth(int32_t value);   // at least 2, as the toolkit keeps it
    void SetHeight(int32_t value);  // at least 2
    void SetDimensions(int32_t w, int32_t h);
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float alpha() const { return color_.a; }
    void SetAlpha(float value) { color_.a = value; }
    float finalAlpha() const;  // own alpha times that of every panel above
    bool isVisible() const;    // active, enabled and not fully transparent

    UIPanel* panel() const;                     // the nearest panel above (or on) the object
    const UIDrawCall* drawCall() const;         // the panel's draw call that holds it; none when not drawn
    Vector2 pivotOffset() const;                // 0, 0.5 or 1 on each axis, from the bottom left
    std::array<Vector3, 4> localCorners() const;  // bottom left, top left, top right, bottom right
    std::array<Vector3, 4> worldCorners() const;
    Vector3 localCenter() const;
    void ResizeCollider();  // fits a box collider on the object to the rectangle

    // The key draw calls batch by: widgets of one material next to each other share a call.
    virtual std::string materialKey() const { return "widget"; }
    virtual void MakePixelPerfect() {}

    void Start() override;

protected:
    UIWidget() = default;
    UIWidget(const UIWidget& other) = default;

private:
    int32_t depth_ = 0;
    int32_t width_ = 100;
    int32_t height_ = 100;
    Color color_ = Color::white();
};

// Clone() for the toolkit's widget types.
template <class T, class Base = UIWidget>
class UIWidgetOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }

protected:
    UIWidgetOf() = default;
    UIWidgetOf(const UIWidgetOf&) = default;
};

// A plain widget: a rectangle that draws nothing (a click area, a container).
class UIPlainWidget : public UIWidgetOf<UIPlainWidget> {};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::UIPivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
