/*
 * Turns integer arrays into readable text and builds runs of consecutive integers.
 */
#include "collections/ArrayUtils.h"


namespace game {

std::string ArrayUtils::IntArrayToString(const std::vector<int32_t>* array) {
    if (array == nullptr) {
        return "NULL";
    }
    if (array->empty()) {
        return "EMPTY";
    }
    std::string text = std::to_string((*array)[0]);
    for (size_t i = 1; i < array->size(); ++i) {
        text += ", ";
        text += std::to_string((*array)[i]);
    }
    return text;
}

std::shared_ptr<std::vector<int32_t>> ArrayUtils::CountOutArray(int32_t upTo, int32_t startingAt) {
    // Counted in 64 bits because the span between two int32_t values can exceed int32_t. Both ends
    // belong to the run: upTo 5 with startingAt 3 gives 3 values.
    const int64_t count = static_cast<int64_t>(upTo) - startingAt + 1;
    if (count < 1) {
        return nullptr;
    }
    auto array = std::make_shared<std::vector<int32_t>>(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        (*array)[static_cast<size_t>(i)] = static_cast<int32_t>(startingAt + i);
    }
    return array;
}

}  // namespace game
