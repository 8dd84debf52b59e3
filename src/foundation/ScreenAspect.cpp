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

// Made on first use rather than at static initialisation, so no other static is needed first
// and the data folder named at launch is the one they lie under.
const std::string& DebugLogPaths::ResourceFolder() {
    return Fixed().resourcesFolder;
}

const std::string& DebugLogPaths::LogFile() {
    return Fixed().logFile;
}

void DebugLogPaths::ResetForTests() {
    Storage().reset();
}

const DebugLogPaths::Paths& DebugLogPaths::Fixed() {
    std::optional<Paths>& paths = Storage();
    if (!paths.has_value()) {
        const std::string data = engine::Application::persistentDataPath();
        paths = Paths{data + "/ANDROID/Resources/", data + "/ANDROID/outLog.txt"};
    }
    return *paths;
}

std::optional<DebugLogPaths::Paths>& DebugLogPaths::Storage() {
    static std::optional<Paths> paths;
    return paths;
}

}  // namespace game
