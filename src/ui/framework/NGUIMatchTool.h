/*
 * Offers two ways to fit an object to the screen, both as static calls without state. The forms
 * with an Arrangement change only a widget's size, while the forms with four offsets also move the
 * target to the centre of the inset area.
 */
#pragma once
#include <array>
#include <cstdint>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"

namespace engine {
// Only pointers to these types appear here, so their headers are needed just where the functions
// are defined.
class UISprite;
class UITexture;
class UIBasicSprite;
class UIScrollView;
class UIPanel;
}  // namespace engine

namespace game {

// Fits widgets, scroll views and clipped panels to the screen through the main UI camera:
// screen sides and corners as world points, distances in a widget's own units, insets in UI
// units. Widget sizes are whole numbers; clip regions keep their fractions.
class NGUIMatchTool {
public:
    // The order runs clockwise from the bottom left corner, with the centre last.
    enum class Side : int32_t { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
    // Arrange checks these by number against 0 to 4, so a new value needs that bound raised and a
    // case of its own.
    enum class Arrangement : int32_t { Horizontal, Vertical, Both, EqualRatioHorizontal, EqualRatioVertical };

    static engine::Vector3 GetAnchorPosition(Side side);  // zero for a value outside the table
    // Zero for a null target.
    static engine::Vector3 GetLocalDistance(engine::GameObject* target, Side side);
    static engine::Vector3 GetAnchorPositionForLeft(float offset);
    static engine::Vector3 GetAnchorPositionForRight(float offset);
    static engine::Vector3 GetAnchorPositionForTop(float offset);
    static engine::Vector3 GetAnchorPositionForBottom(float offset);
    // The order is left, right, top, bottom, centre, and Inset and InsetClip read the array by
    // these positions.
    static std::array<engine::Vector3, 5> GetPositionsByOffset(float leftOffset, float rightOffset, float topOffset,
                                                               float bottomOffset);
    static engine::Vector3 GetCenterByDatas(engine::Vector3 left, engine::Vector3 right, engine::Vector3 top,
                                            engine::Vector3 bottom);

    // The offset is added once to the whole measured size, not once per side: -20 makes the widget
    // 20 units smaller in all.
    static void SetArrangement(engine::UISprite* sprite, Arrangement arrangement, int32_t offset);
    static void SetArrangement(engine::UITexture* texture, Arrangement arrangement, int32_t offset);
    static void SetArrangement(engine::UISprite* sprite, float leftOffset, float rightOffset, float topOffset,
                               float bottomOffset);
    static void SetArrangement(engine::UITexture* texture, float leftOffset, float rightOffset, float topOffset,
                               float bottomOffset);
    static void SetArrangement(engine::UIScrollView* scrollView, float leftOffset, float rightOffset, float topOffset,
                               float bottomOffset);
    static void SetArrangement(engine::UIPanel* panel, float leftOffset, float rightOffset, float topOffset,
                               float bottomOffset);

private:
    static void Arrange(engine::UIBasicSprite* widget, Arrangement arrangement, int32_t offset);
    static void Inset(engine::UIBasicSprite* widget, float l, float r, float t, float b);
    // The panel must not be null, as it is used unchecked. Both callers test it first.
    static void InsetClip(engine::UIPanel* panel, float l, float r, float t, float b);
};

}  // namespace game

// The names are repeated by hand in the enum's order, so a change to the enum has to be carried
// over here.
ENGINE_ENUM_NAMES(game::NGUIMatchTool::Side, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center)
ENGINE_ENUM_NAMES(game::NGUIMatchTool::Arrangement, Horizontal, Vertical, Both, EqualRatioHorizontal, EqualRatioVertical)
