/*
 * Keeps a ring of 30 block slots that is reused row by row as the camera moves along y. A table
 * built once gives each world index its settings; init draws a block from the settings of
 * currentWorldNum and places it at blocksEnd, which then advances one row. ConfigureMidground
 * fills the ring, and until it has done so UpdateMidground, StartGeneratingFor and SwitchTo do
 * nothing. UpdateMidground renews the oldest slot when a row is crossed, then repositions the ring
 * from front to back. Geometry is borrowed through DisplayExternals, so a slot is cleared before
 * it is drawn again.
 */
#include "render/MidgroundManager.h"

#include <cmath>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Camera.h"
#include "foundation/GameLog.h"
#include "foundation/MathUtils.h"
#include "foundation/Randomizer.h"
#include "foundation/TransformUtils.h"
#include "render/DisplayExternals.h"

namespace game {
namespace {

using Data = MidgroundManager::BlockData;

// The 17 settings of the table, each with the world indexes that use it. Geometry by the pools'
// template name value (80 to 100 and 233, the Midground kind).
struct Setting {
    // Each index from 0 to 74 stands in exactly one setting; an index of 75 or more would write
    // past the end of the table.
    std::vector<int32_t> indexes;
    Data data;
};

// Both ends are included: Span(29, 32) gives 29, 30, 31 and 32. A first above last gives an empty
// list.
std::vector<int32_t> Span(int32_t first, int32_t last) {
    std::vector<int32_t> span;
    for (int32_t i = first; i <= last; ++i) {
        span.push_back(i);
    }
    return span;
}

std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

std::vector<Data> BuildTable() {
    const Setting settings[] = {
        {{0, 9, 10, 39}, Data(5.0f, 15.0f, 0.0f, 12.0f, 4, {80})},
        {{1, 5}, Data(8.0f, 15.0f, 2.0f, 7.0f, 2, {81})},
        {{2}, Data(7.5f, 27.0f, 4.0f, 9.0f, 0, {82, 83})},
        {{3, 53}, Data(7.75f, 21.0f, 0.0f, 10.0f, 12, {84, 85})},
        {{4, 6, 20}, Data(5.0f, 15.0f, 0.0f, 12.0f, 2, {80})},
        {{7, 8}, Data(8.0f, 15.0f, 2.0f, 7.0f, 2, {86})},
        {{11}, Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {87, 88})},
        {{12, 13}, Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {89, 89})},
        {{14, 38}, Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {90, 91})},
        {{15}, Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {92, 93})},
        {{16}, Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {94, 95})},
        {{17, 18, 19, 28}, Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {96, 97})},
        {{21}, Data(14.0f, 12.0f, 2.0f, 12.0f, 6, {98})},
        {{22, 23, 26, 27}, Data(12.0f, 12.0f, 2.0f, 12.0f, 6, {99})},
        {Join({{24, 25, 36, 37}, Span(40, 52), Span(54, 74)}), Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {100})},
        {Span(29, 32), Data(12.0f, 12.0f, 2.0f, 12.0f, 6, {96, 97})},
        {Span(33, 35), Data(8.0f, 12.0f, 2.0f, 12.0f, 6, {233, 233})},
    };
    // BlockData has no default constructor, so the vector needs a value to be filled with; the
    // loop below then overwrites all 75 entries.
    std::vector<Data> table(MidgroundManager::worldCount, settings[0].data);
    for (const Setting& setting : settings) {
        for (int32_t index : setting.indexes) {
            table[static_cast<size_t>(index)] = setting.data;
        }
    }
    return table;
}

// Built at the first call and kept until the program ends, so the references blockData hands out
// stay valid.
const std::vector<Data>& Table() {
    static const std::vector<Data> table = BuildTable();
    return table;
}

int32_t Wrapped(int32_t worldIndex) {
    return MathUtils::Indexed(worldIndex, 0, MidgroundManager::worldCount - 1);
}

// Without a main camera, rows are counted from 0.
float MainCameraY() {
    engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->transform()->position().y : 0.0f;
}

}  // namespace

std::array<MidgroundManager::Block, MidgroundManager::backgroundDepth> MidgroundManager::blocks_{};

// A larger z is deeper, so a block starts at height plus riseHeight and ends at height once fully
// risen: the first setting starts at 20 and ends at 5.
MidgroundManager::BlockData::BlockData(float height, float riseHeight, float offsetMin, float offsetMax,
                                       int32_t blankChances, std::vector<BlockName> prefabs)
    : Prefabs(std::move(prefabs)),
      Height(height),
      RiseHeight(riseHeight),
      StartingHeight(height + riseHeight),
      BlankChances(blankChances),
      offsetRange(offsetMin, offsetMax) {}

