/*
 * Holds a colour as channels on a 0 to 1 scale and converts from and to a 0 to 255 scale at the
 * edges. Constructors end in Set, which stores the channels; the colour operations work on the
 * stored scale and return new values, leaving this object as it is. Most of the arithmetic sits in
 * static functions on loose channels, and the member forms pass their own channels to them.
 */
#include "render/materials/Color255.h"

#include "engine/runtime/Format.h"
#include "foundation/FloatCompare.h"

namespace game {

namespace {

using engine::Color;
using mathutils::Approximately;

constexpr float kFull = 255.0f;

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

Color255::Ptr Make(int32_t r, int32_t g, int32_t b, int32_t a = 255) {
    return std::make_shared<Color255>(r, g, b, a);
}

}  // namespace

Color255::Color255(int32_t red, int32_t green, int32_t blue) : Color255(red, green, blue, 255) {}

// Integer channels are on the 0 to 255 scale, so 51 is stored as 51 / 255 = 0.2. No range check is
// made here.
Color255::Color255(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    Set(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
        static_cast<float>(alpha), kFull);
}

// The alpha is already on the 0 to 1 scale, so it is multiplied up first to cancel the division
// that Set applies to all four channels: 0.5 becomes 127.5 and then 0.5 again.
Color255::Color255(int32_t red, int32_t green, int32_t blue, float alpha) {
    Set(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), alpha * kFull, kFull);
}

Color255::Color255(float red, float green, float blue) : Color255(red, green, blue, 1.0f) {}

Color255::Color255(float red, float green, float blue, float alpha) {
    Set(red, green, blue, alpha);
}

// Here only the alpha is on the 0 to 255 scale; the float channels are stored as given.
Color255::Color255(float red, float green, float blue, int32_t alpha) {
    Set(red, green, blue, static_cast<float>(alpha) / kFull);
}

// The argument's type picks the scale: Color255(1) is nearly black at 1 / 255, while
// Color255(1.0f) is white. Grey and alpha choose their scales separately, so (51, 0.5f) is grey
// 0.2 at half alpha.
Color255::Color255(int32_t grey) : Color255(grey, grey, grey) {}
Color255::Color255(int32_t grey, int32_t alpha) : Color255(grey, grey, grey, alpha) {}
Color255::Color255(int32_t grey, float alpha) : Color255(grey, grey, grey, alpha) {}
Color255::Color255(float grey) : Color255(grey, grey, grey) {}
Color255::Color255(float grey, float alpha) : Color255(grey, grey, grey, alpha) {}
Color255::Color255(float grey, int32_t alpha) : Color255(grey, grey, grey, alpha) {}

Color255::Color255(Color value) {
    Set(value.r, value.g, value.b, value.a);
}

// Without a weight the two colours are mixed half and half; every mixing form ends in Color::Lerp.
Color255::Color255(Color x, Color y) : Color255(x, y, 0.5f) {}
Color255::Color255(Color x, const Color255& y) : Color255(x, y.color, 0.5f) {}
Color255::Color255(const Color255& x, Color y) : Color255(x.color, y, 0.5f) {}
Color255::Color255(const Color255& x, const Color255& y) : Color255(x.color, y.color, 0.5f) {}
Color255::Color255(Color x, Color y, float t) : Color255(Color::Lerp(x, y, t)) {}
Color255::Color255(Color x, const Color255& y, float t) : Color255(x, y.color, t) {}
Color255::Color255(const Color255& x, Color y, float t) : Color255(x.color, y, t) {}
Color255::Color255(const Color255& x, const Color255& y, float t) : Color255(x.color, y.color, t) {}

// Each named colour is made on its first call and the same object is returned from then on, so all
// callers share it. Clone gives a separate copy.
const Color255::Ptr& Color255::Black() {
    static const Ptr c = Make(0, 0, 0);
    return c;
}
const Color255::Ptr& Color255::Grey() {
    // 128 / 255 is about 0.502, slightly more than half.
    static const Ptr c = Make(128, 128, 128);
    return c;
}
const Color255::Ptr& Color255::White() {
    static const Ptr c = Make(255, 255, 255);
    return c;
}
const Color255::Ptr& Color255::Red() {
    static const Ptr c = Make(255, 0, 0);
    return c;
}
const Color255::Ptr& Color255::Green() {
    static const Ptr c = Make(0, 255, 0);
    return c;
}
const Color255::Ptr& Color255::Blue() {
    static const Ptr c = Make(0, 0, 255);
    return c;
}
const Color255::Ptr& Color255::Cyan() {
    static const Ptr c = Make(0, 255, 255);
    return c;
}
const Color255::Ptr& Color255::Yellow() {
    static const Ptr c = Make(255, 255, 0);
    return c;
}
const Color255::Ptr& Color255::Magenta() {
    static const Ptr c = Make(255, 0, 255);
    return c;
}
const Color255::Ptr& Color255::Clear() {
    // The fourth zero is the alpha: this is black, fully transparent.
    static const Ptr c = Make(0, 0, 0, 0);
    return c;
}

