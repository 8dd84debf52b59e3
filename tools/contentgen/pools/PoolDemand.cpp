#include "contentgen/pools/PoolDemand.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "level/GameManagerState.h"
#include "level/pools/GeoBuffer.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelConstructor.h"
#include "level/track/TrackHooks.h"

namespace contentgen::pools {
namespace {

using game::LevelDesigner;

// Draws forced per decision: more than any one tile's configuration takes.
constexpr int32_t kForcedDraws = 64;
// Heads: every draw 0 (every coin comes up true); tails: every draw 1.
constexpr float kCoins[] = {0.0f, 1.0f};

void Force(float value) {
    engine::Random::ClearForced();
    for (int32_t i = 0; i < kForcedDraws; ++i) {
        engine::Random::ForceNext({value});
    }
}

// The theme fields that change what a tile asks for.
auto LookOf(const ThemeCase& look) {
    const LevelDesigner::Theme& g = look.generating;
    return std::make_tuple(look.current.WorldThemeNumber, g.WorldThemeNumber, g.GenerateTrees, g.GenerateTowers,
                           g.GenerateAltGround, g.GeneratePyramids, g.GeneratePalmTrees, g.GenerateHammers,
                           g.GenerateSlashers, g.GenerateHammersAndSlashers, g.GenerateBuildings,
                           g.GenerateFloodLights, g.GenerateAltPalmTrees, g.GenerateTeslas);
}

}  // namespace

std::vector<ThemeCase> ThemeCases(const LevelDesigner::WorldTheme& world) {
    std::vector<ThemeCase> cases;
    std::set<decltype(LookOf(std::declval<ThemeCase>()))> seen;
    auto add = [&](const LevelDesigner::Theme& current, const LevelDesigner::Theme& generating) {
        ThemeCase look{current, generating};
        if (seen.insert(LookOf(look)).second) {
            cases.push_back(std::move(look));
        }
    };
    for (size_t i = 0; i < world.themes.size(); ++i) {
        add(world.themes[i], world.themes[i]);
        if (i > 0) {
            add(world.themes[i - 1], world.themes[i]);
        }
    }
    return cases;
}

DryRun::DryRun(int32_t worldNum, int32_t maxCells) : worldNum_(worldNum) {
    savedWorldNum_ = game::GameManagerState::WorldNum;
    game::GameManagerState::WorldNum = worldNum;
    savedThemes_ = std::make_unique<LevelDesigner::WorldTheme>(
        LevelDesigner::worldThemes().at(static_cast<size_t>(worldNum - 1)));
    // Far ahead of every root, so that lending a root again never counts it as in use.
    game::GameManagerState::BallTilePosition.y = std::numeric_limits<int32_t>::max() / 2;
    game::InstallTrackHooks();

    engine::TemplateNode root;
    root.name = "Root";
    root.components.push_back({"Tile", nlohmann::json::object()});
    game::BufferManager::Catalogue catalogue;
    catalogue.Add(game::PrefabType::Root, game::BufferManager::TemplateMap());
    catalogue.Get(game::PrefabType::Root)
        .Add(game::PrefabName::Root, {std::make_shared<engine::GameObjectTemplate>("Root", root), false});
    game::BufferManager::SetPrefabs(std::move(catalogue));
    game::BufferManager::SetGeoBuffers(game::BufferManager::PoolTable());
    roots_ = std::make_shared<game::BufferManager::GeoBuffer>(
        game::PrefabID(game::PrefabType::Root, game::PrefabName::Root), std::max(maxCells, 1));
    game::BufferManager::geoBuffers().Add(game::PrefabName::Root, roots_);
    roots_->Fill();
    game::LevelConstructor::worldParent = engine::GameObject::Create("_World")->transform();
}

DryRun::~DryRun() {
    engine::Random::ClearForced();
    if (engine::Transform* world = game::LevelConstructor::worldParent.Get(); world != nullptr) {
        engine::DestroyImmediate(world->gameObject());
    }
    roots_->Reset();
    game::LevelConstructor::ResetForTests();
    game::BufferManager::ResetForTests();
    game::TileExternals::ResetForTests();
    LevelDesigner::worldThemes().at(static_cast<size_t>(worldNum_ - 1)) = *savedThemes_;
    game::GameManagerState::BallTilePosition = {};
    game::GameManagerState::WorldNum = savedWorldNum_;
}

// As the segment construction does: every cell decided, every tile set up, the shaping passes;
// then what each cell asks for, its ground and its addition, and every tile given back.
void DryRun::Build(const game::SegmentTiles& tiles, float coin, std::vector<std::vector<PoolKey>>& cells) {
    using game::LevelConstructor;
    const int32_t rows = tiles.GetLength(0);
    const int32_t columns = tiles.GetLength(1);
    LevelConstructor::currentSegment = std::make_shared<game::TileSegment>(rows, columns);
    LevelConstructor::segmentHasMobiles = false;
    LevelConstructor::segmentHasRisers = false;
    LevelConstructor::segmentHasDangerSpreaders = false;
    game::TileSegment& segment = *LevelConstructor::currentSegment;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            Force(coin);
            segment.Set(r, c, LevelConstructor::DecideType(tiles(rows - 1 - r, c), 0.0f, 0, r, c, false));
        }
    }
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            if (segment.Get(r, c) != nullptr) {
                LevelConstructor::currentRow = r;
                LevelConstructor::currentCol = c;
                Force(coin);
                LevelConstructor::SetupCurrentTile();
            }
        }
    }
    Force(coin);
    LevelConstructor::TryColorMobileSections();
    LevelConstructor::TryBlockRisers();
    LevelConstructor::TrySpreadDangers();
    engine::Random::ClearForced();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            game::Tile* tile = segment.Get(r, c);
            if (tile == nullptr) {
                continue;
            }
            std::vector<PoolKey>& cell = cells[static_cast<size_t>(r * columns + c)];
            if (!tile->PrefabID.IsNull && !tile->IsGeoHidden) {
                cell.push_back({tile->PrefabID.prefabType, tile->PrefabID.prefabName});
            }
            if (tile->HasAddition) {
                cell.push_back({tile->AdditionPrefabID.prefabType, tile->AdditionPrefabID.prefabName});
            }
            tile->ResetTile();
        }
    }
    LevelConstructor::currentSegment.reset();
}

