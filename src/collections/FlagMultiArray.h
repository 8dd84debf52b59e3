/*
 * Puts a flag made of two booleans, truth and special, beside every entry of a multi-dimensional
 * collection, in a three-state and a four-state variety. Every setter ends in its class's Write,
 * which replaces the whole flag through SetParallel, and the tests read it back through
 * GetParallel. The macros generate the overloads: pairs and trios become index arrays, and
 * CanGetIndex turns an array into the single index that the real work uses. A setter that changes
 * one half must therefore read the other half first or decide what it becomes. The two classes at
 * the end add construction only.
 */
#pragma once
#include <vector>

#include "collections/ParallelCollection.h"
#include "foundation/Tri.h"

namespace game {

namespace collections_detail {

// Needs a default-constructible Flag with assignable boolean and special members. Both halves are
// set, so nothing depends on the flag's own defaults.
template <class Flag>
Flag MakeFlag(bool truth, bool special) {
    Flag flag;
    flag.boolean = truth;
    flag.special = special;
    return flag;
}

}  // namespace collections_detail

// Every operation below comes in four shapes: a single index, an index array, an index pair
// and an index trio. The pair and trio shapes build an index array and go through it.
#define ARUT_FLAG_SHAPES_0(Name)                   \
    void Name(const mathutils::IntPair& indices) { \
        Name(PairIndices(indices));                \
    }                                              \
    void Name(const mathutils::IntTrio& indices) { \
        Name(TrioIndices(indices));                \
    }
// The value stands before the indices in every shape and is passed on unchanged.
#define ARUT_FLAG_SHAPES_1(Name)                               \
    void Name(bool value, const mathutils::IntPair& indices) { \
        Name(value, PairIndices(indices));                     \
    }                                                          \
    void Name(bool value, const mathutils::IntTrio& indices) { \
        Name(value, TrioIndices(indices));                     \
    }
// Property is the method asked of the stored flag. In the array shape, && stops the lookup when
// the indices don't resolve, so the answer is then false whatever the property; the pair and trio
// shapes inherit this.
#define ARUT_FLAG_TEST(Name, Property)                                       \
    bool Name(int32_t index) {                                               \
        return this->GetParallel(index).Property();                          \
    }                                                                        \
    bool Name(const std::vector<int32_t>& indices) {                         \
        int32_t singleIndex = -1;                                            \
        return this->CanGetIndex(indices, singleIndex) && Name(singleIndex); \
    }                                                                        \
    bool Name(const mathutils::IntPair& indices) {                           \
        return Name(PairIndices(indices));                                   \
    }                                                                        \
    bool Name(const mathutils::IntTrio& indices) {                           \
        return Name(TrioIndices(indices));                                   \
    }
// Negates the whole answer of Direct, including its false for indices that don't resolve. A
// negated test therefore answers true for such indices, and true is no proof that the entry
// exists.
#define ARUT_FLAG_NEGATED_TEST(Name, Direct)         \
    bool Name(int32_t index) {                       \
        return !Direct(index);                       \
    }                                                \
    bool Name(const std::vector<int32_t>& indices) { \
        return !Direct(indices);                     \
    }                                                \
    bool Name(const mathutils::IntPair& indices) {   \
        return !Direct(indices);                     \
    }                                                \
    bool Name(const mathutils::IntTrio& indices) {   \
        return !Direct(indices);                     \
    }
// Builds the array, pair and trio shapes on a single-index overload that the class must supply
// itself. Indices that don't resolve leave every flag as it was, and the caller gets no result to
// tell.
#define ARUT_FLAG_BY_INDICES_0(Name)                   \
    void Name(const std::vector<int32_t>& indices) {   \
        int32_t singleIndex = -1;                      \
        if (this->CanGetIndex(indices, singleIndex)) { \
            Name(singleIndex);                         \
        }                                              \
    }                                                  \
    ARUT_FLAG_SHAPES_0(Name)
// Same as the macro above for setters that take a value. It serves only the form with one bool;
// the overloads with two bools are written out by hand.
#define ARUT_FLAG_BY_INDICES_1(Name)                             \
    void Name(bool value, const std::vector<int32_t>& indices) { \
        int32_t singleIndex = -1;                                \
        if (this->CanGetIndex(indices, singleIndex)) {           \
            Name(value, singleIndex);                            \
        }                                                        \
    }                                                            \
    ARUT_FLAG_SHAPES_1(Name)

// Multi-dimensional collection with a three-state flag (Tri) beside every entry.
template <class T>
class ArrayUtils::ClassTypeTrinitiedMultiCollection
    : public ArrayUtils::ClassTypeParallelMultiCollection<T, mathutils::Tri> {
    using FlagType = mathutils::Tri;

public:
    // Ends in a write with special off, so flagging an entry also takes away its special mark. The
    // four-state Flag keeps it.
    void Flag(int32_t singleIndex) { FlagAs(true, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(Flag)
    void FlagAs(bool trueOrFalse, int32_t singleIndex) { Write(singleIndex, trueOrFalse, false); }
    ARUT_FLAG_BY_INDICES_1(FlagAs)
    void FlagSpecialTrue(int32_t singleIndex) { FlagSpecialTrueAs(true, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(FlagSpecialTrue)
    void FlagSpecialTrueAs(bool specialTrueOrFalse, int32_t singleIndex) {
        // Write replaces both halves, so the present truth is read first and carried over. Marking
        // an entry whose truth is off writes false together with special, and the tests of Tri
        // decide how that pair reads.
        Write(singleIndex, IsTrue(singleIndex), specialTrueOrFalse);
    }
    ARUT_FLAG_BY_INDICES_1(FlagSpecialTrueAs)
    void FlagAs(bool trueOrFalse, bool specialTrueOrNot, int32_t singleIndex) {
        // Both halves are given, so the entry's earlier state plays no part.
        Write(singleIndex, trueOrFalse, specialTrueOrNot);
    }
    void FlagAs(bool trueOrFalse, bool specialTrueOrNot, const std::vector<int32_t>& indices) {
        int32_t singleIndex = -1;
        // Without a resolved index there is nothing to write, and the call ends with no change.
        if (this->CanGetIndex(indices, singleIndex)) {
            FlagAs(trueOrFalse, specialTrueOrNot, singleIndex);
        }
    }

    // All of these ask the flag directly, IsFalse and the IsNot tests included. For an index array
    // that doesn't resolve, IsTrue and IsFalse are thus both false, so one can't stand in for the
    // negation of the other.
    ARUT_FLAG_TEST(IsTrue, IsTrue)
    ARUT_FLAG_TEST(IsFalse, IsFalse)
    ARUT_FLAG_TEST(IsSpecialTrue, IsSpecialTrue)
    ARUT_FLAG_TEST(IsNormalTrue, IsNormalTrue)
    ARUT_FLAG_TEST(IsNormal, IsNormal)
    ARUT_FLAG_TEST(IsNotSpecialTrue, IsNotSpecialTrue)
    ARUT_FLAG_TEST(IsNotNormalTrue, IsNotNormalTrue)

protected:
    ClassTypeTrinitiedMultiCollection() = default;

private:
    // The one place where this class stores a flag. It overwrites both halves, so callers must
    // pass the half they want kept; the index goes to SetParallel as it came.
    void Write(int32_t singleIndex, bool truth, bool special) {
        this->SetParallel(singleIndex, collections_detail::MakeFlag<FlagType>(truth, special));
    }
};

// Multi-dimensional collection with a four-state flag (Quad) beside every entry.
template <class T>
class ArrayUtils::ClassTypeQuadedMultiCollection
    : public ArrayUtils::ClassTypeParallelMultiCollection<T, mathutils::Quad> {
    using FlagType = mathutils::Quad;

public:
    // Turns truth on and leaves special alone: normal false becomes normal true, and special false
    // becomes special true.
    void Flag(int32_t singleIndex) { FlagAs(true, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(Flag)
    void FlagAs(bool trueOrFalse, int32_t singleIndex) {
        // The special half is read from the same entry and written back, which is what keeps the
        // two halves independent here.
        Write(singleIndex, trueOrFalse, IsSpecial(singleIndex));
    }
    ARUT_FLAG_BY_INDICES_1(FlagAs)
    void FlagSpecial(int32_t singleIndex) { FlagSpecialAs(true, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(FlagSpecial)
    void FlagSpecialAs(bool specialOrNormal, int32_t singleIndex) {
        // The mirror of the one-value FlagAs: truth is carried over and only special changes, so a
        // normal true entry becomes special true and can go back again.
        Write(singleIndex, IsTrue(singleIndex), specialOrNormal);
    }
    ARUT_FLAG_BY_INDICES_1(FlagSpecialAs)
    void FlagNormalTrue(int32_t singleIndex) { FlagAs(true, false, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(FlagNormalTrue)
    void FlagNormalFalse(int32_t singleIndex) { FlagAs(false, false, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(FlagNormalFalse)
    void FlagSpecialTrue(int32_t singleIndex) { FlagAs(true, true, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(FlagSpecialTrue)
    void FlagSpecialFalse(int32_t singleIndex) { FlagAs(false, true, singleIndex); }
    ARUT_FLAG_BY_INDICES_0(FlagSpecialFalse)
    void FlagAs(bool trueOrFalse, bool specialOrNormal, int32_t singleIndex) {
        // The four setters that name a complete state end here. Nothing is read first, so the
        // result is the same whatever the entry held before.
        Write(singleIndex, trueOrFalse, specialOrNormal);
    }
    void FlagAs(bool trueOrFalse, bool specialOrNormal, const std::vector<int32_t>& indices) {
        int32_t singleIndex = -1;
        // Resolves once and hands over to the single-index form; the pair and trio forms below
        // come through here too, so indices that don't resolve change nothing in any of them.
        if (this->CanGetIndex(indices, singleIndex)) {
            FlagAs(trueOrFalse, specialOrNormal, singleIndex);
        }
    }
    void FlagAs(bool trueOrFalse, bool specialOrNormal, const mathutils::IntPair& indices) {
        FlagAs(trueOrFalse, specialOrNormal, PairIndices(indices));
    }
    void FlagAs(bool trueOrFalse, bool specialOrNormal, const mathutils::IntTrio& indices) {
        FlagAs(trueOrFalse, specialOrNormal, TrioIndices(indices));
    }

    // Six states and halves are read from the flag, and the rest are their negations, so each
    // opposite pair always disagrees, even for indices that don't resolve. HasTrue excludes only
    // normal false and HasFalse only special true, so a normal true or special false entry answers
    // true to both.
    ARUT_FLAG_TEST(IsTrue, IsTrue)
    ARUT_FLAG_TEST(IsSpecial, IsSpecial)
    ARUT_FLAG_TEST(IsNormalTrue, IsNormalTrue)
    ARUT_FLAG_TEST(IsNormalFalse, IsNormalFalse)
    ARUT_FLAG_TEST(IsSpecialTrue, IsSpecialTrue)
    ARUT_FLAG_TEST(IsSpecialFalse, IsSpecialFalse)
    ARUT_FLAG_NEGATED_TEST(IsFalse, IsTrue)
    ARUT_FLAG_NEGATED_TEST(IsNormal, IsSpecial)
    ARUT_FLAG_NEGATED_TEST(IsNotNormalTrue, IsNormalTrue)
    ARUT_FLAG_NEGATED_TEST(IsNotNormalFalse, IsNormalFalse)
    ARUT_FLAG_NEGATED_TEST(IsNotSpecialTrue, IsSpecialTrue)
    ARUT_FLAG_NEGATED_TEST(IsNotSpecialFalse, IsSpecialFalse)
    ARUT_FLAG_NEGATED_TEST(HasTrue, IsNormalFalse)
    ARUT_FLAG_NEGATED_TEST(HasFalse, IsSpecialTrue)

protected:
    ClassTypeQuadedMultiCollection() = default;

private:
    // Counterpart of the three-state Write, with the same duty on callers to supply both halves.
    void Write(int32_t singleIndex, bool truth, bool special) {
        this->SetParallel(singleIndex, collections_detail::MakeFlag<FlagType>(truth, special));
    }
};

#undef ARUT_FLAG_SHAPES_0
#undef ARUT_FLAG_SHAPES_1
#undef ARUT_FLAG_TEST
#undef ARUT_FLAG_NEGATED_TEST
#undef ARUT_FLAG_BY_INDICES_0
#undef ARUT_FLAG_BY_INDICES_1

// The three-state collection that can be created directly. The flag class above has a protected
// constructor that starts no set-up, so each constructor here must call
// InitializeParallelMultiCollection; they differ only in how the dimensions are given.
template <class T>
class ArrayUtils::TrinitiedMultiArray : public ArrayUtils::ClassTypeTrinitiedMultiCollection<T> {
public:
    static constexpr const char* classCode = "TRMA";
    static constexpr const char* className = "Trinitied Multi-Dimensional Array";
    static constexpr bool startFull = true;

    // Being explicit, it keeps a plain list of numbers from silently turning into an array where
    // one is expected.
    explicit TrinitiedMultiArray(const std::vector<int32_t>& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit TrinitiedMultiArray(const mathutils::IntPair& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit TrinitiedMultiArray(const mathutils::IntTrio& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
};

// The four-state counterpart, built the same way. It suits entries whose truth must change without
// losing their special mark, since the one-value setters here keep the other half.
template <class T>
class ArrayUtils::QuadedMultiArray : public ArrayUtils::ClassTypeQuadedMultiCollection<T> {
public:
    static constexpr const char* classCode = "QDMA";
    static constexpr const char* className = "Quaded Multi-Dimensional Array";
    static constexpr bool startFull = true;

    explicit QuadedMultiArray(const std::vector<int32_t>& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit QuadedMultiArray(const mathutils::IntPair& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit QuadedMultiArray(const mathutils::IntTrio& dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
};

}  // namespace game
