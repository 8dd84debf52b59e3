#include "foundation/ScreenAspect.h"

#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "foundation/MathUtils.h"

namespace game {

ScreenAspect::ScreenAspect(float reference)
    : reference_(reference),
      aspect_(MathUtils::IntDivision(engine::Screen::width(), engine::Screen::height())) {
    referenceOverAspect_ = reference_ / aspect_;
    aspectOverReference_ = aspect_ / reference_;
}

// Made on first use rather than at static initialisation, so no other static is needed first.
const std::string& DebugLogPaths::ResourcesFolder() {
    static const std::string path = engine::Application::persistentDataPath() + "/ANDROID/Resources/";
    return path;
}

const std::string& DebugLogPaths::LogFile() {
    static const std::string path = engine::Application::persistentDataPath() + "/ANDROID/outLog.txt";
    return path;
}

}  // namespace game