SegmentDemand DryRun::Demand(const game::SegmentTiles& tiles, const std::vector<ThemeCase>& cases) {
    const int32_t rows = tiles.GetLength(0);
    const int32_t columns = tiles.GetLength(1);
    std::vector<std::vector<PoolKey>> cells(static_cast<size_t>(rows * columns));
    LevelDesigner::WorldTheme& world = LevelDesigner::worldThemes().at(static_cast<size_t>(worldNum_ - 1));
    for (const ThemeCase& look : cases) {
        world = LevelDesigner::WorldTheme(std::vector<LevelDesigner::Theme>{look.current, look.generating});
        world.themeIndexGenerating = 1;
        for (float coin : kCoins) {
            const int64_t drawsBefore = engine::Random::DrawCount();
            Build(tiles, coin, cells);
            if (engine::Random::DrawCount() == drawsBefore) {
                break;  // nothing was left to chance: the other way builds the same
            }
        }
    }
    SegmentDemand demand;
    demand.rows = rows;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            std::vector<PoolKey>& cell = cells[static_cast<size_t>(r * columns + c)];
            std::sort(cell.begin(), cell.end());
            cell.erase(std::unique(cell.begin(), cell.end()), cell.end());
            for (const PoolKey& key : cell) {
                std::vector<int32_t>& counts = demand.perRow[key];
                counts.resize(static_cast<size_t>(rows), 0);
                ++counts[static_cast<size_t>(r)];
            }
        }
    }
    return demand;
}

int32_t LiveWindowRows() {
    // Rows from kReuseDistance behind the ball up to the leading row ahead of it, both ends in.
    return game::BufferManager::kLeadingRows + static_cast<int32_t>(game::BufferManager::GeoBuffer::kReuseDistance) +
           1;
}

