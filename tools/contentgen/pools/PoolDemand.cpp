#include "contentgen/pools/PoolDemand.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "foundation/Randomizer.h"
#include "level/GameManagerState.h"
#include "level/pools/GeoBuffer.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelConstructor.h"
#include "level/track/TrackHooks.h"

namespace contentgen::pools {
namespace {

using game::LevelDesigner;

// Heads: every draw 0 (every coin comes up true); tails: every draw 1.
constexpr float kCoins[] = {0.0f, 1.0f};
constexpr int32_t kSeed = 50;  // for any draw past the forced ones, so that runs stay the same

// More forced draws than one tile's decision or set-up takes.
void Force(float v) {
    engine::Random::ClearForced();
    engine::Random::ForceNext({v, v, v, v, v, v, v, v});
}

// The theme fields that change what a tile asks for.
auto LookOf(const ThemeCase& look) {
    const LevelDesigner::Theme& g = look.generating;
    return std::make_tuple(look.current.WorldThemeNumber, g.WorldThemeNumber, g.GenerateTrees, g.GenerateTowers,
                           g.GenerateAltGround, g.GeneratePyramids, g.GeneratePalmTrees, g.GenerateHammers,
                           g.GenerateSlashers, g.GenerateHammersAndSlashers, g.GenerateBuildings,
                           g.GenerateFloodLights, g.GenerateAltPalmTrees, g.GenerateTeslas);
}

using LookKey = decltype(LookOf(std::declval<ThemeCase>()));

// What a value's row of five asks for under one look; the same in every world, so kept for all.
std::map<std::pair<int32_t, LookKey>, std::vector<std::vector<PoolKey>>>& ProbeCache() {
    static std::map<std::pair<int32_t, LookKey>, std::vector<std::vector<PoolKey>>> cache;
    return cache;
}

// The ground shapes a triple of rows gives its middle row under one look, the most of each
// shape over both coins; the same in every world.
std::map<std::pair<std::vector<int32_t>, LookKey>, std::map<PoolKey, int32_t>>& ShapeCache() {
    static std::map<std::pair<std::vector<int32_t>, LookKey>, std::map<PoolKey, int32_t>> cache;
    return cache;
}

// A value as the ground shapes see it: a big pickup rides on its tile and joins nothing, so a
// value with one reads as the same tile without it (fewer rows to build).
int32_t ShapeValue(int32_t value) {
    static const std::vector<int32_t> canonical = [] {
        using game::LevelConstructor;
        constexpr int32_t kValues = 672;
        std::vector<int32_t> table(kValues);
        for (int32_t v = 0; v < kValues; ++v) {
            table[static_cast<size_t>(v)] = v;
            const auto a = LevelConstructor::AttributesOf(v);
            if (!a || a->pickupType != game::TilePickupType::Big) {
                continue;
            }
            for (int32_t w = 0; w < kValues; ++w) {
                const auto b = LevelConstructor::AttributesOf(w);
                if (b && b->pickupType == game::TilePickupType::Null && b->type == a->type &&
                    b->groundType == a->groundType && b->dangerType == a->dangerType && b->animType == a->animType &&
                    b->direction == a->direction && b->edge == a->edge && b->animValue == a->animValue) {
                    table[static_cast<size_t>(v)] = w;
                    break;
                }
            }
        }
        return table;
    }();
    return value >= 0 && static_cast<size_t>(value) < canonical.size() ? canonical[static_cast<size_t>(value)] : value;
}

}  // namespace

std::vector<ThemeCase> ThemeCases(const LevelDesigner::WorldTheme& world) {
    std::vector<ThemeCase> cases;
    std::set<LookKey> seen;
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

DryRun::DryRun(int32_t worldNum, std::vector<ThemeCase> looks) : worldNum_(worldNum), looks_(std::move(looks)) {
    savedWorldNum_ = game::GameManagerState::WorldNum;
    game::GameManagerState::WorldNum = worldNum;
    savedThemes_ = std::make_unique<LevelDesigner::WorldTheme>(
        LevelDesigner::worldThemes().at(static_cast<size_t>(worldNum - 1)));
    // Far ahead of every root, so that lending a root again never counts it as in use.
    game::GameManagerState::BallTilePosition.y = std::numeric_limits<int32_t>::max() / 2;
    game::InstallTrackHooks();
    game::Randomizer::SeedRandom(kSeed);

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
        game::PrefabID(game::PrefabType::Root, game::PrefabName::Root), 3 * game::LevelBucket::kLanes);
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
void DryRun::Build(const game::SegmentTiles& tiles, float coin, Lanes& cells) {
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

// A row of five cells of the value under every look, every coin toss both ways.
const DryRun::Lanes& DryRun::Probe(int32_t value) {
    if (auto known = probes_.find(value); known != probes_.end()) {
        return known->second;
    }
    constexpr int32_t kLanes = game::LevelBucket::kLanes;
    game::SegmentTiles row(1, kLanes);
    for (int32_t c = 0; c < kLanes; ++c) {
        row(0, c) = value;
    }
    Lanes lanes(static_cast<size_t>(kLanes));
    LevelDesigner::WorldTheme& world = LevelDesigner::worldThemes().at(static_cast<size_t>(worldNum_ - 1));
    for (const ThemeCase& look : looks_) {
        auto [cached, fresh] = ProbeCache().try_emplace({value, LookOf(look)}, Lanes(static_cast<size_t>(kLanes)));
        if (fresh) {
            world = LevelDesigner::WorldTheme(std::vector<LevelDesigner::Theme>{look.current, look.generating});
            world.themeIndexGenerating = 1;
            for (float coin : kCoins) {
                const int64_t drawsBefore = engine::Random::DrawCount();
                Build(row, coin, cached->second);
                if (engine::Random::DrawCount() == drawsBefore) {
                    break;  // nothing was left to chance: the other way builds the same
                }
            }
        }
        for (int32_t c = 0; c < kLanes; ++c) {
            const std::vector<PoolKey>& found = cached->second[static_cast<size_t>(c)];
            lanes[static_cast<size_t>(c)].insert(lanes[static_cast<size_t>(c)].end(), found.begin(), found.end());
        }
    }
    for (std::vector<PoolKey>& cell : lanes) {
        std::sort(cell.begin(), cell.end());
        cell.erase(std::unique(cell.begin(), cell.end()), cell.end());
    }
    return probes_.emplace(value, std::move(lanes)).first->second;
}

// A tile's ground shape follows the eight cells around it: each row is built with the rows before
// and after it (no tile beyond the segment's ends, as in the game), and the middle row's shapes
// kept for that triple of rows.
SegmentDemand DryRun::GroundShapes(const game::SegmentTiles& tiles) {
    const int32_t rows = tiles.GetLength(0);
    const int32_t columns = tiles.GetLength(1);
    SegmentDemand demand;
    demand.rows = rows;
    const auto value = [&](int32_t segmentRow, int32_t c) {
        return segmentRow < 0 || segmentRow >= rows ? 0 : ShapeValue(tiles(rows - 1 - segmentRow, c));
    };
    for (int32_t r = 0; r < rows; ++r) {
        game::SegmentTiles triple(3, columns);
        std::vector<int32_t> key;
        key.reserve(static_cast<size_t>(3 * columns));
        for (int32_t k = 0; k < 3; ++k) {
            for (int32_t c = 0; c < columns; ++c) {
                triple(2 - k, c) = value(r - 1 + k, c);
                key.push_back(triple(2 - k, c));
            }
        }
        for (const PoolKey& shape : MiddleShapes(triple, key)) {
            std::vector<int32_t>& perRow = demand.perRow[shape];
            perRow.resize(static_cast<size_t>(rows), 0);
            ++perRow[static_cast<size_t>(r)];
        }
    }
    return demand;
}

// The ground shapes of the middle row of three, under every look and coin: for each shape the
// most cells that ask for it.
const std::vector<PoolKey>& DryRun::MiddleShapes(const game::SegmentTiles& triple, const std::vector<int32_t>& key) {
    if (auto known = shapes_.find(key); known != shapes_.end()) {
        return known->second;
    }
    const int32_t columns = triple.GetLength(1);
    std::map<PoolKey, int32_t> most;
    LevelDesigner::WorldTheme& world = LevelDesigner::worldThemes().at(static_cast<size_t>(worldNum_ - 1));
    for (const ThemeCase& look : looks_) {
        auto [cached, fresh] = ShapeCache().try_emplace({key, LookOf(look)});
        if (fresh) {
            world = LevelDesigner::WorldTheme(std::vector<LevelDesigner::Theme>{look.current, look.generating});
            world.themeIndexGenerating = 1;
            for (float coin : kCoins) {
                const int64_t drawsBefore = engine::Random::DrawCount();
                Lanes cells(static_cast<size_t>(3 * columns));
                Build(triple, coin, cells);
                std::map<PoolKey, int32_t> counts;
                for (int32_t c = 0; c < columns; ++c) {
                    for (const PoolKey& shape : cells[static_cast<size_t>(columns + c)]) {
                        if (shape.kind == game::PrefabType::Ground) {
                            ++counts[shape];
                        }
                    }
                }
                for (const auto& [shape, count] : counts) {
                    cached->second[shape] = std::max(cached->second[shape], count);
                }
                if (engine::Random::DrawCount() == drawsBefore) {
                    break;  // nothing was left to chance: the other way builds the same
                }
            }
        }
        for (const auto& [shape, count] : cached->second) {
            most[shape] = std::max(most[shape], count);
        }
    }
    std::vector<PoolKey> shapes;
    for (const auto& [shape, count] : most) {
        shapes.insert(shapes.end(), static_cast<size_t>(count), shape);
    }
    return shapes_.emplace(key, std::move(shapes)).first->second;
}

SegmentDemand DryRun::Demand(const game::SegmentTiles& tiles) {
    const int32_t rows = tiles.GetLength(0);
    const int32_t columns = tiles.GetLength(1);
    SegmentDemand demand;
    demand.rows = rows;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const Lanes& lanes = Probe(tiles(rows - 1 - r, c));
            for (const PoolKey& key : lanes.at(static_cast<size_t>(c))) {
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

// One pool's counts per row of one segment, as running sums: sums[i] is the count of rows 0..i-1.
struct Rows {
    std::vector<int32_t> sums{0};
    int32_t length() const { return static_cast<int32_t>(sums.size()) - 1; }
    // The count of `count` rows from `from`, those past the end counting nothing.
    int32_t Sum(int32_t from, int32_t count) const {
        const int32_t to = std::min(from + count, length());
        return to > from ? sums[static_cast<size_t>(to)] - sums[static_cast<size_t>(from)] : 0;
    }
};

Rows RowsOf(const SegmentDemand& segment, const PoolKey& key) {
    Rows rows;
    rows.sums.reserve(static_cast<size_t>(segment.rows) + 1);
    auto found = segment.perRow.find(key);
    for (int32_t r = 0; r < segment.rows; ++r) {
        const int32_t count = found != segment.perRow.end() ? found->second[static_cast<size_t>(r)] : 0;
        rows.sums.push_back(rows.sums.back() + count);
    }
    return rows;
}

int32_t PeakOf(const std::vector<Rows>& start, const std::vector<Rows>& level, const std::vector<Rows>& end,
               int32_t window) {
    const size_t levels = level.size();
    const size_t widths = static_cast<size_t>(window) + 1;
    // fromLevel[w][s]: the most in the first w rows of track that begins with Level segment s;
    // per w the best and second best segment, so that "any segment but s" is one look-up.
    std::vector<std::vector<int32_t>> fromLevel(widths, std::vector<int32_t>(levels, 0));
    std::vector<int32_t> best(widths, 0);
    std::vector<int32_t> second(widths, 0);
    std::vector<size_t> bestSegment(widths, levels);
    std::vector<int32_t> endPrefix(widths, 0);
    for (int32_t w = 0; w <= window; ++w) {
        for (const Rows& e : end) {
            endPrefix[static_cast<size_t>(w)] = std::max(endPrefix[static_cast<size_t>(w)], e.Sum(0, w));
        }
    }
    // What may follow Level segment s for w more rows: another Level segment (not s itself
    // while there is another), the End segment, or nothing.
    auto after = [&](int32_t w, size_t s) {
        const size_t i = static_cast<size_t>(w);
        const int32_t next = levels == 1 || bestSegment[i] != s ? best[i] : second[i];
        return std::max(endPrefix[i], next);
    };
    for (int32_t w = 1; w <= window; ++w) {
        const size_t i = static_cast<size_t>(w);
        for (size_t s = 0; s < levels; ++s) {
            const int32_t length = level[s].length();
            int32_t value = level[s].Sum(0, w);
            if (w > length) {
                value += after(w - length, s);
            }
            fromLevel[i][s] = value;
            if (bestSegment[i] == levels || value > best[i]) {
                second[i] = best[i];
                best[i] = value;
                bestSegment[i] = s;
            } else if (value > second[i]) {
                second[i] = value;
            }
        }
    }
    int32_t peak = 0;
    for (size_t s = 0; s < levels; ++s) {
        const int32_t length = level[s].length();
        for (int32_t k = 0; k < length; ++k) {
            int32_t value = level[s].Sum(k, window);
            if (k + window > length) {
                value += after(k + window - length, s);
            }
            peak = std::max(peak, value);
        }
    }
    for (const Rows& st : start) {
        const int32_t length = st.length();
        for (int32_t k = 0; k < length; ++k) {
            int32_t value = st.Sum(k, window);
            if (k + window > length) {
                const size_t rest = static_cast<size_t>(k + window - length);
                value += std::max(endPrefix[rest], best[rest]);
            }
            peak = std::max(peak, value);
        }
    }
    for (const Rows& e : end) {
        for (int32_t k = 0; k < e.length(); ++k) {
            peak = std::max(peak, e.Sum(k, window));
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
