#pragma once
#include <optional>

#include "engine/device/PngFile.h"

namespace engine {

// Reads the drawn screen back as an image (RGB, alpha always opaque) of the screen's size.
// Headless there is nothing drawn: the image is one flat colour. Tests can make it fail.
class ScreenCapture {
public:
    static std::optional<PngImage> ReadScreen();  // none when the read fails
    static inline bool failNext = false;          // the next read fails
    static int captures();                        // reads tried so far
    static void ResetForTests();
};

}  // namespace engine