namespace {

// One pool's counts per row, segment by segment.
using Rows = std::vector<int32_t>;

Rows RowsOf(const SegmentDemand& segment, const PoolKey& key) {
    auto found = segment.perRow.find(key);
    return found != segment.perRow.end() ? found->second : Rows(static_cast<size_t>(segment.rows), 0);
}

int32_t Sum(const Rows& rows, int32_t from, int32_t count) {
    int32_t total = 0;
    const int32_t to = std::min(from + count, static_cast<int32_t>(rows.size()));
    for (int32_t i = std::max(from, 0); i < to; ++i) {
        total += rows[static_cast<size_t>(i)];
    }
    return total;
}

int32_t PeakOf(const std::vector<Rows>& start, const std::vector<Rows>& level, const std::vector<Rows>& end,
               int32_t window) {
    const size_t levels = level.size();
    // fromLevel[w][s]: the most in the first w rows of track that begins with Level segment s.
    std::vector<std::vector<int32_t>> fromLevel(static_cast<size_t>(window + 1), std::vector<int32_t>(levels, 0));
    std::vector<int32_t> endPrefix(static_cast<size_t>(window + 1), 0);
    for (int32_t w = 0; w <= window; ++w) {
        for (const Rows& e : end) {
            endPrefix[static_cast<size_t>(w)] = std::max(endPrefix[static_cast<size_t>(w)], Sum(e, 0, w));
        }
    }
    // What may follow Level segment s for w more rows: another Level segment (not s itself
    // while there is another), the End segment, or nothing.
    auto after = [&](int32_t w, size_t s) {
        int32_t best = endPrefix[static_cast<size_t>(w)];
        for (size_t t = 0; t < levels; ++t) {
            if (t != s || levels == 1) {
                best = std::max(best, fromLevel[static_cast<size_t>(w)][t]);
            }
        }
        return best;
    };
    auto afterStart = [&](int32_t w) {
        int32_t best = endPrefix[static_cast<size_t>(w)];
        for (size_t t = 0; t < levels; ++t) {
            best = std::max(best, fromLevel[static_cast<size_t>(w)][t]);
        }
        return best;
    };
    for (int32_t w = 1; w <= window; ++w) {
        for (size_t s = 0; s < levels; ++s) {
            const int32_t length = static_cast<int32_t>(level[s].size());
            int32_t value = Sum(level[s], 0, w);
            if (w > length) {
                value += after(w - length, s);
            }
            fromLevel[static_cast<size_t>(w)][s] = value;
        }
    }
    int32_t peak = 0;
    for (size_t s = 0; s < levels; ++s) {
        const int32_t length = static_cast<int32_t>(level[s].size());
        for (int32_t k = 0; k < length; ++k) {
            int32_t value = Sum(level[s], k, window);
            if (k + window > length) {
                value += after(k + window - length, s);
            }
            peak = std::max(peak, value);
        }
    }
    for (const Rows& st : start) {
        const int32_t length = static_cast<int32_t>(st.size());
        for (int32_t k = 0; k < length; ++k) {
            int32_t value = Sum(st, k, window);
            if (k + window > length) {
                value += afterStart(k + window - length);
            }
            peak = std::max(peak, value);
        }
    }
    for (const Rows& e : end) {
        for (int32_t k = 0; k < static_cast<int32_t>(e.size()); ++k) {
            peak = std::max(peak, Sum(e, k, window));
        }
    }
    return peak;
}

}  // namespace

std::map<PoolKey, int32_t> PeakDemand(const std::vector<SegmentDemand>& start,
                                      const std::vector<SegmentDemand>& level,
                                      const std::vector<SegmentDemand>& end, int32_t window) {
    std::set<PoolKey> keys;
    for (const auto* group : {&start, &level, &end}) {
        for (const SegmentDemand& segment : *group) {
            for (const auto& [key, rows] : segment.perRow) {
                keys.insert(key);
            }
        }
    }
    std::map<PoolKey, int32_t> peaks;
    for (const PoolKey& key : keys) {
        auto rowsOf = [&key](const std::vector<SegmentDemand>& group) {
            std::vector<Rows> out;
            for (const SegmentDemand& segment : group) {
                out.push_back(RowsOf(segment, key));
            }
            return out;
        };
        const int32_t peak = PeakOf(rowsOf(start), rowsOf(level), rowsOf(end), window);
        if (peak > 0) {
            peaks.emplace(key, peak);
        }
    }
    return peaks;
}

}  // namespace contentgen::pools