void Color255::Set(float red, float green, float blue, float alpha) {
    color = Color(red, green, blue, alpha);
}

// The divisor applies to the alpha as well and must not be zero.
void Color255::Set(float red, float green, float blue, float alpha, float divisor) {
    Set(red / divisor, green / divisor, blue / divisor, alpha / divisor);
}

Color255::Ptr Color255::Lerp(const Color255& other, float t) const {
    return std::make_shared<Color255>(LerpColor(color, other.color, t));
}

Color255::Ptr Color255::Lerp(Color other, float t) const {
    return std::make_shared<Color255>(LerpColor(color, other, t));
}

Color255::Ptr Color255::Lerp(const Color255& a, const Color255& b, float t) {
    return a.Lerp(b, t);
}

Color Color255::LerpColor(const Color255& other, float t) const {
    return LerpColor(color, other.color, t);
}

Color Color255::LerpColor(Color other, float t) const {
    return LerpColor(color, other, t);
}

Color Color255::LerpColor(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

Color255::Ptr Color255::Clone() const {
    return std::make_shared<Color255>(color);
}

// Writes the channels on the 0 to 255 scale with one decimal, and the alpha only when it is below
// 1: (1, 0.5, 0) reads "255.0, 127.5, 0.0", and with alpha 0.5 a fourth "127.5" follows.
std::string Color255::ToString() const {
    if (color.a < 1.0f) {
        return engine::Format("{0:0.0}, {1:0.0}, {2:0.0}, {3:0.0}", color.r * kFull, color.g * kFull,
                              color.b * kFull, color.a * kFull);
    }
    return engine::Format("{0:0.0}, {1:0.0}, {2:0.0}", color.r * kFull, color.g * kFull, color.b * kFull);
}

// The plain mean of the channels, not weighted by how bright each looks: (1, 0.5, 0) gives 0.5.
// Alpha plays no part.
float Color255::Luminance(float red, float green, float blue, float /*alpha*/) {
    return (red + green + blue) / 3.0f;
}

float Color255::Luminance() const {
    return Luminance(color.r, color.g, color.b, color.a);
}

Color Color255::Greyscale(float red, float green, float blue, float alpha) {
    const float l = Luminance(red, green, blue, alpha);
    // The result is opaque whatever alpha came in.
    return Color(l, l, l, 1.0f);
}

Color Color255::Greyscale() const {
    return Greyscale(color.r, color.g, color.b, color.a);
}

float Color255::BlendChannel(float from, float to, float t) {
    if (Approximately(t, 0.0f)) {
        return from;
    }
    if (Approximately(t, 1.0f)) {
        return to;
    }
    return to * t + from * (1.0f - t);
}

// Each channel moves towards the common mean, reaching pure grey at t = 1. The alpha becomes 1
// even when t is 0.
Color Color255::Desaturate(float red, float green, float blue, float alpha, float t) {
    const float l = Luminance(red, green, blue, alpha);
    return Color(BlendChannel(red, l, t), BlendChannel(green, l, t), BlendChannel(blue, l, t), 1.0f);
}

Color Color255::Desaturate(float t) const {
    return Desaturate(color.r, color.g, color.b, color.a, t);
}

Color255::Ptr Color255::Desaturate255(float t) const {
    return std::make_shared<Color255>(Desaturate(t));
}

// Pushes a channel away from the mean: v = 0.8 with mean 0.5 and t = 0.5 gives 0.8 + 0.15 = 0.95.
// At t = 1 it gives 1.1, which clamping cuts to 1; unclamped results can also fall below 0.
float Color255::SaturateChannel(float v, float luminance, float t, bool clamp) {
    float result;
    if (Approximately(t, 0.0f)) {
        result = v;
    } else if (Approximately(t, 1.0f)) {
        result = 2.0f * v - luminance;
    } else {
        result = v + (v - luminance) * t;
    }
    return clamp ? Clamp01(result) : result;
}

Color Color255::Saturate(float red, float green, float blue, float alpha, float t, bool clamp) {
    const float l = Luminance(red, green, blue, alpha);
    return Color(SaturateChannel(red, l, t, clamp), SaturateChannel(green, l, t, clamp),
                 SaturateChannel(blue, l, t, clamp), 1.0f);
}

Color Color255::Saturate(float red, float green, float blue, float alpha, float t) {
    return Saturate(red, green, blue, alpha, t, true);
}

Color Color255::Saturate() const {
    return Saturate(1.0f, true);
}

Color Color255::Saturate(float t) const {
    return Saturate(t, true);
}

// A bool argument selects clamping at full strength, while a float argument is the strength with
// clamping on.
Color Color255::Saturate(bool clamp) const {
    return Saturate(1.0f, clamp);
}

Color Color255::Saturate(float t, bool clamp) const {
    return Saturate(color.r, color.g, color.b, color.a, t, clamp);
}

Color255::Ptr Color255::Saturate255(float t) const {
    return std::make_shared<Color255>(Saturate(t));
}

Color255::Ptr Color255::Saturate255(float t, bool clamp) const {
    return std::make_shared<Color255>(Saturate(t, clamp));
}

// A t near 0 returns the colour with its alpha, while any other darkening makes it opaque. At t =
// 0.25 a channel of 0.8 becomes 0.6.
Color Color255::Darken(float red, float green, float blue, float alpha, float t) {
    if (Approximately(t, 0.0f)) {
        return Color(red, green, blue, alpha);
    }
    if (t < 0.0f) {
        // The sign is flipped on the way, so Lighten gets a positive t and does not call back.
        return Lighten(red, green, blue, alpha, -t);
    }
    return Color(red * (1.0f - t), green * (1.0f - t), blue * (1.0f - t), 1.0f);
}

Color Color255::Darken(float t) const {
    return Darken(color.r, color.g, color.b, color.a, t);
}

Color Color255::Lighten(float red, float green, float blue, float alpha, float t) {
    if (Approximately(t, 0.0f)) {
        return Color(red, green, blue, alpha);
    }
    if (t < 0.0f) {
        return Darken(red, green, blue, alpha, -t);
    }
    // The alpha moves towards white's 1 too: at t = 0.5 a channel of 0.2 becomes 0.6 and an alpha
    // of 0.5 becomes 0.75.
    return Color::Lerp(Color(red, green, blue, alpha), Color::white(), t);
}

Color Color255::Lighten(float t) const {
    return Lighten(color.r, color.g, color.b, color.a, t);
}

// One t drives both steps: (0.8, 0.5, 0.2) at 0.5 saturates to (0.95, 0.5, 0.05) and darkens to
// (0.475, 0.25, 0.025). A negative t moves towards grey and then lightens.
Color Color255::SaturateAndDarken(float t) const {
    const Color saturated = Saturate(t, true);
    return Darken(saturated.r, saturated.g, saturated.b, saturated.a, t);
}

// A sum, not a mean, so white gives 3; alpha is left out.
float Color255::Brightness() const {
    return color.r + color.g + color.b;
}

float Color255::Brightness(const Color255& value) {
    return value.Brightness();
}

// On a tie the first colour wins.
Color Color255::Brighter(Color first, Color second) {
    return second.r + second.g + second.b > first.r + first.g + first.b ? second : first;
}

// Neither pointer may be null. The result refers to one of the arguments, so it must not outlive
// them; copy the pointer to keep it.
const Color255::Ptr& Color255::Brighter(const Ptr& first, const Ptr& second) {
    return second->Brightness() > first->Brightness() ? second : first;
}

Color255::Ptr Color255::Halved(bool halveAlpha) const {
    return std::make_shared<Color255>(color.r / 2.0f, color.g / 2.0f, color.b / 2.0f,
                                      halveAlpha ? color.a / 2.0f : color.a);
}

// No tolerance is applied: an alpha of 254 / 255 does not count as opaque.
bool Color255::IsOpaque() const {
    return color.a >= 1.0f;
}

}  // namespace game
