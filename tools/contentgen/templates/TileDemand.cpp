#include "contentgen/templates/TileDemand.h"

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/track/TileDecisionTable.h"

namespace contentgen::templates {
namespace {

using game::TileExternals;
using Attributes = game::LevelConstructor::TileAttributes;
using Hook = std::function<bool()>;

// The designer's switches, each answered from the choice sequence of the current run.
constexpr size_t kSwitchCount = 9;
std::array<Hook*, kSwitchCount> SwitchHooks() {
    return {&TileExternals::GenerateTrees,      &TileExternals::GeneratePyramids,
            &TileExternals::GenerateHammers,    &TileExternals::GenerateSlashers,
            &TileExternals::GenerateHammersAndSlashers, &TileExternals::GenerateTowers,
            &TileExternals::GenerateTeslas,     &TileExternals::GenerateBuildings,
            &TileExternals::GenerateFloodLights};
}

// Keeps the hooks the dry run replaces and puts them back, whatever happens.
class SavedHooks {
public:
    SavedHooks() : theme_(TileExternals::CurrentWorldThemeNumber) {
        const auto hooks = SwitchHooks();
        for (size_t i = 0; i < kSwitchCount; ++i) {
            switches_[i] = *hooks[i];
        }
    }
    ~SavedHooks() {
        TileExternals::CurrentWorldThemeNumber = theme_;
        const auto hooks = SwitchHooks();
        for (size_t i = 0; i < kSwitchCount; ++i) {
            *hooks[i] = switches_[i];
        }
        engine::Random::ClearForced();
    }
    SavedHooks(const SavedHooks&) = delete;
    SavedHooks& operator=(const SavedHooks&) = delete;

private:
    std::function<int32_t()> theme_;
    std::array<Hook, kSwitchCount> switches_;
};

// One configuration run's choices: the switch answers in the order they are read, then the
// coin tosses (a draw of 0.25 is heads, 0.75 tails).
struct Choices {
    std::vector<bool> switches;
    std::vector<bool> draws;
};

constexpr size_t kMostDraws = 4;  // no configuration tosses more often

void Record(DemandTable& table, const game::Tile& tile) {
    if (!tile.HasAddition || tile.AdditionPrefabID.prefabName == game::PrefabName::Null) {
        return;
    }
    Demand& demand = table[tile.AdditionPrefabID.prefabName];
    demand.kinds.insert(tile.AdditionPrefabID.prefabType);
    demand.anims.insert(tile.animType);
    if (tile.HasAudio) {
        demand.flags.insert("sound");
    }
    if (tile.HasAltAudio) {
        demand.flags.insert("altSound");
    }
    if (tile.HasAdditionShadow) {
        demand.flags.insert("shadow");
    }
    if (tile.HasAdditionBase) {
        demand.flags.insert("base");
    }
    if (tile.IsMobileTrigger) {
        demand.flags.insert("moverTrigger");
    }
}

class DryRun {
public:
    DryRun() : object_(engine::GameObject::Create("TemplateDemandProbe")) {
        tile_ = object_->AddComponent<game::Tile>();
        const auto hooks = SwitchHooks();
        for (size_t i = 0; i < kSwitchCount; ++i) {
            *hooks[i] = [this] { return Read(); };
        }
        TileExternals::CurrentWorldThemeNumber = [this] {
            themeRead_ = true;
            return theme_;
        };
    }
    ~DryRun() { engine::DestroyImmediate(object_); }
    DryRun(const DryRun&) = delete;
    DryRun& operator=(const DryRun&) = delete;

    // Every choice path of one tile value under one theme; true when any path asked for the theme.
    bool Explore(int32_t value, const Attributes& attributes, int32_t theme, DemandTable& table) {
        theme_ = theme;
        themeRead_ = false;
        std::vector<Choices> pending = {Choices{}};
        while (!pending.empty()) {
            current_ = pending.back();
            pending.pop_back();
            readSwitches_.clear();
            const int64_t before = engine::Random::DrawCount();
            Run(value, attributes, table);
            const auto drawn = static_cast<size_t>(engine::Random::DrawCount() - before);
            // Each switch read past the fixed answers was answered "off": try "on" there too,
            // with no tosses fixed, since the other branch may toss differently.
            for (size_t i = current_.switches.size(); i < readSwitches_.size(); ++i) {
                Choices next;
                next.switches.assign(readSwitches_.begin(), readSwitches_.begin() + static_cast<long>(i));
                next.switches.push_back(true);
                pending.push_back(next);
            }
            // Each toss past the fixed ones fell heads: try tails there too.
            for (size_t i = current_.draws.size(); i < drawn && i < kMostDraws; ++i) {
                Choices next;
                next.switches = readSwitches_;
                next.draws = current_.draws;
                next.draws.resize(i, true);
                next.draws.push_back(false);
                pending.push_back(next);
            }
        }
        return themeRead_;
    }

private:
    bool Read() {
        const size_t at = readSwitches_.size();
        const bool answer = at < current_.switches.size() && current_.switches[at];
        readSwitches_.push_back(answer);
        return answer;
    }

    void Run(int32_t value, const Attributes& a, DemandTable& table) {
        engine::Random::ClearForced();
        std::vector<float> forced;
        for (size_t i = 0; i < kMostDraws; ++i) {
            forced.push_back(i < current_.draws.size() && !current_.draws[i] ? 0.75f : 0.25f);
        }
        ForceDraws(forced);
        tile_->SetAttributes(object_, 0.0f, 0, 0, 2, 2.5f, 0.5f, 0.0f, value, false, a.type, a.groundType,
                             a.pickupType, a.dangerType, a.animType, a.direction, a.edge, a.animValue);
        Record(table, *tile_);
        // Four risers in a square become one large riser when the designer makes pyramids.
        const bool pyramids = readSwitches_.size() > 1 && readSwitches_[1];
        if (pyramids && tile_->dangerType == game::TileDangerType::Riser) {
            tile_->MakeSuperRiser(2);
            Record(table, *tile_);
        }
        tile_->ResetTile();
        engine::Random::ClearForced();
    }

    static void ForceDraws(const std::vector<float>& values) {
        for (float v : values) {
            engine::Random::ForceNext({v});
        }
    }

    engine::GameObject* object_;
    game::Tile* tile_ = nullptr;
    int32_t theme_ = 0;
    bool themeRead_ = false;
    Choices current_;
    std::vector<bool> readSwitches_;
};

}  // namespace

DemandTable CollectTileDemand() {
    SavedHooks saved;
    DemandTable table;
    DryRun run;
    for (const game::TileDecisionRow& row : game::TileDecisionRow::Rows()) {
        const auto value = static_cast<int32_t>(row.value);
        const bool crown = row.step == game::TileDecisionRow::Step::Crown ||
                           row.step == game::TileDecisionRow::Step::CrownHidden ||
                           row.step == game::TileDecisionRow::Step::CrownSecondFloor;
        // A configuration that never asks for the theme is the same under every theme.
        for (int32_t theme = 0; theme <= kLastTheme; ++theme) {
            bool themed = run.Explore(value, row.tile, theme, table);
            if (crown) {
                themed = run.Explore(value, row.nothing, theme, table) || themed;
            }
            if (!themed) {
                break;
            }
        }
    }
    return table;
}

}  // namespace contentgen::templates
