/*
 * Builds track segments from small tables of tile values for tests of LevelConstructor. SetUp
 * prepares the static state this needs: a catalogue with one root prefab, a filled buffer of such
 * roots and a world parent. Decided() turns a table into tiles in
 * LevelConstructor::currentSegment, Build() goes on to set those tiles up and can run three passes
 * over them, and At() reads the result. The segment is shared static state, so a later table
 * replaces the earlier one.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/GameManagerState.h"
#include "level/TileVal.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelConstructor.h"
#include "level/track/TrackFixture.h"

namespace game::testing {

// World 1 and a filled pool of tile roots, so that the tile type decision can make tiles; a
// segment is written as rows of tile values, the first row the one the ball reaches first.
class ConstructionFixture : public TrackFixture {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so its state outlasts the construction
        // state set on top of it.
        TrackFixture::SetUp();
        engine::Engine::Reset();
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        TileExternals::ResetForTests();
        GameManagerState::mOutTileDanger.clear();
        GameManagerState::NextCrownSlot = nullptr;
        engine::TemplateNode root;
        root.name = "Root";
        root.components.push_back({"Tile", nlohmann::json::object()});
        BufferManager::Catalogue catalogue;
        // Get() below needs an entry for the type, so an empty map goes in first.
        catalogue.Add(PrefabType::Root, BufferManager::TemplateMap());
        catalogue.Get(PrefabType::Root)
            .Add(PrefabName::Root, {std::make_shared<engine::GameObjectTemplate>("Root", root), false});
        // The prefab is registered before the buffer that names it is made and filled.
        BufferManager::SetPrefabs(std::move(catalogue));
        BufferManager::SetGeoBuffers(BufferManager::PoolTable());
        roots = std::make_shared<BufferManager::GeoBuffer>(PrefabID(PrefabType::Root, PrefabName::Root), 120);
        BufferManager::geoBuffers().Add(PrefabName::Root, roots);
        roots->Fill();
        // Created after Engine::Reset(), so that the reset cannot take it away.
        LevelConstructor::worldParent = engine::GameObject::Create("_World")->transform();
    }
    void TearDown() override {
        LevelConstructor::ResetForTests();
        BufferManager::ResetForTests();
        TileExternals::ResetForTests();
        GameManagerState::mOutTileDanger.clear();
        GameManagerState::NextCrownSlot = nullptr;
        engine::Engine::Reset();
        TrackFixture::TearDown();
    }

    // Returns the tile without storing it in the segment itself; Decided() does that.
    static Tile* Decide(TileVal value, int32_t row = 0, int32_t column = 0) {
        return LevelConstructor::DecideType(static_cast<int32_t>(value), 0.0f, 0, row, column, false);
    }

    // Decides every cell, then sets every tile up, as the segment construction does; the passes
    // run only when asked for.
    static TileSegment& Build(std::initializer_list<std::initializer_list<TileVal>> rows,
                              bool passes = false) {
        // With the whole table decided first, a tile's neighbours on both sides are already there
        // when it is set up.
        Decided(rows);
        const int32_t rowCount = LevelConstructor::currentSegment->Rows();
        const int32_t columns = LevelConstructor::currentSegment->Columns();
        for (int32_t r = 0; r < rowCount; ++r) {
            for (int32_t c = 0; c < columns; ++c) {
                if (LevelConstructor::currentSegment->Get(r, c) != nullptr) {
                    // SetupCurrentTile() takes no arguments, so the cell is handed over through
                    // these statics.
                    LevelConstructor::currentRow = r;
                    LevelConstructor::currentCol = c;
                    LevelConstructor::SetupCurrentTile();
                }
            }
        }
        if (passes) {
            LevelConstructor::TryColorMobileSections();
            LevelConstructor::TryBlockRisers();
            LevelConstructor::TrySpreadDangers();
        }
        // The reference holds until the next Build() or Decided(), which puts another segment in
        // currentSegment.
        return *LevelConstructor::currentSegment;
    }
    // Only decides every cell.
    static TileSegment& Decided(std::initializer_list<std::initializer_list<TileVal>> rows) {
        const int32_t rowCount = static_cast<int32_t>(rows.size());
        // The first row sets the width, so a table needs at least one row, and rows of equal
        // length. {{G, E}, {G, G}} makes two rows of two columns.
        const int32_t columns = static_cast<int32_t>(rows.begin()->size());
        LevelConstructor::currentSegment = std::make_shared<TileSegment>(rowCount, columns);
        // Cleared so that flags raised for an earlier segment do not carry over into the passes on
        // this one.
        LevelConstructor::segmentHasMobiles = false;
        LevelConstructor::segmentHasRisers = false;
        LevelConstructor::segmentHasDangerSpreaders = false;
        int32_t r = 0;
        for (const auto& row : rows) {
            int32_t c = 0;
            for (TileVal value : row) {
                LevelConstructor::currentSegment->Set(r, c, Decide(value, r, c));
                ++c;
            }
            ++r;
        }
        return *LevelConstructor::currentSegment;
    }
    // Null for a cell that holds no tile. It reads the newest segment, not the one a caller may
    // still have a reference to.
    static Tile* At(int32_t row, int32_t column) {
        return LevelConstructor::currentSegment->Get(row, column);
    }

    std::shared_ptr<BufferManager::GeoBuffer> roots;
};

// One-letter names let a table read as a map of the segment. A constexpr at namespace scope has
// internal linkage, so several files may include this header.
constexpr TileVal G = TileVal::Ground;
constexpr TileVal E = TileVal::Empty;

}  // namespace game::testing
