/*
 * Lets values held in one flat run be read and written by index tuples. The MultiIndexer is built
 * first from the dimensions, and its size becomes the length asked of the base collection. The
 * tuple operators return a TupleCell, a proxy that waits until it is read or assigned and then
 * calls its owner's GetAt or SetAt, which get a flat index from the indexer before touching
 * storage. A refused tuple reads as a default value, and a write to it is dropped. Printing walks
 * the flat order with separators from the indexer.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collections/SmartCollectionLight.h"
#include "foundation/IntPair.h"

namespace game {

// Index tuples over fixed dimensions to one flat index and back; the first dimension varies
// fastest. Refused tuples are logged through GameLog.
class ArrayUtils::MultiIndexer {
public:
    explicit MultiIndexer(const std::vector<int32_t>& dimensions);
    explicit MultiIndexer(const mathutils::IntPair& dimensions);
    explicit MultiIndexer(const mathutils::IntTrio& dimensions);

    int32_t Dimension() const { return dimension_; }
    const std::vector<int32_t>& Dimensions() const { return dimensions_; }
    int32_t Size() const { return size_; }

    int32_t ToIndex(const std::vector<int32_t>& indices) const;  // no check; extra entries ignored
    std::vector<int32_t> ToIndices(int32_t singleIndex) const;   // no check
    bool CanGetIndex(const std::vector<int32_t>& indices, int32_t& singleIndex) const;  // logs refusals
    int32_t GetIndexResetsFor(int32_t singleIndex) const;    // dimensions that wrap to 0 at singleIndex
    std::string GetSeperatorFor(int32_t singleIndex) const;  // ", " or one line break per wrap

private:
    void InitializeMultiIndexer(const std::vector<int32_t>& dimensions);
    // With a size of 0 or below no index passes, so a collection with an empty dimension refuses
    // every tuple.
    bool IsValid(int32_t singleIndex) const { return singleIndex >= 0 && singleIndex < size_; }

    // Flat step of each dimension: with bases {1, 3, 12} the tuple {2, 1, 1} lands on 2 + 3 + 12 =
    // 17.
    std::vector<int32_t> dimensionBases;
    int32_t dimension_ = 0;
    std::vector<int32_t> dimensions_;
    int32_t size_ = 0;
};

inline std::vector<int32_t> PairIndices(const mathutils::IntPair& pair) {
    return {pair.x, pair.y};
}
inline std::vector<int32_t> TrioIndices(const mathutils::IntTrio& trio) {
    return {trio.x, trio.y, trio.z};
}

namespace collections_detail {

// Reads and writes one cell of a multi-dimensional collection by its index tuple.
template <class Owner, class T>
class TupleCell {
public:
    TupleCell(Owner* owner, std::vector<int32_t> indices) : owner_(owner), indices_(std::move(indices)) {}
    // The lookup runs at each conversion, so a stored cell shows the value of that moment, not the
    // one held when it was created.
    operator T() const { return owner_->GetAt(indices_); }
    TupleCell& operator=(const T& value) {
        owner_->SetAt(indices_, value);
        return *this;
    }
    T Value() const { return owner_->GetAt(indices_); }

private:
    // A plain pointer beside an own copy of the tuple, so a cell must not be used after its
    // collection is gone.
    Owner* owner_;
    std::vector<int32_t> indices_;
};

}  // namespace collections_detail

// A smart collection whose cells are addressed through a MultiIndexer, in flat order.
template <class T>
class ArrayUtils::ClassTypeMultiCollection : public ArrayUtils::ClassTypeSmartCollectionLight<T> {
    using Base = ArrayUtils::ClassTypeSmartCollectionLight<T>;

public:
    using Cell = collections_detail::TupleCell<ClassTypeMultiCollection, T>;
    using Base::operator[];
    using Base::ToString;
    Cell operator[](const std::vector<int32_t>& indices) { return Cell(this, indices); }
    Cell operator[](const mathutils::IntPair& indexPair) { return Cell(this, PairIndices(indexPair)); }
    Cell operator[](const mathutils::IntTrio& indexTrio) { return Cell(this, TrioIndices(indexTrio)); }

    std::string ToString() override;  // the cells as a grid: ", " inside a row, line breaks between
    const MultiIndexer& Indexer() const { return *indexer; }

protected:
    ClassTypeMultiCollection() = default;
    // The indexer must exist before the base is set up, since its size is the length: {3, 4, 2}
    // asks for 24 slots. The pair and trio forms become a vector and end up here.
    void InitializeSmartMultiCollection(const std::vector<int32_t>& dimensions, bool startFull,
                                        std::string classCode, std::string className) {
        indexer = std::make_unique<MultiIndexer>(dimensions);
        this->InitializeSmartCollection(indexer->Size(), startFull, std::move(classCode),
                                        std::move(className));
    }
    void InitializeSmartMultiCollection(const mathutils::IntPair& dimensions, bool startFull,
                                        std::string classCode, std::string className) {
        InitializeSmartMultiCollection(PairIndices(dimensions), startFull, std::move(classCode),
                                       std::move(className));
    }
    void InitializeSmartMultiCollection(const mathutils::IntTrio& dimensions, bool startFull,
                                        std::string classCode, std::string className) {
        InitializeSmartMultiCollection(TrioIndices(dimensions), startFull, std::move(classCode),
                                       std::move(className));
    }

    std::unique_ptr<MultiIndexer> indexer;

private:
    friend Cell;
    T GetAt(const std::vector<int32_t>& indices) {
        int32_t singleIndex = -1;
        return indexer->CanGetIndex(indices, singleIndex) ? this->Get(singleIndex) : T{};
    }
    void SetAt(const std::vector<int32_t>& indices, const T& value) {
        int32_t singleIndex = -1;
        if (indexer->CanGetIndex(indices, singleIndex)) {
            this->Set(singleIndex, value);
        }
    }
};

// Full from construction. It derives from the light base rather than from
// ClassTypeSmartCollection, so it does not take on that class's Add, AddNew and Insert.
template <class T>
class ArrayUtils::MultiArray : public ArrayUtils::ClassTypeMultiCollection<T> {
public:
    static constexpr const char* classCode = "MDAR";
    static constexpr const char* className = "Multi-Array";
    static constexpr bool startFull = true;

    explicit MultiArray(const std::vector<int32_t>& dimensions) {
        this->InitializeSmartMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit MultiArray(const mathutils::IntPair& dimensions) {
        this->InitializeSmartMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit MultiArray(const mathutils::IntTrio& dimensions) {
        this->InitializeSmartMultiCollection(dimensions, startFull, classCode, className);
    }
};

template <class T>
std::string ArrayUtils::ClassTypeMultiCollection<T>::ToString() {
    std::string text;
    if (!this->CanReturnString(text)) {
        return text;
    }
    text = entry::Text(GetAt({0}));
    for (int32_t s = 1; s < indexer->Size(); ++s) {
        // The separator stands before cell s and depends on the wraps at s: with dimensions {2,
        // 2}, cells 0 and 1 share a line, then a line break, then 2 and 3.
        text += indexer->GetSeperatorFor(s);
        text += entry::Text(GetAt({s}));
    }
    return text;
}

}  // namespace game
