#pragma once
#include <string>

namespace game {

// The content repository's local layout. Only the data root is here so far; the content
// download subsystem adds the repository's folders and files.
class RepositoryPaths {
public:
    // The app's persistent data folder followed by "/"; fixed when first asked for.
    static const std::string& DataRoot();
    static void ResetForTests();  // the next DataRoot reads the data folder again
};

}  // namespace game
