/*
 * Converts between index tuples and positions in one flat run. Setup turns the dimensions into a
 * base per dimension and a total size; the conversions in both directions read these and leave
 * them unchanged. CanGetIndex is the checked way in, while the separator calls compare the tuples
 * of two neighbouring positions to find where a printed row ends.
 */
#include "collections/MultiArray.h"
#include "engine/runtime/Numeric.h"
#include "foundation/GameLog.h"

namespace game {

ArrayUtils::MultiIndexer::MultiIndexer(const std::vector<int32_t>& dimensions) {
    InitializeMultiIndexer(dimensions);
}

ArrayUtils::MultiIndexer::MultiIndexer(const mathutils::IntPair& dimensions) {
    InitializeMultiIndexer(PairIndices(dimensions));
}

ArrayUtils::MultiIndexer::MultiIndexer(const mathutils::IntTrio& dimensions) {
    InitializeMultiIndexer(TrioIndices(dimensions));
}

void ArrayUtils::MultiIndexer::InitializeMultiIndexer(const std::vector<int32_t>& dimensions) {
    // Falls back to one dimension of size 1, so the back() calls below have an element to read and
    // index 0 stays usable.
    if (dimensions.empty()) {
        GameLog::Log("ARUT:  MTIN: Received zero indexes for configuring a multi-dimensional collection");
        dimension_ = 1;
        dimensions_ = {1};
        dimensionBases = {1};
        size_ = 1;
        return;
    }
    dimensions_ = dimensions;
    dimension_ = static_cast<int32_t>(dimensions.size());
    dimensionBases.assign(dimensions.size(), 1);
    for (int32_t k = 0; k + 1 < dimension_; ++k) {
        // A base is the product of the dimensions before it: {3, 4, 2} gives {1, 3, 12}, and the
        // size is then 12 * 2 = 24.
        dimensionBases[k + 1] = engine::WrapMul(dimensionBases[k], dimensions[k]);
    }
    size_ = engine::WrapMul(dimensionBases.back(), dimensions.back());
}

int32_t ArrayUtils::MultiIndexer::ToIndex(const std::vector<int32_t>& indices) const {
    int32_t index = 0;
    const size_t count = std::min(indices.size(), dimensionBases.size());
    for (size_t k = 0; k < count; ++k) {
        index = engine::WrapAdd(index, engine::WrapMul(indices[k], dimensionBases[k]));
    }
    return index;
}

// Quotient and remainder from the last dimension down; a base of 0 or below takes nothing,
// so indexers with empty dimensions still end.
std::vector<int32_t> ArrayUtils::MultiIndexer::ToIndices(int32_t singleIndex) const {
    std::vector<int32_t> indices(static_cast<size_t>(dimension_), 0);
    int32_t remainder = singleIndex;
    // With bases {1, 3, 12}, 17 gives 1 and leaves 5, then 1 and leaves 2, then 2, so the result
    // is {2, 1, 1}. A negative index takes nothing and yields zeros.
    for (int32_t k = dimension_ - 1; k >= 0; --k) {
        const int32_t base = dimensionBases[k];
        if (base > 0 && remainder >= base) {
            const int32_t times = remainder / base;
            indices[k] += times;
            remainder -= times * base;
        }
    }
    return indices;
}

bool ArrayUtils::MultiIndexer::CanGetIndex(const std::vector<int32_t>& indices, int32_t& singleIndex) const {
    // One entry counts as a flat index even with several dimensions; the printing code passes {s}
    // this way.
    if (indices.size() == 1) {
        singleIndex = indices[0];
        if (IsValid(singleIndex)) {
            return true;
        }
        GameLog::Log("ARUT: CTMC: Problem with received single index: " + std::to_string(singleIndex) +
                     ",\n  which is outside the range of this array (whose indexes are 0 to " +
                     std::to_string(size_ - 1) + ")\n  dimensionBases: " + IntArrayToString(dimensionBases));
        return false;
    }
    // Stops an empty or wrongly sized tuple before ToIndex, which would add up whatever entries
    // match and return a plausible index.
    if (static_cast<int32_t>(indices.size()) != dimension_) {
        GameLog::Log("ARUT: CTMC: Received " + std::to_string(indices.size()) + " indexes for a " +
                     std::to_string(dimension_) + "-dimensional array");
        singleIndex = -1;
        return false;
    }
    singleIndex = ToIndex(indices);
    // The range test is on the flat sum. On failure singleIndex keeps that sum, while a wrong
    // count sets -1, so callers must go by the return value.
    if (IsValid(singleIndex)) {
        return true;
    }
    GameLog::Log("ARUT: CTMC: Problem converting indices: " + IntArrayToString(indices) + " indexes to a " +
                 std::to_string(dimension_) + "-dimensional index: " + std::to_string(singleIndex) +
                 ",\n  which is outside the range of this array (whose indexes are 0 to " +
                 std::to_string(size_ - 1) + ")\n  dimensionBases: " + IntArrayToString(dimensionBases));
    return false;
}

int32_t ArrayUtils::MultiIndexer::GetIndexResetsFor(int32_t singleIndex) const {
    if (singleIndex == 0) {
        return 0;
    }
    const std::vector<int32_t> now = ToIndices(singleIndex);
    const std::vector<int32_t> before = ToIndices(engine::WrapSub(singleIndex, 1));
    int32_t resets = 0;
    for (int32_t k = 0; k < dimension_; ++k) {
        // Counts a dimension that fell back to 0: with {3, 4, 2}, going from 11, which is {2, 3,
        // 0}, to 12, which is {0, 0, 1}, counts two, and the separator becomes two line breaks.
        if (now[k] == 0 && before[k] != 0) {
            ++resets;
        }
    }
    return resets;
}

std::string ArrayUtils::MultiIndexer::GetSeperatorFor(int32_t singleIndex) const {
    const int32_t resets = GetIndexResetsFor(singleIndex);
    if (resets == 0) {
        return ", ";
    }
    return std::string(static_cast<size_t>(resets), '\n');
}

}  // namespace game
