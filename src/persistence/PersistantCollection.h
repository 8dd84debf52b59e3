/*
 * Declares arrays that live in memory and are mirrored element by element into the preferences
 * store. The template holds the element vector, the length and the sorting and length options, and
 * offers reading, searching, adding and sorting. What depends on the element type goes through
 * pure virtual hooks, which IntArray fills in for int32_t. A derived class has to call
 * ConfigurePersistantArray while it is being constructed, since that is how the key and options
 * reach the template. The template bodies are included at the end, after both classes are
 * declared.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Persistant.h"

namespace game {

// A forward declaration is enough here, because the StoreInterface alias below only names the
// template.
template <class Type>
class PlayerPrefsInterface;

// Encloses the persisted collections.
class PersistantCollection {
public:
    template <class T>
    class ClassTypePersistantArray;
    class IntArray;
    template <class TKey, class TValue>
    class ClassTypePersistantDictionary;
    class IntDictionary;
    class RunningValue;

    // Game collections that mirror their elements into the store under "K00", "K01", ...
    template <class T>
    using StoreInterface = PlayerPrefsInterface<T>;  // the typed store access they mirror through
    template <class T>
    class PersistantArray;
    template <class T>
    class PersistantList;
    template <class T>
    class PersistantBuffer;

    static constexpr int32_t kMaximumStoredLength = 1048576;  // a longer stored count is refused
};

// An ordered array kept whole in memory, read on first use; every change writes the elements
// under "K[i]" and then the count under K.
template <class T>
class PersistantCollection::ClassTypePersistantArray : public ClassTypePersistant {
public:
    using Values = std::shared_ptr<std::vector<T>>;

    // Reads through Get(index) and writes through Set(index, value).
    class Element {
    public:
        // Every conversion calls Get again, so an Element kept in a variable shows the current
        // value of the slot and not the value at the time it was made.
        operator T() const { return owner_->Get(index_); }
        Element& operator=(const T& value) {
            owner_->Set(index_, value);
            return *this;
        }
        // Copies the value, not the handle: a[0] = a[1] reads element 1 and writes it to element
        // 0. The implicit copy assignment would only repoint the temporary on the left and leave
        // the array unchanged.
        Element& operator=(const Element& other) { return *this = static_cast<T>(other); }
        // Copy construction does copy the handle, so auto e = a[0] still refers to slot 0 of the
        // array.
        Element(const Element&) = default;

    private:
        friend class ClassTypePersistantArray;
        // Private, so that Elements start out from operator[] of the array.
        Element(ClassTypePersistantArray* owner, int32_t index) : owner_(owner), index_(index) {}
        // Not owned; the array must outlive each Element that points to it.
        ClassTypePersistantArray* owner_;
        int32_t index_;
    };

    // The vector is shared and mutable. A change made through this pointer bypasses Set, so
    // nothing writes it to the store.
    Values Get();  // the element array itself, or none
    Values Get(bool& requiredLoading);
    T Get(int32_t index);
    T Get(int32_t index, bool& found);  // a negative index counts from the end
    // Neither reads nor checks the index; that is left to the Get or Set that the returned Element
    // makes later.
    Element operator[](int32_t index) { return Element(this, index); }
    T GetLast() { return Get(-1); }
    T GetLast(bool& found) { return Get(-1, found); }
    int32_t Length() const { return length_; }  // does not load
    bool IsNull();
    bool IsNotNull() { return !IsNull(); }
    bool Contains(const T& value);
    bool Contains(const T& value, int32_t& foundAtIndex);
    bool ContainsNot(const T& value) { return !Contains(value); }
    // Only the result is inverted; foundAtIndex is whatever Contains put there.
    bool ContainsNot(const T& value, int32_t& foundAtIndex) { return !Contains(value, foundAtIndex); }
    T GetSum();
    float GetAverage();
    int32_t GetAverageInt();
    std::string ToString();
    std::string ToString(int32_t index);  // "Invalid" outside 0..Length-1
    void Set(const std::vector<T>& newValues) { Set(newValues, false); }
    void Set(const std::vector<T>& newValues, bool force);
    // Drops the result of TrySet, and assignment through an Element takes this path too. Call
    // TrySet where a refused write has to be noticed.
    void Set(int32_t index, const T& value) { TrySet(index, value); }
    bool TrySet(int32_t index, const T& value);
    bool TrySetNot(int32_t index, const T& value) { return !TrySet(index, value); }
    // Append adds an amount to an existing element, while Push is what adds an element. The
    // default amount comes from GetOneValue, so on an IntArray holding 4, 7 the call Append(1)
    // makes the second element 8.
    T Append(int32_t index) { return Append(index, GetOneValue()); }
    T Append(int32_t index, T amount);
    bool TryAppend(int32_t index) { return TryAppend(index, GetOneValue()); }
    bool TryAppend(int32_t index, T amount);
    bool TryAppend(int32_t index, T& result) { return TryAppend(index, GetOneValue(), result); }
    bool TryAppend(int32_t index, T amount, T& result);
    bool TryAppendNot(int32_t index) { return !TryAppend(index); }
    bool TryAppendNot(int32_t index, T amount) { return !TryAppend(index, amount); }
    bool TryAppendNot(int32_t index, T& result) { return !TryAppend(index, result); }
    bool TryAppendNot(int32_t index, T amount, T& result) { return !TryAppend(index, amount, result); }
    void Push(const T& value);  // keeps at most maximumLength elements, dropping the oldest
    bool TryPushNew(const T& value);
    bool TryPushNewNot(const T& value) { return !TryPushNew(value); }
    // For callers that do not care whether the value was added; TryPushNew tells them.
    void PushNew(const T& value) { TryPushNew(value); }
    bool ContainsOrPush(const T& value);
    bool ContainsOrPush(const T& value, int32_t& foundAtIndex);
    bool ContainsOrPushNot(const T& value) { return !ContainsOrPush(value); }
    bool ContainsOrPushNot(const T& value, int32_t& foundAtIndex) {
        return !ContainsOrPush(value, foundAtIndex);
    }
    void Sort() { Sort(true); }
    void Sort(bool ascending);
    void Delete();  // removes the array from memory and from the store

protected:
    void WriteToStore() override;
    bool ReadFromStore() override;

    // The hooks from here on are the whole contract for a new element type. They are pure virtual,
    // so the template cannot be instantiated as an object by itself.
    virtual T GetOneValue() const = 0;
    virtual T GetZeroValue() const = 0;
    // IntArray uses -1, which may also be a real element, so the value alone does not prove that a
    // lookup failed. The overloads with a found flag settle it.
    virtual T GetInvalidValue() const = 0;
    // Returns sum plus the element and stores nothing. For the elements 4, 5 a start of 0 becomes
    // 4 and then 9.
    virtual T GetSummed(T sum, int32_t index) const = 0;
    virtual T AppendAt(int32_t index, T amount) = 0;
    virtual float GetValueAsFloat(int32_t index) const = 0;
    virtual bool IsEqualTo(const T& value, int32_t index) const = 0;
    // Compares index with index + 1, so it must not be called for the last element.
    virtual bool IsOutOfOrder(int32_t index) const = 0;
    // Receives the finished key of the element, so an implementation only has to choose the store
    // call for its type.
    virtual void WriteValueToStore(const std::string& elementKey, int32_t index) = 0;
    virtual void ReadValueFromStore(const std::string& elementKey, int32_t index) = 0;
    virtual std::string GetValueAsString(int32_t index, std::string_view format) const = 0;

    void ConfigurePersistantArray(std::string_view key, std::string_view name, std::string_view owner,
                                  bool autoSortIn, std::optional<int32_t> maximumLengthIn);
    std::string GetElementKey(int32_t index) const;

    // May be empty, so it has to be checked or loaded before a hook dereferences it.
    Values values;
    bool autoSort = false;
    bool isSorted = false;
    // Having no value means no limit was given, which keeps that case apart from a limit of 0.
    std::optional<int32_t> maximumLength;

private:
    // Takes the index by reference so that it can replace a negative index with the position it
    // stands for.
    bool AdjustIndex(int32_t& index) const;  // false when invalid
    void OnChanged();

    int32_t length_ = 0;
};

// Array of int32_t elements. The public constructors accept either an auto-sort flag or a maximum
// length, never both, and all of them delegate to the private five-argument constructor.
class PersistantCollection::IntArray : public PersistantCollection::ClassTypePersistantArray<int32_t> {
public:
    explicit IntArray(std::string_view key) : IntArray(key, "", "", false, std::nullopt) {}
    // The parameter accepts exactly bool. With a plain bool, IntArray("K", "name") would choose
    // this overload, because a pointer converts to bool by a standard conversion, which is
    // preferred to the conversion to string_view.
    IntArray(std::string_view key, std::same_as<bool> auto autoSortIn)
        : IntArray(key, "", "", autoSortIn, std::nullopt) {}
    // An integer second argument is a length: IntArray("K", 1) limits the array to one element,
    // whereas IntArray("K", true) turns auto-sort on.
    IntArray(std::string_view key, int32_t maximumLengthIn) : IntArray(key, "", "", false, maximumLengthIn) {}
    IntArray(std::string_view key, std::string_view name) : IntArray(key, name, "", false, std::nullopt) {}
    IntArray(std::string_view key, std::string_view name, std::same_as<bool> auto autoSortIn)
        : IntArray(key, name, "", autoSortIn, std::nullopt) {}
    IntArray(std::string_view key, std::string_view name, int32_t maximumLengthIn)
        : IntArray(key, name, "", false, maximumLengthIn) {}
    IntArray(std::string_view key, std::string_view name, std::string_view owner)
        : IntArray(key, name, owner, false, std::nullopt) {}
    IntArray(std::string_view key, std::string_view name, std::string_view owner,
             std::same_as<bool> auto autoSortIn)
        : IntArray(key, name, owner, autoSortIn, std::nullopt) {}
    IntArray(std::string_view key, std::string_view name, std::string_view owner, int32_t maximumLengthIn)
        : IntArray(key, name, owner, false, maximumLengthIn) {}

protected:
    int32_t GetOneValue() const override { return 1; }
    int32_t GetZeroValue() const override { return 0; }
    int32_t GetInvalidValue() const override { return -1; }
    int32_t GetSummed(int32_t sum, int32_t index) const override;
    int32_t AppendAt(int32_t index, int32_t amount) override;
    float GetValueAsFloat(int32_t index) const override;
    bool IsEqualTo(const int32_t& value, int32_t index) const override;
    bool IsOutOfOrder(int32_t index) const override;
    void WriteValueToStore(const std::string& elementKey, int32_t index) override;
    void ReadValueFromStore(const std::string& elementKey, int32_t index) override;
    std::string GetValueAsString(int32_t index, std::string_view format) const override;

private:
    // The single place where the options reach the base. Five arguments match no public overload,
    // so the delegating calls cannot loop back to themselves.
    IntArray(std::string_view key, std::string_view name, std::string_view owner, bool autoSortIn,
             std::optional<int32_t> maximumLengthIn) {
        ConfigurePersistantArray(key, name, owner, autoSortIn, maximumLengthIn);
    }
};

}  // namespace game

#include "persistence/PersistantCollection.inl"
