/*
 * Stands in for a screen read-back by filling an image of the current screen size with one opaque
 * grey, and counts the attempts.
 */
#include "engine/device/ScreenCapture.h"

#include "engine/scene/Screen.h"

namespace engine {
namespace {
int s_captures = 0;
}  // namespace

std::optional<PngImage> ScreenCapture::ReadScreen() {
    // Counted before the checks, so failed reads are included.
    ++s_captures;
    if (failNext) {
        failNext = false;
        return std::nullopt;
    }
    PngImage image;
    image.width = Screen::width();
    image.height = Screen::height();
    if (image.width <= 0 || image.height <= 0) {
        return std::nullopt;
    }
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0x40);
    // Alpha is the fourth byte of each pixel: offsets 3, 7, 11.
    for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        image.rgba[alpha] = 0xFF;
    }
    return image;
}

int ScreenCapture::captures() {
    return s_captures;
}

void ScreenCapture::ResetForTests() {
    failNext = false;
    s_captures = 0;
}

}  // namespace engine
