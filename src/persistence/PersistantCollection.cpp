/*
 * Supplies the int32_t operations that the array template calls through its virtual hooks. Each
 * one works directly on the shared vector without a bounds check, so the caller must have loaded
 * values and validated the index first.
 */
#include "persistence/PersistantCollection.h"

namespace game {

int32_t PersistantCollection::IntArray::GetSummed(int32_t sum, int32_t index) const {
    return engine::WrapAdd(sum, (*values)[static_cast<size_t>(index)]);
}

// Adds to an element that already exists and returns the new value; the array does not grow. Only
// memory changes here.
int32_t PersistantCollection::IntArray::AppendAt(int32_t index, int32_t amount) {
    int32_t& element = (*values)[static_cast<size_t>(index)];
    element = engine::WrapAdd(element, amount);
    return element;
}

float PersistantCollection::IntArray::GetValueAsFloat(int32_t index) const {
    return static_cast<float>((*values)[static_cast<size_t>(index)]);
}

bool PersistantCollection::IntArray::IsEqualTo(const int32_t& value, int32_t index) const {
    return (*values)[static_cast<size_t>(index)] == value;
}

// Compares an element with its right neighbour, so index may be at most size - 2. The pair 5, 3
// gives true; the equal pair 3, 3 gives false.
bool PersistantCollection::IntArray::IsOutOfOrder(int32_t index) const {
    return (*values)[static_cast<size_t>(index)] > (*values)[static_cast<size_t>(index) + 1];
}

void PersistantCollection::IntArray::WriteValueToStore(const std::string& elementKey, int32_t index) {
    SafePrefs::SetInt(elementKey, (*values)[static_cast<size_t>(index)]);
}

void PersistantCollection::IntArray::ReadValueFromStore(const std::string& elementKey, int32_t index) {
    (*values)[static_cast<size_t>(index)] = SafePrefs::GetInt(elementKey);
}

std::string PersistantCollection::IntArray::GetValueAsString(int32_t index,
                                                             std::string_view /*format*/) const {
    return engine::ToString((*values)[static_cast<size_t>(index)]);
}

}  // namespace game
