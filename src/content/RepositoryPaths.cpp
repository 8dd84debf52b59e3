#include "content/RepositoryPaths.h"

#include <optional>

#include "engine/scene/Application.h"

namespace game {

namespace {
std::optional<std::string>& dataRoot() {
    static std::optional<std::string> root;
    return root;
}
}  // namespace

const std::string& RepositoryPaths::DataRoot() {
    if (!dataRoot()) {
        dataRoot() = engine::Application::persistentDataPath() + "/";
    }
    return *dataRoot();
}

void RepositoryPaths::ResetForTests() {
    dataRoot().reset();
}

}  // namespace game
