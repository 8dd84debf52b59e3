/*
 * Switches UI objects on and off, and tells the object templates which toolkit components exist
 * and how JSON values fill them. A component is registered under a name together with a list of
 * field setters. Widgets, sprites and tweens get the setters they share from helper functions,
 * which put them ahead of the component's own. A setter either writes a member directly or
 * converts the JSON value first and passes it to a method or member. RegisterComponents is the one
 * place where the template names are listed.
 */
#include "engine/ui/UITools.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateValues.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// Switches the object on, then looks at the children's own flags. One child that is already on is
// taken as a deliberate choice and ends the descent. With children A on and B off, B stays off and
// nothing below A is touched; with both off, both are switched on and the same test runs again
// below each.
void Activate(Transform* t) {
    t->gameObject()->SetActive(true);
    for (int32_t i = 0; i < t->childCount(); ++i) {
        if (t->GetChild(i)->gameObject()->activeSelf()) {
            return;
        }
    }
    // Reached only when no child was on. The check has to finish before this loop starts, because
    // the first child switched on here would make it stop.
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Activate(t->GetChild(i));
    }
}

}  // namespace

void UITools::SetActive(GameObject* go, bool state) {
    if (go == nullptr) {
        return;
    }
    // The two directions differ: switching on may change flags further down, while switching off
    // changes only this object's own flag. The children keep theirs, so a later switch on finds
    // the ones that were on and leaves their siblings as they are.
    if (state) {
        Activate(go->transform());
    } else {
        go->SetActive(false);
    }
}

namespace {

using Json = nlohmann::json;
// Pairs of template key and setter. It is a list rather than a map so that the helpers below can
// build it in pieces and append to it.
template <class T>
using Fields = std::vector<std::pair<std::string, TemplateFields::Setter<T>>>;

using Values = TemplateValues;
constexpr auto ToVector2 = &Values::ToVector2;
constexpr auto ToVector3 = &Values::ToVector3;
constexpr auto ToVector4 = &Values::ToVector4;
constexpr auto ToColor = &Values::ToColor;
// A pointer constant like the ones above would have to fix one enum type, so this forwards as a
// template and each setter names its own E.
template <class E>
E ToEnum(const Json& value) {
    return Values::ToEnum<E>(value);
}

// Prepends the setters that widgets have in common to a component's own. T is the concrete
// component, because TemplateFields::Setter is typed by it and a setter for the base class would
// not fit the list.
template <class T>
Fields<T> WidgetFields(Fields<T> own) {
    // Depth, size, colour and alpha go through their Set methods rather than to a member, so
    // whatever those methods do besides storing also happens for templates. get throws
    // nlohmann::json::type_error for a value that cannot be converted, such as a string for width,
    // and the setters pass that on to the code applying them.
    Fields<T> fields = {
        {"depth", [](T& w, const Json& v) { w.SetDepth(v.get<int32_t>()); }},
        {"width", [](T& w, const Json& v) { w.SetWidth(v.get<int32_t>()); }},
        {"height", [](T& w, const Json& v) { w.SetHeight(v.get<int32_t>()); }},
        {"pivot", [](T& w, const Json& v) { w.pivot = ToEnum<UIPivot>(v); }},
        {"color", [](T& w, const Json& v) { w.SetColor(ToColor(v)); }},
        {"alpha", [](T& w, const Json& v) { w.SetAlpha(v.get<float>()); }},
        {"autoResizeBoxCollider", [](T& w, const Json& v) { w.autoResizeBoxCollider = v.get<bool>(); }},
    };
    // own is a by-value parameter, so moving its entries out leaves the caller's list alone.
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return fields;
}

// Adds the fill and drawing setters, then hands the result to WidgetFields. For UISprite the final
// order is the widget fields, then these, then atlas and spriteName.
template <class T>
Fields<T> BasicSpriteFields(Fields<T> own) {
    // fillAmount goes through SetFillAmount, which clamps it: a template value of 1.5 is stored as
    // 1.
    Fields<T> fields = {
        {"fillAmount", [](T& s, const Json& v) { s.SetFillAmount(v.get<float>()); }},
        {"type", [](T& s, const Json& v) { s.type = ToEnum<UIBasicSprite::Type>(v); }},
        {"fillDirection", [](T& s, const Json& v) { s.fillDirection = ToEnum<UIBasicSprite::FillDirection>(v); }},
        {"invert", [](T& s, const Json& v) { s.invert = v.get<bool>(); }},
        {"drawRegion", [](T& s, const Json& v) { s.drawRegion = ToVector4(v); }},
    };
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return WidgetFields<T>(std::move(fields));
}

// Adds timing and style to a tween's own from and to. It does not pass through WidgetFields, as a
// tween is a component beside the widget and not a widget itself.
template <class T>
Fields<T> TweenFields(Fields<T> own) {
    Fields<T> fields = {
        TemplateFields::Field("duration", &T::duration),
        TemplateFields::Field("delay", &T::delay),
        TemplateFields::Field("ignoreTimeScale", &T::ignoreTimeScale),
        TemplateFields::Field("tweenGroup", &T::tweenGroup),
        {"style", [](T& t, const Json& v) { t.style = ToEnum<UITweener::Style>(v); }},
        {"method", [](T& t, const Json& v) { t.method = ToEnum<UITweener::Method>(v); }},
        {"enabled", [](T& t, const Json& v) { t.SetEnabled(v.get<bool>()); }},
    };
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return fields;
}

// Registers the type and its fields under the same name. Both calls need the identical string, and
// going through here keeps them from drifting apart.
template <class T>
void Add(const std::string& name, Fields<T> fields) {
    RegisterComponentType<T>(name);
    TemplateFields::Register<T>(name, std::move(fields));
}

}  // namespace

