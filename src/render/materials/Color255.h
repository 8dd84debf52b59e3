#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Math3D.h"

namespace game {

// A colour written as 0..255 components and held as the engine's 0..1 colour. Shared by
// reference (hold it through Ptr); Clone makes an independent copy. Nothing here clamps a
// component: out-of-range values are carried through.
class Color255 {
public:
    using Ptr = std::shared_ptr<Color255>;

    engine::Color color;

    // Integer components are divided by 255; float components are stored as they are.
    Color255(int32_t red, int32_t green, int32_t blue);
    Color255(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    Color255(int32_t red, int32_t green, int32_t blue, float alpha);
    Color255(float red, float green, float blue);
    Color255(float red, float green, float blue, float alpha);
    Color255(float red, float green, float blue, int32_t alpha);
    explicit Color255(int32_t grey);
    Color255(int32_t grey, int32_t alpha);
    Color255(int32_t grey, float alpha);
    explicit Color255(float grey);
    Color255(float grey, float alpha);
    Color255(float grey, int32_t alpha);
    explicit Color255(engine::Color value);
    // The blend of x towards y at one half, or at t (clamped to 0..1).
    Color255(engine::Color x, engine::Color y);
    Color255(engine::Color x, const Color255& y);
    Color255(const Color255& x, engine::Color y);
    Color255(const Color255& x, const Color255& y);
    Color255(engine::Color x, engine::Color y, float t);
    Color255(engine::Color x, const Color255& y, float t);
    Color255(const Color255& x, engine::Color y, float t);
    Color255(const Color255& x, const Color255& y, float t);

    // Ten named colours, made once and treated as constants.
    static const Ptr& Black();
    static const Ptr& Grey();  // 128, not 127
    static const Ptr& White();
    static const Ptr& Red();
    static const Ptr& Green();
    static const Ptr& Blue();
    static const Ptr& Cyan();
    static const Ptr& Yellow();
    static const Ptr& Magenta();
    static const Ptr& Clear();

    void Set(float red, float green, float blue, float alpha);
    void Set(float red, float green, float blue, float alpha, float divisor);

    Ptr Lerp(const Color255& other, float t) const;  // a new colour; neither operand changes
    Ptr Lerp(engine::Color other, float t) const;
    static Ptr Lerp(const Color255& a, const Color255& b, float t);
    engine::Color LerpColor(const Color255& other, float t) const;  // creates no object
    engine::Color LerpColor(engine::Color other, float t) const;
    static engine::Color LerpColor(engine::Color a, engine::Color b, float t);
    Ptr Clone() const;
    std::string ToString() const;  // "255.0, 0.0, 0.0", with a fourth number while alpha is below 1

    // Adjustments, on loose components (static) and on this colour.
    static float Luminance(float red, float green, float blue, float alpha);  // alpha is ignored
    float Luminance() const;
    static engine::Color Greyscale(float red, float green, float blue, float alpha);
    engine::Color Greyscale() const;
    static float BlendChannel(float from, float to, float t);  // t is not clamped
    static engine::Color Desaturate(float red, float green, float blue, float alpha, float t);
    engine::Color Desaturate(float t) const;
    Ptr Desaturate255(float t) const;
    static float SaturateChannel(float v, float luminance, float t, bool clamp);
    static engine::Color Saturate(float red, float green, float blue, float alpha, float t, bool clamp);
    static engine::Color Saturate(float red, float green, float blue, float alpha, float t);  // clamped
    engine::Color Saturate() const;                                                           // t 1, clamped
    engine::Color Saturate(float t) const;                                                    // clamped
    engine::Color Saturate(bool clamp) const;                                                 // t 1
    engine::Color Saturate(float t, bool clamp) const;
    Ptr Saturate255(float t) const;
    Ptr Saturate255(float t, bool clamp) const;
    static engine::Color Darken(float red, float green, float blue, float alpha, float t);
    engine::Color Darken(float t) const;
    static engine::Color Lighten(float red, float green, float blue, float alpha, float t);
    engine::Color Lighten(float t) const;
    engine::Color SaturateAndDarken(float t) const;
    float Brightness() const;  // red + green + blue
    static float Brightness(const Color255& value);
    static engine::Color Brighter(engine::Color first, engine::Color second);  // the first on a tie
    static const Ptr& Brighter(const Ptr& first, const Ptr& second);
    Ptr Halved(bool halveAlpha) const;
    bool IsOpaque() const;
};

}  // namespace game