// Draws, in this order: the geometry, then the row kind, then (for a block) its offset.
MidgroundManager::BlockName MidgroundManager::BlockData::GetPrefab(bool& placed, float& offset,
                                                                   float& direction) const {
    const int32_t i = Randomizer::GetRandomIndex(static_cast<int32_t>(Prefabs.size()));
    const BlockName name = Prefabs[static_cast<size_t>(i)];
    // Kinds 0 and 1 place a block on the plus or minus side and higher kinds leave the row empty,
    // so a larger BlankChances makes blocks sparser. The geometry is already drawn by then; init
    // ignores it for an empty row.
    const int32_t kind = Randomizer::GetRandomInt(0, BlankChances + 1);
    if (kind == 0 || kind == 1) {
        direction = kind == 0 ? 1.0f : -1.0f;
        placed = true;
        // A drawn 4 with direction -1 becomes -4, which init turns into x = 2.5 - 4 = -1.5.
        offset = offsetRange.Random() * direction;
    } else {
        placed = false;
        offset = 0.0f;
        direction = 0.0f;
    }
    return name;
}

const MidgroundManager::BlockData& MidgroundManager::blockData(int32_t worldIndex) {
    return Table()[static_cast<size_t>(Wrapped(worldIndex))];
}

// Reads currentWorldNum and blocksEnd, so both must be set before. It overwrites the transform
// without giving it back, so a slot that holds geometry needs Clear first.
void MidgroundManager::Block::init() {
    const BlockData& data = blockData(currentWorldNum.Value);
    riseHeight = data.RiseHeight;
    float offset = 0.0f;
    const BlockName name = data.GetPrefab(HasTransform, offset, direction);
    if (HasTransform) {
        prefabName = name;
        prefabIsNull = false;
        transform = DisplayExternals::Geo(DisplayPrefabType::Midground, prefabName);
        defaultPosition = {worldCenter + offset, blocksEnd + globalOffset, data.StartingHeight};
        TransformUtils::Hide(transform);
    } else {
        prefabName = 0;
        prefabIsNull = true;
        transform = nullptr;
    }
    isLowering = false;
    isLowered = false;
    // Empty rows advance the end too, which keeps the slots one row apart: the first fill runs
    // from y -3 to 26, plus globalOffset.
    blocksEnd += 1.0f;
}

void MidgroundManager::Block::UpdateRise(float risePercent) {
    if (!HasTransform || isLowered) {
        return;
    }
    float sink = 0.0f;
    if (isLowering) {
        loweringTimer -= DisplayExternals::DeltaTime();
        if (loweringTimer <= 0.0f) {
            // The final sunk position is still written below in this call; later calls return at
            // the top.
            isLowered = true;
            sink = 1.0f;
        } else {
            const float t = 1.0f - loweringTimer / loweringTime;
            // Squaring makes the sinking start slowly: with 1 of the 2 seconds left, t is 0.5 and
            // sink 0.25, so the block is 2.5 back in y, 3.75 deeper, and has lost a quarter of its
            // rise.
            sink = t * t;
        }
    }
    // The rise slows towards its end: a risePercent of 0.5 gives 0.75, which puts a block of the
    // first setting at z = 20 - 0.75 * 15 = 8.75. Without the cap, values above 1 would make the
    // block sink again.
    const float left = 1.0f - std::min(risePercent, 1.0f);
    const float rise = 1.0f - left * left;
    float z = defaultPosition.z - (isLowering ? rise * (1.0f - sink) : rise) * riseHeight;
    float y = defaultPosition.y;
    if (isLowering) {
        y -= loweringAmmountY * sink;
        z += loweringAmmountZ * sink;
    }
    if (engine::Transform* geometry = transform.Get()) {
        geometry->SetPosition({defaultPosition.x, y, z});
    }
}

// Leaves HasTransform set, so a second Clear would give the same geometry twice. Callers therefore
// renew the slot afterwards or, like TryClear, mark the strip uninitialised.
void MidgroundManager::Block::Clear() {
    if (HasTransform) {
        DisplayExternals::Give(transform.Get(), DisplayPrefabType::Midground, prefabName, true);
    }
}

void MidgroundManager::Block::StartLowering() {
    isLowering = true;
    loweringTimer = loweringTime;
}

void MidgroundManager::Initialize(int32_t worldIndex) {
    ConfigureMidground(worldIndex);
}

void MidgroundManager::Initialize(int32_t worldIndex, float offset) {
    ConfigureMidground(worldIndex, offset);
}

