#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Holder of the game's own containers. Every collection type is nested here and defined in
// the header of its family (SmartCollectionLight.h, List.h, Buffer.h, MultiArray.h,
// ParallelCollection.h, FlagMultiArray.h, GeniList.h, WeightedList.h, Dynarray.h,
// ActiveArray.h, SmartDict.h).
class ArrayUtils {
public:
    ArrayUtils() = delete;

    // "NULL" for a missing array, "EMPTY" for an empty one, else the numbers joined by ", ".
    static std::string IntArrayToString(const std::vector<int32_t>* array);
    static std::string IntArrayToString(const std::vector<int32_t>& array) {
        return IntArrayToString(&array);
    }
    // startingAt, startingAt + 1, ..., upTo; none when upTo is below startingAt.
    static std::shared_ptr<std::vector<int32_t>> CountOutArray(int32_t upTo, int32_t startingAt = 0);

    // Smart collection root and its kinds.
    template <class T>
    class ClassTypeSmartCollectionLight;
    template <class T>
    class ClassTypeSmartCollection;
    template <class T>
    class List;
    template <class T>
    class Array;
    template <class T>
    class SmartCollection;

    template <class T>
    class ClassTypeSmartCollectionNumeric;
    template <class T>
    class Buffer;

    class MultiIndexer;
    template <class T>
    class ClassTypeMultiCollection;
    template <class T>
    class MultiArray;

    template <class T, class P>
    class ClassTypeParallelCollectionLight;
    template <class T, class P>
    class ClassTypeParallelCollection;
    template <class T>
    class ClassTypeBooleanedCollectionLight;
    template <class T>
    class ClassTypeBooleanedCollection;
    template <class T, class P>
    class ClassTypeParallelMultiCollection;
    template <class T>
    class ClassTypeBooleanedMultiCollection;
    template <class T>
    class BooleanedArray;
    template <class T>
    class BooleanedList;
    template <class T>
    class BooleanedMultiArray;

    template <class T>
    class ClassTypeTrinitiedMultiCollection;
    template <class T>
    class ClassTypeQuadedMultiCollection;
    template <class T>
    class TrinitiedMultiArray;
    template <class T>
    class QuadedMultiArray;

    template <class T>
    class ClassTypeReIndexedCollectionLight;
    template <class T>
    class ClassTypeReIndexedCollection;
    template <class T>
    class GeniList;
    template <class T>
    class ClassTypeWeightedCollection;
    template <class T>
    class WeightedList;
    template <class T>
    class WeightedListRandom;

    // Containers beside the smart collections.
    template <class T>
    class Dynarray;
    template <class T>
    class ActiveArray;
    template <class T>
    class ActiveArrayAdv;
    class ActiveCount;
    class ActiveAdvCount;
    template <class K, class V>
    class SmartDict;
};

}  // namespace game
