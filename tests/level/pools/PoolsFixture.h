/*
 * Gives the pool tests a clean start and the means to build pools, either from templates made in
 * code or from resource files. Pool files a plain template if none is there and puts a pool into
 * the table; Write puts a file into a folder of the test's own, which becomes the only resource
 * root. Both set themselves up at their first use, so a test that never writes still reads the
 * shipped resources. TearDown resets the static state and deletes the folder.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"

namespace game::testing {

// A fresh scene, no pools, templates or holding group, world 1, the ball far behind every
// instance that hangs in the holding group, the log on.
class PoolsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        BufferManager::ResetForTests();
        GameLog::m_enabled = true;
        GameManagerState::WorldNum = 1;
        GameManagerState::BallTilePosition = {2, 0};
    }
    void TearDown() override {
        BufferManager::ResetForTests();
        engine::Engine::Reset();
        // The resource roots are reset before the folder they may point to is deleted.
        engine::Resources::ResetForTests();
        GameManagerState::WorldNum = 1;
        GameManagerState::BallTilePosition = {};
        GameLog::m_enabled = false;
        // Empty when the test wrote no file, in which case there is nothing to delete.
        if (!root_.empty()) {
            std::filesystem::remove_all(root_);
        }
    }

    // ---- templates made in code ----
    static engine::TemplateNode Node(std::string name, std::vector<engine::TemplateNode> children = {},
                                     std::vector<std::string> components = {}) {
        engine::TemplateNode node;
        node.name = std::move(name);
        node.children = std::move(children);
        // Each component gets its type and an empty JSON object, so it brings no property values
        // of its own.
        for (std::string& type : components) {
            node.components.push_back({std::move(type), nlohmann::json::object()});
        }
        return node;
    }
    static BufferManager::Template Template(engine::TemplateNode root) {
        // Copied first, because the root is moved from in the same call that needs its name.
        const std::string name = root.name;
        return {std::make_shared<engine::GameObjectTemplate>(name, std::move(root)), false};
    }
    // Files a template under the id's kind and name, making the kind's map when needed.
    static void File(const PrefabID& id, engine::TemplateNode root) {
        BufferManager::Catalogue& catalogue = BufferManager::Prefabs();
        if (!catalogue.ContainsKey(id.prefabType)) {
            catalogue.Add(id.prefabType, BufferManager::TemplateMap());
        }
        catalogue.Get(id.prefabType).Set(id.prefabName, Template(std::move(root)));
    }
    // A pool of that id in the pool table, its template filed as a bare object of the name.
    BufferManager::GeoBuffer& Pool(const PrefabID& id, int32_t size) {
        // A template already filed is kept, so a test can file a richer one with File before
        // asking for the pool. The checks run from catalogue to kind to name, each needing the one
        // before.
        if (!BufferManager::HasPrefabs() || !BufferManager::Prefabs().ContainsKey(id.prefabType) ||
            !BufferManager::Prefabs().Get(id.prefabType).ContainsKey(id.prefabName)) {
            File(id, Node(engine::EnumToString(id.prefabName)));
        }
        // The first call in a test starts from an empty table; later calls add to it.
        if (!tableMade_) {
            BufferManager::SetGeoBuffers(BufferManager::PoolTable());
            tableMade_ = true;
        }
        auto pool = std::make_shared<BufferManager::GeoBuffer>(id, size);
        BufferManager::geoBuffers().Set(id.prefabName, pool);
        // The table keeps the pool alive, so the reference is good only as long as the pool stays
        // in it.
        return *pool;
    }

    // ---- resources in files ----
    void Write(const std::string& path, const std::string& text) {
        // Process id and test name make the folder unique. Setting the roots to this one folder
        // hides the shipped files for the rest of the test.
        if (root_.empty()) {
            root_ = std::filesystem::temp_directory_path() /
                    ("pools_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(root_);
            engine::Resources::SetRoots({root_});
        }
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete for
        // the next read; writing a path again replaces its text.
        std::ofstream(file) << text;
    }

    static engine::Vector3 Parked() { return BufferManager::bufferedGeoParentPos; }

    engine::LogCapture log;

private:
    bool tableMade_ = false;
    std::filesystem::path root_;
};

}  // namespace game::testing
