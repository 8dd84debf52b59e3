/*
 * Builds a dictionary and a running average out of simpler stored values. The dictionary template
 * works through virtual hooks for finding, reading, changing and appending entries, and
 * IntDictionary answers those hooks with one int array for keys and one for values. RunningValue
 * is composed in the same way from a sum and a count. The arrays and ints do the actual storing,
 * so the store hooks of the composed classes are stubs. In both cases a configure call has to
 * create the parts before anything else is used; the IntDictionary constructors make that call
 * themselves, while a RunningValue may be configured later.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/PersistantCollection.h"

namespace game {

// A dictionary kept as two persisted arrays of equal length, keys under K+"Keys" and values under
// K+"Values", matched by position. Nothing is stored under K itself.
template <class TKey, class TValue>
class PersistantCollection::ClassTypePersistantDictionary : public ClassTypePersistant {
public:
    // Reads through GetValue(key) and writes through Set(key, value).
    class Entry {
    public:
        // Nothing is cached here, so an Entry that is kept shows whatever the dictionary holds for
        // the key at the time of each read.
        operator TValue() const { return owner_->GetValue(key_); }
        Entry& operator=(const TValue& value) {
            owner_->Set(key_, value);
            return *this;
        }
        // Makes d[a] = d[b] copy the stored value from b to a. A memberwise assignment would
        // instead point the left Entry at the other key and leave the dictionary unchanged.
        Entry& operator=(const Entry& other) { return *this = static_cast<TValue>(other); }
        // Copying, unlike assigning, gives a second Entry for the same dictionary and key and
        // writes nothing. It is declared because the assignment operator above makes relying on
        // the implicit copy constructor deprecated.
        Entry(const Entry&) = default;

    private:
        // The constructor is private, so new entries come from operator[] and others are copies of
        // those.
        friend class ClassTypePersistantDictionary;
        Entry(ClassTypePersistantDictionary* owner, TKey key) : owner_(owner), key_(std::move(key)) {}
        // Not owned: an Entry must not outlive its dictionary.
        ClassTypePersistantDictionary* owner_;
        // The Entry's own copy, so the key passed to operator[] may be a temporary.
        TKey key_;
    };

    // Neither looks up nor inserts the key. Writing d[5] on its own leaves the dictionary as it
    // was; only reading or assigning the Entry reaches GetValue or Set.
    Entry operator[](const TKey& key) { return Entry(this, key); }
    int32_t Count();
    bool IsEmpty() { return Count() == 0; }
    bool HasEntries() { return Count() > 0; }
    TValue GetValue(const TKey& key);
    TValue GetValue(const TKey& key, bool& found);  // the default value for an absent key
    void Set(const TKey& key, const TValue& value);
    void Add(const TKey& key, const TValue& value);  // a present key logs and changes nothing
    bool TryAdd(const TKey& key, const TValue& value);
    // Still performs the TryAdd and only flips its answer, so it is not a mere test.
    bool TryAddNot(const TKey& key, const TValue& value) { return !TryAdd(key, value); }
    // Uses the configured step, which is 1 for an IntDictionary.
    TValue Increment(const TKey& key) { return Increment(key, incrementStep); }
    TValue Increment(const TKey& key, const TValue& amount);
    bool ContainsKey(const TKey& key);
    bool ContainsKey(const TKey& key, int32_t& index);
    bool ContainsKeyNot(const TKey& key) { return !ContainsKey(key); }
    // The index is filled in by ContainsKey just as in the positive form; only the answer is
    // flipped.
    bool ContainsKeyNot(const TKey& key, int32_t& index) { return !ContainsKey(key, index); }
    bool ContainsValue(const TValue& value);
    bool ContainsValue(const TValue& value, int32_t& index);
    bool ContainsValueNot(const TValue& value) { return !ContainsValue(value); }
    bool ContainsValueNot(const TValue& value, int32_t& index) { return !ContainsValue(value, index); }
    TKey GetKeyAt(int32_t index);      // an index outside 0..Count-1 answers the key type's default
    TValue GetValueAt(int32_t index);  // an index outside 0..Count-1 answers the default value
    std::vector<TKey> Keys();
    std::vector<TValue> Values();
    // Ascending is the default direction.
    void Sort() { Sort(true); }
    void Sort(bool ascending);
    void Clear() { ClearArrays(); }
    // With three entries 0, 1 and 2 are valid; an empty dictionary has no valid index. A negative
    // index is refused without asking for the count.
    bool IsValidIndex(int32_t index) { return index >= 0 && index < Count(); }
    std::string ToString();
    std::string GetEntryText(int32_t index);  // "key:value", or "Invalid"

    // These suffixes are part of the stored keys, so changing one would cut existing saves off
    // from their entries.
    static constexpr std::string_view keysSuffix = "Keys";
    static constexpr std::string_view valuesSuffix = "Values";
    static constexpr std::string_view entryFormat = "{0}:{1}";

protected:
    // The dictionary has no value of its own to write or read; the two arrays see to their own
    // storage.
    void WriteToStore() override {}
    bool ReadFromStore() override { return false; }

    // The hooks from here on are pure virtual, so they can be called only once the derived object
    // exists, not from a constructor of this template.
    virtual void CreateArrays(const std::string& keysKey, const std::string& keysName,
                              const std::string& valuesKey, const std::string& valuesName) = 0;
    virtual std::vector<TKey> GetKeysArray() = 0;  // empty when the part holds nothing
    virtual std::vector<TValue> GetValuesArray() = 0;
    // Replaces all keys at once. Any reordering must go through SetValuesArray too, with the same
    // order, or the pairs no longer match.
    virtual void SetKeysArray(const std::vector<TKey>& array) = 0;
    virtual void SetValuesArray(const std::vector<TValue>& array) = 0;
    virtual void SetValueAt(int32_t index, const TValue& value) = 0;
    // Changes the value in place and leaves its position, and so its key, alone.
    virtual TValue AddToValueAt(int32_t index, const TValue& amount) = 0;
    virtual bool FindKey(const TKey& key, int32_t& index) = 0;
    virtual bool FindValue(const TValue& value, int32_t& index) = 0;
    virtual void AppendEntry(const TKey& key, const TValue& value) = 0;
    virtual void ClearArrays() = 0;
    // Has to be a strict order, false for equal keys, as the int version's a < b is.
    virtual bool IsLess(const TKey& a, const TKey& b) const = 0;
    virtual bool AreEqual(const TValue& a, const TValue& b) const = 0;
    virtual int32_t KeysLength() = 0;
    virtual int32_t ValuesLength() = 0;
    virtual std::string EntryText(const TKey& key, const TValue& value) const = 0;

    // Has to be called from the derived constructor's body: by then virtual calls reach the
    // derived overrides and the members that hold the arrays have been constructed.
    void ConfigurePersistantDictionary(std::string_view key, std::string_view name,
                                       std::string_view ownerName, bool autoSortIn, TValue defaultValueIn,
                                       TValue incrementStepIn);

    bool autoSort = false;
    bool isSorted = false;
    // Value-initialised, so both this and the step are 0 for an int type until configured.
    TValue defaultValue{};
    TValue incrementStep{};

private:
    bool Find(const TKey& key, int32_t& index);  // loads, then the first equal key
    void Insert(const TKey& key, const TValue& value);
};

class PersistantCollection::IntDictionary
    : public PersistantCollection::ClassTypePersistantDictionary<int32_t, int32_t> {
public:
    explicit IntDictionary(std::string_view key) : IntDictionary(key, "", "", false, 0) {}
    IntDictionary(std::string_view key, std::string_view name) : IntDictionary(key, name, "", false, 0) {}
    // The same_as<bool> constraint accepts a real bool only. With a plain bool parameter, a string
    // literal given as the name would convert to bool in preference to string_view, and the name
    // would turn into a sort flag. It also keeps (key, 5) a default value and (key, true) a sort
    // flag.
    IntDictionary(std::string_view key, std::same_as<bool> auto autoSortIn)
        : IntDictionary(key, "", "", autoSortIn, 0) {}
    IntDictionary(std::string_view key, int32_t defaultValueIn)
        : IntDictionary(key, "", "", false, defaultValueIn) {}
    IntDictionary(std::string_view key, std::string_view name, std::same_as<bool> auto autoSortIn)
        : IntDictionary(key, name, "", autoSortIn, 0) {}
    IntDictionary(std::string_view key, std::string_view name, int32_t defaultValueIn)
        : IntDictionary(key, name, "", false, defaultValueIn) {}
    IntDictionary(std::string_view key, std::string_view name, std::string_view owner)
        : IntDictionary(key, name, owner, false, 0) {}
    IntDictionary(std::string_view key, std::same_as<bool> auto autoSortIn, int32_t defaultValueIn)
        : IntDictionary(key, "", "", autoSortIn, defaultValueIn) {}
    IntDictionary(std::string_view key, std::string_view name, std::same_as<bool> auto autoSortIn,
                  int32_t defaultValueIn)
        : IntDictionary(key, name, "", autoSortIn, defaultValueIn) {}
    IntDictionary(std::string_view key, std::string_view name, std::string_view owner,
                  std::same_as<bool> auto autoSortIn)
        : IntDictionary(key, name, owner, autoSortIn, 0) {}
    IntDictionary(std::string_view key, std::string_view name, std::string_view owner, int32_t defaultValueIn)
        : IntDictionary(key, name, owner, false, defaultValueIn) {}
    // The other constructors all end here, filling in an empty name and owner, no sorting and a
    // default value of 0 where these are not given.
    IntDictionary(std::string_view key, std::string_view name, std::string_view owner, bool autoSortIn,
                  int32_t defaultValueIn) {
        ConfigurePersistantDictionary(key, name, owner, autoSortIn, defaultValueIn, 1);
    }

protected:
    void CreateArrays(const std::string& keysKey, const std::string& keysName, const std::string& valuesKey,
                      const std::string& valuesName) override;
    std::vector<int32_t> GetKeysArray() override;
    std::vector<int32_t> GetValuesArray() override;
    void SetKeysArray(const std::vector<int32_t>& array) override { keyArray->Set(array); }
    void SetValuesArray(const std::vector<int32_t>& array) override { valueArray->Set(array); }
    void SetValueAt(int32_t index, const int32_t& value) override { valueArray->Set(index, value); }
    // Returns what the array's own Append answers, so no second lookup is needed after the change.
    int32_t AddToValueAt(int32_t index, const int32_t& amount) override {
        return valueArray->Append(index, amount);
    }
    // The array reports the position through index, which the caller can then use on the value
    // array.
    bool FindKey(const int32_t& key, int32_t& index) override { return keyArray->Contains(key, index); }
    bool FindValue(const int32_t& value, int32_t& index) override {
        return valueArray->Contains(value, index);
    }
    void AppendEntry(const int32_t& key, const int32_t& value) override;
    void ClearArrays() override;
    bool IsLess(const int32_t& a, const int32_t& b) const override { return a < b; }
    bool AreEqual(const int32_t& a, const int32_t& b) const override { return a == b; }
    int32_t KeysLength() override;
    int32_t ValuesLength() override;
    std::string EntryText(const int32_t& key, const int32_t& value) const override;

private:
    // Both pointers are null until CreateArrays has run, and the hooks use them without a check.
    std::unique_ptr<IntArray> keyArray;
    std::unique_ptr<IntArray> valueArray;
};

// A persisted sum and count under K+"Sum" and K+"Count", answering their average.
class PersistantCollection::RunningValue : public ClassTypePersistant {
public:
    // ConfigureRunningValue must follow before values are added or averages asked for.
    RunningValue() = default;  // unconfigured
    // Tests the pointers directly rather than going through Sum() and CountPart(), which would
    // throw on an unconfigured value; here that case simply has no parts to forget.
    void ForgetLoadedValue() override {  // both parts read the store again
        ClassTypePersistant::ForgetLoadedValue();
        if (sum) {
            sum->ForgetLoadedValue();
        }
        if (count) {
            count->ForgetLoadedValue();
        }
    }
    explicit RunningValue(std::string_view key) { ConfigureRunningValue(key, "", "", {}, {}); }
    RunningValue(std::string_view key, std::string_view name) {
        ConfigureRunningValue(key, name, "", {}, {});
    }
    // The empty optional leaves the count unspecified, and ConfigureRunningValue then starts it at
    // 0.
    RunningValue(std::string_view key, int32_t startingSum) {
        ConfigureRunningValue(key, "", "", startingSum, {});
    }
    RunningValue(std::string_view key, std::string_view name, std::string_view owner) {
        ConfigureRunningValue(key, name, owner, {}, {});
    }
    RunningValue(std::string_view key, std::string_view name, int32_t startingSum) {
        ConfigureRunningValue(key, name, "", startingSum, {});
    }
    RunningValue(std::string_view key, int32_t startingSum, int32_t startingCount) {
        ConfigureRunningValue(key, "", "", startingSum, startingCount);
    }
    RunningValue(std::string_view key, std::string_view name, std::string_view owner, int32_t startingSum) {
        ConfigureRunningValue(key, name, owner, startingSum, {});
    }
    RunningValue(std::string_view key, std::string_view name, int32_t startingSum, int32_t startingCount) {
        ConfigureRunningValue(key, name, "", startingSum, startingCount);
    }
    RunningValue(std::string_view key, std::string_view name, std::string_view owner, int32_t startingSum,
                 int32_t startingCount) {
        ConfigureRunningValue(key, name, owner, startingSum, startingCount);
    }

    // Takes optionals so that the constructors can leave out either starting value, and is public
    // so that a default-constructed value can be set up afterwards.
    void ConfigureRunningValue(std::string_view key, std::string_view name, std::string_view ownerName,
                               std::optional<int32_t> startingSum, std::optional<int32_t> startingCount);
    // Counts the value once: from zero, Add(4) and Add(6) give sum 10 and count 2, an average of
    // 5.
    void Add(int32_t value) { Add(value, 1); }
    void Add(int32_t value, int32_t weight);
    void SetSumAndCount(int32_t sumIn, int32_t countIn);
    float GetAverage();
    float GetAverage(bool& requiredLoading);
    int32_t GetAverageInt();
    std::string GetSumAsString() { return Sum().ToString(); }
    std::string GetCountAsString() { return CountPart().ToString(); }
    std::string GetAverageAsString(std::string_view format);

    // Like the dictionary's suffixes, these form the stored keys and must stay the same for
    // existing saves to be found.
    static constexpr std::string_view sumSuffix = "Sum";
    static constexpr std::string_view countSuffix = "Count";

protected:
    // Nothing is stored under the plain key, so there is nothing to write here, and reading
    // reports success because the parts load themselves.
    void WriteToStore() override {}
    bool ReadFromStore() override { return true; }

private:
    float AverageOf(int32_t sumValue, int32_t countValue);
    // The parts; an unconfigured value throws NullReferenceException instead of touching none.
    Persistant::Int& Sum();
    Persistant::Int& CountPart();

    // Null in an unconfigured value; use Sum() and CountPart() rather than these pointers where a
    // missing part should be an error.
    std::unique_ptr<Persistant::Int> sum;
    std::unique_ptr<Persistant::Int> count;
};

}  // namespace game

#include "persistence/PersistantDictionary.inl"
