#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/Index.h"
#include "foundation/Range.h"

namespace game {

// A strip of 30 decorative blocks beside and below the track, one per row, moving forward with
// the camera: each new row gives back the oldest block and makes a new one at the front, deep
// below, which rises as the camera comes nearer. A change of theme sinks the present blocks
// over two seconds while new ones of the new theme come in. Nothing on the lowest quality.
// All state is class-level; the component holds nothing.
class MidgroundManager : public engine::ComponentOf<MidgroundManager> {
public:
    // A block's geometry is named by the pools' template name value (pool kind Midground); the
    // display passes pool identities as numbers, so the names live with the pools only.
    using BlockName = int32_t;

    struct BlockData {
        BlockData(float height, float riseHeight, float offsetMin, float offsetMax, int32_t blankChances,
                  std::vector<BlockName> prefabs);
        // The geometry drawn for one row: placed on a side (+1 or -1) at a drawn offset, or an empty row.
        BlockName GetPrefab(bool& placed, float& offset, float& direction) const;

        std::vector<BlockName> Prefabs;
        float Height;
        float RiseHeight;
        float StartingHeight;  // Height + RiseHeight
        int32_t BlankChances;
        mathutils::Range offsetRange;
    };

    struct Block {
        void init();
        void Reset() { init(); }
        void UpdateRise(float risePercent);
        void Clear();  // the geometry back to the pools, hidden
        void StartLowering();
        bool isNotLowering() const { return !isLowering; }
        bool isNotLowered() const { return !isLowered; }

        int32_t prefabName = 0;  // the block's geometry name; meaningless without a transform
        bool prefabIsNull = true;
        engine::Ref<engine::Transform> transform;
        bool HasTransform = false;
        engine::Vector3 defaultPosition;
        float riseHeight = 0.0f;
        float direction = 0.0f;
        float loweringTimer = 0.0f;
        bool isLowering = false;
        bool isLowered = false;
    };

    static constexpr float blockStartingPoint = -3.0f;
    static constexpr int32_t backgroundDepth = 30;
    static constexpr float worldCenter = 2.5f;
    static constexpr float loweringAmmountZ = 15.0f;
    static constexpr float loweringAmmountY = 10.0f;
    static constexpr float loweringTime = 2.0f;
    static constexpr int32_t worldCount = 75;

    static void Initialize(int32_t worldIndex);
    static void Initialize(int32_t worldIndex, float offset);
    static void ConfigureMidground(int32_t worldIndex, std::optional<float> offset = std::nullopt);
    static void UpdateMidground(float y);
    static void StartGeneratingFor(int32_t newWorldIndex);
    static void SwitchTo(int32_t newWorldIndex, float offset);
    static void TryClear();
    static void ClearBlocks();

    static const BlockData& blockData(int32_t worldIndex);  // wrapped into 0..74
    static const std::array<Block, backgroundDepth>& Blocks() { return blocks_; }

    static inline bool isInitialized = false;
    static inline float blocksLengthAsFloat = 30.0f;
    static inline float blocksEnd = blockStartingPoint;
    static inline float globalOffset = 0.0f;
    static inline mathutils::Index currentBlock{backgroundDepth};
    static inline std::optional<int32_t> lastBlock;
    static inline mathutils::Index risingBlock{backgroundDepth};
    static inline mathutils::Index currentWorldNum{worldCount};
    static inline int32_t tilesUntilBlockChange = 1;
    static inline float lastPosition = 0.0f;

    static void ResetForTests();  // uninitialised, no blocks

private:
    static void LogOutOfRange(const char* operation, int32_t index);

    static std::array<Block, backgroundDepth> blocks_;
};

}  // namespace game
