/*
 * Checks that foundation code gets texts, free space and the storage dialog through hooks which
 * InstallLayerHooks connects to their owners. The tests fake GetPathMemory to supply a known byte
 * count, then compare it with what FreeStorage or a failed file write reports. Hooks, log switch
 * and dialog counter are process-wide, so a test clears or restores what it sets.
 */
#include "startup/LayerHooks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "foundation/FileUtils.h"
#include "foundation/GameLog.h"

#include "content/ContentHooks.h"
#include "content/LevelDataUpdater.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "platform/NativeDialogs.h"
#include "ui/localisation/LanguageManager.h"

namespace {

using game::FoundationHooks;
using game::Singleton;

TEST(LayerHooks, GroundFloorQuestionsReachTheirOwners) {
    game::InstallLayerHooks();
    game::ContentHooks::GetPathMemory = [](const std::string&) { return int64_t{4096}; };
    // The counter lives in a singleton and may already be above zero from earlier tests, so only
    // the difference of one is checked.
    const int32_t dialogsBefore = Singleton<game::NativeDialogs>::GetInstance().StorageDialogRequests();

    EXPECT_EQ(game::LanguageManager::GetText(game::LanguageType::English, 35), FoundationHooks::Text(35));
    EXPECT_FALSE(FoundationHooks::Text(35).empty());
    EXPECT_EQ("", FoundationHooks::Text(99999));
    EXPECT_FLOAT_EQ(4096.0f, FoundationHooks::FreeStorage());
    FoundationHooks::ShowStorageDialogNow();
    EXPECT_EQ(dialogsBefore + 1, Singleton<game::NativeDialogs>::GetInstance().StorageDialogRequests());

    game::ContentHooks::GetPathMemory = nullptr;
}

TEST(LayerHooks, UnsetHooksAnswerNeutrally) {
    // Keep the installed hooks: the slots are static, and leaving them null would change what
    // later tests see.
    auto text = FoundationHooks::GetText;
    auto storage = FoundationHooks::GetFreeStorage;
    auto dialog = FoundationHooks::ShowStorageDialog;
    FoundationHooks::GetText = nullptr;
    FoundationHooks::GetFreeStorage = nullptr;
    FoundationHooks::ShowStorageDialog = nullptr;
    EXPECT_EQ("", FoundationHooks::Text(35));
    EXPECT_FLOAT_EQ(0.0f, FoundationHooks::FreeStorage());
    FoundationHooks::ShowStorageDialogNow();  // nothing to call: no failure
    FoundationHooks::GetText = text;
    FoundationHooks::GetFreeStorage = storage;
    FoundationHooks::ShowStorageDialog = dialog;
}

// A full disk seen by the ground floor's file helpers reports the free space the content
// downloads count, after the platform's storage dialog.
TEST(LayerHooks, AFullDiskReportsTheDownloadsFreeSpace) {
    game::InstallLayerHooks();
    engine::LogCapture log;
    game::GameLog::m_enabled = true;
    game::ContentHooks::GetPathMemory = [](const std::string&) { return int64_t{2048}; };
    const int32_t dialogsBefore = Singleton<game::NativeDialogs>::GetInstance().StorageDialogRequests();
    std::string message;
    try {
        // On Linux, writes to /dev/full fail with a no-space error, which triggers the full-disk
        // path without filling a real disk.
        game::FileUtils::WriteAllBytes("/dev/full", {1, 2, 3});
    } catch (const engine::IOException& failure) {
        message = failure.what();
    }
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // message has this prefix; whatever follows is free to vary.
    EXPECT_EQ(message.rfind("WriteAllBytes(string path, byte[] bytes) ------>2048b    \nDisk full", 0), 0u) << message;
    EXPECT_EQ(dialogsBefore + 1, Singleton<game::NativeDialogs>::GetInstance().StorageDialogRequests());
    EXPECT_TRUE(log.Contains("GetLaveMem()----------->long:2048"));
    game::GameLog::m_enabled = false;
    game::ContentHooks::GetPathMemory = nullptr;
}

}  // namespace
