// A helper of the tests that run the executable: it opens the player's store in a data folder
// and unlocks the given levels for good, through the game's own unlock code, as a purchase
// with keys would. It is no option of the game itself.
#include <cstdio>
#include <string_view>

#include "engine/runtime/Parse.h"
#include "engine/scene/Application.h"
#include "engine/store/SqliteStore.h"
#include "level/UnlockDataModule.h"
#include "persistence/CryptoUtils.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_unlock_levels DATA_DIR LEVEL...\n");
        return 2;
    }
    engine::Application::SetPersistentDataPath(argv[1]);
    game::CryptoUtils::Initialize();
    const auto store = engine::SqliteStore::InstallInDataFolder(engine::Application::persistentDataPath());
    for (int i = 2; i < argc; ++i) {
        int32_t level = 0;
        if (!engine::TryParseInt(argv[i], level) || level < 1) {
            std::fprintf(stderr, "game_unlock_levels: %s is no level number\n", argv[i]);
            return 2;
        }
        game::UnlockDataModule::SetLockState(level, game::UnlockDataModule::eLockState::UNLOCK);
    }
    return store->Save() && store->IsDurable() ? 0 : 1;
}