void MidgroundManager::ConfigureMidground(int32_t worldIndex, std::optional<float> offset) {
    if (!DeviceQualityChecker::QualityIsNotPour()) {
        return;
    }
    globalOffset = offset.value_or(0.0f);
    // A live strip gives its geometry back before the slots are overwritten. After TryClear that
    // has already happened, so the slots are simply reset.
    if (isInitialized) {
        currentWorldNum.Set(worldIndex);
        ClearBlocks();
    } else {
        blocks_ = {};
        blocksLengthAsFloat = static_cast<float>(backgroundDepth);
        currentWorldNum = mathutils::Index(worldCount, worldIndex);
        currentBlock = mathutils::Index(backgroundDepth);
        risingBlock = mathutils::Index(backgroundDepth);
    }
    blocksEnd = blockStartingPoint;
    for (Block& block : blocks_) {
        block = Block{};
        block.init();
    }
    tilesUntilBlockChange = 1;
    // Wraps to slot 29, the farthest row, so the next Append lands on slot 0, the rearmost one.
    currentBlock.Set(-1);
    isInitialized = true;
    lastPosition = MainCameraY();
}

void MidgroundManager::UpdateMidground(float y) {
    if (!isInitialized) {
        return;
    }
    // Counts row boundaries crossed, not distance: 4.9 to 5.1 is one row, 5.1 to 5.9 none. Moving
    // back gives zero or less and renews nothing.
    const int32_t rows = engine::FloatToInt(std::floor(y)) - engine::FloatToInt(std::floor(lastPosition));
    lastPosition = y;
    if (rows >= 1) {
        tilesUntilBlockChange -= rows;
        if (tilesUntilBlockChange <= 0) {
            if (lastBlock.has_value()) {
                blocks_[static_cast<size_t>(*lastBlock)].UpdateRise(1.0f);
            }
            lastBlock = currentBlock.Value;
            currentBlock.Append();
            Block& renewed = blocks_[static_cast<size_t>(currentBlock.Value)];
            renewed.Clear();
            renewed.init();
            tilesUntilBlockChange = 1;
        }
    }
    // The fraction of a row keeps the rise continuous across a renewal: at y 7.5 the block 14
    // places behind the front gets 14/30 + 0.5/30, about 0.483, and it has reached 15/30 when it
    // moves to place 15.
    const float within = std::fmod(y, 1.0f) / blocksLengthAsFloat;
    risingBlock.Set(currentBlock);
    for (int32_t i = 0; i < backgroundDepth; ++i) {
        blocks_[static_cast<size_t>(risingBlock.Value)].UpdateRise(static_cast<float>(i) / blocksLengthAsFloat + within);
        risingBlock.Descend();
    }
}

void MidgroundManager::LogOutOfRange(const char* operation, int32_t index) {
    GameLog::LogWarning(engine::Format("BGMN: ERROR: Attempt to {0}() new world num with a value of {1} - outside of "
                                       "value range 0 to {2}.  Indexing back within range",
                                       operation, index, worldCount - 1));
}

void MidgroundManager::StartGeneratingFor(int32_t newWorldIndex) {
    if (!isInitialized) {
        return;
    }
    if (newWorldIndex < 0 || newWorldIndex >= worldCount) {
        LogOutOfRange("StartGeneratingFor", newWorldIndex);
    }
    // Slots renewed from now on draw from the new world. Blocks already sinking are skipped below,
    // because StartLowering would restart their two seconds.
    currentWorldNum.Set(newWorldIndex);
    for (Block& block : blocks_) {
        if (block.HasTransform && block.isNotLowering() && block.isNotLowered()) {
            block.StartLowering();
        }
    }
}

void MidgroundManager::SwitchTo(int32_t newWorldIndex, float offset) {
    if (!isInitialized) {
        return;
    }
    if (newWorldIndex < 0 || newWorldIndex >= worldCount) {
        LogOutOfRange("SwitchTo", newWorldIndex);
    }
    // Clearing also resets isInitialized, so ConfigureMidground does not give the geometry back
    // again. If its quality check refuses, the strip stays cleared and uninitialised.
    TryClear();
    ConfigureMidground(newWorldIndex, offset);
}

void MidgroundManager::TryClear() {
    if (!isInitialized) {
        return;
    }
    ClearBlocks();
    isInitialized = false;
}

void MidgroundManager::ClearBlocks() {
    for (Block& block : blocks_) {
        block.Clear();
    }
}

// Drops the blocks without giving their geometry back to the pools.
void MidgroundManager::ResetForTests() {
    isInitialized = false;
    blocks_ = {};
    blocksLengthAsFloat = static_cast<float>(backgroundDepth);
    blocksEnd = blockStartingPoint;
    globalOffset = 0.0f;
    currentBlock = mathutils::Index(backgroundDepth);
    lastBlock.reset();
    risingBlock = mathutils::Index(backgroundDepth);
    currentWorldNum = mathutils::Index(worldCount);
    tilesUntilBlockChange = 1;
    lastPosition = 0.0f;
}

}  // namespace game
