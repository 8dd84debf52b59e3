#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Debug.h"
#include "tables/DataTableRow.h"
#include "tables/SheetSource.h"

namespace game {

// A sheet's table: rows in file order and an index from key to row. A concrete table calls
// Init() from its own constructor, because the virtual slots do not reach it from here.
template <class TRow>
class DataTable {
public:
    virtual ~DataTable() = default;
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    virtual std::unique_ptr<TRow> GetRowFactory() const { return std::make_unique<TRow>(); }  // the prototype
    virtual int GetKey(const TRow& row) const { return row.GetId(); }
    virtual void BuildIndex();  // a later row with the same key replaces the earlier one

    // The sheet from the built-in resources; false when it is there but refused. A missing sheet
    // loads nothing and is no failure.
    bool Load();
    // The sheet format: an unsigned row count, then exactly that many records and nothing after.
    // A damaged sheet is refused whole: no row is added, the error log names the sheet and the
    // reason, LoadError() keeps the reason and the answer is false.
    bool ReadRows(std::span<const uint8_t> bytes);
    const std::string& LoadError() const { return loadError_; }  // empty unless the last read was refused

    const TRow* GetRow(int key) const;                                     // nullptr when no row has the key
    const std::vector<const TRow*>& GetRows() const { return rowView_; }   // file order

protected:
    DataTable() = default;
    void Init() {
        Load();
        BuildIndex();
    }

private:
    std::vector<std::unique_ptr<TRow>> rows_;
    std::vector<const TRow*> rowView_;
    std::unordered_map<int, const TRow*> index_;
    std::string loadError_;
};

template <class TRow>
void DataTable<TRow>::BuildIndex() {
    index_.clear();
    for (const TRow* row : rowView_) {
        index_[GetKey(*row)] = row;
    }
}

template <class TRow>
bool DataTable<TRow>::Load() {
    const std::unique_ptr<TRow> prototype = GetRowFactory();
    const std::optional<std::vector<uint8_t>> bytes = SheetSource::Load(prototype->GetSheetName());
    if (!bytes) {
        return true;
    }
    return ReadRows(*bytes);
}

template <class TRow>
bool DataTable<TRow>::ReadRows(std::span<const uint8_t> bytes) {
    const std::unique_ptr<TRow> prototype = GetRowFactory();
    const size_t kept = rows_.size();
    try {
        if (bytes.size() > static_cast<size_t>(INT_MAX)) {
            throw SheetFormatError("sheet larger than 2 GB");
        }
        SheetReader header(bytes, 0, bytes.size());
        const uint32_t count = header.ReadUInt32();
        // Every record takes at least its 2-byte length.
        if (count > (bytes.size() - 4) / 2) {
            throw SheetFormatError("row count " + std::to_string(count) + " is more than " +
                                   std::to_string(bytes.size()) + " bytes can hold");
        }
        rows_.reserve(kept + count);
        rowView_.reserve(kept + count);
        int offset = 4;
        for (uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<DataTableRow> made = prototype->CreateRow();
            TRow* row = dynamic_cast<TRow*>(made.get());
            if (row == nullptr) {
                throw SheetFormatError("row factory made a row of another class");
            }
            offset = row->Parse(bytes, offset);
            if (offset <= 0) {
                throw SheetFormatError("record " + std::to_string(i) + " rejected");
            }
            made.release();
            rows_.emplace_back(row);
            rowView_.push_back(row);
        }
        if (static_cast<size_t>(offset) != bytes.size()) {
            throw SheetFormatError(std::to_string(bytes.size() - static_cast<size_t>(offset)) +
                                   " bytes after the last record at offset " + std::to_string(offset));
        }
    } catch (const std::exception& error) {
        // None of the sheet's rows stays. A sheet that does not load is an error whether or not
        // the game log is on.
        rows_.resize(kept);
        rowView_.resize(kept);
        loadError_ = error.what();
        engine::Debug::LogError("DTBL: ERROR: " + std::string(prototype->GetSheetName()) +
                                ": sheet refused: " + loadError_);
        return false;
    }
    loadError_.clear();
    return true;
}

template <class TRow>
const TRow* DataTable<TRow>::GetRow(int key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
}

}  // namespace game