// The strings here are the keys that object templates use, so renaming one breaks the templates
// that name it, while a C++ member can be renamed freely.
void UITools::RegisterComponents() {
    Add<UIRoot>("UIRoot", {});
    Add<UICamera>("UICamera", {TemplateFields::Field("eventReceiverMask", &UICamera::eventReceiverMask),
                              TemplateFields::Field("dragThreshold", &UICamera::dragThreshold)});
    // Panel alpha is a plain member, unlike widget alpha, so it is bound directly; only depth
    // needs a method here.
    Add<UIPanel>("UIPanel",
                 {{"depth", [](UIPanel& p, const Json& v) { p.SetDepth(v.get<int32_t>()); }},
                  TemplateFields::Field("alpha", &UIPanel::alpha),
                  {"clipping", [](UIPanel& p, const Json& v) { p.clipping = ToEnum<UIPanel::Clipping>(v); }},
                  {"baseClipRegion", [](UIPanel& p, const Json& v) { p.baseClipRegion = ToVector4(v); }},
                  {"clipOffset", [](UIPanel& p, const Json& v) { p.clipOffset = ToVector2(v); }},
                  {"clipSoftness", [](UIPanel& p, const Json& v) { p.clipSoftness = ToVector2(v); }}});
    // The template name differs from the class: "UIWidget" creates a UIPlainWidget, which has the
    // shared widget fields and adds none.
    Add<UIPlainWidget>("UIWidget", WidgetFields<UIPlainWidget>({}));
    Add<UILabel>("UILabel", WidgetFields<UILabel>(
                                {TemplateFields::Field("text", &UILabel::text),
                                 TemplateFields::Field("fontSize", &UILabel::fontSize),
                                 TemplateFields::Field("font", &UILabel::font),
                                 {"effectStyle", [](UILabel& l, const Json& v) { l.effectStyle = ToEnum<UILabel::Effect>(v); }},
                                 {"effectColor", [](UILabel& l, const Json& v) { l.effectColor = ToColor(v); }}}));
    Add<UISprite>("UISprite", BasicSpriteFields<UISprite>({TemplateFields::Field("atlas", &UISprite::atlas),
                                                           TemplateFields::Field("spriteName", &UISprite::spriteName)}));
    // Setting the field also loads the texture, so Resources must be able to find it by the time
    // the template is applied. After a failed load the path is kept and mainTexture is null;
    // materialKey then falls back to the path, and MakePixelPerfect leaves the size alone.
    Add<UITexture>("UITexture", BasicSpriteFields<UITexture>({{"texture", [](UITexture& t, const Json& v) {
                                                                  t.texturePath = v.get<std::string>();
                                                                  t.mainTexture = Resources::Load<Texture2D>(t.texturePath);
                                                                  if (t.mainTexture == nullptr) {
                                                                      Debug::LogWarning("Object template: no texture at \"" +
                                                                                        t.texturePath + "\"");
                                                                  }
                                                              }}}));
    Add<UIButton>("UIButton", {{"isEnabled", [](UIButton& b, const Json& v) { b.SetIsEnabled(v.get<bool>()); }}});
    Add<UIEventListener>("UIEventListener", {});
    Add<UIToggle>("UIToggle", {TemplateFields::Field("group", &UIToggle::group),
                              TemplateFields::Field("startsActive", &UIToggle::startsActive)});
    // The key "label" fills the member labelPath, so the template has to use the shorter name.
    Add<UIInput>("UIInput", {{"validation", [](UIInput& i, const Json& v) { i.validation = ToEnum<UIInput::Validation>(v); }},
                            TemplateFields::Field("characterLimit", &UIInput::characterLimit),
                            TemplateFields::Field("label", &UIInput::labelPath)});
    // Handlers such as onDragFinished have no template field and are attached in code.
    Add<UIScrollView>("UIScrollView",
                      {{"movement", [](UIScrollView& s, const Json& v) { s.movement = ToEnum<UIScrollView::Movement>(v); }},
                       TemplateFields::Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel),
                       TemplateFields::Field("momentumAmount", &UIScrollView::momentumAmount)});
    Add<UIDragScrollView>("UIDragScrollView", {});
    // repositionNow is not offered as a field, so a template cannot ask for a layout through it.
    Add<UIGrid>("UIGrid", {{"arrangement", [](UIGrid& g, const Json& v) { g.arrangement = ToEnum<UIGrid::Arrangement>(v); }},
                          {"sorting", [](UIGrid& g, const Json& v) { g.sorting = ToEnum<UIGrid::Sorting>(v); }},
                          TemplateFields::Field("cellWidth", &UIGrid::cellWidth),
                          TemplateFields::Field("cellHeight", &UIGrid::cellHeight),
                          TemplateFields::Field("maxPerLine", &UIGrid::maxPerLine),
                          TemplateFields::Field("hideInactive", &UIGrid::hideInactive)});
    Add<UICenterOnChild>("UICenterOnChild", {TemplateFields::Field("springStrength", &UICenterOnChild::springStrength)});
    // Only the strength comes from a template; the target has no field and is set in code.
    Add<SpringPanel>("SpringPanel", {TemplateFields::Field("strength", &SpringPanel::strength)});
    Add<TweenAlpha>("TweenAlpha", TweenFields<TweenAlpha>({TemplateFields::Field("from", &TweenAlpha::from),
                                                          TemplateFields::Field("to", &TweenAlpha::to)}));
    Add<TweenPosition>("TweenPosition",
                       TweenFields<TweenPosition>({{"from", [](TweenPosition& t, const Json& v) { t.from = ToVector3(v); }},
                                                   {"to", [](TweenPosition& t, const Json& v) { t.to = ToVector3(v); }},
                                                   TemplateFields::Field("worldSpace", &TweenPosition::worldSpace)}));
    Add<TweenScale>("TweenScale",
                    TweenFields<TweenScale>({{"from", [](TweenScale& t, const Json& v) { t.from = ToVector3(v); }},
                                             {"to", [](TweenScale& t, const Json& v) { t.to = ToVector3(v); }}}));
    // from and to are Euler angles as three numbers, not quaternions, which matches how
    // TweenRotation interpolates them.
    Add<TweenRotation>("TweenRotation",
                       TweenFields<TweenRotation>({{"from", [](TweenRotation& t, const Json& v) { t.from = ToVector3(v); }},
                                                   {"to", [](TweenRotation& t, const Json& v) { t.to = ToVector3(v); }}}));
    Add<UIPlayTween>("UIPlayTween", {TemplateFields::Field("tweenGroup", &UIPlayTween::tweenGroup),
                                    TemplateFields::Field("includeChildren", &UIPlayTween::includeChildren),
                                    TemplateFields::Field("resetOnPlay", &UIPlayTween::resetOnPlay)});
    Add<TweenWidth>("TweenWidth", TweenFields<TweenWidth>({TemplateFields::Field("from", &TweenWidth::from),
                                                          TemplateFields::Field("to", &TweenWidth::to)}));
}

}  // namespace engine
